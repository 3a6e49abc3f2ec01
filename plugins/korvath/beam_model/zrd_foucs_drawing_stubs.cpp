// Grips of the beam.
//
// A later change owns these operations (grips and their drags, in-place text,
// transformation). Until it lands they keep the library's behaviour.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

void ZrdFoucs::SetTextField(int field, const wchar_t* text, int option)
{
    sys::ZrRebarOwner::SetTextField(field, text, option);
}

void ZrdFoucs::GetGrips(sys::GripArray* grips) { sys::ZrRebarOwner::GetGrips(grips); }

void ZrdFoucs::MoveGrip(sys::Grip* grip, const sys::GripDragData& drag, bool snapped, bool commit)
{
    sys::ZrRebarOwner::MoveGrip(grip, drag, snapped, commit);
}

void ZrdFoucs::TransformBy(const sys::Matrix44& matrix) { sys::ZrRebarOwner::TransformBy(matrix); }

sys::Grip* ZrdFoucs::AddGrip(const sys::Point3d& point) { return sys::ZrRebarOwner::AddGrip(point); }

} // namespace korvath
