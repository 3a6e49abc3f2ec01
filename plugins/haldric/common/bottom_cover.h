// The caps' row "底保护层": a cover of 0 is the project's cover of foundation bottom faces and
// shows as "按设置[<that cover>]"; a cover of its own is 10 to 250.
#pragma once

#include <cstdint>
#include <string>

namespace haldric {

std::wstring BottomCoverText(std::uint32_t cover);
// The cover a typed text sets: the number at its front, cut to whole millimetres, when it lies
// from 10 to 250; any other text (0, below, above, none, the row's own "按设置[..]") gives 0,
// the project's cover, without a word.
std::uint32_t TypedBottomCover(const std::wstring& text);

} // namespace haldric
