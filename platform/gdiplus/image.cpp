// Image and Bitmap: loading, pixel access, LockBits, GDI bitmaps and resources, saving.
#include "platform/gdiplus/image.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "platform/gdi/gdi_object.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/image_codec.h"
#include "platform/gdiplus/image_encoders.h"
#include "platform/kernel/file.h"
#include "platform/module/resource.h"

namespace Gdiplus {

using platform::gdiplus::DecodedImage;

namespace {

// Files and streams larger than this are not pictures we can hold.
constexpr std::size_t kMaxEncodedSize = 256u * 1024 * 1024;

// The formats that Allocate and LockBits accept. They take 3 or 4 bytes per pixel, and the copy
// loops below rely on that: whatever is not 3 is handled as 4. Adding a format here means
// revisiting those loops.
bool SupportedFormat(PixelFormat f) {
    return f == PixelFormat24bppRGB || f == PixelFormat32bppRGB || f == PixelFormat32bppARGB ||
           f == PixelFormat32bppPARGB;
}

} // namespace

// ---- Image ------------------------------------------------------------------------------

Image::Image(const WCHAR* filename, BOOL) { LoadFile(filename); }
// A constructor cannot return a status, so a failed load is kept in lastStatus_ and callers have
// to ask GetLastStatus. The From... factories likewise return an object even when loading failed.
Image::Image(IStream* stream, BOOL) { LoadStream(stream); }
Image::~Image() = default;

Image* Image::FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement) {
    return new Image(filename, useEmbeddedColorManagement);
}

Image* Image::FromStream(IStream* stream, BOOL useEmbeddedColorManagement) {
    return new Image(stream, useEmbeddedColorManagement);
}

// The copy gets its own pixels and starts out unlocked, because a lock belongs to the object on
// which it was taken. The caller owns the result.
Image* Image::Clone() const {
    Image* copy = new Image(*this);
    copy->locked_ = false;
    return copy;
}

// Records failures only: a later success does not wipe out an earlier error, which stays until
// GetLastStatus reads it.
Status Image::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

// Reading the status also resets it to Ok, so a second call in a row returns Ok.
Status Image::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Status Image::GetRawFormat(GUID* format) const {
    if (!format)
        return SetStatus(InvalidParameter);
    *format = rawFormat_;
    return Ok;
}

// Creates the pixel store, one 32-bit value per pixel whatever the format, row by row from the top
// without padding. Formats with alpha start fully transparent, the others opaque black. Size and
// format are set after the store exists, so a refusal leaves them as they were.
bool Image::Allocate(INT width, INT height, PixelFormat format) {
    if (!platform::gdiplus::ImageSizeAllowed(width, height) || !SupportedFormat(format))
        return false;
    try {
        // The product is taken in size_t, since width times height may not fit an INT.
        pixels_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                       IsAlphaPixelFormat(format) ? 0u : 0xFF000000u);
    } catch (const std::bad_alloc&) {
        return false;
    }
    width_ = width;
    height_ = height;
    format_ = format;
    return true;
}

// The common end of file and stream loading. Decoding goes into a local object, so data that
// cannot be decoded leaves the image's own fields alone apart from the status.
void Image::LoadBytes(const std::uint8_t* data, std::size_t size) {
    DecodedImage d;
    Status s = platform::gdiplus::DecodeImage(data, size, &d);
    if (s != Ok) {
        lastStatus_ = s;
        return;
    }
    width_ = d.width;
    height_ = d.height;
    format_ = d.format;
    pixels_ = std::move(d.pixels);
    dpiX_ = static_cast<REAL>(d.dpiX);
    dpiY_ = static_cast<REAL>(d.dpiY);
    rawFormat_ = d.rawFormat;
}

