// LoadImageW and LoadIconW: icons, cursors and bitmaps from a module's resources (ICON and
// CURSOR resources hold whole .ico and .cur files, read by icon_file.cpp; BITMAP resources
// whole .bmp files, read by the GDI+ floor's BMP reader), and the system icons.
#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <tuple>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/kernel/error.h"
#include "platform/user/icon.h"
#include "platform/user/icon_image.h"
#include "platform/user/input.h"
#include "platform/user/system_icons.h"
#include "platform/user/system_metrics.h"
#include "platform/wm/cursor_table.h"

namespace platform::user {

namespace {

// LR_SHARED images by module, kind, resource name and size.
using SharedKey = std::tuple<HINSTANCE, UINT, std::wstring, int, int>;

struct SharedImages {
    std::mutex lock;
    std::map<SharedKey, HANDLE> images;
};

SharedImages& Shared() {
    static auto* shared = new SharedImages; // shared images live as long as the process
    return *shared;
}

// A resource name as a key: "#<id>" for a number, else the name with ASCII upper-cased, as
// FindResourceW compares names.
std::wstring NameKey(LPCWSTR name) {
    if (IS_INTRESOURCE(name)) return L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name));
    std::wstring key(name);
    for (wchar_t& c : key)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    return key;
}

// The bytes of a resource; false with the lookup's error.
bool ResourceBytes(HINSTANCE module, LPCWSTR name, LPCWSTR type, const BYTE** data, std::size_t* size) {
    HRSRC found = FindResourceW(module, name, type);
    if (!found) return false;
    HGLOBAL loaded = LoadResource(module, found);
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    if (!bytes) return false;
    *data = static_cast<const BYTE*>(bytes);
    *size = SizeofResource(module, found);
    return true;
}

HANDLE LoadIconImage(HINSTANCE module, LPCWSTR name, bool cursor, int cx, int cy, bool shared) {
    const BYTE* data = nullptr;
    std::size_t size = 0;
    if (!ResourceBytes(module, name, cursor ? RT_CURSOR : RT_ICON, &data, &size)) return nullptr;
    platform::wm::CursorShape shape;
    if (!ReadIconFile(data, size, cursor, cx, cy, &shape)) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    return platform::wm::CreateImageCursor(shape, !cursor, shared);
}

// A 32-bit bitmap of the pixels (0xAARRGGBB, rows top-down): a DIB section with its rows
// bottom-up, as a .bmp file holds them, or a compatible bitmap.
HBITMAP MakeBitmap(const std::vector<std::uint32_t>& pixels, int w, int h, bool dibSection) {
    if (!dibSection) {
        HBITMAP bitmap = CreateBitmap(w, h, 1, 32, pixels.data());
        if (!bitmap) SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return bitmap;
    }
    BITMAPINFO bmi{};
    bmi.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    bmi.bmiHeader.biWidth = w;
    bmi.bmiHeader.biHeight = h;
    bmi.bmiHeader.biPlanes = 1;
    bmi.bmiHeader.biBitCount = 32;
    bmi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &bmi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        SetLastError(ERROR_NOT_ENOUGH_MEMORY);
        return nullptr;
    }
    auto* rows = static_cast<std::uint32_t*>(bits);
    for (int y = 0; y < h; ++y)
        std::copy(pixels.begin() + static_cast<std::ptrdiff_t>(y) * w,
                  pixels.begin() + static_cast<std::ptrdiff_t>(y + 1) * w,
                  rows + static_cast<std::size_t>(h - 1 - y) * static_cast<std::size_t>(w));
    return bitmap;
}

