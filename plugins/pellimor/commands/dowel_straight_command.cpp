/*
 * Splits each picked column's bars into single-run pieces, lets the non-corner dowels end straight
 * where their support is deep enough, and writes the column back. EachPickedColumnInOneTransaction
 * drives AnchorColumn, which calls AnchorPiece for each candidate.
 */
#include "plugins/pellimor/commands/dowel_straight_command.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "plugins/pellimor/column/bar_stagger.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/commands/column_pick.h"
#include "plugins/pellimor/commands/column_run_pieces.h"
#include "plugins/pellimor/commands/dowel_support.h"
#include "plugins/pellimor/commands/dowel_straight_anchorage.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {
namespace {

void AnchorPiece(const CZhuGouJian& column, CZhuJin_GangJin& piece) {
    ZhuJinRun& run = piece.runs.front();
    // Run positions are local to the column, while the support search expects world coordinates.
    const DowelSupport support = FoundationSupportUnder(column, LocalToWorld(column, run.position));
    const ColumnProjectSettings& settings = CurrentColumnSettings();
    const sys::GradeDiameter& spec = piece.barSet.gradeDiameter;
    const int anchorage =
        EvalHiddenNonCornerAnchor(settings, spec.grade, spec.DiameterInt(), support.seismic, support.concrete);
    // The rule works on a copy, and the piece is written only when it succeeds. With depth 800,
    // cover 40 and a new anchorage of 700, 700 < 760 passes: an old anchorage of 600 with bottom
    // -600 becomes 700 with bottom -700. At depth 700 the limit is 660 and the piece stays as it
    // was.
    DowelBottom dowel{piece.barSet.dowelBend, piece.barSet.dowelDepth, run.bottom};
    if (!AnchorDowelStraight(dowel, anchorage, support.depth, settings.foundationBottomCover, support.seismic))
        return;
    piece.barSet.dowelBend = dowel.bottomMark;
    piece.barSet.dowelDepth = dowel.anchorage;
    run.bottom = dowel.bottom;
}

void AnchorColumn(sys::Transaction& transaction, std::uint64_t id) {
    const auto* column = dynamic_cast<const CZhuGouJian*>(transaction.ReadObject(id));
    if (column == nullptr || column->IsLocked()) return;
    RunPieces kept, candidates;
    for (auto& bar : ColumnRunPieces(transaction, *column)) {
        const bool candidate = bar->barSet.isDowel && !IsCornerBarPoint(*column, bar->runs.front().position);
        (candidate ? candidates : kept).push_back(std::move(bar));
    }
    for (auto& piece : candidates) AnchorPiece(*column, *piece);
    for (auto& piece : candidates) kept.push_back(std::move(piece));
    // All pieces go back, changed or not, with the candidates after the kept ones; the column is
    // rewritten even if no dowel qualified.
    RewriteColumn(transaction, id, kept);
}

} // namespace

void AnchorNonCornerDowelsStraight() {
    EachPickedColumnInOneTransaction(&AnchorColumn);
}

} // namespace pellimor
