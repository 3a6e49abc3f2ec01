/*
 * Runs a docked panel whose boxes feed the slab layout commands. LoadValues fills the controls
 * from the shared SlabLayoutSettings once for each new window, and ReadLayoutValues copies them
 * back just before a button's command starts, so the commands find their input in the settings and
 * not in the panel. The constructor records each shown button with its function and prompts in
 * commands_, and OnButton looks the sender up there. Other code reaches the panel through two
 * hooks, one for the number pattern and one for the window handle that receives a picked range.
 * Both have to be taken back when the panel goes.
 */
#include "plugins/gravik/forms/ban_form.h"

#include <cstdio>
#include <cwchar>

#include "plugins/gravik/commands/draw_slabs.h"
#include "plugins/gravik/commands/layout_chairs.h"
#include "plugins/gravik/commands/slab_number.h"
#include "plugins/gravik/commands/lowered_slabs.h"
#include "plugins/gravik/commands/slab_numbering.h"
#include "plugins/gravik/commands/slab_openings.h"
#include "plugins/gravik/commands/slab_placement.h"
#include "plugins/gravik/commands/thickness_labels.h"
#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/forms/layout_values.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "platform/controls/commctrl_edit.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_edition.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace gravik {

namespace {

// Every box and combo text is read through a buffer of this many characters.
constexpr int kTextCapacity = 30;
constexpr const wchar_t* kFont = L"宋体";
constexpr int kFontPoints = 12;

// The chair layout's selection, named once when the button starts it rather than at every
// repeated pick.
const wchar_t* ChairLayoutPrompt() {
    // This reads the stored setting and not the 满布 box, so it is right only after ReadLayoutValues
    // has copied the box. OnButton keeps that order.
    return ModuleSlabLayoutSettings().fullLayout ? L"?选取板模型" : L"?选取板模型、盖筋、温度筋";
}

std::unique_ptr<BanForm>& PanelSlot() {
    static std::unique_ptr<BanForm> panel;
    return panel;
}

std::wstring BoxText(CentredTextBox& box) {
    // One less than the capacity leaves room for the terminator, so 29 characters is the limit
    // here as it is in EditCombo::EditText.
    return ui::TextBoxText(box, kTextCapacity - 1);
}

std::wstring Decimal(std::int32_t value) {
    // The longest value, -2147483648, takes 11 characters and a terminator, so 16 is enough for
    // every int32.
    wchar_t text[16] = {};
    std::swprintf(text, 16, L"%d", value);
    return text;
}

void ShowNumber(const std::wstring& pattern) {
    // The panel is looked up at each call because the slot is still empty before the first showing
    // and while the constructor runs; the pattern is then simply not shown.
    if (BanForm* panel = SlabLayoutDialog()) panel->NumberBox().SetText(pattern.c_str());
}

} // namespace

void CentredTextBox::GetCreateParams(ui::CreateParams& params) {
    ui::TextBox::GetCreateParams(params);
    // Added after the base has filled the parameters, so the centring joins the base style.
    params.style |= ES_CENTER;
}

void EditCombo::SetEditText(const std::wstring& text) {
    // The text is kept as well as sent to the window, so a combo that has no window still gives
    // back what was set.
    text_ = text;
    if (Hwnd() != nullptr) SetWindowTextW(Hwnd(), text.c_str());
}

std::wstring EditCombo::EditText(int capacity) {
    // Without a window the kept text is cut to the length GetWindowTextW would allow, 29
    // characters for a capacity of 30.
    if (Hwnd() == nullptr) return text_.substr(0, static_cast<std::size_t>(capacity - 1));
    std::wstring buffer(static_cast<std::size_t>(capacity), L'\0');
    GetWindowTextW(Hwnd(), buffer.data(), capacity);
    // The buffer was made at full capacity and padded with nulls; cutting at the terminator keeps
    // that padding out of the settings and out of comparisons.
    buffer.resize(std::wcslen(buffer.c_str()));
    return buffer;
}

