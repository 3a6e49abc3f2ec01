#include "tolvek/sys/plugin/rebar_tie_spec.h"

#include <cwchar>

namespace sys {

namespace {

constexpr wchar_t kRectangular = L'矩';
constexpr wchar_t kStaggered = L'梅';

bool IsTieDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// A decimal number of 1 to 65535 at p: the position after its digits, or null. Reading
// stops as soon as the value leaves the range, so a long run of digits cannot overflow.
const wchar_t* ParseSpacing(const wchar_t* p, std::uint16_t* spacing) {
    if (!IsTieDigit(*p)) return nullptr;
    long value = 0;
    while (IsTieDigit(*p)) {
        value = value * 10 + (*p - L'0');
        if (value > 65535) return nullptr;
        ++p;
    }
    if (value < 1) return nullptr;
    *spacing = static_cast<std::uint16_t>(value);
    return p;
}

} // namespace

const wchar_t* RebarTieSpec::Parse(const wchar_t* text, RebarTieSpec& out) {
    out.Clear();
    RebarTieSpec spec;
    const wchar_t* p = GradeDiameter::ParsePrefix(text, &spec.bar, nullptr);
    if (p == nullptr) return nullptr;
    if (*p != L'@' && *p != L'-') return nullptr;
    p = ParseSpacing(p + 1, &spec.spacingAcross);
    if (p == nullptr) return nullptr;
    const wchar_t separator = *p;
    if (separator != L'*' && separator != L'x' && separator != L'X') {
        spec.spacingAlong = spec.spacingAcross;
        spec.pattern = *p == kRectangular ? 1 : 0;
    } else {
        p = ParseSpacing(p + 1, &spec.spacingAlong);
        if (p == nullptr) return nullptr;
        if (*p == kRectangular) spec.pattern = 1;
        else if (*p == kStaggered) spec.pattern = 0;
        else spec.pattern = separator == L'*' ? 0 : 1;
    }
    if (*p == kRectangular || *p == kStaggered) ++p;
    out = spec;
    return p;
}

RebarTieSpec RebarTieSpec::FromText(const wchar_t* text) {
    RebarTieSpec spec;
    Parse(text, spec);
    return spec;
}

bool RebarTieSpec::IsValid() const {
    return bar.IsValid() && spacingAcross != 0 && spacingAlong != 0;
}

bool RebarTieSpec::Equals(const RebarTieSpec& other) const {
    return bar.grade == other.bar.grade && bar.diameter == other.bar.diameter &&
           spacingAcross == other.spacingAcross && spacingAlong == other.spacingAlong && pattern == other.pattern;
}

int RebarTieSpec::Format(wchar_t* buffer, bool letters) const {
    if (buffer == nullptr) return 0;
    if (!IsValid()) {
        buffer[0] = 0;
        return 0;
    }
    int n = bar.Format(buffer, letters);
    if (n == 0) return 0;
    n += std::swprintf(buffer + n, static_cast<std::size_t>(kFormatCapacity - n), L"@%dx%d%lc",
                       static_cast<int>(spacingAcross), static_cast<int>(spacingAlong),
                       static_cast<wint_t>(pattern != 0 ? kRectangular : kStaggered));
    return n;
}

} // namespace sys
