/*
 * Runs the slab reinforcement panel: notation boxes with histories, option boxes, command buttons
 * and a grid over the current floor's bar table. Most buttons go through RunCommandPrep, which
 * copies the controls into the shared page data, options and choices, and then have the document
 * run a command that works from those. Picks travel the other way, from drawing texts through
 * PickBarInfo into a box. LoadWindow fills the boxes and binds the grid once for each new window,
 * since the single panel object outlives its windows. The table belongs to the floor settings; the
 * form only points to it.
 */
#include "plugins/gravik/forms/ban_form_dijin.h"

#include <cmath>
#include <cwchar>

#include "plugins/gravik/commands/bar_numbering.h"
#include "plugins/gravik/commands/distribution_bars_batch.h"
#include "plugins/gravik/commands/manual_top_bars.h"
#include "plugins/gravik/commands/measured_distribution_bars.h"
#include "plugins/gravik/commands/multi_slab_placement.h"
#include "plugins/gravik/commands/pick_bar_lines.h"
#include "plugins/gravik/commands/rebar_table_pick.h"
#include "plugins/gravik/commands/single_slab_bars.h"
#include "plugins/gravik/commands/slab_rebar_choices.h"
#include "plugins/gravik/commands/strengthening_placement.h"
#include "plugins/gravik/commands/support_line_placement.h"
#include "plugins/gravik/commands/top_bars_batch.h"
#include "plugins/gravik/commands/two_support_placement.h"
#include "plugins/gravik/common/display_switches.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_texts.h"
#include "plugins/gravik/placement/direction_notations.h"
#include "plugins/gravik/settings/dj_table.h"
#include "plugins/gravik/settings/slab_floor_settings.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "plugins/gravik/settings/slab_rebar_page_data.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/rebar_alt_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/plugin/show_host_prompt.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/ui/control/event_args.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/widgets/popup_menu.h"

