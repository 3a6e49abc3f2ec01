#include "plugins/pellimor/column/column_display.h"

namespace pellimor {
namespace {

const std::uint8_t*& NameToggle() {
    static const std::uint8_t* toggle = nullptr;
    return toggle;
}

} // namespace

void BindColumnNameDisplay(const std::uint8_t* toggle) {
    NameToggle() = toggle;
}

bool ColumnNamesShown() {
    const std::uint8_t* toggle = NameToggle();
    return toggle != nullptr && *toggle != 0;
}

} // namespace pellimor
