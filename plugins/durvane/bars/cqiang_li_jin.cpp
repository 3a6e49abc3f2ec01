/*
 * Keeps the vertical bars of a wall: one entity holds the common attributes and a list of points,
 * one for each bar. Read accepts several record layouts and brings them all to the present fields,
 * filling a temporary bar before this one changes. Points are linked by id to bars above and
 * below, and UpperBar and LowerBar resolve those ids through the open database each time, so the
 * pointers they give are looked up and not stored. Heights of ordinary bars are relative to the
 * top of the storey, which is why the storey height of the owner wall is needed.
 */
#include "plugins/durvane/bars/cqiang_li_jin.h"

#include <cmath>
#include <cstdio>
#include <new>
#include <utility>

#include "plugins/durvane/bars/oldest_bar_layout.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/record_reads.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace durvane {

namespace {

// A squared distance, so a point 2 away (4) is found and one 3 away (9) is not.
constexpr double kFindDistanceSquared = 5.0;

double DistanceSquared3(const sys::Point3d& a, const sys::Point3d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z;
    return dx * dx + dy * dy + dz * dz;
}

// The grade and diameter of the three-byte spacing spec of the older records: a diameter byte,
// then a little-endian word with the grade in bits 12-15 (the spacing is dropped).
sys::GradeDiameter ReadOldSpec(sys::ReadStream& s) {
    const std::uint8_t diameter = s.ReadByte();
    const std::uint16_t word = s.ReadUInt16();
    sys::GradeDiameter spec;
    // The word 0x30C8, for example, gives grade 3, and its low 12 bits (200) are dropped.
    spec.grade = static_cast<std::uint8_t>(word >> 12);
    spec.diameter = diameter;
    return spec;
}

// Undoes the atan2 in Write. The result has unit length, so a direction of another length comes
// back normalized.
sys::Point2d DirectionOfAngle(float angle) {
    return sys::Point2d(std::cos(static_cast<double>(angle)), std::sin(static_cast<double>(angle)));
}

} // namespace

// Falls back to 3000 when there is no database, no owner, an owner that is not an Entity, or no
// floor information, so callers get a usable height in each case.
int StoreyHeightOfOwner(std::uint64_t ownerId) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 3000;
    const sys::HandledObject* owner = database->GetObject(ownerId);
    const auto* wall = owner != nullptr ? dynamic_cast<const sys::Entity*>(owner) : nullptr;
    if (wall == nullptr) return 3000;
    int h = 3000;
    // Set again on failure, so that the result does not depend on what the failed call left in h.
    if (!GetFloorInfo(wall->BlockId(), nullptr, &h, nullptr)) h = 3000;
    return h;
}

const sys::ClassDescriptor CQiang_LiJin::ClassDesc{"CQiang_LiJin", &sys::ZrRebar::ClassDesc,
                                                   &CQiang_LiJin::Create};

sys::HandledObject* CQiang_LiJin::Create() {
    return new (std::nothrow) CQiang_LiJin();
}

bool QiangBarPoint::Equals(const QiangBarPoint& o) const {
    // Ends may differ by just under 1.42 (2 squared) and directions by about 0.03, which takes up
    // the rounding of the float angle in the record. Leg sides and links have to match exactly.
    return DistanceSquared3(bottom, o.bottom) < 2.0 && DistanceSquared3(top, o.top) < 2.0 &&
           direction.Subtract(o.direction).LengthSquared() < 0.001 && bottomLegSide == o.bottomLegSide &&
           topLegSide == o.topLegSide && offset.Subtract(o.offset).LengthSquared() < 0.001 &&
           upperLink == o.upperLink && lowerLink == o.lowerLink;
}

int QiangSideSign1(const QiangBarPoint& point) {
    return point.bottomLegSide ? 1 : -1;
}

int QiangSideSign2(const QiangBarPoint& point) {
    return point.topLegSide ? 1 : -1;
}

