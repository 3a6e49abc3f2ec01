/*
 * Runs a pane with two tabs: a property grid for the selected entities and a tree of the current
 * floor's members. ListEntities lets each entity report into records_, ShowEntities makes rows of
 * the records shared by all of them, and OnPropertyChanged writes an edited row back through
 * handles_ in one transaction and then refreshes the other rows. Tree items carry bare pointers to
 * the groups in categories_, so the items are deleted before that data is cleared. A click on a
 * group's item passes the group's handles to the document as its selection.
 */
#include "host/project/property_pane.h"

#include <dlfcn.h>

#include <algorithm>
#include <cwchar>

#include "host/project/property_grid_button_property.h"
#include "host/project/property_number_row.h"
#include "host/project/property_values.h"
#include "host/shell/app_f.h"
#include "platform/afx/property_grid_color_property.h"
#include "platform/controls/commctrl_tab_control.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

// Longer options are cut to this length, not refused.
constexpr std::size_t kMaxOptionLength = 255;
// Database change bits that touch the member tree: members added or restored, erased,
// modified.
constexpr std::uint32_t kMemberChangeBits = 0x02 | 0x08 | 0x20;

// What a choice text asks of its row.
struct Choices {
    int mode = 0; // the digit after '&', 0 without a prefix
    // Stays null when the text gave no address inside a loaded module; the row then shows no
    // button.
    CMFCPropertyGridButtonProperty::Callback callback = nullptr;
    std::vector<std::wstring> options;
};

// The digit counts only directly after a leading '&'. Without that prefix the mode is 0 and the
// options start at the first character.
Choices ParseChoices(const std::wstring& text) {
    Choices parsed;
    std::size_t start = 0;
    if (text.size() >= 2 && text[0] == L'&' && text[1] >= L'0' && text[1] <= L'9') {
        parsed.mode = text[1] - L'0';
        start = 2;
        if (parsed.mode == 2 || parsed.mode == 3) {
            // The callback's address in four 16-bit units, low first. The text ends at the
            // first zero unit, so units past its end are the address's zero high parts.
            std::uint64_t address = 0;
            // Units 0x1000 and 0x0040 give 0x00401000. A shorter text ends the loop early and
            // leaves the upper bits zero.
            for (std::size_t i = 0; i < 4 && 2 + i < text.size(); ++i)
                address |= static_cast<std::uint64_t>(static_cast<std::uint32_t>(text[2 + i]) & 0xFFFFu)
                           << (16 * i);
            // Only an address inside a loaded module is called: a text that went wrong (or
            // came from a file) must not send the program to an arbitrary address.
            Dl_info info{};
            if (address != 0 &&
                ::dladdr(reinterpret_cast<void*>(static_cast<std::uintptr_t>(address)), &info) != 0)
                parsed.callback = reinterpret_cast<CMFCPropertyGridButtonProperty::Callback>(
                    static_cast<std::uintptr_t>(address));
            // In modes 2 and 3 the units after the digit are an address, so they must not be read
            // as options, even when no callback was accepted.
            return parsed;
        }
    }
    std::wstring option;
    for (std::size_t i = start; i < text.size(); ++i) {
        const wchar_t c = text[i];
        // Dropping the carriage return makes CR LF and LF texts give the same options.
        if (c == L'\r') continue;
        if (c == L'\n') {
            if (!option.empty()) parsed.options.push_back(option.substr(0, kMaxOptionLength));
            option.clear();
            continue;
        }
        option.push_back(c);
    }
    return parsed;
}

// The name alone decides, not the value's type. MakeRow asks only for rows without a choice text,
// and OnPropertyChanged asks again before it treats an edit as a colour.
bool IsColourName(const std::wstring& name) {
    return name.find(L'色') != std::wstring::npos;
}

// Categories and names are matched without regard to case everywhere in the pane, so records,
// groups and rows find each other by the same rule.
bool EqualNoCase(const std::wstring& a, const std::wstring& b) {
    return ::lstrcmpiW(a.c_str(), b.c_str()) == 0;
}

