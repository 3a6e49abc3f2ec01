/*
 * Converts between a slab's offset in millimetres and the text that shows it. FormatSlabElevation
 * writes the offset and the absolute top; ApplySlabElevationText takes the edited text apart,
 * reads the parts with ParseElevation and changes the offset only if the result fits. Both need
 * the same floor top, or an unedited absolute part would read as a change.
 */
#include "plugins/gravik/slab/slab_elevation_text.h"

#include <cmath>
#include <limits>

#include "plugins/gravik/common/host_access.h"
#include "tolvek/sys/geometry/number_text.h"

namespace gravik {

namespace {

constexpr std::size_t kTextCapacity = 31;
constexpr const wchar_t* kWithFloor = L"随层";

std::wstring Metres(std::int32_t millimetres) {
    wchar_t buffer[sys::kFormatNumberBufferSize] = {};
    sys::FormatNumber(millimetres * 0.001, 3, buffer);
    return buffer;
}

} // namespace

std::int32_t CurrentFloorTopElevation() {
    std::int32_t height = 0, base = 0;
    if (!FloorHeightAndBase(0, &height, &base)) return 0;
    return base + height;
}

void ParseElevation(const wchar_t* text, std::int32_t& value) {
    if (text == nullptr) return;
    while (*text == L' ' || *text == L'+') ++text;
    bool negative = false;
    if (*text == L'-') {
        negative = true;
        ++text;
    }
    double integer = 0.0, fraction = 0.0, scale = 0.1;
    bool point = false;
    int fractionDigits = 0;
    for (; *text != 0; ++text) {
        const wchar_t c = *text;
        if (c >= L'0' && c <= L'9') {
            if (!point) {
                integer = integer * 10.0 + (c - L'0');
                if (integer > 1e12) break;
            } else {
                fraction += (c - L'0') * scale;
                scale *= 0.1;
                // Digits after the third decimal are dropped, not rounded.
                if (++fractionDigits == 3) break;
            }
        } else if (!point && (c == L'.' || c == L'。')) {
            point = true;
        } else {
            break;
        }
    }
    // With a point, or below 10, the number is metres: "3.6" gives 3000 + 600 = 3600 and "9" gives
    // 9000, while "12" stays 12 mm.
    double result = point || integer < 10.0 ? std::trunc(integer * 1000.0 + fraction * 1000.0) : integer;
    // The clamp keeps the cast below defined, and the largest int can still be negated.
    if (result > 2147483647.0) result = 2147483647.0;
    const std::int32_t millimetres = static_cast<std::int32_t>(result);
    value += negative ? -millimetres : millimetres;
}

std::wstring FormatSlabElevation(std::int32_t offset, std::int32_t floorTop) {
    std::wstring text = offset == 0 ? std::wstring(kWithFloor) : Metres(offset);
    text += L"(";
    text += Metres(offset + floorTop);
    text += L")";
    return text;
}

void ApplySlabElevationText(const wchar_t* text, std::int32_t& offset, std::int32_t floorTop) {
    if (text == nullptr) return;
    // An offset whose absolute top, the floor's top added, an int cannot hold would wrap
    // wherever the slab's top is taken: such a text leaves the offset.
    const auto set = [&](long long value) {
        // The sums run in 64 bits, so the check itself cannot wrap.
        constexpr long long kLow = std::numeric_limits<std::int32_t>::min();
        constexpr long long kHigh = std::numeric_limits<std::int32_t>::max();
        if (value < kLow || value > kHigh || value + floorTop < kLow || value + floorTop > kHigh) return;
        offset = static_cast<std::int32_t>(value);
    };
    std::wstring whole(text);
    if (whole.size() > kTextCapacity) whole.resize(kTextCapacity);
    const std::size_t open = whole.find_first_of(L"(（");
    // Without a parenthesis open is npos, and substr then takes the whole text.
    std::wstring relative = whole.substr(0, open);
    const bool hasAbsolute = open != std::wstring::npos;
    if (relative.rfind(kWithFloor, 0) == 0) relative = L"0";
    std::int32_t r = 0;
    ParseElevation(relative.c_str(), r);
    // From offset -50 under a floor top of 3600, "-0.050(3.500)" first reads as -50, which is no
    // change, so the absolute part decides: 3500 - 3600 = -100.
    if (r != offset) {
        set(r);
        return;
    }
    if (!hasAbsolute) return;
    std::int32_t absolute = 0;
    ParseElevation(whole.c_str() + open + 1, absolute);
    set(static_cast<long long>(absolute) - floorTop);
}

} // namespace gravik
