// 墙封顶 over the database: the dialog, the selection, the closed tops worked out wall by wall
// on one-record copies, then up to three transactions: the bars of other walls that take over
// a removed piece's closed top, the selected walls, and the dowels of the walls above.
#include <cmath>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/durvane/barcommands/interpolate_top_offset.h"
#include "plugins/durvane/barcommands/wall_bar_command_rules.h"
#include "plugins/durvane/barcommands/wall_bar_commands.h"
#include "plugins/durvane/common/floor_info.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/member_queries.h"
#include "plugins/durvane/common/outline_tests.h"
#include "plugins/durvane/common/wall_property_keys.h"
#include "plugins/durvane/forms/hyper_from_feng_ding.h"
#include "plugins/durvane/forms/top_closing_values.h"
#include "plugins/durvane/rules/wall_formulas.h"
#include "plugins/durvane/sections/wall_section_record.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/vertbars/section_connection_bars.h"
#include "plugins/durvane/vertbars/segment_row_geometry.h"
#include "plugins/durvane/vertbars/wall_supports_below.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/writeback/section_change_dowels.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/plan_points.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace durvane {

namespace {

const char* const kWallTopClosingCommandWallFilter[] = {"CQiangGouJian", nullptr};

// A one-record copy and the bar and record it came from.
struct SourcedCopy {
    // Null once Bars has moved the copy out; Bars and Apply both skip such entries.
    std::unique_ptr<CQiang_LiJin> bar;
    std::uint64_t source = 0;
    int record = 0;
};
using SourcedList = std::vector<SourcedCopy>;

// A closed top handed on to the bar below a removed piece.
struct TopCorrection {
    // Together with record this names one copy: Apply matches the pair against SourcedCopy::source
    // and SourcedCopy::record.
    std::uint64_t bar = 0;
    int record = 0;
    std::int32_t top = 0;
    std::int32_t hook = 0;
    bool side = false;
};

// Holds the grades of the closed wall, although it is stored under the handle of the wall above,
// whose new dowels are made with them.
struct UpperWallGrades {
    std::int32_t seismic = 0;
    std::int32_t concrete = 0;
};

double Squared(const sys::Point2d& a, const sys::Point2d& b) {
    const double dx = a.x - b.x, dy = a.y - b.y;
    return dx * dx + dy * dy;
}

const CQiang_LiJin* BarOf(sys::Database& database, std::uint64_t id) {
    return dynamic_cast<const CQiang_LiJin*>(database.GetObject(id));
}

// The first record of the bar whose bottom lies within squared distance 10 of the point; -1.
int RecordAtBottom(const CQiang_LiJin& bar, const sys::Point2d& point) {
    for (std::size_t m = 0; m < bar.points.size(); ++m)
        if (Squared(sys::PlanPoint(bar.points[m].bottom), point) <= 10) return static_cast<int>(m);
    return -1;
}

// record keeps the index in the stored bar, while the copy itself has its single record at
// points[0]. A bar with 3 records thus gives 3 entries with the same source and records 0, 1 and
// 2.
SourcedList CopiesOf(sys::Database& database, const CQiangGouJian& wall) {
    SourcedList list;
    for (std::uint64_t id : wall.verticalBars) {
        const CQiang_LiJin* bar = BarOf(database, id);
        if (bar == nullptr) continue;
        for (std::size_t k = 0; k < bar->points.size(); ++k)
            list.push_back({std::unique_ptr<CQiang_LiJin>(bar->CopyWithPoint(nullptr, static_cast<int>(k))), id,
                            static_cast<int>(k)});
    }
    return list;
}

// Empties the entries of the list it is given, so a list can be turned into bars only once.
std::vector<std::unique_ptr<CQiang_LiJin>> Bars(SourcedList& list) {
    std::vector<std::unique_ptr<CQiang_LiJin>> bars;
    for (SourcedCopy& copy : list)
        if (copy.bar != nullptr) bars.push_back(std::move(copy.bar));
    return bars;
}

std::int32_t WallGrade(const CQiangGouJian& wall, int key) {
    std::int32_t value = 0;
    // A property that cannot be read counts as grade 0.
    if (!wall.GetProperty(key, &value)) return 0;
    return value;
}

// The signed top hook of a record at the plan point: the hook formula without a section; with
// one, the section's top text of the record's row turned inwards (none: the record stays).
std::optional<std::int32_t> SignedHook(const CQiangGouJian& wall, const WallSectionRecord* section,
                                       const CQiang_LiJin& bar, const sys::Point2d& point, std::int32_t plainHook) {
    // The plain hook keeps the sign it was evaluated with; only the section's text is negated
    // below, so a text worth 150 gives -150.
    if (section == nullptr) return plainHook;
    const int segment = QiangSegmentAtPoint(point, wall);
    if (segment < 0) return std::nullopt;
    const std::int32_t row = QiangRowAtPoint(point, wall, segment);
    // Row 0 is tested first, so a wall with a single row, where row 0 is also the last one, takes
    // the right text.
    const std::wstring& text = row == 0                     ? section->rightTopText
                               : row == wall.RowCount() - 1 ? section->leftTopText
                                                            : section->middleTopText;
    return -EvalFormulaA(wall.BlockId(), 0, bar.spec.grade, bar.spec.DiameterInt(), text, 0, 0);
}

struct WallClosing {
    std::uint64_t id = 0;
    SourcedList bars;
};

// Works out the closing of all selected walls without writing anything. Close is called once per
// wall and leaves its results in closings, corrections and upperGrades, which the command then
// writes in that dependency order: corrections, closings, dowels. Stored bars are only read;
// changes go into copies.
class TopClosingRun {
public:
    TopClosingRun(sys::Database& database, const FengDingValues& values, std::int32_t lastCover, std::int32_t H)
        : database_(database), values_(values), lastCover_(lastCover), H_(H) {}

