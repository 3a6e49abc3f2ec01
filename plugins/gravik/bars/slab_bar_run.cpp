/*
 * Holds one run of parallel bars between a first bar p1–p2 and a last bar p3–p4, and turns it into
 * a stored record, tubes on the drawing and shape nodes for the rebar list. UpdateGeometry derives
 * spacing, directions and width from the points, spec and kind, so it has to follow a change to
 * those; the constructor and Read both end their input with it. Drawing goes from Draw through
 * DrawBars to BarLines, while the list goes through DescribeShape or DescribeShapeIn to
 * DescribeBarRun. Kinds 6 and 7 take their bars from p1–p2 alone, kind 7 in two layers.
 */
#include "plugins/gravik/bars/slab_bar_run.h"

#include "plugins/gravik/bars/bar_run_record.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <cstring>

#include "plugins/gravik/bars/bar_numbers.h"
#include "plugins/gravik/bars/stored_offset.h"
#include "plugins/gravik/bars/zsteel.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

namespace {

// A 32-bit count followed by the elements, the layout ReadList expects.
void WriteList(sys::WriteStream& s, const std::vector<std::int32_t>& list) {
    s.WriteInt32(static_cast<std::int32_t>(list.size()));
    for (const std::int32_t v : list) s.WriteInt32(v);
}

// A count beyond what the record can still hold ends the read: every element takes 4 bytes.
std::vector<std::int32_t> ReadList(sys::ReadStream& s) {
    const std::int32_t n = s.ReadInt32();
    // The list then grows element by element instead of being reserved from the count, so memory
    // follows what has really been read.
    if (n < 0 || n > (1 << 20)) throw "err";
    std::vector<std::int32_t> list;
    for (std::int32_t i = 0; i < n; ++i) list.push_back(s.ReadInt32());
    return list;
}

} // namespace

// These four give other code the same offset and list encoding that the run's own record uses.
void WriteRunOffset(sys::WriteStream& s, const sys::Point2d& v) { WriteOffset(s, v); }
sys::Point2d ReadRunOffset(sys::ReadStream& s, const sys::Point2d& base) { return ReadOffset(s, base); }
void WriteRunList(sys::WriteStream& s, const std::vector<std::int32_t>& list) { WriteList(s, list); }
std::vector<std::int32_t> ReadRunList(sys::ReadStream& s) { return ReadList(s); }

namespace {

void SetLength(sys::RebarShapeVertex& node, std::int64_t length) { node.length = length; }

// Packs both lengths into the one 64-bit field, longest in the upper half and shortest in the
// lower. The casts through uint32 keep a negative shortest from spreading its sign into the upper
// half. Flag bits outside 0x6 survive, so a joint already marked on the node is kept.
void SetRange(sys::RebarShapeVertex& node, std::int32_t longest, std::int32_t shortest) {
    node.flags = static_cast<std::uint16_t>((node.flags & ~0x6) | 0x4);
    node.length = (static_cast<std::int64_t>(static_cast<std::uint32_t>(longest)) << 32) |
                  static_cast<std::uint32_t>(shortest);
}

// The mark takes four bits from bit 3 up: mark 4 becomes 0x20. This overload works on a node; the
// public one of the same name works on a hook list.
void SetEndMark(sys::RebarShapeVertex& node, int mark) {
    node.flags = static_cast<std::uint16_t>((node.flags & ~0x78) | ((mark & 0xF) << 3));
}

} // namespace

SlabBarRun::SlabBarRun(const ZSteel* runOwner, std::uint8_t runKind, std::uint16_t runCount,
                       sys::RebarSpacingSpec runSpec, std::uint8_t runStart, const sys::Point2d& a,
                       const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d, double runLevel,
                       std::int32_t runSelection)
    : owner(runOwner), kind(runKind), spec(runSpec), p1(a), p2(b), p3(c), p4(d), count(runCount),
      startDistance(runStart), level(runLevel), selection(runSelection) {
    // Must come before the description, which is built from the spacing derived here.
    UpdateGeometry();
    description = L"@" + std::to_wstring(spacing);
}

