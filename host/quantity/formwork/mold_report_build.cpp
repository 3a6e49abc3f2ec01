// The formwork report's rows: a floor's report (summary rows, the column-title row, the
// members' rows by partition, the supplementary polylines) and the building's totals.
#include <algorithm>
#include <unordered_map>

#include "host/quantity/formwork/floor_mold_data.h"
#include "host/quantity/formwork/mold_data_store.h"
#include "host/quantity/formwork/mold_report_table.h"
#include "host/quantity/formwork/mold_table_form.h"
#include "host/quantity/formwork/run_mold_calculation.h"
#include "host/quantity/formwork/unmeasured_members.h"
#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/ui/text/natural_key.h"

namespace {

// The member material property: the ASCII letters M, A, T, L read as a little-endian
// 32-bit number; its answer is a wide text (std::wstring).
constexpr int kMaterialProperty = 0x4C54414D;

sys::InDatabase* Database() {
    sys::DocumentA* document = theAppF.document;
    return document ? document->GetInDatabase() : nullptr;
}

// Gives null both for an id the database does not know and for an erased object, so callers need a
// single test.
sys::HandledObject* LiveObject(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    return object && !object->IsErased() ? object : nullptr;
}

// The kind test must come before the static_cast, which checks nothing itself; a live object of
// another kind gives null.
const sys::ZrRebarOwner* LiveMember(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = LiveObject(database, id);
    return object && object->IsKindOfName("ZrRebarOwner") ? static_cast<const sys::ZrRebarOwner*>(object) : nullptr;
}

// A member without a material text falls back to "C" followed by its grade number. The result is
// the key under which volumes are added up, so equal texts share one total.
std::wstring MaterialOf(const sys::ZrRebarOwner& member) {
    std::wstring material;
    if (member.GetProperty(kMaterialProperty, &material) && !material.empty()) return material;
    return L"C" + std::to_wstring(member.ConcreteGrade());
}

std::wstring MaterialOf(const sys::ZrMoldPolyline& polyline) {
    return polyline.Material().empty() ? std::wstring(L"未知") : polyline.Material();
}

std::wstring LabelOf(const sys::ZrRebarOwner& member) {
    std::wstring label;
    member.GetLabel(&label);
    return label;
}

// The floor's supplementary polylines, in the order of its entity list.
std::vector<const sys::ZrMoldPolyline*> Polylines(sys::InDatabase& database, const sys::InBlockTable& floor) {
    std::vector<const sys::ZrMoldPolyline*> out;
    for (const sys::EntityTable& entry : floor.Entries()) {
        sys::HandledObject* object = LiveObject(database, entry.handle);
        if (object && object->IsKindOfName("ZrMoldPolyline")) out.push_back(static_cast<sys::ZrMoldPolyline*>(object));
    }
    return out;
}

// The members' labels in order, joined with "、"; past ten of them, the count of the rest.
std::wstring LabelList(sys::InDatabase& database, const std::vector<std::uint64_t>& ids) {
    // Ids that no longer lead to a live member are dropped here, so the list can be shorter than
    // the ids passed in. The sort compares plain characters, so "10" comes before "2", unlike the
    // natural order of the report rows.
    std::vector<std::wstring> names;
    for (std::uint64_t id : ids)
        if (const sys::ZrRebarOwner* member = LiveMember(database, id)) {
            const std::wstring label = LabelOf(*member);
            names.push_back(label.empty() ? std::wstring(L"未编号构件") : label);
        }
    std::sort(names.begin(), names.end());
    constexpr std::size_t kNamed = 10;
    std::wstring labels;
    for (std::size_t i = 0; i < names.size() && i < kNamed; ++i) {
        if (!labels.empty()) labels += L"、";
        labels += names[i];
    }
    // The number counts all the names, including the ten already shown: twelve members give ten
    // labels followed by 12.
    if (names.size() > kNamed) labels += L"等" + std::to_wstring(names.size()) + L"个构件";
    return labels;
}

// What the report says above its rows when formulas are out of date.
std::wstring StaleNotice(sys::InDatabase& database, const std::vector<std::uint64_t>& stale) {
    if (stale.empty()) return {};
    return L"计算后已修改：" + LabelList(database, stale) + L"，其模板量已过期，请选中这些构件重新“计算模板”";
}

// And when members of the floor have no formulas at all: the report would leave them out
// without a word.
std::wstring UnmeasuredNotice(sys::InDatabase& database, const sys::InBlockTable* floor, const FloorMoldData& data) {
    if (!floor) return {};
    const std::vector<std::uint64_t> unmeasured = UnmeasuredMembers(database, *floor, data);
    if (unmeasured.empty()) return {};
    return L"未计算模板：" + LabelList(database, unmeasured) + L"，请选中这些构件“计算模板”";
}

// The value of a formula that should count: 0 for an empty or failing one.
double Positive(const std::wstring& text) {
    // A negative result is passed on as it is; the callers add a value only when it is above 0.
    double value = 0;
    if (text.empty() || !MoldTableForm::MTable::Evaluate(text, value)) return 0;
    return value;
}

// A new name goes to the end, so the totals keep the order in which names were first met, and
// ShowTotals shows its rows in that order.
void AddNamedTotal(MoldTableForm::NamedTotals& totals, const std::wstring& name, double value) {
    for (auto& [n, v] : totals)
        if (n == name) {
            v += value;
            return;
        }
    totals.emplace_back(name, value);
}

// One live member while a floor's report is being built. The values and failed lists run parallel
// to the entries, one item for each, and the detail rows rely on the shared index. The entries
// pointer leads into the floor's own record, not to a copy.
struct MemberRecord {
    sys::NaturalKey key{nullptr, nullptr};
    std::wstring label;
    std::uint64_t id = 0;
    FloorMoldData::EntryList* entries = nullptr;
    int family = 5;
    std::wstring material;
    std::vector<double> values;
    std::vector<bool> failed;
};

} // namespace

