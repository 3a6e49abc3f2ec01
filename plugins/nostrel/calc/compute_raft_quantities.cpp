/*
 * Runs the quantity calculation of a batch of raft members, from object handles to numbered bar
 * objects. ComputeRaftQuantities turns the batch's handles into shapes, scans the current and the
 * next floor for the footprints of other members, and splits the shapes into groups. Each group
 * gets its own context, which is filled with solids first, then with tie bars and bar layers, and
 * is numbered at the end. The shapes have to exist before the floor scan, because old bar objects
 * are erased by testing their label points against the shape outlines.
 */
#include "plugins/nostrel/calc/compute_raft_quantities.h"

#include <cmath>
#include <cstring>
#include <memory>

#include "plugins/nostrel/calc/bar_layout_walk.h"
#include "plugins/nostrel/calc/calculation_solids.h"
#include "plugins/nostrel/calc/radial_pier_bars.h"
#include "plugins/nostrel/calc/raft_calc_context.h"
#include "plugins/nostrel/calc/raft_group.h"
#include "plugins/nostrel/calc/raft_model.h"
#include "plugins/nostrel/calc/raft_rebar_numbering.h"
#include "plugins/nostrel/calc/shape_alignment.h"
#include "plugins/nostrel/common/floor_levels.h"
#include "plugins/nostrel/common/host_access.h"
#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/raft/raft_owner_list.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "plugins/nostrel/raft/zrd_dj.h"
#include "plugins/nostrel/raft/zrd_raft.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/geometry/polygon.h"
#include "tolvek/sys/partition/partition_task.h"
#include "tolvek/sys/plugin/calculation_batch_record.h"
#include "tolvek/sys/plugin/host_document.h"

