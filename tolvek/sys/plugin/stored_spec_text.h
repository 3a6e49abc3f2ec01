// The text a record or a settings file stores a bar specification as.
#pragma once

#include <cwchar>
#include <string>

namespace sys {

// The letter form ("C8@200"), which the files of every version hold, unless it does not read
// back: the reader takes the letters A-I only, so the letter of grade 10 (J) would load as no
// bar at all. Such a specification is stored in the rebar-symbol form, which the same reader
// takes for every grade. For records, whose texts are stored wide.
template <class Spec> std::wstring StoredSpecText(const Spec& spec) {
    wchar_t letters[Spec::kFormatCapacity + 1] = {};
    spec.Format(letters, true);
    wchar_t again[Spec::kFormatCapacity + 1] = {};
    Spec::FromText(letters).Format(again, true);
    if (std::wcscmp(letters, again) == 0) return letters;
    wchar_t symbols[Spec::kFormatCapacity + 1] = {};
    spec.Format(symbols, false);
    return symbols;
}

// The same for a settings file, whose text is 8-bit (code page 936): the rebar symbols are
// control characters there and do not survive it, so a symbol is written as the code the
// reader also takes, "%%" and its number ("%%13910@200" for grade 10).
template <class Spec> std::wstring StoredSpecTextOfFile(const Spec& spec) {
    const std::wstring stored = StoredSpecText(spec);
    std::wstring text;
    for (const wchar_t c : stored) {
        if (c >= 0x80 && c <= 0x9F)
            text += L"%%" + std::to_wstring(static_cast<int>(c));
        else
            text += c;
    }
    return text;
}

} // namespace sys
