/*
 * Asks for a column and two points and writes the inclination between them. The stored column is
 * first changed directly, so that the jig can draw it upright during the drag, and is then opened
 * again by handle in a transaction that receives the result. The tilt starts at zero and is
 * replaced only when both points are given.
 */
#include "plugins/pellimor/commands/column_tilt_command.h"

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/commands/column_tilt.h"
#include "plugins/pellimor/commands/czhu_qing_xie_jig.h"
#include "plugins/pellimor/common/host_access.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {
namespace {

constexpr int kPicked = 1;
const char* const kColumnClass[] = {"CZhuGouJian", nullptr};

void MakeUpright(CZhuGouJian& column) {
    column.tiltDirection = sys::Point2d(0, 0);
    column.tiltOffset = 0;
}

} // namespace

void TiltColumn() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr || database == nullptr) return;
    sys::PromptEntityResult picked;
    editor->GetEntity(picked, L"选择柱", kColumnClass);
    // A cancel here leaves the column's inclination as it was, unlike a cancel at one of the
    // points.
    if (picked.Status() != kPicked) return;
    const std::uint64_t id = picked.EntityId();
    auto* stored = dynamic_cast<CZhuGouJian*>(database->GetObject(id));
    if (stored == nullptr) return;

    ColumnTilt tilt;
    sys::PromptPointResult basePick;
    sys::Point2d base;
    if (sys::AskPickedPoint(*editor, L"选择基点", nullptr, basePick, &base)) {
        // The preview drags the column upright; the stored inclination is written again below.
        MakeUpright(*stored);
        // The jig borrows the stored column and is gone before the column is written.
        CZhuQingXie_Jig jig(stored, base);
        sys::PromptPointResult tiltPick;
        sys::Point2d point;
        if (sys::AskPickedPoint(*editor, L"选择倾斜点", &jig, tiltPick, &point))
            tilt = ColumnTilt::FromPoints(base, point);
    }
    // Also needed when the base point was cancelled, as the column then still has its old
    // inclination.
    MakeUpright(*stored);

    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    if (auto* column = dynamic_cast<CZhuGouJian*>(transaction->GetObject(id, true))) {
        column->tiltDirection = tilt.direction;
        column->tiltOffset = tilt.amount;
    }
    transaction->Commit();
}

} // namespace pellimor