    void Close(std::uint64_t id) {
        const auto* wall = dynamic_cast<const CQiangGouJian*>(database_.GetObject(id));
        if (wall == nullptr || wall->IsLocked()) return;
        const UpperWallGrades grades{WallGrade(*wall, kWallSeismicGrade), WallGrade(*wall, kWallConcreteGrade)};
        std::vector<const sys::HandledObject*> above;
        WallsAboveOverlapping(*wall, above);
        for (const sys::HandledObject* upper : above)
            if (upper != nullptr) upperGrades[upper->Handle()] = grades;
        const WallSectionRecord* section = BindWallSection(*wall).section;

        WallClosing closing{id, {}};
        std::vector<TopCorrection> ownHandOffs;
        for (std::uint64_t barId : wall->verticalBars) {
            const CQiang_LiJin* bar = BarOf(database_, barId);
            if (bar == nullptr) continue;
            // Such bars are not closed but are still copied into the list, because that list
            // replaces all vertical bars of the wall; leaving them out would delete them.
            const bool untouched = bar->IsDowel() || bar->EndsBelowWallItem();
            const std::int32_t plainHook = untouched ? 0 : EvalHookLength(bar->spec.DiameterInt(), values_.hookLength);
            for (std::size_t k = 0; k < bar->points.size(); ++k) {
                SourcedCopy copy{std::unique_ptr<CQiang_LiJin>(bar->CopyWithPoint(nullptr, static_cast<int>(k))), barId,
                                 static_cast<int>(k)};
                if (!untouched) {
                    const sys::Point2d top = sys::PlanPoint(bar->points[k].top);
                    // No hook means the point lies on no segment; the copy is then kept as it was.
                    if (std::optional<std::int32_t> hook = SignedHook(*wall, section, *bar, top, plainHook)) {
                        if (!CloseRecord(*wall, *copy.bar, top, *hook, ownHandOffs)) continue; // handed on
                    }
                }
                closing.bars.push_back(std::move(copy));
            }
        }
        // A piece handed its closed top to a bar of its own wall: that bar's copy takes it.
        for (const TopCorrection& c : ownHandOffs) Apply(closing.bars, c);
        closings.push_back(std::move(closing));
    }

