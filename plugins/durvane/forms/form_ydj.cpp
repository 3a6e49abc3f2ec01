/*
 * Connects the schematic on the canvas to the module's coping values through two static callbacks,
 * registered when the form loads. Reads and edits go straight to those values and the form keeps
 * no copy, so there is nothing to commit or roll back on closing.
 */
#include "plugins/durvane/forms/form_ydj.h"

#include <cstdint>

#include "plugins/durvane/forms/coping_dialog_values.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/shape/manage_shape.h"

namespace durvane {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// The canvas hands the callbacks this value; only it answers.
void* const kUserValue = reinterpret_cast<void*>(std::intptr_t{1});

// The pointer only carries a small integer and is never dereferenced; kUserValue comes back as 1.
int UserOf(void* user) {
    return static_cast<int>(reinterpret_cast<std::intptr_t>(user));
}

} // namespace

Form_YDJ::Form_YDJ() {
    const float s = ui::UiScale();
    // At a scale of 1.5 the window is 1050 by 600; fractions are cut off.
    SetBounds(0, 0, static_cast<int>(700 * s), static_cast<int>(400 * s));
    SetStartPosition(2);
    SetBorderStyle(6);
    SetText(L"压顶钢筋");
    AddChild(&canvas);
}

Form_YDJ::~Form_YDJ() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void Form_YDJ::OnLoad() {
    Form::OnLoad();
    SetText(L"压顶钢筋");
    canvas.LoadDocument(sys::ModuleInstance(), kSchematicResource, L"TEXT", &Form_YDJ::GetValue, &Form_YDJ::SetValue,
                        kUserValue, kWhite);
}

void Form_YDJ::OnSize(int width, int height) {
    Form::OnSize(width, height);
    canvas.SetBounds(0, 0, width, height);
}

// Static, so it has no form to consult and reads the module's values directly.
int Form_YDJ::GetValue(std::uint16_t id, void* user, wchar_t* buffer) {
    return CopingSchematicValue(ModuleCopingDialogValues(), id, UserOf(user), buffer);
}

void Form_YDJ::SetValue(std::uint16_t id, const wchar_t* text, void* user, ui::ShapeControl::ManageShape* document) {
    SetCopingSchematicValue(ModuleCopingDialogValues(), id, text, UserOf(user));
    // One check's click changes what the other shows; a refused number shows what was kept.
    if (document != nullptr) document->Redraw();
}

} // namespace durvane
