// The prompt and typed-value pictures that follow the cursor.
#include <cstdint>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace sys {

namespace {

int RoundUp4(int n) { return (n + 3) / 4 * 4; }

} // namespace

void QuickDraw::RenderTextImage(HWND window, HFONT* font, const wchar_t* text, bool framed, TextImage& image) {
    image.Reset();
    if (text == nullptr || text[0] == 0) return;
    if (*font == nullptr) {
        int dpi = 96;
        if (HDC screen = GetDC(window)) {
            dpi = GetDeviceCaps(screen, LOGPIXELSX);
            ReleaseDC(window, screen);
        }
        *font = CreateFontW(-MulDiv(12, dpi, 72), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, GB2312_CHARSET,
                            OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FF_SWISS, L"宋体");
    }
    HDC dc = CreateCompatibleDC(nullptr);
    if (dc == nullptr) return;
    HGDIOBJ oldFont = SelectObject(dc, *font);
    RECT measured{0, 0, 1000, 1000};
    DrawTextW(dc, text, -1, &measured, DT_CALCRECT | DT_SINGLELINE);
    const int width = RoundUp4(measured.right - measured.left + 4);
    const int height = RoundUp4(measured.bottom - measured.top + 4);

    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = width;
    bmi.bmiHeader.biHeight = height; // bottom-up, as the renderer takes the rows
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 24;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (bitmap != nullptr && bits != nullptr) {
        HGDIOBJ oldBitmap = SelectObject(dc, bitmap);
        RECT all{0, 0, width, height};
        HBRUSH white = CreateSolidBrush(0xFFFFFF);
        FillRect(dc, &all, white);
        DeleteObject(white);
        if (framed) {
            HBRUSH frame = CreateSolidBrush(0xFF0000);
            FrameRect(dc, &all, frame);
            DeleteObject(frame);
        }
        SetTextColor(dc, 0x0000FF);
        SetBkMode(dc, TRANSPARENT);
        RECT inner{2, 2, width - 2, height - 2};
        DrawTextW(dc, text, -1, &inner, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
        GdiFlush();
        // Rows of a 24-bit DIB are whole multiples of 4 bytes; the width is a multiple of 4,
        // so rows are 3 × width bytes with no padding. A DIB holds each pixel blue first; the
        // image holds the bytes of its colour value, low (red) byte first.
        image.width = width;
        image.height = height;
        image.pixels.resize(static_cast<std::size_t>(width) * height * 3);
        const auto* dib = static_cast<const std::uint8_t*>(bits);
        for (std::size_t i = 0; i < image.pixels.size(); i += 3) {
            image.pixels[i] = dib[i + 2];
            image.pixels[i + 1] = dib[i + 1];
            image.pixels[i + 2] = dib[i];
        }
        SelectObject(dc, oldBitmap);
    }
    if (bitmap != nullptr) DeleteObject(bitmap);
    SelectObject(dc, oldFont);
    DeleteDC(dc);
}

} // namespace sys
