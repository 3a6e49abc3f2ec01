#include "host/print/cover_picture.h"

#include "platform/gdiplus/com_stream.h"
#include "platform/gdiplus/image.h"

namespace host::print {

std::unique_ptr<Gdiplus::Image> DecodeCoverPicture(const std::vector<std::uint8_t>* bytes) {
    if (bytes == nullptr || bytes->empty()) return nullptr;
    IStream* stream = ::SHCreateMemStream(bytes->data(), static_cast<UINT>(bytes->size()));
    if (!stream) return nullptr;
    std::unique_ptr<Gdiplus::Image> image(Gdiplus::Image::FromStream(stream));
    stream->Release();
    if (!image || image->GetLastStatus() != Gdiplus::Ok || image->GetWidth() == 0) return nullptr;
    return image;
}

namespace {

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

Gdiplus::Image* DefaultCoverPicture() {
    static const std::unique_ptr<Gdiplus::Image> picture = IconPicture();
    return picture.get();
}

} // namespace host::print