namespace gravik {

namespace {

constexpr const wchar_t* kBanFormDijinFont = L"宋体";
constexpr int kBanFormDijinFontPoints = 12;
// The 底筋 and 盖筋 boxes are read through 60 characters, the other three through 40.
constexpr int kWideBox = 60;
// As with the other box, the terminator is counted, so a narrow box gives at most 39 characters
// and a wide one 59.
constexpr int kNarrowBox = 40;

std::unique_ptr<BanForm_DiJin>& BanFormDijinPanelSlot() {
    static std::unique_ptr<BanForm_DiJin> panel;
    return panel;
}

// Maps a box to its stored history by reference, so callers change the page data itself.
// kStrengthening leaves the switch and takes the final return; a new enumerator without a case of
// its own would end up there too.
std::vector<std::wstring>& History(SlabRebarPageData& data, NotationBox box) {
    switch (box) {
    case NotationBox::kBottom: return data.BottomHistory;
    case NotationBox::kSupportTop: return data.SupportTopHistory;
    case NotationBox::kDistribution: return data.DistributionHistory;
    case NotationBox::kTemperature: return data.TemperatureHistory;
    case NotationBox::kStrengthening: break;
    }
    return data.StrengtheningHistory;
}

// The counterpart of History for the current text; the two switches have to stay in step.
std::wstring& Text(SlabRebarPageData& data, NotationBox box) {
    switch (box) {
    case NotationBox::kBottom: return data.Bottom;
    case NotationBox::kSupportTop: return data.SupportTop;
    case NotationBox::kDistribution: return data.Distribution;
    case NotationBox::kTemperature: return data.Temperature;
    case NotationBox::kStrengthening: break;
    }
    return data.Strengthening;
}

// Every loop over the boxes runs through this list. A box left out would get no font, no edit
// handler, no history and no stored text.
constexpr NotationBox kBoxes[] = {NotationBox::kBottom, NotationBox::kSupportTop, NotationBox::kDistribution,
                                  NotationBox::kTemperature, NotationBox::kStrengthening};

// A command function takes no arguments, so these three wrappers carry the kind: 1 for the bottom
// bar box, 2 for the top bar box, 3 for the strengthening box.
void PickBottomBarInfo() { PickBarInfo(1); }
void PickTopBarInfo() { PickBarInfo(2); }
void PickStrengtheningInfo() { PickBarInfo(3); }

// Serves twice, as the selection filter and as the check before an entity is cast to CadText.
bool IsText(sys::CadEntity* item) { return item != nullptr && item->HasTag("text"); }

// Brings a text into the notation's standard form by parsing and formatting it. An empty result
// means that the text is no spacing notation, and callers test for that.
std::wstring SpacingSpecText(const std::wstring& text) {
    sys::RebarAltSpacingSpec spec;
    if (spec.Parse(text.c_str()) == nullptr) return {};
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    return spec.Format(buffer, true) > 0 ? std::wstring(buffer) : std::wstring();
}

// The box's text set straight from the pick; the runner reads it at the next button press.
void ShowInBox(NotationBox box, const std::wstring& text) {
    if (BanForm_DiJin* panel = SlabRebarDialog()) panel->Box(box).SetEditText(text);
}

} // namespace

BanForm_DiJin::BanForm_DiJin() {
    // The controls are placed before anything else is set on them, and the pick buttons enter
    // pickButtons_ here.
    Layout();
    for (NotationBox box : kBoxes) {
        Box(box).SetFont(kBanFormDijinFont, kBanFormDijinFontPoints);
        Box(box).EditFinished = ui::MakeEventHandler(this, &BanForm_DiJin::OnBoxEdited);
    }
    FillHistories();
    number_.SetFont(kBanFormDijinFont, kBanFormDijinFontPoints);
    number_.SetText(L"1+?#");
    number_.MouseDown = ui::MakeEventHandler(this, &BanForm_DiJin::OnNumberPressed);
    continuous_.SetChecked(false);
    showLines_.SetChecked(ModuleDisplaySwitches().ShowBarLayoutLines);
    const SlabRebarPageData& data = ModuleSlabRebarPageData();
    // These two boxes resume their stored state, while 连续, 拾取配筋 and the layer box start cleared in
    // every new panel.
    topBars_.SetChecked(data.TopBars);
    openings_.SetChecked(data.Openings);
    pickNotation_.SetChecked(false);
    applyLayers_.SetChecked(false);
    // Connected after the initial states are set, so that filling the boxes here cannot run the
    // handlers, one of which starts a layer pick.
    showLines_.CheckedChanged = ui::MakeEventHandler(this, &BanForm_DiJin::OnShowLinesChanged);
    applyLayers_.CheckedChanged = ui::MakeEventHandler(this, &BanForm_DiJin::OnApplyLayersChanged);
    grid_.SetBackColor(GetSysColor(COLOR_MENUBAR));
    grid_.UpdateScrollBars();
    grid_.MouseDown = ui::MakeEventHandler(this, &BanForm_DiJin::OnGridMouseDown);
}

BanForm_DiJin::~BanForm_DiJin() {
    // The grid does not own the table it shows, so it lets go of it before the form's members are
    // destroyed.
    grid_.SetDocument(nullptr);
}

void BanForm_DiJin::Place(ui::Control& control, int x, int y, int width, int height) {
    // The numbers arrive already scaled and truncated by Layout, so no scaling is done here.
    control.SetBounds(x, y, width, height);
    AddChild(&control);
    shown_.push_back(&control);
}

ui::Label& BanForm_DiJin::AddLabel(const wchar_t* text, int x, int y, int width, int height) {
    labels_.push_back(std::make_unique<ui::Label>());
    ui::Label& label = *labels_.back();
    label.SetText(text);
    Place(label, x, y, width, height);
    return label;
}

ZButtonBan& BanForm_DiJin::AddButton(const wchar_t* text, int x, int y, int width, int height) {
    buttons_.push_back(std::make_unique<ZButtonBan>());
    ZButtonBan& button = *buttons_.back();
    // The small pick buttons have no caption and so no entry in commands_; OnButton recognises
    // them by their place in pickButtons_.
    if (text != nullptr) {
        button.SetText(text);
        commands_.push_back({&button, text});
    }
    button.Click = ui::MakeEventHandler(this, &BanForm_DiJin::OnButton);
    // Every button reports a right press, but OnButtonRight acts on two captions only.
    button.RightClick = ui::MakeEventHandler(this, &BanForm_DiJin::OnButtonRight);
    Place(button, x, y, width, height);
    return button;
}

void BanForm_DiJin::Layout() {
    // Rows run from m = ⌊10S⌋; each control sits at its row plus its offset in the 96 DPI
    // layout, both scaled, and everything is truncated as it is placed.
    const double s = ui::UiScale();
    const double m = std::floor(10 * s);
    double row = m;
    double rowAt96 = 10;
    // At a scale of 1.5, m is 15 and X(55) is 15 + 45 * 1.5 = 82.5, placed at 82.
    const auto X = [&](double x) { return static_cast<int>(m + (x - 10) * s); };
    const auto Y = [&](double y) { return static_cast<int>(row + (y - rowAt96) * s); };
    const auto L = [&](double v) { return static_cast<int>(v * s); };
    const int button = L(80);
    // Moves to the next row: step is the distance in the unscaled layout and at96 the new row's
    // position there. At a scale of 1.25 the first row is 12, and next(30, 40) gives floor(12 +
    // 37.5) = 49; Y(30) is then 49 - 12.5 = 36.5, placed at 36. Y captures both variables by
    // reference and so follows each step.
    const auto next = [&](double step, double at96) {
        row = std::floor(row + step * s);
        rowAt96 = at96;
    };

    AddLabel(L"底筋", X(27), Y(6), L(40), L(30));
    Place(Box(NotationBox::kBottom), X(56), Y(10), L(150), L(30));
    // The order of the three insertions is the meaning: index 0 is bottom, 1 is top and 2 is
    // strengthening, which OnButton turns into kinds 1 to 3.
    pickButtons_.push_back(&AddButton(nullptr, X(207), Y(10), L(15), L(25)));
    pickNotation_.SetText(L"拾取配筋");
    Place(pickNotation_, X(235), Y(8), L(75), L(30));

    next(30, 40);
    topBars_.SetText(L"面筋");
    Place(topBars_, X(10), Y(30), L(45), L(28));
    openings_.SetText(L"开洞");
    Place(openings_, X(10), Y(52), L(45), L(28));
    AddButton(L"拾取布置", static_cast<int>(m) + L(45), Y(40), button, L(28));
    AddButton(L"单选布置", X(140), Y(40), button, L(28));
    AddButton(L"多选布置", X(225), Y(40), button, L(28));

    next(45, 85);
    AddLabel(L"盖筋", X(25), Y(81), L(40), L(30));
    Place(Box(NotationBox::kSupportTop), X(55), Y(85), L(150), L(30));
    pickButtons_.push_back(&AddButton(nullptr, X(207), Y(85), L(15), L(25)));
    showLines_.SetText(L"显示布筋线");
    Place(showLines_, X(227), Y(83), L(130), L(30));

    next(30, 115);
    continuous_.SetText(L"连续");
    Place(continuous_, X(10), Y(113), L(45), L(28));
    AddButton(L"手动布置", X(55), Y(115), button, L(28));
    AddButton(L"逐个布置", X(140), Y(115), button, L(28));
    AddButton(L"批量布置", X(225), Y(115), button, L(28));

    next(45, 160);
    AddLabel(L"分布筋", X(15), Y(156), L(40), L(30));
    Place(Box(NotationBox::kDistribution), X(55), Y(160), L(93), L(30));
    AddLabel(L"温度筋", X(171), Y(156), L(40), L(30));
    Place(Box(NotationBox::kTemperature), X(211), Y(160), L(93), L(30));

    next(30, 190);
    AddButton(L"量取布置分布筋", X(54), Y(190), L(120), L(28));
    AddButton(L"批量布置分布筋", X(185), Y(190), L(120), L(28));

    next(45, 235);
    AddLabel(L"加强筋", X(15), Y(233), L(40), L(30));
    Place(Box(NotationBox::kStrengthening), X(55), Y(237), L(150), L(30));
    pickButtons_.push_back(&AddButton(nullptr, X(207), static_cast<int>(row) + 1, L(15), L(25)));
    AddButton(L"布置加强筋", X(225), Y(235), button, L(28));

    next(45, 280);
    AddLabel(L"编号", X(25), Y(278), L(40), L(30));
    Place(number_, X(55), Y(282), L(80), L(24));
    AddButton(L"板编号", X(140), Y(280), button, L(28));
    AddButton(L"钢筋编号", X(225), Y(280), button, L(28));

    next(40, 320);
    applyLayers_.SetText(L"拾取图层,应用配筋");
    Place(applyLayers_, X(10), Y(318), L(130), L(30));
    AddButton(L"拾取配筋表", static_cast<int>(m) + L(130), Y(320), button, L(27));
    AddButton(L"清空配筋表", X(225), Y(320), button, L(27));

    Place(grid_, static_cast<int>(m), static_cast<int>(row + 30 * s), L(300), L(350));
}

void BanForm_DiJin::FillHistories() {
    SlabRebarPageData& data = ModuleSlabRebarPageData();
    for (NotationBox box : kBoxes) {
        std::vector<std::wstring>& history = History(data, box);
        // The seeding works on the stored history, so the entries it adds stay in the page data
        // and are not just shown in the list.
        SeedNotationHistory(history);
        Box(box).Clear();
        for (const std::wstring& item : history) Box(box).AddItem(item.c_str());
    }
}

ZButtonBan* BanForm_DiJin::Button(const wchar_t* caption) {
    // Captions are compared by content, so any equal string finds the button; an unknown caption
    // gives null.
    for (const Command& c : commands_)
        if (std::wcscmp(c.caption, caption) == 0) return c.button;
    return nullptr;
}

LRESULT BanForm_DiJin::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The next window has to be loaded afresh, even if it receives the same handle value.
    if (message == WM_DESTROY) loadedFor_ = nullptr;
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    if (message == WM_CREATE) LoadWindow();
    return result;
}

