/*
 * Stores, compares, counts, edits and draws the straight bars around a wall opening. A bar entity
 * holds placements given in the frame of one wall path segment, so drawing and the partition tests
 * fetch the owner wall and turn segment coordinates into plan points through SegmentFrame. Write
 * and Read share one field order, and Clone and IsEqual go over the same fields, so a new field
 * has to be added to all four. CanMergeWith has to be asked before MergeFrom, which does no test
 * of its own.
 */
#include "plugins/durvane/bars/cdongk_gang_jin.h"

#include <cmath>
#include <cwchar>
#include <new>

#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

double DistanceSquared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

// The segment's first plan point and unit direction; false when the wall has no such segment
// (a record from elsewhere may name one).
bool SegmentFrame(const CQiangGouJian& wall, std::int32_t segment, sys::Point2d& a, sys::Point2d& u) {
    // The negative test has to come first: -1 cast to size_t and raised by 1 wraps to 0 and would
    // pass the size test. A path of 5 points has segments 0 to 3.
    if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size()) return false;
    a = wall.path[static_cast<std::size_t>(segment)].point;
    u = wall.path[static_cast<std::size_t>(segment) + 1].point.Subtract(a).Normalized();
    return true;
}

bool SameSpec(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

} // namespace

// The limit is on squared distance, so ends 3 apart (9) still match and ends 4 apart (16) do not.
bool OpeningBarPlacement::Equals(const OpeningBarPlacement& o) const {
    return segment == o.segment && count == o.count && DistanceSquared(start, o.start) < 10.0 &&
           DistanceSquared(end, o.end) < 10.0;
}

const sys::ClassDescriptor CDongK_GangJin::ClassDesc{"CDongK_GangJin", &sys::ZrRebar::ClassDesc,
                                                     &CDongK_GangJin::Create};

sys::HandledObject* CDongK_GangJin::Create() {
    return new (std::nothrow) CDongK_GangJin();
}

sys::HandledObject* CDongK_GangJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CDongK_GangJin& bar) {
        bar.ownerId_ = ownerId_;
        bar.spec = spec;
        bar.name = name;
        bar.placements = placements;
    });
}

bool CDongK_GangJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CDongK_GangJin& o) -> bool {
        // The sizes are compared before the loop because it indexes both lists with one i.
        // Placements are matched by position, so the same groups in another order are unequal.
        if (ownerId_ != o.ownerId_ || !SameSpec(spec, o.spec) || name != o.name ||
            placements.size() != o.placements.size())
            return false;
        for (std::size_t i = 0; i < placements.size(); ++i)
            if (!placements[i].Equals(o.placements[i])) return false;
        return true;
    });
}

void CDongK_GangJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
    s.WriteWString(name.c_str());
    s.WriteInt16(static_cast<std::int16_t>(placements.size()));
    for (const OpeningBarPlacement& p : placements) {
        s.WriteVarInt(p.segment);
        s.WriteVarInt(p.count);
        s.WritePoint2d(p.start);
        s.WritePoint2d(p.end);
    }
}

// Everything is read before anything is kept, so a record that ends early leaves the bar as it
// was.
void CDongK_GangJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    // A record of a newer version has an unknown layout and is refused. The thrown value is a
    // const char*, so a handler for std::exception does not catch it.
    if (version > kVersion) throw "err";
    const std::uint64_t owner = s.ReadUInt64();
    const auto grade = s.ReadByte();
    const auto diameter = s.ReadByte();
    std::wstring readName = ReadText(s);
    const std::int16_t n = s.ReadInt16();
    if (n < 0) throw "err";
    std::vector<OpeningBarPlacement> read;
    for (std::int16_t i = 0; i < n; ++i) {
        OpeningBarPlacement p;
        p.segment = s.ReadVarInt();
        p.count = s.ReadVarInt();
        p.start = s.ReadPoint2d();
        p.end = s.ReadPoint2d();
        read.push_back(p);
    }
    // From here on there are just plain assignments and moves, none of which can fail halfway.
    ownerId_ = owner;
    spec.grade = grade;
    spec.diameter = diameter;
    name = std::move(readName);
    placements = std::move(read);
}

sys::GradeDiameter* CDongK_GangJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec;
    return out;
}

int CDongK_GangJin::GetCount(std::uint16_t* groups, int) const {
    if (groups != nullptr) *groups = 1;
    // Adding 10 to 65530 gives 4, for example, since the cast keeps the low 16 bits of 65540.
    std::uint16_t total = 0;
    // The list's count is 16-bit: a total past it wraps, as the list shows it.
    for (const OpeningBarPlacement& p : placements)
        total = static_cast<std::uint16_t>(total + static_cast<std::uint32_t>(p.count));
    return total;
}

int CDongK_GangJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    // Without a selected partition (0) the count is that of the whole entity.
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = 1;
    const std::int32_t current = partitions->Selected();
    std::uint16_t total = 0;
    for (std::size_t i = 0; i < placements.size(); ++i) {
        sys::Point2d mid(0, 0);
        PlacementMidPoint(i, mid);
        // A placement counts whole or not at all by its middle, so one that crosses a partition
        // border is not split or counted twice.
        if (partitions->IndexOfPoint(&mid) == current)
            total = static_cast<std::uint16_t>(total + static_cast<std::uint32_t>(placements[i].count));
    }
    return total;
}

// Uses the same middle point as GetCountIn, so the two agree on which placements belong to a
// partition; change them together.
bool CDongK_GangJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    for (std::size_t i = 0; i < placements.size(); ++i) {
        sys::Point2d mid(0, 0);
        PlacementMidPoint(i, mid);
        if (partitions.IndexOfPoint(&mid) == current) return true;
    }
    return false;
}

