/*
 * Fills, lays out and remembers the fields from which new secondary-structure walls are drawn.
 * What is typed or chosen reaches the stored members through the boxes' events, and Restore writes
 * those members back into the boxes. Choosing a material refills the specification list through
 * FillSpecs, and specRow_ remembers which material that list belongs to, so that a chosen row can
 * be turned back into its text. The buttons draw nothing themselves: they hand a command to the
 * open document.
 */
#include "plugins/durvane/forms/placement_form/jie_gou_2_control.h"

#include <vector>

#include "platform/windows.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/jie_gou_1_control.h"
#include "plugins/durvane/forms/placement_form/secondary_wall_commands.h"
#include "plugins/durvane/secondarywall/erci_template_file.h"
#include "plugins/durvane/wall/field_texts.h"
#include "plugins/durvane/wall/secondary_wall_templates.h"
#include "plugins/durvane/wall/structural_wall_naming.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/prompt/typed_leading_number.h"

namespace durvane {

// Returns a reference to one static value, so a caller can change the count in place. The count
// belongs to the module and not to a control object, so making the form again does not reset it.
int& SecondaryWallNameCounter() {
    static int counter = 1;
    return counter;
}

JieGou_2_Control::JieGou_2_Control(bool formwork) : formwork_(formwork) {
    SetText(L"二次结构墙");
    nameLabel.SetText(L"构件名");
    materialLabel.SetText(L"材质");
    specLabel.SetText(L"规格");
    widthLabel.SetText(L"墙宽");
    templateLabel.SetText(L"配筋");
    for (ui::Label* label : {&nameLabel, &materialLabel, &specLabel, &widthLabel, &templateLabel}) label->SetAlignment(2);
    nameBox.SetText(storedName.c_str());
    widthBox.SetText(storedWidth.c_str());
    pickName.SetText(L">>");
    for (const wchar_t* m : {L"红砖", L"混凝土", L"加气块"}) materialBox.AddItem(m);
    // Row 1 is 混凝土, which is also the initial storedMaterial and the initial specRow_; the three
    // have to agree, since FillSpecs(false) below does not store a material.
    materialBox.SetSelectedIndex(1);
    templateBox.AddItem(L"无");
    templateBox.SetSelectedIndex(0);
    draw.SetText(L"绘制");
    arc.SetText(L"转弧");
    openings.SetText(L"洞口");
    // FillSpecs(false) only fills the list, so the default specification is stored by hand here.
    // It is the first choice of material row 1, the same row the list is about to be filled for.
    storedSpec = MaterialSpecChoices(1, 0).front();
    FillSpecs(false);

    // The handlers are attached after the initial values are set, so none of the settings above
    // can come back as an edit by the user.
    nameBox.TextChanged = ui::MakeEventHandler(this, &JieGou_2_Control::OnNameChanged);
    materialBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_2_Control::OnMaterialSelected);
    specBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_2_Control::OnSpecChanged);
    for (ui::EventHandler* finished : {&nameBox.EditFinished, &widthBox.EditFinished, &materialBox.EditFinished,
                                       &specBox.EditFinished})
        *finished = ui::MakeEventHandler(this, &JieGou_2_Control::OnFieldEdited);
    templateBox.DropDown = ui::MakeEventHandler(this, &JieGou_2_Control::OnTemplateDropDown);
    templateBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_2_Control::OnTemplateChanged);
    draw.Click = ui::MakeEventHandler(this, &JieGou_2_Control::OnDraw);
    openings.Click = ui::MakeEventHandler(this, &JieGou_2_Control::OnOpening);
    arc.Click = ui::MakeEventHandler(this, &JieGou_2_Control::OnArc);
    pickName.Click = ui::MakeEventHandler(this, &JieGou_2_Control::OnPickName);
    SetFont(kFormFont, kFormFontPoints);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&nameLabel, &materialLabel, &specLabel, &widthLabel,
                                                              &nameBox, &pickName, &materialBox, &specBox, &widthBox,
                                                              &draw, &arc, &openings, &templateLabel, &templateBox})
        c->SetFont(kFormFont, kFormFontPoints);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&nameLabel, &materialLabel, &specLabel, &widthLabel,
                                                              &nameBox, &pickName, &materialBox, &specBox, &widthBox,
                                                              &draw, &arc, &openings})
        AddChild(c);
    // In the formwork edition the template label and list stay members that OnSize and Restore
    // still touch, but they never become children of the group, so they are not shown.
    if (!formwork_) {
        AddChild(&templateLabel);
        AddChild(&templateBox);
    }
}

JieGou_2_Control::~JieGou_2_Control() = default;

void JieGou_2_Control::OnSize(int width, int) {
    const int w = width;
    ui::Label* labels[] = {&nameLabel, &materialLabel, &specLabel, &widthLabel, &templateLabel};
    // Rows are 30 apart and start at 20, so label i stands level with its box below: the template
    // row, i = 4, is at 20 + 120 = 140.
    for (int i = 0; i < 5; ++i) labels[i]->SetBounds(Scaled(4), Scaled(20 + 30 * i), Scaled(70), Scaled(20));
    nameBox.SetBounds(Scaled(80), Scaled(20), w - Scaled(104), Scaled(20));
    pickName.SetBounds(w - Scaled(24), Scaled(20), Scaled(20), Scaled(20));
    materialBox.SetBounds(Scaled(80), Scaled(50), w - Scaled(84), Scaled(20));
    specBox.SetBounds(Scaled(80), Scaled(80), w - Scaled(84), Scaled(20));
    widthBox.SetBounds(Scaled(80), Scaled(110), w - Scaled(84), Scaled(20));
    templateBox.SetBounds(Scaled(80), Scaled(140), w - Scaled(84), Scaled(20));
    // Three equal buttons with gaps of 10 and margins of 4: the 28 taken off is 4 + 10 + 10 + 4.
    // At scale 1 and a width of 328, t is 100 and the buttons start at 4, 114 and 224, the last
    // ending at 324.
    const int t = (w - Scaled(28)) / 3;
    // This gives 140 in the formwork edition, where the buttons take the place of the template
    // row, and 170 otherwise, below that row.
    const int y = Scaled(FieldHeight() + 20);
    arc.SetBounds(Scaled(4), y, t, Scaled(25));
    openings.SetBounds(Scaled(14) + t, y, t, Scaled(25));
    draw.SetBounds(Scaled(24) + 2 * t, y, t, Scaled(25));
}