    // Static, since the command also uses it on fresh copies of other walls. Source and record
    // together occur once per list, so the first match ends the search; without a match nothing
    // changes.
    static void Apply(SourcedList& list, const TopCorrection& c) {
        for (SourcedCopy& copy : list) {
            if (copy.bar == nullptr || copy.source != c.bar || copy.record != c.record) continue;
            copy.bar->topLeg = c.hook;
            copy.bar->points[0].top.z = c.top;
            copy.bar->points[0].topLegSide = c.side;
            return;
        }
    }

    std::vector<WallClosing> closings;
    // Keyed by the owning wall, so a wall that receives several tops is rewritten once with all of
    // them.
    std::map<std::uint64_t, std::vector<TopCorrection>> corrections;
    std::map<std::uint64_t, UpperWallGrades> upperGrades;

private:
    // Closes the copy's record; false when the record now lies wholly above the closed top and
    // the copy goes, its top handed on to the bar below.
    bool CloseRecord(const CQiangGouJian& wall, CQiang_LiJin& copy, const sys::Point2d& top, std::int32_t hook,
                     std::vector<TopCorrection>& ownHandOffs) {
        // With this option set, a bar that continues into one above keeps its top.
        if (values_.onlyUnconnected && copy.UpperBar(0) != nullptr) return true;
        const int segment = QiangSegmentAtPoint(top, wall);
        // The end point of the segment is read below, so segment + 1 must still be a valid index
        // of the path.
        if (segment < 0 || static_cast<std::size_t>(segment) + 1 >= wall.path.size()) return true;
        QiangBarPoint& record = copy.points[0];
        // The old top and hook are saved before CloseBarTop, which works on the same copy; the
        // roof case below still needs both.
        const double oldTop = record.top.z;
        const std::int32_t oldHook = copy.topLeg;
        TopClosing rule;
        rule.wallTopOffset = static_cast<std::int32_t>(
            InterpolateTopOffset(wall.path[static_cast<std::size_t>(segment)],
                                 wall.path[static_cast<std::size_t>(segment) + 1], top));
        rule.cover = values_.topCover;
        rule.hook = hook;
        rule.reverseThreadAbove = ModuleWallSettings().ReverseThreadHookAbove;
        CloseBarTop(copy, rule);
        if (wall.topFollowsRoof != 0 && UnderRoof(wall.BlockId(), top))
            record.top.z = oldHook == 0 ? oldTop - values_.topCover : oldTop + lastCover_ - values_.topCover;
        // Bottoms count from the foot of the storey and tops from its head, so H converts between
        // them. With H 3000 and a top of -50, a bottom at 1200 becomes -1800 and the record stays;
        // a bottom at 2980 becomes -20 and the piece goes.
        if (record.bottom.z - H_ < record.top.z) return true;

        const CQiang_LiJin* below = BarOf(database_, record.lowerLink);
        // With no bar below, the piece is dropped and its top passes to none.
        if (below == nullptr) return false;
        const bool ownWall = below->OwnerId() == wall.Handle();
        sys::Point2d at = sys::PlanPoint(record.bottom);
        // For a bar in another wall, the record's offset is added to reach the plan position to
        // search there; within the same wall the point is used unshifted.
        if (!ownWall) at = sys::Point2d(at.x + record.offset.x, at.y + record.offset.y);
        const int m = RecordAtBottom(*below, at);
        if (m < 0) return false;
        if (ownWall) {
            ownHandOffs.push_back({record.lowerLink, m, static_cast<std::int32_t>(record.top.z) + H_, copy.topLeg,
                                   record.topLegSide});
        } else {
            // Rounded to the nearest millimetre: truncating (top + 0.5) would lift every closed
            // top below the storey top, which is negative, by 1 mm.
            corrections[below->OwnerId()].push_back({record.lowerLink, m,
                                                     static_cast<std::int32_t>(std::floor(record.top.z + 0.5)) + H_, copy.topLeg,
                                                     record.topLegSide});
        }
        return false;
    }

