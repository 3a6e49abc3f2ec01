/*
 * Lays one chair group on each slab of a selection, pass after pass, until a pick does not
 * succeed. LayoutChairs sorts the selection into slabs, representative top bars, middles of
 * temperature bars and labels of chair groups. Unless the full layout is set, PlanChairCover turns
 * those bars into a verdict for each slab and, where needed, the polygon to keep free of chairs.
 * That step is plain geometry without database access, so it needs a chair group whose outline and
 * working polygon already exist.
 */
#include "plugins/gravik/commands/layout_chairs.h"

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/gravik/chairs/zma_deng.h"
#include "plugins/gravik/common/host_access.h"
#include "plugins/gravik/common/slab_bar_group_view.h"
#include "plugins/gravik/settings/slab_layout_settings.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/gravik/slab/slab_geometry.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/line2d.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"

namespace gravik {

namespace {

constexpr int kPicked = 1;
// The GroupKind of a ZFBJSteel group that counts for the chairs; groups of that class with another
// kind are passed over.
constexpr int kChairTemperatureBars = 5;
// A chair group whose label point lies this close to a slab's centroid belongs to it.
constexpr double kSameSlab = 100.0;
constexpr const char* kFloorClass = "InBlockTable";
// Both class lists are closed by nullptr instead of carrying a count, so a new name goes in front
// of it.
const char* const kLayoutChairsSlabsOnly[] = {"Gravik", nullptr};
const char* const kSlabsAndBars[] = {"Gravik", "ZMJSteel", "ZGJSteel", "ZFBJSteel", "ZMaDeng", nullptr};

// One edge of the working polygon and the bar that enters the slab through it.
struct ChairEdge {
    sys::Point2d crossing;
    sys::Point2d innerEnd;
    double innerLength = -1.0; // -1 no bar yet, 0 while its crossing is counted
    sys::Point2d start, end;
    sys::Segment2d segment;
    sys::Point2d direction;
    // Set when a bar claims the edge; later bars then pass over it, which keeps the first crossing
    // and inner end.
    bool crossed = false;
};

// The line through the bar's inner end parallel to the edge, or the edge's own line.
sys::Line2d BoundaryLine(const ChairEdge& e) {
    // The step of 100 along the edge only yields a second point to define the line; its size does
    // not shift the boundary.
    if (e.innerLength > 0.0) return sys::Line2d::Through(e.innerEnd, e.innerEnd.Add(e.direction.Multiply(100.0)));
    return sys::Line2d::Through(e.start, e.end);
}

} // namespace

// Each crossed edge is moved inward to the inner end of its bar, and the moved lines are
// intersected again. Example: in a working rectangle from (0,0) to (4000,3000), a bar from
// (-500,1500) to (1000,1500) crosses only the left edge, with an inner length of 1000. The left
// boundary becomes x = 1000 and the exclusion runs from there to x = 4000 over the full height,
// which leaves a strip 1000 wide for chairs.
ChairCover PlanChairCover(const std::vector<sys::Point2d>& outline, const std::vector<sys::Point2d>& working,
                          const std::vector<sys::Segment2d>& topBars,
                          const std::vector<sys::Point2d>& temperatureMiddles, std::vector<sys::Point2d>& exclusion) {
    // Cleared before the first return, so the caller finds an outline here only with Excluded.
    exclusion.clear();
    // One temperature bar with its middle in the outline settles the cover, before the working
    // polygon or the top bars are looked at.
    for (const sys::Point2d& middle : temperatureMiddles)
        if (sys::PointInPolygon2d(outline, middle) == 1) return ChairCover::Full;
    const std::size_t n = working.size();
    if (n < 3) return ChairCover::None;
    std::vector<ChairEdge> edges(n);
    for (std::size_t k = 0; k < n; ++k) {
        ChairEdge& e = edges[k];
        e.start = working[k];
        e.end = working[(k + 1) % n];
        e.segment = sys::Segment2d(e.start, e.end);
        e.direction = e.end.Subtract(e.start).Normalized();
    }
    int entering = 0;
    for (const sys::Segment2d& bar : topBars) {
        int hits = 0;
        std::size_t hit = 0;
        for (std::size_t k = 0; k < n; ++k) {
            ChairEdge& e = edges[k];
            // Claimed edges are not counted again, so the selection order decides which bar sets
            // the depth of an edge that several bars cross. A bar that crosses claimed edges only
            // ends with no hits and is ignored.
            if (e.crossed) continue;
            sys::Point2d p;
            if (e.segment.Intersect(bar, p) != 1) continue;
            e.crossing = p;
            e.innerLength = 0.0;
            e.crossed = true;
            hit = k;
            ++hits;
        }
        // Two newly crossed edges mean that the bar spans the slab from one side to another, so no
        // inner area is left without top bars.
        if (hits > 1) return ChairCover::Full;
        if (hits == 0) continue;
        // A bar with neither end strictly inside (an end on the outline) keeps its edge where
        // it is: its inner length stays 0.
        ChairEdge& e = edges[hit];
        // The end inside the polygon marks how far the bar reaches; the start is tried first, so
        // the bar may be drawn in either direction.
        if (sys::PointInPolygon2d(working, bar.start) == 1) {
            e.innerEnd = bar.start;
            e.innerLength = e.innerEnd.Subtract(e.crossing).Length();
        } else if (sys::PointInPolygon2d(working, bar.end) == 1) {
            e.innerEnd = bar.end;
            e.innerLength = e.innerEnd.Subtract(e.crossing).Length();
        }
        ++entering;
    }
    if (entering == 0) return ChairCover::None;
    for (std::size_t k = 0; k < n; ++k) {
        sys::Point2d corner;
        // Neighbouring lines without a single intersection add no corner, for example two edges in
        // one straight line, so the exclusion can have fewer points than the working polygon.
        if (BoundaryLine(edges[k]).Intersect(BoundaryLine(edges[(k + 1) % n]), corner) == 1) exclusion.push_back(corner);
    }
    return ChairCover::Excluded;
}

void LayoutChairs() {
    sys::Document* document = OpenDocument();
    sys::Database* db = OpenDatabase();
    sys::Editor* editor = document != nullptr ? document->GetEditor() : nullptr;
    if (editor == nullptr || db == nullptr) return;
    for (;;) {
        const SlabLayoutSettings& settings = ModuleSlabLayoutSettings();
        // Copied before the pick, so the class list offered to the user and the branch taken for
        // the slabs below agree.
        const bool full = settings.fullLayout;
        sys::PromptEntitysResult picked;
        editor->GetEntities(picked, full ? L"选取板模型" : L"选取板模型、盖筋、温度筋", full ? kLayoutChairsSlabsOnly : kSlabsAndBars);
        if (picked.Status() != kPicked) return;
        // The level is committed at the scope's end, also when an error passes, so that the
        // database's one transaction is never left open.
        const sys::TransactionScope scope(*db);
        sys::Transaction* transaction = scope.Get();
        if (transaction == nullptr) return;
        sys::HandledObject* floor = transaction->GetObject(db->CurrentFloorId(), true);
        if (floor == nullptr || !floor->IsKindOfName(kFloorClass)) return;
        std::vector<Gravik*> slabs;
        std::vector<sys::Segment2d> topBars;
        std::vector<sys::Point2d> temperatureMiddles;
        std::vector<sys::Point2d> chairLabels;
        for (const std::uint64_t id : picked.Ids()) {
            const sys::HandledObject* stored = db->GetObject(id);
            if (stored == nullptr || !stored->IsKindOf(&sys::Entity::ClassDesc)) continue;
            // The layer is checked on the stored object first, so entities of other layers are
            // never opened through the transaction.
            if (static_cast<const sys::Entity*>(stored)->Layer() != document->CurrentLayer()) continue;
            sys::HandledObject* open = transaction->GetObject(id, true);
            if (open == nullptr) continue;
            const std::string name = open->GetClassDesc()->name;
            if (name == "Gravik") {
                slabs.push_back(static_cast<Gravik*>(open));
            } else if (name == "ZMJSteel" || name == "ZGJSteel" || name == "ZFBJSteel") {
                const auto* group = dynamic_cast<const SlabBarGroupView*>(open);
                if (group == nullptr) continue;
                // ZMJSteel and ZGJSteel groups count with their representative bar; a ZFBJSteel
                // group counts only as temperature bars, and then only with its middle point.
                if (name != "ZFBJSteel") {
                    topBars.emplace_back(group->RepresentativeStart(), group->RepresentativeEnd());
                } else if (group->GroupKind() == kChairTemperatureBars) {
                    temperatureMiddles.push_back(
                        sys::Point2d::MidPoint(group->RepresentativeStart(), group->RepresentativeEnd()));
                }
            } else if (name == "ZMaDeng") {
                chairLabels.push_back(static_cast<const ZMaDeng*>(open)->labelPoint);
            }
        }
        for (const Gravik* slab : slabs) {
            const sys::Point2d c = SlabCentroid(slab->Outline());
            bool hasChairs = false;
            // Existing chair groups are known from the selection alone, and one label near the
            // centroid is enough to leave the slab out.
            for (const sys::Point2d& label : chairLabels)
                if (label.Subtract(c).Length() < kSameSlab) hasChairs = true;
            if (hasChairs) continue;
            ZMaDeng chairs(settings.chairKind, settings.chairSpec.c_str(), *slab, settings.startDistance,
                           settings.heightDeduction);
            if (!full) {
                // PlanChairCover writes straight into the exclusion of the new group, so it has to
                // run before LayOut. A slab with cover None is dropped here and nothing is added
                // for it.
                const ChairCover cover =
                    PlanChairCover(chairs.outline, chairs.workingPolygon, topBars, temperatureMiddles, chairs.exclusion);
                if (cover == ChairCover::None) continue;
            }
            chairs.LayOut();
            if (transaction->AddObject(&chairs) == 0) continue;
            static_cast<sys::BlockTable*>(floor)->AppendEntity(&chairs);
        }
    }
}

} // namespace gravik
