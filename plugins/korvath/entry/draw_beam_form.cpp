#include "plugins/korvath/entry/draw_beam_form.h"

#include "tolvek/sys/app/app_instance.h"

namespace korvath {

DrawBeamForm::DrawBeamForm() : ui::Form(sys::ModuleInstance(), kTemplateId) {}

} // namespace korvath
