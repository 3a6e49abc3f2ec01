/*
 * Lets the user choose name, material, specification and kind for a structural column-wall, and
 * starts the drawing commands. Edits go from the boxes into the stored fields through the event
 * handlers, and Restore writes those fields back when the form gets a new window. The
 * specification list depends on the material and, for concrete, on the kind and the current floor,
 * so it is rebuilt by OnMaterialChanged. The buttons pass a command to the open document.
 */
#include "plugins/durvane/forms/placement_form/jie_gou_1_control.h"

#include <array>

#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/forms/placement_form/column_wall_commands.h"
#include "plugins/durvane/recognition/column_wall_recognition.h"
#include "plugins/durvane/wall/structural_wall_naming.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace durvane {

namespace {

// The position in this array is the material number used by the combo box and by the switch in
// MaterialSpecChoices, so the order must agree in all three.
const std::array<const wchar_t*, 3> kMaterials = {L"红砖", L"混凝土", L"加气块"};

// Matches the whole text exactly; a material typed by hand that is not in the list gives -1, which
// OnMaterialChanged takes as a reason to leave the specifications alone.
int MaterialIndex(const std::wstring& text) {
    for (std::size_t i = 0; i < kMaterials.size(); ++i)
        if (text == kMaterials[i]) return static_cast<int>(i);
    return -1;
}

// Kind 1 takes the column grade of the current floor, and any other value the wall grade. With no
// database open the lookup is made with floor 0. A grade of 30 gives 按楼层(C30).
std::wstring ByFloorGrade(int kind) {
    sys::Database* database = OpenDatabase();
    const std::uint64_t floor = database != nullptr ? database->CurrentFloorId() : 0;
    const int grade = FloorConcreteGrade(floor, kind == 1 ? kFamilyColumn : kFamilyWall);
    return L"按楼层(C" + std::to_wstring(grade) + L")";
}

} // namespace

// Returned by reference so that callers share and can change one number, which starts at 1 and
// lives as long as the module stays loaded.
int& ColumnWallNameCounter() {
    static int counter = 1;
    return counter;
}

std::vector<std::wstring> MaterialSpecChoices(int material, int kind) {
    switch (material) {
    case 0: return {L"240*115*53"};
    case 1: {
        // The by-floor entry comes first, followed by C15 to C60 in steps of five: eleven rows,
        // with C30 at index 4. OnSpecSelected relies on this order to turn a row back into text.
        std::vector<std::wstring> choices{ByFloorGrade(kind)};
        for (int grade = 15; grade <= 60; grade += 5) choices.push_back(L"C" + std::to_wstring(grade));
        return choices;
    }
    case 2: return {L"600*200*200", L"600*240*150", L"600*240*100", L"600*250*300"};
    default: return {};
    }
}

JieGou_1_Control::JieGou_1_Control() {
    SetText(L"结构柱墙");
    nameLabel.SetText(L"构件名");
    materialLabel.SetText(L"材质");
    specLabel.SetText(L"规格");
    kindLabel.SetText(L"构件类型");
    for (ui::Label* label : {&nameLabel, &materialLabel, &specLabel, &kindLabel}) label->SetAlignment(2);
    nameBox.SetText(storedName.c_str());
    pickName.SetText(L">>");
    for (const wchar_t* m : kMaterials) materialBox.AddItem(m);
    materialBox.SetSelectedIndex(1);
    kindBox.AddItem(L"墙");
    kindBox.AddItem(L"柱");
    kindBox.SetSelectedIndex(0);
    storedSpec = ByFloorGrade(0);
    draw.SetText(L"绘制");
    recognise.SetText(L"快速绘制");
    circle.SetText(L"画圆");
    arc.SetText(L"转弧");
    layers.SetText(L"图层");

    // Handlers are attached after the boxes have been filled, so the starting texts and selections
    // above do not run them and overwrite stored values.
    nameBox.TextChanged = ui::MakeEventHandler(this, &JieGou_1_Control::OnNameChanged);
    materialBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_1_Control::OnMaterialSelected);
    specBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_1_Control::OnSpecSelected);
    kindBox.SelectedIndexChanged = ui::MakeEventHandler(this, &JieGou_1_Control::OnKindSelected);
    nameBox.EditFinished = ui::MakeEventHandler(this, &JieGou_1_Control::OnFieldEdited);
    materialBox.EditFinished = ui::MakeEventHandler(this, &JieGou_1_Control::OnFieldEdited);
    specBox.EditFinished = ui::MakeEventHandler(this, &JieGou_1_Control::OnFieldEdited);
    pickName.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnPickName);
    draw.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnDraw);
    recognise.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnRecognise);
    circle.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnCircle);
    arc.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnArc);
    layers.Click = ui::MakeEventHandler(this, &JieGou_1_Control::OnPickLayers);

    SetFont(kFormFont, kFormFontPoints);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&nameLabel, &materialLabel, &specLabel, &kindLabel,
                                                              &nameBox, &pickName, &materialBox, &specBox, &kindBox,
                                                              &circle, &recognise, &draw, &arc, &layers}) {
        c->SetFont(kFormFont, kFormFontPoints);
        AddChild(c);
    }
    // Fills the specification list for the starting material without storing, so the by-floor
    // grade set above stays in storedSpec.
    OnMaterialChanged(false);
}

JieGou_1_Control::~JieGou_1_Control() = default;

