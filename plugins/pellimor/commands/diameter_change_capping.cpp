#include "plugins/pellimor/commands/diameter_change_capping.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/capped_piece_top.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/commands/section_change_dowel.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/color.h"

namespace pellimor {
namespace {

constexpr int kDefaultStoreyHeight = 3000;
constexpr double kNearSquared = 10;

using Pieces = RunPieces;
using RunKey = std::pair<std::uint64_t, int>; // bar handle, run index

// A capping given to one run of a bar that is not capped itself: its top and hook side; the
// end mark goes to the run alone, or to every run of the bar when wholeBar.
struct HandedCap {
    std::uint64_t bar = 0;
    int run = 0;
    double top = 0;
    std::int32_t endMark = 0;
    bool hookSide = true;
    bool wholeBar = false;
};

// What the rebuilt lower column M holds instead of its stored bars.
struct LowerColumnChange {
    Pieces capped;                 // the capped runs, replacing the stored runs at their points
    std::set<RunKey> removed;      // runs whose capping went on below them
    std::vector<HandedCap> handed; // cappings taken over by other bars of the same column
};

struct CapRun {
    std::map<std::uint64_t, LowerColumnChange> lower;
    std::map<std::uint64_t, std::vector<HandedCap>> under; // columns under the lower columns
};

// The bar below a piece of this floor and its run under the piece, when the piece is no dowel
// and their diameters are a chosen pair. The stored bar is read, so a run whose capping went
// on further down still counts: the bar above it gets its dowel all the same.
struct LowerRun {
    const CZhuJin_GangJin* bar = nullptr;
    int run = -1;
};
LowerRun ChosenLowerRun(const CZhuJin_GangJin& piece, const std::vector<DiameterPair>& chosen) {
    if (piece.barSet.isDowel || piece.runs.empty()) return {};
    const CZhuJin_GangJin* lower = piece.LowerBar(0);
    if (lower == nullptr) return {};
    const int r = lower->FindRunAt(piece.RunWorldPosition(0).Add(piece.runs.front().crankOffset));
    if (r < 0) return {};
    const DiameterPair pair{lower->RunDetailSpec(r).DiameterInt(), piece.barSet.gradeDiameter.DiameterInt()};
    if (std::find(chosen.begin(), chosen.end(), pair) == chosen.end()) return {};
    return {lower, r};
}

// The capping rule on the lower piece F of the bar below, in its column M; this floor's bar
// goes on above it, so the bar counts as one inside a column above.
void CapLowerPiece(const CZhuGouJian& lowerColumn, const CZhuGouJian& column, const CZhuJin_GangJin& lowerBar,
                   CZhuJin_GangJin& piece, const CapAndDowelOptions& options, int lastCover) {
    ZhuJinRun& q = piece.runs.front();
    const sys::GradeDiameter spec = piece.barSet.gradeDiameter;
    const int d = spec.DiameterInt();
    CapOptions rule;
    rule.innerStraight = options.innerStraight;
    rule.nonCornerStraight = options.nonCornerStraight;
    rule.cover = options.cover;
    rule.reverseThreadHookAbove = CurrentColumnSettings().reverseThreadHookAbove;
    rule.turnSideOnlyWithHook = true;
    CapBarFacts facts;
    facts.columnTopOffset = lowerColumn.section.TopOffset(false);
    facts.underRoof = piece.OwnerUnderRoof();
    facts.lastCover = lastCover;
    facts.inUpperColumn = true;
    facts.cornerBar = IsCornerBarPoint(lowerColumn, q.position);
    facts.capLength = EvalDefaultDowel(lowerColumn.BlockId(), spec.grade, d, lowerColumn.SeismicGrade(),
                                       lowerColumn.ConcreteGrade());
    facts.capLengthAbove =
        EvalDefaultDowel(column.BlockId(), spec.grade, d, column.SeismicGrade(), column.ConcreteGrade());
    facts.beamDepth = lowerColumn.section.topDeduction;
    facts.hook = EvalFormulaWithD(d, options.hookText);
    CapPieceTop(rule, facts, lowerBar, piece);
}

// The capped piece would have no length on its floor: the bar it continues from takes the
// capping, on the same lower column or on the one under it.
void HandDown(sys::Database& database, const CZhuGouJian& lowerColumn, const CZhuJin_GangJin& piece,
              int storeyHeight, CapRun& cap) {
    const ZhuJinRun& q = piece.runs.front();
    const CZhuJin_GangJin* next = StoredBar(database, q.lowerBarId);
    const CZhuGouJian* owner = next != nullptr ? next->Owner() : nullptr;
    if (owner == nullptr) return;
    const bool same = owner == &lowerColumn;
    const sys::Point2d target = same ? q.position : q.position.Add(q.crankOffset);
    for (int m = 0; m < static_cast<int>(next->runs.size()); ++m) {
        if (next->runs[static_cast<std::size_t>(m)].position.Subtract(target).LengthSquared() > kNearSquared)
            continue;
        if (same)
            cap.lower[owner->Handle()].handed.push_back(
                {next->Handle(), m, q.top + storeyHeight, piece.barSet.topHook, q.topBendPositive, true});
        else
            cap.under[owner->Handle()].push_back({next->Handle(), m,
                                                   static_cast<double>(ClampedMm(q.top + 0.5 + storeyHeight)),
                                                   piece.barSet.topHook, q.topBendPositive, false});
        return;
    }
}

void ApplyHanded(const std::vector<HandedCap>& handed, std::uint64_t barId, int n, CZhuJin_GangJin& piece) {
    for (const HandedCap& h : handed) {
        if (h.bar != barId) continue;
        if (h.wholeBar) piece.barSet.topHook = h.endMark;
        if (h.run != n) continue;
        piece.barSet.topHook = h.endMark;
        piece.runs.front().top = h.top;
        piece.runs.front().topBendPositive = h.hookSide;
    }
}

void Rewrite(sys::Transaction& transaction, std::uint64_t id, Pieces& pieces, const CapAndDowelOptions& options) {
    CZhuGouJian* writable = RewriteColumn(transaction, id, pieces);
    if (writable == nullptr) return;
    if (options.lock) writable->SetLocked(true);
    if (options.markRed) writable->SetColor(sys::Color::FromRgb(255, 0, 0));
}

// This floor's bars over a capped bar get a dowel into the column below.
void GiveDowels(sys::Database& database, const std::vector<const CZhuGouJian*>& columns,
                std::vector<Pieces>& pieces, const std::vector<DiameterPair>& chosen,
                const CapAndDowelOptions& options) {
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    std::vector<std::size_t> dowelled;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k] == nullptr) continue;
        const CZhuGouJian& column = *columns[k];
        Pieces& own = pieces[k];
        const std::size_t before = own.size();
        for (std::size_t i = 0; i < before; ++i) {
            CZhuJin_GangJin& piece = *own[i];
            const LowerRun below = ChosenLowerRun(piece, chosen);
            if (below.bar == nullptr) continue;
            const CZhuGouJian* lowerColumn = below.bar->Owner();
            own.push_back(SectionChangeDowel(piece, column, settings,
                                             lowerColumn != nullptr ? lowerColumn->SeismicGrade() : 0,
                                             lowerColumn != nullptr ? lowerColumn->ConcreteGrade() : 0));
        }
        if (own.size() > before) dowelled.push_back(k);
    }
    if (dowelled.empty()) return;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    for (const std::size_t k : dowelled) Rewrite(*transaction, columns[k]->Handle(), pieces[k], options);
    transaction->Commit();
}

