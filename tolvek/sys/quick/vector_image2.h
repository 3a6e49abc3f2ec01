// sys::VectorImage2: the host's two outputs of a recorded vector image: drawing it on a GDI+
// surface (printing) and packing it as Base64 text (the XML drawing export).
#pragma once

#include <string>

#include "tolvek/sys/quick/vector_image.h"

namespace ui {
class GdiPlusHelper;
}

namespace sys {

// Both outputs flip the y axis against the bounds: (x, y) becomes (x - min x, max y - y), so
// the image's top-left corner is the origin and y grows downwards. Texts are stroked with the
// host's text style. An image without items gives nothing.
class VectorImage2 : public VectorImage {
public:
    // The image's top-left corner at (x, y) of the surface, image units times scale.
    void Draw(ui::GdiPlusHelper& surface, float x, float y, float scale) const;
    // Appends the Base64 text of the packed image (format in vector_image2_pack.cpp).
    void WriteBase64(std::string& out) const;
};

} // namespace sys
