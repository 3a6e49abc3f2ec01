/*
 * Runs the raft panel: it builds the tabbed pages from kLayouts, holds their values in one
 * settings object and hands these to the members that the drawing commands create. Commands reach
 * the panel through window messages in WndProc, several of which carry a pointer in lParam.
 * TakeBoxes and ShowSettings copy text between boxes and settings, while the sketches edit the
 * settings directly through callbacks. Settings are loaded once for each window and saved when it
 * is destroyed. Member edits arrive through a listener that rebuilds the member list.
 */
#include "plugins/nostrel/entry/raft_form.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <cwchar>
#include <memory>
#include <string>

#include "platform/dialogs/message_box.h"
#include "plugins/nostrel/common/command_context.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/members_changed_notice.h"
#include "plugins/nostrel/entry/additional_bars.h"
#include "plugins/nostrel/entry/draw_pier_commands.h"
#include "plugins/nostrel/entry/draw_pit_commands.h"
#include "plugins/nostrel/entry/draw_raft_commands.h"
#include "plugins/nostrel/entry/pending_commands.h"
#include "plugins/nostrel/entry/pick_text_into_panel.h"
#include "plugins/nostrel/entry/place_chamfers.h"
#include "plugins/nostrel/entry/recognise_pier_table.h"
#include "plugins/nostrel/raft/zrd_add_rebar_jig.h"
#include "plugins/nostrel/raft/zrd_catch.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_zd.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "plugins/nostrel/rules/chamfer_template.h"
#include "plugins/nostrel/forms/pier_sketch_values.h"
#include "plugins/nostrel/forms/raft_member_groups.h"
#include "plugins/nostrel/forms/raft_panel_apply.h"
#include "plugins/nostrel/forms/raft_panel_edit_check.h"
#include "plugins/nostrel/forms/raft_settings_file.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/ui/control/ui_scale.h"
#include "tolvek/ui/plugin/text_box_text.h"

namespace nostrel {

namespace {

// The panel that hears of member edits: the one made last (the module keeps one).
RaftForm*& ListeningForm() {
    static RaftForm* form = nullptr;
    return form;
}

constexpr const wchar_t* kCaption = L"基础筏板";
constexpr const wchar_t* kFont = L"Arial";
constexpr int kFontPoints = 11;
constexpr int kFirstRowY = 27;
constexpr int kPickWidth = 25;
constexpr int kTextCapacity = 255;

constexpr const wchar_t* kNameHint = L"支持格式：Name-1+# 名称-编号自增1;";
constexpr const wchar_t* kThicknessHint = L"支持格式：数字；范围：50~65000；单位：mm";
constexpr const wchar_t* kElevationHint = L"支持格式：数字；单位：mm；相对楼层顶高差";
constexpr const wchar_t* kPairHint =
    L"支持格式:级别直径间距[C8@200、C8/10@200]组合:[XY向][X向 Y向][0 Y向][X向 0]0:表示无钢筋";
constexpr const wchar_t* kMiddleHint = L"支持格式：级别直径间距,C8@200*2";
constexpr const wchar_t* kSpecHint = L"支持格式：级别直径间距,C8@200,8C@100";
constexpr const wchar_t* kDepthHint = L"支持格式：数字；范围：100~65000；单位：mm";
constexpr const wchar_t* kAngleHint = L"支持格式：数字；范围：20~90";
constexpr const wchar_t* kChoiceHint = L"下拉选择";
constexpr const wchar_t* kStartHint = L"布筋起步距;200、S/2或max(200,S/2)";
constexpr const wchar_t* kCoverHint = L"钢筋左右保护层;30或者30,60";
constexpr const wchar_t* kAddBarKinds[] = {L"面加筋", L"底加筋", L"其它钢筋"};

// One row of a page. pick gives it a "》" button, fullOnly leaves it out of the formwork edition,
// and choice puts the shared addBarKind list in place of a text box.
struct RowLayout {
    const wchar_t* label;
    const wchar_t* hint;
    bool pick;
    bool fullOnly;
    bool choice = false;
};

// The position of an entry in row is the row number that HasRow, Box and PickButton take, and the
// position of a button text is the index used in OnButtonClick. Moving an entry therefore changes
// which control the code addresses.
struct PageLayout {
    const wchar_t* tab;
    int rows;
    RowLayout row[6];
    int buttons;
    const wchar_t* buttonTexts[4];
};

// The order of the pages must match the page constants, since both index pages_. On the 集水坑, 下柱墩
// and 倒角 pages 刷新列表 has to stay the last button, because OnButtonClick finds it at buttonCount -
// 1. The two pages without rows hold a sketch instead.
constexpr PageLayout kLayouts[RaftForm::kPageCount] = {
    {L"筏板",
     6,
     {{L"名称", kNameHint, false, false},
      {L"面筋", kPairHint, true, true},
      {L"中筋", kMiddleHint, true, true},
      {L"底筋", kPairHint, true, true},
      {L"板厚", kThicknessHint, true, false},
      {L"标高", kElevationHint, true, false}},
     4,
     {L"对角线", L"多边形", L"轮廓线", L"计算模型"}},
    {L"加筋",
     5,
     {{L"名称", kNameHint, true, true},
      {L"类型", kChoiceHint, false, true, true},
      {L"规格", kSpecHint, true, true},
      {L"起步距", kStartHint, false, true},
      {L"保护层", kCoverHint, false, true}},
     1,
     {L"绘 制"}},
    {L"集水坑",
     5,
     {{L"名称", kNameHint, false, false},
      {L"坑深", kDepthHint, true, false},
      {L"角度", kAngleHint, false, false},
      {L"底筋", kPairHint, true, true},
      {L"坑口筋", kSpecHint, true, true}},
     3,
     {L"对角线", L"轮廓线", L"刷新列表"}},
    {L"下柱墩", 0, {}, 4, {L"放置", L"对角放置", L"识别表格", L"刷新列表"}},
    {L"倒角", 0, {}, 2, {L"放置", L"刷新列表"}},
};

// Owns the module's one panel. It stays empty until ModuleRaftForm is first called and is emptied
// again by DeleteModuleRaftForm.
std::unique_ptr<RaftForm>& FormSlot() {
    static std::unique_ptr<RaftForm> form;
    return form;
}

// Kept outside the form so that a project can be opened before the panel exists; the panel reads
// the folder when it loads or saves its settings.
std::wstring& ProjectFolder() {
    static std::wstring folder;
    return folder;
}

std::wstring BoxText(ui::TextBox& box) {
    return ui::TextBoxText(box, kTextCapacity);
}

} // namespace

// Connects the controls and builds the pages before any window is needed, so settings can be
// applied to members through the form's messages as soon as it has one. The 加筋 page is not built
// in the formwork edition, and the layout and tab code leave it out in the same way.
RaftForm::RaftForm(bool formworkEdition) : formworkEdition_(formworkEdition) {
    tabs.Selecting = ui::MakeEventHandler(this, &RaftForm::OnTabSelecting);
    tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &RaftForm::OnTabChanged);
    AddChild(&tabs);
    for (ui::ListBox* list : {&memberList, &recognisedList}) {
        list->SetFont(kFont, kFontPoints);
        AddChild(list);
    }
    memberList.SelectedIndexChanged = ui::MakeEventHandler(this, &RaftForm::OnListSelect);
    memberList.DoubleClick = ui::MakeEventHandler(this, &RaftForm::OnListDoubleClick);
    recognisedList.SelectedIndexChanged = ui::MakeEventHandler(this, &RaftForm::OnRecognisedSelect);
    memberList.MouseEnter = ui::MakeEventHandler(this, &RaftForm::OnHintEnter);
    memberList.MouseLeave = ui::MakeEventHandler(this, &RaftForm::OnHintLeave);
    for (int p = 0; p < kPageCount; ++p)
        if (p != kAddBarPage || !formworkEdition_) BuildPage(p);
    SetText(kCaption);
    // A newly made form takes over both the slot and the listener; an older form then no longer
    // hears of edits.
    ListeningForm() = this;
    SetMembersChangedListener([this] { OnMembersChanged(); });
}