// The list is refilled first because FillSpecs clears the specification box; the stored texts are
// written afterwards so that they are what the boxes show in the end.
void JieGou_2_Control::Restore() {
    FillSpecs(false);
    nameBox.SetText(storedName.c_str());
    materialBox.SetEditText(storedMaterial);
    specBox.SetEditText(storedSpec);
    widthBox.SetText(storedWidth.c_str());
    // The template list may have been built shorter since the index was taken.
    if (templateBox.ItemCount() > storedTemplate) templateBox.SetSelectedIndex(storedTemplate);
}

void JieGou_2_Control::FillSpecs(bool store) {
    // Before the material box has a window its selection is not asked for, and row 1 stands in,
    // matching the row selected in the constructor.
    int material = 1;
    if (materialBox.Hwnd() != nullptr) material = materialBox.GetSelectedIndex();
    // A negative index means that no row is selected, as with a material typed by hand. The
    // specification list and specRow_ then stay as they were, still matching each other.
    if (material < 0) return;
    // The secondary walls always take the floor's wall grade.
    const std::vector<std::wstring> choices = MaterialSpecChoices(material, 0);
    specRow_ = material;
    specBox.Clear();
    for (const std::wstring& c : choices) specBox.AddItem(c.c_str());
    // Only a material picked by the user comes here with store set. The previous specification
    // belongs to another material, so the first choice of the new one replaces it both in the box
    // and in storedSpec.
    if (store && !choices.empty()) {
        storedMaterial = ShownText(materialBox);
        specBox.SetSelectedIndex(0);
        storedSpec = choices.front();
    }
}

// Runs at each change of the text, so storedName follows the typing without waiting for the box to
// be left, and the numbering counter is offered the new name each time.
void JieGou_2_Control::OnNameChanged(ui::Control*, void*) {
    wchar_t text[kNameBoxChars + 1] = {};
    nameBox.GetText(text, static_cast<int>(kNameBoxChars + 1));
    storedName = text;
    TakeNameCounter(storedName, SecondaryWallNameCounter());
}

void JieGou_2_Control::OnWidthEdited(ui::Control*, void*) {
    // The trimmed text stays as typed when its leading whole number is a width; 0, no number,
    // or a negative width (the wall would turn inside out) put "200" back, without a word.
    const std::wstring trimmed = TrimSpaces(ShownText(widthBox, kNameBoxChars + 1));
    storedWidth = sys::ReadImeLeadingInt32(trimmed) > 0 ? trimmed : std::wstring(kDefaultWidth);
    widthBox.SetText(storedWidth.c_str());
}

void JieGou_2_Control::OnMaterialSelected(ui::Control*, void*) {
    FillSpecs(true);
}

void JieGou_2_Control::OnSpecChanged(ui::Control*, void*) {
    // The choices come from specRow_ and not from the material box, which may meanwhile hold a
    // typed text with no row. The bounds test also covers the index -1 of an empty selection.
    const std::vector<std::wstring> choices = MaterialSpecChoices(specRow_, 0);
    const int index = specBox.GetSelectedIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < choices.size()) storedSpec = choices[static_cast<std::size_t>(index)];
}

void JieGou_2_Control::OnFieldEdited(ui::Control* sender, void*) {
    // The name branch assigns nothing to storedName, which OnNameChanged keeps. The other branches
    // store their value here, so a typed material, specification or width counts only once its box
    // is left.
    if (sender == &nameBox) TrimNameField(nameBox);
    else if (sender == &materialBox) storedMaterial = TrimChoiceField(materialBox);
    else if (sender == &specBox) storedSpec = TrimChoiceField(specBox);
    else if (sender == &widthBox) OnWidthEdited(sender, nullptr);
}

void JieGou_2_Control::OnTemplateDropDown(ui::Control*, void*) {
    // Row 0 stays 无 at every rebuild, so the template at paths[n] is found at row n + 1.
    templateBox.Clear();
    templateBox.AddItem(L"无");
    std::vector<std::wstring> paths;
    ListWallTemplates(paths);
    for (const std::wstring& path : paths) templateBox.AddItem(SecondaryWallTemplateName(path).c_str());
}

void JieGou_2_Control::OnTemplateChanged(ui::Control*, void*) {
    // What is kept is the row in the list as last built, not the template's name; 0 stands for 无.
    storedTemplate = templateBox.GetSelectedIndex();
}

void JieGou_2_Control::OnDraw(ui::Control*, void*) {
    // Without an open document the click does nothing; the same holds for the three handlers
    // below.
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdDrawSecondaryWall);
}

void JieGou_2_Control::OnOpening(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdAddSecondaryWallOpening);
}

void JieGou_2_Control::OnArc(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdArcSecondaryWall);
}

void JieGou_2_Control::OnPickName(ui::Control*, void*) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(CmdPickSecondaryWallName);
}

} // namespace durvane
