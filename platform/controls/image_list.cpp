// Image lists: images of one size kept as pixels with a transparency mask, added from
// bitmaps and drawn onto any DC.
//
// Drawing reads the destination under the image back (BitBlt into a scratch DIB section),
// composes the image over it pixel by pixel and copies the result back, so the mask, the
// background colour and blending all go through one path and the destination's clipping
// holds.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "platform/controls/control_common.h"

namespace {

// Larger images are refused: a list is for icons, not pictures.
constexpr int kMaxSide = 1024;
// Bitmaps larger than this are not read (a strip of icons is far smaller).
constexpr long long kMaxBitmapPixels = 16ll * 1024 * 1024;

// One cell of a list. Both vectors hold cx * cy entries of the owning list, so pixel (x, y) lies
// at y * cx + x in either of them.
struct Image {
    std::vector<std::uint32_t> pixels;    // 0x00RRGGBB, row by row
    std::vector<std::uint8_t> transparent; // 1 where the mask hides the pixel
};

// The size and flags are set once at creation and do not change afterwards, which is why callers
// may copy them with Geometry and work on pixels outside the lock.
struct ImageList {
    int cx = 0;
    int cy = 0;
    UINT flags = 0;
    // CLR_NONE means that hidden pixels leave the destination as it is.
    COLORREF background = CLR_NONE;
    std::vector<Image> images;
};

// The lock covers the map and the contents of the lists in it. A pointer from Find is valid only
// while the lock is held, since ImageList_Destroy may free the list right after.
struct Table {
    std::mutex lock;
    std::unordered_map<std::uintptr_t, std::unique_ptr<ImageList>> lists;
    // Counts up with each list created and is not wound back on destroy, so the handle of a
    // destroyed list does not soon name a new one.
    std::uintptr_t next = 1;
};

Table& Lists() {
    static Table* t = new Table; // image lists may be destroyed from static destructors
    return *t;
}

std::uintptr_t ImageListKey(HIMAGELIST h) {
    // A handle is only a number to look up. It is not dereferenced, so an unknown or stale one
    // simply finds nothing.
    return reinterpret_cast<std::uintptr_t>(h);
}

// The list behind a handle (lock held), or null.
ImageList* Find(Table& t, HIMAGELIST h) {
    auto it = t.lists.find(ImageListKey(h));
    return it == t.lists.end() ? nullptr : it->second.get();
}

std::uint32_t FromColorref(COLORREF c) {
    // COLORREF keeps red in its low byte, the pixels here keep blue there. RGB(255, 128, 0) is
    // 0x000080FF as a COLORREF and becomes 0x00FF8000.
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) | (static_cast<std::uint32_t>(GetGValue(c)) << 8) |
           GetBValue(c);
}

// The pixels of a bitmap as 0x00RRGGBB rows, top row first.
bool ReadBitmap(HBITMAP bitmap, int* width, int* height, std::vector<std::uint32_t>* pixels) {
    BITMAP bm{};
    if (!bitmap || !GetObjectW(bitmap, sizeof(bm), &bm)) return false;
    // The product is taken in 64 bits, as 65536 x 65536 would overflow an int before the
    // comparison. 4096 x 4096 is the largest square accepted.
    if (bm.bmWidth <= 0 || bm.bmHeight <= 0 ||
        static_cast<long long>(bm.bmWidth) * bm.bmHeight > kMaxBitmapPixels)
        return false;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks for top-down rows, so that index 0 is the top left pixel.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    // At 32 bits a row needs no padding, so the rows follow each other directly in the vector.
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    pixels->assign(static_cast<std::size_t>(bm.bmWidth) * static_cast<std::size_t>(bm.bmHeight), 0);
    HDC dc = CreateCompatibleDC(nullptr);
    const int rows = GetDIBits(dc, bitmap, 0, static_cast<UINT>(bm.bmHeight), pixels->data(), &info, DIB_RGB_COLORS);
    DeleteDC(dc);
    // Fewer rows than asked for count as failure. The output sizes are then left unset, though the
    // vector has already been overwritten.
    if (rows != bm.bmHeight) return false;
    // The top byte may carry alpha or rubbish. Cleared, a pixel can be compared directly with a
    // FromColorref value.
    for (auto& p : *pixels)
        p &= 0xFFFFFF;
    *width = bm.bmWidth;
    *height = bm.bmHeight;
    return true;
}

