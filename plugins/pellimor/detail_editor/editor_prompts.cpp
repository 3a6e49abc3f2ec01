/*
 * Builds prompt texts by joining fixed labels with counts, spacings and formatted bar values. Bar
 * types and stirrup notations are formatted in one helper each, so they read the same in all
 * prompts.
 */
#include "plugins/pellimor/detail_editor/editor_prompts.h"

namespace pellimor {

std::wstring BarTypeText(sys::GradeDiameter barType) {
    // Sized by the type's own constant, so the buffer follows a change of the format's capacity.
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    barType.Format(text, true);
    return text;
}

std::wstring StirrupNotationText(const sys::RebarAltDenseSpacingSpec& notation) {
    wchar_t text[sys::RebarAltDenseSpacingSpec::kFormatCapacity] = {};
    notation.Format(text, true);
    return text;
}

std::wstring PlaceBarPrompt(sys::GradeDiameter barType) { return L"指定点:" + BarTypeText(barType); }

std::wstring ModifyBarsPrompt(sys::GradeDiameter barType) { return L"选择柱筋:" + BarTypeText(barType); }

std::wstring StirrupPrompt(const sys::RebarAltDenseSpacingSpec& notation) {
    return L"选择箍筋:" + StirrupNotationText(notation);
}

std::wstring CountLinePrompt(bool start, int count, sys::GradeDiameter barType) {
    return (start ? L"指定起点:" : L"指定终点:") + std::to_wstring(count) + BarTypeText(barType);
}

std::wstring SpacingLinePrompt(bool start, sys::GradeDiameter barType, int spacing) {
    // The label is a plain pointer, so the next operand must be a std::wstring for + to join text:
    // "指定终点:C20@150".
    return (start ? L"指定起点:" : L"指定终点:") + BarTypeText(barType) + L"@" + std::to_wstring(spacing);
}

std::wstring PlacementLinePrompt(int count, sys::GradeDiameter barType) {
    return L"指定放置线:" + std::to_wstring(count) + BarTypeText(barType);
}

} // namespace pellimor
