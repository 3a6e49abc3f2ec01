// What the slab rebar panel makes of a notation box once its text is edited: the text written
// back in its regular form (or reset), and whether it joins the box's history; and the history
// lists themselves, newest first, with the three usual notations in a list that is empty.
#pragma once

#include <string>
#include <vector>

namespace gravik {

enum class NotationBox { kBottom, kSupportTop, kDistribution, kTemperature, kStrengthening };

struct NotationEdit {
    std::wstring shown;    // what the box shows afterwards
    bool remember = false; // shown goes to the front of the box's history
};

NotationEdit EditNotation(NotationBox box, const std::wstring& typed);

// Puts the text at the front unless the list already holds it (compared ignoring case), where
// it then stays.
void RememberNotation(std::vector<std::wstring>& history, const std::wstring& text);

// An empty list first receives "C6@200", "C8@200" and "C10@200".
void SeedNotationHistory(std::vector<std::wstring>& history);

} // namespace gravik