// Cuts images of cx x cy out of a bitmap's pixels. `isTransparent` decides per pixel of the
// bitmap (x, y) whether the mask hides it.
template <typename MaskFn>
std::vector<Image> CutImages(const ImageList& list, const std::vector<std::uint32_t>& px, int w, int h,
                             MaskFn isTransparent) {
    // Leftover columns are dropped: a strip 40 wide gives two images of 16. A bitmap narrower than
    // one image still gives one.
    const int count = std::max(1, w / list.cx);
    std::vector<Image> out(static_cast<std::size_t>(count));
    const std::size_t area = static_cast<std::size_t>(list.cx) * static_cast<std::size_t>(list.cy);
    for (int k = 0; k < count; ++k) {
        Image& img = out[static_cast<std::size_t>(k)];
        // Cells the bitmap does not reach stay black and visible. With cx 16 and a bitmap 10 wide,
        // columns 10 to 15 keep these values.
        img.pixels.assign(area, 0);
        img.transparent.assign(area, 0);
        for (int y = 0; y < list.cy && y < h; ++y) {
            for (int x = 0; x < list.cx; ++x) {
                const int sx = k * list.cx + x;
                if (sx >= w) break;
                // The source row is as long as the whole strip, the destination row only as long
                // as one image.
                const std::size_t s = static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + sx;
                const std::size_t d = static_cast<std::size_t>(y) * static_cast<std::size_t>(list.cx) + x;
                img.pixels[d] = px[s];
                if (isTransparent(sx, y, px[s])) {
                    img.pixels[d] = 0; // hidden pixels are kept black, as the system keeps them
                    // Without ILC_MASK nothing is hidden: the matching pixel has turned black and
                    // is drawn as such.
                    img.transparent[d] = (list.flags & ILC_MASK) ? 1 : 0;
                }
            }
        }
    }
    return out;
}

// Takes over the images and answers the index of the first one added. The list is looked up anew
// because it may have been destroyed while the caller was reading bitmaps without the lock.
int Append(HIMAGELIST himl, std::vector<Image> images) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    if (!list) return -1;
    const int first = static_cast<int>(list->images.size());
    for (auto& img : images)
        list->images.push_back(std::move(img));
    return first;
}

// The list's size and flags, read under the lock.
bool Geometry(HIMAGELIST himl, ImageList* copy) {
    // Fills only size and flags. The copy's images and background keep their defaults and must not
    // be relied on.
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    if (!list) return false;
    copy->cx = list->cx;
    copy->cy = list->cy;
    copy->flags = list->flags;
    return true;
}

// Blends channel by channel, percentB being 0 to 100. Mixing 25 percent of 0xFF into 0x00 gives
// 255 * 25 / 100 = 63, rounded down. The top byte of the result is 0.
std::uint32_t Mix(std::uint32_t a, std::uint32_t b, int percentB) {
    std::uint32_t out = 0;
    for (int shift = 0; shift <= 16; shift += 8) {
        const int ca = static_cast<int>((a >> shift) & 0xFF);
        const int cb = static_cast<int>((b >> shift) & 0xFF);
        out |= static_cast<std::uint32_t>((ca * (100 - percentB) + cb * percentB) / 100) << shift;
    }
    return out;
}

} // namespace

