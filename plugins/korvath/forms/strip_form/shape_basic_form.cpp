/*
 * Ties the numbered texts of a schematic to one strip-footing record: the canvas calls
 * GetValueText to show a field and SetValueText to store a typed one, both on the form's own
 * record through the pointer that LoadSchematic hands over. The record is read from the foundation
 * settings once for each window and written back on WM_DESTROY. The button hands
 * PlaceStripFootings to the document, and that command comes back through kCopyRecord and
 * kAdvanceName, which read and change the same record.
 */
#include "plugins/korvath/forms/strip_form/shape_basic_form.h"

#include <algorithm>
#include <cwchar>
#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/forms/strip_form/place_strip_footings.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/notation/notation_numbers.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

namespace korvath {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

void Report(const wchar_t* text) {
    if (sys::Application* app = sys::AppInstance()) app->ShowMessage(text, L"基础设置", MB_OK | MB_ICONWARNING);
}

// Only the low byte of the edition tag counts. Without an application the answer is false, which
// selects the schematic with bars.
bool FormworkEditionHost() {
    sys::Application* app = sys::AppInstance();
    return app != nullptr && (app->GetEditionTag() & 0xFF) == 'm';
}

// Sizes are stored in 16 bits, so the value is limited before the cast: 70000 becomes 65535, where
// a bare cast would wrap it to 4464.
std::uint16_t AtLeast(int value, int minimum) {
    return static_cast<std::uint16_t>(std::clamp(value, minimum, 65535));
}

// The buffer must have room for kValueRoom characters and the terminator. A longer text is cut,
// and the length returned is the one after the cut.
int Write(wchar_t* buffer, const std::wstring& text) {
    const std::size_t n = std::min<std::size_t>(text.size(), ShapeBasicForm::kValueRoom);
    std::wmemcpy(buffer, text.c_str(), n);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

// A wing typed at its own text; "=" first gives the other wing the same width.
void SetWing(std::uint16_t* wing, std::uint16_t* other, const wchar_t* text) {
    int value = 0;
    notation::ParseSignedInt(text, &value);
    *wing = AtLeast(value, 100);
    // The other wing takes the value after the minimum was applied, so "=80" makes both wings 100.
    if (text[0] == L'=') *other = *wing;
}

} // namespace

ShapeBasicForm::ShapeBasicForm() {
    drawButton.SetText(L"绘 制");
    AddChild(&drawButton);
    AddChild(&canvas);
    drawButton.Click = ui::MakeEventHandler(this, &ShapeBasicForm::OnDrawClick);
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
}

ShapeBasicForm::~ShapeBasicForm() {
    // The window is destroyed while this object is still whole, so that WM_DESTROY reaches this
    // class's WndProc and the record is saved. Once the base destructor runs, the override is out
    // of reach.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

int ShapeBasicForm::GetValueText(std::uint16_t id, void* data, wchar_t* buffer) {
    const auto* r = static_cast<const StripFootingParams*>(data);
    if (r == nullptr || buffer == nullptr) return 0;
    switch (id) {
    case 1: return Write(buffer, r->transverseBars.FormatSpacing());
    case 2: return Write(buffer, r->longitudinalBars.FormatSpacing());
    case 3: return Write(buffer, std::to_wstring(r->W2));
    case 4: return Write(buffer, std::to_wstring(r->W1));
    case 5: return Write(buffer, std::to_wstring(r->H1));
    case 6: return Write(buffer, std::to_wstring(r->H2));
    case 7: return Write(buffer, std::to_wstring(r->W3));
    // The total is no field of the record; it is summed in int at each request, so it follows
    // every change of a part and may pass 65535.
    case 10: return Write(buffer, std::to_wstring(r->W1 + r->W2 + r->W3));
    case 11: return Write(buffer, r->name);
    default: return 0;
    }
}

void ShapeBasicForm::SetValueText(std::uint16_t id, const wchar_t* text, void* data, ui::ShapeControl::ManageShape*) {
    auto* r = static_cast<StripFootingParams*>(data);
    if (r == nullptr || text == nullptr) return;
    switch (id) {
    case 1:
    case 2: {
        RebarSpecN& spec = id == 1 ? r->transverseBars : r->longitudinalBars;
        RebarSpecN read;
        // A text that does not parse empties the bars and does not keep the old ones. Parsing into
        // a local keeps anything a failed parse left behind out of the record.
        spec = RebarSpecN::ParseSpacing(text, &read) ? read : RebarSpecN();
        break;
    }
    // wcstol gives 0 for a text without a leading number, which the minimum then raises: "abc"
    // stores 50.
    case 3: r->W2 = AtLeast(static_cast<int>(std::wcstol(text, nullptr, 10)), 50); break;
    case 4: SetWing(&r->W1, &r->W3, text); break;
    case 5: r->H1 = AtLeast(static_cast<int>(std::wcstol(text, nullptr, 10)), 100); break;
    case 6: r->H2 = AtLeast(static_cast<int>(std::wcstol(text, nullptr, 10)), 0); break;
    case 7: SetWing(&r->W3, &r->W1, text); break;
    case 10: {
        int total = 0;
        notation::ParseIntPrefix(text, &total);
        // W2 stays and the rest is halved, so the total must leave at least 100 for each wing:
        // with W2 240, 440 gives wings of 100 and 439 changes nothing. An odd rest is cut: 1441
        // gives 600.5, stored as 600, and the total then reads 1440.
        if (total >= r->W2 + 200) {
            const auto wing = static_cast<std::uint16_t>(std::min(65535.0, (total - r->W2) * 0.5));
            r->W1 = wing;
            r->W3 = wing;
        }
        break;
    }
    case 11: r->name = text; break;
    default: break;
    }
}

LRESULT ShapeBasicForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        // Saved before the base class sees the message. Clearing loadedFor_ afterwards lets the
        // next window load again, even if Windows gives it the same handle value.
        SaveRecord();
        loadedFor_ = nullptr;
        break;
    case kAdvanceName:
        if (auto* out = reinterpret_cast<StripFootingParams*>(lParam)) {
            // ExpandAutoNumber returns the name to use and moves the pattern on in the string it
            // is given, so the changed local goes back into the record. The canvas must then be
            // redrawn, because the record changed without an edit on it.
            std::wstring pattern = record.name.substr(0, 254);
            out->name = notation::ExpandAutoNumber(pattern);
            record.name = pattern;
            canvas.Invalidate();
        }
        break;
    case kCopyRecord:
        if (auto* out = reinterpret_cast<StripFootingParams*>(lParam)) out->Assign(record);
        break;
    default:
        break;
    }
    // The form's own messages go on to the base class as well. Loading waits until the base has
    // handled WM_CREATE, since LoadRecord does nothing while Hwnd() is null.
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    // Docked in the side panel the window is made without OnLoad.
    if (message == WM_CREATE) LoadRecord();
    return result;
}

