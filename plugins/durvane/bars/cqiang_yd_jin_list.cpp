// The coping bar in the rebar list: its count (of one partition too), its sketch cut at the
// splice joints and the cell edits of its pieces, legs, spec and name.
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string>
#include <string_view>

#include "plugins/durvane/bars/cqiang_yd_jin.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/horzbars/shape_marks.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {

namespace {

// The limits are tested before the cast, since casting a double outside the int32 range is
// undefined; NaN, which differs from itself, becomes 0. The lower limit is -2147483647, so a
// result can always be negated.
std::int32_t Clamp32(double v) {
    if (!(v == v)) return 0;
    if (v >= 2147483647.0) return 2147483647;
    if (v <= -2147483647.0) return -2147483647;
    return static_cast<std::int32_t>(v);
}

std::int32_t Clamp32(std::int64_t v) {
    return v > 2147483647 ? 2147483647 : v < -2147483647 ? -2147483647 : static_cast<std::int32_t>(v);
}

std::int32_t AbsoluteLeg(std::int32_t leg) {
    return Clamp32(static_cast<std::int64_t>(std::llabs(static_cast<long long>(leg))));
}

// |kind| without the overflow of the most negative value, which names no joint kind.
std::int32_t JointKind(std::int32_t kind) {
    return kind == -2147483647 - 1 ? 0 : std::abs(kind);
}

// The vertex at distance `along` from s in the 3D direction d (marks as z).
QiangBarVertex AlongBar(const QiangBarVertex& s, const double d[3], double along) {
    // The bulge of s is not passed on, so a caller that needs it must put it back, as ApplyEdit
    // does.
    QiangBarVertex v(s.point.x + d[0] * along, s.point.y + d[1] * along,
                     Clamp32(static_cast<double>(s.mark) + d[2] * along));
    return v;
}

bool UnitDirection(const QiangBarVertex& s, const QiangBarVertex& e, double d[3]) {
    const double dx = e.point.x - s.point.x, dy = e.point.y - s.point.y;
    const double dz = static_cast<double>(e.mark) - static_cast<double>(s.mark);
    const double l = std::sqrt(dx * dx + dy * dy + dz * dz);
    // The negated test also catches NaN. Coinciding vertices leave d at zero, so SplitAtJoints,
    // which ignores the result, gets its joint vertices at the start of the run instead of values
    // divided by zero.
    if (!(l > 0.0) || !std::isfinite(l)) {
        d[0] = d[1] = d[2] = 0.0;
        return false;
    }
    d[0] = dx / l;
    d[1] = dy / l;
    d[2] = dz / l;
    return true;
}

sys::PolyVertex PlanVertex(const QiangBarVertex& v) {
    return sys::PolyVertex(v.point, 0.0f);
}

// Turns the end kind k wanted at a cut into what the joint there allows. Joint kinds 2 and 6 keep
// k, except that a coupler (1) at kind 6 becomes a reverse coupler (4). Other joint kinds give 3,
// for which MarkEnd sets nothing. The sign plays no part: -6 acts like 6.
int EndKindAtJoint(int k, std::int32_t jointKind) {
    const std::int32_t kind = JointKind(jointKind);
    if (k == 1 && kind == 6) return 4;
    if (kind != 2 && kind != 6) return 3;
    return k;
}

void MarkEnd(sys::RebarShapeVertex& record, int kind) {
    if (kind == 1) {
        SetShapeSymbol(record, kShapeSymbolCoupler);
        SetShapeJointCode(record, 1);
        SetShapeText(record, L"套");
    } else if (kind == 4) {
        SetShapeSymbol(record, kShapeSymbolReverseCoupler);
        SetShapeJointCode(record, 2);
        SetShapeText(record, L"反套");
    } else if (kind == 2) {
        SetShapeSymbol(record, kShapeSymbolThread);
        SetShapeText(record, L"丝");
    }
}

// A record stands for a vertex of the sketch and holds the length of the segment after it, so n
// segments need n + 1 records, the last with length 0.
sys::RebarShapeVertex Record(std::int32_t length) {
    sys::RebarShapeVertex r{};
    SetShapeLength(r, length);
    return r;
}

std::int32_t Rounded(std::int32_t unit, std::int32_t threshold, double length) {
    return RoundToModulus(unit, threshold, Clamp32(std::trunc(length)));
}

} // namespace

sys::GradeDiameter* CQiang_YDJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec;
    return out;
}

void CQiang_YDJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