extern "C" {

PLATFORM_API HIMAGELIST WINAPI ImageList_Create(int cx, int cy, UINT flags, int cInitial, int cGrow) {
    (void)cGrow;
    if (cx <= 0 || cy <= 0 || cx > kMaxSide || cy > kMaxSide) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    auto list = std::make_unique<ImageList>();
    list->cx = cx;
    list->cy = cy;
    list->flags = flags;
    // cInitial only reserves room, and at most 256 entries of it. The list grows past that as
    // needed.
    list->images.reserve(static_cast<std::size_t>(std::clamp(cInitial, 0, 256)));
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    // Steps of 16 from a nonzero base: the first list gets 0x494C0010, the second 0x494C0020.
    const std::uintptr_t key = 0x494C0000u + (t.next++) * 16;
    t.lists.emplace(key, std::move(list));
    return reinterpret_cast<HIMAGELIST>(key);
}

PLATFORM_API BOOL WINAPI ImageList_Destroy(HIMAGELIST himl) {
    // Declared before the guard, so it is destroyed after it: the pixels are freed once the lock
    // is released.
    std::unique_ptr<ImageList> doomed;
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    auto it = t.lists.find(ImageListKey(himl));
    if (it == t.lists.end()) return FALSE;
    doomed = std::move(it->second);
    t.lists.erase(it);
    return TRUE;
}

PLATFORM_API int WINAPI ImageList_GetImageCount(HIMAGELIST himl) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    // An unknown handle answers 0, just like an empty list.
    return list ? static_cast<int>(list->images.size()) : 0;
}

PLATFORM_API BOOL WINAPI ImageList_GetIconSize(HIMAGELIST himl, int* cx, int* cy) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    // Nothing is written unless the list exists and both pointers are given.
    if (!list || !cx || !cy) return FALSE;
    *cx = list->cx;
    *cy = list->cy;
    return TRUE;
}

// Works in three steps: geometry under the lock, bitmaps read and cut without it, then Append
// under the lock again. Slow GDI reads thus do not hold up other lists.
PLATFORM_API int WINAPI ImageList_Add(HIMAGELIST himl, HBITMAP hbmImage, HBITMAP hbmMask) {
    ImageList geometry;
    if (!Geometry(himl, &geometry)) return -1;
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    if (!ReadBitmap(hbmImage, &w, &h, &px)) return -1;
    int mw = 0, mh = 0;
    std::vector<std::uint32_t> mask;
    // A mask that is absent, cannot be read, or is given to a list without ILC_MASK leaves each
    // pixel visible; the add itself still succeeds.
    const bool haveMask = (geometry.flags & ILC_MASK) && hbmMask && ReadBitmap(hbmMask, &mw, &mh, &mask);
    auto images = CutImages(geometry, px, w, h, [&](int x, int y, std::uint32_t) {
        // Pixels beyond a smaller mask are shown.
        if (!haveMask || x >= mw || y >= mh) return false;
        // White in the mask hides the pixel; black or another colour shows it.
        return (mask[static_cast<std::size_t>(y) * static_cast<std::size_t>(mw) + x] & 0xFFFFFF) == 0xFFFFFF;
    });
    return Append(himl, std::move(images));
}

PLATFORM_API int WINAPI ImageList_AddMasked(HIMAGELIST himl, HBITMAP hbmImage, COLORREF crMask) {
    ImageList geometry;
    if (!Geometry(himl, &geometry)) return -1;
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    if (!ReadBitmap(hbmImage, &w, &h, &px)) return -1;
    // The comparison is exact over all 24 colour bits, so near shades of the key colour stay
    // visible.
    const std::uint32_t key = FromColorref(crMask);
    return Append(himl, CutImages(geometry, px, w, h, [key](int, int, std::uint32_t p) { return p == key; }));
}

PLATFORM_API BOOL WINAPI ImageList_Remove(HIMAGELIST himl, int i) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    if (!list) return FALSE;
    if (i == -1) {
        list->images.clear();
        return TRUE;
    }
    if (i < 0 || i >= static_cast<int>(list->images.size())) return FALSE;
    // Later images move down by one, so indices a caller kept above i now name the next image.
    list->images.erase(list->images.begin() + i);
    return TRUE;
}

PLATFORM_API COLORREF WINAPI ImageList_SetBkColor(HIMAGELIST himl, COLORREF clrBk) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    if (!list) return CLR_NONE;
    // The previous colour is the answer. CLR_NONE can mean an unknown handle as well as a list
    // without a background.
    const COLORREF old = list->background;
    list->background = clrBk;
    return old;
}

