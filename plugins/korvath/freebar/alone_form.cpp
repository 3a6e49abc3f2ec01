/*
 * Runs the side panel for drawing free bars and the command that draws with its values. The panel
 * loads its fields from the foundation settings, tidies each text as its edit ends and saves the
 * fields when its window is destroyed. The drawing command reaches the panel through window
 * messages: kSpecText fetches the specification before drawing starts, and kFillMember has the
 * panel fill in a bar from the fields as they stand at that moment.
 */
#include "plugins/korvath/freebar/alone_form.h"

#include <algorithm>
#include <cwchar>
#include <memory>

#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/freebar/draw_free_bar.h"
#include "plugins/korvath/freebar/end_shape.h"
#include "plugins/korvath/freebar/free_bar_top.h"
#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/settings/foundation_sections_save.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/ui_scale.h"

namespace korvath {

namespace {

constexpr int kFontPoints = 12;
// Indexed by Row, as kHints is, so both lists have to keep the order of that enum.
constexpr const wchar_t* kLabels[AloneForm::kRowCount] = {L"名称编号", L"规 格", L"左弯钩", L"右弯钩", L"保护层", L"起步距"};
constexpr const wchar_t* kHints[AloneForm::kRowCount] = {
    L"支持格式：JIN1+ 名称-编号自增1;", L"支持格式：级别直径间距,C8@200;数量级别直径,6C25;",
    L"支持格式：角度 长度,90 200;两段用逗号分开,90 300,90 200;", L"支持格式：角度 长度,90 200;两段用逗号分开,90 300,90 200;",
    L"支持格式：数字；支持范围：0-500;", L"支持格式：数字；支持范围：0-500;"};

std::wstring BoxText(const ui::TextBox& box) {
    return TextBoxText(const_cast<ui::TextBox&>(box), AloneForm::kSpecCapacity);
}

// The position in this list is what the settings store as leftIndex and rightIndex, so reordering
// it changes what saved settings select.
constexpr const wchar_t* kPresets[] = {L"", L"90 200", L"45 200", L"90 300,90 200", L"45 300,-45 200"};

// Fits a list index into the byte the settings hold: -1 becomes 0 and 300 becomes 255.
std::uint8_t IndexByte(int index) { return static_cast<std::uint8_t>(std::clamp(index, 0, 255)); }

} // namespace

AloneForm::AloneForm() {
    for (int row = 0; row < kRowCount; ++row) {
        labels_[row].SetText(kLabels[row]);
        boxes_[row].SetFont(kSidePanelFont, kFontPoints);
        // The number box has no edit rule: its pattern is taken as typed.
        if (row != kName) boxes_[row].EditFinished = ui::MakeEventHandler(this, &AloneForm::OnBoxEdited);
        boxes_[row].MouseHover = ui::MakeEventHandler(this, &AloneForm::OnHintEnter);
        boxes_[row].MouseLeave = ui::MakeEventHandler(this, &AloneForm::OnHintLeave);
        AddChild(&labels_[row]);
        // The hook rows show a picker instead, so their entries in boxes_ never become children of
        // the form.
        if (row != kLeftHook && row != kRightHook) AddChild(&boxes_[row]);
    }
    for (HookControl& picker : hooks_) {
        picker.SetTextEditedHandler(ui::MakeEventHandler(this, &AloneForm::OnEndShapeEdited));
        picker.box.MouseHover = ui::MakeEventHandler(this, &AloneForm::OnHintEnter);
        picker.box.MouseLeave = ui::MakeEventHandler(this, &AloneForm::OnHintLeave);
        AddChild(&picker);
    }
    hooks_[0].SetEditHandler(ui::MakeEventHandler(this, &AloneForm::OnEditStartShape));
    hooks_[1].SetEditHandler(ui::MakeEventHandler(this, &AloneForm::OnEditEndShape));
    editor_.SetOwner(this);
    drawButton_.SetText(L"绘 制");
    drawButton_.Click = ui::MakeEventHandler(this, &AloneForm::OnDrawClicked);
    AddChild(&drawButton_);
    SetText(L"自由画");
}

AloneForm::~AloneForm() {
    // DestroyWindow sends WM_DESTROY before it returns, so the save it triggers still finds the
    // boxes and pickers alive. Left to a base destructor, it would come after they are gone.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

LRESULT AloneForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kFillMember:
        // lParam carries a pointer to the caller's bar, which has to stay valid until the message
        // returns; SendMessageW ensures that by waiting.
        if (lParam != 0) FillMember(*reinterpret_cast<ZrdAlone*>(lParam));
        return 0;
    case kSpecText:
        if (lParam != 0) {
            const std::wstring spec = BoxText(boxes_[kSpec]);
            auto* out = reinterpret_cast<wchar_t*>(lParam);
            // The copy includes the terminator, so the caller's buffer needs room for
            // kSpecCapacity + 1 characters.
            std::wmemcpy(out, spec.c_str(), spec.size() + 1);
        }
        return 0;
    case WM_DESTROY:
        // The parent gets WM_DESTROY before its child windows are destroyed, so their texts can
        // still be read here.
        SaveValues();
        break;
    default:
        break;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

void AloneForm::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"自由画");
    FoundationSettings settings;
    LoadFoundationSettings(&settings, nullptr);
    const FreeRebarSettings& free = settings.freeRebar;
    boxes_[kName].SetText(free.name.c_str());
    boxes_[kSpec].SetText(free.spec.c_str());
    boxes_[kCover].SetText(free.cover.c_str());
    boxes_[kStart].SetText(free.startDistance.c_str());
    for (Row row : {kLeftHook, kRightHook}) {
        HookControl& picker = Picker(row);
        // Emptied first so that the list positions match kPresets and the saved indices.
        picker.ClearPresets();
        for (const wchar_t* preset : kPresets)
            picker.AddPreset(preset);
        // The preset is selected before the saved text is set, so a text whose numbers were edited
        // is the one left showing.
        picker.SetSelectedIndex(row == kLeftHook ? free.leftIndex : free.rightIndex);
        picker.SetText((row == kLeftHook ? free.leftHook : free.rightHook).c_str());
    }
    ui::Form::OnLoad();
}

