// The joint pop-up's choice, kept while the module is loaded and shared by every window that
// opens that pop-up (the rebar editor, the bar layout, the connection schematics): the kind
// (0 对焊 … 5 正反套; the bar's joint type is one more) and the lap expression.
#pragma once

#include <cstdint>
#include <string>

namespace pellimor {

// 2 (搭接) until a pop-up is confirmed.
std::uint8_t& LapJointTypeIndex();
// The project's setting "搭接接头长度 " when first asked for, then what a pop-up confirmed.
std::wstring& LapJointLength();

} // namespace pellimor