void BanForm_DiJin::OnLoad() {
    LoadWindow();
    ui::Form::OnLoad();
}

void BanForm_DiJin::LoadWindow() {
    // WM_CREATE and OnLoad both call this. The stored handle lets only the first call through, so
    // typed texts are not replaced by the second.
    if (Hwnd() == nullptr || loadedFor_ == Hwnd()) return;
    loadedFor_ = Hwnd();
    SetText(L"布置板钢筋");
    SlabRebarPageData& data = ModuleSlabRebarPageData();
    // The page data holds the texts RunCommandPrep last read, so a new window shows those and not
    // an edit that no command start has picked up.
    for (NotationBox box : kBoxes) Box(box).SetEditText(Text(data, box));
    // The table of the floor current when the window is made, looked up again for every
    // window: the panel outlives projects and floors. A floor change while the window stands
    // leaves the grid on it.
    std::uint64_t floor = 0;
    // Without an open document or a database the floor stays 0, and the table filed under 0 is
    // shown.
    if (sys::Document* document = OpenDocument())
        if (sys::Database* database = document->GetDatabase()) floor = database->CurrentFloorId();
    table_ = &ModuleSlabFloorSettings()[floor].BottomBars;
    grid_.SetDocument(table_);
    // The grid keeps its fonts from window to window; each table is told their places.
    if (labelFont_ < 0) {
        labelFont_ = grid_.AddFont(kBanFormDijinFont, 10, 0);
        notationFont_ = grid_.AddFont(L"DODI", 11, 0);
    }
    table_->labelFont = labelFont_;
    table_->notationFont = notationFont_;
    sys::ShowHostPrompt(L"应用配筋表时不选底筋图层则按板厚匹配底筋表；多选布置不会布置面筋，多选拉通和单选布置拾取配筋才起作用。");
}