BanForm::BanForm(bool formworkEdition) : formwork_(formworkEdition), hasChairs_(!formworkEdition) {
    AddLabel(L"编号", 15, 18, 35, 28);
    Place(number_, 45, 20, 75, 24);
    AddLabel(L"高差", 133, 18, 35, 28);
    Place(elevation_, 163, 20, 50, 24);
    AddLabel(L"板厚", 15, 56, 35, 28);
    Place(thickness_, 45, 58, 75, 24);
    recognise_.SetText(L"识别板厚");
    Place(recognise_, 133, 55, 70, 28);
    grid_.SetText(L"网格显示");
    Place(grid_, 210, 55, 70, 28);
    const auto add = [this](const wchar_t* caption, int x, int y, int w, int h, bool shown,
                            sys::CommandFunction run, bool reads, const wchar_t* hint,
                            const wchar_t* (*before)() = nullptr) {
        ZButtonBan& button = AddButton(caption, x, y, w, h, shown);
        // A button that is not shown still exists in buttons_ but gets no command, so Button()
        // returns null for its caption.
        if (shown) commands_.push_back({caption, &button, run, reads, hint, before});
    };
    add(L"绘制板", 45, 96, 75, 28, true, DrawSlabs, true, L"绘制多边形，如果对角线2点绘制矩形。");
    add(L"点布", 125, 96, 75, 28, true, PlaceSlabAtPoint, true, L"如果布置不上改用绘制。");
    add(L"批量布置", 205, 96, 75, 28, true, PickSlabRange, true, L"删除不需要的，没布置上的用绘制。");
    // The one command here that does not read the boxes, so it starts even when the thickness is
    // out of range.
    add(L"直线转弧", 125, 134, 75, 28, true, ToggleSlabEdgeArc, false, nullptr);
    add(L"绘制降板", 205, 134, 75, 28, true, DrawLoweredSlabs, true, L"是用于局部降板，需在已有板模型上绘制。");
    add(L"板编号", 45, 172, 75, 28, formwork_, NumberSlabs, true, nullptr);
    AddLabel(L"长宽", 15, 212, 35, 28);
    for (const wchar_t* item : {L"0", L"500", L"600*600"}) openingSize_.AddItem(item);
    Place(openingSize_, 45, 214, 100, 24);
    add(L"绘制板洞", 148, 212, 65, 28, true, DrawSlabOpenings, true,
        L"格式：600*800矩形；600圆直径；0绘制多边形，如果对角线2点绘制矩形。");
    add(L"删除板洞", 215, 212, 65, 28, true, DeleteSlabOpenings, true, nullptr);
    // The chair combos are filled in both editions, though only one places them. LoadValues and
    // ReadLayoutValues use them regardless, and an unplaced combo hands its stored text back
    // through EditCombo, so the chair settings come through a command start in the formwork
    // edition too.
    for (const wchar_t* item : {L"拉钩", L"S钩", L"马凳"}) chairKind_.AddItem(item);
    for (const wchar_t* item : {L"C6@600*600矩", L"C8@600*600梅", L"C10@1200*600矩"}) chairSpec_.AddItem(item);
    for (const wchar_t* item : {L"S", L"S/2", L"300", L"600"}) startDistance_.AddItem(item);
    for (const wchar_t* item : {L"10", L"30", L"50", L"100"}) heightDeduction_.AddItem(item);
    fullLayout_.SetText(L"满布");
    if (hasChairs_) {
        AddLabel(L"拉钩马凳", 15, 292, 50, 28);
        Place(chairKind_, 98, 294, 60, 24);
        Place(fullLayout_, 185, 291, 70, 28);
        AddLabel(L"规格间距", 45, 330, 50, 28);
        Place(chairSpec_, 98, 332, 144, 24);
        AddLabel(L"起步距", 50, 368, 50, 28);
        Place(startDistance_, 98, 370, 60, 24);
        AddLabel(L"高度扣减", 45, 406, 50, 28);
        Place(heightDeduction_, 98, 408, 60, 24);
        add(L"计算马凳", 168, 406, 75, 28, true, LayoutChairs, true,
            L"面筋如果不是通长并且没有温度筋，就不要勾选满布。", ChairLayoutPrompt);
    }
    for (ui::Control* box : {static_cast<ui::Control*>(&number_), static_cast<ui::Control*>(&elevation_),
                             static_cast<ui::Control*>(&thickness_), static_cast<ui::Control*>(&openingSize_),
                             static_cast<ui::Control*>(&chairKind_), static_cast<ui::Control*>(&chairSpec_),
                             static_cast<ui::Control*>(&startDistance_),
                             static_cast<ui::Control*>(&heightDeduction_)})
        box->SetFont(kFont, kFontPoints);
    // Only these two boxes are corrected on leaving; the height deduction is parsed when a command
    // starts.
    thickness_.EditFinished = ui::MakeEventHandler(this, &BanForm::OnValueEdited);
    elevation_.EditFinished = ui::MakeEventHandler(this, &BanForm::OnValueEdited);
    recognise_.CheckedChanged = ui::MakeEventHandler(this, &BanForm::OnCheckChanged);
    grid_.CheckedChanged = ui::MakeEventHandler(this, &BanForm::OnCheckChanged);
    grid_.SetChecked(ModuleDisplaySwitches().ShowSlabGrid);
    // The box always starts cleared, whatever the settings file stored.
    recognise_.SetChecked(false);
    SetSlabNumberShown(ShowNumber);
}

