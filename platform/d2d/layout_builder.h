// Lays a text out with pango into a LayoutModel. Internal to the layer.
#pragma once

#include <string>

#include "platform/d2d/layout_model.h"
#include "platform/d2d/text_format_properties.h"

namespace platform::d2d {

// Lines wrap at maxWidth (inside a word when a word alone is wider); a maxWidth too large for
// pango's units means no wrapping.
LayoutModel BuildLayout(const std::wstring& text, const TextFormatProperties& props, float maxWidth);

} // namespace platform::d2d
