/*
 * Ties three things together: the records of the five kinds, the text boxes that show them and the
 * list of caps found in the drawing. An edited box is parsed into its record and, except for
 * names, written back from it; a record that arrives by message or by a list selection is stored
 * first and then shown. The groups are indexed by tab and the cap records by kind code, so calls
 * between them go through TabOfKind and CapRecord. Initialize has to build the rows before OnLoad
 * fills them, and the list rows must stay in step with entries_.
 */
#include "plugins/korvath/forms/pile_form/pile_form.h"

#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/forms/pile_form/pile_cap_pick.h"

#include <algorithm>
#include <array>
#include <cwchar>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/natural_name_order.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/forms/counted_list.h"
#include "plugins/korvath/forms/pile_form/pile_cap_pick.h"
#include "plugins/korvath/forms/pile_form/pile_cap_tools.h"
#include "plugins/korvath/forms/pile_form/pile_shape_form.h"
#include "plugins/korvath/forms/tab_page_metrics.h"
#include "plugins/korvath/foundation/bar_pair_text.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/pilecaps/zrd_pile.h"
#include "plugins/korvath/pilecaps/zrd_pile_beam.h"
#include "plugins/korvath/pilecaps/zrd_pile_cage.h"
#include "plugins/korvath/settings/foundation_sections_save.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

// Tab order of the kind codes.
constexpr std::array<int, PileForm::kGroupCount> kKindOfTab = {PileForm::kRectangular, PileForm::kSloped,
                                                               PileForm::kStepped, PileForm::kCage, PileForm::kBeam};

constexpr const wchar_t* kNameHint = L"支持格式：Name-1+# 名称-编号自增1;";
constexpr const wchar_t* kCageBarsHint =
    L"支持格式：级别直径间距,C8@200【XY向水平一样】；C8@200 C8@200【X向 Y向 水平筋空】；C8@200 C8@150 C6@150【X向 Y向 水平筋】;";
constexpr const wchar_t* kCapBarsHint = L"支持格式：级别直径间距,C8@200【XY向一样】；C8@200 C6@150【X向 Y向】;";
constexpr const wchar_t* kSizeHint = L"支持格式：长x宽x高";
constexpr const wchar_t* kSteppedSizeHint = L"支持格式：长x宽x高+高";
constexpr const wchar_t* kListHint = L"1：点击左键编辑数据；2：双击左键开始放置此承台；";

// A text without a bar spec leaves the pair as it was; an empty text or "无" clears it.
void ParseBarsInto(AltBarSpec* first, AltBarSpec* second, const std::wstring& text) {
    const bool none = text.find_first_not_of(L' ') == std::wstring::npos || text == L"无";
    ParseBarPair(first, second, text, kBarPairBoth, none);
}

} // namespace

// The group kinds must be set here, because Initialize chooses rows and buttons by them. Each cap
// record also starts with its own section kind, so it is usable before OnLoad replaces it with the
// stored settings.
PileForm::PileForm() : shapeForm_(std::make_unique<PileShapeForm>()) {
    shapeForm_->owner = this;
    for (int tab = 0; tab < kGroupCount; ++tab) groups_[tab].kind = kKindOfTab[static_cast<std::size_t>(tab)];
    capRecords_[kRectangular] = PileCapParams::ForKind(FootingBlock::kRectangular);
    capRecords_[kStepped] = PileCapParams::ForKind(FootingBlock::kStepped);
    capRecords_[kSloped] = PileCapParams::ForKind(FootingBlock::kSloped);
}

// The window is destroyed here, in the body, while the records still exist: DestroyWindow sends
// WM_DESTROY before it returns, and WndProc answers that message by saving them.
PileForm::~PileForm() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// Any code other than stepped or sloped gives the rectangular record, so the index stays within
// the three records. A caller that may hold another kind must test it first, or it would read or
// change the rectangular cap.
PileCapParams& PileForm::CapRecord(int kind) {
    return capRecords_[kind == kStepped ? kStepped : (kind == kSloped ? kSloped : kRectangular)];
}

PileForm::Group& PileForm::GroupOfKind(int kind) { return groups_[TabOfKind(kind)]; }

