// sys::ZrLine3d: record, drawing, grips and transformation of the 3D line.
#include "tolvek/sys/builtin/zr_line3d.h"

#include <memory>
#include <new>

#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/record_block.h"
#include "tolvek/sys/stream/record_block_writer.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

const ClassDescriptor ZrLine3d::ClassDesc = {"ZrLine3d", &Entity::ClassDesc, &ZrLine3d::Create};

ZrLine3d::~ZrLine3d() = default;

HandledObject* ZrLine3d::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrLine3d;
}

const ClassDescriptor* ZrLine3d::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrLine3d::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* line = static_cast<ZrLine3d*>(target);
    line->start_ = start_;
    line->end_ = end_;
    return target;
}

bool ZrLine3d::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* line = static_cast<const ZrLine3d*>(other);
    return line->start_.IsEqual(start_) && line->end_.IsEqual(end_);
}

// In one block through the raw writer, as Read takes it.
void ZrLine3d::Write(WriteStream* stream) const {
    RecordBlockWriter<48> record;
    record.PutPoint3d(start_);
    record.PutPoint3d(end_);
    record.WriteTo(stream);
}

void ZrLine3d::Read(ReadStream* stream) {
    const RecordBlock<48> record(stream); // start and end
    const Point3d start = record.Point3dAt<0>();
    const Point3d end = record.Point3dAt<24>();
    start_ = start;
    end_ = end;
}

const wchar_t* ZrLine3d::DisplayName() const {
    return L"3D直线";
}

void ZrLine3d::WorldDraw(sys::WorldDraw* draw, int) {
    if (!draw) return;
    draw->DrawLine3d(start_, end_);
}

void ZrLine3d::DrawInPenColor(sys::WorldDraw* draw, void*) {
    WorldDraw(draw, 255);
}

void ZrLine3d::GetGrips(GripArray* grips) {
    if (!grips) return;
    grips->Add(std::make_unique<Grip>(start_, 1));
    grips->Add(std::make_unique<Grip>(end_, 2));
}

void ZrLine3d::MoveGrip(Grip* grip, const GripDragData& drag, bool, bool) {
    if (!grip) return;
    Point3d& moved = grip->Index() == 1 ? start_ : end_;
    moved = moved.Add(drag.offset);
}

void ZrLine3d::TransformBy(const Matrix44& matrix) {
    start_ = matrix.TransformPoint3d(start_);
    end_ = matrix.TransformPoint3d(end_);
}

} // namespace sys