std::wstring TextOrEmpty(const wchar_t* text) {
    return text ? std::wstring(text) : std::wstring();
}

sys::DocumentA* OpenDocument() {
    return theAppF.document;
}

// The high bit says that the key is down now; the other bits are masked off because they do not
// tell that.
bool KeyHeld(int vk) {
    return (::GetAsyncKeyState(vk) & 0x8000) != 0;
}

} // namespace

BEGIN_MESSAGE_MAP(PropertyPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_DESTROY()
    ON_REGISTERED_MESSAGE(AFX_WM_PROPERTY_CHANGED, &PropertyPane::OnPropertyChanged)
END_MESSAGE_MAP()

PropertyPane::~PropertyPane() {
    // The children use the fonts until they are gone.
    if (GetSafeHwnd()) DestroyWindow();
    if (tabFont_) ::DeleteObject(tabFont_);
    if (gridFont_) ::DeleteObject(gridFont_);
}

int PropertyPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    // A placeholder size: AdjustLayout, called at the end of OnCreate, gives the children their
    // real places.
    const RECT empty{0, 0, 100, 100};

    if (!tab_.Create(WC_TABCONTROLW, L"", WS_CHILD | WS_VISIBLE, empty, this, kTabId)) return -1;
    HDC screen = ::GetDC(nullptr);
    const int dpiY = screen ? ::GetDeviceCaps(screen, LOGPIXELSY) : 96;
    if (screen) ::ReleaseDC(nullptr, screen);
    // Turns 12 points into pixels: 16 at 96 dpi, 20 at 120 dpi. Without a screen context 96 dpi is
    // assumed.
    tabFont_ = ::CreateFontW(12 * dpiY / 72, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, ANSI_CHARSET,
                             OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             FF_SWISS | DEFAULT_PITCH, L"Arial");
    if (tabFont_) tab_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(tabFont_), FALSE);
    // The order fixes the tab numbers used by ShowPage, OnNotify and ResetToProperties: 0 is the
    // grid, 1 the tree.
    const wchar_t* captions[] = {L"属性", L"构件"};
    for (int i = 0; i < 2; ++i) {
        TCITEMW item{};
        item.mask = TCIF_TEXT;
        item.pszText = const_cast<LPWSTR>(captions[i]);
        tab_.SendMessage(TCM_INSERTITEMW, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&item));
    }

    if (!grid_.Create(WS_CHILD | WS_VISIBLE, empty, this, kGridId)) return -1;
    NONCLIENTMETRICSW metrics{};
    // The system call reads the structure's size from this field, so it has to be set first. If
    // the call fails, gridFont_ stays null and the grid keeps its own font.
    metrics.cbSize = sizeof(metrics);
    if (::SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0))
        gridFont_ = ::CreateFontIndirectW(&metrics.lfMessageFont);
    if (gridFont_) grid_.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(gridFont_), FALSE);
    grid_.EnableHeaderCtrl(FALSE, L"Property", L"Value");
    grid_.SetVSDotNetLook();
    grid_.EnableDescriptionArea();
    grid_.MarkModifiedProperties();
    // Yes-or-no rows ("锁定") read in the program's language.
    grid_.SetBoolLabels(L"是", L"否");

    // Created without WS_VISIBLE because the pane opens on the first tab; ShowPage shows the tree
    // when its tab is chosen.
    if (!tree_.Create(WS_CHILD | TVS_LINESATROOT | TVS_HASLINES | TVS_HASBUTTONS, empty, this, kTreeId))
        return -1;
    tree_.SetColourCallback([this](ColorTreeView* tree, HTREEITEM item) { return MemberColour(tree, item); });
    AdjustLayout();
    return 0;
}

void PropertyPane::OnDestroy() {
    // The order matters: first the callback that reads the groups, then the items that point to
    // them, and last the groups themselves. Otherwise a repaint in between could follow a pointer
    // to a deleted group.
    tree_.SetColourCallback(nullptr);
    DeleteTreeItems();
    ClearMemberData();
    ClearList();
    CDockablePane::OnDestroy();
}

