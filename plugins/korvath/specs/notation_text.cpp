/*
 * Replaces characters one for one, so the text keeps its length.
 */
#include "plugins/korvath/specs/notation_text.h"

namespace korvath {

void NewlinesToSpaces(std::wstring& text)
{
    for (wchar_t& c : text) {
        if (c == L'\n') c = L' ';
    }
}

} // namespace korvath
