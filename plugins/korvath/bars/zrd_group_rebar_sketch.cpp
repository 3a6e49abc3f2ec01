// The rebar-list sketch of a grouped bar: a vertex polyline with its stretch lengths and
// joint labels, a bent-bar picture for bars that bend in plan or leave their level, a
// straight bar with hooks for stirrup legs, and fixed pictures for diagonal and bent-line
// bars.
//
// Every vertex goes into one fixed array of kSketchCapacity records; bars read from a file
// may hold more points or joints than that, so every write is bounded and the rest of such
// a bar is left out of the picture.
#include "plugins/korvath/bars/zrd_group_rebar.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "plugins/korvath/bars/whole_millimetres.h"
#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/bar_length_rounding.h"
#include "plugins/korvath/common/coordinate_clusters.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/specs/beam_kind.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/plugin/host_document.h"

namespace korvath {

namespace {

// Each picture function fills its own zeroed array of this size, so a vertex field that no step
// sets reaches the visitor as zero.
constexpr int kSketchCapacity = 350;
// Room an end code may take when it is written: one vertex per segment.
constexpr int kCodeRoom = RebarShapeCode::kMaxSegments + 1;
// Vertex flag bits.
constexpr std::uint16_t kJointPoint = 0x1;
// The flag word is shared: bits 1 and 2 mark a repeated length, bits 3 to 6 hold the end symbol
// and bits 12 to 15 the joint type. This mark at bit 8 is clear of all three, so SetSymbol and
// SetJoint leave it standing.
constexpr std::uint16_t kLengthMark = 0x100;
// The scale the host applies to a free shape's coordinates.
constexpr int kFreeShapeScale = 2;

using Vertices = std::array<RebarSketchVertex, kSketchCapacity>;

// Replaces bits 3 to 6 only, so it can run before or after the other flag writers. Symbol 5 is
// stored as 0x28; just the low four bits of a symbol are kept, so 16 would be stored as 0.
void SetSymbol(RebarSketchVertex& vertex, int symbol) {
    vertex.flags = static_cast<std::uint16_t>((vertex.flags & ~0x78u) | ((symbol & 0xF) << 3));
}

// Stores the joint type less one in the top four bits, so type 3 becomes 0x2000, and keeps the
// lower twelve bits. It does not set kJointPoint; SketchBentBar does that itself for its joint
// vertices.
void SetJoint(RebarSketchVertex& vertex, const RebarJoint& joint, const RebarJoint* previous) {
    vertex.flags = static_cast<std::uint16_t>((vertex.flags & 0x0FFFu) | (((joint.Type() - 1) & 0xF) << 12));
    wchar_t label[RebarJoint::kLabelCapacity] = {};
    const int count = std::min(joint.FormatLabel(label, previous), 5);
    // All five characters are written, so a shorter label is padded with zeros. A label of five or
    // more fills the five places with no zero after it.
    for (int i = 0; i < 5; ++i)
        vertex.text[i] = i < count ? static_cast<char16_t>(label[i]) : u'\0';
}

// Writes the whole 64-bit field. A plain length leaves the upper half zero, which is where
// SketchBentBar puts the number of joints in a run.
void SetLength(RebarSketchVertex& vertex, std::int64_t length) {
    vertex.length = length;
}

// One bar as the vertex polyline needs it, from an item or from a calculated set.
struct SketchSource {
    // The pointers borrow from the caller's record or set, which must outlive the call; they are
    // dereferenced without a null test, so all three have to be set.
    const RebarShapeCode* startShape = nullptr;
    const RebarShapeCode* endShape = nullptr;
    const std::vector<RebarJoint>* joints = nullptr;
    // The length of stretch k as the list shows it.
    std::function<int(int)> stretchLength;
};

// A vertex carries the length of the piece that starts at it. With two joints and no end codes,
// vertices 0, 1 and 2 carry the three stretch lengths, vertices 1 and 2 also carry the joint
// labels, and vertex 3 closes the line, so the visitor gets four vertices.
void DescribeVertexPolyline(const SketchSource& source, bool mirrored, sys::ZrRebarBase::Perform* visitor) {
    Vertices vertices{};
    int index = 0;
    int startSymbol = 0;
    source.startShape->AppendSketch(mirrored, vertices.data(), &index, &startSymbol);
    // A symbol end takes no vertex of its own: the index goes back to 0 and the symbol moves into
    // the flags of the first vertex. Zeroing startSymbol keeps it from being passed to the visitor
    // a second time.
    if (source.startShape->IsSymbolEnd()) {
        index = 0;
        SetSymbol(vertices[0], startSymbol);
        startSymbol = 0;
    }
    const std::vector<RebarJoint>& joints = *source.joints;
    const int jointCount = static_cast<int>(joints.size());
    // The bound keeps room for the closing vertex and a full end code. After the last permitted
    // joint and the closing step, index is at most kSketchCapacity - kCodeRoom, so kCodeRoom more
    // vertices still fit.
    for (int k = 0; k < jointCount && index + 1 + kCodeRoom < kSketchCapacity; ++k) {
        SetLength(vertices[index], source.stretchLength(k));
        ++index;
        SetJoint(vertices[index], joints[k], k > 0 ? &joints[k - 1] : nullptr);
    }
    // There is one stretch more than there are joints, so the last one has the number jointCount.
    // A bar whose joints were cut off by the bound still ends with its real last stretch.
    SetLength(vertices[index], source.stretchLength(jointCount));
    ++index;
    int endSymbol = 0;
    const RebarShapeCode& endShape = *source.endShape;
    if (endShape.SegmentCount() > 0) {
        endShape.AppendSketch(mirrored, vertices.data(), &index, &endSymbol);
    } else if (endShape.IsSymbolEnd()) {
        // The symbol is fetched through a copy of the index, so the vertex count does not grow. It
        // is put on the closing vertex after the call, because AppendSketch is given the array
        // from that same vertex on.
        int written = index;
        endShape.AppendSketch(mirrored, vertices.data(), &written, &endSymbol);
        SetSymbol(vertices[index], endSymbol);
        endSymbol = 0;
    }
    // Here index is the last vertex used, hence the + 1; the FreeShape calls in this file pass an
    // index that is already a count.
    visitor->Polyline(vertices.data(), index + 1, startSymbol, endSymbol);
}

// Where each joint lands on the path: the segment, the offset on it, and the joint.
struct JointPosition {
    int segment = 0;
    // The plain length before the joint on this segment: measured from the segment's start or from
    // the end of the previous joint, whichever is nearer.
    double offset = 0.0;
    int jointIndex = 0;
};

// Walks the path once for each joint. With segments of 5000 and 6000, gaps of 4000 and 3000 and
// joints 400 long, the first joint lands on segment 0 with offset 4000. The second starts at 4400
// + 3000 = 7400, which is 2400 into segment 1, and its offset is min(2400, 3000) = 2400.
std::vector<JointPosition> SketchJointPositions(const RebarShapeEdit& record) {
    std::vector<JointPosition> positions;
    if (record.lines.empty()) return positions;
    const BarPolyline& path = record.lines.front().path;
    double running = 0.0;
    for (std::size_t j = 0; j < record.joints.size(); ++j) {
        const RebarJoint& joint = record.joints[j];
        double rest = running + joint.gap;
        running += static_cast<double>(joint.gap) + joint.length;
        for (std::size_t s = 0; s + 1 < path.size(); ++s) {
            const double length = path[s + 1].Subtract(path[s]).Length();
            // A joint exactly on a corner belongs to the segment that ends there. The last segment
            // takes whatever is left, so a joint beyond the path's end still gets a position. A
            // path of fewer than two points gives none.
            if (rest <= length || s + 2 == path.size()) {
                positions.push_back({static_cast<int>(s), std::min(rest, static_cast<double>(joint.gap)),
                                     static_cast<int>(j)});
                break;
            }
            rest -= length;
        }
    }
    return positions;
}

// The joints shown on one main segment: runs of joints of one type and offset count once.
struct SketchJoint {
    // The first joint of the run; its label stands for the whole run.
    int jointIndex = 0;
    double shownDistance = 0.0;
    int count = 1;
    double offset = 0.0;
};

// Merging affects only the entries: the sum takes in every joint on the segment, since the caller
// needs it for the remaining length. Two joints of one type, each with offset 4000 and length 400,
// give one entry with count 2 and a sum of 8800.
std::vector<SketchJoint> CollectSketchJoints(const std::vector<JointPosition>& positions,
                                             const std::vector<RebarJoint>& joints, int segment,
                                             double* sum) {
    std::vector<SketchJoint> entries;
    *sum = 0.0;
    // Starts empty for each segment, so the first joint on a segment adds no length from a joint
    // before the corner.
    const RebarJoint* previous = nullptr;
    for (const JointPosition& position : positions) {
        if (position.segment != segment) continue;
        const RebarJoint& joint = joints[position.jointIndex];
        *sum += position.offset + joint.length;
        // The offset is compared exactly, and with that of the run's first joint, so small
        // differences cannot add up along a run.
        if (!entries.empty() && previous != nullptr && previous->Type() == joint.Type() &&
            entries.back().offset == position.offset) {
            ++entries.back().count;
            previous = &joint;
            continue;
        }
        SketchJoint entry;
        entry.jointIndex = position.jointIndex;
        entry.offset = position.offset;
        // A piece between two joints is shown with the effective length of both, so neighbouring
        // pieces each count the joint they share.
        entry.shownDistance = position.offset + joint.EffectiveLength() +
                              (previous != nullptr ? previous->EffectiveLength() : 0);
        entries.push_back(entry);
        previous = &joint;
    }
    return entries;
}

// Used for whole segments and for the piece after the last joint; distances up to a joint go
// through WholeMillimetres alone and are not passed to RoundBarLength.
int RoundedLength(double length) {
    int value = WholeMillimetres(length + 0.5);
    RoundBarLength(&value);
    return value;
}

// The points give only the picture's shape and are taken by value because they are turned, fitted
// and extended here. The lengths written beside them come from the record's path, matched by
// segment number, so fitting does not change them.
void SketchBentBar(const RebarShapeEdit& record, int kind, std::vector<sys::Point2d> points,
                   sys::ZrRebarBase::Perform* visitor, int width, int height, bool leavesLevel) {
    if (points.size() < 2 || record.lines.empty()) return;
    const bool mirrored = kind == ZrdGroupRebar::kBottomBars;
    // A bar with few joints in a wide picture gets the larger margin: at width 300 it leaves 300 -
    // 130 = 170 for the bar, while three joints leave 240.
    const int margin = record.joints.size() < 3 && width > 200 ? 65 : 30;
    int endSize = 15;
    double yOffset = 15.0;
    if (points.size() == 2 && !leavesLevel) {
        const double dx = points[1].x - points[0].x, dy = points[1].y - points[0].y;
        const double length = std::sqrt(dx * dx + dy * dy);
        // Bars within about 8 degrees of the x axis, in either direction, are left as they are.
        // Otherwise, from (0, 0) to (3000, 4000), c is 0.6 and s is -0.8, and the far point
        // becomes (5000, 0).
        if (length > 0.0 && std::fabs(dx / length) < 0.99) {
            // Turn the bar to run along x.
            const double c = dx / length, s = -dy / length;
            // The loop reads points[0] while rewriting the points. This works because the first
            // pass maps points[0] onto itself, so the centre of the turn stays put.
            for (sys::Point2d& p : points) {
                const double x = p.x - points[0].x, y = p.y - points[0].y;
                p = {points[0].x + x * c - y * s, points[0].y + x * s + y * c};
            }
        }
        endSize = height / 2 - 10;
    }
    QuantizePoints(&points, width - 2 * margin, height - 30, 1);
    // Taken after fitting and before the end codes are added; mainFirst and mainLast below rely on
    // it to tell the bar's own points from those of its ends.
    const std::size_t mainCount = points.size();
    const std::vector<JointPosition> positions = SketchJointPositions(record);

    // Reads the first point before looping, so the list must not be empty.
    auto box = [](const std::vector<sys::Point2d>& pts, double* low, double* high) {
        *low = pts.front().y;
        *high = pts.front().y;
        for (const sys::Point2d& p : pts)
            *low = std::min(*low, p.y), *high = std::max(*high, p.y);
    };
    double low0 = 0, high0 = 0, low1 = 0, high1 = 0;
    box(points, &low0, &high0);
    if (record.endShape.SegmentCount() > 0)
        RebarShapeCode::AppendPath2d(record.endShape, points, endSize, false, mirrored);
    // The size before the start code is added gives startPoints. The drawing loop expects the
    // points in the order start code, bar, end code.
    const std::size_t before = points.size();
    if (record.startShape.SegmentCount() > 0)
        RebarShapeCode::AppendPath2d(record.startShape, points, endSize, true, mirrored);
    const int startPoints = static_cast<int>(points.size() - before);
    box(points, &low1, &high1);
    // Keeps the middle of the picture where the bar alone had it. If the bar spans 0 to 40 and the
    // ends widen this to -20 to 50, the offset becomes 15 - (10 - 20) / 2 = 20, and both middles
    // come to 35.
    yOffset -= ((high1 - high0) - (low0 - low1)) / 2.0;

    Vertices vertices{};
    int index = 0;
    int startSymbol = 0;
    // Called for the symbol; index is set back to 0 before the drawing loop, which then writes
    // position and length over the same vertices.
    record.startShape.AppendSketch(mirrored, vertices.data(), &index, &startSymbol);
    if (record.startShape.IsSymbolEnd()) SetSymbol(vertices[0], startSymbol);
    int endSymbol = 0;
    if (record.endShape.IsSymbolEnd()) {
        // The end code is written to a scratch array, so its vertices do not mix with the picture
        // and only the symbol is kept.
        Vertices scratch{};
        int scratchIndex = 1;
        record.endShape.AppendSketch(mirrored, scratch.data(), &scratchIndex, &endSymbol);
    }
    const BarPolyline& path = record.lines.front().path;
    index = 0;
    const int total = static_cast<int>(points.size());
    const int mainFirst = startPoints;
    const int mainLast = startPoints + static_cast<int>(mainCount) - 1;
    // k counts points and index counts vertices; they drift apart because each shown joint adds a
    // vertex, so the capacity is tested on index.
    for (int k = 0; k < total && index < kSketchCapacity; ++k) {
        RebarSketchVertex& vertex = vertices[index];
        vertex.x = static_cast<float>(points[k].x);
        vertex.y = static_cast<float>(points[k].y + yOffset);
        ++index;
        if (k == total - 1) break;
        if (k < mainFirst) {
            int length = 0;
            // Start segments are numbered outwards from the bar, but drawn from the tip inwards.
            // With two start points, k = 0 takes segment 1 and k = 1 takes segment 0.
            record.startShape.SegmentLength(startPoints - 1 - k, &length);
            SetLength(vertex, length);
            continue;
        }
        if (k >= mainLast) {
            int length = 0;
            record.endShape.SegmentLength(k - mainLast, &length);
            SetLength(vertex, length);
            if (k == mainLast && record.endShape.IsSymbolEnd()) SetSymbol(vertex, endSymbol);
            continue;
        }
        const int segment = k - mainFirst;
        if (k == mainFirst && record.startShape.IsSymbolEnd()) SetSymbol(vertex, startSymbol);
        const double segmentLength = static_cast<std::size_t>(segment) + 1 < path.size()
                                         ? path[segment + 1].Subtract(path[segment]).Length()
                                         : 0.0;
        double sum = 0.0;
        const std::vector<SketchJoint> entries = CollectSketchJoints(positions, record.joints, segment, &sum);
        if (entries.empty()) {
            SetLength(vertex, RoundedLength(segmentLength));
            continue;
        }
        // Joints are spread evenly and not to scale: two on a segment from x = 0 to x = 300 stand
        // at 100 and 200, and the real distances appear only as lengths.
        const double stepX = (points[k + 1].x - points[k].x) / static_cast<double>(entries.size() + 1);
        const double stepY = (points[k + 1].y - points[k].y) / static_cast<double>(entries.size() + 1);
        // The vertex that takes the next length: first the corner, then each joint vertex as it is
        // added. The array never moves, so the pointer stays valid.
        RebarSketchVertex* carrier = &vertex;
        for (std::size_t e = 0; e < entries.size() && index < kSketchCapacity; ++e) {
            const SketchJoint& entry = entries[e];
            if (e > 0 && entry.count >= 2) {
                carrier->flags = static_cast<std::uint16_t>((carrier->flags & ~0x6u) | 0x2u);
                // The count goes in the upper 32 bits and the distance in the lower 32, so three
                // joints at 4400 become (3 << 32) | 4400. The unsigned cast keeps a negative
                // distance from spreading into the count.
                carrier->length = (static_cast<std::int64_t>(entry.count) << 32) |
                                  static_cast<std::uint32_t>(WholeMillimetres(entry.shownDistance));
            } else {
                SetLength(*carrier, WholeMillimetres(entry.shownDistance));
            }
            RebarSketchVertex& jointVertex = vertices[index];
            jointVertex.x = static_cast<float>(points[k].x + stepX * static_cast<double>(e + 1));
            jointVertex.y = static_cast<float>(points[k].y + stepY * static_cast<double>(e + 1) + yOffset);
            // Survives the SetJoint call below, which keeps the low twelve bits.
            jointVertex.flags |= kJointPoint;
            const RebarJoint& joint = record.joints[entry.jointIndex];
            SetJoint(jointVertex, joint,
                     entry.jointIndex > 0 ? &record.joints[entry.jointIndex - 1] : nullptr);
            ++index;
            carrier = &jointVertex;
        }
        const RebarJoint& last = record.joints[entries.back().jointIndex];
        // The sum already includes the last joint, yet the final piece runs through it, so its
        // length is added back. On a 10000 segment with offsets 4000 and 3000 and joints of 400,
        // the sum is 7800 and the piece is 10000 - 7800 + 400 = 2600.
        SetLength(*carrier, RoundedLength(segmentLength - sum + last.length));
    }
    if (record.endShape.IsSymbolEnd() && index > 0) SetSymbol(vertices[index - 1], endSymbol);
    visitor->FreeShape(vertices.data(), index, 0, kFreeShapeScale);
}

// Stirrup legs of foundation beams, and of secondary beams without torsion bars in the
// span, end in 5d hooks when the project asks for them.
bool UsesFiveDHooks(const ZrdGroupRebar& group) {
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return false;
    const sys::HandledObject* owner = database->GetObject(group.OwnerId());
    if (owner == nullptr) return false;
    const BeamSettings& settings = ModuleBeamSettings();
    // A foundation beam of another kind does not end the search: it goes on to the secondary-beam
    // test, which has its own setting.
    if (settings.FoundationBeamHook5D() && owner->IsKindOf(&ZrdFoucs::ClassDesc)) {
        const int beamKind = static_cast<const ZrdFoucs*>(owner)->Kind();
        if (beamKind == kBeamKindJL || beamKind == kBeamKindJCL) return true;
    }
    if (!settings.LLG5D()) return false;
    BeamSecondarySide side;
    // The index is an input and must be set before GetProperty; the other fields are read only
    // once that call has succeeded.
    side.index = group.records.empty() ? -1 : group.records.front().tag;
    return owner->GetProperty(kBeamSecondarySide, &side) && side.isSecondary && !side.sideFlag;
}

// Needs at least one record, which DescribeShape has checked. The picture has a fixed width of 160
// for the body, and two to four vertices depending on which ends have segments.
void DescribeDiagonalBar(const ZrdGroupRebar& group, sys::ZrRebarBase::Perform* visitor, int width,
                         int height) {
    const RebarShapeEdit& record = group.records.front();
    const bool startSegments = record.startShape.SegmentCount() > 0;
    const bool endSegments = record.endShape.SegmentCount() > 0;
    bool startLevel = false, endLevel = false;
    if (startSegments && endSegments) {
        std::vector<sys::Point3d> drawn;
        int counts[2] = {0, 0};
        record.BuildDrawPolyline(0, group.kind, drawn, counts, false);
        if (drawn.size() >= 3) {
            startLevel = std::fabs(drawn[0].z - drawn[1].z) < 5.0;
            // The end is tested only if the start is not level, so at most one flag is set. With
            // neither, the two ends lie on opposite sides of the body; with either one, both lie
            // on the same side.
            if (!startLevel) endLevel = std::fabs(drawn.back().z - drawn[2].z) < 5.0;
        }
    }
    const float cx = static_cast<float>(width / 2);
    float cy = static_cast<float>(height / 2);
    if (!(endSegments && !startSegments)) cy += 12.0f;
    Vertices vertices{};
    int index = 0;
    if (startSegments) {
        RebarSketchVertex& v = vertices[index++];
        v.x = cx - 90.0f;
        v.y = startLevel ? cy + 25.0f : cy - 25.0f;
        // The first word of an end code holds the length from bit 9 up and the angle in the low 8
        // bits: (250 << 9) | 90 gives length 250 and angle 90. It is read only when SegmentCount()
        // is above zero.
        v.length = record.startShape.words[0] >> 9;
        v.angle = static_cast<std::uint8_t>(record.startShape.words[0] & 0xFF);
    }
    RebarSketchVertex& left = vertices[index++];
    left.x = cx - 80.0f;
    left.y = cy;
    left.length = group.FirstLineLength();
    RebarSketchVertex& right = vertices[index++];
    right.x = cx + 80.0f;
    right.y = cy;
    if (endSegments) {
        // The end segment starts at this vertex, so its length and angle belong here and the last
        // vertex carries none.
        right.length = record.endShape.words[0] >> 9;
        right.angle = static_cast<std::uint8_t>(record.endShape.words[0] & 0xFF);
        right.flags |= kLengthMark;
        RebarSketchVertex& last = vertices[index++];
        last.x = cx + 90.0f;
        last.y = endLevel ? cy - 25.0f : cy + 25.0f;
    }
    visitor->FreeShape(vertices.data(), index, 0, kFreeShapeScale);
}

void DescribeBentLineBar(const ZrdGroupRebar& group, sys::ZrRebarBase::Perform* visitor, int width) {
    const RebarShapeEdit& record = group.records.front();
    // The body's two segments come from the bar's own drawn polyline: the end codes show on
    // vertices of their own, and built into the polyline a start code would push the body
    // one segment on.
    const BarPolyline& drawn = record.lines.front().drawn;
    // Both body segments are needed; with fewer than three points the visitor is not called at
    // all.
    if (drawn.size() < 3) return;
    const bool startSegments = record.startShape.SegmentCount() > 0;
    const bool endSegments = record.endShape.SegmentCount() > 0;
    // The division is done on integers. At width 300 dx is 100, which puts the body's vertices at
    // x = 70, 170 and 230.
    const float dx = static_cast<float>((width - 100) / 2);
    const float cy = endSegments ? 8.0f : 21.0f;
    Vertices vertices{};
    int index = 0;
    if (startSegments) {
        RebarSketchVertex& v = vertices[index++];
        v.x = 70.0f;
        v.y = cy + 20.0f;
        v.length = record.startShape.words[0] >> 9;
        v.angle = static_cast<std::uint8_t>(record.startShape.words[0] & 0xFF);
    }
    RebarSketchVertex& first = vertices[index++];
    first.flags |= kLengthMark;
    first.x = 70.0f;
    first.y = cy;
    first.length = WholeMillimetres(drawn[1].Subtract(drawn[0]).Length());
    RebarSketchVertex& second = vertices[index++];
    second.x = first.x + dx;
    second.y = cy;
    second.length = WholeMillimetres(drawn[2].Subtract(drawn[1]).Length());
    RebarSketchVertex& third = vertices[index++];
    third.x = second.x + dx - 40.0f;
    third.y = cy + 25.0f;
    if (endSegments) {
        third.length = record.endShape.words[0] >> 9;
        third.angle = static_cast<std::uint8_t>(record.endShape.words[0] & 0xFF);
        third.flags |= kLengthMark;
        RebarSketchVertex& last = vertices[index++];
        last.x = third.x;
        last.y = third.y + 20.0f;
    }
    visitor->FreeShape(vertices.data(), index, 0, kFreeShapeScale);
}

} // namespace

// Calculated sets are tested first and drawn as a vertex polyline whatever the kind; only ordinary
// records are sorted by kind. A group with no lines, or of a kind not listed, makes no call to the
// visitor.
void ZrdGroupRebar::DescribeShape(Perform* visitor, int width, int height) const {
    if (visitor == nullptr) return;
    const bool mirrored = kind == kBottomBars;
    if (HasCalcRecords()) {
        const GroupBarSet& set = calcRecords.front();
        SketchSource source;
        source.startShape = &set.startShape;
        source.endShape = &set.endShape;
        source.joints = &set.joints;
        // Captures the set by reference, which is enough because the function is used only during
        // the call below.
        source.stretchLength = [&set](int k) {
            int length = 0, full = 0;
            set.PieceLength(k, &length, &full, false);
            return length;
        };
        DescribeVertexPolyline(source, mirrored, visitor);
        return;
    }
    if (records.empty() || records.front().lines.empty()) return;
    const RebarShapeEdit& first = records.front();
    switch (kind) {
    case kTopBars:
    case kBottomBars:
    case kSideBars:
    case kSpacerBars:
    case kHaunchBars: {
        int counts[2] = {startSkip, endSkip};
        std::vector<sys::Point2d> points;
        const int bend = first.SketchPath(counts, points, kind);
        // Flags of 15 are what MakeSingleRecord gives the line it builds from a calculated set, so
        // a set cut to a partition keeps the vertex polyline even where its path bends.
        if (bend > 0 && first.lines.front().flags != 15) {
            SketchBentBar(first, kind, std::move(points), visitor, width, height, bend == 2);
            return;
        }
        SketchSource source;
        source.startShape = &first.startShape;
        source.endShape = &first.endShape;
        source.joints = &first.joints;
        source.stretchLength = [&first](int k) {
            int length = 0, full = 0;
            first.StretchLength(k, &length, &full, true);
            return length;
        };
        DescribeVertexPolyline(source, mirrored, visitor);
        return;
    }
    case kStirrupLegs:
    case kStirrupGroupBars: {
        std::uint64_t word = 0;
        EndLengthWord(0, &word);
        const bool fiveD = UsesFiveDHooks(*this);
        // Only the first record's end length word and the hook choice reach the visitor here;
        // width and height play no part.
        visitor->StraightBar(word, fiveD ? 14 : 1, fiveD ? 15 : 2, kind == kStirrupLegs ? 9 : 90);
        return;
    }
    case kDiagonalBars:
        DescribeDiagonalBar(*this, visitor, width, height);
        return;
    case kBentLineBars:
        DescribeBentLineBar(*this, visitor, width);
        return;
    default:
        return;
    }
}

} // namespace korvath
