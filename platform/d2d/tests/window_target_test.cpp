// Window render targets on the null display driver: what EndDraw shows lands in the client
// area of the window (a child window, as the grid's), and resizing follows the window.
#include <gtest/gtest.h>

#include "d2d_test_support.h"
#include "platform/wm/inject.h"

namespace {

// Draws into windows through Direct2D and reads the shown pixels back through GDI, so a frame
// counts only once it has reached the window. SetUp chooses the driver, registers the window class
// and creates the factory before each test. A test then makes a window, creates a target of the
// size of its client area, draws between BeginDraw and EndDraw, and reads the result. The fixture
// remembers each window it makes and destroys those still alive at the end.
LRESULT CALLBACK PlainProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    // A nonzero answer reports the background as erased, so the pixels read back come from the
    // target and not from an erase.
    if (message == WM_ERASEBKGND) return 1;
    return DefWindowProcW(hwnd, message, wParam, lParam);
}

class WindowTarget : public ::testing::Test {
protected:
    void SetUp() override {
        // The driver has to be chosen before the first window is created.
        ASSERT_TRUE(PlatformUseNullDriver());
        WNDCLASSW wc{};
        wc.lpfnWndProc = PlainProc;
        wc.lpszClassName = L"D2DTestWindow";
        RegisterClassW(&wc); // a second registration fails harmlessly
        ASSERT_EQ(S_OK, D2D1CreateFactory(D2D1_FACTORY_TYPE_SINGLE_THREADED, &factory_));
    }
    // GoogleTest calls this even when an assertion in SetUp failed, so factory_ may still be null.
    void TearDown() override {
        // Destroying a parent also destroys its children, and a test may destroy a window itself,
        // so each handle is checked first. That check also skips a null handle stored by Make
        // after a failed creation.
        for (HWND w : windows_)
            if (IsWindow(w)) DestroyWindow(w);
        if (factory_) factory_->Release();
    }
    HWND Make(DWORD style, int x, int y, int cx, int cy, HWND parent = nullptr) {
        HWND w =
            CreateWindowExW(0, L"D2DTestWindow", L"", style, x, y, cx, cy, parent, nullptr, nullptr, nullptr);
        windows_.push_back(w);
        return w;
    }
    // At 96 DPI one DIP is one pixel, so drawing coordinates match the indices into what Read
    // returns. On failure the result is empty, which the tests check before using it.
    Owned<ID2D1HwndRenderTarget> Target(HWND hwnd) {
        RECT client{};
        // A client rectangle starts at 0,0, so right and bottom are its width and height.
        GetClientRect(hwnd, &client);
        ID2D1HwndRenderTarget* target = nullptr;
        EXPECT_EQ(
            S_OK,
            factory_->CreateHwndRenderTarget(
                D2D1::RenderTargetProperties(
                    D2D1_RENDER_TARGET_TYPE_DEFAULT,
                    D2D1::PixelFormat(DXGI_FORMAT_B8G8R8A8_UNORM, D2D1_ALPHA_MODE_PREMULTIPLIED), 96, 96),
                D2D1::HwndRenderTargetProperties(
                    hwnd, D2D1::SizeU(static_cast<UINT32>(client.right), static_cast<UINT32>(client.bottom)),
                    D2D1_PRESENT_OPTIONS_IMMEDIATELY),
                &target));
        return Owned<ID2D1HwndRenderTarget>(target);
    }
    // The window's client pixels as 0x00RRGGBB words, read back through GDI.
    std::vector<std::uint32_t> Read(HWND hwnd, int width, int height) {
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = width;
        // A negative height makes the rows run from the top down, so pixel x,y is at index y *
        // width + x. Rows of 32-bit pixels need no padding.
        info.bmiHeader.biHeight = -height;
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        HDC memory = CreateCompatibleDC(nullptr);
        void* bits = nullptr;
        HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
        HGDIOBJ previous = SelectObject(memory, bitmap);
        HDC dc = GetDC(hwnd);
        BitBlt(memory, 0, 0, width, height, dc, 0, 0, SRCCOPY);
        ReleaseDC(hwnd, dc);
        // The bits belong to the bitmap, so they are copied out before it is deleted.
        std::vector<std::uint32_t> pixels(static_cast<std::uint32_t*>(bits),
                                          static_cast<std::uint32_t*>(bits) + width * height);
        // GDI does not define the top byte of these pixels, so it is cleared before any
        // comparison.
        for (std::uint32_t& p : pixels)
            p &= 0x00FFFFFFu;
        // A bitmap must not be deleted while it is selected into a device context.
        SelectObject(memory, previous);
        DeleteObject(bitmap);
        DeleteDC(memory);
        return pixels;
    }