void BanForm_DiJin::OnSize(int width, int height) {
    ui::Form::OnSize(width, height);
    int gridWidth = 0, gridHeight = 0;
    grid_.GetSize(&gridWidth, &gridHeight);
    // Only the width follows the panel: a width of 320 gives a grid of 300, and the height stays
    // as Layout set it.
    grid_.SetSize(width - 20, gridHeight);
}

// Takes one snapshot of all controls for the command about to start. It has to run before
// RunCommand, because the commands work from these shared objects and not from the panel.
bool BanForm_DiJin::RunCommandPrep() {
    SlabRebarPageData& data = ModuleSlabRebarPageData();
    SlabRebarOptions& options = ModuleSlabRebarOptions();
    data.TopBars = topBars_.IsChecked();
    data.Openings = openings_.IsChecked();
    data.PickNotation = pickNotation_.IsChecked();
    data.Through = false; // the panel offers no control for it
    options.applyLayers = applyLayers_.IsChecked();
    options.continuous = continuous_.IsChecked();
    const SlabProjectSettings& project = ModuleSlabProjectSettings();
    // Derived again at every start, so a changed project setting takes effect at the next button
    // press.
    options.edgeLengthRef = TopBarLengthRef(project.EdgeDimension);
    options.middleLengthRef = TopBarLengthRef(project.MiddleDimension);

    const std::wstring bottom = Box(NotationBox::kBottom).EditText(kWideBox);
    DirectionNotations notations;
    notations.Reset(L"", bottom);
    SlabRebarChoices& choices = ModuleSlabRebarChoices();
    // The bottom text is split into its x and y notations for the commands, while data.Bottom
    // keeps it whole for the box.
    choices.xNotation = notations.x;
    choices.yNotation = notations.y;
    data.Bottom = bottom;

    const std::wstring top = Box(NotationBox::kSupportTop).EditText(kWideBox);
    // Both lengths start from the project's value for unlabelled bars, so a length that the parse
    // does not set keeps that default. Only the lengths are used here; the parsed spec is dropped.
    int left = project.UnlabelledLength, right = project.UnlabelledLength;
    sys::RebarAltSpacingSpec spec;
    ParseSpacingSpecWithLengths(top.c_str(), spec, left, right);
    data.SupportTop = top;
    options.topBarLeft = left;
    options.topBarRight = right;

    data.Distribution = Box(NotationBox::kDistribution).EditText(kNarrowBox);
    data.Temperature = Box(NotationBox::kTemperature).EditText(kNarrowBox);
    data.Strengthening = Box(NotationBox::kStrengthening).EditText(kNarrowBox);
    return true;
}

