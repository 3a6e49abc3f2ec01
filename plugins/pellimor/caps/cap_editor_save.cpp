#include "plugins/pellimor/caps/cap_editor_save.h"

#include <cstddef>
#include <cstdint>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

bool Merges(const CZM_SpJin& a, const CZM_SpJin& b) { return a.CanMergeWith(b); }
bool Merges(const CZM_LongGuJin& a, const CZM_LongGuJin& b) { return a.CanMergeWith(b); }
bool Merges(const CZM_TBGuJin& a, const CZM_TBGuJin& b) { return a.CanMergeWith(&b); }
bool Merges(const CZM_XieJin& a, const CZM_XieJin& b) { return a.CanMergeWith(&b); }
// Slope hoops have no merge.
bool Merges(const CZM_QJGuJin&, const CZM_QJGuJin&) { return false; }
template <typename Bar>
void MergeInto(Bar& into, const Bar& other) {
    into.MergeFrom(other);
}
template <>
void MergeInto(CZM_QJGuJin&, const CZM_QJGuJin&) {}

// The first of alike bars takes the later ones over; each bar left is stored, put on the
// floor and listed in the cap.
template <typename Bar>
void WriteBars(std::vector<Bar*>& bars, sys::Transaction& transaction, sys::BlockTable* floor,
               CZhuMao_ZuJian& cap) {
    for (std::size_t i = 0; i < bars.size(); ++i)
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i] != nullptr && bars[j] != nullptr && Merges(*bars[i], *bars[j])) {
                MergeInto(*bars[i], *bars[j]);
                bars.erase(bars.begin() + static_cast<std::ptrdiff_t>(j));
            } else {
                ++j;
            }
        }
    for (Bar* bar : bars) {
        if (bar == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(bar);
        if (id == 0) continue;
        if (floor != nullptr) floor->AppendEntity(bar);
        cap.rebarIds.push_back(id);
    }
}

} // namespace

bool SaveCapEdits(sys::Database& database, const CZhuMao_ZuJian& edited, const CapEditorDataShape& dataShape,
                  CapEditorBars& bars) {
    const std::uint64_t floorId = edited.FloorId();
    const std::uint64_t columnId = edited.ColumnId();
    if (columnId == 0) return false;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return false;
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(floorId, true));
    auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
    if (column == nullptr || !column->HasCap()) {
        // Nothing was changed: the empty commit leaves no undo record.
        transaction->Commit();
        return false;
    }
    CZhuMao_ZuJian& cap = column->cap;
    cap.ClearBars(transaction);
    if (dataShape.customOutline) cap.SetCutOutline(dataShape.outerOutline);
    cap.data.AssignValues(dataShape.parameters);
    WriteBars(bars.mainBars, *transaction, floor, cap);
    WriteBars(bars.cageStirrups, *transaction, floor, cap);
    WriteBars(bars.panelHoops, *transaction, floor, cap);
    WriteBars(bars.slopeHoops, *transaction, floor, cap);
    WriteBars(bars.radialBars, *transaction, floor, cap);
    transaction->Commit();
    return true;
}

} // namespace pellimor
