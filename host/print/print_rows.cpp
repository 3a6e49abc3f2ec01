/*
 * Turns the picked members into the rows of the printed list. CollectMembers finds the categories,
 * sorts the members and builds the rows; BuildRows builds them again from the sorted ids and the
 * current check marks. Both read the database through ListMembers and hand the result to
 * BuildRowsOf, which cuts each member's bars into runs, lets Flush join equal runs into groups,
 * and writes rows from the groups. Rows and groups keep plain pointers to members, bars and stored
 * rows, so they must be built anew once those objects go away.
 */
#include "host/print/print_rows.h"

#include <algorithm>
#include <iterator>
#include <cstring>
#include <cwctype>
#include <stdexcept>

#include "host/print/member_print_order.h"
#include "host/quantity/bar_shape_key.h"
#include "host/quantity/bars_have_same_shape.h"
#include "host/quantity/print_table_form_rebar_list.h"
#include "host/quantity/rebar_list_groups.h"
#include "host/quantity/shape_draw.h"
#include "host/quantity/shape_draw2.h"
#include "host/quantity/shape_weight_draw.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/rebarrows/rebar_row.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"
#include "tolvek/sys/rebarrows/rebar_row_table.h"

namespace host::print {
namespace {

// Handles can outlive their objects: an unknown or erased one gives null, and ListMembers then
// drops the member.
sys::ZrRebarOwner* LiveMember(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    return object && !object->IsErased() ? sys::AsRebarOwner(object) : nullptr;
}

sys::ZrRebarBase* LiveBar(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    return object && !object->IsErased() ? dynamic_cast<sys::ZrRebarBase*>(object) : nullptr;
}

std::wstring CategoryOf(const sys::ZrRebarBase& bar) {
    std::wstring text;
    bar.CategoryText(&text);
    return text;
}

std::wstring LabelOf(const sys::ZrRebarOwner& member) {
    std::wstring label;
    member.GetLabel(&label);
    return label;
}

// Gives an empty string instead of null, so the result can go straight into strcmp and the slab
// key.
const char* ClassNameOf(const sys::HandledObject& object) {
    const sys::ClassDescriptor* desc = object.GetClassDesc();
    return desc && desc->name ? desc->name : "";
}

// The whole name must match; a member whose name merely begins with 板 is grouped as an ordinary
// one.
bool IsSlab(const sys::ZrRebarOwner& member) {
    const wchar_t* name = member.DisplayName();
    return name && SameTextNoCase(name, L"板");
}

const sys::RebarRowTable* StoredRows(sys::InDatabase& database, std::uint64_t member, const std::wstring& name) {
    return database.RebarRows().FindRowTable(member, name.c_str());
}

// Numbers are compared exactly, without a tolerance, and the text as the whole buffer, including
// what lies behind its end.
bool SameVertex(const sys::RebarShapeVertex& a, const sys::RebarShapeVertex& b) {
    return a.flags == b.flags && a.x == b.x && a.y == b.y && a.bulge == b.bulge && a.length == b.length &&
           a.angle == b.angle && std::memcmp(a.text, b.text, sizeof a.text) == 0 &&
           a.secondLength == b.secondLength;
}

// The std::equal overload with both ends is needed here: shapes with different numbers of vertices
// compare as unequal instead of being read past the shorter one.
bool SameStoredRow(const sys::RebarRow& a, const sys::RebarRow& b) {
    return a.gradeDiameter.grade == b.gradeDiameter.grade && a.gradeDiameter.diameter == b.gradeDiameter.diameter &&
           a.count == b.count && a.name == b.name &&
           std::equal(a.shape.begin(), a.shape.end(), b.shape.begin(), b.shape.end(), SameVertex);
}

// The returned count is not yet multiplied by the sets; a caller that wants the product has to ask
// for them.
int CountIn(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition, std::uint16_t* sets = nullptr) {
    std::uint16_t multiplier = 0;
    const int count = bar.GetCountIn(&multiplier, partition);
    if (sets) *sets = multiplier;
    return count;
}

// The length of the bar's drawn shape, as the stirrup-only list sorts by it.
std::int32_t ShapeLength(const sys::ZrRebarBase& bar, const sys::PartitionObj* partition) {
    // The shape is described to a drawing that feeds the weigher, and the weigher's total is cut
    // to a whole number. The marks are declared first because the weigher keeps working with them.
    std::vector<JointMark> marks;
    ShapeWeightDraw weight(&marks);
    ShapeDraw draw(&weight, 10000, 10000, false);
    bar.DescribeShapeIn(&draw, 1000, 1000, partition);
    return static_cast<std::int32_t>(weight.TakeTotal());
}

// The keys of the group indices: texts folded as SameTextNoCase compares them, and the slab
// key as the slab search compares, exactly; U+0001 joins the two parts.
std::wstring Folded(const std::wstring& text) {
    // Keys narrow the search, and Flush compares label and text again. If folding kept apart two
    // texts that SameTextNoCase takes as equal, their groups would not find each other.
    std::wstring out(text.size(), L'\0');
    for (std::size_t i = 0; i < text.size(); ++i)
        out[i] = static_cast<wchar_t>(std::towlower(static_cast<wint_t>(text[i])));
    return out;
}

std::wstring LikeKey(const std::wstring& label, const std::wstring& text) {
    // The separator keeps the parts apart: without it, label "ab" with text "c" would share a key
    // with label "a" and text "bc".
    return Folded(label) + L'\x0001' + Folded(text);
}

// The like-group key of a group of bars that does not change: the like key, the number of bars
// and their shape keys in order. A slab's group takes bars as its members come and is filed under
// the like key alone, with U+0003.
std::wstring ShapedLikeKey(const std::wstring& label, const std::wstring& text, const std::vector<PrintGroupBar>& bars,
                           const sys::PartitionObj* partition, ShapeDraw2& record) {
    // Each step multiplies before adding, so the order of the bars counts: shapes A, B give A·k +
    // B, and B, A give B·k + A. The unsigned wrap is harmless, and so is a chance match, because
    // Flush still compares the shapes bar by bar.
    std::uint64_t shapes = 0;
    for (const PrintGroupBar& bar : bars)
        shapes = shapes * 0x9E3779B97F4A7C15ull + BarShapeKey(*bar.bar, partition, true, record);
    return LikeKey(label, text) + L'\x0002' + std::to_wstring(bars.size()) + L'\x0002' + std::to_wstring(shapes);
}

std::wstring GrowingLikeKey(const std::wstring& label, const std::wstring& text) {
    return LikeKey(label, text) + L'\x0003';
}

// The label is not folded, as slab labels must match exactly. Characters pass through unsigned
// char so that bytes above 127 do not turn negative when widened.
std::wstring SlabKey(const std::wstring& label, const char* className) {
    std::wstring key = label + L'\x0001';
    for (const char* c = className ? className : ""; *c; ++c) key += static_cast<wchar_t>(static_cast<unsigned char>(*c));
    return key;
}

// Returns a reference into the index, or to a shared empty list when the key is missing, so a
// search adds no entry. Flush is done with the list before AddGroup may append to it.
const std::vector<std::size_t>& LookUp(const std::unordered_map<std::wstring, std::vector<std::size_t>>& index,
                                       const std::wstring& key) {
    static const std::vector<std::size_t> none;
    const auto it = index.find(key);
    return it == index.end() ? none : it->second;
}

// Works on rows as AddMergedStirrup leaves them, with the bar's kind in pieceCount and its shape
// length in height. The order is kind, grade, diameter, then length.
bool MergedStirrupLess(const PrintRow& a, const PrintRow& b) {
    if (a.pieceCount != b.pieceCount) return a.pieceCount < b.pieceCount;
    sys::GradeDiameter ga, gb;
    a.bar->GetGradeDiameter(&ga);
    b.bar->GetGradeDiameter(&gb);
    if (ga.grade != gb.grade) return ga.grade < gb.grade;
    if (ga.diameter != gb.diameter) return ga.diameter < gb.diameter;
    return a.height < b.height;
}

} // namespace

// The drawing is exported when first asked for and kept in the row, so rows that are not shown
// cost nothing. One that comes out empty is tried again at the next call. An empty category text
// is passed as null.
const sys::VectorImage2& LayoutDrawing(const PrintRow& row) {
    if (row.kind == PrintRowKind::Layout && row.member && row.layout.IsEmpty()) {
        const std::wstring text = row.bar ? CategoryOf(*row.bar) : std::wstring();
        row.member->ExportLayout(text.empty() ? nullptr : text.c_str(), static_cast<sys::VectorImage*>(&row.layout));
    }
    return row.layout;
}

// A list whose rows were all deleted counts as none: the member prints as its twins do.
bool RebarRowListsEqual(sys::InDatabase& database, std::uint64_t member1, std::uint64_t member2,
                        const std::wstring& name) {
    const sys::RebarRowTable* a = StoredRows(database, member1, name);
    const sys::RebarRowTable* b = StoredRows(database, member2, name);
    const std::size_t na = a ? a->rows.size() : 0;
    const std::size_t nb = b ? b->rows.size() : 0;
    // Equal sizes are needed before the loop, which reads both lists by the same index. Rows are
    // compared by position, so the same rows in another order count as different, and so does a
    // null entry.
    if (na != nb) return false;
    for (std::size_t i = 0; i < na; ++i)
        if (!a->rows[i] || !b->rows[i] || !SameStoredRow(*a->rows[i], *b->rows[i])) return false;
    return true;
}

namespace {

// How far on the rows' walk asks for what it reads: the entry of a member, the member's object
// and its list of bars, and its bars once that list has come in.
constexpr std::size_t kEntryLookAhead = 12;
// The distances must fall from entry to bars, since each step reads what the one before asked for:
// at m = 0 the walk asks for entry 12, the member of entry 8 and the bars of entry 4.
constexpr std::size_t kListLookAhead = 8;
constexpr std::size_t kBarsLookAhead = 4;
// The lines asked for of a member or a bar object (the fields their classes lay after their
// bases' lie past the first), and at most of a member's list of bars.
constexpr unsigned kObjectLines = 4;
constexpr unsigned kListLines = 8;
constexpr std::size_t kObjectBytes = kObjectLines * 64;

} // namespace

// One member as read from the database, with the texts that sorting and grouping need, so each is
// fetched once for a build. The pointers are borrowed.
struct PrintRowSet::ListedMember {
    struct Bar {
        std::uint64_t id = 0; // 0 for a bar the member keeps itself
        sys::ZrRebarBase* bar = nullptr;
        std::wstring text;
    };
    std::uint64_t id = 0;
    sys::ZrRebarOwner* member = nullptr;
    std::wstring label;
    std::vector<Bar> bars; // the stored bars that are alive, in the member's order
    std::vector<Bar> looseBars;
};

// Keeps the order of the ids and leaves out members that are gone. With checkedOnly, members whose
// category is not checked are dropped before their bars are read; CollectMembers passes false
// because it has just emptied the categories.
std::vector<PrintRowSet::ListedMember> PrintRowSet::ListMembers(sys::InDatabase& database,
                                                                 const std::vector<std::uint64_t>& ids,
                                                                 bool checkedOnly) const {
    // Two walks in the order given: the members are asked for their bars, then the bars are
    // read, once their handles are known.
    std::vector<ListedMember> members;
    members.reserve(ids.size());
    PrintTableForm_RebarList collection;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        sys::ZrRebarOwner* member = LiveMember(database, ids[i]);
        if (!member || (checkedOnly && !PrintCategory::FindChecked(categories, member->DisplayName()))) continue;
        ListedMember listed;
        listed.id = ids[i];
        listed.member = member;
        // One collection serves all members, so it is emptied first; otherwise bars of the member
        // before would be listed again under this one.
        collection.Clear();
        member->CollectRebar(&collection, 0, partition);
        listed.bars.reserve(collection.barIds.size());
        for (std::uint64_t barId : collection.barIds)
            listed.bars.push_back({barId, nullptr, {}});
        for (sys::ZrRebarBase* object : collection.looseBars)
            listed.looseBars.push_back({0, object, {}});
        members.push_back(std::move(listed));
    }
    for (std::size_t m = 0; m < members.size(); ++m) {
        ListedMember& listed = members[m];
        // Dead bars are squeezed out in place. For bars 5, 7 and 9 with 7 erased, 9 moves into
        // slot 1 and the list is cut to 2. The write position never passes the read position, so
        // no unread entry is overwritten.
        std::size_t alive = 0;
        for (ListedMember::Bar& bar : listed.bars) {
            sys::ZrRebarBase* object = LiveBar(database, bar.id);
            if (!object) continue;
            ListedMember::Bar& kept = listed.bars[alive++];
            kept.id = bar.id;
            kept.bar = object;
            kept.text = CategoryOf(*object);
        }
        listed.bars.resize(alive);
        for (ListedMember::Bar& object : listed.looseBars)
            object.text = CategoryOf(*object.bar);
        listed.label = LabelOf(*listed.member);
    }
    return members;
}