void CapUnderColumns(sys::Database& database, const CapRun& cap, const CapAndDowelOptions& options) {
    if (cap.under.empty()) return;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    for (const auto& [columnId, columnHanded] : cap.under) {
        // A lambda may not capture a structured binding under C++20 (clang refuses it).
        const auto& handed = columnHanded;
        const CZhuGouJian* column = StoredColumn(database, columnId);
        if (column == nullptr) continue;
        Pieces pieces = ColumnRunPieces(database, *column, [&](std::uint64_t barId, int n, CZhuJin_GangJin& piece) {
            ApplyHanded(handed, barId, n, piece);
        });
        Rewrite(*transaction, columnId, pieces, options);
    }
    transaction->Commit();
}

// The lower columns are rebuilt from their capped pieces and the rest of their stored runs. A
// stored run gives way only to a capped piece at its point: dowels stand at the points of
// body bars, so a dowel does not displace the bar above it.
void RebuildLowerColumns(sys::Database& database, CapRun& cap, const CapAndDowelOptions& options) {
    if (cap.lower.empty()) return;
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    for (auto& [columnId, change] : cap.lower) {
        const CZhuGouJian* column = StoredColumn(database, columnId);
        if (column == nullptr) continue;
        Pieces list = std::move(change.capped);
        const std::size_t capped = list.size();
        for (const std::uint64_t barId : column->barRebarIds) {
            const CZhuJin_GangJin* bar = StoredBar(database, barId);
            if (bar == nullptr) continue;
            for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
                if (change.removed.count({barId, n}) != 0) continue;
                const sys::Point2d& at = bar->runs[static_cast<std::size_t>(n)].position;
                const bool replaced =
                    !bar->barSet.isDowel &&
                    std::any_of(
                        list.begin(), list.begin() + static_cast<std::ptrdiff_t>(capped), [&](const auto& p) {
                            return p->runs.front().position.Subtract(at).LengthSquared() <= kNearSquared;
                        });
                if (replaced) continue;
                list.push_back(RunPiece(*bar, n));
                ApplyHanded(change.handed, barId, n, *list.back());
            }
        }
        if (!list.empty()) Rewrite(*transaction, columnId, list, options);
    }
    transaction->Commit();
}

} // namespace

