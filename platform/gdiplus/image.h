// Image and Bitmap: pictures decoded from PNG, JPEG and BMP files or streams, made from GDI
// bitmaps and resources, read and written pixel by pixel or through LockBits, and encoded
// back to those formats.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdi/bitmap.h"
#include "platform/gdiplus/com_stream.h"
#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Graphics;

// Raw formats GetRawFormat answers.
inline constexpr GUID ImageFormatMemoryBMP = {0xb96b3caa, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
inline constexpr GUID ImageFormatBMP = {0xb96b3cab, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
inline constexpr GUID ImageFormatJPEG = {0xb96b3cae, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
inline constexpr GUID ImageFormatPNG = {0xb96b3caf, 0x0728, 0x11d3, {0x9d, 0x7b, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

class PLATFORM_API Image {
public:
    // The picture is decoded at once; a file or stream that does not hold a PNG, JPEG or BMP
    // picture leaves an image whose GetLastStatus reports why (and whose size is 0 x 0).
    explicit Image(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    explicit Image(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Image* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    static Image* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    virtual ~Image();
    virtual Image* Clone() const;

    UINT GetWidth() const { return static_cast<UINT>(width_); }
    UINT GetHeight() const { return static_cast<UINT>(height_); }
    PixelFormat GetPixelFormat() const { return format_; }
    ImageType GetType() const { return width_ > 0 ? ImageTypeBitmap : ImageTypeUnknown; }
    REAL GetHorizontalResolution() const { return dpiX_; }
    REAL GetVerticalResolution() const { return dpiY_; }
    Status GetRawFormat(GUID* format) const;
    // Encoders come from GetImageEncoders: PNG, JPEG (EncoderQuality 0-100) and BMP.
    Status Save(const WCHAR* filename, const CLSID* clsidEncoder, const EncoderParameters* encoderParams = nullptr);
    Status Save(IStream* stream, const CLSID* clsidEncoder, const EncoderParameters* encoderParams = nullptr);
    Status GetLastStatus() const;

    // The pixels, for the layer: premultiplied ARGB words for formats with alpha, 0xFFRRGGBB
    // words otherwise, rows top-down without padding.
    std::uint32_t* Words() { return pixels_.data(); }
    const std::uint32_t* Words() const { return pixels_.data(); }
    bool HasAlpha() const { return IsAlphaPixelFormat(format_) != FALSE; }
    bool Locked() const { return locked_; }

protected:
    Image() = default;
    Image(const Image&) = default;
    Image& operator=(const Image&) = default;
    Status SetStatus(Status s) const;
    void LoadBytes(const std::uint8_t* data, std::size_t size);
    void LoadFile(const WCHAR* filename);
    void LoadStream(IStream* stream);
    bool Allocate(INT width, INT height, PixelFormat format);

    INT width_ = 0;
    INT height_ = 0;
    PixelFormat format_ = PixelFormat32bppARGB;
    REAL dpiX_ = 96;
    REAL dpiY_ = 96;
    GUID rawFormat_ = ImageFormatMemoryBMP;
    std::vector<std::uint32_t> pixels_;
    bool locked_ = false;
    mutable Status lastStatus_ = Ok;
};

class PLATFORM_API Bitmap : public Image {
public:
    explicit Bitmap(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    explicit Bitmap(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    // Starts transparent black (opaque black for formats without alpha). Formats: 24bppRGB,
    // 32bppRGB, 32bppARGB, 32bppPARGB.
    Bitmap(INT width, INT height, PixelFormat format = PixelFormat32bppARGB);
    // Copies the caller's rows (a negative stride: scan0 is the last row in memory).
    Bitmap(INT width, INT height, INT stride, PixelFormat format, BYTE* scan0);
    Bitmap(INT width, INT height, Graphics* target);
    // A copy of a GDI bitmap's pixels (32bppRGB); the palette is not used.
    Bitmap(HBITMAP hbm, HPALETTE hpal);
    // A copy of a 24- or 32-bit BI_RGB device-independent bitmap.
    Bitmap(const BITMAPINFO* gdiBitmapInfo, void* gdiBitmapData);
    // A BITMAP resource of the module (the whole .bmp file, or a packed DIB).
    Bitmap(HINSTANCE hInstance, const WCHAR* bitmapName);
    ~Bitmap() override;

    static Bitmap* FromFile(const WCHAR* filename, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromStream(IStream* stream, BOOL useEmbeddedColorManagement = FALSE);
    static Bitmap* FromHBITMAP(HBITMAP hbm, HPALETTE hpal);
    static Bitmap* FromBITMAPINFO(const BITMAPINFO* gdiBitmapInfo, void* gdiBitmapData);
    static Bitmap* FromResource(HINSTANCE hInstance, const WCHAR* bitmapName);

    Image* Clone() const override;
    Bitmap* Clone(const Rect& rect, PixelFormat format) const;
    Bitmap* Clone(INT x, INT y, INT width, INT height, PixelFormat format) const;
    Status GetPixel(INT x, INT y, Color* color) const;
    Status SetPixel(INT x, INT y, const Color& color);
    // Rows of the rectangle in the asked format (24bppRGB, 32bppRGB, 32bppARGB, 32bppPARGB)
    // in a buffer of the bitmap's; with ImageLockModeWrite, UnlockBits writes them back.
    Status LockBits(const Rect* rect, UINT flags, PixelFormat format, BitmapData* lockedBitmapData);
    Status UnlockBits(BitmapData* lockedBitmapData);
    Status SetResolution(REAL xdpi, REAL ydpi);
    // A 32-bit top-down DIB section of the picture laid over the background colour.
    Status GetHBITMAP(const Color& colorBackground, HBITMAP* hbmReturn);

private:
    Bitmap() = default;
    void FromGdiBitmap(HBITMAP hbm);
    void FromDibRows(const BITMAPINFO* info, const void* bits);

    struct Lock {
        Rect rect;
        UINT flags = 0;
        PixelFormat format = 0;
        std::vector<std::uint8_t> buffer;
    } lock_;
};

// Encoders and decoders, listed as GDI+ lists them. The codec information (strings
// included) stays valid for the life of the process.
PLATFORM_API Status GetImageEncodersSize(UINT* numEncoders, UINT* size);
PLATFORM_API Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders);
PLATFORM_API Status GetImageDecodersSize(UINT* numDecoders, UINT* size);
PLATFORM_API Status GetImageDecoders(UINT numDecoders, UINT size, ImageCodecInfo* decoders);

} // namespace Gdiplus