// Only the first character decides, so any name that begins with 梁 gives 2. Null, an empty name
// and an unknown first character all give 5. The number is also the sort rank in the report and
// the index into the family totals and names, so it must stay within 0 to 5.
int MoldFamily(const wchar_t* displayName) {
    if (!displayName) return 5;
    switch (displayName[0]) {
    case L'柱': return 0;
    case L'墙': return 1;
    case L'梁': return 2;
    case L'板': return 3;
    case L'基': return 4;
    default: return 5;
    }
}

// A number outside 0 to 5 gets the name of the last family instead of reading past the array.
const wchar_t* MoldFamilyName(int family) {
    static const wchar_t* const kNames[] = {L"柱", L"墙", L"梁", L"板", L"基础", L"其它"};
    return family >= 0 && family < 6 ? kNames[family] : kNames[5];
}

// Builds the table in one pass over the record: formulas are evaluated and totalled first, then
// the summary rows, the column titles and the detail rows are appended in display order. Member
// rows point into the record's formulas, so the record must outlive the rows, and its entry lists
// must not be resized while the rows are in use.
void MoldTableForm::ShowFloor(FloorMoldData& data, int mode) {
    MTable& table = *table_;
    table.rows.clear();
    table.mode = mode;
    const bool concrete = mode == MTable::kConcrete;
    sys::InDatabase* database = Database();
    // The floor stays null when its id is unknown, erased or not a block table. The member rows
    // are still built then; only the floor's name, the polylines and the notice about unmeasured
    // members drop out.
    auto* floor = database ? dynamic_cast<sys::InBlockTable*>(LiveObject(*database, data.floorId)) : nullptr;
    // The refresh is handed the record itself, so it has to run before the formulas are evaluated
    // and pointed to below.
    table.notice = database ? StaleNotice(*database, RefreshMoldQuantities(*database, data)) : std::wstring();
    if (database) {
        const std::wstring unmeasured = UnmeasuredNotice(*database, floor, data);
        if (!unmeasured.empty()) table.notice += (table.notice.empty() ? L"" : L"；") + unmeasured;
    }

    // The material totals keep the order of a hash map keyed by the material text.
    std::unordered_map<std::wstring, double> materials;
    // Indexed by the family number of MoldFamily; filled only in the formwork mode, while the
    // concrete mode adds up by material.
    double familyTotals[6] = {};

    // Supplementary polylines.
    std::vector<MoldReportRow> supplement;
    double supplementTotal = 0;
    if (database && floor) {
        for (const sys::ZrMoldPolyline* polyline : Polylines(*database, *floor)) {
            MoldReportRow row;
            row.kind = kMoldRowDetail;
            row.name = polyline->Name();
            row.memberId = polyline->Handle();
            row.material = MaterialOf(*polyline);
            row.group = 5;
            if (concrete)
                polyline->VolumeFormulaText(row.ownFormula);
            else
                polyline->AreaFormulaText(row.ownFormula);
            double value = 0;
            // A polyline whose formula fails or comes out negative keeps its row but counts as 0.
            // Unlike a member's entry, it is not marked as failed.
            if (!MTable::Evaluate(row.ownFormula, value) || value < 0) value = 0;
            row.value = value;
            supplementTotal += value;
            // A polyline brings its material into the summary only with a positive volume, whereas
            // a member's material is listed even at 0.
            if (concrete && value > 0) materials[row.material] += value;
            supplement.push_back(std::move(row));
        }
    }

    // Member records, ordered by family and then by the natural order of their labels.
    std::vector<MemberRecord> records;
    if (database) {
        for (auto& [id, entries] : data.members) {
            const sys::ZrRebarOwner* member = LiveMember(*database, id);
            // The record can still hold members erased since their calculation; they get no row
            // and add to no total.
            if (!member) continue;
            MemberRecord record;
            record.label = LabelOf(*member);
            record.id = id;
            record.entries = &entries;
            record.family = MoldFamily(member->DisplayName());
            if (concrete) {
                record.material = MaterialOf(*member);
                // Makes the summary row for this material appear even when none of the member's
                // volume formulas yields anything.
                materials.try_emplace(record.material, 0.0);
            }
            for (const MoldEntry& entry : entries) {
                const std::wstring& formula = concrete ? entry.volumeFormula : entry.areaFormula;
                double value = 0;
                bool failed = false;
                // An empty formula is not a failure: it keeps the value 0 and adds nothing. One
                // that does not evaluate is shown with -1 and the failed mark, and the -1 never
                // reaches the totals.
                if (!formula.empty()) {
                    if (!MTable::Evaluate(formula, value)) {
                        value = -1;
                        failed = true;
                    } else if (concrete) {
                        materials[record.material] += value;
                    } else {
                        familyTotals[record.family] += value;
                    }
                }
                // Pushed for empty and failing formulas too, otherwise the values would slip
                // against the entries they belong to.
                record.values.push_back(value);
                record.failed.push_back(failed);
            }
            records.push_back(std::move(record));
        }
    }
    for (MemberRecord& record : records) record.key.Parse(record.label.c_str(), nullptr);
    // Members with equal family and label keep the order of the record's map, so the report comes
    // out the same on each showing.
    std::stable_sort(records.begin(), records.end(), [](const MemberRecord& a, const MemberRecord& b) {
        if (a.family != b.family) return a.family < b.family;
        return a.key.Less(b.key);
    });

    table.title.clear();
    // The building's name may be null, which a std::wstring cannot be assigned from.
    if (database) table.title = database->CurrentBuilding().Name() ? database->CurrentBuilding().Name() : L"";
    if (floor) table.title += floor->Name();
    table.title += concrete ? L"砼量" : L"模板量";

    // Summary rows.
    double grand = 0;
    if (concrete) {
        for (const auto& [material, total] : materials) {
            MoldReportRow row;
            row.kind = kMoldRowSummary;
            row.name = material;
            row.value = total;
            table.rows.push_back(row);
            grand += total;
        }
    } else {
        for (int family = 0; family < 6; ++family) {
            // A family without a positive total gets no row and is also left out of the grand
            // total, which therefore equals the sum of the rows shown.
            if (familyTotals[family] <= 0) continue;
            MoldReportRow row;
            row.kind = kMoldRowSummary;
            row.name = MoldFamilyName(family);
            row.value = familyTotals[family];
            row.group = family;
            table.rows.push_back(row);
            grand += familyTotals[family];
        }
        // The row depends on there being polylines, not on their total, so it can show 0. The
        // concrete mode has no such row, since the polylines' volumes are already in the material
        // totals.
        if (!supplement.empty()) {
            MoldReportRow row;
            row.kind = kMoldRowSummary;
            row.name = L"补充量";
            row.value = supplementTotal;
            table.rows.push_back(row);
            grand += supplementTotal;
        }
    }
    // With nothing counted there is no total row at all.
    if (grand > 0) {
        MoldReportRow row;
        row.kind = kMoldRowSummary;
        row.name = L"总计";
        row.value = grand;
        // The value -1 lies outside the family numbers, so the total row belongs to no family.
        row.group = -1;
        table.rows.push_back(row);
    }
    // Added even when no rows follow, so the table of a floor without members still has its column
    // titles.
    MoldReportRow columnTitle;
    columnTitle.kind = kMoldRowColumnTitle;
    table.rows.push_back(columnTitle);

    // Detail rows by partition, partition 0 first and without a heading.
    std::vector<MoldReportRow> details;
    for (const MemberRecord& record : records) {
        // One row for each entry: a member measured in three partitions appears three times, and
        // the sort below takes its rows apart.
        for (std::size_t i = 0; i < record.entries->size(); ++i) {
            MoldEntry& entry = (*record.entries)[i];
            MoldReportRow row;
            row.kind = kMoldRowDetail;
            row.partition = entry.partition;
            row.name = record.label;
            row.memberId = record.id;
            row.value = record.values[i];
            row.failed = record.failed[i];
            // The row points at the stored formula text, while a polyline's row carries its text
            // in ownFormula.
            row.formula = concrete ? &entry.volumeFormula : &entry.areaFormula;
            row.material = record.material;
            row.group = record.family;
            details.push_back(std::move(row));
        }
    }
    // The sort must be stable: within a partition it keeps the order by family and label made
    // above.
    std::stable_sort(details.begin(), details.end(),
                     [](const MoldReportRow& a, const MoldReportRow& b) { return a.partition < b.partition; });
    table.rows.reserve(table.rows.size() + details.size() + supplement.size() + 50);
    // Starting at 0 is what leaves partition 0 without a heading. Rows counting 3 and 4 in
    // partition 0, 5 and 6 in partition 1 and 7 in partition 2 give: 3, 4, a heading of 11, 5, 6,
    // a heading of 7, 7. The subtotal of partition 0 is written nowhere.
    int current = 0;
    // An index, not a pointer, because appending rows may move the vector's storage. It is -1
    // until the first heading exists.
    std::ptrdiff_t heading = -1;
    double subtotal = 0;
    for (MoldReportRow& row : details) {
        if (row.partition == current) {
            subtotal += row.Counted();
        } else {
            // A heading stands above its rows, so its value is known only when the next partition
            // begins and is filled in afterwards.
            if (heading >= 0) table.rows[static_cast<std::size_t>(heading)].value = subtotal;
            MoldReportRow head;
            head.kind = kMoldRowHeading;
            head.partition = row.partition;
            heading = static_cast<std::ptrdiff_t>(table.rows.size());
            table.rows.push_back(head);
            current = row.partition;
            subtotal = row.Counted();
        }
        table.rows.push_back(std::move(row));
    }
    // No further partition comes to close the last heading, so it is closed here; without this it
    // would not get its subtotal.
    if (heading >= 0) table.rows[static_cast<std::size_t>(heading)].value = subtotal;

    // The polylines come after all partitions under a heading of their own. It carries partition
    // 0, but its sum holds the polylines alone.
    if (!supplement.empty()) {
        MoldReportRow head;
        head.kind = kMoldRowHeading;
        head.partition = 0;
        for (const MoldReportRow& row : supplement) head.value += row.value;
        table.rows.push_back(head);
        for (MoldReportRow& row : supplement) table.rows.push_back(std::move(row));
    }

    // Both pointers are kept in the table beyond this call and are not owned by it; the record
    // dies with ClearMoldData.
    table.floor = floor;
    table.floorData = &data;
    // Handed over last, once rows, title and notice are complete.
    grid_.SetDocument(&table);
}

