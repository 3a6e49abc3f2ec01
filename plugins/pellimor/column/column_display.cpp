/*
 * Keeps two pointers to toggle bytes owned elsewhere and reads the byte anew at each question, so
 * a changed toggle takes effect without binding again. Binding replaces the earlier pointer, and
 * the byte must outlive its binding.
 */
#include "plugins/pellimor/column/column_display.h"

namespace pellimor {
namespace {

const std::uint8_t*& NameToggle() {
    static const std::uint8_t* toggle = nullptr;
    return toggle;
}

const std::uint8_t*& BarDetailToggle() {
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

void BindColumnBarDetailDisplay(const std::uint8_t* toggle) {
    BarDetailToggle() = toggle;
}

bool ColumnBarDetailShown() {
    const std::uint8_t* toggle = BarDetailToggle();
    return toggle != nullptr && *toggle != 0;
}

} // namespace pellimor
