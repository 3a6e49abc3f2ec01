// Fuzz target: form description texts, from which a form builds its dialog template. A text
// that is accepted must give a template that the layer's template reader reads whole, with
// the text's caption and no more items than the text has elements; the dialog is then made
// from it on the null display driver, as the form shows it, and closed again.
// fuzz-link: ui_control
//
// Input: a form description text in UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/dialogs/dialog_template.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/xml/xml_node.h"
#include "tolvek/ui/control/dialog_text_template.h"

namespace {

INT_PTR CALLBACK DialogProc(HWND, UINT message, WPARAM, LPARAM) {
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// Making windows for thousands of items only costs time; the template is what matters.
constexpr std::size_t kMostItemsShown = 64;

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!PlatformUseNullDriver()) fuzz::Fail("form_text_fuzz", "no null display driver");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::wstring text = fuzz::WideFromUtf8(data, size);
    std::vector<BYTE> bytes;
    try {
        bytes = ui::DialogTemplateFromText(text.c_str());
    } catch (const char* error) {
        if (std::strcmp(error, sys::kXmlError) != 0) fuzz::Fail("form_text_fuzz", "an unexpected error text");
        return 0;
    }

    // What the form's text says, read again for the comparison.
    sys::XmlNode root;
    root.Parse(text.c_str());
    const std::optional<platform::dialogs::DialogTemplate> dialog =
        platform::dialogs::ReadDialogTemplate(bytes.data(), bytes.size());
    if (!dialog) fuzz::Fail("form_text_fuzz", "a template made from a text does not read");
    if (dialog->extended || !dialog->hasFont) fuzz::Fail("form_text_fuzz", "a template of another kind");
    if (dialog->items.size() > static_cast<std::size_t>(root.ChildCount()))
        fuzz::Fail("form_text_fuzz", "a template holds more items than the text has elements");
    if (dialog->title != root.GetAttribute(L"Text", L""))
        fuzz::Fail("form_text_fuzz", "a template's caption is not the text's");

    if (dialog->items.size() > kMostItemsShown) return 0;
    HWND window = CreateDialogIndirectParamW(nullptr, reinterpret_cast<LPCDLGTEMPLATEW>(bytes.data()),
                                             nullptr, &DialogProc, 0);
    if (window != nullptr) DestroyWindow(window);
    Pump();
    return 0;
}
