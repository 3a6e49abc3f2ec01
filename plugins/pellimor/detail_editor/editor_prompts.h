// The prompt texts of the detail editor's commands, with the editor values they show.
// Built as whole strings: a long notation is shown in full, never cut off or written past
// a fixed buffer.
#pragma once

#include <string>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace pellimor {

// The bar type with its grade as a letter ("C20"), the notation likewise.
std::wstring BarTypeText(sys::GradeDiameter barType);
std::wstring StirrupNotationText(const sys::RebarAltDenseSpacingSpec& notation);

// "指定点:%s" (a single bar).
std::wstring PlaceBarPrompt(sys::GradeDiameter barType);
// "选择柱筋:%s" (bars to change, or corners for corner bars).
std::wstring ModifyBarsPrompt(sys::GradeDiameter barType);
// "选择箍筋:%s" (stirrups to take the editor's notation).
std::wstring StirrupPrompt(const sys::RebarAltDenseSpacingSpec& notation);
// "指定起点:%d%s" / "指定终点:%d%s" (bars by count).
std::wstring CountLinePrompt(bool start, int count, sys::GradeDiameter barType);
// "指定起点:%s@%d" / "指定终点:%s@%d" (bars by spacing).
std::wstring SpacingLinePrompt(bool start, sys::GradeDiameter barType, int spacing);
// "指定放置线:%d%s" (bars on a bar-line edge).
std::wstring PlacementLinePrompt(int count, sys::GradeDiameter barType);

} // namespace pellimor