// Tab order and kind codes differ in the middle: sloped is code 2 on tab 1, stepped is code 1 on
// tab 2. Indexing groups_ directly by kind would therefore swap these two. An unknown kind falls
// back to tab 0.
int PileForm::TabOfKind(int kind) const {
    for (int tab = 0; tab < kGroupCount; ++tab)
        if (kKindOfTab[static_cast<std::size_t>(tab)] == kind) return tab;
    return 0;
}

int PileForm::VisibleTab() const { return visibleTab_; }

// The order of the calls is the order on the panel. There is no bounds test: a cap group fills all
// six places of the array, so one more button there needs a larger array.
void PileForm::AddButton(Group& group, const wchar_t* text, Tool tool) {
    Button& button = group.buttons[group.buttonCount++];
    button.tool = tool;
    button.control.SetText(text);
    button.control.Click = ui::MakeEventHandler(this, &PileForm::OnButtonClick);
    group.box.AddChild(&button.control);
}

// Builds the controls of every group once; a second call returns at once, which keeps rows and
// buttons from being added twice. The formwork edition gets no bar rows. Their boxes still exist
// in the group but stay unused, which is why the other methods test `used` before they touch them.
void PileForm::Initialize(bool formworkEdition) {
    if (initialized_) return;
    initialized_ = true;
    formworkEdition_ = formworkEdition;
    tabs.Selecting = ui::MakeEventHandler(this, &PileForm::OnTabSelecting);
    tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &PileForm::OnTabChanged);
    AddChild(&tabs);
    for (int tab = 0; tab < kGroupCount; ++tab) {
        Group& group = groups_[tab];
        // Rests on the cap kinds having the codes 0 to 2, with cage and beam above them.
        const bool capGroup = group.kind <= kSloped;
        const auto addRow = [&](int index, const wchar_t* label, void (PileForm::*edited)(ui::Control*, void*)) {
            Row& row = group.rows[index];
            row.used = true;
            row.label.SetText(label);
            row.box.SetFont(kSidePanelFont, kSidePanelFontPoints);
            row.box.EditFinished = ui::MakeEventHandler(this, edited);
            // OnHintEnter chooses the hint by row. The beam text sits in the name row, so with
            // these events it would show the hint for names.
            if (group.kind != kBeam) {
                row.box.MouseEnter = ui::MakeEventHandler(this, &PileForm::OnHintEnter);
                row.box.MouseLeave = ui::MakeEventHandler(this, &PileForm::OnHintLeave);
            }
            group.box.AddChild(&row.label);
            group.box.AddChild(&row.box);
        };
        if (group.kind == kBeam) {
            addRow(kNameRow, L"标注", &PileForm::OnBarsEdited);
            group.rows[kNameRow].box.SetMultiline(true, true);
            AddButton(group, L"刷新列表", Tool::kRefresh);
            AddButton(group, L"绘制", Tool::kDraw);
            group.firstRowButtons = 2;
        } else {
            addRow(kNameRow, L"名称", &PileForm::OnNameEdited);
            if (!formworkEdition) {
                if (group.kind == kRectangular || group.kind == kSloped) {
                    addRow(kTopRow, L"面筋", &PileForm::OnBarsEdited);
                    addRow(kBottomRow, L"底筋", &PileForm::OnBarsEdited);
                } else {
                    // The single bar box of the stepped and cage groups takes the bottom row;
                    // their top row stays unused.
                    addRow(kBottomRow, L"钢筋", &PileForm::OnBarsEdited);
                }
            }
            addRow(kSizeRow, L"尺寸", &PileForm::OnSizeEdited);
            if (capGroup) {
                AddButton(group, L"拾取数据", Tool::kPick);
            } else {
                AddButton(group, L"刷新列表", Tool::kRefresh);
            }
            AddButton(group, L"对角矩形", Tool::kCorners);
            AddButton(group, L"尺寸放置", Tool::kSize);
            AddButton(group, L"编辑", Tool::kEdit);
            // Four buttons fill the first line. What a cap group adds after them, two more, goes
            // to a second line in OnSize; the cage group has no second line.
            group.firstRowButtons = 4;
            if (capGroup) {
                AddButton(group, L"刷新列表", Tool::kRefresh);
                AddButton(group, L"名称放置", Tool::kByName);
            }
        }
        AddChild(&group.box);
        if (tab != 0) group.box.Hide();
    }
    list.SetFont(kSidePanelFont, kSidePanelFontPoints);
    list.MouseEnter = ui::MakeEventHandler(this, &PileForm::OnHintEnter);
    list.MouseLeave = ui::MakeEventHandler(this, &PileForm::OnHintLeave);
    list.DoubleClick = ui::MakeEventHandler(this, &PileForm::OnListDoubleClick);
    list.SelectedIndexChanged = ui::MakeEventHandler(this, &PileForm::OnListSelect);
    AddChild(&list);
    SetText(L"承台基础");
}

