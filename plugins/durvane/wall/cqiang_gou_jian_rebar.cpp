// The wall as a rebar owner: its calculation in the host's batch (the driver of the bar
// generation, which replaces all of the wall's bars or none), the collection of its bars for
// the rebar list, clearing, label, lock and concrete grade.
#include <algorithm>
#include <climits>
#include <memory>

#include "plugins/durvane/bars/cqiang_la_gou.h"
#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/bar_positions.h"
#include "plugins/durvane/vertbars/floor_bar_links.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/wall_bar_generation.h"
#include "plugins/durvane/writeback/horizontal_bar_merge.h"
#include "plugins/durvane/writeback/vertical_write_back.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/partition/partition_obj.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace durvane {

namespace {

// Stores a bar through the transaction, lists it on the floor and answers its id (0: not
// stored). The caller frees its own object.
std::uint64_t Store(sys::Entity& bar, sys::Transaction& transaction, sys::BlockTable* floor) {
    // The id is taken first, so a bar the transaction refuses is not listed on the floor either.
    // Without a floor the bar is still stored and its id answered; only the listing falls away.
    const std::uint64_t id = transaction.AddObject(&bar);
    if (id != 0 && floor != nullptr) floor->AppendEntity(&bar);
    return id;
}

// The first of equal bars takes over the counts of the later ones, which are dropped.
void MergeDuplicates(WallBarList& bars, WallBarGeneration& engine) {
    for (std::size_t i = 0; i < bars.size(); ++i) {
        // After a merge j stays where it is, because erasing moves the next bar into its place.
        // With three equal bars, i = 0 and j = 1 merge twice and one bar is left. Null entries are
        // stepped over and stay in the list.
        for (std::size_t j = i + 1; j < bars.size();) {
            if (bars[i] != nullptr && bars[j] != nullptr && engine.IsSameBar(*bars[i], *bars[j])) {
                engine.MergeBar(*bars[i], *bars[j]);
                bars.erase(bars.begin() + static_cast<long>(j));
            } else {
                ++j;
            }
        }
    }
}

// Bars without an id leave no trace in ids, so a list of the wall holds no 0 from here. Null
// entries, such as those left by a move, are passed over, and the final clear frees the caller's
// objects, since the wall keeps ids only.
void StoreAll(WallBarList& bars, std::vector<std::uint64_t>& ids, sys::Transaction& transaction,
              sys::BlockTable* floor) {
    for (std::unique_ptr<WallBar>& bar : bars) {
        if (bar == nullptr) continue;
        if (const std::uint64_t id = Store(*bar, transaction, floor)) ids.push_back(id);
    }
    bars.clear();
}

// The layouts of every segment's two faces: the calculation and the recomputation of the
// horizontal bars both start from them.
void ComputeSegmentLayouts(CQiangGouJian& wall, WallBarGeneration& engine, std::vector<WallSegmentLayout>& first,
                           std::vector<WallSegmentLayout>& second) {
    // Both vectors are sized before the loop so that index i means segment i in each of them. The
    // later steps look the layouts up by segment number, so a segment may not be left out.
    first = std::vector<WallSegmentLayout>(wall.segments.size());
    second = std::vector<WallSegmentLayout>(wall.segments.size());
    for (int i = 0; i < static_cast<int>(wall.segments.size()); ++i)
        engine.ComputeSegmentRebar(first[static_cast<std::size_t>(i)], second[static_cast<std::size_t>(i)],
                                   wall.thickness, i, wall);
}

void StoreHorizontalGroup(HorizontalBarGroup& group, std::vector<HorizontalBarEntry>& entries,
                          sys::Transaction& transaction, sys::BlockTable* floor) {
    for (std::unique_ptr<CQiang_SPGangJin>& bar : group) {
        if (bar == nullptr) continue;
        if (const std::uint64_t id = Store(*bar, transaction, floor)) {
            // The new entry carries the id alone. Its display offsets and text positions are a
            // matter for the label placement, which therefore has to run after the bars are
            // stored.
            HorizontalBarEntry entry;
            entry.barId = id;
            entries.push_back(std::move(entry));
        }
    }
}

// The stored bar of an id for reading, or null.
template <typename Bar> Bar* Open(sys::Database& database, std::uint64_t id) {
    // The class is checked against the bar's own descriptor before the static cast, so an id that
    // now names nothing, or an object of another class, gives null and the callers skip it.
    sys::HandledObject* object = database.GetObject(id);
    if (object == nullptr || !object->IsKindOf(&Bar::ClassDesc)) return nullptr;
    return static_cast<Bar*>(object);
}

// The wall's id lists hold bars of several classes, so this one asks only for the common base and
// leaves the exact class open.
WallBar* OpenWallBar(sys::Database& database, std::uint64_t id) {
    sys::HandledObject* object = database.GetObject(id);
    return object != nullptr ? dynamic_cast<WallBar*>(object) : nullptr;
}

} // namespace

void CQiangGouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                                 sys::PartitionObj*, int startTick) {
    if (transaction == nullptr) return;
    // The guards leave the old bars, their lists and the colour as they are.
    if (IsLocked() || rowCount == 0) return;
    // More than 50 of the thickness has to remain between the two covers. Covers of 15 and 15 in a
    // wall of 200 pass, as 30 < 150; in a wall of 80 they give 30 < 30 and the calculation stops.
    if (!(OuterCover() + InnerCover() < thickness - 50)) return;
    // The limit is a squared length: the first two path points must lie at least 10 apart. The
    // size test stands first because path[1] is read right after it.
    if (path.size() < 2 || path[0].point.Subtract(path[1].point).LengthSquared() < 100.0) return;
    for (const WallSegment& segment : segments)
        if (segment.loops.empty()) return;

    // Erasing waits until every guard has passed. It also empties the wall's id lists, to which
    // the storing steps below only append, so without it the new bars would join the old ids.
    EraseRebar(transaction);
    // The segments are rebuilt before the layouts are computed, since these are sized by the
    // segments and read them one by one.
    RebuildSegments(true, true);
    WallProfile top, bottom;
    TopProfile(top, -1);
    BottomProfile(bottom, startTick, -1);

    WallBarGeneration& engine = ActiveWallBarGeneration();
    std::vector<WallSegmentLayout> first, second;
    ComputeSegmentLayouts(*this, engine, first, second);

    WallBarGroups vertical, strengthening;
    std::vector<VerticalSummary> summary;
    // The vertical bars come first among the kinds because this call fills summary, which the
    // horizontal and the coping bars take as input.
    engine.BuildVerticalBars(*this, startTick, ModuleWallSettings().ReconnectDistance, first, second, vertical,
                             strengthening, summary);
    std::vector<HorizontalLayout> layout;
    engine.BuildHorizontalLayout(*this, first, second, layout);
    HorizontalBarGroups horizontal;
    // The two start values mean that no mark was found. If either is still there after the search,
    // no horizontal bars are built and their groups stay empty, while the other kinds go on. The
    // marks found serve for this test only.
    std::int32_t highest = INT_MIN, lowest = INT_MAX;
    MaxBarMark(top, highest);
    MinBarMark(bottom, lowest);
    if (highest != INT_MIN && lowest != INT_MAX)
        engine.BuildHorizontalBars(*this, summary, first, second, layout, edges, top, bottom, horizontal);
    WallBarList coping, stirrups;
    engine.BuildCopingBars(*this, summary, first, second, edges, coping, stirrups);
    // The tie object is made here and filled by the layout, which may hand back a second object
    // for the dowel ties. That one can be null and is tested before it is stored.
    auto ties = std::make_unique<CQiang_LaGou>(Handle(), tieSpec);
    ties->tieSpec = tieSpec;
    std::unique_ptr<CQiang_LaGou> dowelTies = engine.LayoutTieBars(*this, *ties, first, second, top, bottom);
    WallBarList openings;
    engine.BuildOpeningBars(*this, openings);

    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(BlockId(), true));

    // The groups are flattened into one list because the commit takes all vertical bars together.
    // The pointers are moved, so the groups hold only nulls afterwards. The commit is given the
    // wall and the transaction and takes the place StoreAll has for other kinds.
    WallBarList verticalBarsMade;
    for (WallBarList& group : vertical)
        for (std::unique_ptr<WallBar>& bar : group) verticalBarsMade.push_back(std::move(bar));
    engine.CommitVerticalBars(*this, verticalBarsMade, *transaction);
    // Merging stays inside one group: equal bars of two different groups are not compared with
    // each other. The horizontal groups below are joined in the same way, one group at a time.
    for (WallBarList& group : strengthening) {
        engine.MergeStrengtheningBars(group);
        StoreAll(group, strengtheningBars, *transaction, floor);
    }
    for (HorizontalBarGroup& group : horizontal) {
        engine.JoinHorizontalBars(group, BlockId());
        StoreHorizontalGroup(group, horizontalBars, *transaction, floor);
    }
    MergeDuplicates(coping, engine);
    StoreAll(coping, copingBars, *transaction, floor);
    MergeDuplicates(stirrups, engine);
    StoreAll(stirrups, copingStirrups, *transaction, floor);
    if (const std::uint64_t id = Store(*ties, *transaction, floor)) tieBars.push_back(id);
    // Dowel ties are stored only when they have at least one position; the ordinary tie object
    // above is stored without that test. Both go into tieBars, where the collection tells them
    // apart by IsDowel.
    if (dowelTies != nullptr && dowelTies->PositionCount() > 0)
        if (const std::uint64_t id = Store(*dowelTies, *transaction, floor)) tieBars.push_back(id);
    MergeDuplicates(openings, engine);
    StoreAll(openings, openingBars, *transaction, floor);

    // The labels are placed from the wall, so its horizontal bar entries have to be complete by
    // now.
    engine.PlaceHorizontalBarLabels(*this, false, true);
    engine.PlaceHorizontalBarLabels(*this, true, false);
    // EraseRebar has put the wall back to the default colour, so the calculated colour is set last
    // and only a calculation that ran to its end shows it.
    color_ = sys::Color(EntityColourWord(ModuleWallSettings().CalculatedColour));
}