// Both lists of totals are worked out afresh whatever the mode, which only chooses the one put
// into the table. A floor's formulas count as its record holds them.
void MoldTableForm::ShowTotals(int mode) {
    formworkTotals_.clear();
    concreteTotals_.clear();
    sys::InDatabase* database = Database();
    if (database) {
        sys::InFloors& building = database->CurrentBuilding();
        std::vector<sys::InBlockTable*> floors;
        for (std::uint64_t id : building.Floors())
            if (auto* floor = dynamic_cast<sys::InBlockTable*>(LiveObject(*database, id))) floors.push_back(floor);
        for (sys::InBlockTable* floor : floors) {
            // A floor not asked for before is read from its file here, so the first showing of the
            // totals may read one file for each floor.
            FloorMoldData& data = GetFloorMoldData(floor->Handle());
            // A floor that stands for several equal storeys counts that many times.
            const double storeys = std::max<int>(1, floor->RepeatCount());
            for (const auto& [id, entries] : data.members) {
                const sys::ZrRebarOwner* member = LiveMember(*database, id);
                if (!member) continue;
                const std::wstring family = MoldFamilyName(MoldFamily(member->DisplayName()));
                const std::wstring material = MaterialOf(*member);
                for (const MoldEntry& entry : entries) {
                    const double area = Positive(entry.areaFormula);
                    // An area of 12.5 on a floor that repeats three times adds 37.5 to its family.
                    // A value of 0 or less adds nothing and does not create a name.
                    if (area > 0) AddNamedTotal(formworkTotals_, family, area * storeys);
                    const double volume = Positive(entry.volumeFormula);
                    if (volume > 0) AddNamedTotal(concreteTotals_, material, volume * storeys);
                }
            }
        }
        // A second pass, made after the members of all floors, so that 补充量 is appended behind
        // every family name. In one joint pass it would land between the families of the first
        // floor and those met later.
        for (sys::InBlockTable* floor : floors) {
            // Must be the same factor as for the members; a repeat count of 0 or below is taken as
            // 1, so the floor still counts once.
            const double storeys = std::max<int>(1, floor->RepeatCount());
            for (const sys::ZrMoldPolyline* polyline : Polylines(*database, *floor)) {
                std::wstring area;
                polyline->AreaFormulaText(area);
                if (const double value = Positive(area); value > 0)
                    AddNamedTotal(formworkTotals_, L"补充量", value * storeys);
                std::wstring volume;
                polyline->VolumeFormulaText(volume);
                // A polyline whose material matches a member's is added to that same total; only a
                // new material text makes another row.
                if (const double value = Positive(volume); value > 0)
                    AddNamedTotal(concreteTotals_, MaterialOf(*polyline), value * storeys);
            }
        }
    }

    MTable& table = *table_;
    table.rows.clear();
    // Any mode other than concrete is stored as formwork, so the title and the chosen list always
    // agree.
    table.mode = mode == MTable::kConcrete ? MTable::kConcrete : MTable::kFormwork;
    const bool concrete = table.mode == MTable::kConcrete;
    table.title.clear();
    if (database && database->CurrentBuilding().Name()) table.title = database->CurrentBuilding().Name();
    table.title += concrete ? L"总计砼量" : L"总计模板量";
    table.notice.clear();
    double sum = 0;
    for (const auto& [name, total] : concrete ? concreteTotals_ : formworkTotals_) {
        MoldReportRow row;
        row.kind = kMoldRowSummary;
        row.name = name;
        row.value = total;
        table.rows.push_back(row);
        sum += total;
    }
    // The total is the sum of the rows above it; with empty lists the table has a title and no
    // rows.
    if (sum > 0) {
        MoldReportRow row;
        row.kind = kMoldRowSummary;
        row.name = L"总计";
        row.value = sum;
        row.group = -1;
        table.rows.push_back(row);
    }
    // These rows belong to no single floor, so the pointers left by an earlier ShowFloor are
    // dropped; otherwise the table would still refer to that floor and its record.
    table.floor = nullptr;
    table.floorData = nullptr;
    grid_.SetDocument(&table);
}
