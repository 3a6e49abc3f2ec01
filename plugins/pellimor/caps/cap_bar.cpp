/*
 * Writes one fixed category text, and nothing when given null.
 */
#include "plugins/pellimor/caps/cap_bar.h"

namespace pellimor {

void CapBar::CategoryText(std::wstring* text) const {
    if (text != nullptr) *text = L"柱帽";
}

} // namespace pellimor