void PropertyPane::OnSize(UINT nType, int cx, int cy) {
    // The base lays the pane out and then asks AdjustLayout.
    CDockablePane::OnSize(nType, cx, cy);
}

void PropertyPane::AdjustLayout() {
    // A size message can arrive while the children are still being created, so each child is
    // checked before it is moved.
    if (!GetSafeHwnd() || !tab_.GetSafeHwnd()) return;
    RECT client{};
    GetClientRect(&client);
    const int cx = client.right - client.left;
    const int cy = client.bottom - client.top;
    // The header row's height: where the display area of an empty rectangle begins.
    RECT display{0, 0, 0, 0};
    tab_.SendMessage(TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
    const int h = std::max(0, static_cast<int>(display.top));
    tab_.MoveWindow(0, 0, cx, h);
    // Grid and tree take the same area below the tab header, since only the current tab's page is
    // shown. A pane of height 400 with a header of 24 leaves 376; a pane lower than the header
    // leaves 0, not a negative height.
    if (grid_.GetSafeHwnd()) grid_.MoveWindow(0, h, cx, std::max(0, cy - h));
    if (tree_.GetSafeHwnd()) tree_.MoveWindow(0, h, cx, std::max(0, cy - h));
}

int PropertyPane::CurrentTab() const {
    if (!tab_.GetSafeHwnd()) return 0;
    return static_cast<int>(::SendMessageW(tab_.GetSafeHwnd(), TCM_GETCURSEL, 0, 0));
}

void PropertyPane::ShowPage(int tab, bool show) {
    // Every tab number other than 1 means the grid.
    CWnd& page = tab == 1 ? static_cast<CWnd&>(tree_) : static_cast<CWnd&>(grid_);
    if (page.GetSafeHwnd()) page.ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL PropertyPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    if (header && tab_.GetSafeHwnd() && header->hwndFrom == tab_.GetSafeHwnd()) {
        // This notice comes while the old tab is still current, and TCN_SELCHANGE comes after the
        // switch. CurrentTab therefore names the page to hide in the first case and the page to
        // show in the second.
        if (header->code == TCN_SELCHANGING) {
            ShowPage(CurrentTab(), false);
        } else if (header->code == TCN_SELCHANGE) {
            const int tab = CurrentTab();
            // The tree is filled on demand; the call returns at once when the tree still has
            // items.
            if (tab == 1) BuildMemberTree();
            ShowPage(tab, true);
        }
    } else if (header && tree_.GetSafeHwnd() && header->hwndFrom == tree_.GetSafeHwnd() &&
               header->code == static_cast<UINT>(NM_CLICK)) {
        const DWORD pos = ::GetMessagePos();
        // The click notice carries no position, so it is taken from the message, in screen
        // coordinates. The casts to short keep the sign on a monitor left of or above the main
        // one: 0xFFF6 is -10, not 65526.
        POINT point{static_cast<short>(LOWORD(pos)), static_cast<short>(HIWORD(pos))};
        ::ScreenToClient(tree_.GetSafeHwnd(), &point);
        if (HTREEITEM item = tree_.HitTest(CPoint(point.x, point.y))) OnMemberClick(item);
    }
    return CDockablePane::OnNotify(wParam, lParam, pResult);
}

// ---- the properties ----

void PropertyPane::ClearList() {
    // The three lists go together: entities_ and handles_ run in parallel, and the counts in
    // records_ are measured against the size of entities_.
    entities_.clear();
    handles_.clear();
    records_.clear();
}

// Entities call this from GetProperties while ListEntities runs. The first entity's report creates
// the records; later ones can only raise the count of a record that exists, so a property the
// first entity lacks is never listed.
void PropertyPane::Add(const wchar_t* category, const wchar_t* name, const sys::Variant* value,
                       const wchar_t* description, const wchar_t* choices) {
    if (!name || !*name) return;
    const std::wstring cat = TextOrEmpty(category);
    const std::wstring key = name;
    const std::wstring choiceText = TextOrEmpty(choices);
    if (entities_.empty()) {
        PropertyRecord record;
        record.category = cat;
        record.name = key;
        if (value) record.value = *value;
        record.description = TextOrEmpty(description);
        record.choices = choiceText;
        records_.push_back(std::move(record));
        return;
    }
    // A null value is treated as an empty one when the types are compared.
    const std::uint16_t type = value ? value->Type() : static_cast<std::uint16_t>(sys::Variant::kEmpty);
    for (PropertyRecord& record : records_) {
        if (!EqualNoCase(record.category, cat) || !EqualNoCase(record.name, key)) continue;
        // Rows with other choices or another kind of value cannot be edited together: the
        // count stays short and the row is not shown.
        if (record.choices != choiceText || record.value.Type() != type) return;
        ++record.count;
        if (!value || !record.value.Equals(*value)) record.differs = true;
    }
}

// The order of the tests decides the row type: choice text first, then a colour name, then a
// number value. A colour name with choices therefore becomes a choice row.
std::unique_ptr<CMFCPropertyGridProperty> PropertyPane::MakeRow(const PropertyRecord& record) const {
    const wchar_t* description = record.description.empty() ? nullptr : record.description.c_str();
    COleVariant value;
    bool convertible = true;
    try {
        value = VariantToOle(record.value);
    } catch (...) {
        convertible = false;
    }
    // From here on a differing value is a text. The row of a mixed number is then a plain row, as
    // IsNumberValue refuses it, and a mixed colour starts at 0.
    if (record.differs) value = COleVariant(kMixedValueText);

    if (!record.choices.empty()) {
        const Choices choices = ParseChoices(record.choices);
        if (choices.mode == 2 || choices.mode == 3) {
            auto row = std::make_unique<CMFCPropertyGridButtonProperty>(record.name, value, description);
            row->SetCallback(choices.callback);
            // In mode 3 nothing can be typed, so the value changes only through the button; mode 2
            // leaves typing allowed.
            if (choices.mode == 3) row->AllowEdit(FALSE);
            if (!convertible) row->Enable(FALSE);
            return row;
        }
        auto row = std::make_unique<CMFCPropertyGridProperty>(record.name, value, description);
        for (const std::wstring& option : choices.options)
            row->AddOption(option.c_str());
        // Mode 1 accepts typed text besides the listed options; the other modes reaching this
        // point only let the user pick one.
        row->AllowEdit(choices.mode == 1 ? TRUE : FALSE);
        if (!convertible) row->Enable(FALSE);
        return row;
    }
    if (IsColourName(record.name)) {
        const COLORREF colour = value.vt == VT_INT ? static_cast<COLORREF>(value.intVal) : 0;
        auto row = std::make_unique<CMFCPropertyGridColorProperty>(record.name, colour, nullptr, description);
        if (!convertible) row->Enable(FALSE);
        return row;
    }
    std::unique_ptr<CMFCPropertyGridProperty> row =
        IsNumberValue(value) ? std::make_unique<PropertyNumberRow>(record.name, value, description)
                             : std::make_unique<CMFCPropertyGridProperty>(record.name, value, description);
    // A value the grid cannot hold is shown empty and cannot be edited.
    if (!convertible) row->Enable(FALSE);
    return row;
}

// Returns the group of that name, adding it on first use, so that records of one category share a
// group in whatever order they come. On null the caller skips the record, and its unique_ptr
// deletes the row.
CMFCPropertyGridProperty* PropertyPane::FindOrAddCategory(const std::wstring& category) {
    for (int i = 0; i < grid_.GetPropertyCount(); ++i) {
        CMFCPropertyGridProperty* row = grid_.GetProperty(i);
        if (row && row->IsGroup() && EqualNoCase(row->GetName(), category)) return row;
    }
    auto group = std::make_unique<CMFCPropertyGridProperty>(category);
    // The pointer is taken before release() hands the group to the grid, which owns it from then
    // on.
    CMFCPropertyGridProperty* added = group.get();
    if (grid_.AddProperty(group.release(), FALSE, FALSE) < 0) return nullptr;
    return added;
}

void PropertyPane::ListEntities(sys::Entity* const* entities, int n) {
    ClearList();
    for (int i = 0; entities && i < n; ++i) {
        sys::Entity* entity = entities[i];
        if (!entity) continue;
        try {
            entity->GetProperties(this);
        } catch (...) {
            // A member whose report fails is still listed: its rows stay short and do not
            // show, and an edit tells it apart as refused.
        }
        // Must come after the report: Add takes an empty entities_ as the sign that the first
        // entity is speaking.
        entities_.push_back(entity);
        handles_.push_back(entity->Handle());
    }
}

// Lists the same members afresh and updates the existing rows in place; it neither adds nor
// removes a row.
void PropertyPane::ShowHeldValues(sys::InDatabase& database, const CMFCPropertyGridProperty* edited) {
    std::vector<sys::Entity*> listed;
    for (std::uint64_t handle : handles_) {
        sys::Entity* entity = sys::AsEntity(database.GetObject(handle));
        // A member gone from the database: the next selection lists what is there.
        if (!entity) return;
        listed.push_back(entity);
    }
    // ListEntities clears handles_ at its start, which is why the entities were gathered in a
    // separate list before this call.
    ListEntities(listed.data(), static_cast<int>(listed.size()));
    // Rows outside a group have records with an empty category, hence the empty text at the top
    // level.
    for (int i = 0; i < grid_.GetPropertyCount(); ++i)
        ShowHeldValue(grid_.GetProperty(i), L"", edited);
}

void PropertyPane::ShowHeldValue(CMFCPropertyGridProperty* row, const std::wstring& category,
                                 const CMFCPropertyGridProperty* edited) {
    if (!row) return;
    if (row->IsGroup()) {
        const std::wstring group = row->GetName();
        for (int i = 0; i < row->GetSubItemsCount(); ++i)
            ShowHeldValue(row->GetSubItem(i), group, edited);
        return;
    }
    // The edited row already shows what the members made of the typed value.
    if (row == edited) return;
    const std::wstring name = row->GetName();
    const int listed = static_cast<int>(entities_.size());
    for (const PropertyRecord& record : records_) {
        if (!EqualNoCase(record.category, category) || !EqualNoCase(record.name, name)) continue;
        // A property no longer shared by all listed members leaves the row with what it showed
        // before.
        if (record.count != listed) return;
        if (record.differs)
            row->SetValue(COleVariant(kMixedValueText));
        else
            ShowAndKeep(*row, record.value);
        // The original value has to follow the shown one, since OnPropertyChanged puts it back
        // when an edit cannot be applied.
        row->SetOriginalValue(row->GetValue());
        row->Redraw();
        return;
    }
}

// An n of 0 or less empties the grid and takes the highlight off the tree. Only 0 also deletes the
// tree's items; a negative n leaves them in place.
void PropertyPane::ShowEntities(sys::Entity* const* entities, int n) {
    if (n <= 0) {
        ClearList();
        if (grid_.GetSafeHwnd()) grid_.RemoveAll();
        if (n == 0) DeleteTreeItems();
        ClearHighlight();
        if (tree_.GetSafeHwnd()) tree_.Invalidate();
        return;
    }
    ListEntities(entities, n);
    if (!grid_.GetSafeHwnd()) return;
    grid_.RemoveAll();
    const int listed = static_cast<int>(entities_.size());
    for (const PropertyRecord& record : records_) {
        // With three entities listed, a record that only two of them reported alike is not shown.
        if (record.count != listed) continue;
        std::unique_ptr<CMFCPropertyGridProperty> row = MakeRow(record);
        if (record.category.empty()) {
            grid_.AddProperty(row.release(), FALSE, FALSE);
        } else if (CMFCPropertyGridProperty* group = FindOrAddCategory(record.category)) {
            group->AddSubItem(row.release());
        }
    }
    grid_.ExpandAll();
    grid_.AdjustLayout();
    grid_.RedrawWindow();
}

// Sets the row's value and its original value together. A colour row is set through SetColor, any
// other row through a converted value.
void PropertyPane::ShowAndKeep(CMFCPropertyGridProperty& row, const sys::Variant& value) {
    if (auto* colour = dynamic_cast<CMFCPropertyGridColorProperty*>(&row)) {
        colour->SetColor(static_cast<COLORREF>(value.ToUInt()));
    } else {
        try {
            row.SetValue(VariantToOle(value));
        } catch (...) {
            // An entity that left the value empty: the row keeps what it shows.
        }
    }
    row.SetOriginalValue(row.GetValue());
}

// Offers the typed value to every listed member. If all accept it with the same result, the row
// shows that result; if one refuses or the results differ, a single member's row goes back to its
// original value and a row for several shows the mixed text.
LRESULT PropertyPane::OnPropertyChanged(WPARAM, LPARAM lParam) {
    auto* row = reinterpret_cast<CMFCPropertyGridProperty*>(lParam);
    if (!row || entities_.empty()) return 0;
    sys::Variant typed;
    if (!OleToVariant(row->GetValue(), &typed)) return 0;
    const std::wstring name = row->GetName();
    auto* colourRow = dynamic_cast<CMFCPropertyGridColorProperty*>(row);
    if (colourRow && IsColourName(name) && row->GetValue().vt == VT_I4) {
        const COLORREF chosen = colourRow->GetColor();
        // A colour that IsDarkColour accepts is passed on as 0. Otherwise the colour's own number
        // is passed: RGB(255, 0, 0) is 255.
        typed.AssignInt(IsDarkColour(chosen) ? 0 : static_cast<std::int32_t>(chosen));
    }

    sys::DocumentA* document = OpenDocument();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database) {
        // Nowhere to apply the edit: the row goes back to what the entities hold.
        row->SetValue(row->GetOriginalValue());
        return 0;
    }

    sys::Variant applied = typed;
    bool mixed = false;
    bool any = false;
    sys::TransactionScope transaction(*database);
    // Each member starts from its own copy of the typed value, because SetProperty may change it;
    // otherwise the second member would be given the first one's adjusted value. A refusal or an
    // exception marks the edit as mixed but does not stop the others.
    for (std::uint64_t handle : handles_) {
        bool done = false;
        sys::Variant result = typed;
        try {
            sys::Entity* copy = sys::AsEntity(transaction->GetObject(handle, true));
            done = copy && copy->SetProperty(name.c_str(), &result);
        } catch (...) {
            done = false;
        }
        if (!done) {
            mixed = true;
            continue;
        }
        // The first accepted result has nothing to be compared with, hence the test of any.
        // Results of 500, 500 and 450 make the edit mixed at the third member.
        if (!mixed && any && result.NotEquals(applied)) mixed = true;
        applied = std::move(result);
        any = true;
    }

    if (mixed) {
        // A member alone shows again what it holds; of several, some may hold the new value
        // and some the old, or each its own.
        if (entities_.size() == 1)
            row->SetValue(row->GetOriginalValue());
        else
            row->SetValue(COleVariant(kMixedValueText));
    } else {
        // The entities may have normalised the value (a text cut, a refused state put
        // back): the row shows what they now hold.
        sys::Variant shown;
        const bool readable = OleToVariant(row->GetValue(), &shown);
        if (!readable || applied.NotEquals(shown))
            ShowAndKeep(*row, applied);
        else
            row->SetOriginalValue(row->GetValue());
    }
    row->Redraw();

    try {
        transaction.Commit();
    } catch (...) {
        // The commit stored what it could; the row shows what the entities now hold the
        // next time the selection is listed.
    }

    // The members are told only when all of them took the same value, and after the commit, as the
    // objects now come from the database and not from the transaction.
    if (!mixed) {
        const auto stamp = static_cast<std::uint32_t>(::GetTickCount());
        // The listed handles, not the pointers: the database is the judge of what is still
        // there.
        const std::vector<std::uint64_t> handles = handles_;
        // The loop runs over a copy, so it stays valid even if an event lists the selection again
        // and refills handles_.
        for (std::uint64_t handle : handles) {
            if (sys::Entity* entity = sys::AsEntity(database->GetObject(handle))) {
                try {
                    entity->OnEditEvent(sys::Entity::kEventPropertyEdited, stamp);
                } catch (...) {
                }
            }
        }
    }
    // A row may follow another (a footing's bottom follows its top): every row shows again what
    // the members now hold, in place, so that the grid keeps its scroll and the edited row.
    if (any) ShowHeldValues(*database, row);
    return 0;
}

