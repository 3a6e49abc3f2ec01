// The beam's answers to GetProperty codes and its query accessors.
//
// Placeholder: until the span query lands the beam answers no code, as the library's base
// does. The span query change replaces this body.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

bool ZrdFoucs::GetProperty(int key, void* out) const { return sys::ZrRebarOwner::GetProperty(key, out); }

} // namespace korvath
