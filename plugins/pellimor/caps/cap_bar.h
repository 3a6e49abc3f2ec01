// CapBar: a bar of a column cap, listed under "柱帽".
#pragma once

#include <cstdint>
#include <string>

#include "plugins/pellimor/common/named_bar.h"

namespace pellimor {

class CapBar : public NamedBar {
public:
    // "柱帽".
    void CategoryText(std::wstring* text) const override;

protected:
    explicit CapBar(std::uint64_t owner = 0) : NamedBar(owner) {}
};

} // namespace pellimor
