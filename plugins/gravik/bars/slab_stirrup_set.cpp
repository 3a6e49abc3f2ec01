/*
 * Holds one row of equal stirrups and serves it in three ways: drawn as tubes, saved to a record,
 * and answered to the rebar list as count, texts and shape. Drawing moves the origin to the base
 * and turns the local z axis onto the row's direction, so a ring's place is one distance along z.
 * Write and Read must keep the same field order, as the record carries no field marks. The owner
 * and the multiplier stay outside the record, so Read leaves both as they were.
 */
#include "plugins/gravik/bars/slab_stirrup_set.h"

#include <algorithm>
#include <cmath>

#include "plugins/gravik/bars/zsteel.h"
#include "tolvek/sys/plugin/stored_spec_text.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/plugin/stirrup_tube.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

// Width comes before height here, the reverse of the record. The description is made from the
// spacing once, such as "@200", and does not follow later changes to spec.
SlabStirrupSet::SlabStirrupSet(const ZSteel* setOwner, std::int32_t setCount, sys::RebarSpacingSpec setSpec,
                               const sys::Point2d& setBase, double setElevation, const sys::Point2d& setDirection,
                               std::int32_t setWidth, std::int32_t setHeight, std::int32_t setShape3,
                               std::int32_t setShape4)
    : owner(setOwner), spec(setSpec), base(setBase), elevation(setElevation), direction(setDirection),
      height(setHeight), width(setWidth), shape3(setShape3), shape4(setShape4), count(setCount) {
    description = L"@" + std::to_wstring(spec.Spacing());
}

void SlabStirrupSet::Draw(sys::WorldDraw* draw, int colorMode) const {
    if (draw == nullptr) return;
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else draw->SetColor(0, 255, 255);
    DrawStirrupRow(draw);
}

void SlabStirrupSet::DrawStirrupRow(sys::WorldDraw* draw) const {
    if (draw == nullptr) return;
    const sys::Point3d d(direction.x, direction.y, 0);
    const sys::Point3d p(-direction.y, direction.x, 0);
    const sys::Point3d z(0, 0, 1);
    draw->PushMatrix();
    draw->Translate(base.x, base.y, elevation);
    // A row read without a position (older single stirrup entities) has no direction: it
    // stands at the base unturned rather than turning about a null axis.
    const sys::Point3d axis = z.Cross(d);
    // d is horizontal, so the dot product is 0 and the turn is 90° about the axis across the row.
    if (axis.Length() > 0) draw->Rotate(std::acos(std::clamp(z.Dot(d), -1.0, 1.0)), axis.Normalized());
    // The turn about z by the signed angle of P: the angle between x and P alone would turn
    // the rings of a direction with a leftward part upside down below the elevation.
    if (p.Length() > 0) draw->Rotate(std::atan2(p.y, p.x), z);
    // direction must have unit length: along works out as i × spacing × its length squared, so
    // with spacing 200 the rings stand at 0, 200, 400.
    const sys::Point2d step = direction * static_cast<double>(spec.Spacing());
    sys::Point2d position = base;
    for (std::int32_t i = 0; i < count; ++i) {
        const double along = d.Dot(sys::Point3d(position.x - base.x, position.y - base.y, 0));
        sys::DrawStirrupTube(*draw, sys::Point3d(0, 0, along), width, height, 4);
        position = position + step;
    }
    draw->PopMatrix();
}

// The owner is left out, so equal rows of two different groups match.
bool SlabStirrupSet::IsEqual(const SlabStirrupSet& o) const {
    return count == o.count && multiplier == o.multiplier && spec.diameterByte == o.spec.diameterByte &&
           spec.word == o.spec.word && base == o.base && elevation == o.elevation && direction == o.direction &&
           height == o.height && width == o.width && shape3 == o.shape3 && shape4 == o.shape4 &&
           description == o.description && reserved == o.reserved;
}

void SlabStirrupSet::Write(sys::WriteStream& s) const {
    s.WriteInt32(count);
    s.WriteWString(sys::StoredSpecText(spec).c_str());
    s.WritePoint2d(base);
    s.WriteDouble(elevation);
    s.WriteVector2d(direction);
    s.WriteInt32(height);
    s.WriteInt32(width);
    s.WriteInt32(shape3);
    s.WriteInt32(shape4);
    s.WriteInt32(reserved);
    s.WriteWString(description.c_str());
}

void SlabStirrupSet::Read(sys::ReadStream& s, int) {
    count = s.ReadInt32();
    std::wstring text;
    s.ReadWString(text);
    spec = sys::RebarSpacingSpec::FromText(text.c_str());
    base = s.ReadPoint2d();
    elevation = s.ReadDouble();
    direction = s.ReadVector2d();
    height = s.ReadInt32();
    width = s.ReadInt32();
    shape3 = s.ReadInt32();
    shape4 = s.ReadInt32();
    reserved = s.ReadInt32();
    s.ReadWString(description);
}

bool SlabStirrupSet::IsInPartition(const sys::PartitionObj* partitions) const {
    // The base point alone decides, so a row that runs over a partition edge is listed whole on
    // the side where it starts.
    return partitions == nullptr || partitions->IndexOfPoint(&base) == partitions->Selected();
}

std::uint64_t SlabStirrupSet::OwnerId() const { return owner != nullptr ? owner->Handle() : 0; }

sys::GradeDiameter* SlabStirrupSet::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int SlabStirrupSet::GetCount(std::uint16_t* out, int) const {
    // The multiplier is narrowed to 16 bits, so 65537 would arrive as 1; the count returned is not
    // multiplied by it.
    if (out != nullptr) *out = static_cast<std::uint16_t>(multiplier);
    return count;
}

void SlabStirrupSet::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += description;
}

void SlabStirrupSet::CategoryText(std::wstring* text) const {
    // Replaces the text, where AppendDescription adds to it; an owner numbered B2 gives "&06AB2".
    if (text == nullptr) return;
    *text = L"&06A";
    if (owner != nullptr) *text += owner->number;
}

// The quotient has no value for a row of width 0; the rebar list then gets 0.
void SlabStirrupSet::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    // Whole division drops the fraction: 500 high by 200 wide gives 2, 200 by 300 gives 0.
    // INT32_MIN / −1 is kept out since its result does not fit an int.
    const int quotient = width != 0 && !(height == INT32_MIN && width == -1) ? height / width : 0;
    visitor->Stirrup(static_cast<std::uint32_t>(height), static_cast<std::uint32_t>(width), shape3, shape4,
                     Perform::StirrupRatio(static_cast<float>(quotient)));
}

} // namespace gravik