PLATFORM_API COLORREF WINAPI ImageList_GetBkColor(HIMAGELIST himl) {
    Table& t = Lists();
    std::lock_guard guard(t.lock);
    ImageList* list = Find(t, himl);
    return list ? list->background : CLR_NONE;
}

PLATFORM_API BOOL WINAPI ImageList_DrawEx(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, int dx, int dy,
                                          COLORREF rgbBk, COLORREF rgbFg, UINT fStyle) {
    Image img;
    int cx = 0, cy = 0;
    COLORREF listBk = CLR_NONE;
    {
        Table& t = Lists();
        std::lock_guard guard(t.lock);
        ImageList* list = Find(t, himl);
        if (!list || i < 0 || i >= static_cast<int>(list->images.size())) return FALSE;
        // The image is copied so that the drawing below runs without the lock and is not affected
        // by a removal meanwhile.
        img = list->images[static_cast<std::size_t>(i)];
        cx = list->cx;
        cy = list->cy;
        listBk = list->background;
    }
    if (!hdcDst) return FALSE;
    // Zero or less means the full size, and larger values are cut to it; nothing is stretched. For
    // 16-wide images dx 8 draws the left 8 columns and dx 40 draws 16.
    const int w = dx > 0 ? std::min(dx, cx) : cx;
    const int h = dy > 0 ? std::min(dy, cy) : cy;
    // The list's own colour may itself be CLR_NONE, which draws transparently.
    COLORREF bk = rgbBk == CLR_DEFAULT ? listBk : rgbBk;
    if (fStyle & ILD_TRANSPARENT) bk = CLR_NONE;
    const COLORREF fg = rgbFg == CLR_DEFAULT ? GetSysColor(COLOR_HIGHLIGHT) : rgbFg;
    // ILD_BLEND50 wins when both blend bits are set.
    const int blend = (fStyle & ILD_BLEND50) ? 50 : (fStyle & ILD_BLEND25) ? 25 : 0;

    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = -h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC scratch = CreateCompatibleDC(nullptr);
    HBITMAP section = CreateDIBSection(scratch, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!section || !bits) {
        if (section) DeleteObject(section);
        DeleteDC(scratch);
        return FALSE;
    }
    HGDIOBJ old = SelectObject(scratch, section);
    // Fetches what is on the destination now, so that hidden pixels without a background colour
    // are copied back unchanged.
    BitBlt(scratch, 0, 0, w, h, hdcDst, x, y, SRCCOPY);
    auto* out = static_cast<std::uint32_t*>(bits);
    const std::uint32_t bkPixel = FromColorref(bk);
    const std::uint32_t fgPixel = FromColorref(fg);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // The image's rows are cx long, those of the section only w. With cx 16 and w 8, row 1
            // starts at 16 in the image and at 8 in the section.
            const std::size_t s = static_cast<std::size_t>(row) * static_cast<std::size_t>(cx) + col;
            std::uint32_t& d = out[static_cast<std::size_t>(row) * static_cast<std::size_t>(w) + col];
            const bool hidden = img.transparent[s] != 0;
            // Draws the mask itself, white for hidden, the same sense ImageList_Add reads.
            // Background and blending do not apply then.
            if (fStyle & ILD_MASK) {
                d = hidden ? 0xFFFFFF : 0;
            } else if (hidden) {
                if (bk != CLR_NONE) d = bkPixel;
            } else {
                d = blend ? Mix(img.pixels[s], fgPixel, blend) : img.pixels[s];
            }
        }
    }
    BitBlt(hdcDst, x, y, w, h, scratch, 0, 0, SRCCOPY);
    // The section must leave the DC before it can be deleted.
    SelectObject(scratch, old);
    DeleteObject(section);
    DeleteDC(scratch);
    return TRUE;
}

PLATFORM_API BOOL WINAPI ImageList_Draw(HIMAGELIST himl, int i, HDC hdcDst, int x, int y, UINT fStyle) {
    // Zero sizes stand for the full image, CLR_DEFAULT for the list's background and the system
    // highlight.
    return ImageList_DrawEx(himl, i, hdcDst, x, y, 0, 0, CLR_DEFAULT, CLR_DEFAULT, fStyle);
}

} // extern "C"
