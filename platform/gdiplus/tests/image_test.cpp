// Images: round trips through the encoders, hostile inputs, pixel access, colour keys and
// GDI bitmaps.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdiplus/tests/gdiplus_test_support.h"

namespace {

using namespace Gdiplus;
using gdiplus_test::EncoderFor;
using gdiplus_test::Pixel;

// Checks image handling by saving bitmaps to memory streams or files, loading them back and
// comparing status, size and pixels. Encode saves through an encoder and StreamBytes copies the
// stream out, so that a test can load, cut or damage plain bytes. RoundTrip runs its two tests
// once for each Format, while other tests build BMP files by hand, field by field, to reach the
// reader without an encoder. The rest go through pixel access, drawing, the encoder list and GDI
// handles.
std::vector<BYTE> StreamBytes(IStream* s) {
    STATSTG st{};
    s->Stat(&st, STATFLAG_NONAME);
    std::vector<BYTE> out(static_cast<size_t>(st.cbSize.QuadPart));
    LARGE_INTEGER zero{};
    s->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG got = 0;
    if (!out.empty())
        s->Read(out.data(), static_cast<ULONG>(out.size()), &got);
    return out;
}

std::vector<BYTE> Encode(Bitmap& b, const wchar_t* mime) {
    IStream* s = SHCreateMemStream(nullptr, 0);
    CLSID clsid = EncoderFor(mime);
    // Only EXPECT can be used here: the ASSERT macros return without a value, which a function
    // returning bytes does not allow.
    EXPECT_EQ(b.Save(s, &clsid), Ok);
    std::vector<BYTE> bytes = StreamBytes(s);
    s->Release();
    return bytes;
}

// A picture with distinct colours in its corners and a gradient across.
void Paint(Bitmap& b) {
    // Red follows x and green follows y. At 24 x 16 the largest values are 23 * 8 = 184 and 15 * 8
    // = 120, so neither wraps in a BYTE, and a swapped axis or a flipped row shows up as a wrong
    // colour.
    for (INT y = 0; y < static_cast<INT>(b.GetHeight()); ++y)
        for (INT x = 0; x < static_cast<INT>(b.GetWidth()); ++x)
            b.SetPixel(x, y, Color(255, static_cast<BYTE>(x * 8), static_cast<BYTE>(y * 8), 128));
}

// One encoder and what a load must give back: tolerance is the largest difference allowed in a
// colour channel, raw the format id the loaded image must report.
struct Format {
    const wchar_t* mime;
    int tolerance; // JPEG is lossy
    GUID raw;
};

class RoundTrip : public ::testing::TestWithParam<Format> {};

TEST_P(RoundTrip, StreamSaveAndLoadKeepThePixels) {
    const Format& f = GetParam();
    Bitmap src(24, 16, PixelFormat32bppRGB);
    Paint(src);
    std::vector<BYTE> bytes = Encode(src, f.mime);
    ASSERT_GT(bytes.size(), 20u);
    IStream* in = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    Bitmap back(in);
    // The test gives up its reference before any pixel is read, so the bitmap has to hold the
    // stream itself or have decoded it by now.
    in->Release();
    ASSERT_EQ(back.GetLastStatus(), Ok);
    ASSERT_EQ(back.GetWidth(), 24u);
    ASSERT_EQ(back.GetHeight(), 16u);
    GUID raw;
    back.GetRawFormat(&raw);
    EXPECT_TRUE(raw == f.raw);
    int worst = 0;
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 24; ++x) {
            ARGB a = Pixel(src, x, y), b = Pixel(back, x, y);
            // Shifts 0, 8 and 16 compare blue, green and red; alpha is left out here and must be
            // exactly 255 below, even for the lossy format.
            for (int s = 0; s < 24; s += 8)
                worst = std::max(worst, std::abs(static_cast<int>((a >> s) & 0xff) - static_cast<int>((b >> s) & 0xff)));
            EXPECT_EQ(b >> 24, 0xFFu);
        }
    EXPECT_LE(worst, f.tolerance);
}

