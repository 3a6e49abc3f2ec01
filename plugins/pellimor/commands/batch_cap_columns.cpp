/*
 * The work runs in two stages that share one CapRun. CapColumn first splits each picked column's
 * bars into single-run pieces, caps them and records the outcome. CapSelectedColumns then writes
 * that record in a fixed order: tops handed to lower columns, the capped columns, and last the
 * dowels of the columns above. The dowels have to come last, because GiveDowelsAbove finds the
 * bars that need one by looking for lower links that the earlier rewrites erased.
 */
#include "plugins/pellimor/commands/batch_cap_columns.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <utility>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/commands/bar_cap_rule.h"
#include "plugins/pellimor/commands/capped_piece_top.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/commands/neighbour_lookup_scope.h"
#include "plugins/pellimor/commands/section_change_dowel.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/geometry/polygon_shapes.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// Used when the current floor's height cannot be read.
constexpr int kDefaultStoreyHeight = 3000;
// Compared with squared distances, so two positions match when they lie within about 3.16 of each
// other.
constexpr double kNearSquared = 10;

using Pieces = RunPieces;

// A capping meant for one run of a bar in another column. run is the index in that bar's runs, and
// top is already converted to that column's storey.
struct Transfer {
    std::uint64_t bar = 0;
    int run = 0;
    std::int32_t top = 0;
    std::int32_t endMark = 0;
    bool hookSide = true;
};

struct Grades {
    int seismic = 0;
    int concrete = 0;
};

// transfers is keyed by the owning column's handle, so that a lower column is rewritten once with
// all its entries. above keeps the grades of the capped column below; when a column stands on
// several capped ones, the last one visited decides.
struct CapRun {
    std::map<std::uint64_t, std::vector<Transfer>> transfers;
    std::vector<std::pair<std::uint64_t, Pieces>> processed;
    std::map<std::uint64_t, Grades> above;
};

// An empty outline is passed over before its data pointer is used, and any nonzero answer of
// PointInOutline counts as inside.
bool InsideAny(const std::vector<std::vector<sys::PolyVertex>>& outlines, const sys::Point2d& p) {
    for (const auto& outline : outlines)
        if (!outline.empty() && PointInOutline(outline.data(), static_cast<int>(outline.size()), p) != 0) return true;
    return false;
}

// Collects what the rule must know about the column and leaves the piece's own facts to
// CapPieceTop, which also changes the piece in place. Only the first run is treated, so the piece
// has to hold exactly one.
void ApplyCapRule(const CZhuGouJian& column, const CZhuJin_GangJin& bar, CZhuJin_GangJin& piece,
                  const std::vector<std::vector<sys::PolyVertex>>& upperOutlines, const BatchCapSettings& settings,
                  sys::Database& database, const Grades& grades) {
    ZhuJinRun& q = piece.runs.front();
    const sys::GradeDiameter spec = piece.barSet.gradeDiameter;
    const int d = spec.DiameterInt();
    const std::uint64_t floor = column.BlockId();
    CapBarFacts facts;
    facts.columnTopOffset = column.section.TopOffset(false);
    facts.underRoof = bar.OwnerUnderRoof();
    facts.lastCover = LastBatchCapCover();
    // The bar position is local to this column while the outlines belong to other columns, so the
    // point is compared in world coordinates.
    facts.inUpperColumn = InsideAny(upperOutlines, LocalToWorld(column, q.position));
    facts.cornerBar = IsCornerBarPoint(column, q.position);
    // Both lengths use the same bar and the same grades; only the floor they are evaluated for
    // differs.
    facts.capLength = EvalDefaultDowel(floor, spec.grade, d, grades.seismic, grades.concrete);
    facts.capLengthAbove =
        EvalDefaultDowel(database.NextFloorId(floor), spec.grade, d, grades.seismic, grades.concrete);
    facts.beamDepth = column.section.topDeduction;
    facts.hook = EvalFormulaWithD(d, settings.hookLength);
    CapPieceTop(BatchCapRuleOptions(settings), facts, bar, piece);
}

// Halves go upwards for negative values too: 2.5 gives 3 and -2.5 gives -2.
std::int32_t RoundHalfUp(double v) { return ClampedMm(std::floor(v + 0.5)); }

