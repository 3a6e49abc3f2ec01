// Fuzz target: schematic documents, the XML texts that forms load into the shape canvas. A
// text either loads (what it can: unknown elements skipped, bad numbers read as defaults)
// or is refused with the element reader's error text, the canvas keeping what it showed.
// What loads is then painted, fitted, picked for a value and a check box at every cell of a
// coarse grid of points, and changed through the form's update interface, on the null
// display driver.
// fuzz-link: ui_shape
//
// Input: a schematic document in UTF-8.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "fuzz/fuzz_support.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/xml/xml_text.h"
#include "tolvek/ui/shape/gdiplus_init.h"
#include "tolvek/ui/shape/manage_shape.h"
#include "tolvek/ui/shape/shape_control.h"

namespace {

int GetValue(std::uint16_t id, void*, wchar_t* buffer) {
    if (buffer == nullptr) return id & 1;
    // Some ids answer no value ("??"), others a value of a length that depends on the id.
    const int n = id % 7;
    for (int i = 0; i < n; ++i)
        buffer[i] = static_cast<wchar_t>(L'0' + i);
    return n;
}

void SetValue(std::uint16_t, const wchar_t*, void*, ui::ShapeControl::ManageShape*) {}

void Pump() {
    MSG msg;
    for (int guard = 0; guard < 1000 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++guard) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

LRESULT CALLBACK HostProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

// A canvas on a host window, made for one input and gone with it.
struct Canvas {
    Canvas() {
        host = CreateWindowExW(0, L"SchematicFuzzHost", L"", WS_POPUP | WS_VISIBLE, 0, 0, 130, 100, nullptr,
                               nullptr, nullptr, nullptr);
        if (host == nullptr) fuzz::Fail("schematic_fuzz", "no host window");
        control.SetBounds(0, 0, 120, 90);
        control.CreateWindowIn(host);
        if (control.Hwnd() == nullptr) fuzz::Fail("schematic_fuzz", "no canvas window");
    }
    ~Canvas() {
        DestroyWindow(host);
        Pump();
    }
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HWND host = nullptr;
    ui::ShapeControl control;
};

// Shown first, so that a refused text has something to leave alone.
const wchar_t kShown[] = L"<Document><LINE SPx='1' EPx='50' EPy='20'/></Document>";

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!PlatformUseNullDriver()) fuzz::Fail("schematic_fuzz", "no null display driver");
    ui::GdiplusInit();
    WNDCLASSW wc{};
    wc.lpfnWndProc = HostProc;
    wc.lpszClassName = L"SchematicFuzzHost";
    RegisterClassW(&wc);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 16)) return 0;
    const std::wstring text = fuzz::WideFromUtf8(data, size);
    Canvas made;
    ui::ShapeControl& canvas = made.control;
    canvas.LoadDocument(nullptr, 0, kShown, nullptr, nullptr, nullptr, 0xFFFFFF);
    ui::ShapeControl::ShapeList* before = canvas.GetDocument();
    ui::ShapeControl::ManageShape* document = nullptr;
    try {
        document = canvas.LoadDocument(nullptr, 0, text.c_str(), &GetValue, &SetValue, nullptr, 0xFFFFFF);
    } catch (const char* error) {
        if (std::strcmp(error, sys::kXmlError) != 0) fuzz::Fail("schematic_fuzz", "an unexpected error text");
        if (canvas.GetDocument() != before) fuzz::Fail("schematic_fuzz", "a refused text changed the canvas");
        return 0;
    }
    if ((document == nullptr) != (canvas.GetDocument() == nullptr))
        fuzz::Fail("schematic_fuzz", "the update interface and the canvas disagree");

    canvas.OnPaint();
    if (document == nullptr) return 0;
    for (int y = 15; y < 90; y += 30)
        for (int x = 15; x < 120; x += 30) {
            const ui::PointF at = canvas.ScreenToDocument(x, y);
            if (canvas.StartValueEdit(at)) {
                canvas.OnPaint();
                canvas.SetMotion(nullptr); // drops the edit
            }
            const float box[4] = {at.X, at.Y, at.X, at.Y};
            canvas.Select(box, false, false, true, nullptr);
            canvas.SnapPoint(at, nullptr, true);
            canvas.ClearSelection();
        }
    for (std::uint16_t id : {0, 1, 2, 1003}) {
        document->SetText(id, L"x");
        document->SetLinePoint(id, id & 1, 1, 2);
        document->SetPolylineVertex(id, id - 1, 3, 4, 0.5f);
        document->SetVisible(id, (id & 1) == 0);
    }
    canvas.ZoomExtents();
    canvas.OnPaint();
    Pump();
    return 0;
}
