#include "host/quantity/specification_edit.h"

namespace {

// The list knows the grades A to J (1 to 10); the symbol characters 130-139 read the same.
int GradeOfCharacter(wchar_t c) {
    if (c >= L'A' && c <= L'J') return c - L'A' + 1;
    if (c >= L'a' && c <= L'j') return c - L'a' + 1;
    if (c >= 130 && c <= 139) return c - 129;
    return 0;
}

// A grade character followed by a diameter and nothing else.
bool ParseWhole(const wchar_t* text, sys::GradeDiameter* out) {
    const int grade = GradeOfCharacter(text[0]);
    if (grade == 0) return false;
    int diameter = 0;
    bool half = false;
    const wchar_t* end = sys::ParseBarDiameter(text + 1, &diameter, &half);
    if (!end || *end != 0 || diameter < 1 || diameter > 99) return false;
    out->grade = static_cast<std::uint8_t>(grade);
    out->diameter = static_cast<std::uint8_t>(diameter | (half ? sys::GradeDiameter::kHalfBit : 0));
    return true;
}

} // namespace

bool ParseSpecificationEdit(const wchar_t* text, sys::GradeDiameter current, sys::GradeDiameter* out) {
    if (!text || !out || text[0] == 0) return false;
    sys::GradeDiameter parsed;
    if (ParseWhole(text, &parsed)) {
        if (parsed.grade == current.grade && parsed.diameter == current.diameter) return false;
        *out = parsed;
        return true;
    }
    if (const int grade = GradeOfCharacter(text[0]); grade != 0 && text[0] < 128) {
        if (grade == current.grade) return false;
        *out = current;
        out->grade = static_cast<std::uint8_t>(grade);
        return true;
    }
    // A whole number: more than two digits is out of range however it goes on.
    int value = 0;
    int digits = 0;
    for (const wchar_t* p = text; *p >= L'0' && *p <= L'9'; ++p) {
        if (++digits > 3) break;
        value = value * 10 + (*p - L'0');
    }
    if (value < 1 || value > 99 || value == current.diameter) return false;
    *out = current;
    out->diameter = static_cast<std::uint8_t>(value);
    return true;
}