// ---- the member tree ----

void PropertyPane::ClearHighlight() {
    // Follows the pointers in selection_, so the groups must still exist; ClearMemberData empties
    // both lists together to keep that true.
    for (MemberGroup* group : selection_)
        group->selected = 0;
    selection_.clear();
}

void PropertyPane::ClearMemberData() {
    // selection_ points into categories_ and is emptied before the groups go.
    selection_.clear();
    anchor_ = nullptr;
    categories_.clear();
}

void PropertyPane::DeleteTreeItems() {
    // anchor_ is an item handle and means nothing once the items are deleted. The groups
    // themselves stay until ClearMemberData.
    anchor_ = nullptr;
    if (tree_.GetSafeHwnd()) tree_.DeleteAllItems();
}

void PropertyPane::ResetToProperties() {
    if (CurrentTab() == 0) return;
    // Setting the tab by message sends no change notice, so OnNotify does not run and the pages
    // are switched by hand below.
    tab_.SendMessage(TCM_SETCURSEL, 0, 0);
    ShowPage(1, false);
    ShowPage(0, true);
    DeleteTreeItems();
    ClearMemberData();
}

void PropertyPane::OnDatabaseChanged(std::uint32_t changeBits) {
    // The mask is 0x2A: a change of 0x04 is ignored, one of 0x28 goes on.
    if (!(changeBits & kMemberChangeBits)) return;
    DeleteTreeItems();
    // A hidden tree is only emptied, and the next switch to its tab fills it again. A visible one
    // is rebuilt now, which works only because its items were just deleted.
    if (tree_.GetSafeHwnd() && tree_.IsWindowVisible()) BuildMemberTree();
}

