/*
 * Reads the strengthening text into a strip or a hidden beam, and works out the bend at a narrow
 * support; the two functions share no state.
 */
#include "plugins/gravik/placement/strengthening_text.h"

#include <algorithm>
#include <cmath>
#include <regex>

namespace gravik {

std::optional<StrengtheningBars> ReadStrengtheningText(const std::wstring& text) {
    StrengtheningBars out;
    out.bars = sys::RebarCountSpec::FromText(text.c_str());
    // The length limit keeps longer texts for the pattern below: "2C14" ends here as a strip of
    // width 50.
    if (text.size() < 6 && out.bars.count > 0 && out.bars.diameterByte != 0) {
        out.kind = 6;
        out.width = 50;
        out.notation = text;
        return out;
    }
    static const std::wregex hiddenBeam(L"(\\d{3,4})[,]([A-F]\\d+[@-]\\d+)[,](\\d+[A-F]\\d+)");
    std::wsmatch m;
    if (std::regex_search(text, m, hiddenBeam)) {
        out.kind = 7;
        out.width = std::stoi(m[1].str());
        out.notation = m[2].str();
        out.bars = sys::RebarCountSpec::FromText(m[3].str().c_str());
        return out;
    }
    return std::nullopt;
}

// A support of 200 with an anchorage of 490 gives 490 − 175 = 315; 400 with 420 leaves 45, raised
// to 100.
std::int32_t ShortSupportBendOff(double supportWidth, double anchorage) {
    if (!(supportWidth > 0) || !(supportWidth < anchorage)) return 0;
    const double rest = anchorage - (supportWidth - 25);
    return static_cast<std::int32_t>(std::max(100.0, std::trunc(rest)));
}

} // namespace gravik
