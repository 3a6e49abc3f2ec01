// TableViewPane: the window, the fills, the selection that follows the view, and the rows
// that users add and delete.
#include "host/quantity/table_view_pane.h"

#include <algorithm>
#include <cwctype>
#include <map>
#include <utility>

#include "host/quantity/rebar_list_groups.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace {

// Compares without regard to case, character by character. The size check comes first, so indexing
// b with a's positions stays in range.
bool SameCategory(const std::wstring& a, const std::wstring& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::towlower(static_cast<wint_t>(a[i])) != std::towlower(static_cast<wint_t>(b[i])))
            return false;
    return true;
}

// A leading "&" marks the categories whose rows highlight the bar's owner instead of the bar
// (HighlightIdOf).
bool IsGroupCategory(const std::wstring& category) {
    return !category.empty() && category[0] == L'&';
}

} // namespace

BEGIN_MESSAGE_MAP(TableViewPane, CDockablePane)
    ON_WM_CREATE()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

TableViewPane::TableViewPane() = default;

TableViewPane::~TableViewPane() {
    // The grid holds this pane as its document, and rows_ is destroyed before grid_ because it is
    // declared later. Detaching here keeps the grid from asking for rows that are gone.
    grid_.SetDocument(nullptr);
}

// ---- window ----

int TableViewPane::OnCreate(LPCREATESTRUCTW lpCreateStruct) {
    if (CDockablePane::OnCreate(lpCreateStruct) == -1) return -1;
    grid_.CreateWindowIn(m_hWnd);
    // Returning -1 makes the creation of the pane itself fail, so a created pane has a grid
    // window.
    if (!grid_.Hwnd()) return -1;
    grid_.SetBounds(0, 0, 200, 200);
    grid_.SetDocument(this);
    symbolFont_ = grid_.AddFont(L"DODI", 12.0f, 0);
    textFont_ = grid_.AddFont(L"宋体", 12.0f, 0);
    headerFont_ = grid_.AddFont(L"宋体", 14.0f, 1);
    lastHighlighted_ = -1;
    AdjustLayout();
    return 0;
}

void TableViewPane::AdjustLayout() {
    // Layout can be asked for before OnCreate has made the grid or after the windows are gone;
    // then there is nothing to size.
    if (!GetSafeHwnd() || !grid_.Hwnd()) return;
    RECT client{};
    GetClientRect(&client);
    grid_.SetBounds(0, 0, client.right, client.bottom);
}

BOOL TableViewPane::OnCommand(WPARAM wParam, LPARAM lParam) {
    // Menu commands come without a control window.
    if (lParam == 0) {
        switch (LOWORD(wParam)) {
        case kAddRowCommand:
            AddRowBelow();
            return TRUE;
        case kDeleteRowCommand:
            DeleteRow();
            return TRUE;
        default:
            break;
        }
    }
    return CDockablePane::OnCommand(wParam, lParam);
}

BOOL TableViewPane::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) {
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only code 1 from this pane's own grid is handled. The notification counts as handled even
    // when no highlight follows; everything else goes to the base class.
    if (header && grid_.Hwnd() && header->hwndFrom == grid_.Hwnd() && header->code == 1) {
        ui::DataGridView::Range selection;
        grid_.GetSelection(&selection);
        const int row = selection.firstRow;
        // lastHighlighted_ keeps repeated notifications for one row from highlighting its entity
        // again. It is a row index, so it is reset to -1 wherever the rows are rebuilt or emptied.
        if (!selection.IsEmpty() && ValidRow(row) && rows_[static_cast<std::size_t>(row)].kind == kBarRow &&
            row != lastHighlighted_) {
            lastHighlighted_ = row;
            HighlightRow(row);
        }
        if (pResult) *pResult = 0;
        return TRUE;
    }
    return CDockablePane::OnNotify(wParam, lParam, pResult);
}

void TableViewPane::OnContextMenu(CWnd*, CPoint point) {
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    if (selection.IsEmpty()) return;
    const int state = MenuStateOfRow(selection.firstRow);
    if (state == 0) return;
    HMENU menu = ::LoadMenuW(AfxGetResourceHandle(), MAKEINTRESOURCEW(kMenuResource));
    if (!menu) return;
    if (HMENU popup = ::GetSubMenu(menu, 0)) {
        // On the closing bar row of a category there is no added row to act on, so items 2 to 4,
        // kDeleteRowCommand among them, are greyed and adding stays possible.
        if (state == 1)
            for (UINT item : {2u, 3u, 4u})
                ::EnableMenuItem(popup, item, MF_BYCOMMAND | MF_GRAYED);
        POINT at{point.x, point.y};
        // From the keyboard the point is (-1, -1): the menu opens at the cursor.
        if (at.x == -1 && at.y == -1) ::GetCursorPos(&at);
        ::TrackPopupMenu(popup, TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, 0, m_hWnd, nullptr);
    }
    ::DestroyMenu(menu);
}

