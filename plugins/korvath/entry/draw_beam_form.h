// DrawBeamForm: the beam drawing panel (绘制梁, 识别梁), built from the module's dialog
// template 115: a notation box, the drawing buttons, the recognition buttons and the list of
// notations drawn so far. It lives on the UI thread and only starts commands; commands reach
// it by the two messages below, sent to its window.
#pragma once

#include <string>
#include <vector>

#include "plugins/korvath/notation/beam_notation.h"
#include "tolvek/ui/control/form.h"

namespace ui {
class Control;
}

namespace korvath {

class DrawBeamForm final : public ui::Form {
public:
    static constexpr int kTemplateId = 115;
    // lParam a notation text: shown in the box when it reads as a notation.
    static constexpr UINT kNotationTextMessage = WM_USER + 2;
    // lParam a notation record: added to the history.
    static constexpr UINT kNotationRecordMessage = WM_USER + 3;
    // Never laid out narrower than this.
    static constexpr int kMinimumWidth = 150;

    DrawBeamForm();
    ~DrawBeamForm() override;

    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height);
    void OnLoad() override;

    // Adds the record to the history unless an equal one is there, sorts the history by
    // name with numbers compared by value, and lists it again.
    void RebuildList(const notation::BeamNotation* added);

    // The host's edition is the formwork one: the box keeps only the notation's short form.
    bool formwork = false;

private:
    void OnButton(ui::Control* sender, void* id);
    void OnSelectionChanged(ui::Control* sender, void* index);
    void OnListDoubleClick(ui::Control* sender, void* args);
    void ShowSelectedNotation();
    void StartDraw();
    void SaveBoxText();
    void ReleaseItemWindows();
    RECT ItemRect(int id) const;
    // Moves the item to x with the width, keeping its top and height.
    void PlaceItem(int id, int x, int width);
    std::wstring BoxText();
};

// What the panel keeps while the module is loaded.
struct DrawBeamPanelState {
    // The box's text when a draw starts; read by the drawing command.
    std::wstring drawText;
    // The box's text while the panel is closed.
    std::wstring keptText;
    // Every notation drawn with the panel, sorted by name.
    std::vector<notation::BeamNotation> history;
    // The panel's window while it exists.
    HWND panel = nullptr;
};

DrawBeamPanelState& DrawBeamPanel();

// Command bodies of the panel, run on the command thread.
void RunPanelDraw();
void PickNotationForPanel();

} // namespace korvath
