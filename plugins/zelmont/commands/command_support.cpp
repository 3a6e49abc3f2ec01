/*
 * Gives the commands their shared prompt, hint and storage steps as free functions that keep no
 * state between calls.
 */
#include "plugins/zelmont/commands/command_support.h"

#include "plugins/zelmont/common/host_access.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/entity/entity.h"

namespace zelmont {

bool PickedPoint(sys::Editor& editor, const wchar_t* prompt, sys::DrawJig* jig, sys::PromptPointResult& answer,
                 sys::Point2d* point) {
    // A caller may reuse one answer for several prompts, so it is reset to keep an earlier pick
    // from showing through.
    answer = sys::PromptPointResult();
    editor.GetPoint(answer, prompt, jig);
    // *point is left untouched here; the caller reads the reason from answer.
    if (answer.Status() != 1) return false;
    sys::Point3d picked;
    answer.GetPoint(picked);
    *point = sys::Point2d(picked.x, picked.y);
    return true;
}

void ShowPromptText(const wchar_t* text) {
    // Without an application instance the text is dropped silently.
    if (sys::Application* app = sys::AppInstance()) app->ShowPrompt(text);
}

void ShowBeamFormStepHint(int code) {
    switch (code) {
    case 1:
        ShowPromptText(L"");
        break;
    case 2:
        ShowPromptText(L"①选择需要连接第一个跨；②选择需要连接第二个跨");
        break;
    case 3:
        ShowPromptText(L"①选择需要打断的梁构件；②指定打断起点->终点");
        break;
    case 5:
        ShowPromptText(L"①选择需要对齐的线；②选择需要对齐梁边线");
        break;
    case 6:
        ShowPromptText(L"①选择要转换的梁跨");
        break;
    // Any other code, 4 included, leaves the text on display as it is; only 1 clears it.
    default:
        break;
    }
}

std::uint64_t StoreOnCurrentFloor(sys::Database& database, sys::Transaction& transaction,
                                  sys::Entity* entity) {
    // Adding comes first because it yields the id; on 0 the floor is not touched. A non-zero id
    // tells that the entity was added, while listing it also needs the floor to open as a block
    // table.
    const std::uint64_t id = transaction.AddObject(entity);
    if (id == 0) return 0;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction.GetObject(database.CurrentFloorId(), true));
    if (floor != nullptr) floor->AppendEntity(entity);
    return id;
}

} // namespace zelmont
