/*
 * Adds up steel weights by specification and column and writes them into the weight table.
 * CollectMemberBars measures a member's bars and then its row tables: weightSink_ gets the
 * diameter and count, the shape is drawn through shapes_, and the length is taken from the sink.
 * BarWeight makes kilograms of each length for accumulator_, while new column names go straight
 * into the table. Finish, called once after the last member, turns accumulator_ into sorted rows
 * with totals; a second call would append them again.
 */
#include "host/quantity/rebar_statistics.h"

#include <algorithm>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/rebar/zr_rebar_base.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/rebarrows/rebar_row_map.h"

namespace {

const wchar_t* const kTotal = L"总计";

// The UTF-16 units of one character, for ordering as the units compare.
int Utf16Units(wchar_t c, char16_t units[2]) {
    const auto code = static_cast<std::uint32_t>(c);
    if (code < 0x10000u) {
        units[0] = static_cast<char16_t>(code);
        return 1;
    }
    // Where wchar_t has 32 bits, a character above U+FFFF needs two units: U+20000 gives 0xD840
    // and 0xDC00.
    const std::uint32_t v = code - 0x10000u;
    units[0] = static_cast<char16_t>(0xD800u + (v >> 10));
    units[1] = static_cast<char16_t>(0xDC00u + (v & 0x3FFu));
    return 2;
}

std::u16string Utf16(const std::wstring& text) {
    std::u16string out;
    for (wchar_t c : text) {
        char16_t units[2];
        out.append(units, static_cast<std::size_t>(Utf16Units(c, units)));
    }
    return out;
}

} // namespace

RebarStatistics::RebarStatistics(QueryForm::WeightTable& table, std::vector<JointMark>* joints,
                                 sys::InDatabase& database, SketchLengthRulesSource rules)
    : table_(table), joints_(joints), database_(database), weightSink_(joints, rules),
      shapes_(&weightSink_, kMeasureSide, kMeasureSide, true) {}

double RebarStatistics::BarWeight(sys::GradeDiameter spec, std::uint64_t n, std::uint32_t length,
                                  int storeys) {
    const float d = spec.Diameter();
    // 0.00617 d² kg per metre, the factor in single precision as the tables have it.
    const float perMetre = d * d * 0.00617f;
    // Ten bars of 20 mm, each 3000 mm long, on 2 storeys: 400 * 0.00617 is 2.468 kg per metre,
    // times 30 m is 74.04 kg, times 2 is 148.08 kg. n has 64 bits, so n * length does not wrap at
    // 32.
    return static_cast<double>(perMetre) * static_cast<double>(n * length) / 1000.0 * storeys;
}

std::wstring RebarStatistics::MemberFamily(const wchar_t* displayName) {
    if (!displayName || !*displayName) return L"其它";
    const std::wstring name(displayName);
    auto has = [&name](const wchar_t* part) { return name.find(part) != std::wstring::npos; };
    // The order of the tests decides for names holding several of these parts: one with both 基础
    // and 楼梯 goes to 基础. 下柱墩 and 上柱墩 part ways here, the first to 基础, the second to 柱. Any other
    // name is its own family.
    if (has(L"基础") || has(L"筏") || has(L"下柱墩")) return L"基础";
    if (has(L"上柱墩")) return L"柱";
    if (has(L"楼梯")) return L"梯";
    return name;
}

bool RebarStatistics::SpecOrderBefore(sys::GradeDiameter a, sys::GradeDiameter b) {
    if (a.grade != b.grade) return a.grade < b.grade;
    return a.Diameter() < b.Diameter();
}

// Comparing UTF-16 units gives the same order whatever the width of wchar_t: U+20000, starting
// with 0xD840, comes before U+FF08.
bool RebarStatistics::JointOrderBefore(const JointMark& a, const JointMark& b) {
    return Utf16(a.text) < Utf16(b.text);
}

// A null columnName files the weights under the member's family. collector_ is reused by each call
// and emptied before it is filled, so that no bars of an earlier member are counted again.
void RebarStatistics::CollectMemberBars(sys::ZrRebarOwner& member, int storeyCount,
                                        const std::wstring* columnName) {
    const std::wstring column = columnName ? *columnName : MemberFamily(member.DisplayName());
    collector_.Clear();
    member.CollectRebar(&collector_, 0, nullptr);
    for (std::uint64_t id : collector_.barIds) {
        sys::HandledObject* object = database_.Lookup(id);
        if (!object || object->IsErased()) continue;
        if (const auto* bar = dynamic_cast<const sys::ZrRebarBase*>(object))
            MeasureBar(column, *bar, storeyCount);
    }
    // Loose bars stay the member's; the collector's list is read while the member lives.
    for (const sys::ZrRebarBase* bar : collector_.looseBars)
        MeasureBar(column, *bar, storeyCount);
    collector_.Clear();

    sys::RebarRowTables* tables = database_.RebarRows().FindRowTables(member.Handle());
    if (!tables) return;
    for (const auto& table : *tables) {
        if (!table) continue;
        for (const auto& row : table->rows) {
            if (!row) continue;
            // The sink needs the diameter and count before the shape is drawn, and its total is
            // read only after.
            weightSink_.SetDiameterAndCount(row->gradeDiameter.Diameter(), row->count);
            shapes_.FreeShape(row->shape.data(), static_cast<int>(row->shape.size()), 0, 1);
            const std::uint32_t length = weightSink_.TakeTotal();
            // A negative count, read as the unsigned count the weight multiplies, would be
            // billions of bars; a count of 0 still names its specification, weighing nothing.
            if (length != 0 && row->count >= 0)
                AddBarWeight(column, row->gradeDiameter, static_cast<std::uint64_t>(row->count), length,
                             storeyCount);
        }
    }
}

