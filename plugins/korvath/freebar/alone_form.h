// AloneForm: the side-panel form "自由画", where the user sets up free-drawn bars before
// drawing them: number pattern, specification, both end shapes, cover and start distance.
// Its button "绘 制" runs DrawFreeBarCommand, which fetches the specification and then fills
// the member from the panel by message. The values come from the free-draw section of the
// project's foundation settings when the window is made and go back when it is destroyed.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/freebar/alone_form_values.h"
#include "plugins/korvath/freebar/edit_alone_hook_form.h"
#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/freebar/hook_control.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class ZrdAlone;

class AloneForm final : public ui::SidePanelForm {
public:
    // Sent by the draw command: lParam a ZrdAlone* to fill (the number pattern advances), or
    // a wchar_t buffer of kSpecCapacity + 1 for the specification text.
    static constexpr UINT kFillMember = 1025;
    static constexpr UINT kSpecText = 1026;
    static constexpr int kSpecCapacity = 255;

    enum Row { kName = 0, kSpec, kLeftHook, kRightHook, kCover, kStart, kRowCount };

    AloneForm();
    ~AloneForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    // Once for each window: the panel's values from the free-draw section, shown in the boxes.
    void OnLoad() override;
    // The boxes into the free-draw section of the project's foundation settings; a failed
    // save is reported.
    void SaveValues();
    // The boxes as texts; the end shapes are the pickers' committed presets, not a text
    // still being typed over one.
    AloneFormValues Values();
    // As when the user leaves a changed box.
    void FinishEdit(ui::TextBox& box);
    // Side 1: the start end, 0: the finish end.
    void SetEndShapeText(const std::wstring& text, int side);
    void FillMember(ZrdAlone& bar);

    ui::TextBox& Box(Row row) { return row == kLeftHook || row == kRightHook ? Picker(row).box : boxes_[row]; }
    ui::Button& DrawButton() { return drawButton_; }
    EditAloneHookForm& ShapeEditor() { return editor_; }
    int Preset(int side) { return Picker(side == 1 ? kLeftHook : kRightHook).GetSelectedIndex(); }

private:
    void OnBoxEdited(ui::Control* sender, void*);
    void OnEndShapeEdited(ui::Control* sender, void*);
    void OnEditStartShape(ui::Control*, void*) { EditShape(kLeftHook); }
    void OnEditEndShape(ui::Control*, void*) { EditShape(kRightHook); }
    // The picker's shape in the editor pop-up, below the picker and as wide as the panel.
    void EditShape(Row row);
    void OnDrawClicked(ui::Control*, void*);
    void OnHintEnter(ui::Control* sender, void*);
    void OnHintLeave(ui::Control*, void*);

    ui::Label labels_[kRowCount];
    ui::Button drawButton_;
    ui::TextBox boxes_[kRowCount];
    // The start and finish end-shape pickers stand in the rows kLeftHook and kRightHook;
    // those rows' plain boxes are never shown.
    HookControl hooks_[2];
    HookControl& Picker(Row row) { return hooks_[row == kLeftHook ? 0 : 1]; }
    EndShape editedShape_;
    EditAloneHookForm editor_;
};

// The module's one panel, made on first use.
AloneForm& ModuleAloneForm();
HWND ModuleAloneFormWindow();

// On the command thread: the bar's points with the placement jig, the member filled from the
// panel and added to the current floor.
void DrawFreeBarCommand();

} // namespace korvath
