// The marks of one piece on the hanger-mark layers: runs of equally spaced stirrup lines
// across the beam with a gap where a secondary beam sits (additional stirrups), and short
// lines along the beam inside it with a count-and-spec text (hanger bars).
#include <algorithm>
#include <cmath>
#include <vector>

#include "plugins/korvath/recognition/beam_recognizer.h"
#include "plugins/korvath/recognition/truncated_drawn_value.h"

namespace korvath {

namespace {

// A distance and how often it was seen; used first for line spacings, then for the gaps between
// runs.
struct Cluster {
    double value;
    int count;
};

// Positions of the first and last line of a stretch with equal spacing.
struct Run {
    double first;
    double last;
};

// A short line along the beam: d is its signed offset from the axis, and from is not greater than
// to.
struct HangerLine {
    double d;
    double from;
    double to;
};

struct HangerText {
    int l;
    CadTextPick* text;
};

} // namespace

RebarSpecN PickHangerSpec(int pos, const std::vector<HangerText>& candidates);

// Collects the positions of the lines crossing the beam, removes strays, splits the rest into
// evenly spaced runs and marks the middle of the gaps between them. Lines at 100, 150, 200, 500,
// 550 and 600 on a beam 300 wide give two runs and a gap of 300, so one mark at 350 with width
// 300.
void BeamPiece::FindStirrupMarks(BeamRecognizer& recognizer) {
    LineGroup* group = recognizer.LineGroupAcross(Dir(), kLayerHangerMark);
    if (group == nullptr) return;
    const sys::Bound2d box(centreStart, CentreEnd());
    std::vector<double> pos;
    for (RecogLine& m : *group) {
        if (!m.box.Intersects(box)) continue;
        m.mark = TruncatedDrawnValue((m.start - centreStart).Dot(Dir()));
        if (m.mark < -5 || m.mark > length + 5) continue;
        const double a = (m.start - centreStart).Dot(m.direction);
        const double b = (m.end - centreStart).Dot(m.direction);
        // The ends must lie on opposite sides of the axis, so that the line really crosses the
        // beam.
        if (!((a < 0 && b > 0) || (a > 0 && b < 0))) continue;
        // Drops short ticks: on a width of 300, a line reaching less than 60 to both sides.
        if (std::abs(a) < 0.2 * width && std::abs(b) < 0.2 * width) continue;
        pos.push_back(m.mark);
    }
    std::sort(pos.begin(), pos.end());
    if (pos.size() < 3) return;
    std::vector<Cluster> clusters;
    for (std::size_t i = 1, j = 0; i < pos.size();) {
        const double d = pos[i] - pos[j];
        // More than 150 apart is no stirrup spacing, so the distance is not counted and the search
        // goes on from the later line.
        if (d > 150) {
            j = i++;
            continue;
        }
        // Lines less than 2 apart count as one. The indexes stay put, because the next position
        // moves into the freed place.
        if (std::abs(d) < 2) {
            pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        auto it = std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& c) { return std::abs(c.value - d) <= 2; });
        if (it != clusters.end()) {
            ++it->count;
        } else {
            clusters.push_back({d, 1});
        }
        j = i++;
    }
    if (clusters.size() > 1) {
        // The spacing seen most often; with equal counts the one met first.
        const double s0 = std::max_element(clusters.begin(), clusters.end(), [](const Cluster& a, const Cluster& b) {
                              return a.count < b.count;
                          })->value;
        std::size_t i0 = 0, i1 = 1, i2 = 2;
        while (i2 < pos.size()) {
            const double d1 = pos[i1] - pos[i0];
            const double d2 = pos[i2] - pos[i1];
            // A line that fits the common spacing on neither side is a stray: with a spacing of 50
            // and lines at 200, 230 and 300, the distances are 30 and 70, and 230 goes.
            if (std::abs(d1 - s0) >= 3 && (std::abs(d2 - s0) > 3 || (d1 > s0 && d2 > s0))) {
                // The last line is erased before the one in front of it, so that i1 still points
                // at the right place.
                if (i2 + 1 == pos.size()) pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(i2));
                pos.erase(pos.begin() + static_cast<std::ptrdiff_t>(i1));
                --i1;
                if (i0 == 0 && i1 + 1 < pos.size() && s0 < pos[i1 + 1] - pos[0]) pos.erase(pos.begin());
                --i2;
            }
            i0 = i1;
            i1 = i2;
            ++i2;
            if (i1 >= pos.size() || i0 >= i1) break;
        }
    }
    clusters.clear();
    if (pos.size() < 2) return;
    // The first two remaining lines set the spacing that the runs are compared with.
    const double g0 = pos[1] - pos[0];
    std::vector<Run> runs;
    std::size_t start = 0, prev = 1, cur = 2;
    while (cur < pos.size()) {
        const std::size_t n = runs.size();
        const double d = pos[cur] - pos[prev];
        bool recorded = false;
        if (std::abs(d - g0) <= 1) {
            if (cur + 1 == pos.size()) {
                runs.push_back({pos[start], pos[cur]});
                recorded = true;
            }
        } else {
            runs.push_back({pos[start], pos[prev]});
            recorded = true;
            // The line after the break opens the next run.
            start = cur;
            ++cur;
        }
        if (recorded && runs.size() > 1 && n > 0 && (pos.size() % 2 == 1 || n % 2 == 1)) {
            const double gap = runs.back().first - runs[runs.size() - 2].last;
            // The limit is four beam widths but no more than 1000: 800 for a width of 200, 1000
            // for a width of 300.
            if (gap <= 4.0 * width && gap <= 1000) {
                auto it = std::find_if(clusters.begin(), clusters.end(), [&](const Cluster& c) { return std::abs(c.value - gap) <= 15; });
                if (it != clusters.end()) {
                    ++it->count;
                    // Gaps within 15 of each other share a cluster, which keeps the widest of
                    // them.
                    it->value = std::max(it->value, gap);
                } else {
                    clusters.push_back({gap, 1});
                }
            }
        }
        prev = cur;
        ++cur;
    }
    std::sort(clusters.begin(), clusters.end(), [](const Cluster& a, const Cluster& b) { return a.value > b.value; });
    if (clusters.empty()) return;
    const double largest = clusters.front().value;
    for (const Cluster& c : clusters) {
        const int v = TruncatedDrawnValue(c.value);
        // The clusters are sorted from wide to narrow, so everything after the first one below
        // half the largest gap can be skipped too.
        if (v < largest / 2) break;
        for (std::size_t k = 0; k < runs.size(); ++k) {
            // The stretch from the piece's start to the first run counts as a gap as well, with
            // its mark at half that distance.
            if (k == 0) {
                if (std::abs(runs[0].first - v) < 15)
                    marks.push_back(
                        {TruncatedDrawnValue(runs[0].first) / 2, TruncatedDrawnValue(runs[0].first), 0, {}});
            } else if (std::abs((runs[k].first - runs[k - 1].last) - v) < 15) {
                marks.push_back({TruncatedDrawnValue(runs[k].first + runs[k - 1].last) / 2, v, 0, {}});
            }
        }
    }
}