void Image::LoadFile(const WCHAR* filename) {
    if (!filename) {
        lastStatus_ = InvalidParameter;
        return;
    }
    HANDLE f = CreateFileW(filename, GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                           nullptr);
    if (f == INVALID_HANDLE_VALUE) {
        lastStatus_ = FileNotFound;
        return;
    }
    LARGE_INTEGER size{};
    std::vector<std::uint8_t> bytes;
    // The size limit comes before the buffer is allocated, and it also keeps the later cast to
    // DWORD lossless.
    bool ok = GetFileSizeEx(f, &size) && size.QuadPart >= 0 &&
              static_cast<ULONGLONG>(size.QuadPart) <= kMaxEncodedSize;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(size.QuadPart));
        DWORD got = 0;
        // An empty file skips the read and goes on to the decoder, which decides the status. A
        // read that delivers fewer bytes than the file size counts as a failure.
        ok = bytes.empty() || (ReadFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &got, nullptr) &&
                               got == bytes.size());
    }
    CloseHandle(f);
    if (!ok) {
        // Tells a file that is too large from one that could not be read: 300 MB gives
        // OutOfMemory, while a failed size query leaves size at 0 and gives Win32Error.
        lastStatus_ = size.QuadPart > static_cast<LONGLONG>(kMaxEncodedSize) ? OutOfMemory : Win32Error;
        return;
    }
    LoadBytes(bytes.data(), bytes.size());
}

void Image::LoadStream(IStream* stream) {
    if (!stream) {
        lastStatus_ = InvalidParameter;
        return;
    }
    std::vector<std::uint8_t> bytes;
    // The stream is read in pieces because its length is not asked for; the total is checked
    // before each piece is appended, so the buffer stays within kMaxEncodedSize.
    std::uint8_t chunk[65536];
    for (;;) {
        ULONG got = 0;
        HRESULT hr = stream->Read(chunk, sizeof chunk, &got);
        if (FAILED(hr)) {
            lastStatus_ = Win32Error;
            return;
        }
        // Guards against a stream that reports more than it was asked for; without the clamp the
        // insert below would read past the end of chunk.
        if (got > sizeof chunk)
            got = sizeof chunk;
        if (bytes.size() + got > kMaxEncodedSize) {
            lastStatus_ = OutOfMemory;
            return;
        }
        bytes.insert(bytes.end(), chunk, chunk + got);
        // A piece that is not full is taken as the end of the stream.
        if (got < sizeof chunk)
            break;
    }
    LoadBytes(bytes.data(), bytes.size());
}

// Encodes the whole picture in memory before writing, so an encoder failure leaves the stream
// untouched. A write failure can leave part of the data in it.
Status Image::Save(IStream* stream, const CLSID* clsidEncoder, const EncoderParameters* encoderParams) {
    if (!stream || !clsidEncoder)
        return SetStatus(InvalidParameter);
    if (width_ <= 0)
        return SetStatus(WrongState);
    std::vector<std::uint8_t> bytes;
    platform::gdiplus::ImageView view{width_, height_, pixels_.data(), HasAlpha(), dpiX_, dpiY_};
    Status s = platform::gdiplus::EncodeWith(*clsidEncoder, view, encoderParams, &bytes);
    if (s != Ok)
        return SetStatus(s);
    std::size_t done = 0;
    while (done < bytes.size()) {
        // Each write is capped at 1 GiB so that the count fits a ULONG. A short write is an error
        // and is not continued.
        ULONG n = static_cast<ULONG>(std::min<std::size_t>(bytes.size() - done, 1u << 30));
        ULONG written = 0;
        if (FAILED(stream->Write(bytes.data() + done, n, &written)) || written != n)
            return SetStatus(Win32Error);
        done += n;
    }
    return Ok;
}

