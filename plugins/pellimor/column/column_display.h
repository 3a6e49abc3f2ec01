// The module's display toggles "柱/柱名称" and "柱/柱筋详图", which the module's state owns
// and binds here at load, so that the columns can ask them without knowing the module's entry.
#pragma once

#include <cstdint>

namespace pellimor {

// The toggle byte lives as long as the module; null unbinds it.
void BindColumnNameDisplay(const std::uint8_t* toggle);
// False while nothing is bound.
bool ColumnNamesShown();
void BindColumnBarDetailDisplay(const std::uint8_t* toggle);
bool ColumnBarDetailShown();

} // namespace pellimor