void JieGou_1_Control::OnSize(int width, int) {
    const int w = width;
    const int labelsY[] = {20, 50, 80, 110};
    ui::Label* labels[] = {&nameLabel, &materialLabel, &specLabel, &kindLabel};
    for (int i = 0; i < 4; ++i) labels[i]->SetBounds(Scaled(4), Scaled(labelsY[i]), Scaled(70), Scaled(20));
    // The name box stops at w - 24, where the 20 wide pick button begins, leaving the same right
    // margin of 4 as the other boxes.
    nameBox.SetBounds(Scaled(80), Scaled(20), w - Scaled(104), Scaled(20));
    pickName.SetBounds(w - Scaled(24), Scaled(20), Scaled(20), Scaled(20));
    materialBox.SetBounds(Scaled(80), Scaled(50), w - Scaled(84), Scaled(20));
    specBox.SetBounds(Scaled(80), Scaled(80), w - Scaled(84), Scaled(20));
    kindBox.SetBounds(Scaled(80), Scaled(110), w - Scaled(84), Scaled(20));
    // The 28 is two margins of 4 and two gaps of 10. Unscaled, a width of 292 gives buttons of 88
    // at 4, 102 and 200, the last ending at 288. The row below has one gap, hence 18 and two
    // buttons of 137.
    const int t = (w - Scaled(28)) / 3;
    circle.SetBounds(Scaled(4), Scaled(140), t, Scaled(25));
    recognise.SetBounds(Scaled(14) + t, Scaled(140), t, Scaled(25));
    draw.SetBounds(Scaled(24) + 2 * t, Scaled(140), t, Scaled(25));
    const int h = (w - Scaled(18)) / 2;
    arc.SetBounds(Scaled(4), Scaled(170), h, Scaled(25));
    layers.SetBounds(Scaled(14) + h, Scaled(170), h, Scaled(25));
}

void JieGou_1_Control::OnNameChanged(ui::Control*, void*) {
    wchar_t text[kNameBoxChars + 1] = {};
    nameBox.GetText(text, static_cast<int>(kNameBoxChars + 1));
    storedName = text;
    TakeNameCounter(storedName, ColumnWallNameCounter());
}

void JieGou_1_Control::OnMaterialChanged(bool store) {
    // The box is asked only once it has a window; before that the stored text decides. An unknown
    // material returns early, keeping the present list and specRow_.
    const int material = materialBox.Hwnd() != nullptr ? materialBox.GetSelectedIndex() : MaterialIndex(storedMaterial);
    if (material < 0) return;
    if (store) storedMaterial = kMaterials[static_cast<std::size_t>(material)];
    specBox.Clear();
    // Remembers which material the listed rows belong to, so OnSpecSelected can interpret an index
    // without asking the material box, whose text may have been typed over.
    specRow_ = material;
    const std::vector<std::wstring> choices = MaterialSpecChoices(material, storedKind);
    for (const std::wstring& c : choices) specBox.AddItem(c.c_str());
    // A material picked by the user makes the old specification meaningless, so the first choice
    // replaces it: picking 加气块 stores 600*200*200. Calls that do not store leave storedSpec as it
    // was.
    if (store && !choices.empty()) {
        specBox.SetSelectedIndex(0);
        storedSpec = choices.front();
    }
}

void JieGou_1_Control::Restore() {
    // Has to come before the texts are put back, because rebuilding the list clears the
    // specification box.
    OnMaterialChanged(false);
    nameBox.SetText(storedName.c_str());
    materialBox.SetEditText(storedMaterial);
    specBox.SetEditText(storedSpec);
    kindBox.SetSelectedIndex(storedKind);
}

void JieGou_1_Control::OnMaterialSelected(ui::Control*, void*) {
    OnMaterialChanged(true);
}

void JieGou_1_Control::OnSpecSelected(ui::Control*, void*) {
    // The choices are made again instead of read from the box, so row 0 of concrete stores the
    // grade of the floor and kind current at this moment. An index of -1 or past the end changes
    // nothing.
    const std::vector<std::wstring> choices = MaterialSpecChoices(specRow_, storedKind);
    const int index = specBox.GetSelectedIndex();
    if (index >= 0 && static_cast<std::size_t>(index) < choices.size()) storedSpec = choices[static_cast<std::size_t>(index)];
}

void JieGou_1_Control::OnKindSelected(ui::Control*, void*) {
    storedKind = kindBox.GetSelectedIndex();
}

// One handler serves three boxes, told apart by sender. Material and specification store the
// trimmed text itself, so a value typed by hand is kept even when it matches no row.
void JieGou_1_Control::OnFieldEdited(ui::Control* sender, void*) {
    if (sender == &nameBox) TrimNameField(nameBox);
    else if (sender == &materialBox) storedMaterial = TrimChoiceField(materialBox);
    else if (sender == &specBox) storedSpec = TrimChoiceField(specBox);
}

namespace {

// With no document open, a button click does nothing.
void RunColumnWallCommand(sys::CommandFunction command) {
    if (sys::Document* document = OpenDocument()) document->RunCommand(command);
}

} // namespace

void JieGou_1_Control::OnPickName(ui::Control*, void*) {
    RunColumnWallCommand(CmdPickColumnWallName);
}

void JieGou_1_Control::OnDraw(ui::Control*, void*) {
    RunColumnWallCommand(CmdDrawColumnWall);
}

void JieGou_1_Control::OnRecognise(ui::Control*, void*) {
    RunColumnWallCommand(CmdRecognizeColumnWalls);
}

void JieGou_1_Control::OnCircle(ui::Control*, void*) {
    RunColumnWallCommand(CmdDrawCircularColumnWall);
}

void JieGou_1_Control::OnArc(ui::Control*, void*) {
    RunColumnWallCommand(CmdArcColumnWallEdge);
}

// The filter is emptied here, before the command starts picking layers anew.
void JieGou_1_Control::OnPickLayers(ui::Control*, void*) {
    EdgeLayerFilter().clear();
    RunColumnWallCommand(CmdPickEdgeLayers);
}

} // namespace durvane
