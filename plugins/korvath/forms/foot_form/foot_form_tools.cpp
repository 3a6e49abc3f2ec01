#include "plugins/korvath/forms/foot_form/foot_form_tools.h"

#include "plugins/korvath/commands/draw/footing_placement.h"
#include "plugins/korvath/forms/foot_form/foot_form.h"

namespace korvath {

namespace {

HWND FormWindow() { return ModuleFootForm().Hwnd(); }

void ListPlaced(const FootingParams& placed) {
    FootingParams copy = placed;
    if (IsWindow(FormWindow())) SendMessageW(FormWindow(), FootForm::kAddPlaced, 0, reinterpret_cast<LPARAM>(&copy));
}

// The record of the visible page with the boxes' sizes and bars, and hooks that give each
// placed footing the next name of the page's pattern and list it.
bool StartRecord(FootingParams* record, FootingPlacementHooks* hooks) {
    const HWND form = FormWindow();
    if (form == nullptr || !IsWindow(form)) return false;
    int kind = 0;
    SendMessageW(form, FootForm::kVisibleKind, 0, reinterpret_cast<LPARAM>(&kind));
    *record = FootingParams::ForKind(kind);
    SendMessageW(form, FootForm::kCopyPageRecord, 0, reinterpret_cast<LPARAM>(record));
    hooks->name = [](FootingParams& placed) {
        FootingParams named = placed;
        if (IsWindow(FormWindow()))
            SendMessageW(FormWindow(), FootForm::kReadPage, 0, reinterpret_cast<LPARAM>(&named));
        placed.name = named.name;
    };
    hooks->placed = ListPlaced;
    return true;
}

} // namespace

FootingParams& CurrentFootParams() {
    static FootingParams current;
    return current;
}

void PlaceListedFooting() {
    const HWND form = FormWindow();
    if (form == nullptr || !IsWindow(form) || !IsWindowVisible(form)) return;
    // A record without a width or a height (a pick that found no outline) places nothing.
    const FootingParams& record = CurrentFootParams();
    if (record.tiers[0].width == 0.0 || record.tiers[0].height == 0.0) return;
    FootingPlacementHooks hooks;
    hooks.placed = ListPlaced;
    PlaceFootingsAtPoint(record, &hooks);
}

void FootCornersCommand() {
    FootingParams record;
    FootingPlacementHooks hooks;
    if (StartRecord(&record, &hooks)) PlaceFootingsByCorners(record, &hooks);
}

void FootSizeCommand() {
    FootingParams record;
    FootingPlacementHooks hooks;
    if (StartRecord(&record, &hooks)) PlaceFootingsAtPoint(record, &hooks);
}

} // namespace korvath
