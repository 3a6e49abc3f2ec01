/*
 * Keeps three things in step: the records of the pages, the text boxes that show them, and the
 * list of footings counted on the floor. Edits in a box go through the records and come back as
 * the text to show, while the placement tools reach the form through the messages handled in
 * WndProc. The list is built anew from the floor by RefreshList and extended by AddPlaced between
 * two refreshes. Initialize has to run before the window loads, since it adds the controls that
 * OnLoad fills.
 */
#include "plugins/korvath/forms/foot_form/foot_form.h"

#include <algorithm>
#include <cwchar>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/common/natural_name_order.h"
#include "plugins/korvath/common/side_panel_metrics.h"
#include "plugins/korvath/common/text_box_text.h"
#include "plugins/korvath/footing/zrd_foot.h"
#include "plugins/korvath/forms/counted_list.h"
#include "plugins/korvath/forms/foot_form/foot_form_tools.h"
#include "plugins/korvath/forms/foot_form/foot_shape_form.h"
#include "plugins/korvath/forms/tab_page_metrics.h"
#include "plugins/korvath/notation/notation_text_ops.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/show_host_prompt.h"

namespace korvath {

namespace {

constexpr int kTextCapacity = 255;
// Indexed by Tool: the texts must stay in the order kCorners, kPick, kSize, kEdit.
constexpr const wchar_t* kButtonTexts[] = {L"对角矩形", L"拾取数据", L"尺寸放置", L"编辑"};
// The order of the buttons in their row.
constexpr int kButtonRowOrder[] = {1, 0, 2, 3};

std::wstring BoxText(ui::TextBox& box) {
    return TextBoxText(box, kTextCapacity);
}

} // namespace

// The test itself counts, so it may be called only once for each record offered. With three equal
// footings the first makes an entry of count 1 and the next two raise it to 3.
bool FootListEntry::Matches(const FootingParams& other) {
    if (!record.SameShape(other)) return false;
    ++count;
    return true;
}

std::wstring FootListEntry::FormatLine() const {
    return L"[" + std::to_wstring(count) + L"] " + record.name + L" " + record.SizeText();
}

// The picture form gets a plain pointer back; it stays valid because this form owns the picture
// form and outlives it.
FootForm::FootForm() : shapeForm_(std::make_unique<FootShapeForm>()) { shapeForm_->owner = this; }

// DestroyWindow delivers WM_DESTROY before it returns, while the records and this class's WndProc
// still exist. In the base destructor it would be too late to save them.
FootForm::~FootForm() {
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// The first call decides the edition; a later call returns at once, whatever it passes.
void FootForm::Initialize(bool formworkEdition) {
    if (initialized_) return;
    initialized_ = true;
    formworkEdition_ = formworkEdition;
    tabs.Selecting = ui::MakeEventHandler(this, &FootForm::OnTabSelecting);
    tabs.SelectedIndexChanged = ui::MakeEventHandler(this, &FootForm::OnTabChanged);
    AddChild(&tabs);
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) {
        Page& page = pages_[tab];
        const auto row = [&](ui::Label& label, const wchar_t* text, ui::TextBox& box) {
            label.SetText(text);
            box.SetFont(kSidePanelFont, kSidePanelFontPoints);
            box.EditFinished = ui::MakeEventHandler(this, &FootForm::OnBoxEdited);
            box.MouseEnter = ui::MakeEventHandler(this, &FootForm::OnHintEnter);
            box.MouseLeave = ui::MakeEventHandler(this, &FootForm::OnHintLeave);
            page.box.AddChild(&label);
            page.box.AddChild(&box);
        };
        row(page.nameLabel, L"名称", page.name);
        // In the formwork edition the bar boxes exist as members but are never added to the page,
        // which is why every later use of them checks formworkEdition_.
        if (!formworkEdition) row(page.barsLabel, L"钢筋", page.bars);
        row(page.sizeLabel, L"尺寸", page.size);
        for (int i = 0; i < 4; ++i) {
            page.buttons[i].SetText(kButtonTexts[i]);
            page.buttons[i].Click = ui::MakeEventHandler(this, &FootForm::OnButtonClick);
            page.box.AddChild(&page.buttons[i]);
        }
        AddChild(&page.box);
        if (tab != 0) page.box.Hide();
    }
    refreshButton.SetText(L"刷新列表");
    byNameButton.SetText(L"名称放置");
    for (ui::Button* button : {&refreshButton, &byNameButton}) {
        button->Click = ui::MakeEventHandler(this, &FootForm::OnButtonClick);
        AddChild(button);
    }
    list.SetFont(kSidePanelFont, kSidePanelFontPoints);
    list.DoubleClick = ui::MakeEventHandler(this, &FootForm::OnListDoubleClick);
    list.SelectedIndexChanged = ui::MakeEventHandler(this, &FootForm::OnListSelect);
    list.MouseEnter = ui::MakeEventHandler(this, &FootForm::OnHintEnter);
    list.MouseLeave = ui::MakeEventHandler(this, &FootForm::OnHintLeave);
    AddChild(&list);
    SetText(L"独立基础");
}

LRESULT FootForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The cast is made for every message, but the pointer is used only in the cases whose lParam
    // really is a FootingParams. After its case each message still goes on to the base class.
    auto* record = reinterpret_cast<FootingParams*>(lParam);
    switch (message) {
    case WM_DESTROY:
        SaveRecords();
        break;
    case kCopyPageRecord:
        // The sender's record chooses the page by its own kind and is then overwritten. Kinds 0
        // and 1 are taken as they are and everything else as 2, so a kind of 7 reads the page of
        // kind 2.
        if (record != nullptr) {
            const int kind = record->SectionKind();
            record->Assign(records.Page(FootFormPages::TabOfKind(kind == 0 || kind == 1 ? kind : 2)));
        }
        break;
    case kReadPage:
        if (record != nullptr) ReadPageInto(*record, true);
        break;
    case kAddPlaced:
        if (record != nullptr) AddPlaced(*record);
        break;
    case kVisibleKind:
        if (lParam != 0) VisibleKind(*reinterpret_cast<int*>(lParam));
        break;
    case kApplySection:
        if (record != nullptr) ApplySectionParams(*record);
        break;
    case kCopyEntries:
        // The sender gets a copy, so later changes to the list don't touch what it holds.
        if (auto* out = reinterpret_cast<std::vector<FootListEntry>*>(lParam)) *out = entries_;
        break;
    case WM_NOTIFY:
        if (lParam != 0 && reinterpret_cast<const NMHDR*>(lParam)->code == 100) RefreshList();
        break;
    default:
        break;
    }
    return ui::SidePanelForm::WndProc(message, wParam, lParam);
}