// Every truncation and a run of damaged bytes give an error status, never a crash.
TEST_P(RoundTrip, TruncatedAndDamagedInputFailsCleanly) {
    const Format& f = GetParam();
    Bitmap src(24, 16, PixelFormat32bppRGB);
    Paint(src);
    std::vector<BYTE> bytes = Encode(src, f.mime);
    // Tries each length from 0 to 63, then 64, 71, 78 and so on. The full length is not reached,
    // because n stays below bytes.size().
    for (size_t n = 0; n < bytes.size(); n += (n < 64 ? 1 : 7)) {
        IStream* in = SHCreateMemStream(bytes.data(), static_cast<UINT>(n));
        Bitmap cut(in);
        in->Release();
        EXPECT_NE(cut.GetLastStatus(), Ok) << "cut at " << n;
        // A failed load must also report no size, so that a caller looping over the width does
        // nothing.
        EXPECT_EQ(cut.GetWidth(), 0u);
    }
    // Starts at 2, which leaves the "BM" of a BMP whole, so that the damage gets past the
    // signature check and into the header fields. Each pass spoils up to four bytes, and the
    // window starts no later than byte 79.
    for (size_t at = 2; at < std::min<size_t>(bytes.size(), 80); ++at) {
        std::vector<BYTE> bad = bytes;
        // XOR with a value other than zero changes every byte it touches; the inner bound cuts the
        // window short at the end of the data.
        for (size_t i = at; i < std::min(bad.size(), at + 4); ++i)
            bad[i] = static_cast<BYTE>(bad[i] ^ 0xA5);
        IStream* in = SHCreateMemStream(bad.data(), static_cast<UINT>(bad.size()));
        Bitmap damaged(in); // may load or fail; must not crash or read out of bounds
        in->Release();
        if (damaged.GetLastStatus() == Ok) {
            EXPECT_GT(damaged.GetWidth(), 0u);
        }
    }
}

// The lossless formats must match exactly, hence tolerance 0; JPEG may be off by 40 in a channel.
INSTANTIATE_TEST_SUITE_P(Formats, RoundTrip,
                         ::testing::Values(Format{L"image/png", 0, ImageFormatPNG}, Format{L"image/bmp", 0, ImageFormatBMP},
                                           Format{L"image/jpeg", 40, ImageFormatJPEG}));

TEST(GdiplusImage, PngKeepsAlpha) {
    Bitmap src(4, 4, PixelFormat32bppARGB);
    src.SetPixel(1, 1, Color(0x80, 0x20, 0x40, 0xFF));
    for (const wchar_t* mime : {L"image/png", L"image/bmp"}) {
        std::vector<BYTE> bytes = Encode(src, mime);
        IStream* in = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
        Bitmap back(in);
        in->Release();
        ASSERT_EQ(back.GetLastStatus(), Ok);
        ARGB p = Pixel(back, 1, 1);
        EXPECT_EQ(p >> 24, 0x80u);
        EXPECT_NEAR(static_cast<int>(p & 0xff), 0xFF, 2);
        // Pixel (0, 0) was never set: a new ARGB bitmap starts fully transparent, and that must
        // survive the trip too.
        EXPECT_EQ(Pixel(back, 0, 0) >> 24, 0u);
    }
}

TEST(GdiplusImage, OversizedAndUnknownInput) {
    // A BMP header that claims 100000 x 100000 pixels.
    BYTE bmp[54] = {'B', 'M'};
    // The pixel data starts at 54 = 14 bytes of file header + 40 of info header, which is also
    // where this input ends.
    bmp[10] = 54;
    bmp[14] = 40;
    // At 24 bits a row takes 300,000 bytes and the picture 30,000,000,000, more than 32 bits can
    // count. The reader has to refuse the size instead of allocating a wrapped product.
    const int side = 100000;
    std::memcpy(bmp + 18, &side, 4);
    std::memcpy(bmp + 22, &side, 4);
    bmp[26] = 1;
    bmp[28] = 24;
    IStream* in = SHCreateMemStream(bmp, sizeof bmp);
    Bitmap big(in);
    in->Release();
    EXPECT_NE(big.GetLastStatus(), Ok);
    BYTE text[] = "not a picture at all";
    in = SHCreateMemStream(text, sizeof text);
    Bitmap unknown(in);
    in->Release();
    // Data that no decoder recognises has its own status, distinct from that of a file that is not
    // there.
    EXPECT_EQ(unknown.GetLastStatus(), UnknownImageFormat);
    Bitmap missing(L"/nonexistent/picture.png");
    EXPECT_EQ(missing.GetLastStatus(), FileNotFound);
}

