/*
 * Chooses stirrup and tie covers by the canvas's mode, reading the settings or the open document
 * anew at each call. Sill, lintel and shaped-node modes derive the tie cover from the stirrup
 * cover, while the column case reads both from the column settings. There the canvas decides, from
 * the detail its window is editing, between frame and hidden-column values.
 */
#include "plugins/pellimor/detail_editor/stirrup_covers.h"

#include <cstdint>

#include "plugins/pellimor/common/column_type.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "plugins/pellimor/templates/zhu_da_yang.h"
#include "tolvek/sys/app/document.h"

namespace pellimor {
namespace {

constexpr int kQueryCover = 9;
constexpr int kFamilyNode = 6;
constexpr int kTieAllowance = 10;

int ProjectNodeCover() {
    // Stays 0 when no document is open.
    std::uint8_t cover = 0;
    if (sys::Document* document = OpenDocument()) document->Query(kQueryCover, &cover, kFamilyNode);
    return cover;
}

SideCovers Less(const SideCovers& c, int by) {
    return {c.top - by, c.bottom - by, c.left - by, c.right - by};
}

SideCovers All(int cover) {
    return {cover, cover, cover, cover};
}

} // namespace

bool DaYang_Quick::UsesFrameColumnCover() const {
    // Frame-column cover is the fallback: only a column detail whose type and name fail
    // IsFrameColumn gives false.
    if (mode != kColumnDetail || ownerWindow == nullptr) return true;
    const auto* detail = dynamic_cast<const ZhuDaYang*>(ownerWindow->CurrentDetail());
    if (detail == nullptr) return true;
    return IsFrameColumn(detail->columnType, detail->name);
}

StirrupCoverSet StirrupCoversOf(const DaYang_Quick* canvas) {
    const int mode = canvas != nullptr ? canvas->mode : kColumnDetail;
    StirrupCoverSet covers;
    switch (mode) {
    case kDoorSillDetail:
    case kDoorLintelDetail: {
        const RenFangSettings& r = CurrentRenFangSettings();
        const bool sill = mode == kDoorSillDetail;
        // The order is top, bottom, left, right, so the outer protected face is taken as the left
        // side and the inner as the right.
        covers.stirrup = {sill ? r.sillTop : r.lintelTop, sill ? r.sillBottom : r.lintelBottom, r.protectedOuter,
                          r.protectedInner};
        // A stirrup cover of 30 gives ties 20, side by side.
        covers.tie = Less(covers.stirrup, kTieAllowance);
        break;
    }
    case kShapedNodeDetail:
        covers.stirrup = All(ProjectNodeCover());
        covers.tie = Less(covers.stirrup, kTieAllowance);
        break;
    default: {
        // Without a canvas this is false, which selects the frame-column values.
        const bool hidden = canvas != nullptr && !canvas->UsesFrameColumnCover();
        const ColumnProjectSettings& s = CurrentColumnSettings();
        covers.stirrup = All(s.StirrupCover(hidden));
        covers.tie = All(s.TieCover(hidden));
        break;
    }
    }
    return covers;
}

} // namespace pellimor
