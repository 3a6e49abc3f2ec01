#include "plugins/nostrel/forms/pier_sketch_values.h"

#include <cmath>
#include <cstdint>
#include <cwchar>

#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

// The slope width index of a sketch id, or -1.
int SlopeIndex(int id) {
    switch (id) {
    case 11: return 0;
    case 9: return 1;
    case 10: return 2;
    case 5: return 3;
    default: return -1;
    }
}

std::uint16_t SizeOf(const wchar_t* text) {
    double v = std::fabs(std::wcstod(text, nullptr));
    if (std::isnan(v) || v > 4294967295.0) v = 0;
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(std::trunc(v)));
}

std::wstring BarsText(const ZrdZD& pier, int param) {
    const sys::RebarAltSpacingSpec spec = pier.LayerSpec(param);
    if (!IsValidAltSpec(spec)) return {};
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

} // namespace

bool GetPierSketchValue(int id, const ZrdZD& pier, bool recognize, std::wstring* out) {
    const int slope = SlopeIndex(id);
    if (slope >= 0) {
        *out = std::to_wstring(pier.slopeWidth[static_cast<std::size_t>(slope)]);
        return true;
    }
    switch (id) {
    case 1: *out = BarsText(pier, 16); return true;
    case 2: *out = BarsText(pier, 17); return true;
    case 3: *out = std::to_wstring(pier.width); return true;
    case 4: *out = std::to_wstring(pier.length); return true;
    case 6: *out = std::to_wstring(pier.depth); return true;
    case 8: *out = pier.number; return true;
    case 12: *out = pier.hook; return true;
    case 13: *out = recognize ? L"1" : L"0"; return true;
    default: return false;
    }
}

void SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize) {
    if (text == nullptr) return;
    const int slope = SlopeIndex(id);
    if (slope >= 0) {
        if (text[0] == L'=') {
            pier.SetAllSlopeWidths(pier.ParseSlopeWidth(text + 1));
        } else {
            pier.slopeWidth[static_cast<std::size_t>(slope)] =
                static_cast<std::uint16_t>(pier.ParseSlopeWidth(text));
        }
        return;
    }
    switch (id) {
    case 1: pier.SetBarsFromText(text, 16); break;
    case 2: pier.SetBarsFromText(text, 17); break;
    case 3: pier.width = SizeOf(text); break;
    case 4: pier.length = SizeOf(text); break;
    case 6: pier.depth = SizeOf(text); break;
    case 8: pier.number = text; break;
    case 12: pier.hook = text; break;
    case 13:
        if (recognize != nullptr) *recognize = !*recognize;
        break;
    default: break;
    }
}

} // namespace nostrel
