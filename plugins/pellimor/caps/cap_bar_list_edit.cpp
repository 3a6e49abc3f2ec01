/*
 * Picks the field to change from the second byte of the code.
 */
#include "plugins/pellimor/caps/cap_bar_list_edit.h"

#include "tolvek/sys/plugin/trim_blanks.h"

namespace pellimor {

bool ApplyCapBarListEdit(int code, const wchar_t* text, sys::GradeDiameter& bar, std::wstring& name) {
    if (text == nullptr) return false;
    if ((code & 0xFF00) == 0x400) {
        // Read into a separate value first, so that an invalid text leaves the bar as it was.
        const sys::GradeDiameter read = sys::GradeDiameter::FromText(text);
        if (!read.IsValid()) return false;
        bar = read;
        return true;
    }
    if ((code & 0xFF00) != 0x500) return false;
    name = sys::TrimBlanks(text);
    return true;
}

} // namespace pellimor