RaftForm::~RaftForm() {
    // A form that has been replaced must leave the listener alone, or its destruction would
    // silence the newer form. Clearing the listener here also keeps it from calling into a
    // destroyed object.
    if (ListeningForm() == this) {
        ListeningForm() = nullptr;
        SetMembersChangedListener(nullptr);
    }
    // The window goes while the form's members still exist: WM_DESTROY reaches this class's
    // WndProc, which reads the boxes and saves the settings. Left to the base destructor, that
    // override could no longer be reached.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void RaftForm::OnMembersChanged() {
    // The edit may come on the command thread (an erase): the window's own thread rebuilds
    // the list, once for a run of edits.
    if (Hwnd() == nullptr) {
        // Without a window there is no message queue to post to, so the list is rebuilt on the
        // calling thread.
        RefreshList();
        return;
    }
    // The flag stays set until kRefreshList is handled, so ten edits in a row lead to one rebuild.
    if (refreshPosted_) return;
    // A post that fails leaves the flag false, and the next edit tries again.
    refreshPosted_ = PostMessageW(Hwnd(), kRefreshList, 1, 0) != FALSE;
}

// Makes the controls of one page from its layout entry; OnSize gives them their places. The
// callers run it once for each page, as a second run would add the same children and list items
// again.
void RaftForm::BuildPage(int p) {
    PageControls& page = pages_[p];
    const PageLayout& layout = kLayouts[p];
    page.rowCount = layout.rows;
    for (int row = 0; row < layout.rows; ++row) {
        const RowLayout& r = layout.row[row];
        // A row left out keeps its number. In the formwork edition the raft page has rows 0, 4 and
        // 5, so 板厚 is still row 4 and the row constants hold for both editions.
        if (formworkEdition_ && r.fullOnly) continue;
        page.hasRow[row] = true;
        page.labels[row].SetText(r.label);
        if (r.choice) {
            // The items go in the order of the AddBarKind values 0 to 2, because ShowSettings and
            // TakeBoxes cast between the index and the enum.
            for (const wchar_t* item : kAddBarKinds) addBarKind.AddItem(item);
            addBarKind.SetFont(kFont, kFontPoints);
            addBarKind.MouseEnter = ui::MakeEventHandler(this, &RaftForm::OnHintEnter);
            addBarKind.MouseLeave = ui::MakeEventHandler(this, &RaftForm::OnHintLeave);
            page.box.AddChild(&page.labels[row]);
            page.box.AddChild(&addBarKind);
            continue;
        }
        ui::TextBox& box = page.boxes[row];
        box.SetFont(kFont, kFontPoints);
        box.EditFinished = ui::MakeEventHandler(this, &RaftForm::OnBoxEdited);
        box.MouseEnter = ui::MakeEventHandler(this, &RaftForm::OnHintEnter);
        box.MouseLeave = ui::MakeEventHandler(this, &RaftForm::OnHintLeave);
        page.box.AddChild(&page.labels[row]);
        page.box.AddChild(&box);
        if (r.pick) {
            page.picks[row].SetText(L"》");
            page.picks[row].Click = ui::MakeEventHandler(this, &RaftForm::OnButtonClick);
            page.box.AddChild(&page.picks[row]);
        }
    }
    if (p == kPierPage) page.box.AddChild(&pierSketch);
    if (p == kChamferPage) page.box.AddChild(&chamferSketch);
    page.buttonCount = layout.buttons;
    for (int i = 0; i < layout.buttons; ++i) {
        page.buttons[i].SetText(layout.buttonTexts[i]);
        page.buttons[i].Click = ui::MakeEventHandler(this, &RaftForm::OnButtonClick);
        page.box.AddChild(&page.buttons[i]);
    }
    AddChild(&page.box);
}

