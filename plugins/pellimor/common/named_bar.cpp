/*
 * Keeps the bar's name and adds it to the end of the caller's text; a null text is ignored.
 */
#include "plugins/pellimor/common/named_bar.h"

#include <utility>

namespace pellimor {

NamedBar::NamedBar(std::uint64_t owner, std::wstring initialName)
    : sys::ZrRebar(owner), name(std::move(initialName)) {}

void NamedBar::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

} // namespace pellimor
