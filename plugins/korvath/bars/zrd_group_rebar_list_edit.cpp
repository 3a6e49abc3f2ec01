// Edits made to a grouped bar in the host's rebar list: a new grade and diameter for every bar
// of the group, or a new length for one item of its sketch (an end segment, a stretch
// between joints, or the whole bar).
//
// The cell code: bits 8-15 the column (1 a length, 4 grade and diameter), bits 0-7 an item
// index, bits 16-23 a second index.
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <cmath>
#include <cstdlib>
#include <algorithm>
#include <climits>
#include <span>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/leading_number.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"

namespace korvath {

namespace {

constexpr int kLengthColumn = 1;
constexpr int kSpecColumn = 4;
// The shortest bar length the list accepts.
constexpr int kShortestLength = 50;
// A turn of 360 keeps a segment's turn as it is.
constexpr int kKeepTurn = 360;
// A length typed into the list: the leading number either way round, cut to whole millimetres;
// 0 (no number too) is no length, and no bar is shorter than the shortest.
int TypedListLength(const wchar_t* text) {
    const long long magnitude = std::llabs(static_cast<long long>(LeadingWholeNumber(text)));
    const long long length = magnitude > INT_MAX ? INT_MAX : magnitude;
    return length == 0 ? 0 : static_cast<int>(std::max<long long>(length, kShortestLength));
}

int RoundedSegmentLength(std::span<const sys::Point3d> points, int segment) {
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= points.size()) return 0;
    int length = WholeMillimetres(points[segment + 1].Subtract(points[segment]).Length() + 0.5);
    RoundBarLength(&length);
    return length;
}

// Sets one segment of an end code, keeping its turn; an index outside the code's segments
// changes nothing.
void SetCodeSegment(RebarShapeCode& code, int segment, int length) {
    if (segment < 0 || segment >= code.SegmentCount()) return;
    code.SetSegment(segment, length, kKeepTurn);
}

bool HasSegments(const RebarShapeCode& code) {
    return code.SegmentCount() > 0;
}

// Coordinates and bar lengths far beyond any building (mm); only damaged files hold them,
// and there is no length to edit then.
constexpr double kFarCoordinate = 1e8;
constexpr double kLongestBar = 1e9;

bool Sane(const sys::Point3d& p) {
    return std::fabs(p.x) <= kFarCoordinate && std::fabs(p.y) <= kFarCoordinate &&
           std::fabs(p.z) <= kFarCoordinate;
}

bool SanePoints(std::span<const sys::Point3d> points) {
    for (const sys::Point3d& p : points)
        if (!Sane(p)) return false;
    return PolylineLength3d(points) < kLongestBar;
}

bool EditableBars(const ZrdGroupRebar& group) {
    for (const RebarShapeEdit& record : group.records)
        for (const RebarShapeLine& line : record.lines)
            if (!SanePoints(line.drawn) || !SanePoints(line.path)) return false;
    for (const GroupBarSet& set : group.calcRecords)
        for (const GroupBarPath& path : set.paths)
            if (!SanePoints(path.points) || !(std::fabs(path.Length()) < kLongestBar)) return false;
    return true;
}

// The bar length of a calculated path: both extensions plus every segment and arc.
int CalcBarLength(const GroupBarSet& set) {
    if (set.paths.empty()) return 0;
    return WholeMillimetres(set.paths.front().Length());
}

} // namespace

bool ZrdGroupRebar::EndLengthWord(int segment, std::uint64_t* out) const {
    *out = 0;
    if (records.empty() || records.front().lines.empty()) return false;
    const RebarShapeEdit& first = records.front();
    const int firstLength = RoundedSegmentLength(first.lines.front().drawn, segment);
    *out = static_cast<std::uint32_t>(firstLength);
    if (first.lines.size() < 2) return false;
    const int lastLength = RoundedSegmentLength(first.lines.back().drawn, segment);
    if (std::abs(firstLength - lastLength) <= 50) return false;
    *out = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(firstLength)) << 32) |
           static_cast<std::uint32_t>(lastLength);
    return true;
}