// Translates a tab index into a page number. The formwork edition has no 加筋 tab, so the tabs after
// the first are shifted by one: tab 1 is page 2 (集水坑), tab 3 is page 4 (倒角) and tab 4 gives -1. In
// the full edition the two numbers are equal.
int RaftForm::PageOfTab(int tab) const {
    if (tab < 0) return -1;
    if (formworkEdition_) return tab < 4 ? (tab == 0 ? kRaftPage : tab + 1) : -1;
    return tab < kPageCount ? tab : -1;
}

// The check made before a row's controls are used: it is false for numbers out of range and for
// rows that the edition leaves out.
bool RaftForm::HasRow(int page, int row) const {
    return page >= 0 && page < kPageCount && row >= 0 && row < 6 && pages_[page].hasRow[row];
}

// Returns null for a missing row and for a choice row, whose value sits in addBarKind.
// ShowSettings and TakeBoxes depend on this to pass over rows without a box.
ui::TextBox* RaftForm::Box(int page, int row) {
    return HasRow(page, row) && !kLayouts[page].row[row].choice ? &pages_[page].boxes[row] : nullptr;
}

// The form's own messages are handled first, and the base class then gets every message as well.
// Messages that carry a pointer in lParam must be sent, not posted, so that the object still
// exists when it is read here.
LRESULT RaftForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kApplyRaftSettings:
        ApplyToRaft(lParam);
        break;
    case kApplyRaftBand:
        ApplyBandToRaft(lParam);
        break;
    case kApplyPitPage:
        ApplyToPit(lParam);
        break;
    case kApplyPierNumbered:
    case kApplyPierTemplate: {
        // The two pier messages share one handler and differ in whether the pier is numbered. They
        // return early because their answer to the sender is the recognise setting, not the base
        // class's result.
        const bool recognise = ApplyToPier(lParam, message == kApplyPierNumbered);
        ui::Form::WndProc(message, wParam, lParam);
        return recognise ? 1 : 0;
    }
    case kChamferTemplate:
        if (lParam != 0) {
            // The order is width, angle, slant width, height. The sender's buffer must have room
            // for four 32-bit integers.
            const std::int32_t values[4] = {settings.chamfer.width, settings.chamfer.angle,
                                            settings.chamfer.slantWidth, settings.chamfer.height};
            std::memcpy(reinterpret_cast<void*>(lParam), values, sizeof values);
        }
        break;
    case kPickedText:
        TakePickedText(lParam);
        break;
    case kRefreshList:
        refreshPosted_ = false;
        RefreshList();
        break;
    case kRecognisedRows:
        if (lParam != 0) {
            // The rows are copied, so the sender's vector may go once the message returns. The
            // list is filled in the same order because SelectRecognisedRow uses the line number as
            // an index into this copy.
            recognisedRows_ = *reinterpret_cast<const std::vector<PierTableRow>*>(lParam);
            recognisedList.Clear();
            for (const PierTableRow& row : recognisedRows_)
                recognisedList.AddLines(FormatPierTableRow(row).c_str());
        }
        break;
    case WM_NOTIFY: {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // The side panel that holds the window is no control of ours: its window is the parent.
        const HWND parent = Hwnd() != nullptr ? GetParent(Hwnd()) : nullptr;
        // A floor change counts only when the notification comes from the parent window; the same
        // code from another control is passed over.
        if (header != nullptr && header->code == kFloorChanged && parent != nullptr && header->hwndFrom == parent)
            RefreshList();
        break;
    }
    case WM_DESTROY:
        // Windows sends WM_DESTROY to a parent before its child windows are destroyed, so the
        // boxes can still be read. Saving has to come before loadedFor_ is cleared, since
        // SaveSettings does nothing without it.
        SaveSettings();
        loadedFor_ = nullptr;
        break;
    case kAddedBars:
        CreateAddedBars(lParam);
        break;
    default:
        break;
    }
    // The base class handles WM_CREATE before the settings are loaded into the form.
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    // Docked in the side panel the window is made without OnLoad.
    if (message == WM_CREATE) LoadSettings();
    return result;
}

// WM_CREATE may already have loaded the settings for this window; the second call then returns at
// once.
void RaftForm::OnLoad() {
    LoadSettings();
    ui::Form::OnLoad();
}

void RaftForm::LoadSettings() {
    // One load per window. A repeat would replace what the user has typed with the file's
    // contents.
    if (Hwnd() != nullptr && loadedFor_ == Hwnd()) return;
    loadedFor_ = Hwnd();
    SetText(kCaption);
    // Starting from defaults keeps values of an earlier load from surviving where the file
    // supplies none.
    settings = RaftPanelSettings{};
    const std::wstring path = RaftSettingsPath(ProjectFolder());
    // A file that does not read or is damaged is told of by the library, with the reason.
    if (!path.empty()) LoadRaftSettingsFile(path, settings);
    ShowSettings();
    // Without a window, loadedFor_ is still null: nothing will be saved, and the window made later
    // loads the settings anew.
    if (Hwnd() == nullptr) return;
    // Tabs are added when there are none yet, so a further load does not double them. Their order
    // must agree with PageOfTab.
    if (tabs.GetTabCount() == 0)
        for (int p = 0; p < kPageCount; ++p)
            if (p != kAddBarPage || !formworkEdition_) tabs.AddTab(kLayouts[p].tab);
    LoadSketches();
    ShowPage(kRaftPage);
}