void CapLowerAndDowel(const std::vector<const CZhuGouJian*>& columns, const std::vector<DiameterPair>& chosen,
                      const CapAndDowelOptions& options, int& lastCover) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || chosen.empty()) return;
    std::vector<Pieces> pieces;
    for (const CZhuGouJian* column : columns)
        pieces.push_back(column != nullptr ? ColumnRunPieces(*database, *column) : Pieces());
    int storeyHeight = 0;
    if (!GetFloorInfo(database->PreviousFloorId(database->CurrentFloorId()), nullptr, &storeyHeight, nullptr))
        storeyHeight = kDefaultStoreyHeight;

    CapRun cap;
    for (std::size_t k = 0; k < columns.size(); ++k) {
        if (columns[k] == nullptr) continue;
        for (const auto& d : pieces[k]) {
            const LowerRun below = ChosenLowerRun(*d, chosen);
            if (below.bar == nullptr) continue;
            const CZhuGouJian* lowerColumn = below.bar->Owner();
            if (lowerColumn == nullptr) continue;
            LowerColumnChange& change = cap.lower[lowerColumn->Handle()];
            if (change.removed.count({below.bar->Handle(), below.run}) != 0) continue;
            auto piece = RunPiece(*below.bar, below.run);
            CapLowerPiece(*lowerColumn, *columns[k], *below.bar, *piece, options, lastCover);
            const ZhuJinRun& q = piece->runs.front();
            if (q.top <= q.bottom - storeyHeight) {
                HandDown(*database, *lowerColumn, *piece, storeyHeight, cap);
                change.removed.insert({below.bar->Handle(), below.run});
                continue;
            }
            change.capped.push_back(std::move(piece));
        }
    }
    lastCover = options.cover;

    GiveDowels(*database, columns, pieces, chosen, options);
    CapUnderColumns(*database, cap, options);
    RebuildLowerColumns(*database, cap, options);
}

} // namespace pellimor
