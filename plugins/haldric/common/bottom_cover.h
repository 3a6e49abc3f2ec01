// The caps' row "底保护层": a cover of 0 is the project's cover of foundation bottom faces and
// shows as "按设置[<that cover>]"; a typed cover outside 10 to 250 falls back to 0.
#pragma once

#include <cstdint>
#include <string>

namespace haldric {

std::wstring BottomCoverText(std::uint32_t cover);
// The text read as a number, truncated: kept from 10 to 250, else 0 (also for no number).
std::uint32_t BottomCoverFromText(const std::wstring& text);

} // namespace haldric
