/*
 * Holds the module's two settings records as static objects, handed out by reference so that every
 * caller works on the same one, and rounds stirrup sizes. The modulus of an inner size is read
 * from the settings text anew at each call.
 */
#include "plugins/pellimor/common/column_settings.h"

#include <cwctype>

namespace pellimor {

namespace {

constexpr int kDefaultModulus = 10;

// The first number of 10 to 100 in the text; the default modulus when there is none.
int FirstModulus(const std::wstring& text) {
    std::size_t i = 0;
    while (i < text.size()) {
        if (!std::iswdigit(text[i])) {
            ++i;
            continue;
        }
        long value = 0;
        while (i < text.size() && std::iswdigit(text[i])) {
            // Growth stops at four digits, so a long run of digits cannot overflow and still fails
            // the limit of 100.
            if (value < 1000) value = value * 10 + (text[i] - L'0');
            ++i;
        }
        if (value >= 10 && value <= 100) return static_cast<int>(value);
    }
    return kDefaultModulus;
}

int RoundTo(int value, int modulus) {
    const int remainder = value % modulus;
    // Half rounds up: with modulus 25, 112 gives 100 and 113 gives 125.
    return value / modulus * modulus + (remainder * 2 > modulus - 1 ? modulus : 0);
}

} // namespace

InnerStirrupSettings& ColumnInnerStirrupSettings() {
    static InnerStirrupSettings settings;
    return settings;
}

ProjectColumnSettings& ProjectColumnSettingsOfModule() {
    static ProjectColumnSettings settings;
    return settings;
}

void ReadColumnSettingsXml(const wchar_t*, bool) {}

bool WriteColumnSettingsXml() {
    return true;
}

int RoundInnerStirrupSize(bool outer, int value) {
    if (outer) return value / 10 * 10 + (value % 10 > 4 ? 10 : 0);
    return RoundTo(value, FirstModulus(ColumnInnerStirrupSettings().roundingModuli));
}

} // namespace pellimor