HANDLE LoadBitmapImage(HINSTANCE module, LPCWSTR name, int cx, int cy, UINT flags) {
    const BYTE* data = nullptr;
    std::size_t size = 0;
    if (!ResourceBytes(module, name, RT_BITMAP, &data, &size)) return nullptr;
    platform::gdiplus::DecodedImage image;
    if (platform::gdiplus::DecodeBmp(data, size, true, &image) != Gdiplus::Ok || image.width <= 0 ||
        image.height <= 0) {
        SetLastError(ERROR_INVALID_DATA);
        return nullptr;
    }
    // As the file holds them: straight alpha where the picture has any, else none.
    const bool alpha =
        image.format == Gdiplus::PixelFormat32bppARGB || image.format == Gdiplus::PixelFormat32bppPARGB;
    std::vector<std::uint32_t> pixels(image.pixels.size());
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i] = alpha ? platform::gdiplus::Unpremultiply(image.pixels[i]) : (image.pixels[i] & 0xFFFFFFu);
    int w = image.width, h = image.height;
    if ((cx && cx != w) || (cy && cy != h)) { // scaled by nearest pixels, as a stretch does
        const int nw = cx ? cx : w, nh = cy ? cy : h;
        if (nw > platform::gdiplus::kMaxImageSide || nh > platform::gdiplus::kMaxImageSide) {
            SetLastError(ERROR_INVALID_PARAMETER);
            return nullptr;
        }
        std::vector<std::uint32_t> scaled(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh));
        for (int y = 0; y < nh; ++y)
            for (int x = 0; x < nw; ++x)
                scaled[static_cast<std::size_t>(y) * nw + x] =
                    pixels[static_cast<std::size_t>(static_cast<long long>(y) * h / nh) * w +
                           static_cast<std::size_t>(static_cast<long long>(x) * w / nw)];
        pixels = std::move(scaled);
        w = nw;
        h = nh;
    }
    return MakeBitmap(pixels, w, h, (flags & LR_CREATEDIBSECTION) != 0);
}

// Whether a shared image is still there (a bitmap may have been deleted by its user).
bool Alive(UINT type, HANDLE image) {
    if (type != IMAGE_BITMAP) return true; // shared icons and cursors cannot be destroyed
    BITMAP info{};
    return GetObjectW(image, sizeof info, &info) != 0;
}

} // namespace

} // namespace platform::user

using namespace platform::user;

extern "C" {

PLATFORM_API HANDLE WINAPI LoadImageW(HINSTANCE hInst, LPCWSTR name, UINT type, int cx, int cy, UINT fuLoad) {
    if (!name || cx < 0 || cy < 0 || (fuLoad & LR_LOADFROMFILE) ||
        (type != IMAGE_BITMAP && type != IMAGE_ICON && type != IMAGE_CURSOR)) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return nullptr;
    }
    const bool cursor = type == IMAGE_CURSOR;
    if (type != IMAGE_BITMAP && (fuLoad & LR_DEFAULTSIZE)) {
        if (cx == 0) cx = GetSystemMetrics(cursor ? SM_CXCURSOR : SM_CXICON);
        if (cy == 0) cy = GetSystemMetrics(cursor ? SM_CYCURSOR : SM_CYICON);
    }
    if (!hInst) {
        // The system's own images: its icons and cursors; it offers no bitmaps.
        const WORD id = IS_INTRESOURCE(name) ? static_cast<WORD>(reinterpret_cast<ULONG_PTR>(name)) : 0;
        if (type == IMAGE_ICON) return SystemIcon(id, cx ? cx : GetSystemMetrics(SM_CXICON));
        if (type == IMAGE_CURSOR) return LoadCursorW(nullptr, name);
        SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
        return nullptr;
    }
    const bool shared = (fuLoad & LR_SHARED) != 0;
    const SharedKey key{hInst, type, NameKey(name), cx, cy};
    SharedImages& cache = Shared();
    std::unique_lock guard(cache.lock, std::defer_lock);
    if (shared) {
        guard.lock();
        auto it = cache.images.find(key);
        if (it != cache.images.end() && Alive(type, it->second)) return it->second;
    }
    HANDLE image = type == IMAGE_BITMAP ? LoadBitmapImage(hInst, name, cx, cy, fuLoad)
                                        : LoadIconImage(hInst, name, cursor, cx, cy, shared);
    if (image && shared) cache.images[key] = image;
    return image;
}

PLATFORM_API HICON WINAPI LoadIconW(HINSTANCE hInstance, LPCWSTR lpIconName) {
    return static_cast<HICON>(
        LoadImageW(hInstance, lpIconName, IMAGE_ICON, 0, 0, LR_DEFAULTSIZE | LR_SHARED));
}
}
