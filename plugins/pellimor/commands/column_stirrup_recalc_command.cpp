#include "plugins/pellimor/commands/column_stirrup_recalc_command.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/commands/column_stirrup_rebuild.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// The run's start above the column bottom, whole mm toward zero (a stored level beyond the
// 32-bit range stops at its end).
std::int32_t StubLength(const CZhuJin_GangJin& piece, std::int32_t bottomOffset) {
    const double above = std::trunc(piece.runs.front().bottom - bottomOffset);
    if (!(above > std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    if (above >= std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    return static_cast<std::int32_t>(above);
}

void Recalculate(sys::Transaction& transaction, std::uint64_t id) {
    const auto* column = dynamic_cast<const CZhuGouJian*>(transaction.ReadObject(id));
    if (column == nullptr || column->IsLocked()) return;
    // The lap of a continuing bar is measured from where the bar now starts.
    std::vector<std::unique_ptr<CZhuJin_GangJin>> pieces;
    for (const std::uint64_t barId : column->barRebarIds) {
        const auto* bar = dynamic_cast<const CZhuJin_GangJin*>(transaction.ReadObject(barId));
        if (bar == nullptr) continue;
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            auto piece = std::make_unique<CZhuJin_GangJin>();
            bar->CloneRun(piece.get(), n);
            if (!piece->barSet.isDowel) piece->barSet.jointHeight = StubLength(*piece, column->section.bottomOffset);
            pieces.push_back(std::move(piece));
        }
    }
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction.GetObject(id, true));
    if (writable == nullptr) return;
    EraseColumnStirrupSets(*writable, &transaction);
    std::vector<const CZhuJin_GangJin*> views;
    for (const auto& piece : pieces) views.push_back(piece.get());
    RebuildColumnStirrups(*writable, transaction, views);
}

} // namespace

void RecalculateColumnStirrups() {
    EachPickedColumnInOneTransaction(&Recalculate);
}

} // namespace pellimor
