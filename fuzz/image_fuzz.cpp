// Fuzz target: the picture decoders of the GDI+ layer (PNG, JPEG, BMP), through a stream as
// the program opens pictures. A picture that decodes is saved as BMP and as PNG, which are
// lossless: each must decode back to the same size and the same pixels.
// fuzz-link: platform
//
// Input: a picture file.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "platform/windows.h"

namespace {

using namespace Gdiplus;

struct Encoders {
    CLSID bmp{};
    CLSID png{};
};
Encoders g_encoders;

// Releases a COM stream when it goes.
struct StreamRelease {
    void operator()(IStream* s) const {
        if (s) s->Release();
    }
};
using StreamPtr = std::unique_ptr<IStream, StreamRelease>;

std::unique_ptr<Bitmap> Decode(const std::uint8_t* data, std::size_t size) {
    StreamPtr in(SHCreateMemStream(data, static_cast<UINT>(size)));
    if (!in) fuzz::Fail("image_fuzz", "no memory stream");
    return std::make_unique<Bitmap>(in.get());
}

std::vector<std::uint8_t> Encode(Bitmap& image, const CLSID& encoder) {
    StreamPtr out(SHCreateMemStream(nullptr, 0));
    if (!out) fuzz::Fail("image_fuzz", "no memory stream");
    if (image.Save(out.get(), &encoder) != Ok) fuzz::Fail("image_fuzz", "a decoded picture cannot be saved");
    STATSTG st{};
    out->Stat(&st, STATFLAG_NONAME);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.cbSize.QuadPart));
    LARGE_INTEGER zero{};
    out->Seek(zero, STREAM_SEEK_SET, nullptr);
    ULONG got = 0;
    if (!bytes.empty()) out->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &got);
    if (got != bytes.size()) fuzz::Fail("image_fuzz", "a saved picture cannot be read from its stream");
    return bytes;
}

bool Opaque(const std::uint32_t* words, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if ((words[i] >> 24) != 0xFF) return false;
    return true;
}

void SameAfter(Bitmap& image, const CLSID& encoder) {
    const std::vector<std::uint8_t> bytes = Encode(image, encoder);
    const std::unique_ptr<Bitmap> back = Decode(bytes.data(), bytes.size());
    if (back->GetLastStatus() != Ok) fuzz::Fail("image_fuzz", "a saved picture does not decode");
    if (back->GetWidth() != image.GetWidth() || back->GetHeight() != image.GetHeight())
        fuzz::Fail("image_fuzz", "a saved picture decodes to another size");
    const std::size_t n = static_cast<std::size_t>(image.GetWidth()) * image.GetHeight();
    // The PNG writer leaves out an alpha channel that no pixel uses.
    if (back->HasAlpha() != image.HasAlpha() && !(image.HasAlpha() && Opaque(image.Words(), n)))
        fuzz::Fail("image_fuzz", "a saved picture gains or loses alpha");
    if (std::memcmp(back->Words(), image.Words(), n * sizeof(std::uint32_t)) != 0)
        fuzz::Fail("image_fuzz", "a saved picture decodes to other pixels");
}

CLSID EncoderFor(const wchar_t* mime) {
    UINT count = 0;
    UINT size = 0;
    GetImageEncodersSize(&count, &size);
    std::vector<unsigned char> buffer(size);
    auto* codecs = reinterpret_cast<ImageCodecInfo*>(buffer.data());
    GetImageEncoders(count, size, codecs);
    for (UINT i = 0; i < count; ++i)
        if (std::wcscmp(codecs[i].MimeType, mime) == 0) return codecs[i].Clsid;
    fuzz::Fail("image_fuzz", "no encoder");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ULONG_PTR token = 0;
    GdiplusStartupInput input;
    GdiplusStartup(&token, &input, nullptr);
    g_encoders.bmp = EncoderFor(L"image/bmp");
    g_encoders.png = EncoderFor(L"image/png");
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > (1u << 20)) return 0;
    const std::unique_ptr<Bitmap> image = Decode(data, size);
    if (image->GetLastStatus() != Ok) {
        if (image->GetWidth() != 0 || image->GetHeight() != 0)
            fuzz::Fail("image_fuzz", "a failed decode has a size");
        return 0;
    }
    if (image->GetWidth() == 0 || image->GetHeight() == 0)
        fuzz::Fail("image_fuzz", "a decoded picture is empty");
    // Saving very large pictures only costs time; their decoding is what matters here.
    if (static_cast<std::uint64_t>(image->GetWidth()) * image->GetHeight() > (1u << 20)) return 0;
    SameAfter(*image, g_encoders.bmp);
    SameAfter(*image, g_encoders.png);
    return 0;
}