// ---- the model behind the rows ----

sys::DocumentA* TableViewPane::OpenDocument() const {
    sys::Application* app = sys::AppInstance();
    // The cast gives null for a null document as well as for one of another type, so callers test
    // a single result.
    return app ? dynamic_cast<sys::DocumentA*>(app->GetDocument()) : nullptr;
}

sys::InDatabase* TableViewPane::Database() const {
    sys::DocumentA* document = OpenDocument();
    return document ? document->GetInDatabase() : nullptr;
}

void TableViewPane::DropRowsOfOtherDatabase() {
    if (rows_.empty() && fills_.empty() && listed_.empty()) return;
    // With no document open Database() is null and differs from filledFrom_, so closing the
    // document drops the rows too. fills_ goes with them, since its ids mean nothing in another
    // database.
    if (Database() == filledFrom_) return;
    rows_.clear();
    listed_.clear();
    fills_.clear();
    lastHighlighted_ = -1;
    filledFrom_ = nullptr;
}

// Resolves a reference in one of two ways: a nonzero id is looked up directly, otherwise the
// member is asked for its bars again. BarRef{0, 7, 2} means the third loose bar of member 7. Null
// means the bar can't be found now, which callers must expect.
sys::ZrRebarBase* TableViewPane::BarOf(const BarRef& ref) const {
    sys::InDatabase* database = Database();
    if (!database) return nullptr;
    if (ref.id != 0) {
        sys::HandledObject* object = database->Lookup(ref.id);
        if (!object || object->IsErased()) return nullptr;
        return dynamic_cast<sys::ZrRebarBase*>(object);
    }
    if (ref.looseMember == 0 || ref.looseIndex < 0) return nullptr;
    sys::HandledObject* object = database->Lookup(ref.looseMember);
    sys::ZrRebarOwner* member = object && !object->IsErased() ? sys::AsRebarOwner(object) : nullptr;
    if (!member) return nullptr;
    // Bars the member does not store live as long as the member keeps them: ask it again.
    RebarMember collected;
    member->CollectRebar(&collected, 0, nullptr);
    // After a recalculation the member may give fewer bars than when the row was built, so the
    // stored index is checked against the new list.
    if (static_cast<std::size_t>(ref.looseIndex) >= collected.objects.size()) return nullptr;
    return collected.objects[static_cast<std::size_t>(ref.looseIndex)];
}

sys::HandledObject* TableViewPane::MemberOf(const Row& row) const {
    sys::InDatabase* database = Database();
    if (!database || row.member == 0) return nullptr;
    sys::HandledObject* object = database->Lookup(row.member);
    return object && !object->IsErased() ? object : nullptr;
}

sys::RebarRow* TableViewPane::AddedOf(const Row& row) const {
    sys::InDatabase* database = Database();
    if (!database || !row.added) return nullptr;
    sys::RebarRowTable* table = database->RebarRows().FindRowTable(row.member, row.category.c_str());
    if (!table) return nullptr;
    // row.added is only compared with the records still in the table and not dereferenced, because
    // its record may have been freed since the row was built.
    for (const auto& record : table->rows)
        if (record.get() == row.added) return record.get();
    return nullptr;
}

void TableViewPane::MarkListed(std::uint64_t id) const {
    if (sys::DocumentA* document = OpenDocument()) document->ShowMemberBars(id);
}

// Gathers the bars of each member afresh, in the order given. Members that are erased, gone or own
// no bars are left out. The loose pointers belong to the members, so the result is for immediate
// use by Fill.
std::vector<TableViewPane::Entry> TableViewPane::Collect(const std::vector<std::uint64_t>& members) const {
    std::vector<Entry> entries;
    sys::InDatabase* database = Database();
    if (!database) return entries;
    for (std::uint64_t id : members) {
        sys::HandledObject* object = database->Lookup(id);
        sys::ZrRebarOwner* member = object && !object->IsErased() ? sys::AsRebarOwner(object) : nullptr;
        if (!member) continue;
        RebarMember collected;
        member->CollectRebar(&collected, 0, nullptr);
        entries.push_back(Entry{id, std::move(collected.ids), std::move(collected.objects)});
    }
    return entries;
}

