/*
 * Holds, stores, edits and draws a group of vertical wall bars that share one spec, two leg
 * lengths and a dowel flag, with one point record per bar. The flag decides how a point is read: a
 * dowel's top z stands as it is and its bend is at the bottom, while an ordinary bar's top z has
 * the storey height added and its bend is at the top. That height is looked up through the owner
 * id when needed and is not stored. A new shared field has to go into CopyAttributesTo, IsEqual,
 * Write and Read alike.
 */
#include "plugins/durvane/bars/cqiang_zq_jin.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cwchar>
#include <new>
#include <utility>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/oldest_bar_layout.h"
#include "plugins/durvane/bars/wall_bar_numbers.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/rebar/rebar_shape_vertex.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace durvane {

namespace {

double CqiangZqJinDistanceSquared3(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

} // namespace

const sys::ClassDescriptor CQiang_ZQJin::ClassDesc{"CQiang_ZQJin", &sys::ZrRebar::ClassDesc,
                                                   &CQiang_ZQJin::Create};

sys::HandledObject* CQiang_ZQJin::Create() {
    return new (std::nothrow) CQiang_ZQJin();
}

// The limits are strict and apply to squares: ends 1 apart in x give 1 and match, ends 1 apart in
// both x and y give 2 and do not. For unit vectors 0.001 allows about 1.8 degrees, which covers
// the rounding of the angle that Write stores as a float.
bool QiangZQJinPoint::Equals(const QiangZQJinPoint& o) const {
    return CqiangZqJinDistanceSquared3(bottom, o.bottom) < 2.0 && CqiangZqJinDistanceSquared3(top, o.top) < 2.0 &&
           direction.Subtract(o.direction).LengthSquared() < 0.001 &&
           side.Subtract(o.side).LengthSquared() < 0.001;
}

CQiang_ZQJin::CQiang_ZQJin(std::uint64_t ownerId, unsigned spacing) : WallBar(ownerId) {
    SetDefaults();
    wchar_t text[16];
    // The remainder keeps the number to nine digits, so with the @ and the terminator it takes at
    // most 11 of the 16 characters.
    std::swprintf(text, 16, L"@%u", spacing % 1000000000u);
    name = std::wstring(L"增强筋") + text;
}

// Only the owner constructor calls this here; a default-constructed bar keeps legs of 0 until Read
// or a copy fills them.
void CQiang_ZQJin::SetDefaults() {
    topLeg = 150;
    bottomLeg = 150;
    isDowel = false;
}

// Leaves the target's points as they are; Clone replaces them afterwards.
CQiang_ZQJin* CQiang_ZQJin::CopyAttributesTo(sys::HandledObject* target) const {
    return static_cast<CQiang_ZQJin*>(sys::CloneWith(*this, target, [this](CQiang_ZQJin& bar) {
        bar.ownerId_ = ownerId_;
        bar.spec = spec;
        bar.topLeg = topLeg;
        bar.bottomLeg = bottomLeg;
        bar.isDowel = isDowel;
        bar.name = name;
    }));
}

sys::HandledObject* CQiang_ZQJin::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    CQiang_ZQJin* bar = CopyAttributesTo(target);
    bar->points = points;
    return bar;
}

void CQiang_ZQJin::AppendPointsOf(const CQiang_ZQJin& other) {
    // The copy allows other to be this bar: a vector must not insert a range of its own elements,
    // since growing it would invalidate the iterators.
    const std::vector<QiangZQJinPoint> copy = other.points;
    points.insert(points.end(), copy.begin(), copy.end());
}

bool CQiang_ZQJin::CanMergeWith(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_ZQJin& o) -> bool {
        // Also keeps the front() calls below off an empty list.
        if (points.empty() || o.points.empty()) return false;
        // The first bar stands for its whole group. For ordinary bars the storey height is not in
        // this difference.
        const double l = points.front().top.z - points.front().bottom.z;
        const double lo = o.points.front().top.z - o.points.front().bottom.z;
        // 2991 against 3000 passes, 2990 does not, as the difference must stay below 10.
        if (isDowel != o.isDowel || !(std::fabs(l - lo) < 10.0)) return false;
        if (isDowel)
            return spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word &&
                   bottomLeg == o.bottomLeg;
        // The spec words are not compared here, so ordinary bars that differ only in spacing
        // merge; AppendPointsOf adds points alone, and the receiving bar keeps its own spec.
        const sys::GradeDiameter a = spec.Spec(), b = o.spec.Spec();
        return a.grade == b.grade && a.diameter == b.diameter && topLeg == o.topLeg;
    });
}