ui::Button* PileForm::ToolButton(int kind, Tool tool) {
    Group& group = GroupOfKind(kind);
    for (int i = 0; i < group.buttonCount; ++i)
        if (group.buttons[i].tool == tool) return &group.buttons[i].control;
    return nullptr;
}

// Two cases give null: a row number outside 0 to 3, and a row that Initialize did not add, such as
// the bar rows in the formwork edition.
ui::TextBox* PileForm::RowBox(int kind, int row) {
    if (row < 0 || row > kSizeRow) return nullptr;
    Row& r = GroupOfKind(kind).rows[row];
    return r.used ? &r.box : nullptr;
}

// Finds the box by its address and calls the handler that its row would call. The beam box lies in
// the name row but holds a bar text, so it goes to OnBarsEdited. A box of no group does nothing.
void PileForm::FinishEdit(ui::TextBox& box) {
    for (Group& group : groups_) {
        if (&box == &group.rows[kNameRow].box) {
            if (group.kind == kBeam)
                OnBarsEdited(&box, nullptr);
            else
                OnNameEdited(&box, nullptr);
        }
        if (&box == &group.rows[kTopRow].box || &box == &group.rows[kBottomRow].box) OnBarsEdited(&box, nullptr);
        if (&box == &group.rows[kSizeRow].box) OnSizeEdited(&box, nullptr);
    }
}

std::wstring PileForm::BoxText(ui::TextBox& box, int capacity) {
    return TextBoxText(box, capacity);
}

// The form's own messages carry a pointer in lParam, and answers are written through it, so the
// object must live until the message has been handled. A null pointer is skipped, but the type
// cannot be checked: the sender must pass exactly the type listed with the message. Every case
// then goes on to the base class.
LRESULT PileForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DESTROY:
        // Saved before the base class handles the message, from the records and not from the
        // boxes.
        SaveRecords();
        break;
    case kCopyCapRecord:
        // The caller's record says by its own section kind which record it wants, so that kind
        // must be set before sending; the rest is then overwritten.
        if (auto* record = reinterpret_cast<PileCapParams*>(lParam)) record->Assign(CapRecord(record->SectionKind()));
        break;
    case kReadCapTexts:
        if (auto* record = reinterpret_cast<PileCapParams*>(lParam)) ReadPileCapTexts(*record, true);
        break;
    case kReadBeamText:
        if (auto* record = reinterpret_cast<PileBeamSettings*>(lParam)) ReadBeamText(*record);
        break;
    case kSetBeamText:
        if (const auto* text = reinterpret_cast<const wchar_t*>(lParam)) {
            // Handled like a typed text: OnBarsEdited parses the box into beamRecord and shows the
            // result. Setting the box alone is not relied on to update the record.
            groups_[TabOfKind(kBeam)].rows[kNameRow].box.SetText(text);
            OnBarsEdited(&groups_[TabOfKind(kBeam)].rows[kNameRow].box, nullptr);
        }
        break;
    case kSetBeamParams:
        if (const auto* record = reinterpret_cast<const PileBeamSettings*>(lParam)) SetBeamParams(*record);
        break;
    case kReadCageTexts:
    case kReadCageAdvance:
        if (auto* record = reinterpret_cast<PileCageSettings*>(lParam))
            ReadCageTexts(*record, message == kReadCageAdvance);
        break;
    case kCopyEntries:
        if (auto* out = reinterpret_cast<std::vector<PileListEntry>*>(lParam)) *out = entries_;
        break;
    case kAddCurrentEntry:
        AddCurrentEntry();
        break;
    case kVisibleKind:
        if (auto* out = reinterpret_cast<int*>(lParam)) VisibleKind(*out);
        break;
    case kSetCapParams:
        if (const auto* record = reinterpret_cast<const PileCapParams*>(lParam)) SetPileCapParams(*record);
        break;
    case WM_NOTIFY:
        // The side panel asks the form to list the floor's caps again.
        if (lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == 100) RefreshList();
        break;
    default:
        break;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