CQiang_LiJin::CQiang_LiJin(std::uint64_t ownerId, unsigned spacing, unsigned dowelDepthForMark,
                           int bottomLegForMark)
    : WallBar(ownerId) {
    SetDefaults();
    wchar_t text[256];
    // The depth is named only for a bar with a straight lower end. Spacing 200 and depth 500 give
    // "立筋@200,下插500" with a bottom leg of 0, but "立筋@200" with one of 150. These two arguments
    // shape the mark alone; the fields keep their defaults.
    if (dowelDepthForMark != 0 && (bottomLegForMark == 0 || bottomLegForMark == kStraightEnd))
        std::swprintf(text, 256, L"立筋@%u,下插%u", spacing, dowelDepthForMark);
    else
        std::swprintf(text, 256, L"立筋@%u", spacing);
    name = text;
}

void CQiang_LiJin::SetDefaults() {
    // With a top leg other than 0 a bar has no bar above for UpperBar, so a new bar counts as
    // ending in its storey until the leg is set to 0.
    topLeg = 150;
    bottomLeg = 150;
    dowelDepth = 0;
    jointLength = 0;
    jointKind = 1;
    dowelStub = 0;
}

bool CQiang_LiJin::IsDowel() const {
    // The sum decides, so a depth of 500 with a stub of -500 is no dowel. Adding as unsigned lets
    // extreme values from a record wrap instead of overflowing a signed int.
    return static_cast<std::uint32_t>(dowelDepth) + static_cast<std::uint32_t>(dowelStub) != 0u;
}

// Everything except the points, which CopyWithPoint and Clone then add in their own way.
CQiang_LiJin* CQiang_LiJin::CopyAttributesTo(sys::HandledObject* target) const {
    return static_cast<CQiang_LiJin*>(sys::CloneWith(*this, target, [this](CQiang_LiJin& bar) {
        bar.ownerId_ = ownerId_;
        bar.spec = spec;
        bar.jointKind = jointKind;
        bar.jointLength = jointLength;
        bar.topLeg = topLeg;
        bar.bottomLeg = bottomLeg;
        bar.dowelDepth = dowelDepth;
        bar.dowelStub = dowelStub;
        bar.name = name;
    }));
}

CQiang_LiJin* CQiang_LiJin::CopyWithPoint(sys::HandledObject* target, int i) const {
    // A bar copied onto itself is returned unchanged, with all its points and not just point i.
    if (target == this) return static_cast<CQiang_LiJin*>(target);
    CQiang_LiJin* bar = CopyAttributesTo(target);
    // An index outside the list gives a copy with the attributes and no point from this bar.
    if (HasPoint(i)) bar->points.push_back(points[static_cast<std::size_t>(i)]);
    return bar;
}

sys::HandledObject* CQiang_LiJin::Clone(sys::HandledObject* target) const {
    if (target == this) return target;
    CQiang_LiJin* bar = CopyAttributesTo(target);
    bar->points = points;
    return bar;
}

bool CQiang_LiJin::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const CQiang_LiJin& o) -> bool {
        if (ownerId_ != o.ownerId_ || !(spec.grade == o.spec.grade && spec.diameter == o.spec.diameter))
            return false;
        // Needed before the loop, which indexes both lists; points are compared in order.
        if (points.size() != o.points.size()) return false;
        for (std::size_t i = 0; i < points.size(); ++i)
            if (!points[i].Equals(o.points[i])) return false;
        return jointKind == o.jointKind && topLeg == o.topLeg && bottomLeg == o.bottomLeg &&
               dowelDepth == o.dowelDepth && dowelStub == o.dowelStub && name == o.name;
    });
}

