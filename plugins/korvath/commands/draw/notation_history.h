// The drawing panel's history of notations drawn so far, and the short form of a notation
// that the formwork edition keeps in the panel.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/notation/beam_notation.h"

namespace korvath {

// Appends a copy of the record unless an equal one is there, then sorts the history by
// name with digit runs compared by value (KL2 before KL10), keeping the order of equal
// names. Null only sorts.
void AddToNotationHistory(std::vector<notation::BeamNotation>& history, const notation::BeamNotation* added);

// The text read as a notation and written back as its short form: name and section, then
// the further header lines; bar data is dropped.
std::wstring ShortNotationText(const std::wstring& text);

} // namespace korvath