Status Image::Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams) {
    if (!filename || !clsidEncoder)
        return SetStatus(InvalidParameter);
    if (width_ <= 0)
        return SetStatus(WrongState);
    std::vector<std::uint8_t> bytes;
    platform::gdiplus::ImageView view{width_, height_, pixels_.data(), HasAlpha(), dpiX_, dpiY_};
    Status s = platform::gdiplus::EncodeWith(*clsidEncoder, view, encoderParams, &bytes);
    if (s != Ok)
        return SetStatus(s);
    // The file is created after encoding succeeded, because CREATE_ALWAYS empties an existing
    // file: with an unknown encoder the old picture survives.
    HANDLE f = CreateFileW(filename, GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (f == INVALID_HANDLE_VALUE)
        return SetStatus(Win32Error);
    DWORD written = 0;
    bool ok = WriteFile(f, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
              written == bytes.size();
    // CloseHandle stands first so that it runs even when the write failed; with the operands
    // swapped, the handle would stay open. A failed close also counts as a failed save.
    ok = CloseHandle(f) && ok;
    if (!ok) {
        // Removes the partial file, which is possible here because the handle is already closed.
        DeleteFileW(filename);
        return SetStatus(Win32Error);
    }
    return Ok;
}

// ---- Bitmap -----------------------------------------------------------------------------

Bitmap::Bitmap(const WCHAR* filename, BOOL) { LoadFile(filename); }
Bitmap::Bitmap(IStream* stream, BOOL) { LoadStream(stream); }

Bitmap::Bitmap(INT width, INT height, PixelFormat format) {
    if (!Allocate(width, height, format))
        lastStatus_ = InvalidParameter;
}

// Uses a 32-bit ARGB store and takes just the resolution from the target, so that the bitmap
// matches it in dpi; without a target the default resolution stays.
Bitmap::Bitmap(INT width, INT height, Graphics* target) {
    if (!Allocate(width, height, PixelFormat32bppARGB)) {
        lastStatus_ = InvalidParameter;
        return;
    }
    if (target) {
        dpiX_ = target->GetDpiX();
        dpiY_ = target->GetDpiY();
    }
}

// Copies the caller's rows, so scan0 is not needed after the constructor returns. A negative
// stride is allowed: scan0 then points at the top row, and later rows lie at lower addresses.
Bitmap::Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0) {
    INT bpp = static_cast<INT>(GetPixelFormatSize(format)) / 8;
    // Allocate runs before the stride test, so the failure branch has to undo it by clearing the
    // pixels and the size. The stride must cover a row: 10 pixels of 24 bits need at least 30
    // bytes.
    if (!scan0 || !Allocate(width, height, format) || std::abs(static_cast<long long>(stride)) < 1ll * width * bpp) {
        lastStatus_ = InvalidParameter;
        pixels_.clear();
        width_ = height_ = 0;
        return;
    }
    for (INT y = 0; y < height; ++y) {
        const BYTE* row = scan0 + static_cast<std::ptrdiff_t>(y) * stride;
        std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        for (INT x = 0; x < width; ++x) {
            std::uint32_t p;
            if (bpp == 3) {
                // Bytes lie in the order blue, green, red: 0x10, 0x20, 0x30 becomes 0xFF302010.
                p = 0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) |
                    row[3 * x];
            } else {
                // memcpy is used because the caller's rows need not be aligned for 32-bit reads.
                // ARGB input is premultiplied to suit the store, RGB gets an opaque alpha in place
                // of its unused byte, and PARGB already has the stored form.
                std::memcpy(&p, row + 4 * x, 4);
                if (format == PixelFormat32bppARGB)
                    p = platform::gdiplus::Premultiply(p);
                else if (format == PixelFormat32bppRGB)
                    p |= 0xFF000000u;
            }
            dst[x] = p;
        }
    }
}

Bitmap::Bitmap(HBITMAP hbm, HPALETTE) { FromGdiBitmap(hbm); }
Bitmap::Bitmap(const BITMAPINFO* info, void* bits) { FromDibRows(info, bits); }

