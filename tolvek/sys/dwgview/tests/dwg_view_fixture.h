// Test helpers of the drawing-sheet view: a shown DwgView of 400 x 300 pixels whose messages
// are recorded, an owner window that records what the tools send it and answers as told,
// real mouse input through the display server, pictures of the window and golden images.
// Every wait is bounded; the fixture starts with REQUIRE_GLX().
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/wgl/tests/gl_support/gl_required.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/dwgview/dwg_view.h"

namespace dwgtest {

constexpr DWORD kWait = 20000; // bounds each wait that is expected to succeed (a loaded machine
                                // with software GL can take seconds per frame)
constexpr int kWidth = 400, kHeight = 300;
constexpr int kLeft = 100, kTop = 100; // where the view lies on the screen

// Runs the thread's messages until done() or ms have passed.
bool PumpUntil(const std::function<bool()>& done, DWORD ms = kWait);
void PumpFor(DWORD ms);

// The host's two SHX fonts (resources DATA 358 and 357) in the global text style.
bool LoadHostFonts();

// What the owner window received from a tool, copied while the message ran.
struct OwnerMessage {
    UINT message = 0;
    std::wstring text; // the buffer or name of wParam
    LPARAM lParam = 0;
    // kCutOut: each copy's tag and its first two coordinates (line start, circle centre,
    // text position).
    std::vector<std::string> tags;
    std::vector<double> coordinates;
};

// Points of the sample sheet: on the text's first stroke, and 10 pixels clear of everything.
inline constexpr POINT kOnText{231, 200};
inline constexpr POINT kNoText{150, 285};

std::unique_ptr<sys::CadText> MakeText(const std::wstring& text, double x, double y, double height);

// A 0x00RRGGBB picture of the window, rows from the top.
using Picture = std::vector<std::uint32_t>;

// One view with its owner, made fresh for each test; the pointer is moved away and every
// button released first, so that no input of another test is pending.
class DwgViewTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    DwgViewControl& Control() { return view_->Control(); }
    HWND Window() const { return view_->Window(); }
    HWND OwnerWindow() const { return owner_; }

    // A new sheet of the control, shown, with a plan view where model (x, y) lies at window
    // pixel (x, kHeight - y): one model unit a pixel, the model origin at the lower left.
    DwgViewControl::Sheet* NewPlainSheet();
    // NewPlainSheet holding the sample objects (in the fixture's plain view, window pixel
    // y = 300 - model y):
    //   0 A  line (50, 250)-(150, 250)     pixels x 50..150 on row 50, white
    //   1 B  line (250, 250)-(350, 250)    pixels x 250..350 on row 50, red
    //   2 C  circle (100, 100), radius 40  pixels 60..140 x 160..240, green
    //   3 T  text "Sheet-A" at (230, 90), 20 high, left on its base line: pixels from x 230,
    //        rows 190..210, yellow
    DwgViewControl::Sheet* NewSampleSheet();
    // Appends an object to a sheet; the object stays owned by the sheet.
    template <typename T>
    T* Add(DwgViewControl::Sheet* sheet, std::unique_ptr<T> object, std::int32_t color) {
        T* raw = object.get();
        raw->SetColor(color);
        sys::CadEntry entry;
        entry.entity = std::move(object);
        sheet->objects.push_back(std::move(entry));
        return raw;
    }
    // The marks of the current sheet's objects, in order (flags of each entry).
    std::vector<int> Marks();

    // Real input at client pixels of the view, each waited for until the view has had its
    // message: a click of VK_LBUTTON, VK_RBUTTON or VK_MBUTTON, a move, a wheel turn.
    void Click(UINT button, int x, int y);
    void MoveTo(int x, int y);
    void Wheel(int delta);
    // The middle button pressed at a, moved to b, released.
    void MiddleDrag(POINT a, POINT b);
    // Two middle clicks at one point: a double click.
    void MiddleDoubleClick(int x, int y);
    // The view's recorded messages of this kind.
    int Count(UINT message) const;

    // The next answers of the owner to kAskName (2, abandon, when none is left); an answer
    // may come with a name written into the buffer.
    void Answer(LRESULT answer, const std::wstring& name = L"");
    const std::vector<OwnerMessage>& OwnerLog() const { return ownerLog_; }

    // Paints the view through WM_PAINT and answers what it shows.
    Picture Paint();

    std::unique_ptr<DwgView> view_;
    HWND owner_ = nullptr;
    std::vector<UINT> viewLog_;
    std::vector<OwnerMessage> ownerLog_;
    std::deque<std::pair<LRESULT, std::wstring>> answers_;
    WNDPROC viewProc_ = nullptr;

private:
    static LRESULT CALLBACK RecordingViewProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT CALLBACK OwnerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    void WaitForCount(UINT message, int before);
};

// The window's pixels, rows from the top.
Picture Capture(HWND hwnd, int width, int height);
inline std::uint32_t At(const Picture& p, int x, int y) {
    return p[static_cast<std::size_t>(y) * kWidth + x];
}
// The lit (not black) pixels of column x between rows y0 and y1 (both included).
int LitInColumn(const Picture& p, int x, int y0, int y1);

// Compares the picture with tests/golden/<name>.png: at most `allowed` pixels may differ by
// more than `tolerance` in a channel. QUARNEL_UPDATE_GOLDEN=1 writes the reference instead; a
// failing run leaves its picture in the temporary folder.
void CompareWithGolden(const Picture& image, int width, int height, const char* name, int tolerance,
                       int allowed);

} // namespace dwgtest