// A joint's position is where the bar after it starts; the bar before it reaches lapLength
// further. A run from 0 to 10000 with a joint at 6000 and a lap of 400 gives 0, 6400, 6000, 10000:
// bar 0 is 0 to 6400, bar 1 is 6000 to 10000. Joints are taken in stored order, so they have to be
// sorted by position.
void CQiang_YDJin::SplitAtJoints(std::vector<std::vector<QiangBarVertex>>& out) const {
    out.clear();
    for (const QiangBarPath& run : runs) {
        std::vector<QiangBarVertex> list;
        if (run.size() >= 2) {
            const QiangBarVertex& s = run[0];
            const QiangBarVertex& e = run[1];
            double d[3];
            UnitDirection(s, e, d);
            list.push_back(s);
            for (const QiangBarJoint& j : joints) {
                list.push_back(AlongBar(s, d, static_cast<double>(j.position) + j.lapLength));
                list.push_back(AlongBar(s, d, static_cast<double>(j.position)));
            }
            list.push_back(e);
        }
        // A run with fewer than two vertices still adds an empty list, which keeps the index in
        // out equal to the index in runs.
        out.push_back(std::move(list));
    }
}

int CQiang_YDJin::GetCount(std::uint16_t* groups, int) const {
    if (groups != nullptr) *groups = 1;
    return static_cast<std::uint16_t>(runs.size());
}

bool CQiang_YDJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    std::vector<std::vector<QiangBarVertex>> pieces;
    SplitAtJoints(pieces);
    for (const std::vector<QiangBarVertex>& list : pieces)
        for (std::size_t j = 0; j + 1 < list.size(); j += 2) {
            const sys::PolyVertex start = PlanVertex(list[j]);
            if (partitions.IndexOfEdge(&start, &list[j + 1].point) == current) return true;
        }
    return false;
}

int CQiang_YDJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = 1;
    const std::int32_t p = partitions->Selected();
    std::vector<std::vector<QiangBarVertex>> pieces;
    SplitAtJoints(pieces);
    std::uint32_t n = 0;
    for (const std::vector<QiangBarVertex>& list : pieces) {
        for (std::size_t j = 0; j + 1 < list.size(); j += 2) {
            const sys::PolyVertex start = PlanVertex(list[j]);
            if (partitions->IndexOfEdge(&start, &list[j + 1].point) == p) {
                ++n;
                // One hit is enough, because runs are counted here, not single bars.
                break;
            }
        }
    }
    return static_cast<std::uint16_t>(n);
}

// Returns one length more than there are joints, which DescribePieces and ApplyEdit rely on for
// their indices. A lap counts in the piece before its joint only: a path of 10000 with a joint at
// 6000 and a lap of 400 gives 6400 and 4000 before rounding.
std::vector<std::int32_t> CQiang_YDJin::PieceLengths() const {
    std::int32_t unit = 1;
    const std::int32_t threshold = GetLengthRounding(&unit);
    std::vector<std::int32_t> pieces;
    double prev = 0.0;
    for (const QiangBarJoint& j : joints) {
        pieces.push_back(Rounded(unit, threshold, static_cast<double>(j.position) + j.lapLength - prev));
        prev = j.position;
    }
    pieces.push_back(Rounded(unit, threshold, (runs.empty() ? 0.0 : QiangBarPathLength(runs[0])) - prev));
    return pieces;
}

// Looks only at the first edge of run 0. The margin keeps a slightly skewed bar from being turned
// round: on a long run towards positive x, dy = -5 does not count as backwards.
bool CQiang_YDJin::RunsBackwards() const {
    if (runs.empty() || runs[0].size() < 2) return false;
    const double dx = runs[0][1].point.x - runs[0][0].point.x;
    const double dy = runs[0][1].point.y - runs[0][0].point.y;
    return dx < -10.0 || dy < -10.0;
}

void CQiang_YDJin::ReverseSegments(std::vector<sys::RebarShapeVertex>& records, int& startFlag, int& endFlag) const {
    if (!RunsBackwards() || records.empty()) return;
    const std::size_t n = records.size();
    std::vector<sys::RebarShapeVertex> reversed(n);
    for (std::size_t i = 0; i < n; ++i) {
        reversed[i] = records[n - 1 - i];
        // Marks belong to a vertex and move with it, but a length belongs to the segment after the
        // vertex, so it comes from the record that stood one place earlier. Lengths 100, 6400,
        // 4000, 0 become 4000, 6400, 100, 0.
        reversed[i].length = i + 1 < n ? records[n - 2 - i].length : 0;
    }
    records = std::move(reversed);
    std::swap(startFlag, endFlag);
}