void CQiang_LiJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteByte(spec.grade);
    s.WriteByte(spec.diameter);
    s.WriteVarUInt(jointKind);
    s.WriteVarUInt(jointLength);
    s.WriteVarInt(topLeg);
    s.WriteVarInt(bottomLeg);
    s.WriteVarInt(dowelDepth);
    s.WriteVarInt(dowelStub);
    s.WriteWString(name.c_str());
    // The count comes after the name and directly before the points, as Read expects for versions
    // 3 and up.
    s.WriteVarInt(static_cast<std::int32_t>(points.size()));
    for (const QiangBarPoint& p : points) {
        s.WritePoint3d(p.bottom);
        // Only the height of the top is stored. Read gives it the x and y of the bottom, so a top
        // that is not straight above its bottom does not survive the record.
        s.WriteDouble(p.top.z);
        // The direction is stored as one angle in radians, in float precision.
        s.WriteFloat(static_cast<float>(std::atan2(p.direction.y, p.direction.x)));
        s.WriteByte(p.bottomLegSide ? 1 : 0);
        s.WriteByte(p.topLegSide ? 1 : 0);
        s.WriteFloat(static_cast<float>(p.offset.x));
        s.WriteFloat(static_cast<float>(p.offset.y));
        s.WriteUInt64(p.upperLink);
        s.WriteUInt64(p.lowerLink);
    }
}

void CQiang_LiJin::Read(sys::ReadStream* stream) {
    sys::ReadStream& s = *stream;
    const int version = s.ReadByte();
    if (version > kVersion) throw "err";
    // For versions 0 and 1 nothing after the version byte is read and the bar stays as it is.
    if (version <= 1) return;
    // Read into a copy so that a record that ends early leaves this bar as it was.
    CQiang_LiJin bar;
    bar.name = name;
    // Version 2 keeps positions and directions in two separate blocks with the joint and leg
    // fields between them.
    if (version == 2) {
        bar.ownerId_ = s.ReadUInt64();
        bar.spec = ReadOldSpec(s);
        const std::int32_t n = ReadVarCount(s);
        // Has to come before the directions, whose callback fills in bar.points[k] and so needs
        // the points to exist.
        ReadOldestBarPositions(s, n, bar.points);
        bar.jointKind = static_cast<std::uint8_t>(s.ReadVarUInt());
        bar.jointLength = static_cast<std::uint16_t>(s.ReadVarUInt());
        bar.topLeg = s.ReadVarInt();
        bar.bottomLeg = s.ReadVarInt();
        ReadOldestBarDirections(s, n, [&bar](std::size_t k, const sys::Point2d& u, const sys::Point2d& w) {
            QiangBarPoint& p = bar.points[k];
            p.direction = u;
            p.bottomLegSide = true;
            // The top leg is on the positive side when the two vectors point the same way: (1, 0)
            // and (-1, 0) give -1 and so false, as do perpendicular ones.
            p.topLegSide = u.Dot(w) > 0.0;
        });
        bar.dowelDepth = s.ReadVarInt();
        bar.dowelStub = s.ReadVarInt();
        // Two values with no field here; they are read to bring the stream to the name.
        s.ReadVarUInt();
        s.ReadVarUInt();
        bar.name = ReadText(s);
    } else {
        bar.ownerId_ = s.ReadUInt64();
        // Versions 3 to 7 have the three-byte spec with a spacing, later ones two plain bytes.
        if (version >= 8) {
            bar.spec.grade = s.ReadByte();
            bar.spec.diameter = s.ReadByte();
        } else {
            bar.spec = ReadOldSpec(s);
        }
        bar.jointKind = static_cast<std::uint8_t>(s.ReadVarUInt());
        bar.jointLength = static_cast<std::uint16_t>(s.ReadVarUInt());
        bar.topLeg = s.ReadVarInt();
        bar.bottomLeg = s.ReadVarInt();
        bar.dowelDepth = s.ReadVarInt();
        bar.dowelStub = s.ReadVarInt();
        // The same two unused values as in version 2; skipping this step would make the name start
        // in the wrong place.
        if (version < 8) {
            s.ReadVarUInt();
            s.ReadVarUInt();
        }
        // Older records kept a bottom leg on ordinary bars that they never bent.
        if (version <= 8 && !bar.IsDowel()) bar.bottomLeg = 0;
        bar.name = ReadText(s);
        const std::int32_t n = ReadVarCount(s);
        for (std::int32_t k = 0; k < n; ++k) {
            QiangBarPoint p;
            p.bottom = s.ReadPoint3d();
            p.top = sys::Point3d(p.bottom.x, p.bottom.y, s.ReadDouble());
            p.direction = DirectionOfAngle(s.ReadFloat());
            if (version >= 6) {
                p.bottomLegSide = s.ReadByte() != 0;
                p.topLegSide = s.ReadByte() != 0;
            } else {
                // Before version 6 one side byte was stored, that of the top leg; the bottom leg
                // takes the positive side.
                p.bottomLegSide = true;
                p.topLegSide = s.ReadByte() != 0;
            }
            if (version >= 4) {
                // Read in two statements because C++ does not fix the order in which call
                // arguments are evaluated, and x and y could be swapped.
                const float x = s.ReadFloat();
                const float y = s.ReadFloat();
                p.offset = sys::Point2d(x, y);
            }
            // Links missing from older records keep the value a new QiangBarPoint has.
            if (version >= 5) p.upperLink = s.ReadUInt64();
            if (version >= 7) p.lowerLink = s.ReadUInt64();
            bar.points.push_back(p);
        }
    }
    // The record has been read to its end, so the fields can now be taken over together.
    ownerId_ = bar.ownerId_;
    spec = bar.spec;
    jointKind = bar.jointKind;
    jointLength = bar.jointLength;
    topLeg = bar.topLeg;
    bottomLeg = bar.bottomLeg;
    dowelDepth = bar.dowelDepth;
    dowelStub = bar.dowelStub;
    name = std::move(bar.name);
    points = std::move(bar.points);
}