void PropertyPane::BuildMemberTree() {
    // A tree with items is left as it is, so a caller that wants fresh content has to delete the
    // items first.
    if (!tree_.GetSafeHwnd() || tree_.GetCount() != 0) return;
    DeleteTreeItems();
    ClearMemberData();
    sys::DocumentA* document = OpenDocument();
    sys::InDatabase* database = document ? document->GetInDatabase() : nullptr;
    if (!database) return;
    sys::HandledObject* floorObject = database->GetObject(database->CurrentFloorId());
    // The cast below is valid only for an object of this kind, so the kind is tested first; the
    // loop does the same for each member.
    if (!floorObject || !floorObject->IsKindOfName("InBlockTable")) return;
    auto* floor = static_cast<sys::InBlockTable*>(floorObject);
    const std::int32_t count = floor->EntityCount();
    for (std::int32_t i = 0; i < count; ++i) {
        sys::HandledObject* object = database->GetObject(floor->EntityAt(i));
        if (!object || object->IsErased() || !object->IsKindOfName("ZrRebarOwner")) continue;
        const auto& member = static_cast<const sys::ZrRebarOwner&>(*object);
        std::wstring label;
        member.GetLabel(&label);
        AddMember(categories_, MemberCategoryName(member), label, member.Handle());
    }
    // Sorted before the items are inserted, so the tree shows the groups in sorted order.
    SortMemberTree(categories_);
    for (const auto& category : categories_) {
        HTREEITEM parent = tree_.InsertItem(category->name.c_str());
        for (const auto& group : category->groups) {
            HTREEITEM item = tree_.InsertItem(MemberGroupText(*group).c_str(), parent);
            // The pointer stays valid until categories_ is cleared. Category items get no such
            // data, and so MemberColour and OnMemberClick pass over them.
            tree_.SetItemData(item, reinterpret_cast<DWORD_PTR>(group.get()));
        }
    }
    tree_.Invalidate();
}

