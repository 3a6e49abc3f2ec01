// The beam's entries in the property pane and the edits the pane sends back.
//
// Placeholder: until the beam's own entries land the beam shows and applies only the
// member rows of the library (layer, colour, lock). The property-list change replaces these
// bodies.
#include "plugins/korvath/beam_model/zrd_foucs.h"

namespace korvath {

void ZrdFoucs::GetProperties(sys::EntityPropertyList* list) { sys::ZrRebarOwner::GetProperties(list); }

bool ZrdFoucs::SetProperty(const wchar_t* name, sys::Variant* value)
{
    return sys::ZrRebarOwner::SetProperty(name, value);
}

} // namespace korvath