// Fills the form when its window loads; nothing happens when BeginLoad refuses. The stored records
// replace those from the constructor before ShowTexts writes them to the boxes, and visibleTab_ is
// set before RefreshList, which takes the kind to list from it.
void PileForm::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"承台基础");
    // The captions must follow the order of kKindOfTab, since a tab is matched to its group by
    // index alone. The test keeps a repeated load from adding them again.
    if (tabs.GetTabCount() == 0)
        for (const wchar_t* text : {L"矩形", L"坡形", L"阶形", L"笼式", L"梁式"}) tabs.AddTab(text);
    for (int tab = 1; tab < kGroupCount; ++tab) groups_[tab].box.Hide();
    groups_[0].box.Show();
    visibleTab_ = 0;
    FoundationSettings settings;
    LoadFoundationSettings(&settings, nullptr);
    capRecords_[kRectangular] = settings.rectangularPileCap;
    capRecords_[kSloped] = settings.slopedPileCap;
    capRecords_[kStepped] = settings.steppedPileCap;
    cageRecord = settings.cagePileCap;
    beamRecord = settings.beamPileCap;
    ShowTexts(-1);
    RefreshList();
    ui::Form::OnLoad();
}

void PileForm::SaveRecords() {
    // The callback replaces just the five pile-cap sections and leaves the other fields of the
    // settings it is given as they are.
    SaveFoundationSections([this](FoundationSettings& settings) {
        settings.rectangularPileCap = capRecords_[kRectangular];
        settings.slopedPileCap = capRecords_[kSloped];
        settings.steppedPileCap = capRecords_[kStepped];
        settings.cagePileCap = cageRecord;
        settings.beamPileCap = beamRecord;
    });
}

void PileForm::SetPileCapParams(const PileCapParams& record) {
    const int kind = record.SectionKind();
    // Without this test a record of some other section kind would overwrite the rectangular one,
    // to which CapRecord falls back.
    if (kind != kRectangular && kind != kStepped && kind != kSloped) return;
    CapRecord(kind).Assign(record);
    ShowTexts(kind);
}

void PileForm::SetCageParams(const PileCageSettings& record) {
    cageRecord.Assign(record);
    ShowTexts(kCage);
}

void PileForm::SetBeamParams(const PileBeamSettings& record) {
    beamRecord.Assign(record);
    ShowTexts(kBeam);
}

// Fills the caller's record from the boxes of its kind and leaves the form's own record alone. The
// caller sets the section kind beforehand; with a kind that has no cap group the record comes back
// unchanged.
void PileForm::ReadPileCapTexts(PileCapParams& record, bool advance) {
    const int kind = record.SectionKind();
    if (kind != kRectangular && kind != kStepped && kind != kSloped) return;
    Group& group = GroupOfKind(kind);
    std::wstring name = BoxText(group.rows[kNameRow].box);
    const std::wstring bottom = group.rows[kBottomRow].used ? BoxText(group.rows[kBottomRow].box) : L"";
    const std::wstring top = group.rows[kTopRow].used ? BoxText(group.rows[kTopRow].box) : L"";
    const std::wstring size = BoxText(group.rows[kSizeRow].box);
    record.name = name;
    // A stepped cap has no top box, so `top` is empty for it and clears the caller's top bars. For
    // the other kinds a missing box, as in the formwork edition, leaves the caller's bars as they
    // were.
    if (group.rows[kTopRow].used || kind == kStepped) ParseBarsInto(&record.topBarsX, &record.topBarsY, top);
    if (group.rows[kBottomRow].used) ParseBarsInto(&record.bottomBarsX, &record.bottomBarsY, bottom);
    record.SetSizeText(size);
    if (advance) {
        // Two names are in play: the record takes the one returned, for the cap being placed, and
        // the box gets `name` as the call leaves it, for the next placement. Reading the box again
        // after this step would no longer give the text used here.
        record.name = notation::ExpandAutoNumber(name);
        group.rows[kNameRow].box.SetText(name.c_str());
    }
}