void BanForm_DiJin::OnNotationEdited(NotationBox box) {
    const NotationEdit edit = EditNotation(box, Box(box).EditText(kWideBox));
    // The box shows the edited form even when the text is not to be remembered.
    Box(box).SetEditText(edit.shown);
    if (!edit.remember) return;
    std::vector<std::wstring>& history = History(ModuleSlabRebarPageData(), box);
    const std::size_t before = history.size();
    RememberNotation(history, edit.shown);
    // An unchanged length means that no entry was added, and the drop-down list is left alone.
    if (history.size() == before) return;
    Box(box).Clear();
    for (const std::wstring& item : history) Box(box).AddItem(item.c_str());
    // Set once more after the refill, so the box shows the notation whatever Clear did to its
    // text.
    Box(box).SetEditText(edit.shown);
}

void BanForm_DiJin::OnBoxEdited(ui::Control* sender, void*) {
    for (NotationBox box : kBoxes)
        if (sender == &Box(box)) OnNotationEdited(box);
}

bool BanForm_DiJin::Start(sys::CommandFunction run, bool runner) {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return false;
    // The controls are copied only when runner is set and a document is open, so a press without a
    // project leaves the shared settings untouched.
    if (runner && !RunCommandPrep()) return false;
    document->RunCommand(run);
    return true;
}