// Loads a bitmap resource. Each step depends on the one before, and a failure anywhere ends in a
// null pointer or a zero size, which the one test below catches. The resource memory belongs to
// the module and is not freed.
Bitmap::Bitmap(HINSTANCE hInstance, const WCHAR* bitmapName) {
    HRSRC res = FindResourceW(hInstance, bitmapName, RT_BITMAP);
    HGLOBAL data = res ? LoadResource(hInstance, res) : nullptr;
    const auto* bytes = data ? static_cast<const std::uint8_t*>(LockResource(data)) : nullptr;
    DWORD size = res ? SizeofResource(hInstance, res) : 0;
    if (!bytes || size == 0) {
        lastStatus_ = InvalidParameter;
        return;
    }
    DecodedImage d;
    // Bitmap resources normally begin directly with the info header, but some data carries the
    // file header too. Its "BM" mark tells the decoder which layout to expect.
    bool file = size >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    Status s = platform::gdiplus::DecodeBmp(bytes, size, file, &d);
    if (s != Ok) {
        lastStatus_ = s;
        return;
    }
    width_ = d.width;
    height_ = d.height;
    format_ = d.format;
    pixels_ = std::move(d.pixels);
    rawFormat_ = ImageFormatMemoryBMP;
}

Bitmap::~Bitmap() = default;

Bitmap* Bitmap::FromFile(const WCHAR* f, BOOL u) { return new Bitmap(f, u); }
Bitmap* Bitmap::FromStream(IStream* s, BOOL u) { return new Bitmap(s, u); }
Bitmap* Bitmap::FromHBITMAP(HBITMAP hbm, HPALETTE hpal) { return new Bitmap(hbm, hpal); }
Bitmap* Bitmap::FromBITMAPINFO(const BITMAPINFO* info, void* bits) { return new Bitmap(info, bits); }
Bitmap* Bitmap::FromResource(HINSTANCE h, const WCHAR* name) { return new Bitmap(h, name); }

// Copies the pixels out of the GDI bitmap, so hbm stays with the caller and may be deleted
// afterwards.
void Bitmap::FromGdiBitmap(HBITMAP hbm) {
    BITMAP bm{};
    if (!hbm || GetObjectW(hbm, sizeof bm, &bm) < static_cast<int>(sizeof bm) ||
        !Allocate(bm.bmWidth, bm.bmHeight, PixelFormat32bppRGB)) {
        lastStatus_ = InvalidParameter;
        return;
    }
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    // A negative height asks for rows from the top down, the order of pixels_; a positive one
    // would turn the picture upside down.
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    // Anything but the full number of rows is a failure, and the store is dropped rather than kept
    // half filled.
    if (GetDIBits(nullptr, hbm, 0, static_cast<UINT>(height_), pixels_.data(), &info, DIB_RGB_COLORS) != height_) {
        lastStatus_ = InvalidParameter;
        pixels_.clear();
        width_ = height_ = 0;
        return;
    }
    // The fourth byte of a 32-bit RGB row carries no alpha, so it is set to opaque, as the store
    // expects for formats without alpha.
    for (std::uint32_t& p : pixels_)
        p |= 0xFF000000u;
}

void Bitmap::FromDibRows(const BITMAPINFO* info, const void* bits) {
    if (!info || !bits) {
        lastStatus_ = InvalidParameter;
        return;
    }
    const BITMAPINFOHEADER& h = info->bmiHeader;
    int bpp = h.biBitCount;
    // The height is negated in 64 bits, because the smallest INT has no positive counterpart. The
    // cap of 1 << 30 below keeps the cast back to INT in range.
    long long hgt = h.biHeight < 0 ? -static_cast<long long>(h.biHeight) : h.biHeight;
    if (h.biCompression != BI_RGB || (bpp != 24 && bpp != 32) ||
        !Allocate(h.biWidth, static_cast<INT>(std::min<long long>(hgt, 1ll << 30)), PixelFormat32bppRGB)) {
        lastStatus_ = InvalidParameter;
        return;
    }
    // DIB rows are padded to 4 bytes: 5 pixels of 24 bits are 120 bits, (120 + 31) / 32 = 4 units,
    // so 16 bytes.
    std::size_t stride = ((static_cast<std::size_t>(width_) * static_cast<std::size_t>(bpp) + 31) / 32) * 4;
    const auto* base = static_cast<const std::uint8_t*>(bits);
    for (INT y = 0; y < height_; ++y) {
        // A positive height means the bottom row comes first: with 10 rows, picture row 0 is read
        // from row 9 of the data. A negative height means the rows are already in picture order.
        const std::uint8_t* row = base + stride * static_cast<std::size_t>(h.biHeight < 0 ? y : height_ - 1 - y);
        std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width_);
        for (INT x = 0; x < width_; ++x) {
            const std::uint8_t* p = row + static_cast<std::size_t>(x) * static_cast<std::size_t>(bpp / 8);
            dst[x] = 0xFF000000u | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[1]) << 8) | p[0];
        }
    }
}