COLORREF PropertyPane::MemberColour(ColorTreeView* tree, HTREEITEM item) {
    if (!tree || !item) return ColorTreeView::kNormalColour;
    const auto* group = reinterpret_cast<const MemberGroup*>(tree->GetItemData(item));
    return group && group->selected ? RGB(255, 0, 0) : ColorTreeView::kNormalColour;
}

void PropertyPane::OnMemberClick(HTREEITEM item) {
    sys::DocumentA* document = OpenDocument();
    if (!document || !item) return;
    const bool ctrl = KeyHeld(VK_CONTROL);
    const bool shift = KeyHeld(VK_SHIFT);
    if (ctrl && shift) return;
    auto* clicked = reinterpret_cast<MemberGroup*>(tree_.GetItemData(item));
    if (!clicked) return;
    // A range needs an anchor under the same parent. Without one, a Shift-click goes on as a plain
    // click and sets the anchor itself.
    if (shift && anchor_ && item != anchor_ && tree_.GetParentItem(item) == tree_.GetParentItem(anchor_)) {
        SelectMemberRange(item);
        return;
    }
    if (!ctrl) {
        theAppF.ShowPrompt(L"按住“Shift”键或“Ctrl”键可多选");
        ClearHighlight();
    }
    // Gathers the handles of the other highlighted groups; the clicked one is added below unless
    // Ctrl takes it away. With A (1, 2) and B (3) highlighted, a Ctrl-click on C (4) selects 1, 2,
    // 3, 4, and one on B selects 1, 2.
    std::vector<std::uint64_t> handles;
    for (MemberGroup* group : selection_)
        if (group != clicked) handles.insert(handles.end(), group->handles.begin(), group->handles.end());
    if (std::find(selection_.begin(), selection_.end(), clicked) == selection_.end())
        selection_.push_back(clicked);
    // The selected mark and the place in selection_ change together, here and in ClearHighlight;
    // the mark gives the colour, the list gives the handles.
    if (ctrl && clicked->selected) {
        clicked->selected = 0;
        selection_.erase(std::remove(selection_.begin(), selection_.end(), clicked), selection_.end());
    } else {
        handles.insert(handles.end(), clicked->handles.begin(), clicked->handles.end());
        clicked->selected = 1;
    }
    // The document selects nothing for an empty list: a Ctrl-click that took away the last
    // group must empty the selection itself.
    if (handles.empty())
        document->ClearSelection(false);
    else
        document->SelectEntities(handles.data(), static_cast<int>(handles.size()));
    // A Ctrl-click leaves the anchor where the last plain click put it.
    if (!ctrl) anchor_ = item;
    tree_.Invalidate();
}

