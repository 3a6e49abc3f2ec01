/*
 * Keeps one haunch panel for the module: stored texts are loaded into its boxes, stamped on each
 * haunch that arrives by window message, and written back when the window is destroyed. The boxes
 * themselves carry the state between those events, so the number sequence is rebuilt from the name
 * box for each message. The edition flag decides in Build, OnSize, OnLoad and SaveTexts whether
 * the two bar boxes take part, and these four must agree. Button clicks only start host commands,
 * whose haunches come back through WndProc.
 */
#include "plugins/korvath/haunch/spy_form.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/haunch/haunch_bar_groups.h"
#include "plugins/korvath/haunch/haunch_commands.h"
#include "plugins/korvath/haunch/haunch_number_sequence.h"
#include "plugins/korvath/haunch/zrd_spjy.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_sections_save.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/ui_scale.h"

namespace korvath {

namespace {

// Top of the group box within the panel. OnSize subtracts it from the first row's position,
// because child positions count from the group box.
constexpr int kGroupTop = 6;

// Empty until BuildModuleSPYForm fills it and again after DeleteModuleSPYForm.
std::unique_ptr<SPYForm>& FormSlot() {
    static std::unique_ptr<SPYForm> form;
    return form;
}

// A height of tenths/10 text lines, rounded, plus 2 pixels: a line height of 16 with 13 tenths
// gives 20.8, so 21 + 2 = 23.
int Tenths(int lineHeight, int tenths) { return static_cast<int>(std::lround(lineHeight * tenths / 10.0)) + 2; }

} // namespace

SPYForm::SPYForm(bool formworkEdition) : isFormworkEdition(formworkEdition) {
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
}

// DestroyWindow sends WM_DESTROY before it returns. Doing it in this body means the object is
// still an SPYForm with living boxes, so WndProc can still save their texts.
SPYForm::~SPYForm() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// The built_ guard keeps a second call from adding the same controls to the group box again.
void SPYForm::Build() {
    if (built_) return;
    built_ = true;
    drawButton.SetText(L"绘制");
    pickButton.SetText(L"选择绘制");
    recutButton.SetText(L"重置");
    nameLabel.SetText(L"名称");
    nameBox.SetFont(kSidePanelFont, kSidePanelFontPoints);
    groupBox.AddChild(&nameLabel);
    groupBox.AddChild(&nameBox);
    nameBox.MouseEnter = ui::MakeEventHandler(this, &SPYForm::OnBoxMouseEnter);
    nameBox.MouseLeave = ui::MakeEventHandler(this, &SPYForm::OnBoxMouseLeave);
    if (!isFormworkEdition) {
        barsLabel.SetText(L"配筋");
        distributionLabel.SetText(L"纵筋");
        for (ui::TextBox* box : {&barsBox, &distributionBox}) {
            box->SetFont(kSidePanelFont, kSidePanelFontPoints);
            box->MouseEnter = ui::MakeEventHandler(this, &SPYForm::OnBoxMouseEnter);
            box->MouseLeave = ui::MakeEventHandler(this, &SPYForm::OnBoxMouseLeave);
            box->EditFinished = ui::MakeEventHandler(this, &SPYForm::OnBoxEditFinished);
        }
        groupBox.AddChild(&barsLabel);
        groupBox.AddChild(&barsBox);
        groupBox.AddChild(&distributionLabel);
        groupBox.AddChild(&distributionBox);
    }
    // OnSize places the buttons from left to right in this same order.
    for (ui::Button* button : {&recutButton, &drawButton, &pickButton}) {
        button->Click = ui::MakeEventHandler(this, &SPYForm::OnButtonClick);
        groupBox.AddChild(button);
    }
    AddChild(&groupBox);
    SetText(L"水平加腋");
}

std::wstring SPYForm::BoxText(ui::TextBox& box, int capacity) {
    return TextBoxText(box, capacity);
}

LRESULT SPYForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // A parent gets WM_DESTROY before its child windows are destroyed, so the texts must be read
    // here, ahead of the base handling.
    if (message == WM_DESTROY) SaveTexts();
    if (message == kNewHaunch) {
        TakeNewHaunch(lParam);
        return 0;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

void SPYForm::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"水平加腋");
    FoundationSettings settings;
    LoadFoundationSettings(&settings, nullptr);
    nameBox.SetText(settings.haunch.name.c_str());
    if (!isFormworkEdition) {
        barsBox.SetText(settings.haunch.barsText.c_str());
        distributionBox.SetText(settings.haunch.longitudinalText.c_str());
    }
    ui::Form::OnLoad();
}

// Sets just the haunch fields on the settings object it is handed; no other section is touched
// here.
void SPYForm::SaveTexts() {
    SaveFoundationSections([this](FoundationSettings& settings) {
        settings.haunch.name = BoxText(nameBox, kTextCapacity);
        // The formwork edition builds no bar boxes: their empty texts would wipe the bar
        // texts that the full edition stored.
        if (!isFormworkEdition) {
            settings.haunch.barsText = BoxText(barsBox, kTextCapacity);
            settings.haunch.longitudinalText = BoxText(distributionBox, kTextCapacity);
        }
    });
}