void CQiang_YDJin::DescribePieces(const CQiang_YDJin& bar, Perform* visitor, int startKind, int endKind) {
    if (visitor == nullptr) return;
    std::vector<sys::RebarShapeVertex> records;
    if (bar.startLeg != 0) records.push_back(Record(AbsoluteLeg(bar.startLeg)));
    const std::vector<std::int32_t> pieces = bar.PieceLengths();
    std::vector<std::size_t> after;
    for (std::size_t k = 0; k < pieces.size(); ++k) {
        records.push_back(Record(pieces[k]));
        // Index of the next record, where piece k ends and its joint is marked. That record does
        // not exist yet, so the marking waits until the list is complete.
        if (k < bar.joints.size()) after.push_back(records.size());
    }
    if (bar.endLeg != 0) records.push_back(Record(AbsoluteLeg(bar.endLeg)));
    records.push_back(Record(0));
    for (std::size_t k = 0; k < bar.joints.size(); ++k) MarkSegment(bar.joints[k], records[after[k]]);
    MarkEnd(records.front(), startKind);
    MarkEnd(records.back(), endKind);
    int startFlag = bar.startLeg != 0 ? 2 : 0;
    int endFlag = bar.endLeg != 0 ? 2 : 0;
    // Turned round only after the joints and ends are marked, since the indices in after, and
    // front and back, follow the order of the run itself.
    bar.ReverseSegments(records, startFlag, endFlag);
    visitor->Polyline(records.data(), static_cast<int>(records.size()), startFlag, endFlag);
}

void CQiang_YDJin::DescribeShape(Perform* visitor, int, int) const {
    DescribePieces(*this, visitor, -1, -1);
}

void CQiang_YDJin::DescribeShapeIn(Perform* visitor, int width, int height, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0) {
        DescribeShape(visitor, width, height);
        return;
    }
    // A cut end starts out as a coupler (1), becomes a thread (2) when the bar's end point lies
    // outside the partition, and is -1 at a real end of the run, which gets no symbol.
    int startKind = 1, endKind = 1;
    int first = -1, last = -1;
    std::size_t run = 0;
    const std::int32_t p = partitions->Selected();
    std::vector<std::vector<QiangBarVertex>> pieces;
    SplitAtJoints(pieces);
    auto pointIn = [&](const QiangBarVertex& v) { return partitions->IndexOfPoint(&v.point); };
    bool stopped = false;
    for (std::size_t r = 0; r < pieces.size() && !stopped; ++r) {
        const std::vector<QiangBarVertex>& list = pieces[r];
        bool found = false;
        for (std::size_t j = 0; j + 1 < list.size(); j += 2) {
            const bool lastBar = j + 2 >= list.size();
            const sys::PolyVertex start = PlanVertex(list[j]);
            const bool inside = partitions->IndexOfEdge(&start, &list[j + 1].point) == p;
            if (!found && inside) {
                if (pointIn(list[j]) != p) startKind = 2;
                if (pointIn(list[j + 1]) != p) endKind = 2;
                if (j == 0) startKind = -1;
                if (lastBar) endKind = -1;
                first = static_cast<int>(j);
                last = static_cast<int>(j) + 1;
                run = r;
                found = true;
            } else if (found && !inside) {
                if (pointIn(list[j - 2]) != p) startKind = 2;
                if (pointIn(list[j - 1]) != p) endKind = 2;
                last = static_cast<int>(j) - 1;
                run = r;
                stopped = true;
                break;
            } else if (found && inside && lastBar) {
                endKind = -1;
                last = static_cast<int>(j) + 1;
                run = r;
                stopped = true;
                break;
            }
        }
    }
    // No single bar lies in the partition: there is nothing of the bar to show there.
    if (first < 0 || last < 0) return;
    // Entry b is the joint before single bar b and entry b + 1 the joint after it, with -1 for the
    // ends of the run. Joints at 4000 and 8000 give -1, 0, 1, -1. The middle bar alone has first =
    // 2 and last = 3, so before = 1 finds joint 0 and behind = 2 finds joint 1.
    std::vector<int> bounds{-1};
    for (std::size_t k = 0; k < joints.size(); ++k)
        if (joints[k].position != 0) bounds.push_back(static_cast<int>(k));
    bounds.push_back(-1);
    const std::size_t before = static_cast<std::size_t>(first / 2), behind = static_cast<std::size_t>((last + 1) / 2);
    const int jBefore = before < bounds.size() ? bounds[before] : -1;
    const int jAfter = behind < bounds.size() ? bounds[behind] : -1;
    // A temporary bar holds just the stretch, so DescribePieces can treat it like a whole one. Its
    // spec and name stay at their defaults because the sketch does not use them.
    CQiang_YDJin t(ownerId_);
    const std::size_t from = jBefore < 0 ? 0 : static_cast<std::size_t>(jBefore) + 1;
    const std::size_t to = jAfter < 0 ? joints.size() : static_cast<std::size_t>(jAfter);
    for (std::size_t k = from; k < to && k < joints.size(); ++k) {
        if (joints[k].position == 0) continue;
        QiangBarJoint copy = joints[k];
        if (jBefore >= 0) {
            // The temporary run starts at the position of joint jBefore, so later joints are
            // measured from there: after a joint at 4000, one at 8000 moves to 4000.
            copy.position = Clamp32(static_cast<std::int64_t>(copy.position) - joints[jBefore].position);
            copy.segment = Clamp32(static_cast<std::int64_t>(copy.segment) - joints[jBefore].segment);
        }
        t.joints.push_back(copy);
    }
    const std::vector<QiangBarVertex>& list = pieces[run];
    t.runs.push_back({list[static_cast<std::size_t>(first)], list[static_cast<std::size_t>(last)]});
    // A leg is kept only where the stretch reaches that end of the run; at a joint the cut gets an
    // end kind instead.
    if (jBefore < 0) {
        startKind = -1;
        t.startLeg = startLeg;
    } else {
        startKind = EndKindAtJoint(startKind, joints[jBefore].kind);
    }
    if (jAfter < 0) {
        endKind = -1;
        t.endLeg = endLeg;
    } else {
        endKind = EndKindAtJoint(endKind, joints[jAfter].kind);
    }
    DescribePieces(t, visitor, startKind, endKind);
}