// In a hook list element 0 is the hook value when positive or an end mark when negative, element 1
// the upright leg and element 2 the outer leg. An empty label keeps the "@" text of the
// constructor.
void SlabBarRun::SetEnds(std::vector<std::int32_t> start, std::vector<std::int32_t> end, std::int32_t step,
                         const std::wstring& label) {
    startHook = std::move(start);
    endHook = std::move(end);
    lengthStep = step;
    if (!label.empty()) description = label;
}

void SlabBarRun::UpdateGeometry() {
    spacing = spec.Spacing();
    direction = (p2 - p1).Normalized();
    // These kinds spread at right angles to the bar, worked out in BarLines, so the fields below
    // are not derived for them.
    if (kind == 6 || kind == 7) return;
    // Compares the first and last bar by their lengths along the direction; up to 5 mm of
    // difference still counts as equal bars.
    uneven = std::fabs(std::fabs(direction.Dot(p1 - p2)) - std::fabs(direction.Dot(p3 - p4))) > 5;
    spreadDirection = (p3 - p1).Normalized();
    width = (p3 - p1).Length();
    if (uneven) {
        // For uneven runs the width is measured square to the bars, since the edge p1–p3 may be
        // slanted.
        width = std::fabs(direction.Perpendicular().Dot(p1 - p3));
        endEdgeDirection = (p4 - p2).Normalized();
        // Converts an offset square to the bars into a distance along the slanted edge. With bars
        // along x, p1 (0,0) and p3 (3000,4000), the width is 4000 and the edge 5000, so the factor
        // is 1.25 and a bar at offset 200 starts 250 along the edge, at (150,200). A zero width
        // gives 0 instead of a division by zero.
        startStretch = width > 0 ? StoredFloat((p3 - p1).Length() / width) : 0.0f;
        endStretch = width > 0 ? StoredFloat((p4 - p2).Length() / width) : 0.0f;
    }
}

// Compares stored and derived fields exactly, without a tolerance. The owner is left out, so equal
// runs of two groups compare equal.
bool SlabBarRun::IsEqual(const SlabBarRun& o) const {
    return kind == o.kind && count == o.count && spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word &&
           startDistance == o.startDistance && direction == o.direction && p1 == o.p1 && p2 == o.p2 && p3 == o.p3 &&
           p4 == o.p4 && level == o.level && lowerLevel == o.lowerLevel && startHook == o.startHook &&
           endHook == o.endHook && description == o.description && spacing == o.spacing &&
           spreadDirection == o.spreadDirection && endEdgeDirection == o.endEdgeDirection && uneven == o.uneven &&
           selection == o.selection && lengthStep == o.lengthStep && pieces == o.pieces && width == o.width &&
           startStretch == o.startStretch && endStretch == o.endStretch;
}

// Field order and widths must stay in step with Read. The owner and the derived geometry are not
// stored; p1 goes first because the other corners are offsets from it, p3 ahead of p2.
void SlabBarRun::Write(sys::WriteStream& s) const {
    s.WriteByte(kind);
    s.WritePoint2d(p1);
    WriteOffset(s, p3 - p1);
    WriteOffset(s, p2 - p1);
    WriteOffset(s, p4 - p1);
    s.WriteDouble(level);
    s.WriteWString(sys::StoredSpecText(spec).c_str());
    s.WriteUInt16(startDistance);
    s.WriteInt32(count);
    WriteList(s, startHook);
    WriteList(s, endHook);
    s.WriteWString(description.c_str());
    // These three are cut to signed 16 bits, so values outside -32768 to 32767 would not come
    // back; the signed form lets selection -1 survive.
    s.WriteInt16(static_cast<std::int16_t>(lengthStep));
    s.WriteInt16(static_cast<std::int16_t>(lowerLevel));
    s.WriteInt16(static_cast<std::int16_t>(selection));
    s.WriteUInt16(static_cast<std::uint16_t>(pieces.size()));
    for (const BarPiece& p : pieces) {
        s.WriteInt32(p.joint);
        s.WriteInt32(p.lapLength);
        s.WriteInt32(p.length);
        s.WriteInt32(p.length2);
        s.WriteByte(p.marked ? 1 : 0);
    }
}

