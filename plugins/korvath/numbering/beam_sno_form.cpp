/*
 * Builds the side panel, lays it out by hand and turns user actions into document commands. The
 * commands answer through WndProc, where they fetch the settings, hand over the found beams and
 * set the next pattern. A search goes from StartFind to the FindBeams command and comes back as
 * kSetFoundBeams to FillList. foundBeams and the visible list must keep the same order and length,
 * since a selected line is turned into an entry by its index. FormSlot owns the one form object,
 * which can outlive its window.
 */
#include "plugins/korvath/numbering/beam_sno_form.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>

#include "platform/user/message.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/notation/beam_section.h"
#include "plugins/korvath/numbering/beam_numbering_commands.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/ui_scale.h"

namespace korvath {

namespace {

constexpr int kEnterKey = 13;
// In pixels; Layout does not multiply it by the UI scale.
constexpr int kFindButtonWidth = 80;
// One text line of the form's 11-point font at 96 dots per inch.
constexpr double kTextLine = 20.0;
constexpr int kBeamPropertySection = 101;

std::unique_ptr<BeamSNOForm>& FormSlot()
{
    // Built at the first call, so it does not depend on the order in which source files initialise
    // their statics.
    static std::unique_ptr<BeamSNOForm> form;
    return form;
}

// "KL1 300x700", "/500" with a second height, "[锁]" when locked.
std::wstring ListLine(const ZrdFoucs& beam)
{
    std::wstring line;
    beam.GetLabel(&line);
    notation::BeamSection section;
    beam.GetProperty(kBeamPropertySection, &section);
    // 48 characters are enough: a space, an x and two int values with their signs take at most 24.
    wchar_t size[48] = {};
    std::swprintf(size, 48, L" %dx%d", static_cast<int>(section.width), static_cast<int>(section.height));
    line += size;
    if (section.secondHeight != 0) {
        std::swprintf(size, 48, L"/%d", static_cast<int>(section.secondHeight));
        line += size;
    }
    if (beam.IsLocked()) line += L"[锁]";
    return line;
}

} // namespace

BeamSNOForm::BeamSNOForm()
{
    numberLabel.SetText(L"编号");
    typeLabel.SetText(L"类型");
    orderLabel.SetText(L"顺序");
    // An item's position is its meaning: kGetType returns the index and PassesBeamTypeFilter
    // switches on it, so KZL at index 4 is case 4. Moving an item changes the filter.
    for (const wchar_t* item : {L"所有梁", L"基础梁", L"次梁", L"KL", L"KZL", L"LL", L"XL"}) typeCombo.AddItem(item);
    typeCombo.SetSelectedIndex(0);
    // These positions are the NumberingOrder values, so both must change together.
    for (const wchar_t* item : {L"XY向", L"X向", L"Y向", L"梁号"}) orderCombo.AddItem(item);
    orderCombo.SetSelectedIndex(0);
    multiButton.SetText(L"多条梁");
    singleButton.SetText(L"单条梁");
    findButton.SetText(L"查找");
    patternBox.SetText(kDefaultPattern);
    for (ui::Control* control : {static_cast<ui::Control*>(&numberLabel), static_cast<ui::Control*>(&typeLabel),
                                 static_cast<ui::Control*>(&orderLabel), static_cast<ui::Control*>(&patternBox),
                                 static_cast<ui::Control*>(&findBox), static_cast<ui::Control*>(&typeCombo),
                                 static_cast<ui::Control*>(&orderCombo), static_cast<ui::Control*>(&multiButton),
                                 static_cast<ui::Control*>(&singleButton), static_cast<ui::Control*>(&findButton),
                                 static_cast<ui::Control*>(&beamList)})
        AddChild(control);
    for (ui::Control* control :
         {static_cast<ui::Control*>(&patternBox), static_cast<ui::Control*>(&findBox),
          static_cast<ui::Control*>(&typeCombo), static_cast<ui::Control*>(&orderCombo),
          static_cast<ui::Control*>(&multiButton), static_cast<ui::Control*>(&singleButton),
          static_cast<ui::Control*>(&findButton), static_cast<ui::Control*>(&beamList)})
        control->SetFont(kSidePanelFont, kSidePanelFontPoints);
    multiButton.Click = ui::MakeEventHandler(this, &BeamSNOForm::OnButton);
    singleButton.Click = ui::MakeEventHandler(this, &BeamSNOForm::OnButton);
    findButton.Click = ui::MakeEventHandler(this, &BeamSNOForm::OnButton);
    beamList.SelectedIndexChanged = ui::MakeEventHandler(this, &BeamSNOForm::OnListSelection);
    findBox.KeyUp = ui::MakeEventHandler(this, &BeamSNOForm::OnFindKeyUp);
    patternBox.MouseEnter = ui::MakeEventHandler(this, &BeamSNOForm::OnPatternEnter);
    patternBox.MouseLeave = ui::MakeEventHandler(this, &BeamSNOForm::OnPatternLeave);
    SetText(L"梁编号");
    // Gives the controls starting bounds; with height 0 the list is 1 pixel high. OnLoad and
    // OnSize lay them out again with the real size.
    Layout(kSidePanelMinimumWidth, 0);
}

BeamSNOForm::~BeamSNOForm()
{
    // Ended while the controls still exist, so that the form's own WM_DESTROY handling runs.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

std::wstring BeamSNOForm::BoxText(ui::TextBox& box)
{
    return TextBoxText(box, kTextCapacity);
}

LRESULT BeamSNOForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case kGetPattern:
        // The pointer leads into the sender's memory, which stays valid because the sender is
        // blocked until this returns. With a null pointer nothing is written.
        if (auto* out = reinterpret_cast<std::wstring*>(lParam)) *out = BoxText(patternBox);
        return 0;
    case kGetType:
        if (auto* out = reinterpret_cast<int*>(lParam)) *out = typeCombo.GetSelectedIndex();
        return 0;
    case kSetFoundBeams:
        FillList(lParam != 0 ? *reinterpret_cast<const std::vector<NumberingEntry>*>(lParam)
                             : std::vector<NumberingEntry>());
        return 0;
    case kGetSearchText:
        if (auto* out = reinterpret_cast<std::wstring*>(lParam)) *out = BoxText(findBox);
        return 0;
    case kRefresh:
        // The sending command goes on at once: the find command begins once it has ended.
        if (InSendMessage()) ReplyMessage(0);
        StartFind();
        return 0;
    case kGetOrder:
        if (auto* out = reinterpret_cast<int*>(lParam)) *out = orderCombo.GetSelectedIndex();
        return 0;
    case kSetPattern:
        if (lParam != 0) patternBox.SetText(reinterpret_cast<const wchar_t*>(lParam));
        return 0;
    case WM_DESTROY:
        // Leaves by break, not return, because the base class must still handle WM_DESTROY.
        foundBeams.clear();
        break;
    case WM_NOTIFY:
        if (lParam != 0) {
            const auto* header = reinterpret_cast<const NMHDR*>(lParam);
            // The sender is compared as well as the code, since another window may use code 100
            // for a notice of its own.
            if (header->code == static_cast<UINT>(kFloorChangedNotice) && Hwnd() != nullptr &&
                header->hwndFrom == GetParent(Hwnd())) {
                StartFind();
                return 0;
            }
        }
        break;
    default:
        break;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

// Each window starts again from the default pattern and lists the floor's beams.
void BeamSNOForm::OnLoad()
{
    // When BeginLoad answers false, the pattern and the list stay as they are.
    if (!BeginLoad()) return;
    SetText(L"梁编号");
    patternBox.SetText(kDefaultPattern);
    RECT client{};
    GetClientRect(Hwnd(), &client);
    Layout(static_cast<int>(client.right - client.left), static_cast<int>(client.bottom - client.top));
    ui::Form::OnLoad();
    StartFind();
}

void BeamSNOForm::OnSize(int width, int height)
{
    ui::Form::OnSize(width, height);
    Layout(width, height);
}

void BeamSNOForm::Layout(int width, int height)
{
    const double s = ui::UiScale();
    const auto px = [](double v) { return static_cast<int>(v); };
    // A narrower panel is laid out as if it had the minimum width, so the controls run past its
    // edge instead of shrinking further.
    width = std::max(width, kSidePanelMinimumWidth);
    // At scale 1 a row is 26 pixels high and the gap 5, so the labelled rows start at 15, 46 and
    // 77, the buttons at 108, the search row at 139 and the list at 170.
    const int rowHeight = px(1.3 * kTextLine * s);
    const int labelX = px(9 * s);
    const int labelWidth = px(30 * s);
    const int controlX = px(30 * s) + 20;
    const int controlWidth = std::max(1, width - px(51 * s) - 20);
    const int gap = px(5 * s);
    int y = 15;
    const auto row = [&](ui::Label& label, ui::Control& control) {
        label.SetBounds(labelX, y, labelWidth, rowHeight);
        control.SetBounds(controlX, y, controlWidth, rowHeight);
        y += rowHeight + gap;
    };
    row(numberLabel, patternBox);
    row(orderLabel, orderCombo);
    row(typeLabel, typeCombo);
    const int margin = px(4 * s);
    const int inner = std::max(2, width - 2 * margin);
    const int half = inner / 2;
    singleButton.SetBounds(margin, y, half, rowHeight);
    // Takes the remainder, so an odd inner width of 293 splits into 146 and 147 with no pixel left
    // over.
    multiButton.SetBounds(margin + half, y, inner - half, rowHeight);
    y += rowHeight + gap;
    const int findBoxWidth = std::max(1, inner - kFindButtonWidth);
    findBox.SetBounds(margin, y, findBoxWidth, rowHeight);
    findButton.SetBounds(margin + findBoxWidth, y, kFindButtonWidth, rowHeight);
    y += rowHeight + gap;
    // Takes the height that is left, or 1 when the panel is too short for the rows above.
    beamList.SetBounds(margin, y, inner, std::max(1, height - y - margin));
}

void BeamSNOForm::FillList(const std::vector<NumberingEntry>& entries)
{
    // Copied first, since the source vector belongs to the sending command and goes away with it.
    foundBeams = entries;
    beamList.Clear();
    for (const NumberingEntry& entry : foundBeams) {
        // One line per entry, even for a beam that gives no text (AddLines skips empty lines).
        std::wstring line = entry.beam != nullptr ? ListLine(*entry.beam) : std::wstring();
        // A line break inside a label could give one entry several list lines and shift the index
        // of those after it.
        std::replace(line.begin(), line.end(), L'\r', L' ');
        std::replace(line.begin(), line.end(), L'\n', L' ');
        if (line.find_first_not_of(L' ') == std::wstring::npos) line = L"-";
        beamList.AddLines(line.c_str());
    }
    // The entries' beams belong to the find command's transaction: nothing reads them later.
    for (NumberingEntry& entry : foundBeams) entry.beam = nullptr;
    // A single hit is shown at once; with several, the user's choice in the list decides.
    if (foundBeams.size() == 1) CentreOn(foundBeams.front());
}

// Uses the stored point alone, so it still works after FillList has cleared the beam pointers.
void BeamSNOForm::CentreOn(const NumberingEntry& entry)
{
    sys::Editor* editor = sys::OpenEditor();
    if (editor != nullptr) editor->SetViewRotation(sys::Point2d(entry.annotationPoint.x, entry.annotationPoint.y));
}

void BeamSNOForm::StartFind()
{
    // Gives no result here: FindBeams sends the list back by message. Without an open document the
    // old list stays.
    if (sys::Document* document = sys::OpenDocument()) document->RunCommand(FindBeams);
}

void BeamSNOForm::OnButton(ui::Control* sender, void*)
{
    // Handled before the document lookup because StartFind does its own.
    if (sender == &findButton) {
        StartFind();
        return;
    }
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (sender == &singleButton) document->RunCommand(NumberSingleBeams);
    if (sender == &multiButton) document->RunCommand(NumberBeams);
}

void BeamSNOForm::OnListSelection(ui::Control*, void* index)
{
    // The event carries the index as a number inside the pointer argument. One outside foundBeams,
    // negative or arriving after WM_DESTROY emptied the vector, is ignored.
    const auto i = reinterpret_cast<std::intptr_t>(index);
    if (i >= 0 && static_cast<std::size_t>(i) < foundBeams.size()) CentreOn(foundBeams[static_cast<std::size_t>(i)]);
}

void BeamSNOForm::OnFindKeyUp(ui::Control*, void* args)
{
    const auto* key = static_cast<const ui::KeyEventArgs*>(args);
    if (key != nullptr && key->key == kEnterKey) StartFind();
}

void BeamSNOForm::OnPatternEnter(ui::Control*, void*)
{
    // Explains the three markers to the user: "+" counts up for each beam, "++" for each
    // selection, and "+?" gives equal beams the same number.
    sys::ShowHostPrompt(L"<1+>单个递增；<1++>单次递增；<1+?>相同递增");
}

void BeamSNOForm::OnPatternLeave(ui::Control*, void*) { sys::ShowHostPrompt(L""); }

BeamSNOForm* ModuleBeamSNOForm() { return FormSlot().get(); }

void CreateModuleBeamSNOForm()
{
    // A second call keeps the existing form with its window and texts.
    if (!FormSlot()) FormSlot() = std::make_unique<BeamSNOForm>();
}

// The form's destructor takes its window down too. Afterwards ModuleBeamSNOForm gives null, which
// the commands treat as a form that is not shown.
void DeleteModuleBeamSNOForm() { FormSlot().reset(); }

} // namespace korvath