// Like Image::Clone, but it also resets the lock record, so the copy carries neither a staging
// buffer nor the rectangle of a lock held on the source.
Image* Bitmap::Clone() const {
    Bitmap* copy = new Bitmap(*this);
    copy->locked_ = false;
    copy->lock_ = Lock{};
    return copy;
}

// Copies a part of the picture into a new bitmap, converting the pixels as needed. A bad rectangle
// or format still returns an object, with InvalidParameter as its status, and the caller owns it
// either way.
Bitmap* Bitmap::Clone(INT x, INT y, INT width, INT height, PixelFormat format) const {
    Bitmap* copy = new Bitmap();
    // Written as x > width_ - width because x + width could overflow. With width_ 10 and width 5,
    // x may be at most 5.
    if (x < 0 || y < 0 || width <= 0 || height <= 0 || x > width_ - width || y > height_ - height ||
        !copy->Allocate(width, height, format)) {
        copy->lastStatus_ = InvalidParameter;
        return copy;
    }
    copy->dpiX_ = dpiX_;
    copy->dpiY_ = dpiY_;
    for (INT row = 0; row < height; ++row)
        for (INT col = 0; col < width; ++col) {
            std::uint32_t p = pixels_[static_cast<std::size_t>(y + row) * static_cast<std::size_t>(width_) +
                                      static_cast<std::size_t>(x + col)];
            // Alpha formats are stored premultiplied, so dropping the alpha must restore the full
            // colour first: 0x80800000 becomes 0x80FF0000 and then 0xFFFF0000. Between ARGB and
            // PARGB nothing changes, since both share the stored form.
            if (!IsAlphaPixelFormat(format))
                p = (HasAlpha() ? platform::gdiplus::Unpremultiply(p) : p) | 0xFF000000u;
            else if (!HasAlpha())
                p |= 0xFF000000u;
            copy->pixels_[static_cast<std::size_t>(row) * static_cast<std::size_t>(width) + static_cast<std::size_t>(col)] = p;
        }
    return copy;
}

Bitmap* Bitmap::Clone(const Rect& rect, PixelFormat format) const {
    return Clone(rect.X, rect.Y, rect.Width, rect.Height, format);
}

// Returns straight colour, undoing the premultiplication. It also works while the bitmap is
// locked, but then shows the pixels as they were before UnlockBits writes back.
Status Bitmap::GetPixel(INT x, INT y, Color* color) const {
    if (!color || x < 0 || y < 0 || x >= width_ || y >= height_)
        return SetStatus(InvalidParameter);
    std::uint32_t p = pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    *color = Color(HasAlpha() ? platform::gdiplus::Unpremultiply(p) : (p | 0xFF000000u));
    return Ok;
}

Status Bitmap::SetPixel(INT x, INT y, const Color& color) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_)
        return SetStatus(InvalidParameter);
    // Refused during a lock, since UnlockBits may overwrite the rectangle and lose the change.
    if (locked_)
        return SetStatus(WrongState);
    std::uint32_t v = color.GetValue();
    pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)] =
        HasAlpha() ? platform::gdiplus::Premultiply(v) : (v | 0xFF000000u);
    return Ok;
}