// ---- fill ----

int TableViewPane::FillFromEntries(const RebarMemberList& entries) {
    DropRowsOfOtherDatabase();
    std::vector<Entry> plain;
    for (const auto& entry : entries) {
        if (!entry || !entry->owner) continue;
        // From here on the member is known by its handle, the form in which listed_ and fills_
        // remember it.
        plain.push_back(Entry{entry->owner->Handle(), entry->ids, entry->objects});
    }
    const int added = Fill(plain);
    if (grid_.Hwnd()) grid_.SetDocument(this);
    return added;
}

void TableViewPane::AppendAddedRows(const Row& reference) {
    sys::InDatabase* database = Database();
    if (!database) return;
    sys::RebarRowTable* table =
        database->RebarRows().FindRowTable(reference.member, reference.category.c_str());
    if (!table) return;
    for (const auto& record : table->rows) {
        Row row;
        row.kind = kAddedRow;
        row.bar = reference.bar;
        row.member = reference.member;
        row.category = reference.category;
        row.added = record.get();
        // This can reallocate rows_, so reference must not be an element of it; callers pass a
        // copy of the row.
        rows_.push_back(std::move(row));
    }
}

// Works in two stages. Each member's stored bars become rows under category headers, except those
// that the groups accept. The groups collected from all entries of this call are then sorted and
// appended after the last member. Returns the number of bar rows, without headers and added rows.
int TableViewPane::Fill(const std::vector<Entry>& entries) {
    sys::InDatabase* database = Database();
    if (!database) return 0;
    filledFrom_ = database;
    int added = 0;
    RebarListGroups groups;
    std::map<const sys::ZrRebarBase*, BarRef> groupRefs;
    std::vector<std::uint64_t> members;

    for (const Entry& entry : entries) {
        // A member that already has rows of its own is passed over, so filling with it again does
        // not repeat them.
        if (std::find(listed_.begin(), listed_.end(), entry.member) != listed_.end()) continue;
        if (entry.ids.empty() && entry.loose.empty()) continue;
        members.push_back(entry.member);
        sys::HandledObject* memberObject = database->Lookup(entry.member);
        if (memberObject && memberObject->IsErased()) memberObject = nullptr;
        const std::wstring label = sys::OwnerLabel(memberObject);
        // The member's own id is to be marked once if it has stored bars. A bar row with the same
        // id already marks it and sets this to 0; otherwise the mark follows after the loop.
        std::uint64_t remembered = entry.ids.empty() ? 0 : entry.member;
        std::wstring previous;
        bool first = true;
        // Tells whether this member has produced rows yet. Without it, rows_.back() could be a row
        // of the previous member or of an earlier fill's groups.
        const std::size_t memberStart = rows_.size();

        for (std::uint64_t id : entry.ids) {
            sys::HandledObject* object = database->Lookup(id);
            if (!object || object->IsErased()) continue;
            auto* bar = dynamic_cast<sys::ZrRebarBase*>(object);
            if (!bar) continue;
            std::wstring category;
            bar->CategoryText(&category);
            // An accepted bar gets no row here but in the group stage below. Groups carry bare
            // pointers, so groupRefs keeps the reference from which the row can find the bar
            // later.
            if (!category.empty() && groups.AddBar(category.c_str(), label, bar, nullptr, false)) {
                groupRefs[bar] = BarRef{id, 0, -1};
                continue;
            }
            // Gives bars without a category a common name, so that they share a header and can
            // have added rows.
            if (category.empty()) category = L"*";
            // A header opens at each change between neighbouring bars, not once per category: "A",
            // "a", "B" gives two headers, while "A", "B", "A" gives three.
            if (first || !SameCategory(category, previous)) {
                if (rows_.size() > memberStart) {
                    // The last row is still the category's last bar here. It must be flagged
                    // before the added rows go in behind it, because the flag is what lets the
                    // pop-up open on it.
                    rows_.back().closesCategory = true;
                    if (!previous.empty()) AppendAddedRows(Row(rows_.back()));
                }
                previous = category;
                Row header;
                header.kind = kHeaderRow;
                header.bar = BarRef{id, 0, -1};
                header.member = entry.member;
                header.category = category;
                rows_.push_back(std::move(header));
            }
            Row row;
            row.kind = kBarRow;
            row.bar = BarRef{id, 0, -1};
            row.member = entry.member;
            row.category = category;
            rows_.push_back(std::move(row));
            MarkListed(id);
            if (id == remembered) remembered = 0;
            first = false;
            ++added;
        }
        if (remembered != 0) MarkListed(remembered);

        // Loose bars are listed only through the groups; one that the groups refuse gets no row.
        // The index i also counts null entries, because BarOf uses it on the member's full list.
        for (std::size_t i = 0; i < entry.loose.size(); ++i) {
            sys::ZrRebarBase* bar = entry.loose[i];
            if (!bar) continue;
            std::wstring category;
            bar->CategoryText(&category);
            if (groups.AddBar(category.c_str(), label, bar, nullptr, false))
                groupRefs[bar] = BarRef{0, entry.member, static_cast<std::int32_t>(i)};
        }

        if (rows_.size() > memberStart) {
            // The member's last bar row; added rows follow it.
            std::size_t last = rows_.size() - 1;
            // The loop closes a category only when the next one starts, so the member's final
            // category is closed here.
            rows_[last].closesCategory = true;
            listed_.push_back(entry.member);
            if (!previous.empty()) AppendAddedRows(Row(rows_[last]));
        }
    }

    if (!groups.Empty()) {
        groups.Sort(database);
        for (const RebarListGroup& group : groups.Groups()) {
            if (group.items.empty()) continue;
            for (std::size_t i = 0; i < group.items.size(); ++i) {
                sys::ZrRebarBase* bar = group.items[i].bar;
                const auto ref = groupRefs.find(bar);
                if (!bar || ref == groupRefs.end()) continue;
                const std::uint64_t owner = bar->OwnerId();
                sys::HandledObject* ownerObject = database->Lookup(owner);
                // If the owner is gone the rows are still listed, but with member 0, for which
                // MemberOf answers null.
                const bool known = ownerObject && !ownerObject->IsErased();
                std::wstring category;
                bar->CategoryText(&category);
                if (i == 0) {
                    Row header;
                    header.kind = kHeaderRow;
                    header.bar = ref->second;
                    header.member = known ? owner : 0;
                    header.category = category;
                    rows_.push_back(std::move(header));
                }
                // Group rows are never given closesCategory, so MenuStateOfRow answers 0 and no
                // rows can be added below them.
                Row row;
                row.kind = kBarRow;
                row.bar = ref->second;
                row.member = known ? owner : 0;
                row.category = category;
                rows_.push_back(std::move(row));
                if (known) MarkListed(owner);
                ++added;
            }
        }
    }
    // During a rebuild the members are already in fills_; storing them again would make the list
    // grow with every model change.
    if (!members.empty() && !rebuilding_) fills_.push_back(std::move(members));
    return added;
}