// Handles one kNewHaunch message. With a haunch, Take yields its number and advances the "+"
// counter; with 0, EndRun advances the "++" counter. The advanced pattern goes back into the name
// box, where the next message reads it: "SPJ1+" numbers two haunches SPJ1 and SPJ2 and ends the
// run as "SPJ3+".
void SPYForm::TakeNewHaunch(LPARAM lParam) {
    HaunchNumberSequence sequence(BoxText(nameBox, kPatternCapacity));
    const std::wstring before = sequence.Pattern();
    auto* haunch = reinterpret_cast<ZrdSPJY*>(lParam);
    std::wstring number;
    if (haunch != nullptr)
        number = sequence.Take();
    else
        sequence.EndRun();
    // Compared with the pattern as the sequence first read it, so the box is rewritten only when a
    // counter really moved.
    if (sequence.Pattern() != before) nameBox.SetText(sequence.Pattern().c_str());
    if (haunch != nullptr)
        haunch->SetFromForm(number, BoxText(barsBox, kPatternCapacity), BoxText(distributionBox, kPatternCapacity));
}

void SPYForm::OnSize(int width, int /*height*/) {
    const double s = ui::UiScale();
    const int lineHeight = nameBox.GetLineHeight();
    const int rowHeight = Tenths(lineHeight, 13);
    const int buttonHeight = Tenths(lineHeight, 16);
    const int m = static_cast<int>(4 * s);
    const int g = static_cast<int>(5 * s);
    const int r = static_cast<int>(8 * s);
    const int l = static_cast<int>(30 * s);
    // Held to at least 1, since a width of 0 would give a negative result: at scale 1, 0 - 30 - 8
    // - 5 - 10 = -53.
    const int boxWidth = std::max(1, width - l - 2 * m - g - 10);
    // Inside the group box: the rows, then the buttons.
    int y = kSidePanelFirstRowY - kGroupTop;
    const int x = m + g;
    // Captures y by reference: each call moves it past the row and the gap, so leaving out the bar
    // rows pulls the buttons up.
    const auto row = [&](ui::Label& label, ui::TextBox& box) {
        label.SetBounds(x, y, l, rowHeight);
        box.SetBounds(x + l, y, boxWidth, rowHeight);
        y += rowHeight + r;
    };
    row(nameLabel, nameBox);
    if (!isFormworkEdition) {
        row(barsLabel, barsBox);
        row(distributionLabel, distributionBox);
    }
    // The group box and buttons stop shrinking at the minimum panel width, while boxWidth follows
    // the real width.
    const int w = std::max(width, kSidePanelMinimumWidth) - 2 * m;
    const int spacing = static_cast<int>(s);
    // Whole pixels, the remainder left at the right: w = 242 at scale 1 gives (242 - 10 - 2) / 3 =
    // 76, with buttons at 5, 82 and 159.
    const int buttonWidth = std::max(1, (w - 2 * g - 2 * spacing) / 3);
    int bx = g;
    for (ui::Button* button : {&recutButton, &drawButton, &pickButton}) {
        button->SetBounds(bx, y, buttonWidth, buttonHeight);
        bx += buttonWidth + spacing;
    }
    y += buttonHeight;
    groupBox.SetBounds(m, kGroupTop, w, y + static_cast<int>(3 * s));
}

void SPYForm::OnButtonClick(ui::Control* sender, void*) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (sender == &drawButton) document->RunCommand(HaunchDrawCommand);
    if (sender == &pickButton) document->RunCommand(HaunchPickCommand);
    if (sender == &recutButton) document->RunCommand(HaunchRecutCommand);
}

void SPYForm::OnBoxMouseEnter(ui::Control* sender, void*) {
    if (sender == &nameBox) sys::ShowHostPrompt(L"支持格式：Name-1+# 名称-编号自增1;");
    if (sender == &barsBox)
        sys::ShowHostPrompt(L"支持格式：级别直径间距,C18@200;数量级别直径,3C18或2C22+1C12+1C20;支持双排同种规格格式");
    if (sender == &distributionBox) sys::ShowHostPrompt(L"支持格式：级别直径间距,C8@200;");
}

void SPYForm::OnBoxMouseLeave(ui::Control*, void*) { sys::ShowHostPrompt(L""); }

// The main-bar text is parsed and formatted again, so "3C18、2C18" becomes "3C18/2C18". The name
// box has no such handler, so its pattern stays as typed.
void SPYForm::OnBoxEditFinished(ui::Control* sender, void*) {
    if (sender == &barsBox) {
        barsBox.SetText(FormatBarGroups(ParseBarGroups(BoxText(barsBox, kTextCapacity))).c_str());
    } else if (sender == &distributionBox) {
        sys::RebarSpacingSpec spec;
        const std::wstring typed = BoxText(distributionBox, kTextCapacity);
        // Zero-filled so that a failed Parse, which skips Format, leaves an empty text to show.
        wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
        if (spec.Parse(typed.c_str()) != nullptr) spec.Format(text, true);
        distributionBox.SetText(text);
    }
}

// Null before BuildModuleSPYForm and after DeleteModuleSPYForm, so callers must check it.
SPYForm* ModuleSPYForm() { return FormSlot().get(); }

// While a form exists a second call does nothing, even with the other edition flag.
void BuildModuleSPYForm(bool formworkEdition) {
    if (FormSlot()) return;
    FormSlot() = std::make_unique<SPYForm>(formworkEdition);
    FormSlot()->Build();
}

// Destroys the window with the form, which also saves the texts. Without a form it does nothing.
void DeleteModuleSPYForm() { FormSlot().reset(); }

} // namespace korvath
