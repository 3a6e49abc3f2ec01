// The encoders and decoders GetImageEncoders lists, and encoding by an encoder's class id.
// Internal to the layer.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/gdiplus/image_codec.h"

namespace platform::gdiplus {

Gdiplus::Status EncodeWith(const CLSID& encoder, const ImageView& image, const Gdiplus::EncoderParameters* params,
                           std::vector<std::uint8_t>* out);

} // namespace platform::gdiplus
