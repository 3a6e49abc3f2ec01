// The type and the sizes with which Korvath's side panels lay out their rows, so that the
// panels look alike side by side.
#pragma once

namespace korvath {

inline constexpr const wchar_t* kSidePanelFont = L"Arial";
inline constexpr int kSidePanelFontPoints = 11;
inline constexpr int kSidePanelMinimumWidth = 200;
inline constexpr int kSidePanelFirstRowY = 27;

} // namespace korvath
