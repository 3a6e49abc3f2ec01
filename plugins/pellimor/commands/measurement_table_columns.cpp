/*
 * Turns picked columns into a measurement table, pairs a table that was read with the columns of
 * the current floor, and moves bar bottoms to the measured values. Export and import both put bars
 * in the order of the section's bar dots, so a value's index in its entry is the only link to its
 * bar. The import takes two calls: the match reads the model and returns pointers to columns and
 * into the table, then the apply step changes copied pieces and rewrites the columns from them in
 * transactions.
 */
#include "plugins/pellimor/commands/measurement_table_columns.h"

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/commands/neighbour_lookup_scope.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

// Compared with squared distances, so no root is taken; points exactly 10 mm apart already count
// as apart.
constexpr double kNearSquared = 100; // within 10 mm

using Piece = std::unique_ptr<CZhuJin_GangJin>;

const CZhuJin_GangJin* BarOf(sys::Database& database, std::uint64_t id) {
    return dynamic_cast<const CZhuJin_GangJin*>(database.GetObject(id));
}

double SquaredDistance(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

bool SameSpec(const sys::GradeDiameter& a, const sys::GradeDiameter& b) {
    return a.grade == b.grade && a.diameter == b.diameter;
}

// Drops the fraction toward zero (750.7 gives 750) and clamps first, because casting a double
// outside int's range is undefined. The negated comparison also catches NaN, which becomes the
// smallest int.
int TruncatedMm(double v) {
    if (!(v > std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    if (v >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    return static_cast<int>(v);
}

// The items taken in the order of the column's section bar dots: for each dot the first one
// left within 1 mm in x and in y. What lies on no dot stays in items.
template <typename Item, typename PointOf>
std::vector<Item> InDotOrder(const CZhuGouJian& column, std::vector<Item>& items, PointOf pointOf) {
    std::vector<Item> ordered;
    for (const DianJin_Base& dot : column.sectionBarDots) {
        for (auto it = items.begin(); it != items.end(); ++it) {
            const sys::Point2d p = pointOf(*it);
            if (std::fabs(p.x - dot.Position().x) < 1 && std::fabs(p.y - dot.Position().y) < 1) {
                ordered.push_back(std::move(*it));
                // The erase invalidates the iterator, so the inner loop must end here. Removing
                // the item also keeps a second dot at the same place from taking it again.
                items.erase(it);
                break;
            }
        }
    }
    return ordered;
}

// One run of a continuing bar: its stub is counted from the column's bottom offset, and its
// position serves to find its dot.
struct BarCandidate {
    sys::GradeDiameter spec;
    int stub = 0;
    sys::Point2d at;
};

// Gives one candidate per run, not per bar object, and skips dowels. With a bottom offset of 500,
// a run whose bottom is 1250.7 gets a stub of 750.
std::vector<BarCandidate> Candidates(sys::Database& database, const CZhuGouJian& column) {
    std::vector<BarCandidate> out;
    for (const std::uint64_t id : column.barRebarIds) {
        const CZhuJin_GangJin* bar = BarOf(database, id);
        if (bar == nullptr || bar->barSet.isDowel) continue;
        for (const ZhuJinRun& run : bar->runs)
            out.push_back({bar->barSet.gradeDiameter, TruncatedMm(run.bottom - column.section.bottomOffset),
                           run.position});
    }
    return out;
}

// What InDotOrder leaves behind in the local list is dropped, which is how bars on no dot stay out
// of the export.
std::vector<BarCandidate> OrderedCandidates(sys::Database& database, const CZhuGouJian& column) {
    std::vector<BarCandidate> all = Candidates(database, column);
    return InDotOrder(column, all, [](const BarCandidate& c) { return c.at; });
}

std::wstring ColumnWarning(const MeasurementEntry& entry, const wchar_t* what) {
    return L"测量表中的柱" + entry.number + L" " + entry.memberName + what;
}

// A piece remembering the bar it was copied from.
struct SourcedPiece {
    std::uint64_t bar = 0;
    Piece piece;
};

// Run n becomes a bar object of its own, so it can be changed without touching the stored bar; the
// code here reaches it through runs.front().
Piece PieceOf(const CZhuJin_GangJin& bar, int n) {
    auto piece = std::make_unique<CZhuJin_GangJin>();
    bar.CloneRun(piece.get(), n);
    return piece;
}

struct LowerColumn {
    const CZhuGouJian* column = nullptr;
    std::vector<SourcedPiece> pieces;
};

// The old rebars are erased before the connections are made from the pieces, so the pieces must
// already be complete copies. An object that does not open as a column is left alone.
void Rewrite(sys::Transaction& transaction, std::uint64_t id, std::vector<Piece>& pieces) {
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction.GetObject(id, true));
    if (writable == nullptr) return;
    EraseColumnRebars(*writable, &transaction);
    UpdateColumnConnections(*writable, pieces, &transaction);
}

// The bar below the moved piece meets its new bottom: the column's own dowel at the crank
// point, else the lower columns' piece of the linked bar there.
// The lower columns' pieces by the bar they were taken from, in the columns' and pieces' order.
using PiecesByBar = std::unordered_map<std::uint64_t, std::vector<SourcedPiece*>>;

void FollowBelow(const CZhuJin_GangJin& moved, int stub, std::vector<Piece>& dowels, const PiecesByBar& lower) {
    const ZhuJinRun& q = moved.runs.front();
    if (moved.LowerBar(0) == nullptr) return;
    // With the run at (100, 200) and a crank of (30, 0), the bar below is sought at (130, 200): a
    // dowel at (135, 200) is taken, one at (140, 200) is not.
    const sys::Point2d crankPoint = q.position.Add(q.crankOffset);
    for (Piece& dowel : dowels) {
        if (SquaredDistance(dowel->runs.front().position, crankPoint) >= kNearSquared) continue;
        dowel->barSet.jointHeight = stub;
        dowel->runs.front().top = q.bottom;
        return;
    }
    // The candidates now belong to another column, so both sides are compared in world coordinates
    // instead of section positions.
    const sys::Point2d world = moved.RunWorldPosition(0).Add(q.crankOffset);
    const auto found = lower.find(q.lowerBarId);
    // Pieces exist only for the unlocked columns gathered beforehand; a linked bar of any other
    // column stays as it is.
    if (found == lower.end()) return;
    for (SourcedPiece* p : found->second) {
        if (p->piece->barSet.isDowel) continue;
        if (SquaredDistance(p->piece->RunWorldPosition(0), world) >= kNearSquared) continue;
        p->piece->runs.front().top = q.bottom;
        return;
    }
}

} // namespace

bool BuildMeasurementTable(const std::vector<std::uint64_t>& ids, MeasurementTable* table,
                           std::wstring* unnumbered) {
    // All columns are checked for a number before the first entry is added, so a false return
    // leaves the table empty. Ids that are not columns are skipped, and without a database the
    // result is true with no entries.
    table->entries.clear();
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return true;
    std::vector<const CZhuGouJian*> columns;
    for (const std::uint64_t id : ids) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(database->GetObject(id));
        if (column == nullptr) continue;
        if (column->number.empty()) {
            if (unnumbered != nullptr) *unnumbered = column->section.name;
            return false;
        }
        columns.push_back(column);
    }
    for (const CZhuGouJian* column : columns) {
        MeasurementEntry entry{column->number, column->section.name, {}};
        for (const BarCandidate& c : OrderedCandidates(*database, *column)) entry.bars.push_back({c.spec, c.stub});
        table->entries.push_back(std::move(entry));
    }
    table->SortByNumber();
    return true;
}

// The result points into the table's entries, so the table must outlive it and its entries must
// not change meanwhile.
MeasurementMatch MatchMeasurementTable(const MeasurementTable& table) {
    MeasurementMatch match;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return match;
    const std::uint64_t floor = database->CurrentFloorId();
    std::wstring floorName;
    GetFloorInfo(floor, &floorName, nullptr, nullptr);
    // Another floor's name only adds a warning; the columns are still matched below.
    if (table.floorName != floorName) match.warnings += L"测量表中的楼层与本层不同；\n";
    // The first entry of each number and member name; later ones with the same pair are not used.
    std::map<std::pair<std::wstring, std::wstring>, const MeasurementEntry*> first;
    // emplace does not replace an existing key, which is what keeps the first entry of a pair.
    for (const MeasurementEntry& e : table.entries) first.emplace(std::pair{e.number, e.memberName}, &e);
    ForEachEntity(floor, [&](const sys::HandledObject& object) {
        const auto* column = dynamic_cast<const CZhuGouJian*>(&object);
        if (column == nullptr || column->IsLocked()) return true;
        const auto found = first.find(std::pair{column->number, column->section.name});
        if (found == first.end()) return true;
        const MeasurementEntry* entry = found->second;
        std::vector<BarCandidate> all = Candidates(*database, *column);
        // The count has to be compared before InDotOrder takes items out of the list. Equal counts
        // also keep the index into the entry's bars in range below, as the ordered list cannot be
        // longer.
        if (all.size() != entry->bars.size()) {
            match.warnings += ColumnWarning(*entry, L",柱筋根数对应不上；\n");
            return true;
        }
        const std::vector<BarCandidate> ordered = InDotOrder(*column, all, [](const BarCandidate& c) { return c.at; });
        for (std::size_t i = 0; i < ordered.size(); ++i) {
            if (!SameSpec(ordered[i].spec, entry->bars[i].spec)) {
                match.warnings += ColumnWarning(*entry, L",柱筋等级直径对应不上；\n");
                return true;
            }
        }
        match.columns.push_back({column, entry});
        return true;
    });
    return match;
}

// Works in three steps: copy the pieces of the columns below, move bottoms within the copies, then
// write everything back. Stored bars are read in the first two steps and replaced in the last.
int ApplyMeasurements(const std::vector<MeasuredColumn>& columns) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr || columns.empty()) return 0;

    // Neither phase adds, moves or erases a column.
    const NeighbourLookupScope lookups;
    std::vector<LowerColumn> lower;
    {
        std::unordered_set<const CZhuGouJian*> known;
        for (const MeasuredColumn& m : columns) {
            std::vector<const CZhuGouJian*> below;
            CollectColumnsBelow(*m.column, below, true);
            for (const CZhuGouJian* c : below) {
                // Two matched columns can stand over the same lower column. It is copied once, so
                // the changes from both gather in one set of pieces and neither overwrites the
                // other.
                if (c->IsLocked() || !known.insert(c).second) continue;
                LowerColumn entry{c, {}};
                for (const std::uint64_t id : c->barRebarIds)
                    if (const CZhuJin_GangJin* bar = BarOf(*database, id))
                        for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n)
                            entry.pieces.push_back({id, PieceOf(*bar, n)});
                lower.push_back(std::move(entry));
            }
        }
    }

    // Built after the lists are filled, because it holds pointers to their elements, which a
    // growing pieces vector would invalidate.
    PiecesByBar lowerByBar;
    for (LowerColumn& c : lower)
        for (SourcedPiece& p : c.pieces) lowerByBar[p.bar].push_back(&p);

    int moved = 0;
    std::vector<std::vector<Piece>> rebuilt;
    for (const MeasuredColumn& m : columns) {
        const CZhuGouJian& column = *m.column;
        std::vector<Piece> dowels, continuing;
        for (const std::uint64_t id : column.barRebarIds)
            if (const CZhuJin_GangJin* bar = BarOf(*database, id))
                for (int n = 0; n < static_cast<int>(bar->runs.size()); ++n)
                    (bar->barSet.isDowel ? dowels : continuing).push_back(PieceOf(*bar, n));
        std::vector<Piece> ordered =
            InDotOrder(column, continuing, [](const Piece& p) { return p->runs.front().position; });
        for (std::size_t i = 0; i < ordered.size() && i < m.entry->bars.size(); ++i) {
            const int measured = m.entry->bars[i].value;
            CZhuJin_GangJin& piece = *ordered[i];
            ZhuJinRun& q = piece.runs.front();
            // For a modelled stub of 750, a measured 755 or 0 is skipped, while 760 moves the bar.
            if (!MeasurementTable::MeasuredValueMovesBar(q.bottom - column.section.bottomOffset, measured)) continue;
            piece.barSet.jointHeight = measured;
            // The measured value counts from the column bottom: 820 with an offset of 500 puts the
            // bar's bottom at 1320. This must be set before FollowBelow, which copies it to the
            // top of the bar below.
            q.bottom = static_cast<double>(measured) + column.section.bottomOffset;
            ++moved;
            FollowBelow(piece, measured, dowels, lowerByBar);
        }
        // Bars on no dot are not in the table; they are kept as they are.
        std::vector<Piece> list = std::move(dowels);
        for (Piece& p : ordered) list.push_back(std::move(p));
        for (Piece& p : continuing) list.push_back(std::move(p));
        // A list is stored for each column, even when none of its bars moved, so that rebuilt[k]
        // stays in step with columns[k].
        rebuilt.push_back(std::move(list));
    }

    if (!lower.empty()) {
        if (sys::Transaction* transaction = database->BeginTransaction()) {
            for (LowerColumn& c : lower) {
                std::vector<Piece> pieces;
                // The pieces are moved out, leaving null pointers behind, so lowerByBar must not
                // be used from here on.
                for (SourcedPiece& p : c.pieces) pieces.push_back(std::move(p.piece));
                Rewrite(*transaction, c.column->Handle(), pieces);
            }
            transaction->Commit();
        }
    }
    if (sys::Transaction* transaction = database->BeginTransaction()) {
        for (std::size_t k = 0; k < columns.size(); ++k) Rewrite(*transaction, columns[k].column->Handle(), rebuilt[k]);
        transaction->Commit();
    }
    // Counts the bars moved by a measured value, not the dowels and lower bars that followed them.
    return moved;
}

} // namespace pellimor
