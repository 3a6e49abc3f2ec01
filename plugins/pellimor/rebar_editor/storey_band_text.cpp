/*
 * Formats storey band texts; elevation and level are added as doubles, so large values cannot
 * overflow 32 bits, and 2950 plus 50 gives "3.000m".
 */
#include "plugins/pellimor/rebar_editor/storey_band_text.h"

#include <cwchar>

namespace pellimor {

std::wstring StoreyElevationText(std::int32_t floorElevation, std::int32_t level) {
    wchar_t text[48] = {};
    std::swprintf(text, 48, L"%0.3fm", (static_cast<double>(floorElevation) + level) / 1000.0);
    return text;
}

std::wstring StoreyFloorLabel(const std::wstring& floorName) {
    if (floorName.find(L'层') != std::wstring::npos) return floorName;
    return floorName + L"层";
}

} // namespace pellimor
