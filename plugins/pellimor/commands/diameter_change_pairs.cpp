/*
 * Reduces the runs of the picked columns' bars to (lower, current) diameter pairs and rewrites the
 * joints of the runs whose pair was chosen. Both queries share one walk, CollectPairs, and differ
 * in the function that turns a run into a pair. ModifyJointType matches runs through JointPairOf,
 * the same function that fills QueryJointPairs. It first clones the bars of the affected columns,
 * then replaces them in a single transaction.
 */
#include "plugins/pellimor/commands/diameter_change_pairs.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <memory>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/color.h"

namespace pellimor {
namespace {

const CZhuJin_GangJin* DiameterChangePairsBarOf(sys::Database& database, std::uint64_t id) {
    return dynamic_cast<const CZhuJin_GangJin*>(database.GetObject(id));
}

// Lower and current are not interchangeable: (20,25), (20,25), (25,20) leaves two entries. The
// linear search keeps them in the order they were met.
void AddOnce(std::vector<DiameterPair>& pairs, const DiameterPair& pair) {
    if (std::find(pairs.begin(), pairs.end(), pair) == pairs.end()) pairs.push_back(pair);
}

// Calls pairAt once for each run of each bar that is not a dowel; pairAt decides whether the run
// adds a pair. Null columns and ids that name no bar are skipped, and without a database the
// result is empty.
template <typename PairAt>
std::vector<DiameterPair> CollectPairs(const std::vector<const CZhuGouJian*>& columns, PairAt pairAt) {
    std::vector<DiameterPair> pairs;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return pairs;
    for (const CZhuGouJian* column : columns) {
        if (column == nullptr) continue;
        for (const std::uint64_t id : column->barRebarIds) {
            const CZhuJin_GangJin* bar = DiameterChangePairsBarOf(*database, id);
            if (bar == nullptr || bar->barSet.isDowel) continue;
            for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) pairAt(*bar, n, pairs);
        }
    }
    return pairs;
}

// Listing and modification must both use this function, or a pair checked by the user would no
// longer find its runs.
DiameterPair JointPairOf(const CZhuJin_GangJin& bar, int n) {
    return {bar.LowerBarSpec(n).DiameterInt(), bar.EffectiveGradeDiameter(n).DiameterInt()};
}

} // namespace

std::wstring DiameterPairText(const DiameterPair& pair) {
    // Two ints of up to 11 characters and five fixed characters need 28 places with the
    // terminator, so 64 is ample.
    wchar_t text[64] = {};
    std::swprintf(text, 64, L"下层%d→本层%d", pair.lower, pair.current);
    return text;
}

std::vector<DiameterPair> QueryDiameterChanges(const std::vector<const CZhuGouJian*>& columns) {
    return CollectPairs(columns, [](const CZhuJin_GangJin& bar, int n, std::vector<DiameterPair>& pairs) {
        const CZhuJin_GangJin* lower = bar.LowerBar(n);
        if (lower == nullptr) return;
        const ZhuJinRun& run = bar.runs[static_cast<std::size_t>(n)];
        // The search point includes the crank offset, so the run below is looked for where the
        // shifted bar stands. When no run is found there (r < 0), the lower bar set's own diameter
        // is used: 25 below and 20 here gives (25, 20).
        const int r = lower->FindRunAt(bar.RunWorldPosition(n).Add(run.crankOffset));
        const int below = (r >= 0 ? lower->RunDetailSpec(r) : lower->barSet.gradeDiameter).DiameterInt();
        const int own = bar.barSet.gradeDiameter.DiameterInt();
        if (below != own) AddOnce(pairs, {below, own});
    });
}

std::vector<DiameterPair> QueryJointPairs(const std::vector<const CZhuGouJian*>& columns) {
    return CollectPairs(columns, [](const CZhuJin_GangJin& bar, int n, std::vector<DiameterPair>& pairs) {
        AddOnce(pairs, JointPairOf(bar, n));
    });
}

void ModifyJointType(const std::vector<const CZhuGouJian*>& columns, const std::vector<DiameterPair>& chosen,
                     const JointChangeOptions& options) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || chosen.empty()) return;
    const std::uint64_t floor = database->CurrentFloorId();
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    // The list index starts at 0 and the joint codes at 1, so the default index 2 becomes code 3.
    const auto code = static_cast<std::uint8_t>(options.jointTypeIndex + 1);
    std::vector<std::pair<std::uint64_t, std::vector<std::unique_ptr<CZhuJin_GangJin>>>> changed;
    for (const CZhuGouJian* column : columns) {
        if (column == nullptr) continue;
        std::vector<std::unique_ptr<CZhuJin_GangJin>> pieces;
        bool any = false;
        for (const std::uint64_t id : column->barRebarIds) {
            const CZhuJin_GangJin* bar = DiameterChangePairsBarOf(*database, id);
            if (bar == nullptr) continue;
            for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
                // Unchosen runs and dowels are cloned too, because the column's rebars are later
                // erased as a whole and rebuilt from these pieces alone; a run left out here would
                // vanish from the column.
                auto piece = std::make_unique<CZhuJin_GangJin>();
                bar->CloneRun(piece.get(), n);
                if (!bar->barSet.isDowel &&
                    std::find(chosen.begin(), chosen.end(), JointPairOf(*bar, n)) != chosen.end()) {
                    const sys::GradeDiameter spec = piece->barSet.gradeDiameter;
                    // The code is stored before the length is computed, since GetJointLength is
                    // given piece->JointType().
                    piece->barSet.jointType = code;
                    const std::int32_t length =
                        GetJointLength(settings, spec.grade, spec.DiameterInt(), piece->JointType(), floor,
                                       options.lapText.c_str(), column->SeismicGrade(), column->ConcreteGrade());
                    piece->barSet.jointLength = static_cast<std::uint16_t>(length);
                    any = true;
                }
                pieces.push_back(std::move(piece));
            }
        }
        // A column without a chosen run drops its clones here and is never opened for writing.
        if (any) changed.emplace_back(column->Handle(), std::move(pieces));
    }
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (auto& [id, pieces] : changed) {
        auto* writable = dynamic_cast<CZhuGouJian*>(transaction->GetObject(id, true));
        if (writable == nullptr) continue;
        // The pieces are independent clones, so they survive the erasing of the bars they came
        // from. The old bars go first, then the clones are put in.
        EraseColumnRebars(*writable, transaction);
        UpdateColumnConnections(*writable, pieces, transaction);
        if (options.lock) writable->SetLocked(true);
        if (options.markRed) writable->SetColor(sys::Color::FromRgb(255, 0, 0));
    }
    transaction->Commit();
}

} // namespace pellimor
