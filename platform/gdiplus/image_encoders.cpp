// The codec list (BMP, JPEG, PNG, by MIME type) and encoding by class id.
#include "platform/gdiplus/image_encoders.h"

#include <cstring>

#include "platform/gdiplus/image.h"

namespace platform::gdiplus {
namespace {

// Describes the three codecs in one constant table and picks an encoder by class id. The size
// queries and the list calls in Gdiplus both work from that table, so a caller asks for the size
// first, allocates, and passes the same numbers back to List. EncodeWith compares ids directly and
// hands the picture to the matching encoder; only the JPEG branch reads the encoder parameters.
constexpr CLSID kBmpCodec = {0x557cf400, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
constexpr CLSID kJpegCodec = {0x557cf401, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};
constexpr CLSID kPngCodec = {0x557cf406, 0x1a04, 0x11d3, {0x9a, 0x73, 0x00, 0x00, 0xf8, 0x1e, 0xf3, 0x2e}};

constexpr DWORD kEncoder = 1, kDecoder = 2, kSupportBitmap = 4, kBuiltin = 0x10000;

const BYTE kBmpSig[] = {'B', 'M'};
const BYTE kJpegSig[] = {0xFF, 0xD8};
const BYTE kPngSig[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
// Signature mask shared by the three codecs. It needs as many bytes as the longest signature, the
// eight of PNG; the others use the first two.
const BYTE kOnes[] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};

// Each entry carries both the encoder and the decoder flag, so the same table answers both lists.
// The signature size must match the length of its pattern: 2, 2 and 8.
const Gdiplus::ImageCodecInfo kCodecs[] = {
    {kBmpCodec, Gdiplus::ImageFormatBMP, L"Built-in BMP Codec", nullptr, L"BMP", L"*.BMP;*.DIB;*.RLE", L"image/bmp",
     kEncoder | kDecoder | kSupportBitmap | kBuiltin, 1, 1, 2, kBmpSig, kOnes},
    {kJpegCodec, Gdiplus::ImageFormatJPEG, L"Built-in JPEG Codec", nullptr, L"JPEG", L"*.JPG;*.JPEG;*.JPE;*.JFIF",
     L"image/jpeg", kEncoder | kDecoder | kSupportBitmap | kBuiltin, 1, 1, 2, kJpegSig, kOnes},
    {kPngCodec, Gdiplus::ImageFormatPNG, L"Built-in PNG Codec", nullptr, L"PNG", L"*.PNG", L"image/png",
     kEncoder | kDecoder | kSupportBitmap | kBuiltin, 1, 1, 8, kPngSig, kOnes},
};
constexpr UINT kCount = sizeof kCodecs / sizeof kCodecs[0];

// The count must match exactly, while the buffer may be larger than needed. The copy is shallow:
// the strings and signatures stay in static storage, so the caller frees only its own array.
Gdiplus::Status List(UINT num, UINT size, Gdiplus::ImageCodecInfo* out) {
    if (!out || num != kCount || size < kCount * sizeof(Gdiplus::ImageCodecInfo))
        return Gdiplus::InvalidParameter;
    std::memcpy(out, kCodecs, sizeof kCodecs);
    return Gdiplus::Ok;
}

} // namespace

Gdiplus::Status EncodeWith(const CLSID& encoder, const ImageView& image, const Gdiplus::EncoderParameters* params,
                           std::vector<std::uint8_t>* out) {
    if (encoder == kPngCodec)
        return EncodePng(image, out);
    if (encoder == kBmpCodec)
        return EncodeBmp(image, out);
    if (encoder == kJpegCodec) {
        // Used when no usable quality is given. A count of 64 or more makes the whole parameter
        // block ignored.
        int quality = 75;
        if (params && params->Count > 0 && params->Count < 64) {
            for (UINT i = 0; i < params->Count; ++i) {
                const Gdiplus::EncoderParameter& p = params->Parameter[i];
                // Entries of another type or without a value are passed over. If quality appears
                // twice, the later one wins; EncodeJpeg brings it into range, so 150 becomes 100.
                if (p.Guid == Gdiplus::EncoderQuality && p.NumberOfValues >= 1 && p.Value &&
                    p.Type == Gdiplus::EncoderParameterValueTypeLong)
                    quality = static_cast<int>(*static_cast<const ULONG*>(p.Value));
            }
        }
        return EncodeJpeg(image, quality, out);
    }
    return Gdiplus::FileNotFound; // what GDI+ answers for an unknown encoder
}

} // namespace platform::gdiplus

namespace Gdiplus {

// Gives the count and byte size that List accepts. Both pointers are checked before either is
// written.
Status GetImageEncodersSize(UINT* numEncoders, UINT* size) {
    if (!numEncoders || !size)
        return InvalidParameter;
    *numEncoders = platform::gdiplus::kCount;
    *size = platform::gdiplus::kCount * sizeof(ImageCodecInfo);
    return Ok;
}

Status GetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders) {
    return platform::gdiplus::List(numEncoders, size, encoders);
}

Status GetImageDecodersSize(UINT* numDecoders, UINT* size) { return GetImageEncodersSize(numDecoders, size); }

Status GetImageDecoders(UINT numDecoders, UINT size, ImageCodecInfo* decoders) {
    return platform::gdiplus::List(numDecoders, size, decoders);
}

} // namespace Gdiplus
