/*
 * Builds the stub height text of a floor and repaints the settings page through a window handle
 * shared by reference, which the page itself registers.
 */
#include "plugins/pellimor/views/floor_stub_property.h"

#include <cwchar>

#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "plugins/pellimor/views/form_lj_syt.h"

namespace pellimor {

std::wstring FloorStubHeightsText(std::uint64_t floorId) {
    const ConnectionFloorItem& item = GetOrAddFloorItem(GetCurrentBuildingSchematics().defaultSchematic, floorId);
    wchar_t text[64];
    std::swprintf(text, sizeof text / sizeof text[0], L"高桩%d,低桩%d", static_cast<int>(item.highHeight),
                  static_cast<int>(item.lowHeight));
    return text;
}

void ActivateFloorStubProperty() {
    ShowConnectionSchematicWindow();
}

HWND& FloorSettingsPageWindow() {
    static HWND page = nullptr;
    return page;
}

void RepaintFloorSettingsPage() {
    const HWND page = FloorSettingsPageWindow();
    // IsWindow catches a stored handle whose window has already gone.
    if (page == nullptr || !IsWindow(page) || !IsWindowVisible(page)) return;
    InvalidateRect(page, nullptr, TRUE);
    // UpdateWindow has the page painted at once instead of leaving it to the message loop.
    UpdateWindow(page);
}

} // namespace pellimor
