// IDWriteTextFormat: a font and paragraph settings that text layouts start from. Internal.
#pragma once

#include "platform/d2d/text_format_properties.h"

namespace platform::d2d {

class TextFormat final : public TextFormatMethods<IDWriteTextFormat> {
public:
    explicit TextFormat(TextFormatProperties props) : TextFormatMethods(std::move(props)) {}

private:
    ~TextFormat() override = default;
};

} // namespace platform::d2d
