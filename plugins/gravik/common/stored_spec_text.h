// The text a slab record stores a bar specification as.
#pragma once

#include <cwchar>
#include <string>

namespace gravik {

// The letter form ("C8@200"), which the model files of every version hold, unless it does not
// read back: the reader takes the letters A-I only, so the letter of grade 10 (J) would load
// as no bar at all. Such a specification is stored in the rebar-symbol form, which the same
// reader takes for every grade.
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

} // namespace gravik