// Hands out a rectangle of pixels in the requested format, through a buffer of its own or one the
// caller supplies. The caller works on that copy, and the bitmap changes when UnlockBits runs. One
// lock can be held at a time.
Status Bitmap::LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* data) {
    if (!data || !SupportedFormat(format) || (flags & (ImageLockModeRead | ImageLockModeWrite)) == 0)
        return SetStatus(InvalidParameter);
    if (locked_)
        return SetStatus(WrongState);
    Rect r = rect ? *rect : Rect(0, 0, width_, height_);
    if (r.X < 0 || r.Y < 0 || r.Width <= 0 || r.Height <= 0 || r.X > width_ - r.Width || r.Y > height_ - r.Height)
        return SetStatus(InvalidParameter);
    int bpp = static_cast<int>(GetPixelFormatSize(format)) / 8;
    // Rows are padded to 4 bytes: 5 pixels of 3 bytes give (15 + 3) / 4 = 4, so 16 bytes.
    std::size_t stride = ((static_cast<std::size_t>(r.Width) * static_cast<std::size_t>(bpp) + 3) / 4) * 4;
    bool user = (flags & ImageLockModeUserInputBuf) != 0;
    if (user && !data->Scan0)
        return SetStatus(InvalidParameter);
    std::uint8_t* base;
    std::ptrdiff_t outStride;
    if (user) {
        base = static_cast<std::uint8_t*>(data->Scan0);
        outStride = data->Stride;
        if (std::abs(static_cast<long long>(outStride)) < static_cast<long long>(r.Width) * bpp)
            return SetStatus(InvalidParameter);
        // No staging buffer is needed here, as the caller's memory serves in its place and must
        // stay valid until UnlockBits.
        lock_.buffer.clear();
    } else {
        // Zero-filled, and pixels are copied in only for a read lock. With a write-only lock the
        // caller must fill the whole rectangle, because zeros left in it are written back too.
        lock_.buffer.assign(stride * static_cast<std::size_t>(r.Height), 0);
        base = lock_.buffer.data();
        outStride = static_cast<std::ptrdiff_t>(stride);
    }
    if (flags & ImageLockModeRead) {
        for (INT y = 0; y < r.Height; ++y) {
            std::uint8_t* row = base + y * outStride;
            const std::uint32_t* src = pixels_.data() + static_cast<std::size_t>(r.Y + y) * static_cast<std::size_t>(width_) +
                                       static_cast<std::size_t>(r.X);
            for (INT x = 0; x < r.Width; ++x) {
                std::uint32_t p = src[x];
                // Converts from the stored form: PARGB callers get the premultiplied value, the
                // others the straight one. A stored 0x80800000 reads as 0x80FF0000 in ARGB.
                std::uint32_t straight = HasAlpha() ? platform::gdiplus::Unpremultiply(p) : (p | 0xFF000000u);
                if (bpp == 3) {
                    row[3 * x] = static_cast<std::uint8_t>(straight);
                    row[3 * x + 1] = static_cast<std::uint8_t>(straight >> 8);
                    row[3 * x + 2] = static_cast<std::uint8_t>(straight >> 16);
                } else {
                    std::uint32_t v = format == PixelFormat32bppPARGB ? (HasAlpha() ? p : (p | 0xFF000000u)) : straight;
                    std::memcpy(row + 4 * x, &v, 4);
                }
            }
        }
    }
    // UnlockBits takes the rectangle, flags and format from this record, not from the caller's
    // BitmapData.
    lock_.rect = r;
    lock_.flags = flags;
    lock_.format = format;
    data->Width = static_cast<UINT>(r.Width);
    data->Height = static_cast<UINT>(r.Height);
    data->Stride = static_cast<INT>(outStride);
    data->PixelFormat = format;
    data->Scan0 = base;
    data->Reserved = 0;
    locked_ = true;
    return Ok;
}

