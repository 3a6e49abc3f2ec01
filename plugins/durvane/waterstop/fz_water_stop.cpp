/*
 * Runs the placement command: a loop of prompts feeds picks to the jig and typed text to the
 * plate's centre height, then the finished plate goes to the current floor. An answer that is
 * neither ends the loop, and the points picked so far are used. The transaction is begun only once
 * two points are known.
 */
#include "plugins/durvane/waterstop/fz_water_stop.h"

#include <climits>
#include <cstdio>
#include <cwchar>

#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/waterstop/cwastop_gou_jian.h"
#include "plugins/durvane/waterstop/cwater_stop_jig.h"
#include "tolvek/sys/db/block_table.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/plugin/picked_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace durvane {

namespace {

constexpr int kTyped = 2;
constexpr std::int32_t kPreviewWidth = 20;

} // namespace

int TypedCentreHeight(const std::wstring& text) {
    const long long value = std::wcstoll(text.c_str(), nullptr, 10);
    // Clamped before the cast, which could not hold a larger value: 99999999999 gives 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

void CmdFZWaterStop() {
    sys::Database* database = OpenDatabase();
    sys::Editor* editor = sys::OpenEditor();
    if (database == nullptr || editor == nullptr) return;
    editor->SetStandardView(0);

    CWaStop_GouJian plate;
    CWaterStop_Jig jig(kPreviewWidth);
    bool started = false;
    for (;;) {
        wchar_t prompt[50];
        if (started)
            std::swprintf(prompt, 50, L"指定下一点");
        else
            std::swprintf(prompt, 50, L"指定起点:中心高度%d", plate.centreHeight);
        sys::PromptPointResult answer;
        editor->GetPoint(answer, prompt, &jig);
        // Only a pick is a point; any typed text, coordinates too, is the centre height.
        sys::Point2d p;
        if (sys::PickedPoint(answer, &p)) {
            jig.AddPoint(p);
            started = true;
        } else if (answer.Status() == kTyped) {
            plate.centreHeight = TypedCentreHeight(answer.TypedText());
            // Only brings back the start prompt, which shows the new height; the jig keeps its
            // points.
            started = false;
        } else {
            break;
        }
    }
    // Drops the rubber point: three picks leave four entries and rubberIndex 3. Without a pick, 0
    // + 1 differs from the size 0, so an empty list is not popped.
    if (jig.rubberIndex + 1 == static_cast<std::int32_t>(jig.points.size())) jig.points.pop_back();
    if (jig.points.size() <= 1) return;
    plate.points = jig.points;

    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return;
    auto* floor = dynamic_cast<sys::BlockTable*>(transaction->GetObject(database->CurrentFloorId(), true));
    // Appended to the floor only after AddObject has given a non-zero result.
    if (floor != nullptr && transaction->AddObject(&plate) != 0) floor->AppendEntity(&plate);
    transaction->Commit();
}

} // namespace durvane