void PileForm::ReadCageTexts(PileCageSettings& record, bool advance) {
    Group& group = GroupOfKind(kCage);
    std::wstring name = BoxText(group.rows[kNameRow].box);
    record.name = name;
    if (group.rows[kBottomRow].used) record.SetBarsText(BoxText(group.rows[kBottomRow].box), PileCageSettings::kAll);
    record.SetSizeText(BoxText(group.rows[kSizeRow].box));
    if (advance) {
        record.name = notation::ExpandAutoNumber(name);
        group.rows[kNameRow].box.SetText(name.c_str());
    }
}

void PileForm::ReadBeamText(PileBeamSettings& record) {
    // Reads with the same capacity, 256, as OnBarsEdited, so that both parse the same text.
    record.SetText(BoxText(GroupOfKind(kBeam).rows[kNameRow].box, 256), PileBeamSettings::kWhole);
}

// Writes the boxes from the records, so text in a box that has not been parsed yet is lost. The
// kind is compared with each group's own code, not with its tab.
void PileForm::ShowTexts(int kind) {
    for (Group& group : groups_) {
        if (kind != -1 && group.kind != kind) continue;
        if (group.kind == kBeam) {
            group.rows[kNameRow].box.SetText(beamRecord.Text(PileBeamSettings::kWhole).c_str());
        } else if (group.kind == kCage) {
            group.rows[kNameRow].box.SetText(cageRecord.name.c_str());
            if (group.rows[kBottomRow].used)
                group.rows[kBottomRow].box.SetText(cageRecord.BarsText(PileCageSettings::kAll).c_str());
            group.rows[kSizeRow].box.SetText(cageRecord.SizeText().c_str());
        } else {
            const PileCapParams& record = CapRecord(group.kind);
            group.rows[kNameRow].box.SetText(record.name.c_str());
            if (group.rows[kTopRow].used) group.rows[kTopRow].box.SetText(record.TopBarsText(kBarPairBoth).c_str());
            if (group.rows[kBottomRow].used)
                group.rows[kBottomRow].box.SetText(record.BottomBarsText(kBarPairBoth).c_str());
            group.rows[kSizeRow].box.SetText(record.SizeText().c_str());
        }
    }
}

void PileForm::VisibleKind(int& out) const {
    const int kind = kKindOfTab[static_cast<std::size_t>(VisibleTab())];
    if (kind != kRectangular) out = kind;
}

void PileForm::RefreshList() {
    // Must start at 0, the rectangular code: VisibleKind does not write to it when the rectangular
    // tab is shown.
    int kind = 0;
    VisibleKind(kind);
    // The three cap kinds share one entity class and are told apart later by section kind. The
    // casts in the loop below rely on this choice, so the class and the branch for a kind have to
    // change together.
    const sys::ClassDescriptor* cls = kind == kCage ? &ZrdPileCage::ClassDesc
                                      : kind == kBeam ? &ZrdPileBeam::ClassDesc
                                                      : &ZrdPile::ClassDesc;
    std::vector<sys::Entity*> members;
    // With no open document `members` stays empty, and the list is emptied instead of keeping the
    // caps of an earlier drawing.
    if (sys::OpenDocument() != nullptr) CollectEntitiesOfKinds({&cls, 1}, nullptr, &members, false);
    std::vector<PileListEntry> fresh;
    for (sys::Entity* member : members) {
        PileListEntry entry;
        if (kind == kCage) {
            entry = PileListEntry(static_cast<ZrdPileCage*>(member)->params);
        } else if (kind == kBeam) {
            entry = PileListEntry(static_cast<ZrdPileBeam*>(member)->params);
        } else {
            const PileCapParams& record = static_cast<ZrdPile*>(member)->params;
            // Section kinds are compared directly with the form's kind codes, so the two must keep
            // the same numbers.
            if (record.SectionKind() != kind) continue;
            entry = PileListEntry(record);
        }
        // Null means that no collected entry matches this one. For example, five members of which
        // three have matching records and two differ from all others give three entries.
        if (CountInList(fresh, entry, &PileListEntry::MatchesRecordOf) == nullptr) fresh.push_back(entry);
    }
    SortByNaturalName(fresh, [](const PileListEntry& entry) -> const std::wstring& { return entry.Name(); });
    // The new entries and the rows are replaced together, after sorting, because a selected row
    // number is used directly as an index into entries_.
    entries_ = std::move(fresh);
    RewriteList();
}

