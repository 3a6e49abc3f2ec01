// BanForm: the slab layout panel 绘制板 in the side panel of the plan view. It holds the values
// every slab layout command reads (thickness, elevation difference, number pattern, opening
// size, the chair values), copies them into SlabLayoutSettings when one of its buttons starts
// a command, and shows the number pattern as the counter moves it on. The chair controls
// exist only in the full edition; the formwork edition has the button 板编号 instead.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/gravik/forms/zbutton_ban.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/ui/control/create_params.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/combo_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace gravik {

// An editable combo box whose edit text can be set and read with or without its window.
class EditCombo final : public ui::ComboBox {
public:
    void SetEditText(const std::wstring& text);
    std::wstring EditText(int capacity);
};

// A text box that centres its text.
class CentredTextBox final : public ui::TextBox {
public:
    void GetCreateParams(ui::CreateParams& params) override;
};

class BanForm final : public ui::Form {
public:
    explicit BanForm(bool formworkEdition);
    ~BanForm() override;

    // Docked in the side panel the window is made without OnLoad: its creation refreshes
    // the boxes as OnLoad does, once per window.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;
    // Copies the controls into SlabLayoutSettings; false, with a message box and nothing
    // copied, when a number box (板厚, 高差, 高度扣减, 长宽) holds what it cannot take.
    bool ReadLayoutValues();

    CentredTextBox& NumberBox() { return number_; }
    CentredTextBox& ElevationBox() { return elevation_; }
    CentredTextBox& ThicknessBox() { return thickness_; }
    // The button of the caption, or null when this edition has none.
    ZButtonBan* Button(const wchar_t* caption);
    bool HasChairControls() const { return hasChairs_; }
    // Every control added to the form, in order.
    const std::vector<ui::Control*>& Shown() const { return shown_; }

    // The box corrections that run when a box is left after an edit.
    void OnValueEdited(ui::Control* sender, void*);

private:
    struct Command {
        const wchar_t* caption;
        ZButtonBan* button;
        sys::CommandFunction run;
        bool readsValues;
        const wchar_t* hint;
        // The prompt shown before the start, from the values just read; null for none.
        const wchar_t* (*before)();
    };

    void Place(ui::Control& control, int x, int y, int width, int height);
    ui::Label& AddLabel(const wchar_t* text, int x, int y, int width, int height);
    ZButtonBan& AddButton(const wchar_t* text, int x, int y, int width, int height, bool shown);
    void OnButton(ui::Control* sender, void*);
    void OnCheckChanged(ui::Control* sender, void*);
    void LoadValues();

    bool formwork_;
    HWND loadedFor_ = nullptr;
    // What the thickness and elevation boxes last showed: a number past an int goes back to it.
    std::int32_t shownThickness_ = 100;
    std::int32_t shownElevation_ = 0;
    bool hasChairs_;
    std::vector<std::unique_ptr<ui::Label>> labels_;
    std::vector<std::unique_ptr<ZButtonBan>> buttons_;
    std::vector<Command> commands_;
    std::vector<ui::Control*> shown_;
    CentredTextBox number_, elevation_, thickness_;
    ui::CheckBox recognise_, grid_, fullLayout_;
    EditCombo openingSize_, chairKind_, chairSpec_, startDistance_, heightDeduction_;
};

// The ribbon button's callback: with a project open, makes the panel once and shows it.
void ShowSlabLayoutDialog();
// The panel while the module is loaded, or null before its first showing.
BanForm* SlabLayoutDialog();

} // namespace gravik
