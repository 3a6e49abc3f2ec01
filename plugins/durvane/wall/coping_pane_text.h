// How the property pane shows a wall's coping: "压顶筋(...)" for coping bars, "压顶梁(...)" for a
// coping beam, "无" for none; and the coping's own text taken back out of what the pane shows.
#pragma once

#include <string>

#include "plugins/durvane/wall/qiang_coping_spec.h"

namespace durvane {

// The shown text of a coping of that kind (0 bars, 1 beam, anything else none).
std::wstring CopingPaneText(int kind, const QiangCopingSpec& coping);

// The text inside "压顶筋(...)" or "压顶梁(...)"; any other text as it is. A count list would
// read the parenthesised whole as one bracketed item and show it bracketed twice.
std::wstring CopingTextOfPane(const wchar_t* shown);

} // namespace durvane