// The order matters: visibleTab_ is set before RefreshList, which filters by it, and the records
// are loaded before ShowAllPages writes them into the boxes.
void FootForm::OnLoad() {
    if (!BeginLoad()) return;
    SetText(L"独立基础");
    // Tabs are added only to an empty strip, so loading again doesn't double them.
    if (tabs.GetTabCount() == 0)
        for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) tabs.AddTab(FootFormPages::TabText(tab));
    for (int tab = 1; tab < FootFormPages::kPageCount; ++tab) pages_[tab].box.Hide();
    pages_[0].box.Show();
    visibleTab_ = 0;
    records.Load();
    ShowAllPages();
    RefreshList();
    ui::Form::OnLoad();
}

void FootForm::SaveRecords() {
    // Without an open project there is no file to write.
    if (!records.Save() && !SettingsXmlPath(L"基础设置", nullptr).empty())
        if (sys::Application* app = sys::AppInstance())
            app->ShowMessage(L"基础设置保存失败，原文件未改动。", L"基础设置", MB_OK | MB_ICONWARNING);
}

// Replaces the stored record of the page that belongs to its kind; a kind without a page is
// ignored. The boxes are rewritten so that they don't go on showing the old values.
void FootForm::ApplySectionParams(const FootingParams& record) {
    const int tab = FootFormPages::TabOfKind(record.SectionKind());
    if (tab < 0) return;
    records.Page(tab).Assign(record);
    ShowAllPages();
}

