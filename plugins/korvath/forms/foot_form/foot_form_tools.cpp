#include "plugins/korvath/forms/foot_form/foot_form_tools.h"

#include <vector>

#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/commands/draw/footing_placement.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/forms/foot_form/drawing_box_pick.h"
#include "plugins/korvath/forms/foot_form/foot_form.h"
#include "plugins/korvath/forms/foot_form/footing_pick.h"
#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace korvath {

namespace {

// The module's prompt table: 0 starts the corner tool, 7 (the insertion keys) a placement at a
// point, 23 (empty) ends every tool.
constexpr int kCornersHint = 0;
constexpr int kInsertionHint = 7;
constexpr int kFootFormToolsEndHint = 23;

HWND FormWindow() { return ModuleFootForm().Hwnd(); }

void ListPlaced(const FootingParams& placed) {
    FootingParams copy = placed;
    if (IsWindow(FormWindow())) SendMessageW(FormWindow(), FootForm::kAddPlaced, 0, reinterpret_cast<LPARAM>(&copy));
}

// The record of the visible page with the boxes' sizes and bars, and hooks that give each
// placed footing the next name of the page's pattern, list it, and hand the next preview the
// page record as it stands then (a size edited while the tool runs reaches the next footing).
// The corner tool takes the second tier from the corners' footing, never from old offsets.
bool StartRecord(FootingParams* record, FootingPlacementHooks* hooks, bool corners) {
    const HWND form = FormWindow();
    if (form == nullptr || !IsWindow(form) || !ModuleFootForm().IsVisible()) return false;
    int kind = 0;
    SendMessageW(form, FootForm::kVisibleKind, 0, reinterpret_cast<LPARAM>(&kind));
    *record = FootingParams::ForKind(kind);
    SendMessageW(form, FootForm::kCopyPageRecord, 0, reinterpret_cast<LPARAM>(record));
    hooks->name = [](FootingParams& named) {
        if (IsWindow(FormWindow()))
            SendMessageW(FormWindow(), FootForm::kReadPage, 0, reinterpret_cast<LPARAM>(&named));
    };
    hooks->placed = ListPlaced;
    hooks->next = [corners](FootingParams& next) {
        if (IsWindow(FormWindow()))
            SendMessageW(FormWindow(), FootForm::kCopyPageRecord, 0, reinterpret_cast<LPARAM>(&next));
        if (corners) next.ClearSecondTierOffsets();
    };
    if (corners) record->ClearSecondTierOffsets();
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
    ShowCommandHint(kInsertionHint);
    PlaceFootingsAtPoint(record, &hooks);
    ShowCommandHint(kFootFormToolsEndHint);
}

void PickFootingData() {
    const HWND form = FormWindow();
    if (form == nullptr || !IsWindow(form) || !ModuleFootForm().IsVisible()) return;
    int kind = 0;
    SendMessageW(form, FootForm::kVisibleKind, 0, reinterpret_cast<LPARAM>(&kind));
    PickDrawingBox(form, [&](const DrawingPick& pick, bool edges) {
        FootingParams record = FootingParams::ForKind(kind);
        record.ClearGeometry();
        if (edges)
            FootingFromEdgePick(record, pick);
        else
            FootingFromTextPick(record, pick.texts, kind == FootingBlock::kStepped);
        SendMessageW(form, FootForm::kApplySection, 0, reinterpret_cast<LPARAM>(&record));
    });
}

void PlaceFootingByName() {
    const HWND form = FormWindow();
    if (form == nullptr || !IsWindow(form) || !ModuleFootForm().IsVisible()) return;
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    std::vector<FootListEntry> entries;
    SendMessageW(form, FootForm::kCopyEntries, 0, reinterpret_cast<LPARAM>(&entries));
    if (entries.empty()) return;
    sys::ShowHostPrompt(L"①拾取名称；");
    sys::PromptCadEntityResult answer;
    editor->GetCadEntity(answer, L"拾取名称", &IsDrawingTextEntity);
    std::vector<std::wstring> names;
    for (const FootListEntry& entry : entries)
        names.push_back(entry.record.name);
    const int found = EntryNamedBy(names, PickedNameText(answer, 255));
    if (found >= 0) {
        CurrentFootParams() = entries[static_cast<std::size_t>(found)].record;
        PlaceListedFooting();
    }
    ShowCommandHint(kFootFormToolsEndHint);
}

void FootCornersCommand() {
    FootingParams record;
    FootingPlacementHooks hooks;
    if (!StartRecord(&record, &hooks, true)) return;
    ShowCommandHint(kCornersHint);
    PlaceFootingsByCorners(record, &hooks);
    ShowCommandHint(kFootFormToolsEndHint);
}

void FootSizeCommand() {
    FootingParams record;
    FootingPlacementHooks hooks;
    if (!StartRecord(&record, &hooks, false)) return;
    // A record without a width or a height places nothing.
    if (record.tiers[0].width == 0.0 || record.tiers[0].height == 0.0) return;
    ShowCommandHint(kInsertionHint);
    PlaceFootingsAtPoint(record, &hooks);
    ShowCommandHint(kFootFormToolsEndHint);
}

} // namespace korvath