void CDongK_GangJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CDongK_GangJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetDrawColour(draw, colorMode, 116, 27, 124);
    DrawBars(draw);
}

void CDongK_GangJin::DrawBars(sys::WorldDraw* draw) const {
    const CQiangGouJian* wall = OwnerWall();
    if (draw == nullptr || wall == nullptr) return;
    const std::int32_t t = wall->thickness;
    const std::int32_t oc = wall->OuterCover();
    const std::int32_t ic = wall->InnerCover();
    for (const OpeningBarPlacement& p : placements) {
        sys::Point2d a, u;
        // An ApplyEdit of the count can leave placements with 0 bars; they stay in the list and
        // are passed over here.
        if (p.count <= 0 || !SegmentFrame(*wall, p.segment, a, u)) continue;
        const sys::Point2d n = u.Perpendicular();
        const sys::Point2d q0 = a.Add(u.Multiply(p.start.x));
        const sys::Point2d q1 = a.Add(u.Multiply(p.end.x));
        // The clear width between the first and last bar axes, each 20 in from its cover. With
        // thickness 200 and both covers 15 it is 130. One bar skips the division, which would be
        // by zero, and stands at the inner side.
        std::int32_t gap = t - oc - ic - 40;
        if (p.count != 1) gap /= p.count - 1;
        for (std::int32_t j = 0; j < p.count; ++j) {
            // Offsets are measured from the path line, taken as the middle of the thickness. In
            // the 200 thick wall two bars stand at 15 + 20 - 100 = -65 and at +65. The gap is a
            // whole number, so with four bars it is 43 and the last one stands at 64.
            const double off = ic + static_cast<double>(j) * gap + 20 - t * 0.5;
            const sys::Point2d p0 = q0.Add(n.Multiply(off));
            const sys::Point2d p1 = q1.Add(n.Multiply(off));
            const sys::Point3d tube[2] = {{p0.x, p0.y, p.start.y}, {p1.x, p1.y, p.end.y}};
            draw->DrawTube(4, 8, tube, 2, 10, false);
        }
    }
}

void CDongK_GangJin::PlacementMidPoint(std::size_t i, sys::Point2d& point) const {
    const CQiangGouJian* wall = OwnerWall();
    sys::Point2d a, u;
    if (wall == nullptr || i >= placements.size() || !SegmentFrame(*wall, placements[i].segment, a, u)) return;
    // Only x, the distance along the segment, matters in plan; a placement from 1000 to 2000 has
    // its middle 1500 from the segment's first vertex.
    point = a.Add(u.Multiply((placements[i].start.x + placements[i].end.x) * 0.5));
}

// Elevation is part of the distance, so upright and sloping bars get their true length. Callers
// that compare lengths can do without the square root.
double CDongK_GangJin::BarLengthSquared() const {
    if (placements.empty()) return 0.0;
    return DistanceSquared(placements.front().end, placements.front().start);
}

bool CDongK_GangJin::CanMergeWith(const CDongK_GangJin& other) const {
    // The tolerance is on squares and so tightens with length: at 1200 it allows a difference of
    // about 0.004. Merged bars are listed with the single shape of the first placement, hence the
    // near equality.
    return SameSpec(spec, other.spec) && std::fabs(BarLengthSquared() - other.BarLengthSquared()) < 10.0;
}

void CDongK_GangJin::MergeFrom(const CDongK_GangJin& other) {
    // Name, spec and owner stay those of this bar. The new placements go to the end, so the first
    // one, which gives the length and the shape, changes only if this bar had none.
    placements.insert(placements.end(), other.placements.begin(), other.placements.end());
}

void CDongK_GangJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    sys::RebarShapeVertex r[2];
    // A forged record may hold lengths no integer takes; such a bar is sketched as 0.
    const double length = std::sqrt(BarLengthSquared());
    // Converting a double outside the int32 range is undefined, so the range is tested before the
    // cast. The cast drops the fraction: 1200.9 becomes 1200.
    r[0].length = std::isfinite(length) && length < 2147483647.0 ? static_cast<std::int32_t>(length) : 0;
    visitor->Polyline(r, 2, 0, 0);
}

bool CDongK_GangJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    // The column sits in bits 8 to 15 of code, so 0x0600 is column 6.
    const int column = (code >> 8) & 0xFF;
    // An empty result means the column is neither the spec nor the name, and the count is tried
    // next.
    if (const std::optional<bool> edited = EditSpecOrName(column, text, spec, name)) return *edited;
    if (column == 6) {
        // The surplus below goes to placements.back(), which needs at least one placement.
        if (placements.empty()) return false;
        const std::optional<std::int32_t> read = TypedBarNumber(text, kBarCountRange);
        if (!read) return false;
        const long v = *read;
        long long total = 0;
        bool reached = false;
        // Fills the placements in order until the typed total is used up. Counts 4, 4, 4 with 6
        // typed become 4, 2, 0.
        for (OpeningBarPlacement& p : placements) {
            if (reached) {
                p.count = 0;
                continue;
            }
            if (total + p.count >= v) {
                p.count = static_cast<std::int32_t>(v - total);
                reached = true;
            } else {
                total += p.count;
            }
        }
        // The typed total exceeds all present bars, so the last placement takes the rest: 4, 4, 4
        // with 15 typed become 4, 4, 7. The sum is made in 64 bits and capped so that it fits the
        // count.
        if (!reached) {
            const long long grown = placements.back().count + (v - total);
            placements.back().count = static_cast<std::int32_t>(grown > 2147483647LL ? 2147483647LL : grown);
        }
        return true;
    }
    return false;
}

} // namespace durvane