AloneFormValues AloneForm::Values() {
    AloneFormValues values;
    values.name = BoxText(boxes_[kName]);
    values.spec = BoxText(boxes_[kSpec]);
    values.cover = BoxText(boxes_[kCover]);
    values.startDistance = BoxText(boxes_[kStart]);
    values.leftHook = hooks_[0].GetText();
    values.rightHook = hooks_[1].GetText();
    return values;
}

void AloneForm::SaveValues() {
    // The controls are read before the save begins; the callback then changes just the freeRebar
    // part of the settings it is handed.
    const AloneFormValues values = Values();
    const std::uint8_t leftIndex = IndexByte(hooks_[0].GetSelectedIndex());
    const std::uint8_t rightIndex = IndexByte(hooks_[1].GetSelectedIndex());
    SaveFoundationSections([&](FoundationSettings& settings) {
        FreeRebarSettings& free = settings.freeRebar;
        free.name = values.name;
        free.spec = values.spec;
        free.cover = values.cover;
        free.startDistance = values.startDistance;
        free.leftHook = values.leftHook;
        free.rightHook = values.rightHook;
        free.leftIndex = leftIndex;
        free.rightIndex = rightIndex;
    });
}

// Ends an edit as if the box had raised its own event. The handlers tell boxes apart by address,
// so the box itself must be passed as sender.
void AloneForm::FinishEdit(ui::TextBox& box) {
    if (&box == &hooks_[0].box || &box == &hooks_[1].box) OnEndShapeEdited(&box, nullptr);
    else OnBoxEdited(&box, nullptr);
}

void AloneForm::SetEndShapeText(const std::wstring& text, int side) {
    // Side 1 is the left hook and any other value the right, matching the 1 and 0 that EditShape
    // gives the editor.
    Picker(side == 1 ? kLeftHook : kRightHook).SetText(text.c_str());
}

void AloneForm::EditShape(Row row) {
    HookControl& picker = Picker(row);
    const std::wstring text = picker.GetText();
    // An empty text or "无" has no shape to edit, and without a window there is nothing to place
    // the pop-up against.
    if (text.empty() || text == L"无" || Hwnd() == nullptr) return;
    editedShape_.Parse(text);
    editor_.SetShape(editedShape_, row == kLeftHook ? 1 : 0);
    RECT panel{}, below{};
    GetWindowRect(Hwnd(), &panel);
    GetWindowRect(picker.Hwnd(), &below);
    // Opens directly below the picker but as wide as the whole panel: a panel from x 100 to 360
    // gives a width of 260.
    editor_.ShowPopup(Hwnd(), panel.left, below.bottom, panel.right - panel.left, 200);
    // Fitted again at the size the pop-up shows with.
    editor_.canvas.ZoomExtents();
}

void AloneForm::FillMember(ZrdAlone& bar) {
    AloneFormValues values = Values();
    FillFreeBar(bar, values);
    // The name goes back into its box after the fill, so a name changed by FillFreeBar is shown
    // and the next bar starts from it.
    boxes_[kName].SetText(values.name.c_str());
}

void AloneForm::OnBoxEdited(ui::Control* sender, void*) {
    // Each box is rewritten with the tidied form of its own text. The name box matches no test
    // here, so when FinishEdit passes it the text stays as typed and just the command call below
    // runs.
    if (sender == &boxes_[kSpec]) boxes_[kSpec].SetText(EditedSpecText(BoxText(boxes_[kSpec])).c_str());
    for (Row row : {kCover, kStart})
        if (sender == &boxes_[row]) boxes_[row].SetText(EditedDistance(BoxText(boxes_[row])).c_str());
    // A running draw picks up the new values.
    if (sys::Document* document = sys::OpenDocument()) document->RunCommand(nullptr);
}