// Results of an earlier run are cleared before anything is checked. With no picked members it
// returns there and leaves the categories as they were; a null database with members to list
// throws a plain C string.
void PrintRowSet::CollectMembers(sys::InDatabase* database) {
    sortedMemberIds.clear();
    rows.clear();
    ClearGroups();
    skippedBars.clear();
    if (memberIds.empty()) return;
    if (!database) throw "err";
    categories.clear();

    struct Listed {
        // Position in members, which is not itself reordered.
        std::size_t index;
        MemberPrintKey key;
    };
    std::vector<Listed> listed;
    std::vector<ListedMember> members = ListMembers(*database, memberIds, false);
    for (std::size_t index = 0; index < members.size(); ++index) {
        const ListedMember& entry = members[index];
        sys::ZrRebarOwner* member = entry.member;
        const std::uint64_t id = entry.id;
        // Set once the member has something to print: a stored bar, a loose bar, or a non-empty
        // stored row list under "*". Members with none are left out of the sorted ids.
        int contents = 0;
        PrintCategory* category = nullptr;
        for (const ListedMember::Bar& bar : entry.bars) {
            // The category is looked up at the first bar, so a member without bars adds none.
            // Texts starting with & name shared groups and do not become sub-kinds.
            if (!category) category = &PrintCategory::ForMember(categories, member->DisplayName());
            if (bar.text.empty() || bar.text[0] != L'&') PrintCategory::AddSubKind(*category, bar.text);
            contents = 1;
        }
        if (!entry.looseBars.empty()) {
            if (!category) category = &PrintCategory::ForMember(categories, member->DisplayName());
            contents = 1;
        }
        if (const sys::RebarRowTable* stored = StoredRows(*database, id, L"*"); stored && !stored->rows.empty())
            contents = 1;
        if (contents == 0) continue;
        listed.push_back(Listed{index, MemberPrintKey{MemberPrintRank(member->DisplayName(), ClassNameOf(*member)),
                                                      sys::NaturalKey(entry.label.c_str(), nullptr)}});
    }
    for (PrintCategory& category : categories) {
        if (SameTextNoCase(category.name, L"柱")) {
            // Added after all members have been read, so it comes last among the sub-kinds, and
            // starts unchecked. BuildRowsOf finds it again by this exact name to decide on layout
            // rows.
            category.subKinds.push_back(PrintSubKind{L"排布图", false});
            break;
        }
    }
    // A stable sort, so members with equal rank and label stay in the order they were picked.
    std::stable_sort(listed.begin(), listed.end(),
                     [](const Listed& a, const Listed& b) { return MemberPrintLess(a.key, b.key); });
    // The entries stay in pick order, as their blocks were made, and are freed in it.
    std::vector<std::size_t> order;
    // The sorted result is kept twice: as indices for the build below and as ids for later
    // BuildRows calls, which can then skip the sorting.
    order.reserve(listed.size());
    for (const Listed& entry : listed) {
        sortedMemberIds.push_back(members[entry.index].id);
        order.push_back(entry.index);
    }
    BuildRowsOf(*database, members, order);
}

