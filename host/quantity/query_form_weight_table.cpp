/*
 * Turns the bars of the chosen scope into the rows and columns that the grid then reads cell by
 * cell. The first Build finds the open document and hands its database to the second, which clears
 * the old results, sets the title, feeds members to a RebarStatistics and calls Finish. Until
 * Finish has run, rows stays empty, because the sums are held in the statistics object. The grid
 * methods only read the result: row 0 is the title, row 1 the column names, and specification i
 * stands in row i + 2.
 */
#include "host/quantity/query_form_weight_table.h"

#include <algorithm>
#include <cwchar>

#include "host/quantity/rebar_statistics.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"

namespace {

constexpr std::size_t kTextCapacity = 256; // 255 characters and the terminator

int Put(wchar_t* buffer, const std::wstring& text) {
    const std::size_t n = std::min(text.size(), kTextCapacity - 1);
    std::wmemcpy(buffer, text.data(), n);
    buffer[n] = 0;
    return static_cast<int>(n);
}

// A live floor of the database, or null.
sys::InBlockTable* LiveFloor(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    if (!object || object->IsErased()) return nullptr;
    return dynamic_cast<sys::InBlockTable*>(object);
}

// A live member that owns rebar, or null.
sys::ZrRebarOwner* LiveMember(sys::InDatabase& database, std::uint64_t id) {
    sys::HandledObject* object = database.Lookup(id);
    if (!object || object->IsErased() || !object->IsKindOfName("ZrRebarOwner")) return nullptr;
    return dynamic_cast<sys::ZrRebarOwner*>(object);
}

// A floor repeated 0 times is counted once, as the floor heights count it.
int StoreysOf(const sys::InBlockTable& floor) {
    return std::max<int>(floor.RepeatCount(), 1);
}

// storeys multiplies the weights, so a floor repeated 3 times weighs three times one storey. With
// floorColumn the floor's name heads the column, and floors of equal name share one; without it
// the null name makes the statistics use the member's family.
void CollectFloor(RebarStatistics& statistics, sys::InDatabase& database, sys::InBlockTable& floor,
                  bool floorColumn) {
    const std::wstring name = floor.Name();
    const int storeys = StoreysOf(floor);
    for (std::int32_t i = 0; i < floor.EntityCount(); ++i)
        if (sys::ZrRebarOwner* member = LiveMember(database, floor.EntityAt(i)))
            statistics.CollectMemberBars(*member, storeys, floorColumn ? &name : nullptr);
}

std::wstring BuildingName(sys::InDatabase& database) {
    const wchar_t* name = database.CurrentBuilding().Name();
    return name ? name : L"";
}

} // namespace

void QueryForm::WeightTable::Build(const std::uint64_t* handles, int count, std::vector<JointMark>* joints) {
    sys::Application* app = sys::AppInstance();
    sys::Document* document = app ? app->GetDocument() : nullptr;
    // The cast also gives null for a database of another kind, so that case throws just as a
    // missing document does.
    auto* database = document ? dynamic_cast<sys::InDatabase*>(document->GetDatabase()) : nullptr;
    if (!database) throw "err";
    Source source;
    if (auto* full = dynamic_cast<sys::DocumentA*>(document)) source.projectName = full->ProjectName();
    // Only (null, 1) reads the floor list; the other scopes leave selectedFloors empty.
    if (!handles && count == 1) QueryForm::SelectedFloorIds(source.selectedFloors);
    Build(*database, source, handles, count, joints);
}

