// The pictures of the cover page: a stored picture decoded from its bytes, and the program's
// default picture that stands in for a picture shape without one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/windows.h"

namespace host::print {

// The picture of stored image bytes (PNG, JPEG or BMP); null for none or bytes that do not
// decode.
std::unique_ptr<Gdiplus::Image> DecodeCoverPicture(const std::vector<std::uint8_t>* bytes);

// The picture as the PNG bytes a cover file stores; empty when it cannot be encoded.
std::vector<std::uint8_t> CoverPictureBytes(Gdiplus::Image& picture);

// The program's icon (resource 128 of the program's module) as a bitmap, made on the first
// call and kept for the life of the process; null when the module has no such icon.
Gdiplus::Image* DefaultCoverPicture();

} // namespace host::print
