/*
 * Maps the ids of the sketch's fields to the members of a pier, one function reading a field as
 * text and the other writing typed text back. Sizes and slope widths go through small lookup
 * helpers, so an id is tied to its member in one place; the bar, name and hook ids are listed in
 * both functions and must stay in step. A number is checked before it is narrowed to 16 bits, so a
 * refused entry leaves the pier as it was.
 */
#include "plugins/nostrel/forms/pier_sketch_values.h"

#include <cmath>
#include <cstdint>
#include <optional>

#include "tolvek/sys/prompt/typed_leading_number.h"

#include "plugins/nostrel/raft/spec_pair.h"
#include "plugins/nostrel/raft/zrd_zd.h"

namespace nostrel {

namespace {

// The slope width index of a sketch id, or -1.
int SlopeIndex(int id) {
    // The ids do not follow the order of the widths: 11 is the first and 5 the last. The -1 tells
    // callers to try the other fields.
    switch (id) {
    case 11: return 0;
    case 9: return 1;
    case 10: return 2;
    case 5: return 3;
    default: return -1;
    }
}

// The widest side the 16-bit sizes hold: 70000 would wrap to a pier of 4464.
constexpr double kMostSize = 65535.0;

// Points into the pier itself so that the caller can write through it; null means the id is not a
// size.
std::uint16_t* SizeOf(int id, ZrdZD& pier) {
    switch (id) {
    case 3: return &pier.width;
    case 4: return &pier.length;
    case 6: return &pier.depth;
    default: return nullptr;
    }
}

std::wstring BarsText(const ZrdZD& pier, int param) {
    const sys::RebarAltSpacingSpec spec = pier.LayerSpec(param);
    // A layer without a valid notation shows as an empty field.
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
    // 16 and 17 pick the pier's X and Y bars and must match the values SetPierSketchValue passes
    // for ids 1 and 2.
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

std::wstring SetPierSketchValue(int id, const wchar_t* text, ZrdZD& pier, bool* recognize) {
    if (text == nullptr) return {};
    if (std::uint16_t* size = SizeOf(id, pier)) {
        // The size whatever its sign, cut to whole millimetres.
        const double typed = std::fabs(std::trunc(sys::ReadTypedDecimal(text)));
        // Compared while still a double, since the cast below could not hold more. "-1200.7" gives
        // 1200, and "65535.9" is cut to 65535 first and passes.
        if (typed > kMostSize) return std::wstring(L"尺寸 ") + text + L" 不在 0～65535 之间，请重新输入";
        *size = static_cast<std::uint16_t>(typed);
        return {};
    }
    const int slope = SlopeIndex(id);
    if (slope >= 0) {
        // The "=" is skipped for parsing only; a refusal gets the text with it, as the user typed
        // it. "=900" sets all four widths to 900.
        const bool all = text[0] == L'=';
        const std::optional<int> run = pier.ParseSlopeWidth(all ? text + 1 : text);
        if (!run) return ZrdZD::SlopeWidthRefusal(text);
        if (all)
            pier.SetAllSlopeWidths(*run);
        else
            pier.slopeWidth[static_cast<std::size_t>(slope)] = static_cast<std::uint16_t>(*run);
        return {};
    }
    switch (id) {
    case 1: pier.SetBarsFromText(text, 16); break;
    case 2: pier.SetBarsFromText(text, 17); break;
    case 8: pier.number = text; break;
    case 12: pier.hook = text; break;
    case 13:
        // The text is not looked at: a call with any non-null text flips the box, so setting the
        // same value twice restores it.
        if (recognize != nullptr) *recognize = !*recognize;
        break;
    default: break;
    }
    // An id the sketch does not carry ends here too, so an empty answer does not prove that
    // something was written.
    return {};
}

} // namespace nostrel
