// GDI text speed: DrawTextW of 10 000 short Chinese strings into a memory DC, drawn and
// measured only.
#include <benchmark/benchmark.h>
#include <string>
#include <vector>

#include "platform/windows.h"

// fontconfig keeps the elements of its patterns behind offsets, which the leak checker of
// sanitised builds cannot follow.
extern "C" __attribute__((visibility("default"))) const char* __lsan_default_suppressions() {
    return "leak:libfontconfig.so\n";
}

namespace {

// Each label carries its index, so no two are equal: i = 9 gives 柱KL9 300×600.
std::vector<std::wstring> labels() {
    const wchar_t* words[] = {L"梁", L"柱", L"板", L"墙", L"基础", L"钢筋", L"箍筋", L"纵筋"};
    std::vector<std::wstring> out;
    out.reserve(10000);
    for (int i = 0; i < 10000; ++i)
        out.push_back(std::wstring(words[i % 8]) + L"KL" + std::to_wstring(i) + L" 300×600");
    return out;
}

struct Target {
    HDC dc = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = nullptr;
    // A negative height asks for 12 units of character height, not of cell height with its
    // leading.
    HFONT font = CreateFontW(-12, 0, 0, 0, FW_NORMAL, 0, 0, 0, GB2312_CHARSET, 0, 0, 0, FF_SWISS, L"宋体");
    HGDIOBJ oldBitmap = nullptr, oldFont = nullptr;

    Target() {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = 1024;
        // A negative height makes the bitmap top-down, with row 0 at the top.
        bmi.bmiHeader.biHeight = -768;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        void* bits = nullptr;
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
        oldBitmap = SelectObject(dc, bitmap);
        oldFont = SelectObject(dc, font);
        SetBkMode(dc, TRANSPARENT);
    }
    ~Target() {
        // The DC's original objects go back in first: GDI does not delete a font or bitmap
        // properly while it is selected into a DC.
        SelectObject(dc, oldFont);
        SelectObject(dc, oldBitmap);
        DeleteObject(font);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
};

void BM_DrawText10000(benchmark::State& state, UINT format) {
    // Strings and target are made before the loop, so their cost stays out of the timing.
    std::vector<std::wstring> text = labels();
    Target t;
    for (auto _ : state) {
        for (std::size_t i = 0; i < text.size(); ++i) {
            // Cells of 128×16 fill the 1024×768 bitmap in 8 columns and 48 rows, then wrap: label
            // 393 lands at x = 128, y = 16, over label 9.
            int x = static_cast<int>(i % 8) * 128, y = static_cast<int>(i / 8 % 48) * 16;
            // Made afresh for each call, because DT_CALCRECT writes the measured size into it.
            RECT r{x, y, x + 128, y + 16};
            benchmark::DoNotOptimize(DrawTextW(t.dc, text[i].c_str(), -1, &r, format));
        }
    }
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}

void BM_DrawTextLeft(benchmark::State& state) {
    BM_DrawText10000(state, DT_SINGLELINE | DT_LEFT | DT_NOPREFIX);
}
void BM_DrawTextCentred(benchmark::State& state) {
    // Centring and the ellipsis both need the text's extent before it is drawn; DT_VCENTER works
    // only with DT_SINGLELINE.
    BM_DrawText10000(state, DT_SINGLELINE | DT_CENTER | DT_VCENTER | DT_END_ELLIPSIS);
}
void BM_DrawTextMeasure(benchmark::State& state) {
    // DT_CALCRECT measures without drawing, so the bitmap stays untouched.
    BM_DrawText10000(state, DT_SINGLELINE | DT_CALCRECT);
}

BENCHMARK(BM_DrawTextLeft)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTextCentred)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DrawTextMeasure)->Unit(benchmark::kMillisecond);

} // namespace
