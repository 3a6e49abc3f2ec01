// The free-bar panel's rules on its values, apart from its window: what a typed box shows
// after editing, whether a typed end shape fits the chosen preset, and how a new member is
// filled from the panel (the number pattern moving on with each bar).
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/freebar/zrd_alone.h"

namespace korvath {

// The panel's boxes as texts, as the settings file keeps them.
struct AloneFormValues {
    std::wstring name = L"JIN1+";
    std::wstring spec = L"C8@200";
    std::wstring cover = L"25";
    std::wstring startDistance = L"50";
    std::wstring leftHook;
    std::wstring rightHook;
};

// The spec box after editing: the spec in letters in either form ("c8@200" shows
// "C8@200"); a text that reads in neither form shows an empty member's spec.
std::wstring EditedSpecText(std::wstring_view typed);
// The cover and start-distance boxes after editing: the integer at the front of the text (0
// for none) held to 0..500, written back ("35mm" shows 35, 700 shows 500, a 0 shows as the
// empty text the program writes for it).
std::wstring EditedDistance(std::wstring_view typed);

enum class EndShapeEdit { kNone, kTaken, kRefused };
// A text typed into an end-shape picker on a preset: preset 0 (none) shows "无"; presets 1
// and 2 take a one-segment shape, 3 and above a two-segment one (shown in full in *shown);
// any other text is refused and the picker shows its preset again.
EndShapeEdit EditedEndShape(int preset, std::wstring_view typed, std::wstring* shown);

// Fills the member from the panel: both end shapes, the spec (either form), the name from
// the number pattern (which moves on), cover and start distance (each box's leading integer,
// a negative one keeping the member's own, above 500 taken as 500).
void FillFreeBar(ZrdAlone& bar, AloneFormValues& values);

} // namespace korvath