void FootForm::ShowSectionPicture(int tab) {
    if (tab < 0 || tab >= FootFormPages::kPageCount || Hwnd() == nullptr) return;
    const FootingParams& record = records.Page(tab);
    shapeForm_->SetParams(record, formworkEdition_);
    // The pop-up's screen position is made of the panel's sizes: across, the form's client
    // width; down, the page's group box's client height and its height.
    int clientWidth = 0, clientHeight = 0;
    GetClientSize(&clientWidth, &clientHeight);
    int boxClientWidth = 0, boxClientHeight = 0;
    pages_[tab].box.GetClientSize(&boxClientWidth, &boxClientHeight);
    const int height = record.SectionKind() == FootingBlock::kRectangular ? 300 : 350;
    // With a box client height of 150 and a box height of 170 the picture is placed 320 down. It
    // is as wide as the panel.
    shapeForm_->ShowPictureAt(Hwnd(), clientWidth, boxClientHeight + pages_[tab].box.GetHeight(), Width(), height);
}

// The record's kind, not the visible tab, selects the page, so the caller must have set it. A kind
// without a page leaves the record unchanged.
void FootForm::ReadPageInto(FootingParams& record, bool advance) {
    const int tab = FootFormPages::TabOfKind(record.SectionKind());
    if (tab < 0) return;
    Page& page = pages_[tab];
    std::wstring name = BoxText(page.name);
    const FootingParams read = records.ReadPage(record.SectionKind(), name, formworkEdition_ ? L"" : BoxText(page.bars),
                                                BoxText(page.size));
    // Position and rotation belong to the caller's footing, not to the page, so they are put back
    // after Assign has brought in the values read from the boxes.
    const double x = record.tiers[0].x, y = record.tiers[0].y, rotation = record.rotation;
    record.Assign(read);
    record.tiers[0].x = x;
    record.tiers[0].y = y;
    record.rotation = rotation;
    if (advance) {
        // The returned text names this footing, while `name`, as the call leaves it, goes back
        // into the box for the next one. ReadPage has to come first because it needs the text as
        // the user typed it.
        record.name = notation::ExpandAutoNumber(name);
        page.name.SetText(name.c_str());
    }
}

void FootForm::ShowAllPages() {
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) {
        const FootingParams& record = records.Page(tab);
        pages_[tab].name.SetText(FootFormPages::NameText(record).c_str());
        if (!formworkEdition_) pages_[tab].bars.SetText(FootFormPages::BarsText(record).c_str());
        pages_[tab].size.SetText(FootFormPages::SizeText(record).c_str());
    }
}

// For the rectangular page `out` is not written, so callers must preset it; RefreshList and
// AddPlaced both start from 0.
void FootForm::VisibleKind(int& out) const {
    const int kind = FootFormPages::KindOfTab(visibleTab_);
    if (kind != FootingBlock::kRectangular) out = kind;
}

// Counts from scratch, so repeated calls don't add up. Without an open document no members are
// collected and the list ends up empty.
void FootForm::RefreshList() {
    int kind = 0;
    VisibleKind(kind);
    const sys::ClassDescriptor* cls = &ZrdFoot::ClassDesc;
    std::vector<sys::Entity*> members;
    if (sys::OpenDocument() != nullptr) CollectEntitiesOfKinds({&cls, 1}, nullptr, &members, false);
    std::vector<FootListEntry> fresh;
    for (sys::Entity* member : members) {
        // The cast relies on the collection having been limited to ZrdFoot.
        const FootingParams& record = static_cast<ZrdFoot*>(member)->params;
        if (record.SectionKind() != kind) continue;
        // For placed footings A, B, A of the visible kind, A and B each start an entry and the
        // second A only raises the count, which leaves A with 2 and B with 1.
        if (CountInList(fresh, record, &FootListEntry::Matches) == nullptr) fresh.emplace_back(record);
    }
    SortByNaturalName(fresh,
                      [](const FootListEntry& entry) -> const std::wstring& { return entry.record.name; });
    entries_ = std::move(fresh);
    RewriteList();
}