// Ends the lock and, for a write lock, converts the buffer back into the store. Pass the
// BitmapData that LockBits filled in, since Scan0 and Stride are read from it. A read-only lock
// discards changes made to the buffer.
Status Bitmap::UnlockBits(BitmapData* data) {
    if (!data)
        return SetStatus(InvalidParameter);
    if (!locked_)
        return SetStatus(WrongState);
    locked_ = false;
    if (lock_.flags & ImageLockModeWrite) {
        const Rect& r = lock_.rect;
        int bpp = static_cast<int>(GetPixelFormatSize(lock_.format)) / 8;
        const auto* base = static_cast<const std::uint8_t*>(data->Scan0);
        if (!base)
            return SetStatus(InvalidParameter);
        for (INT y = 0; y < r.Height; ++y) {
            const std::uint8_t* row = base + static_cast<std::ptrdiff_t>(y) * data->Stride;
            std::uint32_t* dst = pixels_.data() + static_cast<std::size_t>(r.Y + y) * static_cast<std::size_t>(width_) +
                                 static_cast<std::size_t>(r.X);
            for (INT x = 0; x < r.Width; ++x) {
                std::uint32_t v;
                if (bpp == 3) {
                    v = 0xFF000000u | (std::uint32_t(row[3 * x + 2]) << 16) | (std::uint32_t(row[3 * x + 1]) << 8) |
                        row[3 * x];
                } else {
                    std::memcpy(&v, row + 4 * x, 4);
                    if (lock_.format == PixelFormat32bppRGB)
                        v |= 0xFF000000u;
                }
                // The reverse of the conversion in LockBits. For a bitmap with alpha, straight
                // 0x80FF0000 is stored as 0x80800000; for one without, premultiplied input regains
                // its full colour and the alpha is forced to 255.
                if (HasAlpha())
                    dst[x] = lock_.format == PixelFormat32bppPARGB ? v : platform::gdiplus::Premultiply(v);
                else
                    dst[x] = (lock_.format == PixelFormat32bppPARGB ? platform::gdiplus::Unpremultiply(v) : v) |
                             0xFF000000u;
            }
        }
    }
    lock_.buffer.clear();
    // clear alone would keep the capacity, so this asks for the memory to be released. Scan0 from
    // an internal buffer must not be used after this.
    lock_.buffer.shrink_to_fit();
    return Ok;
}

Status Bitmap::SetResolution(REAL xdpi, REAL ydpi) {
    // Written as !(xdpi > 0) so that NaN is refused along with zero and negative values, since
    // comparisons with NaN are false. isfinite then rules out infinity.
    if (!(xdpi > 0) || !(ydpi > 0) || !std::isfinite(xdpi) || !std::isfinite(ydpi))
        return SetStatus(InvalidParameter);
    dpiX_ = xdpi;
    dpiY_ = ydpi;
    return Ok;
}

// Creates a top-down 32-bit DIB section with the picture laid over the background. On success the
// caller owns the handle and frees it with DeleteObject; out is null after a failure past the
// first check.
Status Bitmap::GetHBITMAP(const Color& background, HBITMAP* out) {
    if (!out || width_ <= 0)
        return SetStatus(InvalidParameter);
    *out = nullptr;
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width_;
    info.bmiHeader.biHeight = -height_;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP hbm = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!hbm || !bits)
        return SetStatus(Win32Error);
    std::uint32_t bg = platform::gdiplus::Premultiply(background.GetValue());
    auto* dst = static_cast<std::uint32_t*>(bits);
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        std::uint32_t p = HasAlpha() ? pixels_[i] : (pixels_[i] | 0xFF000000u);
        // The share of the background that shows through. Half-transparent red 0x80800000 over
        // white has inv 127, so red is 128 + 127 = 255 and green 0 + 127 = 127. Adding 127 before
        // dividing by 255 rounds to the nearest value.
        std::uint32_t inv = 255 - (p >> 24);
        // Source over the background, both premultiplied.
        auto ch = [&](int shift) {
            return ((p >> shift) & 0xff) + (((bg >> shift) & 0xff) * inv + 127) / 255;
        };
        dst[i] = (ch(24) << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
    }
    *out = hbm;
    return Ok;
}

} // namespace Gdiplus