    // IsUnderRoof with the floor's roof outlines gathered once per run: the floor's entities
    // are not walked again for every bar.
    bool UnderRoof(std::uint64_t floor, const sys::Point2d& point) {
        auto it = roofs_.find(floor);
        if (it == roofs_.end()) {
            OutlineList outlines;
            EntityList roofs;
            CollectAllRoofOutlines(floor, outlines, roofs);
            // An empty result is stored too, so a floor without roofs is gathered only once.
            it = roofs_.emplace(floor, std::move(outlines)).first;
        }
        for (const auto& outline : it->second)
            if (LocatePointInPolygon(point, outline) > 0) return true;
        return false;
    }

    std::map<std::uint64_t, OutlineList> roofs_;
    sys::Database& database_;
    // Held by reference, so the values must outlive the run. The previous cover is a copy, and the
    // command can change the module's value without affecting it.
    const FengDingValues& values_;
    std::int32_t lastCover_;
    std::int32_t H_;
};

// The walls above, whose bars no longer continue from below, get dowels down into the closed wall.
void AddUpperWallDowels(sys::Database& database, sys::Transaction& transaction, std::uint64_t id,
                        const UpperWallGrades& grades) {
    const auto* wall = dynamic_cast<const CQiangGouJian*>(database.GetObject(id));
    if (wall == nullptr) return;
    // Read through the database after the closed walls have been committed. The copies of the
    // existing bars go back together with the added dowels, since the list replaces all the wall's
    // vertical bars.
    std::vector<std::unique_ptr<CQiang_LiJin>> bars = SingleRecordCopies(database, *wall);
    AddSectionChangeDowels(bars, *wall, DowelGrades{grades.seismic, grades.concrete});
    ReplaceVerticalBars(transaction, id, bars);
}

} // namespace

std::int32_t& ModuleLastBatchTopCover() {
    static std::int32_t cover = 0;
    return cover;
}

void CmdQiangFengDing() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    {
        // The inner block destroys the dialog before the selection starts; a result other than 1
        // ends the command with nothing changed.
        HyperFrom_FengDing dialog;
        if (editor->ShowDialog(&dialog) != 1) return;
    }
    sys::PromptEntitysResult selection;
    editor->GetEntities(selection, L"选择墙", kWallTopClosingCommandWallFilter);
    int H = 0;
    if (!GetFloorInfo(database->CurrentFloorId(), nullptr, &H, nullptr)) H = 0;

    std::int32_t& lastCover = ModuleLastBatchTopCover();
    // The dialog object is gone by now, so its settings are taken from the module's stored values.
    const FengDingValues& values = ModuleFengDingValues();
    TopClosingRun run(*database, values, lastCover, H);
    // All walls are worked out before the first transaction, so no wall is computed from bars that
    // this run has already replaced.
    for (std::uint64_t id : selection.Ids()) run.Close(id);
    lastCover = values.topCover;

    // Comes before the closings are written, because corrections name stored bars by id and record
    // index, and replacing a wall's bars would take those away.
    if (!run.corrections.empty()) {
        sys::Transaction* transaction = database->BeginTransaction();
        if (transaction == nullptr) return;
        for (const auto& [id, list] : run.corrections) {
            const auto* wall = dynamic_cast<const CQiangGouJian*>(database->GetObject(id));
            if (wall == nullptr) continue;
            SourcedList copies = CopiesOf(*database, *wall);
            for (const TopCorrection& c : list) TopClosingRun::Apply(copies, c);
            std::vector<std::unique_ptr<CQiang_LiJin>> bars = Bars(copies);
            ReplaceVerticalBars(*transaction, id, bars);
        }
        transaction->Commit();
    }
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (WallClosing& closing : run.closings) {
        std::vector<std::unique_ptr<CQiang_LiJin>> bars = Bars(closing.bars);
        ReplaceVerticalBars(*transaction, closing.id, bars);
    }
    transaction->Commit();
    // With no walls above, no third transaction is begun.
    if (run.upperGrades.empty()) return;
    transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    for (const auto& [id, grades] : run.upperGrades) AddUpperWallDowels(*database, *transaction, id, grades);
    transaction->Commit();
}

} // namespace durvane