void BanForm_DiJin::OnButton(ui::Control* sender, void*) {
    for (int kind = 1; kind <= 3; ++kind) {
        if (sender != pickButtons_[static_cast<std::size_t>(kind - 1)]) continue;
        static constexpr sys::CommandFunction kPicks[] = {PickBottomBarInfo, PickTopBarInfo, PickStrengtheningInfo};
        Start(kPicks[kind - 1], true);
        return;
    }
    // Compares controls and not captions. The sender is never null for a real press, so a caption
    // without a button matches nothing.
    const auto is = [&](const wchar_t* caption) { return sender == Button(caption); };
    if (is(L"单选布置")) {
        Start(SinglePickPlacement, true);
        sys::ShowHostPrompt(L"?指定板内一点, 确定布筋方向");
        sys::ShowHostPrompt(L"识别标注的配筋或编号，需要勾选拾取图层应用配筋，如果按板模型的板厚，不要识别底筋图层");
        return;
    }
    if (is(L"清空配筋表")) {
        if (table_ != nullptr) {
            // The cleared table gets one blank row back, so the grid still has a row to type in.
            // The rows change behind the grid's back, hence the redraw.
            table_->rows.clear();
            table_->AddRowIfAbsent(L"", L"");
            grid_.InvalidateCells();
        }
        return;
    }
    if (is(L"拾取配筋表")) {
        // Starts without RunCommandPrep, so the page data and options stay as the last command
        // start left them.
        if (OpenDocument() != nullptr) OpenDocument()->RunCommand(PickRebarTable);
        return;
    }
    struct Entry {
        const wchar_t* caption;
        sys::CommandFunction run;
        const wchar_t* hint;
    };
    const bool openings = openings_.IsChecked();
    // Built anew at each press because the first entry depends on the 开洞 box: ticked, it runs the
    // placement along support lines, otherwise the one between two supports, each with its own
    // hint.
    const Entry entries[] = {
        {L"拾取布置", openings ? SupportLinePlacement : TwoSupportPlacement,
         openings ? L"选择图纸的支座线，做单向需要开洞的板。"
                  : L"只能布置单向钢筋，支座类型是梁或矩形墙，多跨也不需要选中间的支座线；如果支座是柱需点右键选择图纸的支座线。"},
        {L"多选布置", MultiPickPlacement, L"12米内矩形的多块板，底筋会拉通，面筋拉通需要用拾取布置"},
        {L"手动布置", PlaceTopBarManual, L"可自定义长度，默认左右都是500"},
        {L"逐个布置", PlaceTopBarsBatch, L"需量取布置范围"},
        {L"批量布置", PlaceTopBarsBatch, L"需有板模型才能批量布置盖筋，右键重新拾取图层"},
        {L"量取布置分布筋", PlaceDistributionBarsMeasured, L"每个方向4点，也可以是4+2或2+2点，2点需右键结束"},
        {L"批量布置分布筋", PlaceDistributionBarsBatch,
         L"会自动计算温度筋，如果不需要可以删除温度筋文本框内容，或工程设置加大起步尺寸"},
        {L"布置加强筋", StrengtheningPlacement, L"有宽度和箍筋标注是暗梁，否则为加强筋，加强筋：2C14，暗梁：200,C6@200,4C16"},
        {L"板编号", NumberSlabsAndBars,
         L"1# 全编1#，1++# 每次递增，1+# 每块板一个编号递增（从下往上，从左到右）。设置<编号按板块显示>钢筋就同板块显示"},
        {L"钢筋编号", NumberBarGroups, L"1# 全编1#，1+# 每根一个编号递增，1++# 每次递增，1+?# 相同类型一个号，0 去掉编号。"},
    };
    for (const Entry& e : entries) {
        if (!is(e.caption)) continue;
        if (OpenDocument() == nullptr) return;
        RunCommandPrep();
        // 逐个布置 and 批量布置 run the same function, and measureMode alone tells them apart. It has to
        // be set before RunCommand, and both buttons set it so that neither inherits the other's
        // mode.
        if (is(L"逐个布置")) ModuleSlabRebarChoices().measureMode = true;
        if (is(L"批量布置")) ModuleSlabRebarChoices().measureMode = false;
        OpenDocument()->RunCommand(e.run);
        sys::ShowHostPrompt(e.hint);
        return;
    }
}