// The piece's capping goes to the bar it continues from, on this column or the one below.
void HandDown(sys::Database& database, const CZhuGouJian& column, const CZhuJin_GangJin& piece, int storeyHeight,
              CapRun& run) {
    const ZhuJinRun& q = piece.runs.front();
    const CZhuJin_GangJin* lower = StoredBar(database, q.lowerBarId);
    const CZhuGouJian* owner = lower != nullptr ? lower->Owner() : nullptr;
    if (owner == nullptr) return;
    if (owner == &column) {
        auto* stored = const_cast<CZhuJin_GangJin*>(lower);
        for (ZhuJinRun& r : stored->runs) {
            if (r.position.Subtract(q.position).LengthSquared() > kNearSquared) continue;
            r.top = q.top + storeyHeight;
            stored->barSet.CopyMark(piece.barSet);
            r.topBendPositive = q.topBendPositive;
            return;
        }
        return;
    }
    // The crank offset leads from the bar's place in this column to its place in the one below,
    // where the matching run is sought.
    const sys::Point2d target{q.position.x + q.crankOffset.x, q.position.y + q.crankOffset.y};
    // Only the first run near the target takes the capping. When none is near, no transfer is
    // recorded.
    for (int n = 0; n < static_cast<int>(lower->runs.size()); ++n) {
        if (lower->runs[static_cast<std::size_t>(n)].position.Subtract(target).LengthSquared() > kNearSquared)
            continue;
        run.transfers[owner->Handle()].push_back(
            {lower->Handle(), n, RoundHalfUp(q.top + storeyHeight), piece.barSet.topHook, q.topBendPositive});
        return;
    }
}

// Only gathers results for the later transactions. A run that is not a dowel ends in one of three
// ways: kept as it is, capped in this column, or dropped here after HandDown has passed its
// capping on.
void CapColumn(sys::Database& database, std::uint64_t id, const BatchCapSettings& settings, int storeyHeight,
               CapRun& run) {
    const CZhuGouJian* column = StoredColumn(database, id);
    if (column == nullptr || column->IsLocked()) return;
    const Grades grades{column->SeismicGrade(), column->ConcreteGrade()};
    std::vector<const CZhuGouJian*> upper;
    // The columns above serve twice: their outlines tell which bars run on into them, and their
    // handles are noted so that GiveDowelsAbove visits them.
    CollectColumnsAbove(*column, upper, true);
    std::vector<std::vector<sys::PolyVertex>> upperOutlines;
    for (const CZhuGouJian* u : upper) {
        upperOutlines.push_back(u->PlanOutline());
        run.above[u->Handle()] = grades;
    }
    Pieces pieces;
    std::vector<const CZhuJin_GangJin*> dowels;
    for (const std::uint64_t barId : column->barRebarIds) {
        const CZhuJin_GangJin* bar = StoredBar(database, barId);
        if (bar == nullptr) continue;
        // Dowels skip the capping rule and are appended unchanged after the other pieces.
        if (bar->barSet.isDowel) {
            dowels.push_back(bar);
            continue;
        }
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n) {
            auto piece = RunPiece(*bar, n);
            // Set before the rule runs, because CapPieceTop reads the hook side as an input.
            // Pieces that skip the rule keep this value as well.
            piece->runs.front().topBendPositive = true;
            if (settings.onlyUnconnected && bar->UpperBar(n) != nullptr) {
                pieces.push_back(std::move(piece));
                continue;
            }
            ApplyCapRule(*column, *bar, *piece, upperOutlines, settings, database, grades);
            const ZhuJinRun& q = piece->runs.front();
            // top counts from the upper end of the storey and bottom from its foot. With a storey
            // of 3000 and a bottom of 500, a top of -2600 lies at 400 above the foot, below the
            // bar's start, so no bar is left here; the lower bar then gets -2600 + 3000 = 400 as
            // its top.
            if (q.top <= q.bottom - storeyHeight) {
                HandDown(database, *column, *piece, storeyHeight, run);
                continue;
            }
            pieces.push_back(std::move(piece));
        }
    }
    for (const CZhuJin_GangJin* bar : dowels)
        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n)
            pieces.push_back(RunPiece(*bar, n));
    // Stored even when no piece is left, so that a column whose runs were all handed down is still
    // rewritten.
    run.processed.emplace_back(id, std::move(pieces));
}

