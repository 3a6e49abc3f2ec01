#include "plugins/pellimor/layout/zjpbt_write_back.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_connections.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

namespace {

using Copies = std::vector<std::unique_ptr<CZhuJin_GangJin>>;

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

void WriteSegment(const Zjpbt_Segment& s, CZhuJin_GangJin& copy, std::int32_t storeyHeight, std::int32_t floorBottom) {
    ZhuJinRun& run = copy.runs.front();
    S_X_ZhuJin& set = copy.barSet;
    run.bottom = s.bottom - floorBottom;
    run.top = s.dowel ? s.top - floorBottom : s.top - floorBottom - storeyHeight;
    // A hook the layout read as none leaves the stored word alone, so a code that is no hook
    // and a capped or straight top (neither read as a hook) survive a save of an unedited
    // column; a hook taken away leaves no bend below and a straight end on top.
    run.bottomBendPositive = s.bottomHook > 0;
    if (s.bottomHook != 0 || BottomHookFromCode(set.dowelBend) != 0) set.dowelBend = std::abs(s.bottomHook);
    run.topBendPositive = s.topHook > 0;
    if (s.topHook != 0)
        set.SetMark(std::abs(s.topHook));
    else if (set.MarkKind() == kMarkBend)
        set.SetMark(kTopStraight);
    set.jointType = static_cast<std::uint8_t>(std::clamp(s.jointKind, 0, 255));
    set.jointLength = static_cast<std::uint16_t>(std::clamp(s.lapLength, 0, 0xFFFF));
}

// One place a column is named: the segment and the index into its lists.
struct Piece {
    const Zjpbt_Segment* segment;
    std::size_t k;
};

void WritePieces(const std::vector<Piece>& pieces, sys::Database& database, std::uint64_t columnId);

std::vector<Piece> PiecesOf(const std::vector<ZjpbtSegmentList>& lists, std::uint64_t columnId) {
    std::vector<Piece> pieces;
    for (const ZjpbtSegmentList& list : lists)
        for (const Zjpbt_Segment& s : list)
            for (std::size_t k = 0; k < s.columnIds.size() && k < s.sectionPositions.size(); ++k)
                if (s.columnIds[k] == columnId) pieces.push_back({&s, k});
    return pieces;
}

} // namespace

void WriteLayoutToColumn(const std::vector<ZjpbtSegmentList>& lists, sys::Database& database, std::uint64_t columnId) {
    WritePieces(PiecesOf(lists, columnId), database, columnId);
}

void WriteLayoutToColumns(const std::vector<ZjpbtSegmentList>& lists, sys::Database& database) {
    // Each column's pieces are gathered in one pass over the stacks (in the same order a scan per
    // column would find them): a scan per column made saving many merged columns quadratic.
    std::unordered_map<std::uint64_t, std::vector<Piece>> pieces;
    for (const ZjpbtSegmentList& list : lists)
        for (const Zjpbt_Segment& s : list)
            for (std::size_t k = 0; k < s.columnIds.size() && k < s.sectionPositions.size(); ++k)
                pieces[s.columnIds[k]].push_back({&s, k});
    // The columns are written in the order of their tops, which hops through the model: the
    // column kLookAhead * 2 on is asked for while this one is written, and the bars of the one
    // kLookAhead on, whose lines have come in by then.
    constexpr std::size_t kLookAhead = 4;
    const std::vector<std::uint64_t> order = WriteBackOrder(lists);
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (i + 2 * kLookAhead < order.size()) database.Prefetch(order[i + 2 * kLookAhead]);
        if (i + kLookAhead < order.size()) {
            const sys::HandledObject* ahead = database.GetObject(order[i + kLookAhead]);
            if (ahead != nullptr && ahead->IsKindOf(&CZhuGouJian::ClassDesc))
                for (std::uint64_t bar : static_cast<const CZhuGouJian*>(ahead)->barRebarIds) database.Prefetch(bar);
        }
        WritePieces(pieces[order[i]], database, order[i]);
    }
}

namespace {

void WritePieces(const std::vector<Piece>& pieces, sys::Database& database, std::uint64_t columnId) {
    const sys::HandledObject* object = database.GetObject(columnId);
    if (object == nullptr || !object->IsKindOf(&CZhuGouJian::ClassDesc)) return;
    const auto& column = *static_cast<const CZhuGouJian*>(object);
    int height = 0, bottom = 0;
    if (!GetFloorInfo(column.BlockId(), nullptr, &height, &bottom)) height = bottom = 0;

    Copies copies;
    for (std::uint64_t id : column.barRebarIds) {
        const sys::HandledObject* b = database.GetObject(id);
        if (b == nullptr || !b->IsKindOf(&CZhuJin_GangJin::ClassDesc)) continue;
        const auto& bar = *static_cast<const CZhuJin_GangJin*>(b);
        for (int j = 0; j < static_cast<int>(bar.runs.size()); ++j) {
            auto copy = std::make_unique<CZhuJin_GangJin>();
            bar.CloneRun(copy.get(), j);
            copies.push_back(std::move(copy));
        }
    }

    for (const Piece& piece : pieces) {
        const Zjpbt_Segment& s = *piece.segment;
        const sys::Point2d& p = s.sectionPositions[piece.k];
        const auto match = std::find_if(copies.begin(), copies.end(), [&](const auto& c) {
            return c->barSet.isDowel == s.dowel && Squared(c->runs.front().position, p) < 100;
        });
        if (match == copies.end()) continue;
        if (s.bottom < s.top)
            WriteSegment(s, **match, height, bottom);
        else
            copies.erase(match); // the piece vanished: the column loses that bar
    }

    sys::Transaction* transaction = database.BeginTransaction();
    if (transaction == nullptr) return;
    auto* writable = dynamic_cast<CZhuGouJian*>(transaction->GetObject(columnId, true));
    if (writable != nullptr) {
        EraseColumnRebars(*writable, transaction);
        UpdateColumnConnections(*writable, copies, transaction);
    }
    transaction->Commit();
}

} // namespace


} // namespace pellimor
