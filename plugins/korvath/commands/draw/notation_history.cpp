/*
 * Keeps a list of beam notations without duplicates and in name order, and shortens a notation
 * text by parsing it and formatting its header alone.
 */
#include "plugins/korvath/commands/draw/notation_history.h"

#include <algorithm>

#include "plugins/korvath/common/natural_name_order.h"

namespace korvath {

void AddToNotationHistory(std::vector<notation::BeamNotation>& history, const notation::BeamNotation* added) {
    if (added != nullptr && std::find(history.begin(), history.end(), *added) == history.end())
        history.push_back(*added);
    // Runs after a skipped duplicate too, so the order holds on return.
    SortByNaturalName(history,
                      [](const notation::BeamNotation& n) -> const std::wstring& { return n.Name(); });
}

std::wstring ShortNotationText(const std::wstring& text) {
    notation::BeamNotation parsed;
    parsed.Clear();
    notation::ParseBeamNotation(text, &parsed);
    return parsed.FormatHeader();
}

} // namespace korvath