// Loads each sketch that has a window but no document; with again set, a loaded one is loaded
// anew. The form passes itself as the context pointer that the four value callbacks cast back.
void RaftForm::LoadSketches(bool again) {
    constexpr std::uint32_t kWhite = 0xFFFFFF;
    // The sketches' windows come after the form's own creation: each loads once it has one.
    if (pierSketch.Hwnd() != nullptr && (again || pierSketch.GetDocument() == nullptr))
        pierSketch.LoadDocument(sys::ModuleInstance(), formworkEdition_ ? kFormworkPierSketch : kPierSketch, L"TEXT",
                                &RaftForm::GetPierValue, &RaftForm::SetPierValue, this, kWhite);
    if (chamferSketch.Hwnd() != nullptr && (again || chamferSketch.GetDocument() == nullptr))
        chamferSketch.LoadDocument(sys::ModuleInstance(), kChamferSketch, L"TEXT", &RaftForm::GetChamferValue,
                                   &RaftForm::SetChamferValue, this, kWhite);
}

void RaftForm::RepaintSketches() {
    if (pierSketch.Hwnd() != nullptr) pierSketch.Invalidate();
    if (chamferSketch.Hwnd() != nullptr) chamferSketch.Invalidate();
}

namespace {

// The sketches' value texts hold at most 19 characters.
constexpr std::size_t kSketchText = 19;

// Copies at most 19 characters and a terminator, so the buffer needs room for 20. A text of 25
// characters is cut to its first 19 and the result is 19. With a null buffer just the length is
// returned.
int CopySketchText(const std::wstring& text, wchar_t* buffer) {
    const std::size_t n = std::min(text.size(), kSketchText);
    if (buffer != nullptr) {
        text.copy(buffer, n);
        buffer[n] = L'\0';
    }
    return static_cast<int>(n);
}

} // namespace

// The sketch asks here for the text of one shape by its id. An id that GetPierSketchValue does not
// answer gives 0 and leaves the buffer untouched.
int RaftForm::GetPierValue(std::uint16_t id, void* form, wchar_t* buffer) {
    auto* self = static_cast<RaftForm*>(form);
    if (self == nullptr) return 0;
    // The check box asks for its state only.
    if (id == 13) return self->settings.recognizePierSpecs ? 1 : 0;
    std::wstring text;
    if (!GetPierSketchValue(id, self->settings.pierTemplate, self->settings.recognizePierSpecs, &text)) return 0;
    return CopySketchText(text, buffer);
}

void RaftForm::SetPierValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*) {
    auto* self = static_cast<RaftForm*>(form);
    if (self == nullptr) return;
    // The check box sends its new state: "true" when it became checked, nothing otherwise.
    if (id == 13) {
        self->settings.recognizePierSpecs = text != nullptr;
        self->RepaintSketches();
        return;
    }
    // A refused entry comes back as the message to show. The sketches are repainted in both cases,
    // so they again show what the settings hold before the message box opens.
    const std::wstring refused =
        SetPierSketchValue(id, text, self->settings.pierTemplate, &self->settings.recognizePierSpecs);
    self->RepaintSketches();
    if (!refused.empty()) MessageBoxW(self->Hwnd(), refused.c_str(), L"下柱墩", MB_OK | MB_ICONWARNING);
}

int RaftForm::GetChamferValue(std::uint16_t id, void* form, wchar_t* buffer) {
    auto* self = static_cast<RaftForm*>(form);
    std::wstring text;
    if (self == nullptr || !GetChamferSketchValue(id, self->settings.chamfer, &text)) return 0;
    return CopySketchText(text, buffer);
}

// Writes the entry straight into settings.chamfer, with no box in between; the repaint then shows
// the values as they stand after it.
void RaftForm::SetChamferValue(std::uint16_t id, const wchar_t* text, void* form, ui::ShapeControl::ManageShape*) {
    auto* self = static_cast<RaftForm*>(form);
    if (self == nullptr) return;
    SetChamferSketchValue(id, text, self->settings.chamfer);
    self->RepaintSketches();
}

void RaftForm::SaveSettings() {
    // Before the first load the boxes and settings do not hold the project's values, and saving
    // them would overwrite its file.
    if (loadedFor_ == nullptr) return;
    // Picks up text still being edited, for which EditFinished has not come yet.
    TakeBoxes();
    const std::wstring path = RaftSettingsPath(ProjectFolder());
    // Without an open project there is no file to write.
    if (path.empty()) return;
    if (SaveRaftSettingsFile(path, settings) == RaftSettingsSave::kFailed)
        if (sys::Application* app = Host())
            app->ShowMessage((L"基础筏板设置保存失败，原文件未改动。\n" + path).c_str(), kCaption, MB_OK | MB_ICONWARNING);
}

// Rewrites all boxes the edition has. Text typed since the last TakeBoxes is lost, so handlers
// that change part of the settings call TakeBoxes first.
void RaftForm::ShowSettings() {
    const auto show = [this](int page, int row, const std::wstring& text) {
        if (ui::TextBox* box = Box(page, row)) box->SetText(text.c_str());
    };
    show(kRaftPage, kRaftName, settings.raftName);
    show(kRaftPage, kRaftTop, settings.raftTopBars);
    show(kRaftPage, kRaftMiddle, settings.raftMiddleBars);
    show(kRaftPage, kRaftBottom, settings.raftBottomBars);
    show(kRaftPage, kRaftThickness, settings.raftThickness);
    show(kRaftPage, kRaftElevation, settings.raftElevation);
    show(kPitPage, kPitName, settings.pitName);
    show(kPitPage, kPitDepth, settings.pitDepth);
    show(kPitPage, kPitAngle, settings.pitAngle);
    show(kPitPage, kPitBottom, settings.pitBottomBars);
    show(kPitPage, kPitMouth, settings.pitMouthBars);
    show(kAddBarPage, kAddBarName, settings.addBarName);
    show(kAddBarPage, kAddBarSpec, settings.addBarSpec);
    show(kAddBarPage, kAddBarStart, settings.addBarStart);
    show(kAddBarPage, kAddBarCover, settings.addBarCover);
    if (HasRow(kAddBarPage, kAddBarKindRow)) addBarKind.SetSelectedIndex(static_cast<int>(settings.addBarKind));
}