// Rebuilds each lower column from its current bars and patches the runs named by a transfer. Bars
// without a transfer go back unpatched.
void ApplyTransfers(sys::Database& database, const CapRun& run) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    for (const auto& [columnId, columnEntries] : run.transfers) {
        // A lambda may not capture a structured binding under C++20 (clang refuses it).
        const auto& entries = columnEntries;
        const CZhuGouJian* column = StoredColumn(database, columnId);
        if (column == nullptr) continue;
        Pieces pieces = ColumnRunPieces(database, *column, [&](std::uint64_t barId, int n, CZhuJin_GangJin& piece) {
            // The loop does not stop at a match, so when two transfers name the same run the later
            // one wins.
            for (const Transfer& t : entries) {
                if (t.bar != barId || t.run != n) continue;
                piece.barSet.topHook = t.endMark;
                piece.runs.front().top = t.top;
                piece.runs.front().topBendPositive = t.hookSide;
            }
        });
        RewriteColumn(*transaction, columnId, pieces);
    }
    transaction->Commit();
}

// Adds a dowel for each bar that has no living bar below it, whether the link was missing from the
// start or its target was erased by the rewrite.
void GiveDowelsAbove(sys::Database& database, const CapRun& run) {
    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    for (const auto& [columnId, grades] : run.above) {
        const CZhuGouJian* column = StoredColumn(database, columnId);
        if (column == nullptr) continue;
        Pieces pieces = ColumnRunPieces(database, *column);
        // The count is taken before the loop because dowels are appended to the same list; without
        // it the loop would also visit the new dowels.
        const std::size_t before = pieces.size();
        for (std::size_t i = 0; i < before; ++i) {
            // The list holds pointers, so this reference stays valid when push_back makes the list
            // grow.
            CZhuJin_GangJin& piece = *pieces[i];
            if (piece.barSet.isDowel) continue;
            // The capped bars below were just replaced: a link to an erased bar is no link.
            const CZhuJin_GangJin* lower = piece.LowerBar(0);
            if (lower != nullptr && !lower->IsErased()) continue;
            pieces.push_back(SectionChangeDowel(piece, *column, settings, grades.seismic, grades.concrete));
        }
        RewriteColumn(*transaction, columnId, pieces);
    }
    transaction->Commit();
}

} // namespace

CapOptions BatchCapRuleOptions(const BatchCapSettings& settings) {
    CapOptions options;
    options.useAnchorPlate = settings.useAnchorPlate;
    options.innerStraight = settings.innerStraight;
    options.nonCornerStraight = settings.nonCornerStraight;
    options.cover = settings.cover;
    // The one option that comes from the project's column settings and not from the capping
    // window.
    options.reverseThreadHookAbove = CurrentColumnSettings().reverseThreadHookAbove;
    return options;
}

int& LastBatchCapCover() {
    static int cover = 0;
    return cover;
}

void CapSelectedColumns(const std::vector<std::uint64_t>& ids, const BatchCapSettings& settings) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || ids.empty()) return;
    int storeyHeight = 0;
    // The fallback is assigned after the call, so it replaces whatever a failed call left in
    // storeyHeight.
    if (!GetFloorInfo(database->CurrentFloorId(), nullptr, &storeyHeight, nullptr)) storeyHeight = kDefaultStoreyHeight;
    // No phase adds, moves or erases a column.
    const NeighbourLookupScope lookups;
    CapRun run;
    for (const std::uint64_t id : ids) CapColumn(*database, id, settings, storeyHeight, run);
    // Changed only after the loop, since ApplyCapRule needs the previous run's cover for every
    // column of this one.
    LastBatchCapCover() = settings.cover;
    if (!run.transfers.empty()) ApplyTransfers(*database, run);
    if (!run.processed.empty()) {
        // A transaction that cannot be opened skips only this step; the dowels above are still
        // attempted.
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            for (auto& [id, pieces] : run.processed)
                RewriteColumn(*transaction, id, pieces);
            transaction->Commit();
        }
    }
    if (!run.above.empty()) GiveDowelsAbove(*database, run);
}

} // namespace pellimor
