/*
 * Replaces a column's stored stirrup sets with sets built from the editor's stirrup view. The old
 * sets are erased first and the view's values are written into the section next, because the
 * height, the lap zones and the new sets are worked out from that section. Each new set is then
 * added to the transaction, listed on the column and appended to the floor's block.
 */
#include "plugins/pellimor/rebar_editor/editor_stirrup_write_back.h"

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/columncalc/column_bars.h"
#include "plugins/pellimor/columncalc/column_stirrups.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/rebar_editor/view_gu_jin.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace pellimor {

bool StirrupsNeedRewrite(const View_GuJin& view, const CZhuGouJian& column, std::size_t dowelCount,
                         std::size_t storedDowels, bool lapDensify) {
    // The flag holds only whether the stirrups run on, so a change of the extension from 300 to
    // 500 has to show through IsChanged.
    const bool extendsUp = view.extensionHeight != 0;
    return view.IsChanged() || dowelCount != storedDowels || lapDensify || (column.upperFloorFlag != 0) != extendsUp;
}

void RewriteEditorStirrups(sys::Transaction& transaction, std::uint64_t columnId, const View_GuJin& view,
                           const std::vector<std::unique_ptr<CZhuJin_GangJin>>& bars, std::size_t dowelCount) {
    auto* column = dynamic_cast<CZhuGouJian*>(transaction.GetObject(columnId, true));
    // An id that does not lead to a column ends here, before anything is erased.
    if (column == nullptr) return;
    EraseColumnStirrupSets(*column, &transaction);
    ZhuSection& section = column->section;
    section.stirrupSpec = view.stirrupSpec;
    section.coreStirrupSpec = view.jointStirrupSpec;
    section.footingStirrupSpec = view.foundationStirrupSpec;
    section.topDeduction = view.topJointHeight;
    section.bottomDenseLength = view.lowerDenseLength;
    section.topDenseLength = view.upperDenseLength;
    section.SetFoundationThickness(view.foundationThickness);
    column->upperFloorFlag = view.extensionHeight != 0 ? 1 : 0;

    // A copy is shifted by the section's bottom offset, so the view's own zones stay as they are
    // and a later save does not shift them twice. With an offset of -50 a zone from 0 to 500
    // becomes -50 to 450.
    std::vector<ColumnZone> zones = view.zones;
    for (ColumnZone& z : zones) {
        z.bottom += section.bottomOffset;
        z.top += section.bottomOffset;
    }
    const std::int32_t height = section.Height(column->BlockId());
    std::vector<const CZhuJin_GangJin*> made;
    for (const auto& bar : bars)
        if (bar != nullptr) made.push_back(bar.get());
    const std::vector<ColumnZone> laps = CollectLapZones(made, section.bottomOffset, height, section.topDeduction);
    // The outline's stirrup path is laid again at the stirrup cover, so that the stored path
    // matches the outline the new sets are built for.
    if (!column->sectionOutlines.empty()) column->sectionOutlines.front().OffsetEdges(kDetailCover);
    std::vector<std::unique_ptr<CGuJin_GangJin>> sets;
    BuildColumnStirrups(*column, sets, zones, laps, static_cast<int>(dowelCount), height + view.extensionHeight);
    auto* floor = static_cast<sys::BlockTable*>(transaction.GetObject(column->BlockId(), true));
    for (const auto& set : sets) {
        if (set == nullptr) continue;
        const std::uint64_t id = transaction.AddObject(set.get());
        // A set that gets no id is neither listed on the column nor drawn on the floor.
        if (id == 0) continue;
        column->stirrupRebarIds.push_back(id);
        if (floor != nullptr) floor->AppendEntity(set.get());
    }
}

} // namespace pellimor