// Fills an existing run in the order of Write. The version is not used, and the owner stays
// whatever it was before the call.
void SlabBarRun::Read(sys::ReadStream& s, int) {
    kind = s.ReadByte();
    p1 = s.ReadPoint2d();
    p3 = ReadOffset(s, p1);
    p2 = ReadOffset(s, p1);
    p4 = ReadOffset(s, p1);
    level = s.ReadDouble();
    std::wstring text;
    s.ReadWString(text);
    spec = sys::RebarSpacingSpec::FromText(text.c_str());
    // Stored wider than the field: the low 8 bits are kept here, and the low 16 of the count
    // below.
    startDistance = static_cast<std::uint8_t>(s.ReadUInt16() & 0xFF);
    count = static_cast<std::uint16_t>(s.ReadInt32() & 0xFFFF);
    startHook = ReadList(s);
    endHook = ReadList(s);
    s.ReadWString(description);
    lengthStep = s.ReadInt16();
    lowerLevel = s.ReadInt16();
    selection = s.ReadInt16();
    const std::uint16_t n = s.ReadUInt16();
    // The object may already hold pieces from earlier use, and the loop below appends.
    pieces.clear();
    for (std::uint16_t i = 0; i < n; ++i) {
        BarPiece p;
        p.joint = s.ReadInt32();
        p.lapLength = s.ReadInt32();
        p.length = s.ReadInt32();
        p.length2 = s.ReadInt32();
        p.marked = s.ReadByte() != 0;
        pieces.push_back(p);
    }
    // Has to come last, as it needs the kind, the corners and the spec. The description read above
    // is not touched by it.
    UpdateGeometry();
}

// Walks across the run from the first bar, adding one spacing per bar. The index stored with each
// line is what DrawBars tests for alternate bars.
std::vector<SlabBarRun::BarLine> SlabBarRun::BarLines() const {
    std::vector<BarLine> lines;
    double offset = startDistance;
    int n = count;
    sys::Point2d across = spreadDirection;
    if (kind == 6 || kind == 7) {
        offset = kind == 7 ? 20 : 0;
        across = direction.Perpendicular();
        // The count of kind 7 covers both layers, so half of it gives the positions across;
        // DrawBars draws each position twice.
        if (kind == 7) n = count / 2;
    }
    for (int i = 0; i < n; ++i) {
        // Pulls the last bar back to the start distance from the far edge when a full step would
        // pass it. With width 1000, start distance 50, spacing 200 and count 6 the offsets are 50,
        // 250, 450, 650, 850 and then 950 instead of 1050.
        if (i == count - 1 && offset + spacing > width - startDistance && kind != 6) offset = width - startDistance;
        else if (i > 0) offset += spacing;
        const bool stretched = uneven && kind != 6 && kind != 7;
        // In an uneven run the two ends move along their own edges with their own factors, which
        // changes the bar length from line to line; otherwise both ends shift by the same vector.
        const sys::Point2d start = p1 + across * (stretched ? offset * startStretch : offset);
        const sys::Point2d end = stretched ? p2 + endEdgeDirection * (offset * endStretch) : p2 + across * offset;
        lines.push_back({start, end, i});
    }
    return lines;
}

void SlabBarRun::Draw(sys::WorldDraw* draw, int mode) const {
    if (draw == nullptr) return;
    std::uint8_t r = 0, g = 0, b = 255;
    switch (kind) {
    case 1: r = 0, g = 255, b = 255; break;
    case 2:
    case 3: r = 255, g = 0, b = 255; break;
    case 4: r = 0, g = 0, b = 139; break;
    case 5: r = 0, g = 0, b = 205; break;
    case 6:
    case 7: r = 138, g = 43, b = 226; break;
    default: break;
    }
    // Mode 2 overrides the colour of the kind with red.
    if (mode == 2) r = 255, g = 0, b = 0;
    draw->SetColor(r, g, b);
    DrawBars(draw);
}

