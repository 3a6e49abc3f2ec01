// sys::ZrCircle: record, drawing, grip, radius property and transformation of the circle.
#include "tolvek/sys/builtin/zr_circle.h"

#include <cwchar>
#include <memory>
#include <new>

#include "tolvek/sys/builtin/entity_pen.h"
#include "tolvek/sys/builtin/float_narrow.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/record_block.h"
#include "tolvek/sys/stream/record_block_writer.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// Implements a circle held as a plane centre and a radius, with its record, drawing, editing and
// copying. Write and Read share one fixed layout of 25 bytes, so a change to either must be
// matched in the other. Both drawing entries end in WorldDraw, where the colour mode decides who
// sets the pen. Edits come in through the centre grip, which moves the circle, and through the
// radius property, which TakesRadius guards.
const wchar_t kCategory[] = L"圆";
// Serves both as the name listed by GetProperties and as the key compared in SetProperty.
const wchar_t kRadiusName[] = L"半径";

} // namespace

const ClassDescriptor ZrCircle::ClassDesc = {"ZrCircle", &Entity::ClassDesc, &ZrCircle::Create};

ZrCircle::~ZrCircle() = default;

HandledObject* ZrCircle::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrCircle;
}

// The limit itself is refused: 1.0 fails and 1.5 passes. The float test is there because the
// record stores the radius as a float.
bool ZrCircle::TakesRadius(double radius) {
    return radius > 1.0 && FitsFloat(radius);
}

const ClassDescriptor* ZrCircle::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrCircle::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* circle = static_cast<ZrCircle*>(target);
    circle->center_ = center_;
    circle->radius_ = radius_;
    return target;
}

bool ZrCircle::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* circle = static_cast<const ZrCircle*>(other);
    return circle->center_.IsEqual(center_) && circle->radius_ == radius_;
}

// In one block through the raw writer, as Read takes it.
void ZrCircle::Write(WriteStream* stream) const {
    RecordBlockWriter<25> record;
    record.Put(std::uint8_t{0});
    record.Put(ColorLayerWord());
    record.PutPoint2d(center_);
    record.Put(NarrowToFloat(radius_));
    record.WriteTo(stream);
}

void ZrCircle::Read(ReadStream* stream) {
    // Version byte, colour-layer word, centre and radius: 25 bytes.
    const RecordBlock<25> record(stream);
    // The offsets follow the order of the Put calls in Write: version at 0, colour-layer word at
    // 1, centre at 5 to 20, radius at 21 to 24. The version byte is not examined.
    const auto colorLayer = record.At<std::uint32_t, 1>();
    const Point2d center = record.Point2dAt<5>();
    const auto radius = record.At<float, 21>();
    SetColorLayerWord(colorLayer);
    center_ = center;
    radius_ = radius;
}

void ZrCircle::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (!draw) return;
    // In pen mode the pen is left as the caller set it; DrawInPenColor relies on this.
    if (colorMode != kColorModePen) SetEntityPen(draw, color_);
    draw->DrawCircle(center_.ToPoint3d(), radius_);
}

void ZrCircle::DrawInPenColor(sys::WorldDraw* draw, void*) {
    WorldDraw(draw, kColorModePen);
}

void ZrCircle::GetGrips(GripArray* grips) {
    if (!grips) return;
    // The index 1 given here is the one MoveGrip tests for, so the two must change together.
    grips->Add(std::make_unique<Grip>(center_.ToPoint3d(), 1));
}

void ZrCircle::MoveGrip(Grip* grip, const GripDragData& drag, bool, bool) {
    if (!grip || grip->Index() != 1) return;
    // The offset is added to the current centre, so applying the same drag twice moves the circle
    // twice. Its z part is ignored.
    center_ = center_ + Point2d(drag.offset.x, drag.offset.y);
}

void ZrCircle::GetProperties(EntityPropertyList* list) {
    if (!list) return;
    Entity::GetProperties(list);
    const Variant radius = Variant::FromDouble(radius_);
    list->Add(kCategory, kRadiusName, &radius, nullptr, nullptr);
}

bool ZrCircle::SetProperty(const wchar_t* name, Variant* value) {
    if (Entity::SetProperty(name, value)) return true;
    if (!name || !value || std::wcscmp(name, kRadiusName) != 0) return false;
    const double v = value->ToDouble();
    // False also covers an unchanged value: with a radius of 500, setting 500 reports that nothing
    // was set.
    if (!TakesRadius(v) || v == radius_) return false;
    radius_ = v;
    return true;
}

void ZrCircle::TransformBy(const Matrix44& matrix) {
    center_ = matrix.TransformPoint2d(center_);
}

} // namespace sys