bool CQiang_ZQJin::ApplyEdit(int code, const wchar_t* text) {
    if (text == nullptr) return false;
    // The column is in bits 8 to 15 and the row in bits 0 to 7: 0x0102 is column 1, row 2.
    const int column = (code >> 8) & 0xFF;
    const int sub = code & 0xFF;
    if (column == 1) {
        const std::optional<std::int32_t> read = TypedBarNumber(text);
        if (!read) return false;
        const int v = *read;
        if (isDowel) {
            // Without a bottom leg its row is missing and the others move up by one: sub 0 becomes
            // r 1, the bar length, which is refused, and sub 1 becomes r 2.
            const int r = bottomLeg == 0 ? sub + 1 : sub;
            if (r == 0)
                bottomLeg = v;
            else if (r == 2)
                topLeg = v;
            else
                return false;
            return true;
        }
        // Row 0 is the length, which follows from the points and cannot be typed; row 1 exists
        // only while there is a top leg.
        if (topLeg != 0 && sub == 1) {
            topLeg = v;
            return true;
        }
        return false;
    }
    // The test asks whether the column was handled, not whether the edit succeeded; a handled but
    // refused edit returns its false from here.
    if (const std::optional<bool> edited = EditSpecOrName(column, text, spec, name)) return *edited;
    return false;
}

void CQiang_ZQJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetDrawColour(draw, colorMode, 124, 122, 65);
    DrawBars(draw);
}

void CQiang_ZQJin::DrawBars(sys::WorldDraw* draw) const {
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId_) : nullptr;
    const auto* wall = owner != nullptr ? dynamic_cast<const sys::Entity*>(owner) : nullptr;
    // Leaves before PushMatrix, so that each push is matched by the pop at the end.
    if (draw == nullptr || wall == nullptr) return;
    int h = 3000;
    // A failed lookup falls back to 3000, whatever the call left in h.
    if (!GetFloorInfo(wall->BlockId(), nullptr, &h, nullptr)) h = 3000;
    draw->PushMatrix();
    for (const QiangZQJinPoint& p : points) {
        std::vector<sys::Point3d> v;
        if (isDowel) {
            if (IsBendLeg(bottomLeg))
                v.emplace_back(p.bottom.x + bottomLeg * p.direction.x, p.bottom.y + bottomLeg * p.direction.y,
                               p.bottom.z);
            v.push_back(p.bottom);
            v.push_back(p.top);
        } else {
            v.push_back(p.bottom);
            // An ordinary bar's top z is relative to the storey top: -50 in a storey of 3000 is
            // drawn at 2950.
            v.emplace_back(p.top.x, p.top.y, p.top.z + h);
            if (IsBendLeg(topLeg))
                v.emplace_back(p.top.x + topLeg * p.side.x, p.top.y + topLeg * p.side.y, p.top.z + h);
        }
        draw->DrawTube(6, 10, v.data(), static_cast<int>(v.size()), 10, false);
    }
    draw->PopMatrix();
}

bool CQiang_ZQJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_ZQJin& o) -> bool {
        if (ownerId_ != o.ownerId_ || spec.diameterByte != o.spec.diameterByte || spec.word != o.spec.word)
            return false;
        // Points are compared in list order, so the same bars in another order count as different;
        // equal sizes keep the index valid for both lists.
        if (points.size() != o.points.size()) return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!points[i].Equals(o.points[i])) return false;
        return topLeg == o.topLeg && bottomLeg == o.bottomLeg && isDowel == o.isDowel && name == o.name;
    });
}

// The order and width of the fields must match the version 4 path of Read. The top's x and y are
// not stored, because Read takes them from the bottom, and of the direction only the angle
// survives, so it comes back with unit length.
void CQiang_ZQJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    sys::WriteSpacingSpec(s, spec);
    s.WriteVarInt(static_cast<std::int32_t>(points.size()));
    for (const QiangZQJinPoint& p : points) {
        s.WritePoint3d(p.bottom);
        s.WriteDouble(p.top.z);
        s.WriteFloat(static_cast<float>(std::atan2(p.direction.y, p.direction.x)));
        // One byte is enough because side is direction or its negative; Read rebuilds it from the
        // angle.
        s.WriteByte(p.direction.Dot(p.side) > 0.0 ? 1 : 0);
    }
    s.WriteVarInt(topLeg);
    s.WriteVarInt(bottomLeg);
    s.WriteByte(isDowel ? 1 : 0);
    s.WriteWString(name.c_str());
}

