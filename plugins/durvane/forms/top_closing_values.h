// The values of wall-top closing (封顶) that the top-closing drop-down and dialog edit and the
// wall-top closing then uses: whether only walls without a connection are closed, the top
// cover and the hook length of the bars at a wall's top. Kept while the module is loaded,
// never stored.
// The drop-down Form_FengDing and the dialog HyperFrom_FengDing show and edit them.
#pragma once

#include <cstdint>
#include <string>


namespace durvane {

struct FengDingValues {
    bool onlyUnconnected = true; // 只封无连接
    std::int32_t topCover = 50;  // 顶保护层, mm
    std::wstring hookLength = L"12d"; // 弯钩长度, a length expression
};

FengDingValues& ModuleFengDingValues();

// The confirmed texts: the cover's leading decimal number cut to whole mm (40.7 gives 40, a
// text that is no number 0), the hook length's as it stands; nothing is said. False, and
// neither stored, only for a cover past what an int holds, which would wrap. The drop-down
// hands its hook length's first nine characters and its cover whole; the dialog hands its
// elements whole.
bool ConfirmTopClosing(FengDingValues& values, const wchar_t* coverText, const wchar_t* hookText);

} // namespace durvane