TEST(GdiplusImage, PalettedBmpIsRead) {
    // 2 x 2, 8 bits, two palette entries, bottom-up rows padded to 4 bytes.
    std::vector<BYTE> f(14 + 40 + 8 + 8, 0);
    // The numbers set one by one are below 256, so writing the low byte of each little-endian
    // field is enough; the rest stays zero.
    f[0] = 'B';
    f[1] = 'M';
    // Pixels start at 14 + 40 + 8 = 62. Each row holds two indices and two bytes of padding, so
    // the second stored row starts at 66.
    f[10] = 14 + 40 + 8;
    f[14] = 40;
    f[18] = 2;
    f[22] = 2;
    f[26] = 1;
    f[28] = 8;
    f[46] = 2;                                   // colours used
    // Palette entries are stored as blue, green, red and a reserved byte, so 0, 0, 255, 0 is red.
    BYTE pal[8] = {0, 0, 255, 0, 255, 0, 0, 0}; // red, blue
    std::memcpy(f.data() + 54, pal, 8);
    f[62] = 1; // bottom row: blue, red
    f[63] = 0;
    f[66] = 0; // top row: red, blue
    f[67] = 1;
    IStream* in = SHCreateMemStream(f.data(), static_cast<UINT>(f.size()));
    Bitmap b(in);
    in->Release();
    ASSERT_EQ(b.GetLastStatus(), Ok);
    EXPECT_EQ(Pixel(b, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(Pixel(b, 1, 0), 0xFF0000FFu);
    EXPECT_EQ(Pixel(b, 0, 1), 0xFF0000FFu);
    // An index beyond the palette reads as black rather than past it.
    f[66] = 200;
    in = SHCreateMemStream(f.data(), static_cast<UINT>(f.size()));
    Bitmap odd(in);
    in->Release();
    EXPECT_EQ(Pixel(odd, 0, 0), 0xFF000000u);
}

// A bit-field mask with a gap (here the alpha mask 0xFF000100) carried bits beyond its run into
// the channel: the picture read as fully transparent and lost its colours. Such a mask is
// refused; the same picture with the mask 0xFF000000 (and an opaque pixel) reads.
TEST(GdiplusImage, BitFieldMaskWithAGapIsRefused) {
    const std::string path = std::string(PLATFORM_GDIPLUS_TEST_DIR) + "/fixtures/gapped_alpha_mask.bmp";
    Bitmap gapped(gdiplus_test::Wide(path).c_str());
    EXPECT_EQ(gapped.GetLastStatus(), InvalidParameter);
    EXPECT_EQ(gapped.GetWidth(), 0u);

    std::ifstream in(path, std::ios::binary);
    std::vector<BYTE> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Guards the fixed offsets written below: a fixture that is absent gives an empty vector, and
    // the memcpy would run past its end.
    ASSERT_EQ(bytes.size(), 126u);
    const std::uint32_t alphaMask = 0xFF000000u;
    // Byte 66: past the 14-byte file header and 52 bytes into the info header, where the alpha
    // mask is kept.
    std::memcpy(bytes.data() + 14 + 52, &alphaMask, 4);
    // The pixel is the last four bytes, 122 to 125, stored little-endian, so its top byte is the
    // last one.
    bytes[125] = 0xFF; // the pixel's alpha byte
    IStream* stream = SHCreateMemStream(bytes.data(), static_cast<UINT>(bytes.size()));
    Bitmap whole(stream);
    stream->Release();
    ASSERT_EQ(whole.GetLastStatus(), Ok);
    EXPECT_EQ(Pixel(whole, 0, 0), 0xFF204080u);
}

TEST(GdiplusImage, FileSaveAndLoad) {
    Bitmap src(8, 8, PixelFormat32bppRGB);
    Paint(src);
    std::string path = ::testing::TempDir() + "gdiplus_image_test.png";
    std::wstring wpath = gdiplus_test::Wide(path);
    CLSID png = EncoderFor(L"image/png");
    ASSERT_EQ(src.Save(wpath.c_str(), &png), Ok);
    Image* img = Image::FromFile(wpath.c_str());
    ASSERT_EQ(img->GetLastStatus(), Ok);
    EXPECT_EQ(img->GetWidth(), 8u);
    // Deleted before the file is removed, since GDI+ may keep a file locked for as long as the
    // image made from it lives.
    delete img;
    std::remove(path.c_str());
    CLSID unknown{};
    // FileNotFound speaks of the encoder here, not of the path, which took the PNG save above.
    EXPECT_EQ(src.Save(wpath.c_str(), &unknown), FileNotFound);
}

TEST(GdiplusImage, StreamOnGlobalMemory) {
    Bitmap src(5, 3, PixelFormat32bppRGB);
    Paint(src);
    std::vector<BYTE> bytes = Encode(src, L"image/png");
    // A movable block has no fixed address, so it has to be locked for the copy and unlocked again
    // before the stream takes it.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bytes.size());
    std::memcpy(GlobalLock(mem), bytes.data(), bytes.size());
    GlobalUnlock(mem);
    IStream* s = nullptr;
    // TRUE hands the block to the stream, which frees it on its last release; the test must not
    // free mem itself after this.
    ASSERT_EQ(CreateStreamOnHGlobal(mem, TRUE, &s), S_OK);
    Bitmap back(s);
    EXPECT_EQ(back.GetLastStatus(), Ok);
    EXPECT_EQ(back.GetWidth(), 5u);
    // The caller's block cannot grow.
    ULONG written = 0;
    EXPECT_EQ(s->Write(bytes.data(), 16, &written), STG_E_MEDIUMFULL);
    s->Release(); // frees the block
    // Without a block from the caller the stream makes its own, and that one has to grow to hold
    // the whole BMP.
    IStream* own = nullptr;
    ASSERT_EQ(CreateStreamOnHGlobal(nullptr, TRUE, &own), S_OK);
    CLSID bmp = EncoderFor(L"image/bmp");
    EXPECT_EQ(src.Save(own, &bmp), Ok);
    own->Release();
}

TEST(GdiplusImage, LockBitsRoundTrip) {
    Bitmap b(6, 4, PixelFormat32bppARGB);
    b.SetPixel(2, 1, Color(0x80, 0xFF, 0, 0));
    BitmapData data;
    Rect r(1, 1, 3, 2);
    ASSERT_EQ(b.LockBits(&r, ImageLockModeRead | ImageLockModeWrite, PixelFormat32bppARGB, &data), Ok);
    // A second lock is refused while the first is held. It is given the same data, which is read
    // right after, so the refusal must leave it as it was.
    EXPECT_EQ(b.LockBits(&r, ImageLockModeRead, PixelFormat32bppARGB, &data), WrongState);
    auto* row0 = static_cast<ARGB*>(data.Scan0);
    // Scan0 points at the corner of the locked rectangle, not of the bitmap: index 1 is x = 1 + 1
    // = 2 in row 1, the pixel set above.
    EXPECT_EQ(row0[1], 0x80FF0000u);
    // Stride counts bytes, so the step to the next row is made on a BYTE pointer before going back
    // to ARGB.
    auto* row1 = reinterpret_cast<ARGB*>(static_cast<BYTE*>(data.Scan0) + data.Stride);
    row1[0] = 0xFF00FF00u;
    ASSERT_EQ(b.UnlockBits(&data), Ok);
    // Checked after UnlockBits, which is where a write through the locked buffer is sure to reach
    // the bitmap.
    EXPECT_EQ(Pixel(b, 1, 2), 0xFF00FF00u);
    // Overlaps the 6 x 4 bitmap in two pixels only; a rectangle that is partly outside is refused,
    // not trimmed.
    Rect outside(4, 3, 5, 5);
    EXPECT_EQ(b.LockBits(&outside, ImageLockModeRead, PixelFormat32bppARGB, &data), InvalidParameter);
}

TEST(GdiplusImage, ColourKeyLeavesKeyedPixelsOut) {
    Bitmap icon(4, 4, PixelFormat32bppRGB);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            icon.SetPixel(x, y, (x + y) % 2 ? Color(255, 255, 0, 255) : Color(255, 0, 0, 200));
    Bitmap target(8, 8, PixelFormat32bppRGB);
    Graphics g(&target);
    g.Clear(Color(255, 255, 255, 255));
    ImageAttributes keyed;
    // Low and high ends are equal, so just this one magenta is keyed; the blue squares of the
    // board are drawn.
    keyed.SetColorKey(Color(255, 255, 0, 255), Color(255, 255, 0, 255));
    ASSERT_EQ(g.DrawImage(&icon, Rect(2, 2, 4, 4), 0, 0, 4, 4, UnitPixel, &keyed), Ok);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(Pixel(target, x + 2, y + 2), (x + y) % 2 ? 0xFFFFFFFFu : 0xFF0000C8u) << x << "," << y;
    EXPECT_EQ(Pixel(target, 1, 1), 0xFFFFFFFFu);
    // Without attributes every pixel is copied, one to one.
    g.DrawImage(&icon, 2, 2, 4, 4);
    // Target (3, 2) is icon pixel (1, 0), where x + y is odd: the magenta left out before now
    // arrives.
    EXPECT_EQ(Pixel(target, 3, 2), 0xFFFF00FFu);
}

TEST(GdiplusImage, DrawImageStretches) {
    Bitmap two(2, 1, PixelFormat32bppRGB);
    two.SetPixel(0, 0, Color(255, 0, 0, 0));
    two.SetPixel(1, 0, Color(255, 255, 255, 255));
    Bitmap target(20, 10, PixelFormat32bppRGB);
    Graphics g(&target);
    // With nearest neighbour each source pixel becomes ten solid columns, 0 to 9 and 10 to 19; a
    // smoothing mode would blend around the border that is tested.
    g.SetInterpolationMode(InterpolationModeNearestNeighbor);
    g.DrawImage(&two, 0, 0, 20, 10);
    EXPECT_EQ(Pixel(target, 9, 5), 0xFF000000u);
    EXPECT_EQ(Pixel(target, 10, 5), 0xFFFFFFFFu);
}

TEST(GdiplusImage, EncoderListByMimeType) {
    UINT num = 0, size = 0;
    ASSERT_EQ(GetImageEncodersSize(&num, &size), Ok);
    EXPECT_EQ(num, 3u);
    std::vector<BYTE> buf(size);
    // The buffer holds the records and, behind them, the strings they point to, so it must outlive
    // every use of MimeType.
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buf.data());
    // One byte too few must be refused instead of filling part of the list.
    EXPECT_EQ(GetImageEncoders(num, size - 1, codecs), InvalidParameter);
    ASSERT_EQ(GetImageEncoders(num, size, codecs), Ok);
    int png = -1;
    for (UINT i = 0; i < num; ++i)
        if (std::wstring(codecs[i].MimeType) == L"image/png")
            png = static_cast<int>(i);
    EXPECT_GE(png, 0);
}

TEST(GdiplusImage, GdiBitmapsBothWays) {
    Bitmap src(3, 2, PixelFormat32bppARGB);
    src.SetPixel(0, 0, Color(255, 10, 20, 30));
    src.SetPixel(2, 1, Color(0, 0, 0, 0));
    HBITMAP hbm = nullptr;
    // The colour given is the background for transparent pixels: alpha 0 at (2, 1) has to come out
    // as 200, 100, 50.
    ASSERT_EQ(src.GetHBITMAP(Color(255, 200, 100, 50), &hbm), Ok);
    ASSERT_NE(hbm, nullptr);
    Bitmap* back = Bitmap::FromHBITMAP(hbm, nullptr);
    ASSERT_EQ(back->GetLastStatus(), Ok);
    EXPECT_EQ(back->GetWidth(), 3u);
    EXPECT_EQ(Pixel(*back, 0, 0), 0xFF0A141Eu);
    EXPECT_EQ(Pixel(*back, 2, 1), 0xFFC86432u); // the background shows through
    // The image goes before the handle it was made from. GetHBITMAP leaves that handle to the
    // caller, hence the DeleteObject.
    delete back;
    DeleteObject(hbm);
}

} // namespace
