// sys::ZrLine2d: record, drawing, grips and transformation of the construction line.
#include "tolvek/sys/builtin/zr_line2d.h"

#include <cmath>
#include <new>

#include "tolvek/sys/builtin/entity_pen.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/record_block.h"
#include "tolvek/sys/stream/record_block_writer.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

// How close, in screen pixels, a dragged end must come to the other end's x (or y) for
// the line to snap to exactly vertical (or horizontal).
constexpr double kSnapPixels = 20.0;
// How far the dragged end is put back from the other one when the two would meet.
constexpr double kMinimumLength = 100.0;

} // namespace

const ClassDescriptor ZrLine2d::ClassDesc = {"ZrLine2d", &Entity::ClassDesc, &ZrLine2d::Create};

ZrLine2d::~ZrLine2d() = default;

HandledObject* ZrLine2d::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrLine2d;
}

const ClassDescriptor* ZrLine2d::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrLine2d::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* line = static_cast<ZrLine2d*>(target);
    line->start_ = start_;
    line->end_ = end_;
    return target;
}

bool ZrLine2d::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* line = static_cast<const ZrLine2d*>(other);
    return line->start_.IsEqual(start_) && line->end_.IsEqual(end_);
}

// In one block through the raw writer, as Read takes it.
void ZrLine2d::Write(WriteStream* stream) const {
    RecordBlockWriter<37> record;
    record.Put(std::uint8_t{0});
    record.Put(ColorLayerWord());
    record.PutPoint2d(start_);
    record.PutPoint2d(end_);
    record.WriteTo(stream);
}

// Everything is read before anything is stored, so a cut record leaves the line as it was.
void ZrLine2d::Read(ReadStream* stream) {
    // Version byte, colour-layer word, start and end: 37 bytes.
    const RecordBlock<37> record(stream);
    const auto colorLayer = record.At<std::uint32_t, 1>();
    const Point2d start = record.Point2dAt<5>();
    const Point2d end = record.Point2dAt<21>();
    SetColorLayerWord(colorLayer);
    start_ = start;
    end_ = end;
}

const wchar_t* ZrLine2d::DisplayName() const {
    return L"辅助线";
}

void ZrLine2d::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (!draw) return;
    if (colorMode != kColorModePen) SetEntityPen(draw, color_);
    draw->DrawLine2d(start_, end_);
}

void ZrLine2d::DrawInPenColor(sys::WorldDraw* draw, void*) {
    WorldDraw(draw, kColorModePen);
}

void ZrLine2d::GetGrips(GripArray* grips) {
    if (!grips) return;
    grips->Add(start_.ToPoint3d(), 1);
    grips->Add(end_.ToPoint3d(), 2);
}

void ZrLine2d::MoveGrip(Grip* grip, const GripDragData& drag, bool, bool) {
    if (!grip) return;
    const Point2d before = end_ - start_;
    const Point2d offset{drag.offset.x, drag.offset.y};
    const int index = grip->Index();
    if (index == 1 || index == 2) {
        Point2d& moved = index == 1 ? start_ : end_;
        const Point2d& other = index == 1 ? end_ : start_;
        moved = moved + offset;
        // A view that reports no pixel size gives no snapping (and no division by zero).
        const double pixel = drag.pixelSize;
        if (pixel > 0.0 && std::isfinite(pixel)) {
            if (std::fabs(start_.x - end_.x) / pixel <= kSnapPixels)
                moved.x = other.x;
            else if (std::fabs(start_.y - end_.y) / pixel <= kSnapPixels)
                moved.y = other.y;
        }
    }
    if (start_.IsEqual(end_)) {
        const double length = before.Length();
        if (length > 0.0) end_ = start_ + before * (kMinimumLength / length);
    }
}

void ZrLine2d::TransformBy(const Matrix44& matrix) {
    start_ = matrix.TransformPoint2d(start_);
    end_ = matrix.TransformPoint2d(end_);
}

} // namespace sys
