#include "host/shell/image_encoder.h"

#include <cwchar>
#include <vector>

#include "platform/gdiplus/gdiplus.h"

int GetImageEncoderClsid(const wchar_t* mimeType, CLSID* clsid) {
    if (!mimeType || !clsid) return -1;
    UINT count = 0, size = 0;
    if (Gdiplus::GetImageEncodersSize(&count, &size) != Gdiplus::Ok || count == 0 || size == 0) return -1;
    // The codec records come first, followed by whatever they point to; the buffer is made of
    // records so that it is aligned for them.
    if (size < count * sizeof(Gdiplus::ImageCodecInfo)) return -1;
    std::vector<Gdiplus::ImageCodecInfo> buffer((size + sizeof(Gdiplus::ImageCodecInfo) - 1) /
                                                sizeof(Gdiplus::ImageCodecInfo));
    Gdiplus::ImageCodecInfo* codecs = buffer.data();
    if (Gdiplus::GetImageEncoders(count, size, codecs) != Gdiplus::Ok) return -1;
    for (UINT i = 0; i < count; ++i) {
        if (codecs[i].MimeType && std::wcscmp(codecs[i].MimeType, mimeType) == 0) {
            *clsid = codecs[i].Clsid;
            return static_cast<int>(i);
        }
    }
    return -1;
}