// Works out new horizontal bars from fresh layouts and swaps them for the stored ones, leaving the
// other kinds alone. Where the calculation gets its summary from the vertical bars it builds, this
// method makes one per segment itself. The start tick is 0 throughout.
void CQiangGouJian::RecomputeHorizontalBars(sys::Transaction* transaction,
                                            const std::vector<sys::PartitionEdge>* edges) {
    if (transaction == nullptr || IsLocked()) return;
    RebuildSegments(true, true);
    WallProfile top, bottom;
    TopProfile(top, -1);
    BottomProfile(bottom, 0, -1);

    WallBarGeneration& engine = ActiveWallBarGeneration();
    std::vector<WallSegmentLayout> first, second;
    ComputeSegmentLayouts(*this, engine, first, second);
    // Each segment's vertical bar records are laid out and connected only to fill its extent,
    // which the horizontal bars take their levels and dowels from; the records are dropped and
    // the stored vertical bars, like the foundation thickness, stay as they are.
    constexpr std::int32_t kReconnectDistance = 30;
    // At most nine rows are laid, the same limit that is passed to VerticalBarRows: a wall of 12
    // rows uses rows 0 to 8.
    const int rowsLaid = std::min(RowCount(), 9);
    std::vector<VerticalSummary> summary;
    for (std::size_t k = 0; k < first.size(); ++k) {
        SegmentBarRange extent;
        extent.FoundationDepth = foundationThickness;
        BarRowLines rows;
        VerticalBarRows(*this, static_cast<int>(k), rows, 9);
        // Both outer rows need a point before front() and back() may be read. A segment failing
        // this is not connected, but still gets its summary below.
        if (rowsLaid >= 1 && !rows[0].empty() && !rows[static_cast<std::size_t>(rowsLaid - 1)].empty()) {
            const BarRowLine& near = rows[0];
            const BarRowLine& far = rows[static_cast<std::size_t>(rowsLaid - 1)];
            // The corners run round the zone: far start, near start, near end, far end. With a
            // single row near and far are the same line, and the corners coincide in pairs.
            const BarZoneCorners corners{far.front().point, near.front().point, near.back().point,
                                         far.back().point};
            VerticalBarRecords records;
            for (int l = 0; l < rowsLaid; ++l)
                MakeRowBarRecords(*this, rows[static_cast<std::size_t>(l)], l, static_cast<int>(k),
                                  first[k].kind, second[k].kind, corners, records);
            engine.ConnectSegmentVerticalBars(*this, 0, static_cast<int>(k), kReconnectDistance, extent,
                                              records);
        }
        // One summary is added per segment, even for one without rows, so that the position in
        // summary remains the segment number.
        summary.push_back(SummaryOfExtent(extent));
    }
    std::vector<HorizontalLayout> layout;
    engine.BuildHorizontalLayout(*this, first, second, layout);
    HorizontalBarGroups horizontal;
    engine.BuildHorizontalBars(*this, summary, first, second, layout, edges, top, bottom, horizontal);

    // The old bars go only after the new ones are worked out, and before any is stored: the
    // storing appends to the same list that this call empties.
    ClearHorizontalBars(transaction);
    auto* floor = static_cast<sys::BlockTable*>(transaction->GetObject(BlockId(), true));
    for (HorizontalBarGroup& group : horizontal) {
        MergeHorizontalBars(group);
        StoreHorizontalGroup(group, horizontalBars, *transaction, floor);
    }
    engine.PlaceHorizontalBarLabels(*this, false, true);
    engine.PlaceHorizontalBarLabels(*this, true, false);
}

int CQiangGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj* partition) {
    return CollectRebarIn(list, partition);
}

// Lists the wall's bars and answers how many passed. A null list only counts, and null partitions
// let every bar through. Ordinary bars come first, then the opening bars, then the dowels kind by
// kind, so each kind is walked twice except the openings.
int CQiangGouJian::CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partitions) {
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    std::vector<CQiang_SPGangJin*> horizontal;
    std::vector<std::uint64_t> horizontalIds;
    for (const HorizontalBarEntry& entry : horizontalBars) {
        if (CQiang_SPGangJin* bar = Open<CQiang_SPGangJin>(*database, entry.barId)) {
            // The count lives on the stored bar and may still hold the result of an earlier
            // collection, so it is reset each time. The two vectors are filled together: position
            // i names the same bar in both.
            bar->mergedCount = 0;
            horizontal.push_back(bar);
            horizontalIds.push_back(entry.barId);
        }
    }
    // The list says whether bars that continue each other are listed as one: the printed
    // schedule does, the rebar pane lists each.
    if (list != nullptr && list->Purpose() == 1) {
        // The first bar of a chain absorbs the later ones, which get -1 and are not listed. If bar
        // 0 can join bar 2, and bar 2 has a count of 4 in 2 groups, bar 0 gains 8 and bar 2
        // becomes -1. Absorbed bars neither absorb nor are counted again.
        for (std::size_t i = 0; i < horizontal.size(); ++i) {
            if (horizontal[i]->mergedCount == -1) continue;
            for (std::size_t j = i + 1; j < horizontal.size(); ++j) {
                if (horizontal[j]->mergedCount == -1 || !horizontal[i]->CanJoinWith(*horizontal[j], false)) continue;
                std::uint16_t groups = 1;
                const int count = horizontal[j]->GetCount(&groups, 0);
                horizontal[i]->mergedCount += count * groups;
                horizontal[j]->mergedCount = -1;
            }
        }
    }
    const std::int32_t current = partitions != nullptr ? partitions->Selected() : 0;
    int listed = 0;
    auto add = [&](std::uint64_t id, const WallBar& bar) {
        if (partitions != nullptr && !bar.LiesInPartition(*partitions, current)) return;
        if (list != nullptr) list->AddRebarId(id);
        ++listed;
    };
    auto addKind = [&](const std::vector<std::uint64_t>& ids, bool dowels) {
        for (std::uint64_t id : ids) {
            const WallBar* bar = OpenWallBar(*database, id);
            // A bar is added in the pass that matches its dowel state, so the two passes over a
            // list do not count it twice. ListedWhenOrdinary is asked of ordinary bars alone;
            // dowels are listed without it.
            if (bar == nullptr || bar->IsDowel() != dowels) continue;
            if (!dowels && !bar->ListedWhenOrdinary()) continue;
            add(id, *bar);
        }
    };
    auto addHorizontal = [&](bool dowels) {
        for (std::size_t i = 0; i < horizontal.size(); ++i)
            if (horizontal[i]->IsDowel() == dowels && horizontal[i]->mergedCount != -1) add(horizontalIds[i], *horizontal[i]);
    };
    addHorizontal(false);
    addKind(verticalBars, false);
    addKind(tieBars, false);
    addKind(strengtheningBars, false);
    addKind(copingBars, false);
    addKind(copingStirrups, false);
    // Opening bars are taken in a single pass, whether dowels or not, and without asking
    // ListedWhenOrdinary.
    for (std::uint64_t id : openingBars)
        if (const WallBar* bar = OpenWallBar(*database, id)) add(id, *bar);
    addHorizontal(true);
    addKind(verticalBars, true);
    addKind(tieBars, true);
    addKind(strengtheningBars, true);
    addKind(copingBars, true);
    addKind(copingStirrups, true);
    return listed;
}

// Forgets the bars without erasing them. The ids are appended to handles, if given, before the
// lists are emptied, as this is the last moment the wall knows them. The colour goes back to the
// default.
void CQiangGouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) {
        for (const std::vector<std::uint64_t>* ids :
             {&tieBars, &verticalBars, &strengtheningBars, &copingBars, &copingStirrups, &openingBars})
            handles->insert(handles->end(), ids->begin(), ids->end());
        for (const HorizontalBarEntry& entry : horizontalBars) handles->push_back(entry.barId);
    }
    for (std::vector<std::uint64_t>* ids :
         {&tieBars, &verticalBars, &strengtheningBars, &copingBars, &copingStirrups, &openingBars})
        ids->clear();
    horizontalBars.clear();
    color_ = sys::Color(EntityColourWord(ModuleWallSettings().DefaultColour));
}