void CQiang_ZQJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    // Versions 0 and 1 end here with nothing taken over, so the bar keeps its current values.
    if (version <= 1) return;
    // Everything is read into a local bar and moved over at the end, so an exception on the way
    // leaves this one unchanged.
    CQiang_ZQJin bar;
    bar.ownerId_ = s.ReadUInt64();
    bar.spec = sys::ReadSpacingSpec(s);
    const std::int32_t n = ReadVarCount(s);
    if (version == 2) {
        // Only even bars receive positions: with n 3, two pairs are read for bars 0 and 2, and bar
        // 1 keeps its default points. The directions come after the legs and go to bars 0, 1 and
        // so on.
        ReadOldestBarPositions(s, n, bar.points);
        bar.topLeg = s.ReadVarInt();
        bar.bottomLeg = s.ReadVarInt();
        ReadOldestBarDirections(s, n, [&bar](std::size_t k, const sys::Point2d& u, const sys::Point2d& w) {
            bar.points[k].direction = u;
            bar.points[k].side = w;
        });
        bar.isDowel = s.ReadVarInt() != 0;
    } else {
        for (std::int32_t k = 0; k < n; ++k) {
            QiangZQJinPoint p;
            p.bottom = s.ReadPoint3d();
            p.top = sys::Point3d(p.bottom.x, p.bottom.y, s.ReadDouble());
            const double a = s.ReadFloat();
            p.direction = sys::Point2d(std::cos(a), std::sin(a));
            p.side = s.ReadByte() != 0 ? p.direction : p.direction.Negated();
            // The list grows with the data actually read instead of being sized from n beforehand.
            bar.points.push_back(p);
        }
        bar.topLeg = s.ReadVarInt();
        bar.bottomLeg = s.ReadVarInt();
        bar.isDowel = version == 4 ? s.ReadByte() != 0 : s.ReadVarInt() != 0;
    }
    bar.name = ReadText(s);
    ownerId_ = bar.ownerId_;
    spec = bar.spec;
    points = std::move(bar.points);
    topLeg = bar.topLeg;
    bottomLeg = bar.bottomLeg;
    isDowel = bar.isDowel;
    name = std::move(bar.name);
}

sys::GradeDiameter* CQiang_ZQJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int CQiang_ZQJin::GetCount(std::uint16_t* groups, int) const {
    if (groups != nullptr) *groups = 1;
    return static_cast<int>(points.size());
}

namespace {

// Tests the bottom point's plan position only.
int ZqPointsInPartition(const std::vector<QiangZQJinPoint>& points, const sys::PartitionObj& partitions,
                        std::int32_t current) {
    int n = 0;
    for (const QiangZQJinPoint& p : points) {
        const sys::Point2d plan(p.bottom.x, p.bottom.y);
        if (partitions.IndexOfPoint(&plan) == current) ++n;
    }
    return n;
}

} // namespace

int CQiang_ZQJin::GetCountIn(std::uint16_t* groups, const sys::PartitionObj* partitions) const {
    // No partitions, or a selection of 0, means the whole group is counted.
    if (partitions == nullptr || partitions->Selected() == 0) return GetCount(groups, 0);
    if (groups != nullptr) *groups = 1;
    return ZqPointsInPartition(points, *partitions, partitions->Selected());
}

bool CQiang_ZQJin::LiesInPartition(const sys::PartitionObj& partitions, std::int32_t current) const {
    return ZqPointsInPartition(points, partitions, current) > 0;
}

void CQiang_ZQJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

// Truncates towards zero, and gives 0 for an index outside the list. An ordinary bar whose wall is
// not found gets a flat 3000, without its own top z.
int CQiang_ZQJin::TopElevation(int i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= points.size()) return 0;
    const double z = points[static_cast<std::size_t>(i)].top.z;
    if (isDowel) return static_cast<int>(std::trunc(z));
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId_) : nullptr;
    const auto* wall = owner != nullptr ? dynamic_cast<const sys::Entity*>(owner) : nullptr;
    if (wall == nullptr) return 3000;
    int h = 3000;
    if (!GetFloorInfo(wall->BlockId(), nullptr, &h, nullptr)) h = 3000;
    return static_cast<int>(std::trunc(z + h));
}

void CQiang_ZQJin::DescribeShape(Perform* visitor, int, int) const {
    // A bar without points (an old or default record) has nothing to sketch.
    if (visitor == nullptr || points.empty()) return;
    // The first bar stands for the group. Adding 0.5 before truncating rounds to the nearest whole
    // number: a dowel from -400.6 to 900 gives 1301.1 and so 1301.
    const auto raw = static_cast<std::int32_t>(std::trunc(TopElevation(0) - points.front().bottom.z + 0.5));
    const std::int32_t L = RoundBarLength(raw);
    // Each vertex carries the length of the stretch that starts at it, from bottom to top, so the
    // last one stays unset. A bent dowel with a leg of 150 and L 1300 gives 150, 1300; an ordinary
    // bar gives 1300, 150.
    sys::RebarShapeVertex r[3];
    if (isDowel) {
        if (IsBendLeg(bottomLeg)) {
            r[0].length = std::abs(bottomLeg);
            r[1].length = L;
            visitor->Polyline(&r[0], 3, 1, 0);
        } else {
            r[1].length = L;
            visitor->Polyline(&r[1], 2, 0, 0);
        }
    } else if (IsBendLeg(topLeg)) {
        r[0].length = L;
        r[1].length = std::abs(topLeg);
        visitor->Polyline(&r[0], 3, 0, 1);
    } else {
        r[0].length = L;
        visitor->Polyline(&r[0], 2, 0, 0);
    }
}

} // namespace durvane
