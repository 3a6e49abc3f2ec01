// Form_YDJ: the coping dialog (压顶钢筋) that the wall's coping property opens. Its canvas shows
// the coping schematic; the two checks choose coping bars, a coping beam or none, and the typed
// values go straight into the module's coping values. It has no OK button: closing it keeps
// whatever was set.
#pragma once

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/shape_control.h"

namespace durvane {

class Form_YDJ final : public ui::Form {
public:
    // The coping schematic among the module's TEXT resources.
    static constexpr int kSchematicResource = 138;

    Form_YDJ();
    ~Form_YDJ() override;

    // The caption, and the schematic loaded onto the canvas with the module's coping values.
    void OnLoad() override;
    // The canvas fills the client area.
    void OnSize(int width, int height) override;

    ui::ShapeControl canvas;

private:
    static int GetValue(std::uint16_t id, void* user, wchar_t* buffer);
    static void SetValue(std::uint16_t id, const wchar_t* text, void* user, ui::ShapeControl::ManageShape* document);
};

} // namespace durvane