// The reverse of ShowSettings. Rows without a box keep their settings value, so in the formwork
// edition bar texts read from the file are written back unchanged instead of being emptied.
void RaftForm::TakeBoxes() {
    const auto take = [this](int page, int row, std::wstring& into) {
        if (ui::TextBox* box = Box(page, row)) into = BoxText(*box);
    };
    take(kRaftPage, kRaftName, settings.raftName);
    take(kRaftPage, kRaftTop, settings.raftTopBars);
    take(kRaftPage, kRaftMiddle, settings.raftMiddleBars);
    take(kRaftPage, kRaftBottom, settings.raftBottomBars);
    take(kRaftPage, kRaftThickness, settings.raftThickness);
    take(kRaftPage, kRaftElevation, settings.raftElevation);
    take(kPitPage, kPitName, settings.pitName);
    take(kPitPage, kPitDepth, settings.pitDepth);
    take(kPitPage, kPitAngle, settings.pitAngle);
    take(kPitPage, kPitBottom, settings.pitBottomBars);
    take(kPitPage, kPitMouth, settings.pitMouthBars);
    take(kAddBarPage, kAddBarName, settings.addBarName);
    take(kAddBarPage, kAddBarSpec, settings.addBarSpec);
    take(kAddBarPage, kAddBarStart, settings.addBarStart);
    take(kAddBarPage, kAddBarCover, settings.addBarCover);
    // Without its window the choice keeps what the settings say.
    if (HasRow(kAddBarPage, kAddBarKindRow) && addBarKind.Hwnd() != nullptr) {
        const int kind = addBarKind.GetSelectedIndex();
        // No selection gives index -1, which is stored as kNone.
        settings.addBarKind = kind >= 0 && kind <= 2 ? static_cast<AddBarKind>(kind) : AddBarKind::kNone;
    }
}

// Gives the panel's values to the raft in lParam; TakeBoxes first makes sure that unfinished edits
// count.
void RaftForm::ApplyToRaft(LPARAM raft) {
    if (raft == 0) return;
    TakeBoxes();
    ApplyRaftSettings(settings, *reinterpret_cast<ZrdRaft*>(raft));
    // The name is shown again because the settings may hold another one after the call. With the
    // old text left in the box, the next TakeBoxes would put it back.
    if (ui::TextBox* box = Box(kRaftPage, kRaftName)) box->SetText(settings.raftName.c_str());
}

// Like ApplyToRaft, but through ApplyRaftBand and without touching the name box.
void RaftForm::ApplyBandToRaft(LPARAM raft) {
    if (raft == 0) return;
    TakeBoxes();
    ApplyRaftBand(settings, *reinterpret_cast<ZrdRaft*>(raft));
}

// Makes the bars along the points collected by the jig, in the open document's database; with no
// document open nothing is made. As with rafts, the name box is brought into line afterwards.
void RaftForm::CreateAddedBars(LPARAM jig) {
    if (jig == 0) return;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return;
    TakeBoxes();
    CreateAdditionalBars(*database, settings, reinterpret_cast<const ZrdAddRebar::AddJig*>(jig)->points);
    if (ui::TextBox* box = Box(kAddBarPage, kAddBarName)) box->SetText(settings.addBarName.c_str());
}

void RaftForm::ApplyToPit(LPARAM pit) {
    if (pit == 0) return;
    TakeBoxes();
    ApplyPitPage(settings, *reinterpret_cast<ZrdCatch*>(pit));
    if (ui::TextBox* box = Box(kPitPage, kPitName)) box->SetText(settings.pitName.c_str());
}

// TakeBoxes is not needed here: the pier page has no rows, and its sketch writes into
// settings.pierTemplate directly. Numbering can change what the sketch shows, hence the repaint. A
// null pier answers false.
bool RaftForm::ApplyToPier(LPARAM pier, bool numbering) {
    if (pier == 0) return false;
    ApplyPierTemplate(settings, *reinterpret_cast<ZrdZD*>(pier), numbering);
    if (numbering) RepaintSketches();
    return settings.recognizePierSpecs;
}

// Delivers a picked text to the row whose button started the pick. The button was noted in
// pickTarget_ by OnButtonClick; without one the text is dropped.
void RaftForm::TakePickedText(LPARAM text) {
    if (text == 0 || pickTarget_ == nullptr) return;
    struct Target {
        int page;
        int row;
        PickTarget target;
    };
    static constexpr Target kTargets[] = {
        {kRaftPage, kRaftThickness, PickTarget::kRaftThickness}, {kRaftPage, kRaftElevation, PickTarget::kRaftElevation},
        {kRaftPage, kRaftTop, PickTarget::kRaftTopBars},         {kRaftPage, kRaftMiddle, PickTarget::kRaftMiddleBars},
        {kRaftPage, kRaftBottom, PickTarget::kRaftBottomBars},   {kPitPage, kPitDepth, PickTarget::kPitDepth},
        {kPitPage, kPitBottom, PickTarget::kPitBottomBars},      {kPitPage, kPitMouth, PickTarget::kPitMouthBars},
        {kAddBarPage, kAddBarSpec, PickTarget::kAddBarSpec},
    };
    for (const Target& t : kTargets) {
        // A row missing from this edition gives a null button, which cannot equal pickTarget_ as
        // that was checked above.
        if (PickButton(t.page, t.row) != pickTarget_) continue;
        // ShowSettings below rewrites the other boxes too, so their current text must be in the
        // settings first.
        TakeBoxes();
        const std::wstring said = ApplyPickedText(settings, t.target, reinterpret_cast<const wchar_t*>(text));
        ShowSettings();
        // The pick is made in the drawing: its refusal is said on the prompt line.
        if (!said.empty())
            if (sys::Application* app = Host()) app->ShowPrompt(said.c_str());
        return;
    }
}