BanForm::~BanForm() {
    SetSlabNumberShown(nullptr);
    SetSlabRangeWindow(nullptr);
}

void BanForm::Place(ui::Control& control, int x, int y, int width, int height) {
    const double s = ui::UiScale();
    // Positions are given for a scale of 1 and truncated after scaling: at 1.25 an x of 45 becomes
    // 56 and a width of 75 becomes 93.
    control.SetBounds(static_cast<int>(x * s), static_cast<int>(y * s), static_cast<int>(width * s),
                      static_cast<int>(height * s));
    AddChild(&control);
    shown_.push_back(&control);
}

ui::Label& BanForm::AddLabel(const wchar_t* text, int x, int y, int width, int height) {
    // Labels and buttons are held by pointer so that their addresses, which the form and shown_
    // keep, stay valid when the vector grows.
    labels_.push_back(std::make_unique<ui::Label>());
    ui::Label& label = *labels_.back();
    label.SetText(text);
    Place(label, x, y, width, height);
    return label;
}

ZButtonBan& BanForm::AddButton(const wchar_t* text, int x, int y, int width, int height, bool shown) {
    buttons_.push_back(std::make_unique<ZButtonBan>());
    ZButtonBan& button = *buttons_.back();
    button.SetText(text);
    if (shown) {
        Place(button, x, y, width, height);
        button.Click = ui::MakeEventHandler(this, &BanForm::OnButton);
    }
    return button;
}

ZButtonBan* BanForm::Button(const wchar_t* caption) {
    for (const Command& c : commands_)
        if (std::wcscmp(c.caption, caption) == 0) return c.button;
    return nullptr;
}

LRESULT BanForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DESTROY) {
        // Forgetting the handle makes LoadValues run for the next window, even if the system hands
        // out the same handle value again.
        loadedFor_ = nullptr;
        SetSlabRangeWindow(nullptr);
    }
    // The range command waits in SendMessage while its range is filled here, on the UI
    // thread.
    if (message == WM_USER && wParam == 1 && lParam != 0) {
        // lParam points to two consecutive points owned by the sender. They are used before this
        // call returns, while the sender is still waiting.
        const auto* corners = reinterpret_cast<const sys::Point2d*>(lParam);
        PlaceSlabsInRange(corners[0], corners[1]);
    }
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    // The base handles the creation first; LoadValues does nothing as long as Hwnd() is null.
    if (message == WM_CREATE) LoadValues();
    return result;
}

void BanForm::OnLoad() {
    LoadValues();
    ui::Form::OnLoad();
}

void BanForm::LoadValues() {
    // Both WM_CREATE and OnLoad lead here. The second call for the same window must not run, or it
    // would overwrite what has been typed since.
    if (Hwnd() == nullptr || loadedFor_ == Hwnd()) return;
    loadedFor_ = Hwnd();
    SetSlabRangeWindow(Hwnd());
    SetText(L"绘制板");
    const SlabLayoutSettings& s = ModuleSlabLayoutSettings();
    // The thickness comes from the current floor, unlike the other boxes, which show the layout
    // settings.
    shownThickness_ = CurrentFloorSlabThickness();
    thickness_.SetText(Decimal(shownThickness_).c_str());
    shownElevation_ = s.elevation;
    elevation_.SetText(Decimal(shownElevation_).c_str());
    number_.SetText(s.numberPattern.c_str());
    openingSize_.SetEditText(s.openingSize);
    chairKind_.SetEditText(s.chairKind);
    chairSpec_.SetEditText(s.chairSpec);
    startDistance_.SetEditText(s.startDistance);
    heightDeduction_.SetEditText(Decimal(s.heightDeduction));
    fullLayout_.SetChecked(s.fullLayout);
    sys::ShowHostPrompt(L"勾选识别板厚拾取板厚标注图层，布置板自动识别板厚(格式:H=130)。");
}