void CQiangGouJian::EraseRebar(sys::Transaction* transaction) {
    std::vector<std::uint64_t> old;
    // The ids are copied out first, since the wall's own lists are empty after this call. Ids that
    // no longer open are passed over below.
    ClearRebar(&old);
    if (transaction == nullptr) return;
    for (std::uint64_t id : old)
        if (sys::HandledObject* bar = transaction->GetObject(id, true)) bar->SetErased();
}

namespace {

// The list is emptied even when some of its ids no longer open, so none of them stays behind in
// the wall.
void EraseListed(std::vector<std::uint64_t>& ids, sys::Transaction& transaction) {
    for (std::uint64_t id : ids)
        if (sys::HandledObject* bar = transaction.GetObject(id, true)) bar->SetErased();
    ids.clear();
}

} // namespace

void CQiangGouJian::ClearVerticalBars(sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    EraseListed(verticalBars, *transaction);
}

// Takes the bars over and leaves the caller's vector empty. The ids are appended to verticalBars,
// so a caller that means to replace the old bars calls ClearVerticalBars first.
void CQiangGouJian::SetVerticalBars(std::vector<std::unique_ptr<CQiang_LiJin>>& bars,
                                     sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    // Ordinary bars (balanced offsets) are stored before the dowel pieces, as the calculation does.
    std::vector<std::unique_ptr<CQiang_LiJin>> foot, others;
    for (std::unique_ptr<CQiang_LiJin>& bar : bars) {
        if (bar == nullptr) continue;
        (IsFootBar(*bar) ? foot : others).push_back(std::move(bar));
    }
    bars.clear();
    const std::int32_t storey = StoreyHeight();
    // The two lists are merged separately, so a foot bar is not merged with one of the others.
    // Null entries are skipped when storing.
    MergeVerticalBars(foot, storey);
    MergeVerticalBars(others, storey);
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(BlockId(), true));
    for (auto* list : {&foot, &others}) {
        for (std::unique_ptr<CQiang_LiJin>& bar : *list) {
            if (bar == nullptr) continue;
            if (const std::uint64_t id = Store(*bar, *transaction, floor)) verticalBars.push_back(id);
        }
    }
    // The stored bars link to the walls above and below and the dowels to their bars, as after
    // a calculation; then the partners name the new bars back.
    LinkBarsAcrossFloors(*this, {}, false, transaction);
    LinkBarEndsAcrossFloors(*this, {}, false, transaction);
    LinkBarsAcrossFloors(*this, {}, true, transaction);
    LinkPartnersBack(*this, transaction);
}

void CQiangGouJian::ClearHorizontalBars(sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    // The ids are copied because the horizontal bars are kept as entries with label data, not as
    // plain ids. EraseListed empties only this copy, so the entries are cleared on their own.
    std::vector<std::uint64_t> ids;
    for (const HorizontalBarEntry& entry : horizontalBars) ids.push_back(entry.barId);
    EraseListed(ids, *transaction);
    horizontalBars.clear();
}

// The strengthening bars go along with the vertical ones. Ties, coping bars, their stirrups and
// the opening bars stay.
void CQiangGouJian::ClearVerticalAndHorizontalBars(sys::Transaction* transaction) {
    if (transaction == nullptr) return;
    ClearHorizontalBars(transaction);
    ClearVerticalBars(transaction);
    EraseListed(strengtheningBars, *transaction);
}

void CQiangGouJian::GetLabel(std::wstring* out) const {
    if (out != nullptr) *out = number + L" " + memberName;
}

// Answers whether the state changed: locking an unlocked wall gives true, locking it again gives
// false.
bool CQiangGouJian::SetLocked(bool value) {
    const std::uint8_t wanted = value ? 1 : 0;
    if (locked == wanted) return false;
    locked = wanted;
    return true;
}

// A grade of 0 means that the wall has none of its own, and the floor's grade for walls is used.
// Any other value wins over the floor.
int CQiangGouJian::ConcreteGrade() const {
    if (concreteGrade != 0) return concreteGrade;
    return FloorConcreteGrade(BlockId(), kFamilyWall);
}

// Every one of the host's nine bar edits.
int CQiangGouJian::SupportedEdits() const {
    return kEditExtend | kEditBreak | kEditJoin | kEditExplode | kEditMerge | kEditCombine | kEditSetEnd | kEditAddGrip |
           kEditNumber;
}

} // namespace durvane
