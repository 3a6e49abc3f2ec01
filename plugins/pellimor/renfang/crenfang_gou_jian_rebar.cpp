// The door member's side of the calculation batch: erasing its old bars, laying the diagonal
// bars at both ends, the stirrups and ties along it and the horizontal bars, and handing
// them to the transaction; listing them, and discarding them when the member moves.
#include <cmath>
#include <utility>
#include <memory>
#include <vector>

#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/member_rebar_ids.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/door_diagonal_bars.h"
#include "plugins/pellimor/renfang/door_diagonal_positions.h"
#include "plugins/pellimor/renfang/door_horizontal_bars.h"
#include "plugins/pellimor/renfang/door_stirrup_bars.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/rebar/handled_table_only_add.h"

namespace pellimor {

// Replaces a door member's bars: ComputeRebar erases the old ones, settles covers and support
// depth, then builds, merges and stores diagonals, stirrups and horizontal bars in that order. Two
// id lists are the shared state, one for stirrups and one for diagonals and horizontal bars
// together. ClearRebar hands the ids out and forgets them, EraseRebar works through a transaction,
// and CollectRebar lists the bars that still exist. TransformBy erases the bars, so a moved member
// has to be computed again.
void CRenFangGouJian::ClearRebar(std::vector<std::uint64_t>* handles) {
    if (handles != nullptr) {
        handles->insert(handles->end(), fields.stirrupBarIds.begin(), fields.stirrupBarIds.end());
        handles->insert(handles->end(), fields.straightBarIds.begin(), fields.straightBarIds.end());
    }
    fields.stirrupBarIds.clear();
    fields.straightBarIds.clear();
    SetColor(sys::Color(RenFangMemberRecord::kColourWithoutBars));
}

void CRenFangGouJian::EraseRebar(sys::Transaction* transaction) {
    EraseRebarIds(fields.stirrupBarIds, transaction);
    EraseRebarIds(fields.straightBarIds, transaction);
    SetColor(sys::Color(RenFangMemberRecord::kColourWithoutBars));
}

int CRenFangGouJian::CollectRebar(sys::HandledTableOnlyAdd* list, int, const sys::PartitionObj*) {
    if (list == nullptr) return 0;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return 0;
    int added = 0;
    // An id can outlast its object, so each is looked up before it is listed: of five ids with two
    // objects gone, three are added and 3 is returned.
    for (const auto* ids : {&fields.straightBarIds, &fields.stirrupBarIds})
        for (std::uint64_t id : *ids)
            if (database->GetObject(id) != nullptr) {
                list->AddRebarId(id);
                ++added;
            }
    return added;
}

void CRenFangGouJian::TransformBy(const sys::Matrix44& matrix) {
    const sys::Point2d axis = fields.end - fields.start;
    // The left normal of the axis is carried through the matrix as a vector, so a mirroring shows
    // as this side ending up on the right of the moved axis.
    const sys::Point2d side = matrix.TransformVector2d({-axis.y, axis.x});
    fields.start = matrix.TransformPoint2d(fields.start);
    fields.end = matrix.TransformPoint2d(fields.end);
    const sys::Point2d moved = fields.end - fields.start;
    // Mirrored in the x axis, an axis (1, 0) stays (1, 0) while its side (0, 1) becomes (0, -1).
    // The cross product is -1, so the ends swap, and the axis (-1, 0) has (0, -1) on its left
    // again.
    if (moved.x * side.y - moved.y * side.x < 0) std::swap(fields.start, fields.end);
    sys::Database* database = OpenDatabase();
    sys::Transaction* transaction = database != nullptr ? database->BeginTransaction() : nullptr;
    EraseRebar(transaction);
    if (transaction != nullptr) transaction->Commit();
}

void CRenFangGouJian::ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>*,
                                   sys::PartitionObj*, int startTick) {
    // Returning before the erase leaves a locked member its present bars and colour.
    if (fields.locked) return;
    // The framing and foundation members found for one member are found for the next from
    // the run's plan cells instead of walking the floor again.
    const CalculationRunScope run(startTick);
    EraseRebar(transaction);

    const RenFangSettings& settings = CurrentRenFangSettings();
    // Order: top, bottom, outer, inner. A member that is neither sill nor lintel keeps zeros here
    // and in depth, and the Sized methods give it an empty outline and no stirrups or dots.
    int covers[4] = {0, 0, 0, 0};
    int depth = 0;
    DoorKind kind = DoorKind::kOther;
    if (IsSill()) {
        kind = DoorKind::kSill;
        covers[0] = settings.sillTop;
        covers[1] = settings.sillBottom;
        FindSupport(&fields.elevationOffset, &depth);
    } else if (IsLintel()) {
        kind = DoorKind::kLintel;
        covers[0] = settings.lintelTop;
        covers[1] = settings.lintelBottom;
        FindSupport(nullptr, &depth);
    }
    if (kind != DoorKind::kOther) {
        covers[2] = settings.protectedOuter;
        covers[3] = settings.protectedInner;
    }

    // Taken after FindSupport, which is handed the sill's elevation offset and can change it.
    const sys::Matrix44 placement = PlacementMatrix();
    const sys::Point2d axis = fields.end - fields.start;
    const double length = std::hypot(axis.x, axis.y);
    // A member of zero length gets the direction (1, 0) instead of a division by zero.
    const sys::Point2d d = length > 0 ? sys::Point2d(axis.x / length, axis.y / length) : sys::Point2d(1, 0);
    const int height = SectionHeight();
    std::vector<sys::PolyVertex> section;
    // The diagonals start from the section as stored, not the stretched one; the support's depth
    // reaches them through the frame.
    for (int i = 0; i < fields.outline.VertexCount(); ++i) section.push_back(fields.outline.Vertex(i).vertex);

    const auto onLine = [&](DoorLineFrame& frame) {
        frame.kind = kind;
        frame.owner = Handle();
        frame.placement = placement;
        frame.length = length;
        frame.d = d;
        frame.endCover = settings.ends;
    };

    DoorDiagonalFrame diagonal;
    onLine(diagonal);
    diagonal.height = height;
    diagonal.depth = depth;
    diagonal.topCover = covers[0];
    diagonal.bottomCover = covers[1];
    diagonal.diagonalLength = fields.diagonalLength;
    diagonal.bar = fields.diagonalSpec.Spec();
    auto diagonals =
        BuildDiagonalBars(diagonal, DiagonalPositions(section, height, covers[2], covers[3], fields.diagonalSpec.count));
    // Merging comes before storing, so the ids kept are those of the merged bars.
    MergeAlikeBars(diagonals);
    if (transaction != nullptr) StoreRebars(diagonals, *transaction, fields.straightBarIds);

    DoorStirrupFrame stirrup;
    stirrup.owner = Handle();
    stirrup.length = length;
    // With depth 500 and a bottom cover of 50, a sill's base point at 0 goes down 500 - 50 + 40 =
    // 490. Stirrups 40 clear of it then end at -450, which is the depth less the real cover.
    stirrup.outline = SizedOutline(depth, covers, false);
    // The reduced covers come from the real ones, a cover of 50 giving 40, so this loop has to run
    // before the 40s are written over stirrup.covers.
    for (int i = 0; i < 4; ++i) {
        stirrup.covers[i] = covers[i];
        stirrup.reduced[i] = covers[i] - 10;
    }
    // The stirrups are shaped 40 clear of the base, and of the top on a sill flush with the
    // floor; the section was sized with the real covers.
    stirrup.covers[1] = 40;
    if (fields.outline.VertexCount() == 2) stirrup.covers[0] = 40;
    auto stirrups = BuildStirrupBars(stirrup, SizedStirrups(depth, covers));
    MergeAlikeStirrups(stirrups);
    if (transaction != nullptr) StoreRebars(stirrups, *transaction, fields.stirrupBarIds);

    DoorHorizontalFrame horizontal;
    onLine(horizontal);
    horizontal.middle = (fields.start + fields.end) * 0.5;
    std::vector<DoorBarDot> dots;
    // The dots pass through the same stretching as the stirrups, so a sill's horizontal bars move
    // down with the stirrup points they sit at.
    for (const DianJin_Base& dot : SizedBarDots(depth, covers)) dots.push_back({dot.Position(), dot.Spec()});
    auto bars = BuildHorizontalBars(horizontal, dots);
    MergeAlikeBars(bars);
    if (transaction != nullptr) StoreRebars(bars, *transaction, fields.straightBarIds);

    SetColor(sys::Color(RenFangMemberRecord::kColourWithBars));
}

} // namespace pellimor