// Two reusable shape recordings, one for each side of a comparison, handed from call to call so
// that they need not be made for each pair. Their contents do not last: the first one also serves
// to compute the keys.
struct PrintRowSet::ShapeRecords {
    ShapeDraw2 first;
    ShapeDraw2 second;
};

// Closes a run of bars with one category text. An ordinary member's run either adds a piece to a
// group with equal bars or starts a new group. A slab's run is merged bar by bar into the group
// with its label and class. Each way out leaves pending empty, ready for the next run.
void PrintRowSet::Flush(sys::InDatabase& database, sys::ZrRebarOwner* member, const std::wstring& memberLabel,
                        const std::wstring& text, std::vector<PrintGroupBar>& pending, ShapeRecords& records) {
    if (pending.empty()) return;
    // Members without a label share this one, so equal ones among them can be joined as well.
    const std::wstring label = memberLabel.empty() ? std::wstring(L"未知") : memberLabel;
    if (!IsSlab(*member)) {
        // The groups of the same bars' shapes and those of slabs, in creation order.
        std::wstring shapedKey = ShapedLikeKey(label, text, pending, partition, records.first);
        const std::vector<std::size_t>& shaped = LookUp(likeGroups_, shapedKey);
        const std::vector<std::size_t>& growing = LookUp(likeGroups_, GrowingLikeKey(label, text));
        std::vector<std::size_t> candidates;
        // Both lists are ascending, because AddGroup appends rising indices, and std::merge relies
        // on it. From {2, 7} and {4} come 2, 4, 7, so the earliest group that fits takes the run,
        // whichever list it was in.
        std::merge(shaped.begin(), shaped.end(), growing.begin(), growing.end(), std::back_inserter(candidates));
        for (std::size_t index : candidates) {
            PrintGroup& group = groups[index];
            if (!SameTextNoCase(group.label, label) || !SameTextNoCase(group.categoryText, text)) continue;
            // A slab group's key says nothing about its number of bars, so the size is tested
            // here. It also guards what follows: pending is not empty, so front() exists, and both
            // lists can be read by one index.
            if (group.bars.size() != pending.size()) continue;
            const std::uint64_t firstOwner = group.bars.front().bar ? group.bars.front().bar->OwnerId() : 0;
            // Stored rows print once for the group, from its first member, so a member whose own
            // stored rows differ must not join.
            if (!RebarRowListsEqual(database, firstOwner, member->Handle(), text)) continue;
            bool equal = true;
            for (std::size_t i = 0; equal && i < pending.size(); ++i)
                equal = BarsHaveSameShape(*group.bars[i].bar, *pending[i].bar, partition, true, records.first,
                                          records.second);
            if (!equal) continue;
            // The run's bars are dropped and just counted as one more piece: three equal members
            // end as one group with a pieceCount of 3.
            ++group.pieceCount;
            pending.clear();
            return;
        }
        PrintGroup group{member, label, text, 1, std::move(pending)};
        // A total of 0 marks the bar as not counted yet, so whoever needs the number asks the bar
        // itself. The key was computed above, before pending was moved away.
        for (PrintGroupBar& bar : group.bars)
            bar.total = 0;
        AddGroup(std::move(group), std::move(shapedKey));
        pending.clear();
        return;
    }
    const char* className = ClassNameOf(*member);
    // For slabs the counts grow instead of the pieces: pieceCount stays 1. The index finds the
    // groups, and label and class are then compared exactly.
    for (std::size_t index : LookUp(slabGroups_, SlabKey(label, className))) {
        PrintGroup& group = groups[index];
        if (group.label != label || std::strcmp(ClassNameOf(*group.member), className) != 0) continue;
        for (PrintGroupBar& added : pending) {
            const int count = CountIn(*added.bar, partition);
            bool merged = false;
            for (PrintGroupBar& bar : group.bars) {
                // A bar joins a line when its member's label and its shape both match: counts of
                // 12 and 8 become one line of 20.
                if (LabelOf(*bar.member) == LabelOf(*added.member) &&
                    BarsHaveSameShape(*bar.bar, *added.bar, nullptr, false, records.first, records.second)) {
                    bar.total += count;
                    merged = true;
                    break;
                }
            }
            // Appended after the inner loop has ended, so the loop's iterators are not disturbed.
            // Later bars of the same run can already match the new line.
            if (!merged) group.bars.push_back(PrintGroupBar{added.bar, added.member, count});
        }
        pending.clear();
        return;
    }
    PrintGroup group{member, label, text, 1, {}};
    // The first run of a slab group gets one line per bar, without comparing them with each other;
    // bars of later runs join the first line that fits.
    for (PrintGroupBar& added : pending)
        group.bars.push_back(PrintGroupBar{added.bar, added.member, CountIn(*added.bar, partition)});
    // Filed under the key without count and shapes, since later runs may still add bars and would
    // make such a key stale.
    AddGroup(std::move(group), GrowingLikeKey(label, text));
    pending.clear();
}