// Null for rows the edition leaves out and for rows without a "》" button.
ui::Button* RaftForm::PickButton(int page, int row) {
    return HasRow(page, row) && kLayouts[page].row[row].pick ? &pages_[page].picks[row] : nullptr;
}

// The count comes from the built page, so any index on a page that was never built has no button.
ui::Button* RaftForm::PageButton(int page, int index) {
    if (page < 0 || page >= kPageCount || index < 0 || index >= pages_[page].buttonCount) return nullptr;
    return &pages_[page].buttons[index];
}

// Runs the same check as leaving the box would, without the event.
void RaftForm::FinishEdit(ui::TextBox& box) { OnBoxEdited(&box, nullptr); }

// Passes the text of the edited box through the check for its row and shows what the check
// returns. Rows without a rule, such as the names, are stored as typed. All boxes are then taken
// into the settings, so the settings hold the checked text.
void RaftForm::OnBoxEdited(ui::Control* sender, void*) {
    using Check = std::wstring (*)(const wchar_t*);
    struct Rule {
        int page;
        int row;
        Check check;
    };
    static constexpr Rule kRules[] = {
        {kRaftPage, kRaftThickness, CheckThicknessText}, {kRaftPage, kRaftElevation, CheckElevationText},
        {kPitPage, kPitDepth, CheckPitDepthText},        {kPitPage, kPitAngle, CheckPitAngleText},
        {kRaftPage, kRaftTop, CheckBarPairText},         {kRaftPage, kRaftMiddle, CheckMiddleBarsText},
        {kRaftPage, kRaftBottom, CheckBarPairText},      {kPitPage, kPitBottom, CheckBarPairText},
        {kPitPage, kPitMouth, CheckMouthBarsText},       {kAddBarPage, kAddBarSpec, CheckAddBarSpecText},
    };
    for (const Rule& rule : kRules) {
        ui::TextBox* box = Box(rule.page, rule.row);
        if (box == nullptr || sender != box) continue;
        const std::wstring text = BoxText(*box);
        box->SetText(rule.check(text.c_str()).c_str());
    }
    TakeBoxes();
}

// Places all pages, hidden ones too, so that switching tabs needs no new layout apart from the
// lists. Sizes follow the line height and the UI scale.
void RaftForm::OnSize(int width, int height) {
    // Kept for LayoutLists, which ShowPage also calls when no size message is at hand.
    clientWidth_ = width;
    clientHeight_ = height;
    const double s = ui::UiScale();
    const int cw = std::max(width, 200);
    const RECT display = tabs.AdjustRect(cw, height);
    // The tab control is made only as high as its strip; the page boxes are children of the form
    // and lie below it.
    const int top = std::max(0, static_cast<int>(display.top));
    tabs.SetBounds(0, 5, cw, top);
    const int line = std::max(pages_[kRaftPage].boxes[kRaftName].GetLineHeight(), 1);
    // A line height of 20 gives rows of 26 and buttons of 32 pixels.
    const int rowH = MulDiv(line, 13, 10);
    const int btnH = MulDiv(line, 16, 10);
    const int gap = static_cast<int>(8 * s);
    const int m2 = static_cast<int>(2 * s);
    const int m5 = static_cast<int>(5 * s);
    const int m1 = static_cast<int>(1 * s);
    const int x0 = m2 + m5;
    const int pw = cw - 2 * m2;
    for (int p = 0; p < kPageCount; ++p) {
        PageControls& page = pages_[p];
        if (p == kAddBarPage && formworkEdition_) continue;
        const int lw = static_cast<int>((p == kPitPage ? 39 : 35) * s);
        int y = kFirstRowY;
        for (int row = 0; row < page.rowCount; ++row) {
            if (!page.hasRow[row]) continue;
            // At scale 1 and width 300 a raft row has bw = 300 - 35 - 4 - 5 - 15 = 241. With a
            // pick button its box starts at 50, is 216 wide and ends at 266; the button runs from
            // 268 to 293.
            const int bw = width - lw - 2 * m2 - m5 - 15;
            const bool pick = kLayouts[p].row[row].pick;
            page.labels[row].SetBounds(x0, y, lw, rowH);
            if (kLayouts[p].row[row].choice)
                addBarKind.SetBounds(lw + 15, y, std::max(1, bw), rowH);
            else
                page.boxes[row].SetBounds(lw + 15, y, std::max(1, pick ? bw - kPickWidth : bw), rowH);
            if (pick) page.picks[row].SetBounds(lw + bw - 8, y, kPickWidth, rowH);
            y += rowH + gap;
        }
        // Leaves room for the sketch, which is 300 high at scale 1, and a gap of 10 above the
        // buttons.
        if (page.rowCount == 0) y = kFirstRowY + static_cast<int>(310 * s);
        if (p == kPierPage || p == kChamferPage)
            (p == kPierPage ? pierSketch : chamferSketch)
                .SetBounds(static_cast<int>(3 * s), kFirstRowY, std::max(1, pw - m5), static_cast<int>(300 * s));
        // Four columns where a page has four buttons (筏板, 下柱墩): the fourth stays on the page.
        const int n = page.buttonCount > 3 ? 4 : 3;
        // At scale 1 and width 300, pw is 296: four columns are (296 - 15 - 1) / 4 = 70 wide,
        // three are (296 - 10 - 1) / 3 = 95.
        const int bwn = std::max(1, (pw - (n - 1) * m5 - m1) / n);
        // The chamfer page's 放置 and 刷新列表 sit in the second and third columns.
        const int first = p == kChamferPage ? 1 : 0;
        for (int i = 0; i < page.buttonCount; ++i) {
            // The single button of the 加筋 page goes into the third column, at the right.
            const int column = p == kAddBarPage ? 2 : first + i;
            page.buttons[i].SetBounds(x0 + column * (bwn + m1), y, bwn, btnH);
        }
        y += btnH + gap;
        page.box.SetBounds(m2, top + 6, pw, y + static_cast<int>(3 * s));
    }
    // A sketch draws through the surface it took when it was loaded: it takes one of its new
    // size.
    if (pierSketch.GetDocument() != nullptr || chamferSketch.GetDocument() != nullptr) LoadSketches(true);
    // Has to follow the loop, because the lists are placed below the bounds just given to the
    // shown page's box.
    LayoutLists();
}

