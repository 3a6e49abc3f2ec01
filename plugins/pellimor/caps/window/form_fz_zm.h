// Form_FZ_ZM: the side-panel window "柱帽放置". The user picks a cap kind, fills in its values
// on the kind's dimensioned schematic (edited in place), and hands the document the commands
// that give the picked columns caps (放置), take caps away (删除) or open one cap's editor
// (编辑). The values are the plug-in's one placement set (cap_placement_parameters.h), which
// outlives the window's native window.
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/caps/cap_placement_parameters.h"
#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/tab_control.h"

namespace pellimor {

// A drop-down list without an edit field.
class CapKindList final : public ui::ComboBox {
public:
    CapKindList() { listOnly_ = true; }
};

class Form_FZ_ZM final : public ui::SidePanelForm {
public:
    // The schematics (resource type "TEXT") by kind.
    static constexpr int kSchematics[5] = {223, 224, 225, 226, 230};

    Form_FZ_ZM();
    ~Form_FZ_ZM() override;

    void OnSize(int width, int height) override;
    void OnLoad() override;

    void OnKindChanged(ui::Control* sender, void*);
    void OnPlaceClicked(ui::Control* sender, void*);
    void OnRemoveClicked(ui::Control* sender, void*);
    void OnEditClicked(ui::Control* sender, void*);

    // The schematic's value callbacks; the user data is the kind + 1.
    static int GetValueText(std::uint16_t id, void* userData, wchar_t* buffer);
    static void SetValueText(std::uint16_t id, const wchar_t* text, void* userData,
                             ui::ShapeControl::ManageShape* document);

    ui::TabControl tabs;
    ui::GroupBox group;
    ui::Button place;
    ui::Button remove;
    ui::Button edit;
    CapKindList kinds;
    ui::ShapeControl schematic;
    CapPlacementParameters& parameters;

private:
    void LoadSchematic(int kind);
};

// The button "柱帽": makes the window on first use and, with a document open, asks the editor
// to show it in the side panel and answers what that gives; without a document nothing is
// shown and 0 is answered.
LRESULT ShowCapPlacement();
// The window while it exists (null before the first ShowCapPlacement and after detach).
Form_FZ_ZM* CapPlacementForm();
// Its owner, which the module's state names as its cap window.
std::unique_ptr<Form_FZ_ZM>& CapPlacementSlot();
// Deletes the window (the plug-in's detach).
void DestroyCapPlacement();

} // namespace pellimor