// The indices hold positions in groups, so all three must be emptied together.
void PrintRowSet::ClearGroups() {
    groups.clear();
    likeGroups_.clear();
    slabGroups_.clear();
}

// The order matters: the position is taken before the group is appended, and the slab key is read
// from the group before it is moved. Every group goes into both indices.
void PrintRowSet::AddGroup(PrintGroup group, std::wstring likeKey) {
    const std::size_t index = groups.size();
    likeGroups_[std::move(likeKey)].push_back(index);
    slabGroups_[SlabKey(group.label, ClassNameOf(*group.member))].push_back(index);
    groups.push_back(std::move(group));
}

// Adds the count to an equal stirrup's row or starts a new one. Bars of kind 0 and empty counts
// are passed over. Until the rows have been sorted, pieceCount holds the kind and height the shape
// length; BuildRowsOf resets both at its end.
void PrintRowSet::AddMergedStirrup(sys::ZrRebarBase* bar, sys::ZrRebarOwner* member, std::int32_t count) {
    const int kind = bar->Kind();
    if (kind == 0 || count == 0) return;
    for (PrintRow& row : rows) {
        if (row.pieceCount == kind && BarsHaveSameShape(*row.bar, *bar, nullptr, false)) {
            row.barCount += count;
            return;
        }
    }
    PrintRow row;
    row.kind = PrintRowKind::MergedStirrup;
    row.bar = bar;
    row.member = member;
    row.pieceCount = kind;
    row.barCount = count;
    row.height = ShapeLength(*bar, partition);
    rows.push_back(std::move(row));
}