void RaftForm::OnTabSelecting(ui::Control*, void*) {
    for (PageControls& page : pages_)
        page.box.Hide();
}

void RaftForm::OnTabChanged(ui::Control*, void*) {
    const int page = PageOfTab(tabs.GetSelectedIndex());
    if (page >= 0) ShowPage(page);
}

// Shows one page and hides the others. Numbers out of range and the 加筋 page in the formwork
// edition are ignored, so the page shown before stays.
void RaftForm::ShowPage(int page) {
    if (page < 0 || page >= kPageCount || (page == kAddBarPage && formworkEdition_)) return;
    for (PageControls& p : pages_)
        p.box.Hide();
    pages_[page].box.Show();
    // Set before the calls below, as RefreshList and LayoutLists read it through SelectedPage.
    shownPage_ = page;
    // A sketch takes its drawing surface when it loads: one shown again loads again.
    LoadSketches(page == kPierPage || page == kChamferPage);
    RefreshList();
    LayoutLists();
}

int RaftForm::SelectedPage() { return shownPage_; }

// Places the lists in the space under the shown page. The raft and 加筋 pages show neither list, and
// the pier page shows both.
void RaftForm::LayoutLists() {
    const int page = SelectedPage();
    if (page == kRaftPage || page == kAddBarPage) {
        memberList.Hide();
        recognisedList.Hide();
        return;
    }
    memberList.Show();
    const int w = clientWidth_;
    const int h = clientHeight_;
    const int pb = pages_[page].box.GetTop() + pages_[page].box.GetHeight();
    if (page == kPierPage) {
        // The recognised rows take three tenths of the space under the page: with 400 pixels left
        // they get 120, and the member list goes below them.
        const int s2 = static_cast<int>((h - pb) * 0.3);
        recognisedList.SetBounds(4, pb + 4, std::max(1, w - 8), std::max(1, s2));
        recognisedList.Show();
        memberList.SetBounds(4, pb + s2 + 8, std::max(1, w - 8), std::max(1, h - pb - s2 - 4));
    } else {
        recognisedList.Hide();
        memberList.SetBounds(4, pb + 4, std::max(1, w - 8), std::max(1, h - pb - 8));
    }
}

// Lists the current floor's members of the shown page's kind, one line for each group. The list
// and groups_ are filled in step, since a line number serves as the index into groups_.
void RaftForm::RefreshList() {
    const int page = SelectedPage();
    memberList.Clear();
    // Cleared ahead of the early returns, so that with no document or floor an old line cannot be
    // selected.
    groups_.clear();
    // These numbers are the MemberKind values: 1 raft, 2 pit, 3 pier, 4 slope edge. The 加筋 page
    // gets 0 and an empty list.
    const int kind = page == kPitPage ? 2 : page == kPierPage ? 3 : page == kChamferPage ? 4 : page == kRaftPage ? 1 : 0;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (kind == 0 || database == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(database->GetObject(database->CurrentFloorId()));
    if (floor == nullptr) return;
    std::vector<const ZrdBase*> members;
    for (std::int32_t i = 0; i < floor->EntityCount(); ++i) {
        const auto* member = dynamic_cast<const ZrdBase*>(database->GetObject(floor->EntityAt(i)));
        // Erased members can still be found through the floor's entries and must not be counted.
        if (member != nullptr && !member->IsErased() && member->MemberKind() == kind) members.push_back(member);
    }
    for (const RaftMemberGroup& group : GroupRaftMembers(members)) {
        // The handle is kept, not the pointer: the member may be erased before the line is
        // clicked, so the handlers look it up again and check it.
        groups_.push_back({group.count, group.representative->Handle()});
        memberList.AddLines(RaftMemberGroupLine(group).c_str());
    }
}

std::vector<std::wstring> RaftForm::ListLines() {
    std::vector<std::wstring> lines;
    for (int i = 0; i < memberList.GetCount(); ++i) {
        // Each line is read into a buffer of 512 characters and cut at its terminator; a line that
        // cannot be read is left out.
        std::wstring text(512, L'\0');
        if (memberList.GetItemText(i, text.data()) < 0) continue;
        text.resize(std::wcslen(text.c_str()));
        lines.push_back(text);
    }
    return lines;
}

// Makes the member behind a list line the pattern for the next one to be placed, by copying its
// data into the settings. The lookup and the erased check guard against a member that went after
// the list was built.
void RaftForm::SelectListLine(int line) {
    if (line < 0 || line >= static_cast<int>(groups_.size())) return;
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    if (database == nullptr) return;
    const auto* member = dynamic_cast<const ZrdBase*>(database->GetObject(groups_[static_cast<std::size_t>(line)].representative));
    if (member == nullptr || member->IsErased()) return;
    switch (member->MemberKind()) {
    case 3:
        static_cast<const ZrdZD*>(member)->Clone(&settings.pierTemplate);
        RepaintSketches();
        break;
    case 4: {
        const auto* chamfer = static_cast<const ZrdDJ*>(member);
        settings.chamfer.width = chamfer->width;
        settings.chamfer.slantWidth = chamfer->slopeWidth;
        settings.chamfer.height = chamfer->height;
        // The member supplies the widths and the height; the angle is reset so that one belonging
        // to the previous template does not stay beside the new sizes.
        settings.chamfer.angle = 0;
        RepaintSketches();
        break;
    }
    case 2: {
        const auto* pit = static_cast<const ZrdCatch*>(member);
        // Keeps unfinished edits on the other pages, because ShowSettings rewrites their boxes as
        // well.
        TakeBoxes();
        settings.pitName = pit->number;
        settings.pitDepth = std::to_wstring(pit->depth);
        settings.pitAngle = std::to_wstring(pit->slopeAngle);
        settings.pitBottomBars = pit->FormatSpecPair(1);
        settings.pitMouthBars = pit->FormatSpecPair(2);
        ShowSettings();
        break;
    }
    default:
        break;
    }
}

// Copies a row of the recognised table into the pier template, from which the next pier is made.
void RaftForm::SelectRecognisedRow(int line) {
    if (line < 0 || line >= static_cast<int>(recognisedRows_.size())) return;
    ApplyPierTableRow(recognisedRows_[static_cast<std::size_t>(line)], settings.pierTemplate);
    RepaintSketches();
}

void RaftForm::OnRecognisedSelect(ui::Control*, void* index) {
    // The event carries the line number in the pointer value itself; it is not an address to read
    // from.
    SelectRecognisedRow(static_cast<int>(reinterpret_cast<std::intptr_t>(index)));
}

void RaftForm::OnListSelect(ui::Control*, void* index) {
    SelectListLine(static_cast<int>(reinterpret_cast<std::intptr_t>(index)));
}

// Starts the placing command for the member's kind. It copies no data: that is done by
// SelectListLine on selection.
void RaftForm::OnListDoubleClick(ui::Control*, void*) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return;
    const int line = memberList.GetSelectedIndex();
    if (line < 0 || line >= static_cast<int>(groups_.size())) return;
    const auto* member = dynamic_cast<const ZrdBase*>(
        document->GetDatabase() != nullptr
            ? document->GetDatabase()->GetObject(groups_[static_cast<std::size_t>(line)].representative)
            : nullptr);
    if (member == nullptr || member->IsErased()) return;
    switch (member->MemberKind()) {
    case 3: document->RunCommand(PlacePier); break;
    case 2: document->RunCommand(DrawPitRectangle); break;
    case 4: document->RunCommand(PlaceChamfers); break;
    default: break;
    }
}

