#include "plugins/korvath/commands/draw/notation_history.h"

#include <algorithm>

#include "tolvek/ui/text/natural_key.h"

namespace korvath {

void AddToNotationHistory(std::vector<notation::BeamNotation>& history, const notation::BeamNotation* added) {
    if (added != nullptr && std::find(history.begin(), history.end(), *added) == history.end())
        history.push_back(*added);
    std::vector<sys::NaturalKey> keys;
    keys.reserve(history.size());
    for (notation::BeamNotation& n : history)
        keys.emplace_back(n.Name().c_str(), &n);
    std::stable_sort(keys.begin(), keys.end(),
                     [](const sys::NaturalKey& a, const sys::NaturalKey& b) { return a.Less(b); });
    std::vector<notation::BeamNotation> sorted;
    sorted.reserve(history.size());
    for (const sys::NaturalKey& key : keys)
        sorted.push_back(*static_cast<notation::BeamNotation*>(key.Item()));
    history = std::move(sorted);
}

std::wstring ShortNotationText(const std::wstring& text) {
    notation::BeamNotation parsed;
    parsed.Clear();
    notation::ParseBeamNotation(text, &parsed);
    return parsed.FormatHeader();
}

} // namespace korvath