sys::GradeDiameter* CQiang_LiJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec;
    return out;
}

void CQiang_LiJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

int CQiang_LiJin::OwnerStoreyHeight() const {
    return StoreyHeightOfOwner(ownerId_);
}

int CQiang_LiJin::TopElevation(int i) const {
    if (!HasPoint(i)) return 0;
    const double z = points[static_cast<std::size_t>(i)].top.z;
    // A dowel's height is taken as it stands, without the storey height. Truncation is toward
    // zero, so -0.5 gives 0.
    if (IsDowel()) return static_cast<int>(std::trunc(z));
    sys::Database* database = OpenDatabase();
    // The flat 3000 leaves z out, since there is no wall to take a storey from.
    if (database == nullptr || database->GetObject(ownerId_) == nullptr) return 3000;
    // The top is given from the top of the storey: z = -100 in a storey of 3000 gives 2900.
    return static_cast<int>(std::trunc(z + OwnerStoreyHeight()));
}

const CQiang_LiJin* CQiang_LiJin::UpperBar(int i) const {
    // A top leg means the bar bends off here, so its link is not followed.
    if (!HasPoint(i) || topLeg != 0) return nullptr;
    const std::uint64_t link = points[static_cast<std::size_t>(i)].upperLink;
    sys::Database* database = OpenDatabase();
    if (link == 0 || database == nullptr) return nullptr;
    const sys::HandledObject* object = database->GetObject(link);
    // The id may name an object of another class, so the kind is tested before the static cast.
    return object != nullptr && object->IsKindOf(&ClassDesc) ? static_cast<const CQiang_LiJin*>(object)
                                                             : nullptr;
}

const CQiang_LiJin* CQiang_LiJin::LowerBar(int i) const {
    if (!HasPoint(i)) return nullptr;
    const std::uint64_t link = points[static_cast<std::size_t>(i)].lowerLink;
    sys::Database* database = OpenDatabase();
    if (link == 0 || database == nullptr) return nullptr;
    const sys::HandledObject* object = database->GetObject(link);
    if (object == nullptr || !object->IsKindOf(&ClassDesc)) return nullptr;
    const auto* below = static_cast<const CQiang_LiJin*>(object);
    // The counterpart of the test in UpperBar: a bar below that bends at its top does not run on
    // into this one, even if the link names it.
    return below->topLeg != 0 ? nullptr : below;
}

int CQiang_LiJin::UpperJointKind(int i) const {
    const CQiang_LiJin* above = UpperBar(i);
    // -1 stands for no bar above, because 0 is a joint kind with its own meaning in
    // ContinuingBarAbove.
    return above != nullptr ? above->jointKind : -1;
}