// Row i must show entries_[i]; the selection and double-click handlers depend on it.
void PileForm::RewriteList() {
    list.Clear();
    for (const PileListEntry& entry : entries_) list.AddLines(entry.FormatLine().c_str());
}

// Adds the current entry without searching the drawing again. When a match is already listed, only
// the rows are rewritten; otherwise a copy is appended at the end, with a count of 1, and stays
// there unsorted until the next RefreshList. An entry without a kind is not added.
void PileForm::AddCurrentEntry() {
    const PileListEntry& current = CurrentPileEntry();
    if (CountInList(entries_, current, &PileListEntry::MatchesRecordOf) != nullptr) {
        RewriteList();
        return;
    }
    if (current.kind == PileListEntry::kNone) return;
    entries_.push_back(current);
    entries_.back().count = 1;
    list.AddLines(entries_.back().FormatLine().c_str());
}

// Lays out all groups, hidden ones too, so a tab change needs no new layout of rows. `y` runs down
// inside a group past the used rows and then the button lines, and its final value gives the
// height of the group and its bottom edge on the form.
void PileForm::OnSize(int width, int height) {
    const TabPageMetrics m =
        LayOutTabStrip(tabs, width, height, groups_[0].rows[kNameRow].box.GetLineHeight());
    const int rowX = m.margin + m.inset;
    for (Group& group : groups_) {
        int y = kSidePanelFirstRowY;
        for (Row& row : group.rows) {
            if (!row.used) continue;
            // The beam text has several lines and gets the height of four rows; its label keeps
            // one.
            const int rowHeight = group.kind == kBeam ? 4 * m.rowHeight : m.rowHeight;
            row.label.SetBounds(rowX, y, m.labelWidth, m.rowHeight);
            row.box.SetBounds(m.labelWidth + 10, y, m.boxWidth, rowHeight);
            y += rowHeight + m.rowGap;
        }
        const auto buttonRow = [&](int from, int to) {
            const int count = to - from;
            // One or two buttons share the line as halves, more as quarters. For a cap group's
            // second line, from 4 to 6, the count is 2: button 4 starts at rowX and button 5 at
            // rowX + halfButton + buttonGap.
            const int bw = count <= 2 ? m.halfButton : m.quarterButton;
            for (int i = from; i < to; ++i)
                group.buttons[i].control.SetBounds(rowX + (i - from) * (bw + m.buttonGap), y, bw,
                                                   m.buttonHeight);
            y += m.buttonHeight + m.rowGap;
        };
        buttonRow(0, group.firstRowButtons);
        if (group.buttonCount > group.firstRowButtons) buttonRow(group.firstRowButtons, group.buttonCount);
        group.box.SetBounds(m.margin, m.top, m.groupWidth, y + m.pad);
        groupBottoms_[TabOfKind(group.kind)] = m.top + y + m.pad;
    }
    // Under the rectangular group, which reaches about as low as the tallest, the list clears
    // every group's rows, whichever is shown.
    PlaceList(0);
}

// Fills the space below a group with 4 units free on each side. With a client area of 300 by 600
// and a group bottom of 200, the list starts at (4, 204) and measures 292 by 392, ending at 596.
// On a panel too small for that, each size is held at 1 or more. OnSize must have set the group
// bottoms first.
void PileForm::PlaceList(int tab) {
    int width = 0, height = 0;
    GetClientSize(&width, &height);
    const int bottom = groupBottoms_[tab];
    list.SetBounds(4, bottom + 4, std::max(1, width - 8), std::max(1, height - bottom - 8));
}

