// ShapeBasicForm: the side-panel form "条形基础". Its canvas shows the strip footing's
// cross-section, whose tagged texts show and take the section's sizes, bars and name in
// place (ShapeBasicFormValues), and its button "绘 制" starts the drawing command
// (place_strip_footings.h). The section comes from the project's foundation settings when the
// window is made and goes back there when it is destroyed. The command reaches the form by
// the two messages below, sent to its window.
#pragma once

#include "plugins/korvath/foundation/strip_footing_params.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/button.h"

namespace korvath {

class ShapeBasicForm final : public ui::SidePanelForm {
public:
    // lParam a StripFootingParams* that receives the next name; the pattern moves on.
    static constexpr UINT kAdvanceName = 1025;
    // lParam a StripFootingParams* that receives a copy of the form's record.
    static constexpr UINT kTakeRecord = 1026;
    // The schematic documents (resource type "TEXT"): with bars, and without them for the
    // formwork edition.
    static constexpr int kSchematic = 153;
    static constexpr int kFormworkSchematic = 222;

    explicit ShapeBasicForm(bool formworkEdition);
    ~ShapeBasicForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    StripFootingParams record;
    ui::ShapeControl canvas;
    ui::Button drawButton;

private:
    void OnLoad() override;
    void LoadSchematic();
    void SaveRecord();
    void OnDrawClick(ui::Control* sender, void*);
    static int GetValue(std::uint16_t id, void* form, wchar_t* buffer);
    static void SetValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape* document);

    bool formwork_;
};

// The module's one form, made on first use with the edition it is asked for; null before.
ShapeBasicForm& ModuleShapeBasicForm(bool formworkEdition);
// Its window while it exists, else null.
HWND ModuleShapeBasicFormWindow();
void DeleteModuleShapeBasicForm();

} // namespace korvath