// Leaves sortedMemberIds and categories alone, so it can be called after each change of the check
// marks. The members come back already sorted, which is why the order passed on is simply 0, 1, 2
// and so on.
void PrintRowSet::BuildRows(sys::InDatabase* database) {
    rows.clear();
    ClearGroups();
    skippedBars.clear();
    if (sortedMemberIds.empty()) return;
    if (!database) throw "err";
    const std::vector<ListedMember> members = ListMembers(*database, sortedMemberIds, true);
    std::vector<std::size_t> order(members.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    BuildRowsOf(*database, members, order);
}

void PrintRowSet::BuildRowsOf(sys::InDatabase& database, const std::vector<ListedMember>& members,
                              const std::vector<std::size_t>& order) {
    RebarListGroups shared;
    std::vector<PrintGroupBar> pending;
    ShapeRecords records;
    for (std::size_t m = 0; m < order.size(); ++m) {
        // The entries are taken in print order, out of the order they and the members' objects
        // and bars lie in: ask for the entry some steps on, then for the member, its list of bars
        // and its label once the entry is in, and for the bars once that list is in. (Asked here,
        // not in a function of their own: the compiler takes a function that only asks for
        // having no effect and drops its calls.)
        if (m + kEntryLookAhead < order.size())
            sys::PrefetchLines(&members[order[m + kEntryLookAhead]], sizeof(ListedMember), 2);
        if (m + kListLookAhead < order.size()) {
            const ListedMember& ahead = members[order[m + kListLookAhead]];
            sys::PrefetchLines(ahead.member, kObjectBytes, kObjectLines);
            sys::PrefetchLines(ahead.bars.data(), ahead.bars.size() * sizeof(ListedMember::Bar), kListLines);
            sys::PrefetchLines(ahead.looseBars.data(), ahead.looseBars.size() * sizeof(ListedMember::Bar), kListLines);
            sys::PrefetchLines(ahead.label.data(), ahead.label.size() * sizeof(wchar_t), 1);
        }
        if (m + kBarsLookAhead < order.size()) {
            const ListedMember& ahead = members[order[m + kBarsLookAhead]];
            for (const ListedMember::Bar& bar : ahead.bars)
                sys::PrefetchLines(bar.bar, kObjectBytes, kObjectLines);
            for (const ListedMember::Bar& bar : ahead.looseBars)
                sys::PrefetchLines(bar.bar, kObjectBytes, kObjectLines);
        }
        const ListedMember& listed = members[order[m]];
        sys::ZrRebarOwner* member = listed.member;
        // CollectMembers passes members of every category, so the check mark is tested here even
        // though BuildRows has filtered by it already.
        const PrintCategory* category = PrintCategory::FindChecked(categories, member->DisplayName());
        if (!category) continue;
        std::wstring current = L"*";
        // Gathers neighbouring bars with the same text and flushes when the text changes. Texts
        // "", "A", "A", "" make three runs, "*", "A" and "*". If the first bar already differs
        // from "*", the flush finds pending empty and does nothing.
        auto append = [&](sys::ZrRebarBase* bar, std::wstring text) {
            if (text.empty()) text = L"*";
            if (!SameTextNoCase(text, current)) {
                Flush(database, member, listed.label, current, pending, records);
                current = text;
            }
            pending.push_back(PrintGroupBar{bar, member, 0});
        };
        for (const ListedMember::Bar& bar : listed.bars) {
            // Shared bars are handed over as objects; a stored one with such a text is left
            // out and reported rather than ending the whole print.
            if (!bar.text.empty() && bar.text[0] == L'&') {
                skippedBars.push_back(bar.id);
                continue;
            }
            if (!PrintCategory::IsSubKindChecked(*category, bar.text)) continue;
            append(bar.bar, bar.text);
        }
        for (const ListedMember::Bar& object : listed.looseBars) {
            // The counterpart of the loop above: of the loose bars, those with an & text are taken
            // and the others passed over.
            if (object.text.empty() || object.text[0] != L'&') continue;
            // A bar the shared groups do not accept is printed with its member instead, under its
            // & text.
            if (!shared.AddBar(object.text.c_str(), listed.label, object.bar, partition, true))
                append(object.bar, object.text);
        }
        // Closes the member's last run; without it those bars would be filed under the next
        // member.
        Flush(database, member, listed.label, current, pending, records);
    }

    bool layout = false;
    // Reads the first 柱 category, the same one CollectMembers gave the sub-kind to. The switch
    // then holds for groups of any category.
    for (const PrintCategory& category : categories) {
        if (!SameTextNoCase(category.name, L"柱")) continue;
        for (const PrintSubKind& sub : category.subKinds)
            if (sub.name == L"排布图") {
                layout = sub.checked;
                break;
            }
        break;
    }

    // Gives null when the owner is gone; the header text of such a row is then empty.
    auto ownerOf = [&](sys::ZrRebarBase* bar) { return LiveMember(database, bar->OwnerId()); };
    if (!stirrupOnly) {
        for (const PrintGroup& group : groups) {
            PrintRow header;
            header.kind = PrintRowKind::MemberHeader;
            // Groups are made from runs that are not empty, so a first bar exists.
            header.bar = group.bars.front().bar;
            header.member = group.member;
            header.pieceCount = group.pieceCount;
            rows.push_back(header);
            if (layout) {
                const std::wstring text = CategoryOf(*header.bar);
                // Called without an image, it just tells whether there is a layout to show;
                // LayoutDrawing makes the drawing when the row is needed.
                if (group.member->ExportLayout(text.empty() ? nullptr : text.c_str(), nullptr)) {
                    PrintRow row = header;
                    row.kind = PrintRowKind::Layout;
                    rows.push_back(row);
                }
            }
            for (const PrintGroupBar& bar : group.bars) {
                PrintRow row;
                row.kind = PrintRowKind::Bar;
                row.bar = bar.bar;
                row.member = group.member;
                row.pieceCount = group.pieceCount;
                // A slab line brings its added-up total. For other bars this is 0, and the cell
                // texts ask the bar for its count and sets.
                row.barCount = bar.total;
                rows.push_back(row);
            }
            // Read from the group's first member alone; Flush let others join only when their
            // stored rows were the same.
            if (const sys::RebarRowTable* stored = StoredRows(database, group.member->Handle(), group.categoryText)) {
                for (const auto& storedRow : stored->rows) {
                    PrintRow row;
                    row.kind = PrintRowKind::StoredRow;
                    // The table goes on owning the stored row, so the print row must not outlive
                    // it.
                    row.storedRow = storedRow.get();
                    row.member = group.member;
                    row.pieceCount = group.pieceCount;
                    rows.push_back(row);
                }
            }
        }
        if (!shared.Empty()) {
            shared.Sort(&database);
            for (const RebarListGroup& group : shared.Groups()) {
                if (group.items.empty()) continue;
                PrintRow header;
                header.kind = PrintRowKind::MemberHeader;
                header.bar = group.items.front().bar;
                header.member = ownerOf(header.bar);
                rows.push_back(header);
                for (const RebarListItem& item : group.items) {
                    PrintRow row;
                    row.kind = PrintRowKind::Bar;
                    row.bar = item.bar;
                    row.member = ownerOf(item.bar);
                    // Here the item's multiplier takes the place of a group's number of equal
                    // members.
                    row.pieceCount = item.memberMultiplier;
                    row.barCount = item.count;
                    rows.push_back(row);
                }
            }
        }
        // The rest builds the stirrup-only list, which has no header, layout or stored rows.
        return;
    }

    for (PrintGroup& group : groups) {
        for (PrintGroupBar& bar : group.bars) {
            if (bar.bar->Kind() == 0) continue;
            // Fills in totals still left at 0, with the sets multiplied in: count 10 and 2 sets
            // give 20, and a group of 3 pieces passes on 60. Totals already summed for slabs are
            // used as they are.
            if (bar.total == 0) {
                std::uint16_t sets = 0;
                bar.total = CountIn(*bar.bar, partition, &sets);
                if (sets > 1) bar.total *= sets;
            }
            AddMergedStirrup(bar.bar, group.member, group.pieceCount * bar.total);
        }
    }
    for (const RebarListGroup& group : shared.Groups())
        for (const RebarListItem& item : group.items)
            if (item.bar->Kind() != 0) AddMergedStirrup(item.bar, ownerOf(item.bar), item.count);
    // Must come before the loop below, which wipes the kind and length it sorts by.
    std::stable_sort(rows.begin(), rows.end(), MergedStirrupLess);
    for (PrintRow& row : rows) {
        // Gives the borrowed fields their usual meaning again: barCount now covers all pieces, so
        // the row stands for one, and the height is no longer the shape length.
        row.pieceCount = 1;
        row.height = 0;
    }
}

} // namespace host::print
