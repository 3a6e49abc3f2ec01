#include "plugins/korvath/commands/draw/footing_placement.h"

#include <cmath>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/footing/zrd_foot_jig.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/asked_point.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kTyped = 2;
constexpr int kKey = 3;
constexpr double kRadiansPerDegree = 0.01745329238474369;

using Jig = ZrdFoot::ZrdFootJig;

void AppendCopy(const ZrdFoot& footing, const FootingPlacementHooks* hooks) {
    // The database keeps its own copy; this one only carries the values.
    ZrdFoot copy(footing.params);
    copy.SetColor(footing.GetColor());
    if (hooks != nullptr && hooks->name) hooks->name(copy.params);
    AppendEntityToFloor(&copy, nullptr);
    if (hooks != nullptr && hooks->placed) hooks->placed(copy.params);
}

// The preview takes the record of the next placement; it keeps its own position, which the
// jig sets again from the next point.
void TakeNextRecord(ZrdFoot& footing, const FootingPlacementHooks* hooks) {
    if (hooks == nullptr || !hooks->next) return;
    FootingParams record = footing.params;
    hooks->next(record);
    footing.ApplyParams(record);
}

// The insertion point, with its keys; false when the prompt ended otherwise.
bool PickInsertionPoint(sys::Editor& editor, Jig& jig) {
    for (;;) {
        const std::wstring prompt = std::wstring(L"指定点【") + (jig.rotating ? L"旋转" : L"正常") + L"】";
        sys::PromptPointResult answer;
        editor.GetPoint(answer, prompt.c_str(), &jig);
        sys::Point2d at;
        if (sys::PickedOrTypedPoint(answer, &at)) {
            jig.AddPoint(at);
            return true;
        }
        if (answer.Status() == kTyped) {
            sys::RefuseTypedPoint(prompt.c_str(), answer.TypedText());
            continue;
        }
        if (answer.Status() != kKey) return false;
        if (answer.Key() == kFootingNextInsertionKey) {
            jig.NextBasePoint();
        } else if (answer.Key() == kFootingRotateKey) {
            jig.rotating = true;
        } else {
            return false;
        }
    }
}

// A typed angle in degrees or the direction from the placed point to a picked one, or to one
// typed as "x,y".
bool PickRotation(sys::Editor& editor, Jig& jig) {
    sys::PromptPointResult answer;
    editor.GetPoint(answer, L"输入角度/指定插入点", &jig);
    sys::Point2d towards;
    if (sys::PickedOrTypedPoint(answer, &towards)) {
        SetPlanRotation(jig.footing->params, (towards - jig.lastPoint).Normalized().Angle());
        return true;
    }
    if (answer.Status() == kTyped && !answer.TypedText().empty()) {
        const std::wstring text = answer.TypedText();
        SetPlanRotation(jig.footing->params, sys::ParseDouble(text.c_str()) * kRadiansPerDegree);
        return true;
    }
    return false;
}

bool PickCorner(sys::Editor& editor, Jig& jig, const wchar_t* prompt) {
    sys::PromptPointResult answer;
    sys::Point2d at;
    if (!sys::AskPoint(editor, prompt, &jig, answer, &at)) return false;
    jig.AddPoint(at);
    return true;
}

} // namespace

int PlaceFootingsAtPoint(const FootingParams& record, const FootingPlacementHooks* hooks) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return 0;
    ZrdFoot footing(record);
    Jig jig(Jig::kInsertionPoint, &footing);
    int placed = 0;
    for (;;) {
        if (!PickInsertionPoint(*editor, jig)) break;
        if (jig.rotating && !PickRotation(*editor, jig)) break;
        if (!jig.Finish()) continue;
        AppendCopy(footing, hooks);
        TakeNextRecord(footing, hooks);
        ++placed;
    }
    return placed;
}

int PlaceFootingsByCorners(const FootingParams& record, const FootingPlacementHooks* hooks) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return 0;
    ZrdFoot footing(record);
    Jig jig(Jig::kTwoCorners, &footing);
    int placed = 0;
    for (;;) {
        if (!PickCorner(*editor, jig, L"指定起点") || !PickCorner(*editor, jig, L"指定终点")) break;
        if (!jig.Finish()) continue;
        AppendCopy(footing, hooks);
        TakeNextRecord(footing, hooks);
        ++placed;
    }
    return placed;
}

} // namespace korvath