// Finds the hovered box by address and shows its row's hint. The kind list and the member list are
// no page boxes and are compared separately.
void RaftForm::OnHintEnter(ui::Control* sender, void*) {
    for (int p = 0; p < kPageCount; ++p)
        for (int row = 0; row < kLayouts[p].rows; ++row)
            if (HasRow(p, row) && sender == &pages_[p].boxes[row]) ShowCommandStatus(kLayouts[p].row[row].hint);
    if (sender == &addBarKind) ShowCommandStatus(kChoiceHint);
    if (sender == &memberList) ShowCommandStatus(L"1：点击左键编辑数据；2：双击左键开始放置此构件；");
}

void RaftForm::OnHintLeave(ui::Control*, void*) { ShowCommandStatus(L""); }

// Finds the clicked button by address, pick buttons first, then the page commands and the refresh
// buttons. Nothing happens without an open document.
void RaftForm::OnButtonClick(ui::Control* sender, void*) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    if (document == nullptr) return;
    for (int p = 0; p < kPageCount; ++p)
        for (int row = 0; row < kLayouts[p].rows; ++row)
            if (sender == PickButton(p, row)) {
                // Must be set before the command starts, since TakePickedText uses it to find the
                // row when the text arrives.
                pickTarget_ = &pages_[p].picks[row];
                document->RunCommand(PickTextIntoPanel);
                return;
            }
    struct Action {
        int page;
        int button;
        void (*command)();
    };
    // Page, button index in kLayouts and command. Buttons missing here are the refresh buttons,
    // 计算模型 and 绘 制, which are handled below.
    static constexpr Action kActions[] = {
        {kRaftPage, 0, DrawRaftRectangle}, {kRaftPage, 1, DrawRaftPolygon},   {kRaftPage, 2, DrawRaftFromOutline},
        {kPitPage, 0, DrawPitRectangle},   {kPitPage, 1, DrawPitFromOutline}, {kPierPage, 0, PlacePier},
        {kPierPage, 1, DrawPierRectangle}, {kPierPage, 2, RecognisePierTable}, {kChamferPage, 0, PlaceChamfers},
    };
    for (const Action& a : kActions)
        if (sender == PageButton(a.page, a.button)) {
            document->RunCommand(a.command);
            return;
        }
    for (int p : {kPitPage, kPierPage, kChamferPage})
        if (sender == PageButton(p, pages_[p].buttonCount - 1)) {
            RefreshList();
            return;
        }
    if (sender == PageButton(kRaftPage, 3)) {
        // The model is rebuilt on the UI thread, then the view.
        CmdRaftSolid();
        document->RunCommandByName("Refresh");
        return;
    }
    if (sender == PageButton(kAddBarPage, 0)) document->RunCommand(DrawAdditionalBars);
}

// Makes the panel on the first call; the edition is fixed at that moment for as long as the panel
// lives.
RaftForm& ModuleRaftForm() {
    if (!FormSlot()) FormSlot() = std::make_unique<RaftForm>(IsFormworkEdition());
    return *FormSlot();
}

// Unlike ModuleRaftForm this does not make the panel and returns null when there is none.
RaftForm* MadeRaftForm() { return FormSlot().get(); }

HWND ModuleRaftFormWindow() { return FormSlot() ? FormSlot()->Hwnd() : nullptr; }

// False as well when the panel was never made or has no window, which is how the placing and
// picking commands know to do nothing.
bool RaftFormVisible() {
    const HWND window = ModuleRaftFormWindow();
    return window != nullptr && IsWindowVisible(window) != FALSE;
}

// Destroys the window with the form, which saves the settings, so the project folder must still be
// set at this point.
void DeleteModuleRaftForm() { FormSlot().reset(); }

void SetRaftFormProjectFolder(const wchar_t* folder) { ProjectFolder() = folder != nullptr ? folder : L""; }

} // namespace nostrel
