// The free-bar panel's rules on its values, apart from its window: what a typed box shows
// after editing, whether a typed end shape fits the chosen preset, and how a new member is
// filled from the panel (the number pattern moving on with each bar).
#pragma once

#include <string>
#include <string_view>

#include "plugins/korvath/freebar/zrd_alone.h"
#include "tolvek/ui/text/typed_number.h"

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
// The cover and start-distance boxes, read by the rule for typed numbers in whole
// millimetres from 0 to what the member keeps (500).
inline constexpr ui::NumberField kCoverBoxField{L"保护层", 0.0, ZrdAlone::kMaxCover, 0, L"mm"};
inline constexpr ui::NumberField kStartBoxField{L"起步距", 0.0, ZrdAlone::kMaxCover, 0, L"mm"};
// A number typed into one of them: taken, *shown is what the box then shows ("35mm" shows
// 35); refused (no number, or outside 0..500), the answer names the box, the text and the
// range and *shown is left for the box's old number. A rounding is taken and said.
ui::TypedNumber EditedDistance(const ui::NumberField& field, std::wstring_view typed, std::wstring* shown);

enum class EndShapeEdit { kNone, kTaken, kRefused };
// A text typed into an end-shape picker on a preset: preset 0 (none) shows "无"; presets 1
// and 2 take a one-segment shape, 3 and above a two-segment one (shown in full in *shown);
// any other text is refused and the picker shows its preset again.
EndShapeEdit EditedEndShape(int preset, std::wstring_view typed, std::wstring* shown);

// Fills the member from the panel: both end shapes, the spec (either form), the name from
// the number pattern (which moves on), cover and start distance (each kept as the member's
// when its text is refused).
void FillFreeBar(ZrdAlone& bar, AloneFormValues& values);

} // namespace korvath