void SlabBarRun::DrawBars(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    const double radius = static_cast<int>(spec.Spec().Diameter()) / 2;
    const int layers = kind == 7 ? 2 : 1;
    for (const BarLine& line : BarLines()) {
        // A negative selection draws all bars, 0 those with even index and 1 those with odd index,
        // in line with the halves GetCount returns.
        const bool selected = selection < 0 || (selection == 0 && line.index % 2 == 0) ||
                              (selection == 1 && line.index % 2 == 1);
        if (!selected) continue;
        for (int layer = 0; layer < layers; ++layer) {
            const double z = layer == 0 ? level : lowerLevel;
            std::vector<sys::Point3d> v;
            const sys::Point2d d = direction;
            // Points must run in order from the outer tip to the bar, so the outer leg is inserted
            // in front of the upright one. A start hook {1, 100, 50} on a bar from the origin
            // along x at level 0 gives (-50, 0, 100), (0, 0, 100), (0, 0, 0). Without an upright
            // leg the outer one is ignored.
            if (startHook.size() > 1 && startHook[1] != 0) {
                const double h1 = startHook[1];
                v.emplace_back(line.start.x, line.start.y, z + h1);
                if (startHook.size() > 2 && startHook[2] != 0)
                    v.insert(v.begin(), sys::Point3d(line.start.x - d.x * startHook[2],
                                                     line.start.y - d.y * startHook[2], z + h1));
            }
            v.emplace_back(line.start.x, line.start.y, z);
            v.emplace_back(line.end.x, line.end.y, z);
            // Mirror of the start: points are appended, and a positive outer leg again points away
            // from the bar.
            if (endHook.size() > 1 && endHook[1] != 0) {
                const double h1 = endHook[1];
                v.emplace_back(line.end.x, line.end.y, z + h1);
                if (endHook.size() > 2 && endHook[2] != 0)
                    v.emplace_back(line.end.x + d.x * endHook[2], line.end.y + d.y * endHook[2], z + h1);
            }
            draw->DrawTube(radius, radius + 10, v.data(), static_cast<int>(v.size()), 10, false);
        }
    }
}

bool SlabBarRun::IsInPartition(const sys::PartitionObj* partitions) const {
    if (partitions == nullptr) return true;
    const std::int32_t current = partitions->Selected();
    auto edgeIn = [&](const sys::Point2d& a, const sys::Point2d& b) {
        sys::PolyVertex v;
        v.point = a;
        return partitions->IndexOfEdge(&v, &b) == current;
    };
    // The line midway between first and last bar stands for the whole run.
    const sys::Point2d s = sys::Point2d::MidPoint(p1, p3), e = sys::Point2d::MidPoint(p2, p4);
    if (edgeIn(s, e)) return true;
    sys::Point2d start = s;
    for (const BarPiece& piece : pieces) {
        const sys::Point2d end = start + direction * piece.length;
        if (edgeIn(start, end)) return true;
        // The next piece starts back by the lap: after a 9000 piece with lap 500 it starts at
        // 8500.
        start = end - direction * piece.lapLength;
    }
    return false;
}

std::uint64_t SlabBarRun::OwnerId() const { return owner != nullptr ? owner->Handle() : 0; }

sys::GradeDiameter* SlabBarRun::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int SlabBarRun::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    if (selection == -1) return count;
    // Even indexes from 0 are the larger half: 7 bars give int(3.5 + 0.501) = 4 here and 3 below,
    // 6 bars give 3 and 3.
    if (selection == 0) return static_cast<int>(count / 2.0 + 0.501);
    return count / 2;
}

void SlabBarRun::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += description;
}

void SlabBarRun::CategoryText(std::wstring* text) const {
    if (text == nullptr) return;
    if (kind >= 1 && kind <= 5) *text = L"&0" + std::to_wstring(kind) + L"A";
    else if (kind == 6 || kind == 7) *text = L"&06A";
    // Appended for other kinds as well, whose incoming text is kept.
    if (owner != nullptr) *text += owner->number;
}

void SlabBarRun::DescribeShape(Perform* visitor, int, int) const { DescribeBarRun(*this, visitor); }