// Line i of the list has to show entries_[i], because the selection and double-click handlers use
// the line's index to find the entry. Whoever reorders entries_ must call this afterwards.
void FootForm::RewriteList() {
    list.Clear();
    for (const FootListEntry& entry : entries_) list.AddLines(entry.FormatLine().c_str());
}

// Footings of a kind that isn't visible are dropped here; changing to their tab counts them from
// the floor. A known footing needs the lines rewritten because its count is part of the text. A
// new one goes to the end, unsorted until the next RefreshList.
void FootForm::AddPlaced(const FootingParams& record) {
    int kind = 0;
    VisibleKind(kind);
    if (record.SectionKind() != kind) return;
    if (CountInList(entries_, record, &FootListEntry::Matches) != nullptr) {
        RewriteList();
        return;
    }
    entries_.emplace_back(record);
    list.AddLines(entries_.back().FormatLine().c_str());
}

// Each page starts again at the first row and y moves down with every row added. All pages have
// the same rows, so `last` is the same whichever page sets it; the formwork edition has one row
// fewer and everything below moves up.
void FootForm::OnSize(int width, int height) {
    const TabPageMetrics m = LayOutTabStrip(tabs, width, height, pages_[0].name.GetLineHeight());
    const int rowX = m.margin + m.inset;
    int last = 0;
    for (Page& page : pages_) {
        int y = kSidePanelFirstRowY;
        const auto row = [&](ui::Label& label, ui::TextBox& box) {
            label.SetBounds(rowX, y, m.labelWidth, m.rowHeight);
            box.SetBounds(m.labelWidth + 10, y, m.boxWidth, m.rowHeight);
            y += m.rowHeight + m.rowGap;
        };
        row(page.nameLabel, page.name);
        if (!formworkEdition_) row(page.barsLabel, page.bars);
        row(page.sizeLabel, page.size);
        // With a button width of 50 and a gap of 4 the places are 0, 54, 108 and 162 from rowX.
        for (int i = 0; i < 4; ++i)
            page.buttons[kButtonRowOrder[i]].SetBounds(rowX + i * (m.quarterButton + m.buttonGap), y,
                                                       m.quarterButton, m.buttonHeight);
        y += m.buttonHeight + m.rowGap;
        page.box.SetBounds(m.margin, m.top, m.groupWidth, y + m.pad);
        last = y;
    }
    const int y = last + m.rowGap + m.buttonHeight;
    refreshButton.SetBounds(rowX, y, m.halfButton, m.buttonHeight);
    byNameButton.SetBounds(rowX + m.halfButton + m.buttonGap, y, m.halfButton, m.buttonHeight);
    const int listTop = y + m.buttonHeight + m.rowGap;
    // In a low window the rest can be negative: height 200, listTop 210 and margin 5 give -15,
    // which becomes 1.
    list.SetBounds(m.margin, listTop, std::max(1, m.groupWidth), std::max(1, height - listTop - m.margin));
}

// Hides every page before the change; OnTabChanged then shows the new one, so two pages never lie
// over each other.
void FootForm::OnTabSelecting(ui::Control*, void*) {
    for (Page& page : pages_) page.box.Hide();
}

void FootForm::OnTabChanged(ui::Control*, void*) {
    const int tab = tabs.GetSelectedIndex();
    if (tab < 0 || tab >= FootFormPages::kPageCount) return;
    // Set before RefreshList, which takes the kind to list from it.
    visibleTab_ = tab;
    pages_[tab].box.Show();
    RefreshList();
}

void FootForm::FinishEdit(ui::TextBox& box) { OnBoxEdited(&box, nullptr); }

