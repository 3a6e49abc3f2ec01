#include "plugins/korvath/recognition/drawn_run.h"

#include <algorithm>
#include <cmath>

#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/notation/cad_text_pick.h"
#include "plugins/korvath/supports/beam_segment.h"
#include "tolvek/sys/formwork/mold_numbers.h"

namespace korvath {

namespace {

// Intervals cut from hostile drawings must not recurse without end.
constexpr int kDeepestInsert = 64;

bool SamePoint(const sys::Point2d& a, const sys::Point2d& b) {
    return std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1;
}

bool SameLine(const sys::Segment2d& a, const sys::Segment2d& b) {
    return (SamePoint(a.start, b.start) && SamePoint(a.end, b.end)) ||
           (SamePoint(a.start, b.end) && SamePoint(a.end, b.start));
}

} // namespace

DrawnRun::DrawnRun(BeamSegment* from) : segment(from) {
    if (from == nullptr) return;
    start = from->start;
    end = from->end;
    direction = from->direction;
    normal = direction.Perpendicular();
    length = end.Subtract(start).Dot(direction);
}

DrawnRun DrawnRun::FromPoints(const sys::Point2d& a, const sys::Point2d& b) {
    DrawnRun run;
    run.start = a;
    run.end = b;
    run.direction = b.Subtract(a).Normalized();
    run.normal = run.direction.Perpendicular();
    run.length = b.Subtract(a).Dot(run.direction);
    return run;
}

void DrawnRun::FindEdgeLines(const std::vector<CadLineGroup>& groups,
                             const std::vector<sys::Point2d>& groupDirs, double maxOffset) {
    const CadLineGroup* group = nullptr;
    double groupCosine = 0.0;
    double best = 0.996;
    for (std::size_t g = 0; g < groups.size() && g < groupDirs.size(); ++g) {
        const double cosine = groupDirs[g].Dot(direction);
        if (std::abs(cosine) > best) {
            best = std::abs(cosine);
            group = &groups[g];
            groupCosine = cosine;
        }
    }
    if (group == nullptr) return;
    std::vector<sys::Segment2d> taken;
    bool onAxis = false;
    bool below = false;
    bool above = false;
    for (const sys::Segment2d& line : *group) {
        const double c = OffsetOf(line.end);
        if (std::abs(c) > maxOffset) continue;
        const bool duplicate = std::any_of(taken.begin(), taken.end(),
                                           [&](const sys::Segment2d& t) { return SameLine(t, line); });
        if (duplicate) continue;
        const sys::Segment2d oriented = groupCosine < 0 ? sys::Segment2d(line.end, line.start) : line;
        const double near = AlongOf(oriented.start);
        const double far = AlongOf(oriented.end);
        if (std::min(far, length) <= std::max(near, 0.0)) continue;
        if (c == 0) {
            onAxis = true;
        } else if (c < 0) {
            below = true;
        } else {
            above = true;
        }
        taken.push_back(oriented);
    }
    const bool bothSides = below && above;
    const bool axisAndSide = onAxis && (below || above);
    if (taken.size() > 1 && (bothSides || axisAndSide)) Realign(taken);
}

void DrawnRun::Realign(const std::vector<sys::Segment2d>& lines) {
    if (lines.empty()) return;
    const sys::Point2d first = lines.front().Vector().Normalized();
    if (first.x == 0 && first.y == 0) return;
    direction = first;
    length = direction.Dot(end.Subtract(start));
    end = start.Add(direction.Multiply(length));
    normal = direction.Perpendicular();
    for (const sys::Segment2d& line : lines)
        AddInterval(line);
    MergeIntervals();
}

void DrawnRun::AddInterval(const sys::Segment2d& line) {
    EdgeInterval iv;
    iv.from = AlongOf(line.start);
    iv.to = AlongOf(line.end);
    if (iv.to < 5 && iv.from < 0) return;
    if (iv.from >= length - 5) return;
    iv.offsets.push_back(OffsetOf(line.start));
    iv.from = std::max(iv.from, 0.0);
    iv.to = std::min(iv.to, length);
    if (InsertInterval(iv)) intervals.push_back(std::move(iv));
}

bool DrawnRun::InsertInterval(EdgeInterval& iv) {
    return InsertInterval(iv, 0);
}

bool DrawnRun::InsertInterval(EdgeInterval& iv, int depth) {
    if (std::abs(iv.from - iv.to) < 3 || iv.offsets.empty() || iv.from < 0) return false;
    if (depth > kDeepestInsert) return false;
    for (std::size_t i = 0; i < intervals.size();) {
        EdgeInterval out;
        const int r = intervals[i].Overlap(iv, out);
        if (r == 0) return false;
        if (r == 1) {
            if (intervals[i].from == intervals[i].to) {
                intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(i));
            } else {
                ++i;
            }
            if (InsertInterval(out, depth + 1)) intervals.push_back(std::move(out));
            continue;
        }
        ++i;
    }
    return iv.from != iv.to;
}

void DrawnRun::MergeIntervals() {
    std::erase_if(intervals, [](EdgeInterval& iv) { return !iv.IsValid(); });
    std::stable_sort(intervals.begin(), intervals.end(),
                     [](const EdgeInterval& a, const EdgeInterval& b) { return a.from < b.from; });
    for (std::size_t i = 1; i < intervals.size();) {
        EdgeInterval& previous = intervals[i - 1];
        EdgeInterval& current = intervals[i];
        const bool joins = std::abs(previous.to - current.from) < 5 && previous.offsets == current.offsets &&
                           (previous.texts.empty() || current.texts.empty());
        if (!joins) {
            ++i;
            continue;
        }
        previous.to = current.to;
        previous.texts.insert(previous.texts.end(), current.texts.begin(), current.texts.end());
        intervals.erase(intervals.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void DrawnRun::AssignTexts(std::vector<CadTextGroup>& groups, const std::vector<sys::Point2d>& groupDirs) {
    for (std::size_t g = 0; g < groups.size() && g < groupDirs.size(); ++g) {
        if (!(groupDirs[g].Dot(direction) > 0.999997)) continue;
        for (CadTextPick& text : groups[g]) {
            const double b = AlongOf(text.centre);
            text.start = sys::TruncToInt(b - text.width / 2);
            text.end = sys::TruncToInt(static_cast<double>(text.start) + text.width);
            text.offset = OffsetOf(text.centre);
            for (EdgeInterval& iv : intervals) {
                if (iv.offsets.empty()) continue;
                if (!(std::max(iv.from, static_cast<double>(text.start)) <
                      std::min(iv.to, static_cast<double>(text.end))))
                    continue;
                const double lowest = *std::min_element(iv.offsets.begin(), iv.offsets.end());
                const double highest = *std::max_element(iv.offsets.begin(), iv.offsets.end());
                if (std::abs(lowest - text.offset) < text.band ||
                    std::abs(highest - text.offset) < text.band) {
                    iv.texts.push_back(&text);
                    break;
                }
            }
        }
    }
}

void DrawnRun::DetectWidth(int width) {
    int w = width;
    for (EdgeInterval& iv : intervals) {
        for (const CadTextPick* text : iv.texts) {
            if (text->ignored || std::abs(text->offset) > 5.5 * w) continue;
            notation::BeamSection found;
            if (notation::FindBeamSection(text->text, &found)) w = found.width;
        }
    }
    for (EdgeInterval& iv : intervals)
        iv.PairEdges(w);
}

} // namespace korvath
