// DrawBeamForm: the beam drawing panel (绘制梁, 识别梁), built from the module's dialog
// template 115. Its buttons and list are handled by the beam drawing and recognition code.
#pragma once

#include "tolvek/ui/control/form.h"

namespace korvath {

class DrawBeamForm final : public ui::Form {
public:
    static constexpr int kTemplateId = 115;

    DrawBeamForm();
};

} // namespace korvath