// The low byte of code is the cell, the next byte the column, and the third, when not 0, a
// one-based offset added to the cell. A refused edit of column 1 changes nothing, because each
// check comes before the first assignment.
bool CQiang_YDJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    const int column = (code >> 8) & 0xFF;
    if (const std::optional<bool> edited = EditSpecOrName(column, text, spec, name)) return *edited;
    if (column != 1) return false;
    int i = code & 0xFF;
    const int s = (code >> 16) & 0xFF;
    if (s != 0) i += s - 1;
    const std::vector<std::int32_t> pieces = PieceLengths();
    const bool reversed = RunsBackwards();
    const int n = static_cast<int>(pieces.size()) + (startLeg != 0 ? 1 : 0) + (endLeg != 0 ? 1 : 0);
    // The sketch of a backward bar is turned round by ReverseSegments, so its cells count from the
    // other end. With a start leg, two pieces and no end leg, n is 3 and cell 0 becomes i = 2, the
    // second piece.
    if (reversed) i = n - i - 1;
    const int o = startLeg != 0 ? 1 : 0;
    const wchar_t* plus = std::wcschr(text, L'+');
    if (plus != nullptr) {
        // A piece and a leg typed together add the missing leg; with both legs set there is
        // none to add.
        if (startLeg != 0 && endLeg != 0) return false;
        const int k = i - o;
        if (k < 0 || k >= static_cast<int>(pieces.size())) return false;
        // Each side must begin with a number: "6000+abc" would take a leg of 0.
        const std::optional<std::int32_t> a =
            TypedBarNumber(std::wstring_view(text, static_cast<std::size_t>(plus - text)), kCopingPieceRange);
        if (!a) return false;
        const std::optional<std::int32_t> b = TypedBarNumber(plus + 1, kCopingPieceRange);
        if (!b) return false;
        // The side that equals the listed length is the piece, the other is the leg. For a piece
        // of 6000, "6000+150" sets the end leg, or the start leg when the list shows the bar
        // reversed; "150+6000" does the opposite.
        if (*a == pieces[static_cast<std::size_t>(k)]) {
            (reversed ? startLeg : endLeg) = *b;
        } else if (*b == pieces[static_cast<std::size_t>(k)]) {
            (reversed ? endLeg : startLeg) = *a;
        } else {
            return false;
        }
        return true;
    }
    const std::optional<std::int32_t> typed = TypedBarNumber(text, kCopingPieceRange);
    if (!typed) return false;
    const std::int32_t v = *typed;
    if (i == 0 && startLeg != 0) {
        startLeg = v;
        return true;
    }
    if (i == static_cast<int>(pieces.size()) + o && endLeg != 0) {
        endLeg = v;
        return true;
    }
    const int k = i - o;
    if (k < 0 || k >= static_cast<int>(pieces.size())) return false;
    const double delta = static_cast<double>(v) - pieces[static_cast<std::size_t>(k)];
    for (QiangBarPath& run : runs) {
        if (run.size() < 2) continue;
        double d[3];
        if (!UnitDirection(run.front(), run.back(), d)) continue;
        // The first piece grows at the start of the run, any other piece at its far end.
        QiangBarVertex& moved = k == 0 ? run.front() : run.back();
        const double along = k == 0 ? -delta : delta;
        const float bulge = moved.bulge;
        moved = AlongBar(moved, d, along);
        moved.bulge = bulge;
    }
    // Joint m lies behind piece m, so the joints from k on shift with the change. If a first piece
    // of 6400 becomes 6900, the start moves back by 500 and its joint goes from 6000 to 6500,
    // which leaves the joint at the same place in the plan. The last piece has no joint behind it.
    for (std::size_t m = static_cast<std::size_t>(k); m < joints.size(); ++m)
        joints[m].position = Clamp32(static_cast<std::int64_t>(joints[m].position) + static_cast<std::int64_t>(delta));
    return true;
}

} // namespace durvane
