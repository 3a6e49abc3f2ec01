// The high/low stub property (高低桩) of the per-floor column settings page: the text it
// shows, what activating it does, and the page's repaint after the schematic window's "确定".
// The page (forms/zhu_lc_setting.h) registers its window in FloorSettingsPageWindow when it
// is made and clears it when the window goes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/windows.h"

namespace pellimor {

// "高桩%d,低桩%d": the high and the low height of the floor's item in the current building's
// default schematic (the item is made when missing, as the schematics make it).
std::wstring FloorStubHeightsText(std::uint64_t floorId);
// The property activated: the connection schematic window of the current building.
void ActivateFloorStubProperty();

// The per-floor settings page's window; null while the page has none.
HWND& FloorSettingsPageWindow();
// Repaints the page, only while it is visible.
void RepaintFloorSettingsPage();

} // namespace pellimor
