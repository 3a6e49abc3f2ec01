// _gcvt_s-style number text: correctly rounded digits from printf's %e, laid out as _gcvt does.
#include "tolvek/sys/xml/gcvt_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace sys {

bool FormatGcvt(double value, int digits, char* buffer, std::size_t size) {
    // The longest %e text we ask for: sign, digits, point, "e+308", NUL.
    constexpr int kMaxDigits = 400;
    if (buffer == nullptr || size == 0 || !std::isfinite(value) || digits < 1 || digits > kMaxDigits)
        return false;

    char e[kMaxDigits + 32];
    const int written = std::snprintf(e, sizeof e, "%.*e", digits - 1, value);
    if (written <= 0 || static_cast<std::size_t>(written) >= sizeof e) return false;

    // "-d.ddde+XX": the sign, the significant digits and the decimal exponent.
    const char* p = e;
    const bool negative = *p == '-';
    if (negative) ++p;
    std::string mantissa;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9') mantissa.push_back(*p);
    if (*p != 'e' || static_cast<int>(mantissa.size()) != digits) return false;
    const int exponent = std::atoi(p + 1);

    std::string text;
    if (negative) text.push_back('-');
    if (exponent < -1 || exponent > digits - 1) {
        text.push_back(mantissa[0]);
        text.push_back('.');
        text.append(mantissa, 1, std::string::npos);
        char tail[16];
        std::snprintf(tail, sizeof tail, "e%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
        text.append(tail);
    } else if (exponent == -1) {
        text.append("0.");
        text.append(mantissa);
    } else {
        text.append(mantissa, 0, static_cast<std::size_t>(exponent) + 1);
        text.push_back('.');
        text.append(mantissa, static_cast<std::size_t>(exponent) + 1, std::string::npos);
    }
    // The whole text must fit before the zeros are dropped, as _gcvt_s writes it whole first.
    if (text.size() + 1 > size) return false;

    // Drop the zeros that end the fraction (before the exponent, if any); the point stays.
    const std::size_t ePos = text.find('e');
    const std::size_t fractionEnd = ePos == std::string::npos ? text.size() : ePos;
    std::size_t keep = fractionEnd;
    while (keep > 0 && text[keep - 1] == '0')
        --keep;
    text.erase(keep, fractionEnd - keep);

    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
}

} // namespace sys