// Follows the pieces along the middle line, finds the first one in the selected partition, extends
// it over the pieces directly after it that are also in, and describes a copy reduced to that
// stretch. Pieces that re-enter the partition later are not described.
void SlabBarRun::DescribeShapeIn(Perform* visitor, int, int, const sys::PartitionObj* partitions) const {
    if (partitions == nullptr || partitions->Selected() == 0 || pieces.empty()) {
        DescribeBarRun(*this, visitor);
        return;
    }
    const std::int32_t current = partitions->Selected();
    auto pointIn = [&](const sys::Point2d& p) { return partitions->IndexOfPoint(&p) == current; };
    auto edgeIn = [&](const sys::Point2d& a, const sys::Point2d& b) {
        sys::PolyVertex v;
        v.point = a;
        return partitions->IndexOfEdge(&v, &b) == current;
    };
    const sys::Point2d s = sys::Point2d::MidPoint(p1, p3), e = sys::Point2d::MidPoint(p2, p4);
    if (pointIn(s) && pointIn(e)) {
        // A run is never a constant of its own: it lives in its group or its bar entity, and
        // the list asks it through the const interface. One wholly in the partition and shorter
        // than a stock bar forgets its joints, also for the next save of its owner.
        if ((e - s).Length() < StockBarLength(spec.Spec())) const_cast<SlabBarRun*>(this)->pieces.clear();
        DescribeBarRun(*this, visitor);
        return;
    }
    // The piece count serves as "none found"; in that case nothing is sent to the visitor.
    std::size_t first = pieces.size();
    sys::Point2d start = s, end = s, runStart, runEnd;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        end = start + direction * pieces[i].length;
        if (edgeIn(start, end)) {
            first = i;
            runStart = start;
            runEnd = end;
            break;
        }
        start = end - direction * pieces[i].lapLength;
    }
    if (first == pieces.size()) return;
    // One past the last piece taken, so first and last form a half-open range that holds at least
    // one piece.
    std::size_t last = first + 1;
    for (std::size_t j = first + 1; j < pieces.size(); ++j) {
        start = end - direction * pieces[j - 1].lapLength;
        end = start + direction * pieces[j].length;
        if (!edgeIn(start, end)) break;
        last = j + 1;
        runEnd = end;
    }
    // Works on a copy because the cut ends and dropped pieces apply to this partition's view and
    // must not reach the stored run.
    SlabBarRun copy = *this;
    if (first > 0) {
        SetEndMark(copy.startHook, pieces[first].joint, pointIn(runStart));
        // Both corners collapse onto the middle line. That does not disturb the lengths, since
        // DescribeBarRun takes them from the pieces whenever there are some.
        copy.p1 = copy.p3 = runStart;
    }
    if (last < pieces.size()) {
        SetEndMark(copy.endHook, pieces[last].joint, pointIn(runEnd));
        copy.p2 = copy.p4 = runEnd;
    }
    copy.pieces.assign(pieces.begin() + static_cast<std::ptrdiff_t>(first),
                       pieces.begin() + static_cast<std::ptrdiff_t>(last));
    DescribeBarRun(copy, visitor);
}

// The codes are negative so that DescribeBarRun can tell an end mark from a hook, whose value is
// positive.
std::int32_t CouplerEndMark(std::int32_t joint, bool inside) {
    if (joint == 1) return inside ? -4 : -6;
    if (joint == 2) return inside ? -5 : -6;
    return 0;
}

// Overwriting element 0 also switches off a hook in the description: its legs stay in the list,
// but DescribeBarRun reads them only when element 0 is positive.
void SetEndMark(std::vector<std::int32_t>& hook, std::int32_t joint, bool inside) {
    if (hook.empty()) hook.push_back(CouplerEndMark(joint, inside));
    else hook[0] = CouplerEndMark(joint, inside);
}

// Joint 0 with lap 500 gives "搭500"; joint 1 with lap 0 gives "套".
std::wstring JointLabelText(std::int32_t joint, std::int32_t lap) {
    static const wchar_t* const kLabels[] = {L"搭", L"套", L"反", L"对", L"单", L"双"};
    std::wstring text = joint >= 0 && joint <= 5 ? kLabels[joint] : L"搭";
    if (lap > 0) text += std::to_wstring(lap);
    return text;
}