void QueryForm::WeightTable::Build(sys::InDatabase& database, const Source& source,
                                   const std::uint64_t* handles, int count, std::vector<JointMark>* joints) {
    // The statistics append to columns and rows, so a second build without this clearing would mix
    // two results.
    rows.clear();
    columns.clear();
    if (joints) joints->clear();
    RebarStatistics statistics(*this, joints, database, source.lengthRules);
    if (handles) {
        // Chosen members: the building, the current floor and "(部分)".
        title = BuildingName(database);
        if (sys::InBlockTable* floor = LiveFloor(database, database.CurrentFloorId())) title += floor->Name();
        title += L"(部分)";
        // Chosen members count for one storey, whatever their floor's repeat count. A handle that
        // is not found, erased or no rebar owner is passed over.
        for (int i = 0; i < count; ++i) {
            sys::HandledObject* object = database.Lookup(handles[i]);
            if (!object || object->IsErased()) continue;
            if (auto* member = dynamic_cast<sys::ZrRebarOwner*>(object))
                statistics.CollectMemberBars(*member, 1, nullptr);
        }
    } else if (count == 0) {
        // The whole building: a column per floor name.
        title = source.projectName + BuildingName(database);
        sys::InFloors& building = database.CurrentBuilding();
        for (std::int32_t i = 0; i < building.FloorCount(); ++i)
            if (sys::InBlockTable* floor = LiveFloor(database, building.FloorIdAt(i)))
                CollectFloor(statistics, database, *floor, true);
    } else {
        // The floors chosen in the floor list: a column per member family.
        title.clear();
        // Floors come bottom first, so the title runs upwards, as in 1F~3F; one floor gives just
        // its name, none an empty title. A floor no longer live adds neither name nor weight.
        const std::vector<std::uint64_t>& floors = source.selectedFloors;
        if (!floors.empty()) {
            if (sys::InBlockTable* first = LiveFloor(database, floors.front())) title = first->Name();
            if (floors.size() > 1) {
                title += L"~";
                if (sys::InBlockTable* last = LiveFloor(database, floors.back())) title += last->Name();
            }
        }
        for (std::uint64_t id : floors)
            if (sys::InBlockTable* floor = LiveFloor(database, id))
                CollectFloor(statistics, database, *floor, false);
    }
    statistics.Finish();
}

// The extra column holds the specifications. With one name there is no 总计 column, so the grid has
// 2 columns; with two names columns holds three entries and the grid has 4.
int QueryForm::WeightTable::GetColumnCount() {
    return columns.empty() ? 0 : static_cast<int>(columns.size()) + 1;
}

int QueryForm::WeightTable::GetRowCount() {
    return rows.empty() ? 0 : static_cast<int>(rows.size()) + 2;
}

int QueryForm::WeightTable::GetColumnWidth(int column) {
    if (column < 0) return 40;
    return GetColumnCount() > 2 ? 100 : 150;
}

bool QueryForm::WeightTable::GetMergedRange(int column, int row, ui::DataGridView::Range* out) {
    if (row != 0 || column < 0 || !out) return false;
    *out = ui::DataGridView::Range{0, 1, 0, GetColumnCount()};
    return true;
}

int QueryForm::WeightTable::GetCellText(int column, int row, wchar_t* buffer) {
    if (!buffer) return 0;
    if (column < 0) return Put(buffer, std::to_wstring(row + 1));
    if (row < 0) return Put(buffer, std::wstring(1, static_cast<wchar_t>(L'A' + column)));
    if (row == 0) return Put(buffer, column == 0 ? title : std::wstring());
    if (row == 1) {
        if (column == 0 || static_cast<std::size_t>(column - 1) >= columns.size()) return Put(buffer, L"");
        return Put(buffer, columns[static_cast<std::size_t>(column - 1)]);
    }
    const std::size_t index = static_cast<std::size_t>(row - 2);
    if (index >= rows.size()) return Put(buffer, L"");
    const SpecRow& spec = rows[index];
    if (column == 0) {
        if (spec.total) return Put(buffer, L"总计");
        wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
        spec.spec.Format(text, false);
        return Put(buffer, text);
    }
    // weights runs one behind the grid because of the specification column: grid column 1 is
    // weights[0]. kMissing and a sum of 0 both show as a dash.
    const std::size_t at = static_cast<std::size_t>(column - 1);
    if (at >= spec.weights.size() || spec.weights[at] <= 0.0) return Put(buffer, L"-");
    wchar_t number[sys::kFormatNumberBufferSize];
    sys::FormatNumber(spec.weights[at], 0, number);
    return Put(buffer, number);
}

int QueryForm::WeightTable::GetCellFont(int column, int row) {
    if (column < 0 || row < 0) return 0;
    const int lastRow = GetRowCount() - 1;
    const int lastColumn = GetColumnCount() - 1;
    // Column 0 below the title takes symbolFont except in the last row. Elsewhere the last column
    // and the last row, where totals stand when there are several names or specifications, take
    // boldFont.
    if (column == 0 && row >= 1) return (row == lastRow && row >= 2) ? boldFont : symbolFont;
    return (column == lastColumn || row == lastRow) ? boldFont : plainFont;
}