void RebarStatistics::MeasureBar(const std::wstring& column, const sys::ZrRebarBase& bar, int storeys) {
    std::uint16_t multiplier = 0;
    sys::GradeDiameter spec;
    bar.GetGradeDiameter(&spec);
    const auto n = static_cast<std::uint16_t>(bar.GetCount(&multiplier, 0));
    // Joints count the bars of one member; the weight counts the like members too.
    weightSink_.SetDiameterAndCount(spec.Diameter(), n);
    // 6 bars with a multiplier of 3 go to the sink as 6 and to the weight as 18; a multiplier of 0
    // or 1 leaves n alone.
    std::uint64_t bars = n;
    if (multiplier > 1) bars *= multiplier;
    bar.DescribeShape(&shapes_, kMeasureSide, kMeasureSide);
    const std::uint32_t length = weightSink_.TakeTotal();
    // A bar without length makes neither a row nor a column.
    if (length != 0) AddBarWeight(column, spec, bars, length, storeys);
}

void RebarStatistics::AddBarWeight(const std::wstring& column, sys::GradeDiameter spec, std::uint64_t n,
                                   std::uint32_t length, int storeys) {
    AddSpecWeight(column, spec, BarWeight(spec, n, length, storeys));
}

// accumulator_ keeps one entry per grade and diameter, each with one sum per column name. Names
// enter the table in the order first met, which becomes the column order of the grid; because they
// are entered here, Finish finds a column for each sum.
void RebarStatistics::AddSpecWeight(const std::wstring& column, sys::GradeDiameter spec, double weight) {
    auto entry = std::find_if(accumulator_.begin(), accumulator_.end(), [spec](const Entry& e) {
        return e.spec.grade == spec.grade && e.spec.diameter == spec.diameter;
    });
    if (entry == accumulator_.end()) {
        accumulator_.push_back(Entry{spec, {}});
        entry = accumulator_.end() - 1;
    }
    auto pair = std::find_if(entry->weights.begin(), entry->weights.end(),
                             [&column](const auto& p) { return p.first == column; });
    if (pair != entry->weights.end())
        pair->second += weight;
    else
        entry->weights.emplace_back(column, weight);
    if (std::find(table_.columns.begin(), table_.columns.end(), column) == table_.columns.end())
        table_.columns.push_back(column);
}

void RebarStatistics::Finish() {
    std::vector<std::wstring>& columns = table_.columns;
    if (columns.empty()) return;
    std::stable_sort(accumulator_.begin(), accumulator_.end(),
                     [](const Entry& a, const Entry& b) { return SpecOrderBefore(a.spec, b.spec); });
    // One slot per name plus one for the row total, measured before 总计 joins columns: two names
    // give a width of 3.
    const std::size_t width = columns.size() + 1;
    for (const Entry& entry : accumulator_) {
        QueryForm::WeightTable::SpecRow row;
        row.weights.assign(width, QueryForm::WeightTable::kMissing);
        row.spec = entry.spec;
        for (const auto& [name, weight] : entry.weights) {
            const auto at = std::find(columns.begin(), columns.end(), name) - columns.begin();
            row.weights[static_cast<std::size_t>(at)] = weight;
        }
        table_.rows.push_back(std::move(row));
    }
    // With a single name its weight already is the row total, so no 总计 column is added; the last
    // slot is filled all the same.
    if (columns.size() >= 2) columns.push_back(kTotal);
    for (auto& row : table_.rows) {
        double sum = 0.0;
        // kMissing is negative and stays out of the sum: 120 and -1 give 120.
        for (std::size_t i = 0; i + 1 < row.weights.size(); ++i)
            if (row.weights[i] > 0.0) sum += row.weights[i];
        row.weights.back() = sum;
    }
    if (table_.rows.size() < 2) return;
    QueryForm::WeightTable::SpecRow total;
    // The total row starts from 0.0 rather than kMissing, and its last slot adds up the row totals
    // to the grand total.
    total.weights.assign(width, 0.0);
    total.total = true;
    for (const auto& row : table_.rows)
        for (std::size_t i = 0; i < width; ++i)
            if (row.weights[i] > 0.0) total.weights[i] += row.weights[i];
    table_.rows.push_back(std::move(total));
    if (joints_) std::stable_sort(joints_->begin(), joints_->end(), JointOrderBefore);
}
