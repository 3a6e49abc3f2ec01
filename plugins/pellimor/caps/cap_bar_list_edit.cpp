#include "plugins/pellimor/caps/cap_bar_list_edit.h"

namespace pellimor {

std::wstring TrimmedName(const wchar_t* text) {
    const std::wstring t = text;
    const std::size_t first = t.find_first_not_of(L' ');
    return first == std::wstring::npos ? std::wstring() : t.substr(first, t.find_last_not_of(L' ') - first + 1);
}

bool ApplyCapBarListEdit(int code, const wchar_t* text, sys::GradeDiameter& bar, std::wstring& name) {
    if (text == nullptr) return false;
    if ((code & 0xFF00) == 0x400) {
        const sys::GradeDiameter read = sys::GradeDiameter::FromText(text);
        if (!read.IsValid()) return false;
        bar = read;
        return true;
    }
    if ((code & 0xFF00) != 0x500) return false;
    name = TrimmedName(text);
    return true;
}

} // namespace pellimor
