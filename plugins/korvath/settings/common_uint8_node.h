// A settings row that holds an 8-bit code; 255 means that no value is set.
#pragma once

#include <cstdint>

#include "plugins/korvath/settings/common_node.h"
#include "tolvek/ui/text/typed_number.h"

namespace korvath {

class CommonUINT8Node : public CommonNode {
public:
    static constexpr std::uint8_t kNoValue = 255;

    CommonUINT8Node(std::uint8_t value, int id);

    std::uint8_t value() const { return value_; }

    int FormatValue(wchar_t* buffer) override;
    bool ParseValue(const wchar_t* text) override;
    int GetCodeText(int value, wchar_t* buffer) override;

private:
    bool TakeChoice(const wchar_t* entry);
    bool TakeCode(long long code, int last);

    std::uint8_t value_ = 0;
};

} // namespace korvath
