// The window property under which a dialog item's wrapper control is stored, so that the
// form's router finds the control behind an item's notifications.
#pragma once

namespace ui {

inline constexpr wchar_t kControlProperty[] = L"ui.Control";

} // namespace ui