void PropertyPane::SelectMemberRange(HTREEITEM item) {
    sys::DocumentA* document = OpenDocument();
    auto* clicked = reinterpret_cast<MemberGroup*>(tree_.GetItemData(item));
    auto* anchor = anchor_ ? reinterpret_cast<MemberGroup*>(tree_.GetItemData(anchor_)) : nullptr;
    if (!document || !clicked || !anchor) return;
    ClearHighlight();
    // The walk only goes forward, so it has to start at the group with the lower index. With the
    // anchor at 5 and a click at 2 it runs from the clicked item to the anchor.
    HTREEITEM from = anchor->index <= clicked->index ? anchor_ : item;
    HTREEITEM to = from == item ? anchor_ : item;
    std::vector<std::uint64_t> handles;
    for (HTREEITEM walk = from; walk; walk = tree_.GetNextSiblingItem(walk)) {
        if (auto* group = reinterpret_cast<MemberGroup*>(tree_.GetItemData(walk))) {
            handles.insert(handles.end(), group->handles.begin(), group->handles.end());
            group->selected = 1;
            selection_.push_back(group);
        }
        // Stops after the last item of the range has been added. OnMemberClick has checked that
        // both ends have the same parent, so the walk does reach it.
        if (walk == to) break;
    }
    document->SelectEntities(handles.data(), static_cast<int>(handles.size()));
    // A range uses up its anchor: the next Shift-click acts as a plain click and sets a new one.
    anchor_ = nullptr;
    tree_.Invalidate();
}
