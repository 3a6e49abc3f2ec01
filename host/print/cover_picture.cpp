#include "host/print/cover_picture.h"

#include <string>

#include "platform/gdiplus/com_stream.h"
#include "platform/gdiplus/image.h"

namespace host::print {

std::unique_ptr<Gdiplus::Image> DecodeCoverPicture(const std::vector<std::uint8_t>* bytes) {
    if (bytes == nullptr || bytes->empty()) return nullptr;
    IStream* stream = ::SHCreateMemStream(bytes->data(), static_cast<UINT>(bytes->size()));
    if (!stream) return nullptr;
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromStream(stream));
    // SHCreateMemStream copied the bytes and the image holds its own reference to the stream, so
    // neither the vector nor this reference has to outlive the call.
    stream->Release();
    if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return nullptr;
    return image;
}

namespace {

const CLSID* PngEncoder() {
    static CLSID clsid{};
    // The search runs once, and its result is kept for the whole process, a failure included.
    static const bool found = [] {
        UINT count = 0, size = 0;
        Gdiplus::GetImageEncodersSize(&count, &size);
        // Sized by the reported byte count, not by count times the struct size, because the
        // strings the entries point to lie in the same block.
        std::vector<BYTE> buffer(size);
        auto* codecs = reinterpret_cast<Gdiplus::ImageCodecInfo*>(buffer.data());
        if (size == 0 || Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return false;
        for (UINT i = 0; i < count; ++i) {
            if (codecs[i].MimeType && std::wstring(codecs[i].MimeType) == L"image/png") {
                clsid = codecs[i].Clsid;
                return true;
            }
        }
        return false;
    }();
    return found ? &clsid : nullptr;
}

std::unique_ptr<Gdiplus::Image> IconPicture() {
    const HICON icon = ::LoadIconW(::GetModuleHandleW(nullptr), MAKEINTRESOURCEW(128));
    if (!icon) return nullptr;
    ICONINFO info{};
    std::unique_ptr<Gdiplus::Image> picture;
    if (::GetIconInfo(icon, &info)) {
        if (info.hbmColor) picture.reset(Gdiplus::Bitmap::FromHBITMAP(info.hbmColor, nullptr));
        if (info.hbmColor) ::DeleteObject(info.hbmColor);
        if (info.hbmMask) ::DeleteObject(info.hbmMask);
    }
    ::DestroyIcon(icon);
    if (picture && picture->GetLastStatus() != Gdiplus::Ok) picture.reset();
    return picture;
}

} // namespace

std::vector<std::uint8_t> CoverPictureBytes(Gdiplus::Image& picture) {
    std::vector<std::uint8_t> bytes;
    const CLSID* png = PngEncoder();
    IStream* stream = nullptr;
    // TRUE ties the memory to the stream, so the bytes must be copied out before Release.
    if (!png || FAILED(::CreateStreamOnHGlobal(nullptr, TRUE, &stream)) || !stream) return bytes;
    STATSTG stat{};
    // The limit of 2^30 bytes keeps the 64-bit size intact when it is narrowed to ULONG below.
    if (picture.Save(stream, png) == Gdiplus::Ok && SUCCEEDED(stream->Stat(&stat, 1)) &&
        stat.cbSize.QuadPart > 0 && stat.cbSize.QuadPart < (1u << 30)) {
        LARGE_INTEGER start{};
        // Saving leaves the position behind the written data, so a read without this seek would
        // not start at the PNG's first byte.
        stream->Seek(start, STREAM_SEEK_SET, nullptr);
        bytes.resize(static_cast<std::size_t>(stat.cbSize.QuadPart));
        ULONG read = 0;
        if (FAILED(stream->Read(bytes.data(), static_cast<ULONG>(bytes.size()), &read)) || read != bytes.size())
            bytes.clear();
    }
    stream->Release();
    return bytes;
}

Gdiplus::Image* DefaultCoverPicture() {
    // Made on the first call and owned here: callers must not delete it, and must expect null when
    // no icon picture could be made.
    static const std::unique_ptr<Gdiplus::Image> picture = IconPicture();
    return picture.get();
}

} // namespace host::print