// The sender's address tells which box of which page was edited. The box is rewritten with the
// text the records return, so it shows the entry as they give it back. FinishEdit takes the same
// path for edits made by code.
void FootForm::OnBoxEdited(ui::Control* sender, void*) {
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) {
        Page& page = pages_[tab];
        if (sender == &page.name) page.name.SetText(records.EditName(tab, BoxText(page.name)).c_str());
        if (sender == &page.bars) page.bars.SetText(records.EditBars(tab, BoxText(page.bars)).c_str());
        if (sender == &page.size) page.size.SetText(records.EditSize(tab, BoxText(page.size)).c_str());
    }
}

void FootForm::OnHintEnter(ui::Control* sender, void*) {
    if (sender == &list) sys::ShowHostPrompt(L"1：点击左键编辑数据；2：双击左键开始放置此构件；");
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab) {
        if (sender == &pages_[tab].name) sys::ShowHostPrompt(L"支持格式：Name-1+# 名称-编号自增1;");
        if (sender == &pages_[tab].bars) sys::ShowHostPrompt(L"支持格式：级别直径间距,C8@200【XY向一样】；C8@200 C6@150【X向 Y向】;");
        if (sender == &pages_[tab].size) sys::ShowHostPrompt(FootFormPages::SizeHint(tab));
    }
}

void FootForm::OnHintLeave(ui::Control*, void*) { sys::ShowHostPrompt(L""); }

// Without an open document no button does anything, not even 编辑, which runs no command.
void FootForm::OnButtonClick(ui::Control* sender, void*) {
    sys::Document* document = sys::OpenDocument();
    if (document == nullptr) return;
    if (sender == &refreshButton || sender == &byNameButton) {
        // Comes before the command, so that placing by name starts from entries that match the
        // floor.
        RefreshList();
        if (sender == &byNameButton) document->RunCommand(PlaceFootingByName);
        return;
    }
    for (Page& page : pages_) {
        if (sender == &page.buttons[static_cast<int>(Tool::kCorners)]) document->RunCommand(FootCornersCommand);
        if (sender == &page.buttons[static_cast<int>(Tool::kSize)]) document->RunCommand(FootSizeCommand);
        // Subtracting the array's start from the page's address gives its tab index: 2 for
        // &pages_[2].
        if (sender == &page.buttons[static_cast<int>(Tool::kEdit)]) ShowSectionPicture(static_cast<int>(&page - pages_));
        if (sender == &page.buttons[static_cast<int>(Tool::kPick)]) document->RunCommand(PickFootingData);
    }
}

// Fills only the boxes and leaves the stored records alone; ReadPageInto reads the boxes, so a
// tool that asks for them gets the chosen footing's values. The page follows the record's kind.
void FootForm::OnListSelect(ui::Control*, void*) {
    const int index = list.GetSelectedIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    // The listed footing itself loses a step its columns gave it: a double click then places
    // the footing as chosen.
    FootingParams& record = entries_[static_cast<std::size_t>(index)].record;
    const int tab = FootFormPages::TabOfKind(record.SectionKind());
    if (tab < 0) return;
    if (record.SectionKind() != FootingBlock::kRectangular && record.IsSecondTierUnplaced())
        record.ClearSecondTierOffsets();
    pages_[tab].name.SetText(FootFormPages::NameText(record).c_str());
    if (!formworkEdition_) pages_[tab].bars.SetText(FootFormPages::BarsText(record).c_str());
    pages_[tab].size.SetText(FootFormPages::SizeText(record).c_str());
}

void FootForm::OnListDoubleClick(ui::Control*, void*) {
    sys::Document* document = sys::OpenDocument();
    const int index = list.GetSelectedIndex();
    if (document == nullptr || index < 0 || index >= static_cast<int>(entries_.size())) return;
    // The command is started without arguments, so the chosen footing is handed over through
    // CurrentFootParams and has to be stored before RunCommand.
    CurrentFootParams() = entries_[static_cast<std::size_t>(index)].record;
    document->RunCommand(PlaceListedFooting);
}

// Built at the first call; each later call returns the same form. Building it doesn't call
// Initialize, which is left to the caller.
FootForm& ModuleFootForm() {
    static FootForm form;
    return form;
}

} // namespace korvath
