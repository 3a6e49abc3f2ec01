// SPYForm: the haunch panel "水平加腋" in the side panel. It holds the number pattern and the
// bar texts that every new haunch receives, kept in the foundation settings (section
// "水平加腋"), and starts the haunch commands (haunch_commands.h). The commands hand each new
// haunch to it with message kNewHaunch, sent to its window.
#pragma once

#include <string>

#include "tolvek/ui/control/side_panel_form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

class SPYForm final : public ui::SidePanelForm {
public:
    // lParam a ZrdSPJY* that takes the next number and the bar texts, or 0 at the end of a
    // command run that stored haunches.
    static constexpr UINT kNewHaunch = WM_USER + 1;
    static constexpr int kPatternCapacity = 99;
    static constexpr int kTextCapacity = 254;

    explicit SPYForm(bool formworkEdition);
    ~SPYForm() override;

    // Texts, fonts, rows and events; once, at the module's registration.
    void Build();
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnSize(int width, int height) override;

    void OnButtonClick(ui::Control* sender, void*);
    void OnBoxMouseEnter(ui::Control* sender, void*);
    void OnBoxMouseLeave(ui::Control* sender, void*);
    // The bar texts rewritten in their canonical form; a text that does not read becomes empty.
    void OnBoxEditFinished(ui::Control* sender, void*);

    bool IsFormworkEdition() const { return isFormworkEdition; }
    std::wstring BoxText(ui::TextBox& box, int capacity);

    ui::GroupBox groupBox;
    ui::Button drawButton;
    ui::Button pickButton;
    ui::Button recutButton;
    ui::Label nameLabel;
    ui::TextBox nameBox;
    ui::Label barsLabel;
    ui::TextBox barsBox;
    ui::Label distributionLabel;
    ui::TextBox distributionBox;

private:
    void OnLoad() override;
    void SaveTexts();
    void TakeNewHaunch(LPARAM haunch);

    bool isFormworkEdition;
    bool built_ = false;
};

// The module's one panel, made at load (BuildModuleSPYForm) and deleted at unload.
SPYForm* ModuleSPYForm();
void BuildModuleSPYForm(bool formworkEdition);
void DeleteModuleSPYForm();

} // namespace korvath
