// The values of wall-top closing (封顶) that the top-closing drop-down and dialog edit and the
// wall-top closing then uses: whether only walls without a connection are closed, the top
// cover and the hook length of the bars at a wall's top. Kept while the module is loaded,
// never stored.
// The drop-down Form_FengDing and the dialog HyperFrom_FengDing show and edit them.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/ui/text/typed_number.h"

namespace durvane {

struct FengDingValues {
    bool onlyUnconnected = true; // 只封无连接
    std::int32_t topCover = 50;  // 顶保护层, mm
    std::wstring hookLength = L"12d"; // 弯钩长度, a length expression
};

FengDingValues& ModuleFengDingValues();

// The confirmed texts: the cover's read by the rule for typed numbers in whole mm, 0 to
// 2147483647, under the caption its box shows (coverName); the hook length's as it stands. A
// cover refused (the returned message names the field, the text and the range) stores neither;
// a rounding is said in the message of a cover taken. The drop-down hands its hook length's
// first nine characters and its cover whole; the dialog hands its elements whole.
ui::TypedNumber ConfirmTopClosing(FengDingValues& values, const wchar_t* coverName, const wchar_t* coverText,
                                  const wchar_t* hookText);

} // namespace durvane
