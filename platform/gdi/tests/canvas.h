// A memory DC over a 32-bit DIB section, for looking at what GDI drew pixel by pixel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <ostream>
#include <vector>

#include "platform/windows.h"

// Gives a test a picture it can draw on with GDI and read back as plain memory. The constructor
// selects a new 32-bit section into a memory DC and fills it; from then on drawing goes through dc
// and the pixel readers go through bits. Raw is the one place that knows the row order, and
// everything else that touches pixels goes through it, so tests use picture coordinates with y = 0
// at the top. The colour readers ignore the fourth byte; Raw and Snapshot keep it.
struct Canvas {
    HDC dc = nullptr;
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    std::uint32_t* bits = nullptr;
    int width = 0, height = 0;
    bool bottomUp = false;

    Canvas(int w, int h, COLORREF fill = RGB(255, 255, 255), bool bottomUpRows = false)
        : width(w), height(h), bottomUp(bottomUpRows) {
        BITMAPINFO bmi{};
        bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        bmi.bmiHeader.biWidth = w;
        bmi.bmiHeader.biHeight = bottomUp ? h : -h;
        bmi.bmiHeader.biPlanes = 1;
        bmi.bmiHeader.biBitCount = 32;
        bmi.bmiHeader.biCompression = BI_RGB;
        void* p = nullptr;
        dc = CreateCompatibleDC(nullptr);
        bitmap = CreateDIBSection(dc, &bmi, DIB_RGB_COLORS, &p, nullptr, 0);
        bits = static_cast<std::uint32_t*>(p);
        previous = SelectObject(dc, bitmap);
        Fill(fill);
    }
    // The old bitmap goes back first because a selected one can't be deleted.
    ~Canvas() {
        SelectObject(dc, previous);
        DeleteObject(bitmap);
        DeleteDC(dc);
    }
    // A copy would delete the same DC and bitmap a second time.
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // The word 0xAARRGGBB of a pixel, as a reference so that tests can write it too. With height 3
    // and bottom-up rows, y = 0 is stored row 2. Rows of 32-bit pixels have no padding, so the
    // width is also the stride. Coordinates are not checked.
    std::uint32_t& Raw(int x, int y) {
        int row = bottomUp ? height - 1 - y : y;
        return bits[static_cast<std::size_t>(row) * width + x];
    }
    // Swaps red and blue into COLORREF order and drops the fourth byte: 0x80402010 becomes
    // RGB(0x40, 0x20, 0x10).
    COLORREF At(int x, int y) {
        std::uint32_t p = Raw(x, y);
        return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF);
    }
    // Writes memory directly, without GDI, and leaves the fourth byte 0.
    void Fill(COLORREF c) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                Raw(x, y) = (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c);
    }
    int Count(const std::function<bool(COLORREF)>& pred) {
        int n = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
    int CountNot(COLORREF background) {
        return Count([background](COLORREF c) { return c != background; });
    }
    // Bounding box of the pixels that differ from `background` (empty rect when none).
    RECT InkBox(COLORREF background = RGB(255, 255, 255)) {
        return BoxOf([background](COLORREF c) { return c != background; });
    }
    // Bounding box of the pixels that satisfy pred.
    RECT BoxOf(const std::function<bool(COLORREF)>& pred) {
        // Starts inside out, so the first match sets all four sides.
        RECT r{width, height, 0, 0};
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (pred(At(x, y))) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    // Right and bottom are exclusive: a lone pixel at (3, 2) gives {3, 2, 4, 3}.
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        // Any match makes right at least 1, so 0 means there was none.
        if (r.right == 0) r = RECT{0, 0, 0, 0};
        return r;
    }
    // Rows run from the top whatever the storage order, so snapshots of a top-down and a bottom-up
    // canvas can be compared.
    std::vector<std::uint32_t> Snapshot() {
        std::vector<std::uint32_t> s;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                s.push_back(Raw(x, y));
        return s;
    }
};

// Selects an object for a scope and deletes it afterwards.
struct Selected {
    HDC dc;
    HGDIOBJ object, previous;
    Selected(HDC d, HGDIOBJ o) : dc(d), object(o), previous(SelectObject(d, o)) {}
    // Takes the object out of the DC before deleting it, so the DC must outlive this scope.
    ~Selected() {
        SelectObject(dc, previous);
        DeleteObject(object);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
};

// Global, like RECT itself, so that the test macros find it by argument lookup.
inline bool operator==(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

inline void PrintTo(const RECT& r, std::ostream* os) {
    *os << "{" << r.left << ", " << r.top << ", " << r.right << ", " << r.bottom << "}";
}