void TableViewPane::OnModelChanged() {
    // Rebuilding calls into the document and its members; a change reported from there must not
    // start a second rebuild over half-built rows.
    if (rebuilding_) return;
    DropRowsOfOtherDatabase();
    if (fills_.empty()) return;
    const std::vector<std::vector<std::uint64_t>> fills = fills_;
    rows_.clear();
    // listed_ must be emptied along with the rows, or Fill would skip the members as already
    // listed.
    listed_.clear();
    lastHighlighted_ = -1;
    rebuilding_ = true;
    // Each earlier fill is replayed on its own, so its shared groups again follow its own members:
    // two fills give two blocks of groups, as before.
    for (const auto& members : fills)
        Fill(Collect(members));
    rebuilding_ = false;
    if (!grid_.Hwnd()) return;
    // The selection stays where it was while it still lies in the table.
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    // If 10 rows shrink to 8, a selection ending in row 9 is cleared, while one ending in row 7
    // stays, even if that row now shows another bar.
    if (!selection.IsEmpty() && selection.LastRow() >= static_cast<int>(rows_.size())) {
        ui::DataGridView::Range none;
        none.Clear();
        grid_.SetSelection(none);
    }
    grid_.UpdateScrollBars();
    grid_.InvalidateCells();
}

void TableViewPane::Clear() {
    listed_.clear();
    rows_.clear();
    // With the fills forgotten, the next model change has nothing to rebuild and the list stays
    // empty.
    fills_.clear();
    filledFrom_ = nullptr;
    lastHighlighted_ = -1;
    if (grid_.Hwnd()) grid_.SetDocument(this);
}

// ---- selection ----

