// Texts of the wall's plan typed over in the view with their whole 64-bit keys: the opening
// labels (2^32 + the opening's number) and the joint dimensions of the horizontal bars' run
// sketches (top byte 1). The elevation labels (keys 1 .. 2n) keep SetTextField.
#include <cstdint>
#include <limits>

#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "plugins/durvane/wall/joint_dimension_edit.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"

namespace durvane {

void CQiangGouJian::SetTextFieldByKey(std::uint64_t key, const wchar_t* text, int option) {
    if (text == nullptr) return;
    if ((key >> 32) == 0) {
        // Only the elevation labels' small keys; a larger one names no field.
        if (key <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()))
            SetTextField(static_cast<int>(key), text, option);
        return;
    }
    if ((key >> 32) == 1) {
        EditOpeningBars(static_cast<std::uint32_t>(key), text);
        return;
    }
    if (const std::optional<JointDimensionKey> joint = JointDimensionKeyOf(key)) EditJointDimension(*joint, text);
}

void CQiangGouJian::EditOpeningBars(std::uint32_t number, const wchar_t* text) {
    const sys::RebarCountSpec bars = sys::RebarCountSpec::FromText(text);
    if (!bars.IsValid()) return;
    std::uint32_t k = 0;
    for (WallSegment& segment : segments) {
        for (WallOpening& opening : segment.openings) {
            if (k++ != number) continue;
            opening.bars = bars;
            return;
        }
    }
}

void CQiangGouJian::EditJointDimension(const JointDimensionKey& key, const wchar_t* text) {
    if (key.entry >= horizontalBars.size()) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    // The bar is opened for writing in the transaction the view's text edit holds open for
    // the wall, so that its joints change with the wall's one undo record.
    sys::TransactionScope scope(*database);
    if (scope.Get() == nullptr) return;
    CQiang_SPGangJin* bar = OpenHorizontalBarForEdit(scope.Get(), key.entry);
    if (bar != nullptr && key.run < bar->runs.size())
        durvane::EditJointDimension(bar->joints, bar->runs[key.run].path, key.piece, key.ordinal, text);
    scope.Commit();
}

} // namespace durvane
