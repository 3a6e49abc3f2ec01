// A settings row that holds a 16-bit number; 255 is shown as no value, like the byte rows.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/common_node.h"

namespace korvath {

class CommonUINT16Node : public CommonNode {
public:
    static constexpr std::uint16_t kNoValue = 255;

    CommonUINT16Node(std::uint16_t value, int id);

    std::uint16_t value() const { return value_; }

    int FormatValue(wchar_t* buffer) override;
    bool ParseValue(const wchar_t* text) override;

private:
    std::uint16_t value_ = 0;
};

} // namespace korvath