// No restart here: a running draw reads the end shapes only when it fills its member, so the
// points it has taken stay.
void AloneForm::OnEndShapeEdited(ui::Control* sender, void*) {
    for (Row row : {kLeftHook, kRightHook}) {
        HookControl& picker = Picker(row);
        if (sender != &picker.box) continue;
        // The chosen preset fixes the number of segments; only the numbers change.
        const std::wstring typed = BoxText(picker.box);
        std::wstring shown;
        if (EditedEndShape(IndexByte(picker.GetSelectedIndex()), typed, &shown) != EndShapeEdit::kRefused) {
            picker.box.SetText(shown.c_str());
            if (shown != L"无") picker.CommitText();
        } else {
            // A refused text is cleared through the picker, whereas an accepted one is written to
            // its inner box and committed unless it is "无".
            picker.SetText(nullptr);
        }
    }
}

void AloneForm::OnDrawClicked(ui::Control*, void*) {
    sys::Document* document = sys::OpenDocument();
    if (document != nullptr && IsVisible()) document->RunCommand(DrawFreeBarCommand);
}

void AloneForm::OnHintEnter(ui::Control* sender, void*) {
    // Box gives the control shown for a row, so one loop serves the plain boxes and the pickers'
    // inner boxes alike.
    for (int row = 0; row < kRowCount; ++row)
        if (sender == &Box(static_cast<Row>(row))) sys::ShowHostPrompt(kHints[row]);
}

void AloneForm::OnHintLeave(ui::Control*, void*) { sys::ShowHostPrompt(L""); }

void AloneForm::OnSize(int width, int /*height*/) {
    const double k = ui::UiScale();
    if (width < kSidePanelMinimumWidth) SetWidth(kSidePanelMinimumWidth);
    // This pass lays out at the clamped width, whatever width it was called with.
    const int w = std::max(width, kSidePanelMinimumWidth);
    // At least 1, so a line height of 0 cannot collapse the rows. At scale 1 a line of 20 gives
    // rows 26 high and 36 apart, which puts the button at 10 + 6 * 36 = 226.
    const int line = std::max(boxes_[kName].GetLineHeight(), 1);
    const int c = static_cast<int>(50 * k);
    const int d = line * 13 / 10;
    int y = 10;
    for (Row row : {kName, kSpec, kLeftHook, kRightHook, kCover, kStart}) {
        labels_[row].SetBounds(5, y, c, d);
        // Leaves 5 free at the right edge: with w 300 and c 50 the field runs from 60 to 295.
        const int width = std::max(1, w - c - 15);
        if (row == kLeftHook || row == kRightHook)
            Picker(row).SetBounds(c + 10, y, width, d);
        else
            boxes_[row].SetBounds(c + 10, y, width, d);
        y += d + 10;
    }
    drawButton_.SetBounds(w - static_cast<int>(60 * k), y, c, (line + 2) * 13 / 10);
}

AloneForm& ModuleAloneForm() {
    // Built on the first call and kept until the module's statics are destroyed, so every caller
    // shares one form and its field values.
    static const std::unique_ptr<AloneForm> form = std::make_unique<AloneForm>();
    return *form;
}

HWND ModuleAloneFormWindow() { return ModuleAloneForm().Hwnd(); }

void DrawFreeBarCommand() {
    sys::Editor* editor = sys::OpenEditor();
    const HWND panel = ModuleAloneFormWindow();
    if (editor == nullptr || panel == nullptr) return;
    // Zeroed, so the specification reads as empty if the panel writes nothing.
    wchar_t spec[AloneForm::kSpecCapacity + 1] = {};
    SendMessageW(panel, AloneForm::kSpecText, 0, reinterpret_cast<LPARAM>(spec));
    // Parsed into a throwaway bar just to choose between the hints for a spacing specification and
    // for the other form.
    ZrdAlone probe;
    probe.SetSpec(spec, true);
    ShowCommandHint(probe.IsSpacingForm() ? 8 : 9);
    // The specification is fixed for this run, while the callback asks the panel again for each
    // bar it is given, so hook texts edited meanwhile still count.
    DrawFreeBar(*editor, spec,
                [panel](ZrdAlone& bar) {
                    SendMessageW(panel, AloneForm::kFillMember, 0, reinterpret_cast<LPARAM>(&bar));
                    // On a beam or wall the bar lies at its top, else flush with the floor top.
                    SetFreeBarTopFromSupports(bar, nullptr);
                },
                nullptr);
    ShowCommandHint(23);
}

} // namespace korvath
