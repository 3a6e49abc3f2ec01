#include "host/quantity/specification_edit.h"

bool ParseSpecificationEdit(const wchar_t* text, sys::GradeDiameter current, sys::GradeDiameter* out) {
    if (!text || !out || text[0] == 0) return false;
    // The first specification found in the text, as every other reader of typed bars takes it.
    sys::GradeDiameter parsed;
    if (parsed.Parse(text) && parsed.IsValid()) {
        if (parsed.grade == current.grade && parsed.diameter == current.diameter) return false;
        *out = parsed;
        return true;
    }
    // A letter alone sets the grade: the list knows A to J (1 to 10).
    const wchar_t first = text[0];
    int grade = 0;
    if (first >= L'A' && first <= L'J') grade = first - L'A' + 1;
    if (first >= L'a' && first <= L'j') grade = first - L'a' + 1;
    if (grade != 0) {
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
