// ReadTypedBottomCover: a foundation member's "底保护层" row typed into the property pane, by
// the one rule for typed numbers: 10 to 250 mm, or the project's cover for a blank row, 0 or the
// row's own "按设置[..]" text (taken with value 0).
#pragma once

#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace sys {

ui::TypedNumber ReadTypedBottomCover(const std::wstring& text);

} // namespace sys
