// ShapeBasicForm: the side-panel form "条形基础". A schematic cross-section on a shape canvas
// shows the strip-footing record's name, widths, heights and bars as texts that are edited in
// place; the button "绘 制" starts PlaceStripFootings (place_strip_footings.h). The record
// comes from the foundation settings when the window is made and goes back when it is
// destroyed.
#pragma once

#include <cstdint>

#include "plugins/korvath/foundation/strip_footing_params.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/button.h"

namespace korvath {

class ShapeBasicForm final : public ui::Form {
public:
    // Sent by the drawing command, lParam a StripFootingParams*.
    static constexpr UINT kAdvanceName = 1025; // the produced name; the form's pattern moves on
    static constexpr UINT kCopyRecord = 1026;  // a copy of the form's record
    // The schematics, type "TEXT": with bars, and the formwork edition's without them.
    static constexpr int kSchematic = 153;
    static constexpr int kFormworkSchematic = 222;
    // Room for the texts the canvas shows, the terminator not counted.
    static constexpr int kValueRoom = 19;

    ShapeBasicForm();
    ~ShapeBasicForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;
    void OnLoad() override;

    // The canvas's value callbacks; the user data is a StripFootingParams*.
    static int GetValueText(std::uint16_t id, void* record, wchar_t* buffer);
    static void SetValueText(std::uint16_t id, const wchar_t* text, void* record, ui::ShapeControl::ManageShape* document);

    ui::ShapeControl canvas;
    ui::Button drawButton;
    StripFootingParams record;

private:
    void LoadRecord();
    void LoadSchematic();
    void SaveRecord();
    void OnDrawClick(ui::Control*, void*);

    HWND loadedFor_ = nullptr;
};

// The module's one strip-footing form, kept until the module unloads.
ShapeBasicForm& ModuleShapeBasicForm();

} // namespace korvath