// Finds short lines along the beam, keeps those on the sparser side that have no partner on the
// other, and gives each the spec of a text nearby.
void BeamPiece::FindHangerMarks(BeamRecognizer& recognizer) {
    LineGroup* group = recognizer.LineGroupAcross(Normal(), kLayerHangerMark);
    if (group == nullptr) return;
    const double lim = width * 0.5 - 1;
    std::vector<HangerLine> below, above;
    for (const RecogLine& m : *group) {
        const double d = (m.start - centreStart).Dot(Normal());
        // With a width of 300, lim is 149, so lines closer to the axis than 29.8 or farther than
        // 149 are passed over.
        if (std::abs(d) < 0.2 * lim || std::abs(d) > lim) continue;
        double from = (m.start - centreStart).Dot(Dir());
        double to = (m.end - centreStart).Dot(Dir());
        if (from > to) std::swap(from, to);
        if (from < 0 || to > length || to - from > 4.0 * width || to - from > length) continue;
        (d <= 0 ? below : above).push_back({d, from, to});
    }
    if (below.empty() && above.empty()) return;
    // With equal counts the lines below are the ones thinned and marked.
    std::vector<HangerLine>& x = below.size() <= above.size() ? below : above;
    const std::vector<HangerLine>& y = &x == &below ? above : below;
    std::erase_if(x, [&](const HangerLine& a) {
        return std::any_of(y.begin(), y.end(), [&](const HangerLine& b) {
            // Overlapping lines, or lines less than 5 apart end to end, count as partners.
            return std::max(a.from, b.from) < std::min(a.to, b.to) + 5;
        });
    });
    std::vector<HangerText> texts;
    if (TextGroup* tg = recognizer.TextGroupAcross(Normal(), true)) {
        for (CadTextPick& text : *tg) {
            if (text.assigned) continue;
            const double l = (text.origin - side1.start).Dot(Dir());
            if (l < 0 || l > length) continue;
            if ((text.origin - side1.start).Dot(Normal()) < text.height - 20) continue;
            texts.push_back({TruncatedDrawnValue(l), &text});
        }
    }
    // PickHangerSpec uses texts up, so the lines choose in their order along the beam.
    std::sort(x.begin(), x.end(), [](const HangerLine& a, const HangerLine& b) { return a.from < b.from; });
    for (const HangerLine& h : x) {
        // A line from 1000 to 1400 gives a mark at 1200 with width 400.
        const int pos = TruncatedDrawnValue(h.from + (h.to - h.from) / 2);
        marks.push_back({pos, TruncatedDrawnValue(h.to - h.from), 1, PickHangerSpec(pos, texts)});
    }
}

// Returns an empty spec, without using up a text, when there are no candidates, the position is 0
// or nothing lies within reach.
RebarSpecN PickHangerSpec(int pos, const std::vector<HangerText>& candidates) {
    if (candidates.empty() || pos == 0) return {};
    const HangerText* chosen = nullptr;
    int chosenD = 0;
    for (const HangerText& c : candidates) {
        if (c.text->assigned) continue;
        const int d = TruncatedDrawnValue(static_cast<double>(c.l) - pos);
        if (d > 1500 || d + c.text->width / 2 < -1500) continue;
        if (chosen == nullptr || (pos > 0 ? d < chosenD : d < chosenD + chosen->text->width / 2)) {
            chosen = &c;
            chosenD = d;
        }
    }
    if (chosen == nullptr) return {};
    // Keeps the text from being chosen for another line, whatever the parse makes of it.
    chosen->text->assigned = true;
    RebarSpecN spec;
    RebarSpecN::ParseCountPrefix(chosen->text->text, &spec);
    return spec;
}

} // namespace korvath
