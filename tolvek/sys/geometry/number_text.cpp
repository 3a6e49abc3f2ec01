// Number texts: FormatNumber, FormatThousandths, ParseDouble, ParseProductOrRange.
#include "tolvek/sys/geometry/number_text.h"

#include <cwchar>

namespace sys {

namespace {

constexpr std::uint64_t kPow10[16] = {1ull,
                                      10ull,
                                      100ull,
                                      1000ull,
                                      10000ull,
                                      100000ull,
                                      1000000ull,
                                      10000000ull,
                                      100000000ull,
                                      1000000000ull,
                                      10000000000ull,
                                      100000000000ull,
                                      1000000000000ull,
                                      10000000000000ull,
                                      100000000000000ull,
                                      1000000000000000ull};

// 2^64: the first value whose integer part no longer fits the unsigned 64-bit digits.
constexpr double kTwoPow64 = 18446744073709551616.0;

// Writes the decimal digits of v at buf; returns how many.
int WriteDigits(std::uint64_t v, wchar_t* buf) {
    wchar_t reversed[20];
    int n = 0;
    do {
        reversed[n++] = static_cast<wchar_t>(L'0' + v % 10);
        v /= 10;
    } while (v != 0);
    for (int k = 0; k < n; ++k)
        buf[k] = reversed[n - 1 - k];
    return n;
}

int DigitCount(std::uint64_t v) {
    int n = 1;
    while (v >= 10) {
        v /= 10;
        ++n;
    }
    return n;
}

// The unsigned decimal number at s, held at 0xFFFFFFFF when it runs longer; s is left on
// the first character after the digits.
std::uint64_t ReadUnsigned(const wchar_t*& s) {
    std::uint64_t v = 0;
    for (; *s >= L'0' && *s <= L'9'; ++s) {
        v = v * 10 + static_cast<std::uint64_t>(*s - L'0');
        if (v > 0xFFFFFFFFull) v = 0xFFFFFFFFull;
    }
    return v;
}

} // namespace

int FormatNumber(double x, int decimals, wchar_t* buf) {
    bool minus = false;
    if (x < 0.0) {
        minus = true;
        x = -x;
    }
    bool alwaysPoint = false;
    int n = decimals;
    if (n < 0) {
        alwaysPoint = true;
        n = n < -15 ? 15 : -n;
    }
    if (n > 15) n = 15;

    // The digits are made in unsigned 64 bits. Values beyond that range, infinities and
    // NaN have no such digits and are written in the C library's short form instead.
    const double integral = n > 0 ? x : x + 0.5;
    if (!(integral < kTwoPow64)) {
        const int len = std::swprintf(buf, kFormatNumberBufferSize, L"%g", minus ? -x : x);
        return len < 0 ? 0 : len;
    }

    const std::uint64_t scale = kPow10[n];
    std::uint64_t i = static_cast<std::uint64_t>(integral);
    std::uint64_t f = 0;
    if (n > 0) {
        f = static_cast<std::uint64_t>((x - static_cast<double>(i)) * static_cast<double>(scale) + 0.5);
        if (f >= scale) {
            ++i;
            f = 0;
        }
    }

    int len = 0;
    if (i == 0 && f == 0) {
        buf[len++] = L'0';
    } else {
        if (minus) buf[len++] = L'-';
        len += WriteDigits(i, buf + len);
        if (f != 0 || alwaysPoint) buf[len++] = L'.';
        if (f != 0) {
            for (int z = n - DigitCount(f); z > 0; --z)
                buf[len++] = L'0';
            len += WriteDigits(f, buf + len);
        } else if (alwaysPoint) {
            buf[len++] = L'0';
        }
    }
    buf[len] = L'\0';
    return len;
}

int FormatThousandths(wchar_t* buf, int v) {
    wchar_t text[kFormatThousandthsBufferSize];
    int len = 0;
    if (v == 0) {
        text[len++] = L'0';
        text[len++] = L'.';
        text[len++] = L'0';
    } else {
        if (v < 0) text[len++] = L'-';
        const std::uint32_t magnitude =
            v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v);
        wchar_t digits[10];
        const int count = WriteDigits(magnitude, digits);
        // Up to two trailing zeros go, so one to three fraction digits remain.
        int kept = count;
        for (int k = 0; k < 2 && kept > 1 && digits[kept - 1] == L'0'; ++k)
            --kept;
        if (count > 3) {
            for (int k = 0; k < count - 3; ++k)
                text[len++] = digits[k];
            text[len++] = L'.';
            for (int k = count - 3; k < kept; ++k)
                text[len++] = digits[k];
        } else {
            text[len++] = L'0';
            text[len++] = L'.';
            for (int k = count; k < 3; ++k)
                text[len++] = L'0';
            for (int k = 0; k < kept; ++k)
                text[len++] = digits[k];
        }
    }
    if (buf != nullptr) {
        for (int k = 0; k < len; ++k)
            buf[k] = text[k];
        buf[len] = L'\0';
    }
    return len;
}

double ParseDouble(const wchar_t* s) {
    if (s == nullptr) return 0.0;
    return std::wcstod(s, nullptr);
}

int ParseProductOrRange(const wchar_t* s, std::uint64_t& out) {
    out = 0;
    if (s == nullptr) return -1;
    const std::uint64_t a = ReadUnsigned(s);
    out = a;
    if (a == 0) return -1;
    const wchar_t separator = *s;
    if (separator != L'*' && separator != L'~' && separator != L'-' && separator != L' ') return 0;
    ++s;
    const std::uint64_t b = ReadUnsigned(s);
    if (b == 0) return 0;
    out = a | b << 32;
    return separator == L'*' ? 1 : 2;
}

} // namespace sys