    ID2D1Factory* factory_ = nullptr;
    std::vector<HWND> windows_;
};

} // namespace

TEST_F(WindowTarget, EndDrawShowsTheFrameInTheClientArea) {
    HWND window = Make(WS_POPUP | WS_VISIBLE, 0, 0, 100, 60);
    // The child sits at 20,10 in its parent, so a frame placed from the parent's origin would show
    // up shifted in the child's pixels.
    HWND child = Make(WS_CHILD | WS_VISIBLE, 20, 10, 50, 30, window);
    auto target = Target(child);
    ASSERT_TRUE(target);
    EXPECT_EQ(child, target->GetHwnd());
    EXPECT_EQ(50u, target->GetPixelSize().width);
    ID2D1SolidColorBrush* red = nullptr;
    ASSERT_EQ(S_OK, target->CreateSolidColorBrush(D2D1::ColorF(0xFF0000), &red));
    target->BeginDraw();
    target->Clear(D2D1::ColorF(0xFFFFFF));
    target->SetTransform(D2D1::Matrix3x2F::Scale(2, 2));
    target->FillRectangle(D2D1::RectF(5, 5, 10, 10), red); // device 10,10 to 20,20
    EXPECT_EQ(S_OK, target->EndDraw());
    red->Release();

    const std::vector<std::uint32_t> inChild = Read(child, 50, 30);
    EXPECT_EQ(0xFFFFFFu, inChild[0]);
    // Pixel 15,15 is red only if the scale was applied: without it the square would end at 10.
    EXPECT_EQ(0xFF0000u, inChild[15 * 50 + 15]);
    EXPECT_EQ(0xFFFFFFu, inChild[25 * 50 + 25]);
}

TEST_F(WindowTarget, ResizeFollowsTheWindow) {
    HWND window = Make(WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
    auto target = Target(window);
    ASSERT_TRUE(target);
    MoveWindow(window, 0, 0, 80, 50, TRUE);
    target->BeginDraw();
    // Resizing between BeginDraw and EndDraw is refused, but the error does not stick to the
    // frame: EndDraw still succeeds.
    EXPECT_EQ(D2DERR_WRONG_STATE, target->Resize(D2D1::SizeU(80, 50)));
    EXPECT_EQ(S_OK, target->EndDraw());
    ASSERT_EQ(S_OK, target->Resize(D2D1::SizeU(80, 50)));
    EXPECT_EQ(80.0f, target->GetSize().width);
    target->BeginDraw();
    target->Clear(D2D1::ColorF(0x0000FF));
    EXPECT_EQ(S_OK, target->EndDraw());
    const std::vector<std::uint32_t> pixels = Read(window, 80, 50);
    // The bottom right pixel, 79,49, lies outside the old 40 by 40 area, so it is blue only if the
    // frame has the new size.
    EXPECT_EQ(0x0000FFu, pixels[49 * 80 + 79]);
    // A refused size must leave the target as it was, 80 pixels wide.
    EXPECT_EQ(E_OUTOFMEMORY, target->Resize(D2D1::SizeU(40000, 10)));
    EXPECT_EQ(80u, target->GetPixelSize().width);
}

// A window destroyed under its target: the target still draws, and shows nothing.
TEST_F(WindowTarget, WindowGoneFirst) {
    HWND window = Make(WS_POPUP | WS_VISIBLE, 0, 0, 30, 30);
    auto target = Target(window);
    ASSERT_TRUE(target);
    DestroyWindow(window);
    target->BeginDraw();
    target->Clear(D2D1::ColorF(0));
    EXPECT_EQ(S_OK, target->EndDraw());
    ID2D1HwndRenderTarget* none = nullptr;
    // The handle no longer names a window, so a new target for it is refused, while the one
    // created earlier goes on working.
    EXPECT_EQ(E_INVALIDARG, factory_->CreateHwndRenderTarget(
                                D2D1::RenderTargetProperties(),
                                D2D1::HwndRenderTargetProperties(window, D2D1::SizeU(1, 1)), &none));
}
