// HookControl: the end-shape picker of the free-bar panel: a drop-down list of preset end
// shapes, each drawn as a small picture, a box with the chosen preset's notation (retyped
// notation replaces the preset's segments for the life of the control) and a button "编辑"
// for the shape editor.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/freebar/end_shape_pairs.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class HookComboBox final : public ui::ComboBox {
public:
    HookComboBox();
    void GetCreateParams(ui::CreateParams& params) override;
    void OnDrawItem(DRAWITEMSTRUCT* item) override;
};

class HookControl final : public ui::Control {
public:
    static constexpr int kTextCapacity = 255;

    HookControl();

    void AddPreset(const wchar_t* text);
    void ClearPresets();
    void SetSelectedIndex(int index);
    int GetSelectedIndex();
    // "无" for preset 0, the preset's notation for the others, empty without a selection.
    std::wstring GetText();
    // The box's notation becomes the selected preset's segments.
    void CommitText();
    // With a text: the box takes it and it is committed; the box then shows the preset.
    void SetText(const wchar_t* text);
    void SetTextEditedHandler(ui::EventHandler handler);
    void SetEditHandler(ui::EventHandler handler);

    void OnSize(int width, int height) override;

    HookComboBox combo;
    ui::TextBox box;
    ui::Button editButton;

private:
    void OnPresetChanged(ui::Control*, void*);
    std::vector<EndShapePairs> presets_;
};

} // namespace korvath