std::uint64_t TableViewPane::HighlightIdOf(const Row& row) const {
    // A bar in an "&" category is highlighted through its owner. In other categories the bar's own
    // id is used, which is 0, and so highlights nothing, for a bar that is not stored.
    if (IsGroupCategory(row.category)) {
        sys::ZrRebarBase* bar = BarOf(row.bar);
        return bar ? bar->OwnerId() : 0;
    }
    return row.bar.id;
}

void TableViewPane::HighlightRow(int row) {
    sys::DocumentA* document = OpenDocument();
    if (!document || !ValidRow(row)) return;
    const std::uint64_t id = HighlightIdOf(rows_[static_cast<std::size_t>(row)]);
    if (id != 0) document->HighlightEntity(id);
}

void TableViewPane::SelectRowOfEntity(int count, int flag) {
    DropRowsOfOtherDatabase();
    if (flag != 0 || count <= 0) return;
    sys::DocumentA* document = OpenDocument();
    sys::InDatabase* database = Database();
    if (!document || !database) return;
    // The index count - 1 takes the entity selected last; with three selected it is SelectedAt(2).
    const std::uint64_t id = document->SelectedAt(count - 1);
    if (id == 0 || !database->Lookup(id)) return;
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        // Matches by the id a click on the row would highlight, so selecting an owner finds the
        // first "&" row that belongs to it. Headers and added rows are passed over, though they
        // carry a bar as well.
        if (row.kind != kBarRow || HighlightIdOf(row) != id) continue;
        document->HighlightEntity(id);
        ui::DataGridView::Range range;
        range.firstRow = static_cast<std::int32_t>(i);
        range.rowCount = 1;
        range.firstColumn = 0;
        // Spans all six columns, so the whole row is selected.
        range.columnCount = 6;
        if (grid_.Hwnd()) grid_.SelectAndScroll(range);
        return;
    }
}

// ---- rows added by the user ----

int TableViewPane::MenuStateOfRow(int row) const {
    if (!ValidRow(row)) return 0;
    const Row& r = rows_[static_cast<std::size_t>(row)];
    if (r.kind == kAddedRow) return 2;
    if (r.kind == kBarRow && r.closesCategory) return 1;
    return 0;
}

void TableViewPane::AddRowBelow() {
    DropRowsOfOtherDatabase();
    sys::InDatabase* database = Database();
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    if (!database || selection.IsEmpty()) return;
    const int at = selection.firstRow;
    // Also covers a selection left beyond the end when the rows have just been dropped, since an
    // invalid row gives state 0.
    if (MenuStateOfRow(at) == 0) return;
    // A copy, because the insertion below moves the elements of rows_.
    const Row source = rows_[static_cast<std::size_t>(at)];
    // Below an added row the new record goes after that row's record. Below a bar row there is no
    // record to follow, and null is passed.
    const sys::RebarRow* after = source.kind == kAddedRow ? AddedOf(source) : nullptr;
    const sys::RebarRow* record = database->RebarRows().AddRebarRow(
        source.member, source.category.c_str(), sys::GradeDiameter::FromText(L"C8"), 1, after);
    Row row;
    row.kind = kAddedRow;
    row.bar = source.bar;
    row.member = source.member;
    row.category = source.category;
    row.added = record;
    // The row goes directly below the selected one: with row 4 selected it becomes row 5, ahead of
    // any rows added there earlier.
    rows_.insert(rows_.begin() + at + 1, std::move(row));
    if (grid_.Hwnd()) {
        grid_.UpdateScrollBars();
        grid_.InvalidateCells();
    }
}

void TableViewPane::DeleteRow() {
    DropRowsOfOtherDatabase();
    sys::InDatabase* database = Database();
    ui::DataGridView::Range selection;
    grid_.GetSelection(&selection);
    if (!database || selection.IsEmpty()) return;
    const int at = selection.firstRow;
    // Only rows added by the user can be deleted; bar and header rows stop here.
    if (MenuStateOfRow(at) != 2) return;
    const Row& row = rows_[static_cast<std::size_t>(at)];
    // A record the database no longer holds has nothing left to remove but its row.
    if (const sys::RebarRow* record = AddedOf(row)) {
        // The record is removed while row still refers to a live element; the erase below ends
        // that reference. An exception from the removal stops here, and the list row goes in
        // either case.
        try {
            database->RebarRows().RemoveRebarRow(row.member, row.category.c_str(), record);
        } catch (...) {
        }
    }
    rows_.erase(rows_.begin() + at);
    if (grid_.Hwnd()) {
        grid_.UpdateScrollBars();
        grid_.InvalidateCells();
    }
}
