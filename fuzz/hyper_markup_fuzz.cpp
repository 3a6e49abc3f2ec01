// Fuzz target: hyper-form markup. The input is the markup of a form shown on the null display
// driver: its elements are built, painted and hit-tested, and their texts and check states
// read by id, as the forms that use markup do.
// fuzz-link: ui_hyper
//
// Input: markup in UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/xml/xml_text.h"
#include "tolvek/ui/hyper/hyper_element.h"
#include "tolvek/ui/hyper/hyper_form.h"

namespace {

ui::HyperForm* g_form = nullptr;

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!PlatformUseNullDriver()) fuzz::Fail("hyper_markup_fuzz", "no null display driver");
    WNDCLASSW wc{};
    wc.lpfnWndProc = OwnerProc;
    wc.lpszClassName = L"HyperFuzzOwner";
    RegisterClassW(&wc);
    HWND owner = CreateWindowExW(0, L"HyperFuzzOwner", L"owner", WS_POPUP | WS_VISIBLE, 20, 20, 900, 700,
                                 nullptr, nullptr, nullptr, nullptr);
    g_form = new ui::HyperForm; // lives for the run, as its window does
    g_form->SetStartPosition(0);
    g_form->SetBorderStyle(0);
    g_form->SetBounds(60, 60, 500, 320);
    g_form->ShowModeless(owner);
    if (g_form->Hwnd() == nullptr) fuzz::Fail("hyper_markup_fuzz", "the form has no window");
    Pump();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::wstring markup = fuzz::WideFromUtf8(data, size);
    ui::HyperForm& form = *g_form;
    form.SetBounds(60, 60, 500, 320); // a markup's body size stays with the form
    try {
        form.LoadMarkup(markup.c_str());
    } catch (const char* error) {
        if (std::strcmp(error, sys::kXmlError) != 0)
            fuzz::Fail("hyper_markup_fuzz", "an unexpected error text");
        if (form.ElementCount() != 0) fuzz::Fail("hyper_markup_fuzz", "refused markup left elements");
        return 0;
    }
    RedrawWindow(form.Hwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    Pump();

    for (int i = 0; i < form.ElementCount(); ++i) {
        ui::HyperForm::Element* element = form.GetElement(i);
        if (element == nullptr) fuzz::Fail("hyper_markup_fuzz", "a listed element is missing");
        RECT r{};
        element->GetBounds(&r);
        int x = (r.left / 2) + (r.right / 2);
        int y = (r.top / 2) + (r.bottom / 2);
        form.ElementAt(&x, &y);
    }
    for (int id = 0; id < 8; ++id) {
        form.GetElementText(id);
        form.IsChecked(id);
    }
    form.SetChecked(1, true);
    form.SetElementText(1, L"KL1");
    form.ClearElements();
    return 0;
}
