// ui::SketchEditForm (sketch_edit_form.h).
#include "tolvek/ui/sketch/editor/sketch_edit_form.h"

#include "tolvek/ui/control/ui_scale.h"

namespace ui {

SketchEditForm::SketchEditForm() {
    ok.SetText(L"确定");
    cancel.SetText(L"取消");
    SetText(L"简图编辑");
    AddChild(&editor);
    AddChild(&ok);
    AddChild(&cancel);
    SetBounds(0, 0, 800, 430);
    SetBorderStyle(6);
    ok.Click = EventHandler(this, [this](Control*, void*) { CloseWithResult(1); });
    cancel.Click = EventHandler(this, [this](Control*, void*) { CloseWithResult(0); });
}

SketchEditForm::~SketchEditForm() = default;

void SketchEditForm::OnSize(int width, int height) {
    // The toolkit's first size notice carries the window's outer size; the layout follows
    // the client area, so it is read from the window once there is one.
    RECT client{};
    if (hwnd_ != nullptr && GetClientRect(hwnd_, &client)) {
        width = client.right;
        height = client.bottom;
    }
    const float s = UiScale();
    auto scaled = [s](float v) { return static_cast<int>(v * s); };
    editor.SetBounds(0, 0, width, height - scaled(40));
    ok.SetBounds(width - scaled(170), height - scaled(34), scaled(66), scaled(25));
    cancel.SetBounds(width - scaled(90), height - scaled(34), scaled(66), scaled(25));
}

} // namespace ui