sys::GradeDiameter CQiang_LiJin::LowerGradeDiameter(int i) const {
    const CQiang_LiJin* below = LowerBar(i);
    // Without a bar below the bar's own spec is returned, so a comparison of the two shows no
    // change.
    return below != nullptr ? below->spec : spec;
}

const CQiang_LiJin* CQiang_LiJin::ContinuingBarAbove(int i, int& j) const {
    const CQiang_LiJin* above = UpperBar(i);
    // j is left untouched on this path. Past it i is known to be valid, since UpperBar has checked
    // it.
    if (above == nullptr || above->jointKind != 0) return nullptr;
    const sys::Point2d here(points[static_cast<std::size_t>(i)].bottom.x,
                            points[static_cast<std::size_t>(i)].bottom.y);
    // Stays 0 when no point of the upper bar is near enough; the bar above is returned all the
    // same.
    j = 0;
    for (std::size_t k = 0; k < above->points.size(); ++k) {
        const QiangBarPoint& p = above->points[k];
        // The upper bar may stand beside this one, so its offset is added to its bottom before the
        // plan positions are compared.
        if (sys::Point2d(p.bottom.x, p.bottom.y).Add(p.offset).Subtract(here).LengthSquared() <
            kFindDistanceSquared) {
            j = static_cast<int>(k);
            break;
        }
    }
    return above;
}

bool CQiang_LiJin::EndsBelowWallItem() const {
    // Joint kind 7 is left out, and the first point read below needs a list that is not empty.
    if (jointKind == 7 || points.empty()) return false;
    sys::Database* database = OpenDatabase();
    const sys::HandledObject* owner = database != nullptr ? database->GetObject(ownerId_) : nullptr;
    if (owner == nullptr) return false;
    const int h = OwnerStoreyHeight();
    std::vector<sys::PolyVertex> openings;
    owner->GetProperty(kWallOpeningBoxes, &openings);
    const sys::Point2d top(points.front().top.x, points.front().top.y);
    // Brings the top to a height above the storey's base, as TopElevation does for ordinary bars.
    // Only the first point is tested, on behalf of the whole entity.
    const double z = points.front().top.z + h;
    // Each opening takes five vertices: four corners, then one whose x is the bottom and y the
    // height. An incomplete group at the end is skipped, so 8 vertices give one opening.
    for (std::size_t k = 0; k + 4 < openings.size(); k += 5) {
        const std::vector<sys::PolyVertex> box(openings.begin() + static_cast<long>(k),
                                               openings.begin() + static_cast<long>(k) + 4);
        const double bottom = openings[k + 4].point.x;
        const double height = openings[k + 4].point.y;
        // An opening from 900 with height 1500 ends at 2400, so a top at 2300 inside its outline
        // counts. The lower edge is not tested, so a top under the opening counts too.
        if (PointInOutline(box, top) != 0 && z < bottom + height) return true;
    }
    return false;
}

// Gives the first point near enough in plan, whatever its height, or -1.
int CQiang_LiJin::FindPoint(const sys::Point2d& p) const {
    for (std::size_t k = 0; k < points.size(); ++k)
        if (sys::Point2d(points[k].bottom.x, points[k].bottom.y).Subtract(p).LengthSquared() <
            kFindDistanceSquared)
            return static_cast<int>(k);
    return -1;
}

int CQiang_LiJin::FindOffsetPoint(const sys::Point2d& p) const {
    for (std::size_t k = 0; k < points.size(); ++k) {
        // Looks where the bar stands after its offset, while FindPoint takes the bottom alone.
        // With a bottom at (1000, 0) and an offset of (0, 20), (1000, 20) is found here and not
        // there.
        const sys::Point2d at = sys::Point2d(points[k].bottom.x, points[k].bottom.y).Add(points[k].offset);
        if (at.Subtract(p).LengthSquared() < kFindDistanceSquared) return static_cast<int>(k);
    }
    return -1;
}

} // namespace durvane
