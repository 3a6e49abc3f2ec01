// sys::GradeDiameter: parsing and printing of bar specifications ("C25", "A8.5",
// "%%13225").
#include "tolvek/sys/entity/grade_diameter.h"

namespace sys {

namespace {

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

} // namespace

// The letter tests come first and the number branch stops at 9, so grade 10 is reached with 'J'
// and not with the number 10, which falls to the last branch and gives 1.
GradeDiameter::GradeDiameter(int g, int d) {
    if (g >= 'a' && g <= 'z')
        grade = static_cast<std::uint8_t>(g - 'a' + 1);
    else if (g >= 'A' && g <= 'Z')
        grade = static_cast<std::uint8_t>(g - 'A' + 1);
    else if (g >= 1 && g <= 9)
        grade = static_cast<std::uint8_t>(g);
    else
        grade = 1;
    diameter = static_cast<std::uint8_t>(d & 0xFF);
}

GradeDiameter GradeDiameter::FromText(const wchar_t* text) {
    GradeDiameter value;
    ParsePrefix(text, &value, nullptr);
    return value;
}

const wchar_t* GradeDiameter::Parse(const wchar_t* text) {
    return ParsePrefix(text, this, nullptr);
}

// Tries grade and diameter together at each start, so a letter that merely looks like a grade is
// passed over: in "AC25" the A has no digit after it, and the match is C25 with count 3. "%%13225"
// gives grade 3, diameter 25 and count 7.
const wchar_t* GradeDiameter::ParsePrefix(const wchar_t* text, GradeDiameter* value, int* count) {
    // Cleared before the null test, so that a failed parse leaves no earlier result behind.
    if (value) value->Clear();
    if (count) *count = 0;
    if (!text) return nullptr;
    for (const wchar_t* p = text; *p; ++p) {
        int g = 0;
        const wchar_t* afterGrade = ParseBarGrade(p, &g);
        if (!afterGrade) continue;
        int d = 0;
        bool half = false;
        const wchar_t* end = ParseBarDiameter(afterGrade, &d, &half);
        if (!end) continue;
        if (value) {
            value->grade = static_cast<std::uint8_t>(g);
            // ParseBarDiameter gives at most 99, so bit 7 is free for the half: 8.5 becomes 0x88.
            value->diameter = static_cast<std::uint8_t>(d | (half ? kHalfBit : 0));
        }
        if (count) *count = static_cast<int>(end - p);
        return end;
    }
    return nullptr;
}

int GradeDiameter::Format(wchar_t* out, bool asLetter) const {
    if (!out || grade == 0 || grade > 10 || diameter == 0) return 0;
    if (DiameterInt() == 0) {
        out[0] = L'\0';
        return 0;
    }
    out[0] = asLetter ? static_cast<wchar_t>(L'A' + grade - 1) : static_cast<wchar_t>(129 + grade);
    // The longest result is one grade character, three digits and ".5", which with the terminator
    // fills kFormatCapacity.
    const int n = FormatBarDiameter(diameter, out + 1);
    out[1 + n] = L'\0';
    return 1 + n;
}

int FormatBarDiameter(std::uint8_t diameter, wchar_t* out) {
    unsigned whole = diameter & 0x7Fu;
    if (!out || whole == 0) return 0;
    // At most three digits (127).
    wchar_t digits[3];
    int k = 0;
    do {
        // Digits come out lowest first, 25 as 5 and then 2, and the loop below turns them round.
        digits[k++] = static_cast<wchar_t>(L'0' + whole % 10);
        whole /= 10;
    } while (whole != 0);
    int n = 0;
    while (k > 0)
        out[n++] = digits[--k];
    if (diameter & GradeDiameter::kHalfBit) {
        out[n++] = L'.';
        out[n++] = L'5';
    }
    out[n] = L'\0';
    return n;
}

const wchar_t* ParseBarGrade(const wchar_t* text, int* grade) {
    if (!text) return nullptr;
    const wchar_t c = text[0];
    int g = 0;
    const wchar_t* end = text + 1;
    if (c >= L'A' && c <= L'I') {
        g = c - L'A' + 1;
    } else if (c >= L'a' && c <= L'i') {
        g = c - L'a' + 1;
    } else if (c >= 130 && c <= 139) {
        g = c - 129;
    } else if (c == L'%' && text[1] == L'%' && text[2] == L'1' && text[3] == L'3' && IsDigit(text[4])) {
        // Each test stops at the terminator, so a short text is never read past its end.
        g = text[4] - L'0' + 1;
        end = text + 5;
    } else {
        return nullptr;
    }
    if (grade) *grade = g;
    return end;
}

const wchar_t* ParseBarDiameter(const wchar_t* text, int* diameter, bool* half) {
    if (!text || text[0] < L'1' || text[0] > L'9') return nullptr;
    int d = text[0] - L'0';
    const wchar_t* p = text + 1;
    if (IsDigit(*p)) {
        d = d * 10 + (*p - L'0');
        ++p;
        // Refused here and not cut to two digits, so "C255" is not read as C25.
        if (IsDigit(*p)) return nullptr;
    }
    bool h = false;
    // The digit test on p[1] guards the look at p[2]. "8.5" sets the half, "8.4" is consumed
    // without it, and "8.55" yields 8 and stops at the '.'.
    if (p[0] == L'.' && IsDigit(p[1]) && !IsDigit(p[2])) {
        h = p[1] >= L'5';
        p += 2;
    }
    if (diameter) *diameter = d;
    if (half) *half = h;
    return p;
}

} // namespace sys
