// The caps' row "底保护层": a cover of 0 is the project's cover of foundation bottom faces and
// shows as "按设置[<that cover>]"; a cover of its own is 10 to 250.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace haldric {

std::wstring BottomCoverText(std::uint32_t cover);
// The cover a typed text sets, by the one rule for typed numbers: 0, a blank text or the row's
// "按设置[..]" give the project's (0); else a number of 10 to 250, a number outside them or no
// number refused with a text that names the row, what was typed and the range.
ui::TypedNumber ReadBottomCover(const std::wstring& text);

} // namespace haldric