void BanForm_DiJin::OnButtonRight(ui::Control* sender, void*) {
    if (sender == Button(L"拾取布置")) {
        // The right press goes to the support line placement whatever the 开洞 box says.
        Start(SupportLinePlacement, true);
        sys::ShowHostPrompt(L"选择图纸的支座线（不需要选中间的支座线），可以做单向、双向和异形板。");
    } else if (sender == Button(L"批量布置")) {
        if (OpenDocument() == nullptr) return;
        RunCommandPrep();
        // Forgetting the chosen layers before the start is what sets this press apart from the
        // left one, whose hint names the right press as the way to pick the layers again.
        ModuleSlabRebarChoices().topBarLayers.clear();
        OpenDocument()->RunCommand(PlaceTopBarsBatch);
    }
}

void BanForm_DiJin::OnShowLinesChanged(ui::Control*, void*) {
    ModuleDisplaySwitches().ShowBarLayoutLines = showLines_.IsChecked();
}

void BanForm_DiJin::OnApplyLayersChanged(ui::Control*, void*) {
    // Ticking starts a layer pick at once; clearing starts nothing, and RunCommandPrep reads the
    // new state at the next command.
    if (!applyLayers_.IsChecked()) return;
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    document->RunCommand(PickBarLayers);
    sys::ShowHostPrompt(L"拾取标注和钢筋线图层，如果按板模型的板厚，识别底筋图层时右键跳过");
}

void BanForm_DiJin::OnNumberPressed(ui::Control*, void*) {
    sys::ShowHostPrompt(L"钢筋编号：1# 全编1#，1+# 每根一个编号递增，1++# 每次递增，1+?# 相同类型一个号，0 去掉编号；板编号只支持：1#、1++#和1+#，没有合并相同编号。");
}

bool BanForm_DiJin::OpensRowMenu(int x, int y) const {
    const int column = grid_.ColumnAtX(static_cast<float>(x));
    const int row = grid_.RowAtY(static_cast<float>(y));
    // The last row is excluded: with 5 rows the menu opens on rows 0 to 3, and a grid with a
    // single row offers none.
    return column == -1 && row >= 0 && row < grid_.GetRowCount() - 1;
}

void BanForm_DiJin::OnGridMouseDown(ui::Control*, void* args) {
    const auto* mouse = static_cast<const ui::MouseEventArgs*>(args);
    if (mouse == nullptr || mouse->button != 2 || !OpensRowMenu(mouse->x, mouse->y)) return;
    ui::PopupMenu menu;
    // The ids 1 and 2 are the ones OnMenuCommand tests for.
    menu.AddItem(L"添加行", 1);
    menu.AddItem(L"删除行", 2);
    // Copies, because ClientToScreen converts the coordinates in place and the event's own values
    // are const.
    int x = mouse->x, y = mouse->y;
    grid_.ClientToScreen(&x, &y);
    menu.ShowAt(Hwnd(), x, y);
}