// Works as a pair with OnTabChanged: all groups are hidden before the change, so that one only has
// to show the new group and need not know the old one.
void PileForm::OnTabSelecting(ui::Control*, void*) {
    for (Group& group : groups_) group.box.Hide();
}

void PileForm::OnTabChanged(ui::Control*, void*) {
    const int tab = tabs.GetSelectedIndex();
    if (tab < 0 || tab >= kGroupCount) return;
    // Set before RefreshList, which would otherwise list the kind of the tab just left.
    visibleTab_ = tab;
    groups_[tab].box.Show();
    PlaceList(tab);
    RefreshList();
}

// Stores the name as typed, without writing it back, so a numbering mark in it stays in the box
// for ReadPileCapTexts or ReadCageTexts to expand. The beam group is passed over because its name
// row holds the beam text.
void PileForm::OnNameEdited(ui::Control* sender, void*) {
    for (Group& group : groups_) {
        if (sender != &group.rows[kNameRow].box || group.kind == kBeam) continue;
        const std::wstring text = BoxText(group.rows[kNameRow].box);
        if (group.kind == kCage)
            cageRecord.name = text;
        else
            CapRecord(group.kind).name = text;
    }
}

void PileForm::OnSizeEdited(ui::Control* sender, void*) {
    for (Group& group : groups_) {
        ui::TextBox& box = group.rows[kSizeRow].box;
        if (sender != &box) continue;
        const std::wstring text = BoxText(box);
        if (group.kind == kCage) {
            cageRecord.SetSizeText(text);
            // Written back from the record, so the box shows the size that was understood and not
            // merely what was typed.
            box.SetText(cageRecord.SizeText().c_str());
        } else {
            PileCapParams& record = CapRecord(group.kind);
            record.SetSizeText(text);
            box.SetText(record.SizeText().c_str());
        }
    }
}

// Parses a bar text into the record of its group and shows the record's own wording. For a cap, a
// text without a bar spec leaves the pair unchanged, so the box returns to the former bars, while
// an empty text clears them.
void PileForm::OnBarsEdited(ui::Control* sender, void*) {
    for (Group& group : groups_) {
        if (group.kind == kBeam) {
            ui::TextBox& box = group.rows[kNameRow].box;
            if (sender != &box) continue;
            beamRecord.SetText(BoxText(box, 256), PileBeamSettings::kWhole);
            box.SetText(beamRecord.Text(PileBeamSettings::kWhole).c_str());
            continue;
        }
        for (int index : {kTopRow, kBottomRow}) {
            ui::TextBox& box = group.rows[index].box;
            if (sender != &box) continue;
            const std::wstring text = BoxText(box);
            if (group.kind == kCage) {
                cageRecord.SetBarsText(text, PileCageSettings::kAll);
                box.SetText(cageRecord.BarsText(PileCageSettings::kAll).c_str());
            } else if (index == kTopRow) {
                PileCapParams& record = CapRecord(group.kind);
                ParseBarsInto(&record.topBarsX, &record.topBarsY, text);
                box.SetText(record.TopBarsText(kBarPairBoth).c_str());
            } else {
                PileCapParams& record = CapRecord(group.kind);
                ParseBarsInto(&record.bottomBarsX, &record.bottomBarsY, text);
                box.SetText(record.BottomBarsText(kBarPairBoth).c_str());
            }
        }
    }
}

void PileForm::OnHintEnter(ui::Control* sender, void*) {
    if (sender == &list) {
        sys::ShowHostPrompt(kListHint);
        return;
    }
    for (Group& group : groups_) {
        if (sender == &group.rows[kNameRow].box) sys::ShowHostPrompt(kNameHint);
        if (sender == &group.rows[kTopRow].box || sender == &group.rows[kBottomRow].box)
            sys::ShowHostPrompt(group.kind == kCage ? kCageBarsHint : kCapBarsHint);
        // Stepped and sloped caps have two heights, so their hint asks for the form with "+".
        if (sender == &group.rows[kSizeRow].box)
            sys::ShowHostPrompt(group.kind == kStepped || group.kind == kSloped ? kSteppedSizeHint : kSizeHint);
    }
}