namespace nostrel {

namespace {

bool Is(const char* name, std::initializer_list<const char*> names) {
    for (const char* n : names)
        if (std::strcmp(name, n) == 0) return true;
    return false;
}

bool IsRaftMember(const char* name) {
    return Is(name, {"ZrdRaft", "ZrdCatch", "ZrdZD", "ZrdDJ"});
}
bool IsOtherRaftBar(const char* name) {
    return Is(name, {"ZrdFSJRebar", "ZrdTYRebar", "ZrdURebar"});
}
bool IsCapOrFooting(const char* name) {
    return Is(name, {"ZrdPile", "ZrdPileCage", "ZrdPileBeam", "CCTSZ_GouJian", "ZrdFoot", "CCTLBX_GouJian",
                     "CCTYX_GouJian"});
}

// Bars of kinds 11, 12 and 13 survive a recalculation: their handles stay in the batch and the
// floor scan does not erase them.
bool IsUserPlaced(const ZrdAddRebar& bars) {
    const int kind = bars.RebarKind();
    return kind == 11 || kind == 12 || kind == 13;
}

// A flag some modules answer in a byte and others in an int.
bool FlagQuery(const sys::HandledObject& object, int key) {
    // The value is cleared first because a byte answer fills only part of it, and the mask then
    // reads the low byte for both widths. An unanswered query counts as false.
    std::int32_t value = 0;
    return object.GetProperty(key, &value) && (value & 0xFF) != 0;
}

// The value is set to 0 before the query, so callers that ignore the result work with 0 when the
// object does not answer.
bool IntQuery(const sys::HandledObject& object, int key, std::int32_t* value) {
    *value = 0;
    return object.GetProperty(key, value);
}

bool Outlines(const sys::HandledObject& object, int key, std::vector<std::vector<sys::PolyVertex>>* out) {
    out->clear();
    return object.GetProperty(key, out);
}

std::vector<sys::Point2d> Points(const std::vector<sys::PolyVertex>& polyline) {
    std::vector<sys::Point2d> points;
    for (const sys::PolyVertex& v : polyline)
        points.push_back(v.point);
    return points;
}

// Outlines with fewer than three points enclose nothing and are passed over. Any nonzero answer of
// the polygon test counts as inside.
bool InsideAnyShape(const sys::Point2d& p, const std::vector<FoundationShape>& shapes) {
    for (const FoundationShape& s : shapes)
        if (s.outline.size() >= 3 && sys::PointInPolygon2d(s.outline, p) != 0) return true;
    return false;
}

// The span's top and bottom (query 12 with the span index in the first int).
bool SpanLevels(const sys::HandledObject& beam, int span, std::int32_t* top, std::int32_t* bottom) {
    // The same two ints carry question and answer: for span 2, {2, 0} goes in and {top, bottom}
    // comes back. The outputs stay untouched when the query fails.
    std::int32_t answer[2] = {span, 0};
    if (!beam.GetProperty(12, answer)) return false;
    *top = answer[0];
    *bottom = answer[1];
    return true;
}

// False when a pile cap or footing does not answer its box and outlines: the rest of the
// floor's scan is left, as the scan of the current floor does.
bool RecordCurrentFloorMember(sys::HandledObject& object, const char* name, FloorMemberCollector& collector) {
    if (IsCapOrFooting(name)) {
        sys::Bound3d box;
        std::vector<std::vector<sys::PolyVertex>> outlines;
        // A member that answers no box or no outline is left out. Ending the scan here would
        // leave every later member, the floor above and the groups out, and each raft bar
        // object of the batch would end without bars with nothing said.
        if (!object.GetProperty(3, &box) || !Outlines(object, 4, &outlines)) return true;
        MemberFootprint fp;
        fp.cutsBottomBars = FlagQuery(object, 1008) ? 1 : 0;
        fp.cutsTopBars = FlagQuery(object, 1012) ? 1 : 0;
        fp.member = &object;
        const double low = std::min(box.min.z, box.max.z), high = std::max(box.min.z, box.max.z);
        // The cast drops the fraction toward zero, so a low level of -1500.6 is kept as -1500.
        fp.bottom = static_cast<std::int32_t>(low);
        std::int32_t height = 0;
        // These two classes report their height themselves, and it is 0 if they do not answer. The
        // others take it from the box: from -2100 to -1500 gives 600.
        if (Is(name, {"ZrdPile", "ZrdFoot"})) {
            IntQuery(object, 10008, &height);
        } else {
            height = static_cast<std::int32_t>(std::max(0.0, high - low));
        }
        fp.height = height;
        fp.box = sys::Bound2d(sys::Point2d(box.min.x, box.min.y), sys::Point2d(box.max.x, box.max.y));
        // Only the first outline is used. A member that answers with an empty list is still
        // recorded, with its box and no outline.
        if (!outlines.empty()) fp.outline = Points(outlines.front());
        collector.footprints->push_back(std::move(fp));
        return true;
    }
    if (std::strcmp(name, "ZrdFoucs") == 0 && FlagQuery(object, 118)) {
        std::vector<std::vector<sys::PolyVertex>> outlines;
        if (!Outlines(object, 4, &outlines)) return true;
        std::int32_t spans = 0;
        IntQuery(object, 11, &spans);
        // Both limits are needed, as span count and outlines come from separate queries: 3 spans
        // with 2 outlines give 2 footprints.
        for (int j = 0; j < spans && j < static_cast<int>(outlines.size()); ++j) {
            std::int32_t top = 0, bottom = 0;
            // A span without levels is left out here, whereas the scan of the next floor records
            // it with its outline alone.
            if (!SpanLevels(object, j, &top, &bottom)) continue;
            MemberFootprint fp;
            fp.member = &object;
            fp.bottom = bottom;
            fp.height = std::abs(bottom - top);
            fp.SetOutline(outlines[static_cast<std::size_t>(j)]);
            collector.footprints->push_back(std::move(fp));
        }
    }
    return true;
}

// Levels of the next floor are moved by the offset into the heights of the current one; heights
// are differences and stay as they are. Classes other than the three tested here are ignored.
void RecordNextFloorMember(sys::HandledObject& object, const char* name, FloorMemberCollector& collector,
                           int offset) {
    std::vector<std::vector<sys::PolyVertex>> outlines;
    if (std::strcmp(name, "ZrdFoucs") == 0) {
        if (!Outlines(object, 4, &outlines)) return;
        std::int32_t spans = 0;
        IntQuery(object, 11, &spans);
        for (int j = 0; j < spans && j < static_cast<int>(outlines.size()); ++j) {
            MemberFootprint fp;
            fp.member = &object;
            std::int32_t top = 0, bottom = 0;
            if (SpanLevels(object, j, &top, &bottom)) {
                // With a span from -900 to -300 and an offset of 3000, the bottom becomes 2100 and
                // the height 600.
                fp.bottom = bottom + offset;
                fp.height = std::abs(bottom - top);
            }
            fp.SetOutline(outlines[static_cast<std::size_t>(j)]);
            collector.nextFloorFootprints->push_back(std::move(fp));
        }
        return;
    }
    const bool wall = std::strcmp(name, "CQiangGouJian") == 0;
    const bool column = std::strcmp(name, "CZhuGouJian") == 0;
    if (!wall && !column) return;
    // Walls give their outlines under query 16 and columns under query 4; a member that answers
    // neither is skipped.
    if (!Outlines(object, wall ? 16 : 4, &outlines)) return;
    sys::Bound3d box;
    object.GetProperty(3, &box);
    // An empty box counts as level 0, so the footprint then lies at the offset with height 0 but
    // keeps its outline.
    const double low = box.IsEmpty() ? 0 : std::min(box.min.z, box.max.z);
    const double high = box.IsEmpty() ? 0 : std::max(box.min.z, box.max.z);
    // Each outline becomes a footprint of its own, and all of them share the levels of the
    // object's one box.
    for (const auto& polyline : outlines) {
        MemberFootprint fp;
        fp.member = &object;
        fp.bottom = static_cast<std::int32_t>(low) + offset;
        fp.height = static_cast<std::int32_t>(high - low);
        fp.SetOutline(polyline);
        collector.nextFloorFootprints->push_back(std::move(fp));
    }
}

} // namespace

// Radial bars are the default: they are left out only when the variable exists and is true.
bool PierRadialBarsWanted() {
    const sys::Variant* mode = FindKorvathVariable(KorvathVariable::kXzdModel);
    return mode == nullptr || !mode->ToBool();
}

// Handles dealt with here are set to 0 in place, so the list keeps its length and what is not 0
// remains for others. Without a transaction nothing is read and the handles stay as they are.
void CollectCalculationShapes(sys::Transaction* transaction, std::vector<std::uint64_t>& handles,
                              std::vector<FoundationShape>& out) {
    if (transaction == nullptr) return;
    for (std::uint64_t& handle : handles) {
        if (handle == 0) continue;
        sys::HandledObject* object = transaction->GetObject(handle, false);
        if (object == nullptr) continue;
        const char* name = object->ClassName();
        if (IsRaftMember(name)) {
            auto* member = dynamic_cast<ZrdBase*>(object);
            if (member != nullptr && !member->IsLocked()) {
                FoundationShape shape(member);
                // A member read with an empty outline has no plan and takes no part.
                if (!shape.outline.empty()) out.push_back(std::move(shape));
            }
            // Cleared also for a locked member or one without an outline, although neither gives a
            // shape.
            handle = 0;
        } else if (std::strcmp(name, "ZrdAddRebar") == 0) {
            if (!IsUserPlaced(*static_cast<ZrdAddRebar*>(object))) handle = 0;
        } else if (IsOtherRaftBar(name)) {
            handle = 0;
        }
    }
    // Runs once all shapes are collected, since aligning and snapping move outlines to fit each
    // other. The slope edges come last because they take over the final outlines.
    AlignShapeEdges(out);
    SnapShapeVertices(out);
    TakeBackSlopeEdgeLines(out);
}

// Kind 4 is the slope edge, whose member holds its own ends. Without this step those ends would
// still describe the line from before the outline was moved.
void TakeBackSlopeEdgeLines(std::vector<FoundationShape>& shapes) {
    for (FoundationShape& shape : shapes)
        if (shape.Kind() == 4) static_cast<ZrdDJ*>(shape.member)->SetEnds(shape.outline);
}

// A transaction marks the scan that may also erase old bars; with null the floor is only read. A
// floor id of 0, as when there is no such floor, ends the call at once.
void CollectFloorMembers(FloorMemberCollector& collector, std::uint64_t floorId,
                         sys::Transaction* transaction, int offset) {
    if (floorId == 0 || collector.database == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(collector.database->GetObject(floorId));
    if (floor == nullptr) return;
    // Ids are collected during the scan and erased after it, so the objects do not change while
    // the floor is being walked.
    std::vector<std::uint64_t> erase;
    const std::int32_t count = floor->EntityCount();
    bool scanning = true;
    for (std::int32_t i = 0; i < count && scanning; ++i) {
        const std::uint64_t id = floor->EntityAt(i);
        sys::HandledObject* object = collector.database->GetObject(id);
        if (object == nullptr || object->IsErased()) continue;
        const char* name = object->ClassName();
        if (transaction != nullptr) {
            if (IsOtherRaftBar(name)) {
                // No module registers these three bar classes, so none is ever on a floor
                // and no reference point is read for them.
                continue;
            }
            if (std::strcmp(name, "ZrdAddRebar") == 0) {
                auto* bars = static_cast<ZrdAddRebar*>(object);
                // Only bars whose label point lies in a shape of this batch go. Bars over other
                // rafts, or over locked ones, which give no shape, stay on the floor.
                if (!IsUserPlaced(*bars) && InsideAnyShape(bars->LabelPoint(), *collector.shapes))
                    erase.push_back(id);
                continue;
            }
        }
        // The offset alone picks the recorder and with it the target list: 0 goes to footprints,
        // any other value to nextFloorFootprints.
        if (offset == 0) {
            scanning = RecordCurrentFloorMember(*object, name, collector);
        } else {
            RecordNextFloorMember(*object, name, collector, offset);
        }
    }
    if (transaction == nullptr || !scanning) return;
    // Each object is fetched again through the transaction, so that the erasure is part of it.
    for (std::uint64_t id : erase)
        if (sys::HandledObject* object = transaction->GetObject(id, true)) object->SetErased();
}

void ComputeRaftQuantities(sys::CalculationBatchRecord* batch) {
    if (batch == nullptr || batch->members == nullptr) return;
    // Emptied at the start because building the solids records the raft owners of pits and piers
    // anew.
    RaftOwnerList().clear();
    // The floor's model first, so that the members' faces (their formwork and their heights)
    // follow what the calculation computes; the calculation builds its own solids below.
    RebuildFloorModel(nullptr, 0, 0);
    std::vector<FoundationShape> shapes;
    CollectCalculationShapes(batch->transaction, *batch->members, shapes);
    sys::Database* database = sys::OpenDatabase();
    if (database == nullptr) return;
    const std::uint64_t current = database->CurrentFloorId();
    const std::uint64_t next = database->NextFloorId(current);
    std::vector<MemberFootprint> footprints, nextFloorFootprints;
    FloorMemberCollector collector{database, &shapes, &footprints, &nextFloorFootprints};
    CollectFloorMembers(collector, current, batch->transaction, 0);
    // The null transaction keeps this scan from erasing anything on the other floor.
    CollectFloorMembers(collector, next, nullptr, FloorElevation(current));
    std::vector<RaftGroup> groups;
    BuildRaftGroups(true, shapes, groups);
    for (RaftGroup& group : groups) {
        // A context per group keeps the solids, seams and bars of one group apart from those of
        // the next.
        RaftCalcContext context;
        context.SetFootprints(&footprints, &nextFloorFootprints);
        // Must come before the tie bars and layers, as it gives the context the solids and seams.
        BuildCalculationSolids(group, context);
        std::vector<ZrdRaft*> rafts;
        for (FoundationShape* r : group.rafts)
            rafts.push_back(static_cast<ZrdRaft*>(r->member));
        const ContextCalcModel model(context);
        for (ZrdRaft* raft : rafts)
            if (!raft->IsLocked())
                raft->ComputeTieBars(model, rafts, 0, batch->partitionEdges, batch->partitions);
        // The codes are not in numeric order: 2 and 3 follow 4 and 5. The objects enter the
        // context's lists in this sequence, so keep it when adding a code.
        for (int code : {0, 1, 4, 5, 2, 3, 10, 11})
            LayoutLayer(context, code, batch->partitionEdges, batch->partitions);
        if (!group.pits.empty())
            for (int code : {6, 7, 12, 13, 8, 9, 24, 23})
                LayoutLayer(context, code, batch->partitionEdges, batch->partitions);
        if (!group.piers.empty()) {
            const bool radial = PierRadialBarsWanted();
            // The radial piers are collected before layers 16 to 19 and not just before 14 and 15,
            // so the context already knows them while those layers are laid out.
            if (radial) context.CollectRadialPiers(group.piers);
            for (int code : {16, 17, 18, 19})
                LayoutLayer(context, code, batch->partitionEdges, batch->partitions);
            if (radial)
                for (int code : {14, 15})
                    LayoutRadialPierBars(context, code, batch->partitionEdges, batch->partitions);
        }
        // Numbering waits until all layers of the group are in the context. Without a transaction
        // the bars are not added and end with the context.
        if (batch->transaction != nullptr) NumberAndAddRaftBars(context, *batch->transaction, true);
    }
}

} // namespace nostrel