int ZrdGroupRebar::FirstLineLength() const {
    if (records.empty() || records.front().lines.empty()) return 0;
    const BarPolyline& path = records.front().lines.front().path;
    double length = 0.0;
    for (std::size_t i = 1; i < path.size(); ++i)
        length += path[i].Subtract(path[i - 1]).Length();
    return WholeMillimetres(length);
}

void ZrdGroupRebar::ExtendLineEnds(double distance, std::vector<RebarShapeEdit>& list) {
    if (list.empty() || list.front().lines.empty()) return;
    const BarPolyline& drawn = list.front().lines.front().drawn;
    if (drawn.size() < 2) return;
    // Points from the bar's end back to its start: the start moves along it, the end
    // against it, so the bar grows by twice the distance.
    const sys::Point3d back = drawn.front().Subtract(drawn.back()).Normalized().Multiply(distance);
    for (RebarShapeEdit& record : list) {
        for (RebarShapeLine& line : record.lines) {
            if (line.path.size() < 2) continue;
            line.path[0] = line.path[0].Add(back);
            line.path[1] = line.path[1].Subtract(back);
            line.drawn = {line.path.front(), line.path.back()};
        }
    }
}

namespace {

bool ApplyCalcLength(std::vector<GroupBarSet>& calcRecords, int b, int length) {
    GroupBarSet& firstSet = calcRecords.front();
    const int d = firstSet.startShape.SegmentCount();
    const int j = static_cast<int>(firstSet.joints.size());
    if (b < d) {
        for (GroupBarSet& set : calcRecords)
            SetCodeSegment(set.startShape, b, length);
        return true;
    }
    if (b > d + j) {
        for (GroupBarSet& set : calcRecords)
            SetCodeSegment(set.endShape, b - d - j - 1, length);
        return true;
    }
    if (j > 0) {
        if (b != d && b != d + j) return false;
        const bool atStart = b == d;
        if (atStart) {
            // The first stretch must keep room for the joint that ends it.
            if (length < kShortestLength + firstSet.joints.front().EffectiveLength()) return false;
        }
        for (GroupBarSet& set : calcRecords)
            set.SetPieceLength(length, atStart);
        return true;
    }
    const int change = ClampToInt(std::int64_t{length} - CalcBarLength(firstSet));
    if (change == 0) return false;
    const bool startShaped = HasSegments(firstSet.startShape);
    const bool endShaped = HasSegments(firstSet.endShape);
    int atStart = 0, atEnd = 0;
    if (startShaped == endShaped) {
        atEnd = change / 2;
        atStart = change - atEnd;
    } else if (endShaped) {
        atStart = change;
    } else {
        atEnd = change;
    }
    for (GroupBarSet& set : calcRecords) {
        for (GroupBarPath& path : set.paths) {
            if (atStart != 0) path.AdjustLength(atStart, true);
            if (atEnd != 0) path.AdjustLength(atEnd, false);
            path.displayPaths.clear();
        }
    }
    return true;
}

bool ApplyRecordLength(std::vector<RebarShapeEdit>& records, int b, int length) {
    if (records.empty() || records.front().lines.empty()) return false;
    RebarShapeEdit& first = records.front();
    const int d = first.startShape.SegmentCount();
    const int j = static_cast<int>(first.joints.size());
    if (b < d) {
        for (RebarShapeEdit& record : records)
            SetCodeSegment(record.startShape, b, length);
        return true;
    }
    // With joints the list shows the start segments, the stretches and the end segments in
    // that order, whether the bar runs straight or bends: the first stretch is item d, the
    // last item d + j. Items between them (inner stretches) are not edited from the list.
    if (j > 0) {
        if (b == d) {
            for (RebarShapeEdit& record : records)
                record.SetStretchLength(0, length, 1, false);
        } else if (b == d + j) {
            for (RebarShapeEdit& record : records)
                record.SetStretchLength(j, length, 0, false);
        } else if (b > d + j) {
            for (RebarShapeEdit& record : records)
                SetCodeSegment(record.endShape, b - d - j - 1, length);
        } else {
            return false;
        }
        return true;
    }
    const int n = static_cast<int>(first.lines.front().path.size());
    if (n < 2) return false;
    if (b > d + n - 2) {
        for (RebarShapeEdit& record : records)
            SetCodeSegment(record.endShape, b + 1 - n - d, length);
        return true;
    }
    if (n == 2) {
        const bool startShaped = HasSegments(first.startShape);
        const bool endShaped = HasSegments(first.endShape);
        const BarPolyline& drawn = first.lines.front().drawn;
        const int old = drawn.size() >= 2 ? WholeMillimetres(drawn[1].Subtract(drawn[0]).Length()) : 0;
        for (RebarShapeEdit& record : records) {
            if (startShaped == endShaped) {
                record.SetSegmentLength(0, ClampToInt(old + (std::int64_t{length} - old) / 2), true);
                record.SetSegmentLength(0, length, false);
            } else if (endShaped) {
                record.SetSegmentLength(0, length, true);
            } else {
                record.SetSegmentLength(0, length, false);
            }
        }
        return true;
    }
    if (b == d) {
        for (RebarShapeEdit& record : records)
            record.SetSegmentLength(0, length, true);
        return true;
    }
    if (b == d + n - 2) {
        for (RebarShapeEdit& record : records)
            record.SetSegmentLength(b - d, length, false);
        return true;
    }
    return false;
}

bool ApplyLength(ZrdGroupRebar& group, int column, int item, int secondItem, int length) {
    std::vector<RebarShapeEdit>& records = group.records;
    if (group.kind == ZrdGroupRebar::kHaunchBars) {
        if (records.empty() || records.front().lines.empty()) return false;
        const BarPolyline& drawn = records.front().lines.front().drawn;
        if (drawn.size() == 2) {
            std::uint64_t word = 0;
            group.EndLengthWord(0, &word);
            const int current = static_cast<int>(word & 0xFFFFFFFFu);
            ZrdGroupRebar::ExtendLineEnds((length - current) / 2.0, records);
        } else if (item > 0) {
            if (drawn.size() == static_cast<std::size_t>(item) + 2) {
                for (RebarShapeEdit& record : records)
                    record.SetSegmentLength(item, length, false);
            } else {
                const int d = drawn.size() > 2 ? WholeMillimetres(drawn[2].Subtract(drawn[1]).Length()) : 0;
                for (RebarShapeEdit& record : records) {
                    record.SetSegmentLength(item, ClampToInt(d + (std::int64_t{length} - d) / 2), true);
                    record.SetSegmentLength(item, length, false);
                }
            }
        } else {
            for (RebarShapeEdit& record : records)
                record.SetSegmentLength(0, length, true);
        }
        return true;
    }
    if (column != kLengthColumn) return false;

    if (group.kind == ZrdGroupRebar::kSpacerBars || group.kind == ZrdGroupRebar::kStirrupLegs ||
        group.kind == ZrdGroupRebar::kStirrupGroupBars) {
        std::uint64_t word = 0;
        // A group whose bars differ in length keeps them.
        if (group.EndLengthWord(0, &word)) return false;
        if (records.empty() || records.front().lines.empty()) return false;
        const int current = static_cast<int>(word & 0xFFFFFFFFu);
        ZrdGroupRebar::ExtendLineEnds((length - current) / 2.0, records);
        return true;
    }

    const int b = item + secondItem - (secondItem != 0 ? 1 : 0);
    if (group.HasCalcRecords()) return ApplyCalcLength(group.calcRecords, b, length);
    return ApplyRecordLength(records, b, length);
}

} // namespace

bool ZrdGroupRebar::ApplyListEdit(int code, const wchar_t* text) {
    const int column = (code >> 8) & 0xFF;
    const int item = code & 0xFF;
    const int secondItem = (code >> 16) & 0xFF;

    if (column == kSpecColumn) {
        RebarSpec spec;
        spec.Clear();
        if (text == nullptr || !RebarSpec::Parse(text, &spec)) return false;
        for (RebarShapeEdit& record : records)
            record.spec = spec;
        for (GroupBarSet& set : calcRecords)
            set.spec = spec;
    } else {
        if (text == nullptr) return false;
        const int length = TypedListLength(text);
        if (length == 0) return false;
        if (!EditableBars(*this)) return false;
        if (!ApplyLength(*this, column, item, secondItem, length)) return false;
    }

    if (sys::Editor* editor = sys::OpenEditor()) editor->DropCachedDrawing(this);
    return true;
}

} // namespace korvath
