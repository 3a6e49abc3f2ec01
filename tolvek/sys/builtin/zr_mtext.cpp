// sys::ZrMText: the multi-line text's descriptor, copy, comparison and line drawing.
#include "tolvek/sys/builtin/zr_mtext.h"

#include <new>

#include "tolvek/sys/draw/world_draw.h"

namespace sys {

const ClassDescriptor ZrMText::ClassDesc = {"ZrMText", &ZrText::ClassDesc, &ZrMText::Create};

ZrMText::~ZrMText() = default;

HandledObject* ZrMText::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrMText;
}

const ClassDescriptor* ZrMText::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrMText::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    ZrText::Clone(target);
    static_cast<ZrMText*>(target)->linePitch_ = linePitch_;
    return target;
}

bool ZrMText::IsEqual(const HandledObject* other) const {
    if (!ZrText::IsEqual(other)) return false;
    return static_cast<const ZrMText*>(other)->linePitch_ == linePitch_;
}

void ZrMText::DrawLines(sys::WorldDraw* draw) {
    if (!draw) return;
    draw->SetTextKey(1);
    draw->PushMatrix();
    draw->Translate(position_.x, position_.y, 0.0);
    if (angle_ != 0.0f) draw->Rotate(angle_, Point3d::ZAxis);
    draw->DrawTextScaled(Point3d::Origin, ShownText(), height_, 0.0f, alignment_, widthFactor_, linePitch_);
    draw->PopMatrix();
}

} // namespace sys
