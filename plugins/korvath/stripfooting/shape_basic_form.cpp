/*
 * Runs the side panel in which a strip footing's section is edited and from which its drawing
 * command starts. One record holds the section: loading fills it from the project settings, the
 * canvas reads and changes it through two static callbacks, and destroying the window saves it.
 * The drawing command gets at it through two window messages, one copying the record and one
 * handing out the next name. A single form lives in a function-local slot, and the functions at
 * the end create, find and delete it.
 */
#include "plugins/korvath/stripfooting/shape_basic_form.h"

#include <algorithm>
#include <memory>
#include <string>

#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/stripfooting/place_strip_footings.h"
#include "plugins/korvath/stripfooting/shape_basic_form_values.h"
#include "plugins/korvath/stripfooting/strip_footing_record_save.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
// A name pattern is taken up to this many characters.
constexpr std::size_t kNameCapacity = 254;
constexpr int kButtonRow = 30;

std::unique_ptr<ShapeBasicForm>& FormSlot() {
    static std::unique_ptr<ShapeBasicForm> form;
    return form;
}

} // namespace

// The closing OnSize only places the children while the canvas has no document; the schematic
// comes with OnLoad, once the record is filled.
ShapeBasicForm::ShapeBasicForm(bool formworkEdition) : formwork_(formworkEdition) {
    drawButton.SetText(L"绘 制");
    AddChild(&drawButton);
    AddChild(&canvas);
    drawButton.Click = ui::MakeEventHandler(this, &ShapeBasicForm::OnDrawClick);
    SetText(L"条形基础");
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
}

ShapeBasicForm::~ShapeBasicForm() {
    // DestroyWindow sends WM_DESTROY before it returns, so the record is saved while this class's
    // WndProc and members still exist. Left to the base destructor, the override would no longer
    // be reached.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT ShapeBasicForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) SaveRecord();
    if (message == kTakeRecord && lParam != 0) {
        // lParam is a raw pointer written to during the call, so the sender must keep the target
        // alive and wait for the return, as SendMessage does.
        reinterpret_cast<StripFootingParams*>(lParam)->Assign(record);
    } else if (message == kAdvanceName && lParam != 0) {
        // The caller gets the produced name and the record keeps the pattern, cut to 254
        // characters; the redraw shows the pattern as it now stands.
        std::wstring pattern = record.name.substr(0, kNameCapacity);
        const std::wstring produced = notation::ExpandAutoNumber(pattern);
        record.name = pattern;
        reinterpret_cast<StripFootingParams*>(lParam)->name = produced;
        canvas.Invalidate();
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

void ShapeBasicForm::OnSize(int width, int height) {
    // Sizes are held to a usable range: a panel of 300 by 600 counts as 300 by 400, giving a
    // canvas 370 high and a button at 200, 375.
    const int w = std::max(width, 200);
    const int h = std::clamp(height, 200, 400);
    canvas.SetBounds(0, 0, w, h - kButtonRow);
    drawButton.SetBounds(w - 100, h - 25, 90, 35);
    // The side panel makes the window small and sizes it afterwards; the canvas draws through
    // the surface it took when it was made, so it takes one of its new size.
    if (canvas.Hwnd() != nullptr && canvas.GetDocument() != nullptr) LoadSchematic();
}

void ShapeBasicForm::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"条形基础");
    FoundationSettings settings;
    LoadFoundationSettings(&settings, nullptr);
    // The record must be filled before the schematic loads, because the canvas takes its texts
    // from it through GetValue.
    record.Assign(settings.stripFooting);
    LoadSchematic();
    ui::Form::OnLoad();
}

void ShapeBasicForm::LoadSchematic() {
    canvas.LoadDocument(sys::ModuleInstance(), formwork_ ? kFormworkSchematic : kSchematic, L"TEXT",
                        &ShapeBasicForm::GetValue, &ShapeBasicForm::SetValue, this, kWhite);
}

void ShapeBasicForm::SaveRecord() {
    // Without this test, a window destroyed before it loaded would overwrite the project's
    // settings with a default record.
    if (!Loaded()) return;
    SaveStripFootingRecord(record);
}

void ShapeBasicForm::OnDrawClick(ui::Control*, void*) {
    sys::Document* document = sys::OpenDocument();
    if (document != nullptr) document->RunCommand(PlaceStripFootingsCommand);
}

int ShapeBasicForm::GetValue(std::uint16_t id, void* form, wchar_t* buffer) {
    if (form == nullptr || buffer == nullptr) return 0;
    // The canvas hands a buffer of 256 characters.
    return ShapeBasicFormValues::GetValueText(id, &static_cast<ShapeBasicForm*>(form)->record, buffer, 256);
}

void ShapeBasicForm::SetValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*) {
    if (form == nullptr) return;
    auto* self = static_cast<ShapeBasicForm*>(form);
    const ui::TypedNumber read = ShapeBasicFormValues::SetValueText(id, text, &self->record);
    // Redrawn after a refusal too, so the canvas shows the value the record still holds. A refused
    // number then brings a message box titled with the size's name, while a note on an accepted
    // one goes to the host prompt.
    self->canvas.Invalidate();
    if (!read.taken)
        MessageBoxW(self->Hwnd(), read.message.c_str(), ShapeBasicFormValues::NameOf(id), MB_OK | MB_ICONWARNING);
    else if (!read.message.empty())
        sys::ShowHostPrompt(read.message.c_str());
}

// The edition counts only when the form is made; a later call with the other value returns the
// existing form. The reference is valid until DeleteModuleShapeBasicForm.
ShapeBasicForm& ModuleShapeBasicForm(bool formworkEdition) {
    if (!FormSlot()) FormSlot() = std::make_unique<ShapeBasicForm>(formworkEdition);
    return *FormSlot();
}

HWND ModuleShapeBasicFormWindow() { return FormSlot() ? FormSlot()->Hwnd() : nullptr; }

// Runs the destructor, which closes the window and so saves a loaded record; with no form it does
// nothing, and the next request makes a new one.
void DeleteModuleShapeBasicForm() { FormSlot().reset(); }

} // namespace korvath