void PileForm::OnHintLeave(ui::Control*, void*) { sys::ShowHostPrompt(L""); }

// Needs an open document for every button, also for those that only refresh or show a picture.
// Placing and picking are handed to the document as commands, while refresh and edit run here
// directly.
void PileForm::OnButtonClick(ui::Control* sender, void*) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    for (Group& group : groups_)
        for (int i = 0; i < group.buttonCount; ++i) {
            if (sender != &group.buttons[i].control) continue;
            const bool capGroup = group.kind <= kSloped;
            switch (group.buttons[i].tool) {
            case Tool::kCorners:
                document->RunCommand(capGroup ? PileCapCornersCommand : PileCageCornersCommand);
                break;
            case Tool::kSize:
                document->RunCommand(capGroup ? PileCapSizeCommand : PileCageSizeCommand);
                break;
            case Tool::kDraw:
                document->RunCommand(PileBeamDrawCommand);
                break;
            case Tool::kRefresh:
                RefreshList();
                break;
            case Tool::kByName:
                // Refreshed first, because the command looks up the picked name among the members
                // of the list.
                RefreshList();
                document->RunCommand(PlaceByPickedName);
                break;
            case Tool::kPick:
                document->RunCommand(PickPileCapData);
                break;
            case Tool::kEdit:
                ShowSectionPicture(group.kind);
                break;
            }
            return;
        }
}

void PileForm::ShowSectionPicture(int kind) {
    // The picture is placed relative to the form's window, so without one there is nothing to
    // show. The beam kind has no picture.
    if (Hwnd() == nullptr || kind == kBeam) return;
    if (kind == kCage)
        shapeForm_->SetCageSettings(cageRecord, formworkEdition_);
    else
        shapeForm_->SetCapSettings(CapRecord(kind), formworkEdition_);
    // The pop-up's screen position is made of the panel's sizes, as the footing form's is:
    // across, the form's client width; down, the group box's client height and its height.
    int clientWidth = 0, clientHeight = 0;
    GetClientSize(&clientWidth, &clientHeight);
    ui::Control& box = GroupOfKind(kind).box;
    int boxClientWidth = 0, boxClientHeight = 0;
    box.GetClientSize(&boxClientWidth, &boxClientHeight);
    // The two kinds with a second height get the taller picture.
    const int height = kind == kStepped || kind == kSloped ? 350 : 300;
    shapeForm_->ShowPictureAt(Hwnd(), clientWidth, boxClientHeight + box.GetHeight(), Width(), height);
}

void PileForm::OnListSelect(ui::Control*, void*) {
    const int index = list.GetSelectedIndex();
    // The index is negative when no row is selected.
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const PileListEntry& entry = entries_[static_cast<std::size_t>(index)];
    if (entry.kind == PileListEntry::kPileCap) {
        // A copy, so that clearing the offsets changes what the form takes over but not the listed
        // entry, which later comparisons and placements still use.
        PileCapParams record = entry.cap;
        if (record.SectionKind() != kRectangular && record.IsSecondTierUnplaced()) record.ClearSecondTierOffsets();
        SetPileCapParams(record);
    } else if (entry.kind == PileListEntry::kCage) {
        SetCageParams(entry.cage);
    } else if (entry.kind == PileListEntry::kBeam) {
        SetBeamParams(entry.beam);
    }
}

void PileForm::OnListDoubleClick(ui::Control*, void*) {
    sys::Document* document = sys::OpenDocument();
    const int index = list.GetSelectedIndex();
    if (document == nullptr || index < 0 || index >= static_cast<int>(entries_.size())) return;
    // Stored before the command is started, since PlaceCurrentEntry is given no argument and works
    // from the current entry.
    CurrentPileEntry().Assign(entries_[static_cast<std::size_t>(index)]);
    document->RunCommand(PlaceCurrentEntry);
}

PileForm& ModulePileForm() {
    // Built at the first call, and once only even when two threads make that call together.
    static PileForm form;
    return form;
}

} // namespace korvath