bool BanForm::ReadLayoutValues() {
    // The boxes as they show, also a text not yet left: each its leading number, cut. A
    // thickness outside 50..999 starts nothing and says nothing; a number past what an int
    // holds, which would wrap, starts nothing either.
    SlabLayoutSettings& s = ModuleSlabLayoutSettings();
    const std::optional<std::int32_t> thickness = BoxNumber(BoxText(thickness_));
    if (!thickness) return false;
    s.thickness = *thickness;
    if (*thickness < kThinnestLaidSlab || *thickness > kThickestLaidSlab) return false;
    const std::optional<std::int32_t> elevation = BoxNumber(BoxText(elevation_));
    const std::optional<std::int32_t> deduction = BoxNumber(heightDeduction_.EditText(kTextCapacity));
    if (!elevation || !deduction) return false;
    // The settings from here on change only after all three numbers have parsed, so an overflow in
    // 高差 or 高度扣减 leaves them as they were.
    s.numberPattern = BoxText(number_);
    s.elevation = *elevation;
    s.openingSize = openingSize_.EditText(kTextCapacity);
    s.recogniseThickness = recognise_.IsChecked();
    s.chairKind = chairKind_.EditText(kTextCapacity);
    s.chairSpec = chairSpec_.EditText(kTextCapacity);
    s.startDistance = startDistance_.EditText(kTextCapacity);
    s.heightDeduction = *deduction;
    s.fullLayout = fullLayout_.IsChecked();
    return true;
}

void BanForm::OnValueEdited(ui::Control* sender, void*) {
    const bool thickness = sender == &thickness_;
    if (!thickness && sender != &elevation_) return;
    CentredTextBox& box = thickness ? thickness_ : elevation_;
    const std::optional<std::int32_t> corrected =
        thickness ? CorrectedThickness(BoxText(box)) : CorrectedElevation(BoxText(box));
    // A reference to the member, so a corrected value is also remembered. With no corrected value
    // the box returns to the last good one: if it showed 100, it shows 100 again.
    std::int32_t& shown = thickness ? shownThickness_ : shownElevation_;
    if (corrected) shown = *corrected;
    box.SetText(Decimal(shown).c_str());
}

void BanForm::OnCheckChanged(ui::Control* sender, void*) {
    if (sender == &recognise_ && recognise_.IsChecked()) {
        if (sys::Document* document = OpenDocument()) {
            document->RunCommand(RecogniseThicknessLabels);
            sys::ShowHostPrompt(L"自动识别h=130这样的板厚标注。");
        }
        return;
    }
    // Clearing 识别板厚 also arrives here and merely stores the unchanged grid state again. The
    // recognition choice itself is read when a command starts.
    ModuleDisplaySwitches().ShowSlabGrid = grid_.IsChecked();
}

void BanForm::OnButton(ui::Control* sender, void*) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    for (const Command& c : commands_) {
        if (c.button != sender) continue;
        // The order matters: the values are copied first, the opening prompt is built from them,
        // and the command then reads the same settings. A refused value stops all three.
        if (c.readsValues && !ReadLayoutValues()) return;
        if (c.before != nullptr) sys::ShowHostPrompt(c.before());
        document->RunCommand(c.run);
        if (c.hint != nullptr) sys::ShowHostPrompt(c.hint);
        return;
    }
}

void ShowSlabLayoutDialog() {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    std::unique_ptr<BanForm>& panel = PanelSlot();
    if (panel == nullptr) {
        // The edition is asked once, at the first showing; later calls show the same form again.
        panel = std::make_unique<BanForm>(sys::IsFormworkEdition());
    }
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(panel.get());
}

BanForm* SlabLayoutDialog() {
    return PanelSlot().get();
}

} // namespace gravik