void ShapeBasicForm::OnLoad() {
    LoadRecord();
    ui::Form::OnLoad();
}

void ShapeBasicForm::LoadRecord() {
    // OnLoad and WM_CREATE may both arrive for one window. Remembering the handle makes the second
    // call do nothing, so that it cannot replace edits with the values from the file.
    if (Hwnd() == nullptr || loadedFor_ == Hwnd()) return;
    loadedFor_ = Hwnd();
    SetText(L"条形基础");
    FoundationSettings settings;
    LoadFoundationSettings(&settings, nullptr);
    record = settings.stripFooting;
    LoadSchematic();
}

void ShapeBasicForm::LoadSchematic() {
    // The callbacks get the address of the member itself, so an edit on the canvas is in the
    // record at once and SaveRecord needs no copy from the canvas.
    canvas.LoadDocument(sys::ModuleInstance(), FormworkEditionHost() ? kFormworkSchematic : kSchematic, L"TEXT",
                        &ShapeBasicForm::GetValueText, &ShapeBasicForm::SetValueText, &record, kWhite);
}

void ShapeBasicForm::SaveRecord() {
    // The settings are read afresh so that only the strip-footing section is replaced and the
    // others go back as the file holds them now.
    FoundationSettings settings;
    // A file that cannot be read is not written over with only this section.
    if (LoadFoundationSettings(&settings, nullptr) == FoundationSettingsLoad::kUnreadable) {
        Report(L"基础设置文件无法读取，基础设置未保存，原文件未改动。");
        return;
    }
    settings.stripFooting = record;
    switch (SaveFoundationSettings(settings)) {
    case FoundationFileSave::kSavedDamagedKeptAside:
        Report(L"基础设置文件无法读取，已另存为“基础设置.xml.damaged”；基础设置已重新保存。");
        break;
    case FoundationFileSave::kUnreadable:
        Report(L"基础设置文件无法读取，基础设置未保存，原文件未改动。");
        break;
    case FoundationFileSave::kFailed:
        // Without an open project there is no file to write.
        if (!SettingsXmlPath(L"基础设置", nullptr).empty()) Report(L"基础设置保存失败，原文件未改动。");
        break;
    case FoundationFileSave::kSaved:
        break;
    }
}

void ShapeBasicForm::OnSize(int width, int height) {
    // A window of 150 by 900 is laid out as 200 by 400: the canvas is 370 high and the button
    // starts at x 100, y 375.
    const int w = std::max(width, 200);
    const int h = std::clamp(height, 200, 400);
    canvas.SetBounds(0, 0, w, h - 30);
    drawButton.SetBounds(w - 100, h - 25, 90, 35);
    // The side panel makes the window small and sizes it afterwards; the canvas draws through
    // the surface it took when it was made, so it takes one of its new size.
    if (canvas.Hwnd() != nullptr && canvas.GetDocument() != nullptr) LoadSchematic();
}

void ShapeBasicForm::OnDrawClick(ui::Control*, void*) {
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    // The command waits for picked points and sends messages back to this window, so it is handed
    // to the document and not called from the click. Without an open document the button does
    // nothing.
    if (document != nullptr) document->RunCommand(PlaceStripFootings);
}

ShapeBasicForm& ModuleShapeBasicForm() {
    static ShapeBasicForm form;
    return form;
}

} // namespace korvath