// Builds the nodes from start to end. A node holds the length of the stretch that begins at it, so
// nodes.back() is the open node: the code fills it, then appends the next. A start hook {1, 100}
// on a 4000 bar with no end hook gives three nodes: 100, 4000 and a closing one.
void DescribeBarRun(const SlabBarRun& run, sys::ZrRebarBase::Perform* visitor) {
    if (visitor == nullptr) return;
    const std::int32_t a = run.startHook.empty() ? 0 : run.startHook[0];
    const std::int32_t b = run.endHook.empty() ? 0 : run.endHook[0];
    // A missing leg counts as 0, and the sign is dropped because the list shows sizes.
    auto leg = [](const std::vector<std::int32_t>& hook, std::size_t i) {
        return hook.size() > i ? RoundToStep(std::fabs(static_cast<double>(hook[i])), 5) : 0;
    };
    std::vector<sys::RebarShapeVertex> nodes;
    if (a > 0) {
        nodes.emplace_back();
        SetLength(nodes.back(), leg(run.startHook, 1));
        if (run.startHook.size() > 2) {
            sys::RebarShapeVertex front;
            SetLength(front, leg(run.startHook, 2));
            nodes.insert(nodes.begin(), front);
        }
    }
    nodes.emplace_back();
    // Widened to 64 bits before the sign change, since the smallest 32-bit value has no positive
    // counterpart. Mark -4 is stored as 4.
    if (a < 0) SetEndMark(nodes.back(), static_cast<int>(-static_cast<std::int64_t>(a) & 0xF));
    double l1 = (run.p2 - run.p1).Length();
    // Kinds 6 and 7 get equal lengths here and so never take the range branch.
    double l2 = run.kind == 6 || run.kind == 7 ? l1 : (run.p4 - run.p3).Length();
    if (run.pieces.empty() && std::fabs(l2 - l1) > 50) {
        if (l1 > l2) std::swap(l1, l2);
        // The outermost bars lie a start distance inside the edges, so the range is narrowed by
        // the length change over that distance. For edges 3000 and 4000, width 2000 and start
        // distance 40, g is 20 and the range runs from 3020 to 3980.
        const double g = run.width > 0 ? (l2 - l1) / run.width * run.startDistance : 0.0;
        SetRange(nodes.back(), RoundToStep(l2 - g, 10), RoundToStep(l1 + g, 10));
        nodes.emplace_back();
    } else if (run.pieces.empty()) {
        SetLength(nodes.back(), RoundToStep(l1, run.lengthStep));
        nodes.emplace_back();
    } else {
        for (std::size_t i = 0; i < run.pieces.size(); ++i) {
            const BarPiece& piece = run.pieces[i];
            // Pieces under 10 or over 1000000 add neither a length nor a joint.
            if (piece.length < 10 || piece.length > 1000000) continue;
            // A length2 of at least 1 marks a piece of varying length and is taken as the longest
            // value, length as the shortest.
            if (piece.length2 >= 1) SetRange(nodes.back(), RoundToStep(piece.length2, 10), RoundToStep(piece.length, 10));
            else SetLength(nodes.back(), RoundToStep(piece.length, 10));
            nodes.emplace_back();
            if (i + 1 < run.pieces.size()) {
                sys::RebarShapeVertex& joint = nodes.back();
                // The node after a piece carries the joint, with bit 0 set and the kind in bits 12
                // to 15, and the next piece then writes its length into the same node. The last
                // piece gets no joint.
                joint.flags = static_cast<std::uint16_t>(joint.flags | 0x1 | ((piece.joint & 0xF) << 12));
                const std::wstring label = JointLabelText(piece.joint, piece.lapLength);
                // Copies at most five characters, enough for a label with a four-digit lap such as
                // "搭1200".
                for (std::size_t k = 0; k < 5 && k < label.size(); ++k) joint.text[k] = static_cast<char16_t>(label[k]);
            }
        }
    }
    if (b > 0) {
        SetLength(nodes.back(), leg(run.endHook, 1));
        nodes.emplace_back();
        if (run.endHook.size() > 2) {
            SetLength(nodes.back(), leg(run.endHook, 2));
            nodes.emplace_back();
        }
    } else if (b < 0) {
        // The last node is the bar's end here, as no hook nodes were added after it.
        SetEndMark(nodes.back(), static_cast<int>(-static_cast<std::int64_t>(b) & 0xF));
    }
    // Negative end marks are already in the node flags, so they are passed as 0, the same as no
    // hook.
    visitor->Polyline(nodes.data(), static_cast<int>(nodes.size()), a > 0 ? a : 0, b > 0 ? b : 0);
}

} // namespace gravik