void BanForm_DiJin::OnMenuCommand(WPARAM wParam) {
    if (table_ == nullptr) return;
    // For a menu choice the id is in the low word of wParam.
    const int command = static_cast<int>(LOWORD(wParam));
    if (command == 1) {
        table_->AddRowIfAbsent(L"", L"");
    } else if (command == 2) {
        ui::DataGridView::Range selection;
        grid_.GetSelection(&selection);
        // Only the first row of the selection is removed: rows 2 to 4 selected lose row 2. A
        // negative row, or one past the end of the table, removes nothing.
        if (selection.firstRow >= 0 && static_cast<std::size_t>(selection.firstRow) < table_->rows.size())
            table_->RemoveRow(static_cast<std::size_t>(selection.firstRow));
    } else {
        return;
    }
    // Reached by both known ids, while any other returns above. The table was changed directly, so
    // the grid has to be told to draw again.
    grid_.InvalidateCells();
}

void ShowSlabRebarDialog() {
    sys::Document* document = OpenDocument();
    if (document == nullptr) return;
    std::unique_ptr<BanForm_DiJin>& panel = BanFormDijinPanelSlot();
    // Made at the first showing and kept, so the boxes and check marks last from one showing to
    // the next.
    if (panel == nullptr) panel = std::make_unique<BanForm_DiJin>();
    if (sys::Editor* editor = document->GetEditor()) editor->ShowPanel(panel.get());
}

BanForm_DiJin* SlabRebarDialog() {
    return BanFormDijinPanelSlot().get();
}

void PickBarInfo(int kind) {
    sys::Editor* editor = OpenEditor();
    if (editor == nullptr) return;
    sys::ShowHostPrompt(L"?拾取配筋信息");
    sys::PromptCadEntitysResult picked;
    editor->GetCadEntities(picked, L"拾取配筋信息", &IsText);
    // Any status but 1 ends the pick and leaves the box as it was.
    if (picked.Status() != 1) return;
    std::vector<std::wstring> texts;
    // Texts are put into upper case before parsing, so c8@200 is read as C8@200. Their order is
    // the order of the pick result, and the branches below depend on it.
    for (int i = 0; i < picked.Count(); ++i)
        if (sys::CadEntity* item = picked.At(i); IsText(item))
            texts.push_back(ToUpperAscii(static_cast<const sys::CadText*>(item)->Text()));
    if (texts.empty()) return;
    if (kind == 1) {
        std::vector<std::wstring> specs;
        for (const std::wstring& t : texts) {
            std::wstring first, second;
            // A text that holds both directions decides at once, and single notations collected
            // before it are dropped.
            if (ParseTwoSpacingSpecs(t.c_str(), first, second)) {
                ShowInBox(NotationBox::kBottom, first + L"," + second);
                return;
            }
            if (std::wstring spec = SpacingSpecText(t); !spec.empty()) specs.push_back(spec);
        }
        if (specs.size() == 1) ShowInBox(NotationBox::kBottom, specs[0]);
        // Two single notations are joined with a comma, the first one picked in front. A third and
        // later ones are ignored, and with none the box keeps its text.
        if (specs.size() >= 2) ShowInBox(NotationBox::kBottom, specs[0] + L"," + specs[1]);
    } else if (kind == 2) {
        // Kinds 2 and 3 look at the first text only; if it does not parse, the box is left alone.
        if (std::wstring spec = SpacingSpecText(texts[0]); !spec.empty()) ShowInBox(NotationBox::kSupportTop, spec);
    } else if (kind == 3) {
        sys::RebarCountSpec spec;
        if (spec.Parse(texts[0].c_str()) == nullptr) return;
        wchar_t buffer[sys::RebarCountSpec::kFormatCapacity] = {};
        if (spec.Format(buffer, true) > 0) ShowInBox(NotationBox::kStrengthening, buffer);
    }
}

} // namespace gravik
