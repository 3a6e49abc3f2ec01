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
#include "tolvek/sys/prompt/typed_prompt_angle.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kTyped = 2;
constexpr int kKey = 3;
constexpr double kRadiansPerDegree = 0.01745329238474369;

using Jig = ZrdFoot::ZrdFootJig;

// The form's texts go into the tool's record, which names the footing; the floor gets the
// preview (the record as it last took it) under that name. The form lists the record itself,
// or with `listPlaced` the footing as placed (the corners give it its own length and width).
void AppendNamed(const ZrdFoot& footing, FootingParams& record, const FootingPlacementHooks* hooks,
                 bool listPlaced) {
    if (hooks != nullptr && hooks->name) hooks->name(record);
    // The database keeps its own copy; this one only carries the values.
    ZrdFoot copy(footing.params);
    copy.SetColor(footing.GetColor());
    copy.params.name = record.name;
    AppendEntityToFloor(&copy, nullptr);
    if (hooks != nullptr && hooks->placed) hooks->placed(listPlaced ? copy.params : record);
}

// The preview takes the tool's record again, after the form has handed on the record of the
// next placement: a rotation given to one footing is not the next one's. The jig sets its
// position again from the next point.
void TakeNextRecord(ZrdFoot& footing, FootingParams& record, const FootingPlacementHooks* hooks) {
    if (hooks != nullptr && hooks->next) hooks->next(record);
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
    for (;;) {
        sys::PromptPointResult answer;
        editor.GetPoint(answer, L"输入角度/指定插入点", &jig);
        sys::Point2d towards;
        if (sys::PickedOrTypedPoint(answer, &towards)) {
            SetPlanRotation(jig.footing->params, (towards - jig.lastPoint).Normalized().Angle());
            return true;
        }
        if (answer.Status() != kTyped || answer.TypedText().empty()) return false;
        // A text that is no angle is said and the angle asked again, not taken as 0°.
        double degrees = 0.0;
        if (!sys::TakeTypedDegrees(answer.TypedText(), &degrees)) continue;
        SetPlanRotation(jig.footing->params, degrees * kRadiansPerDegree);
        return true;
    }
}

// The start corner is asked without the preview, the end corner with it.
bool PickCorner(sys::Editor& editor, Jig& jig, const wchar_t* prompt, bool preview) {
    sys::PromptPointResult answer;
    sys::Point2d at;
    const bool taken = preview ? sys::AskPoint(editor, prompt, &jig, answer, &at)
                               : sys::AskPointPlain(editor, prompt, answer, &at);
    if (!taken) return false;
    jig.AddPoint(at);
    return true;
}

} // namespace

int PlaceFootingsAtPoint(const FootingParams& record, const FootingPlacementHooks* hooks) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return 0;
    FootingParams current = record;
    ZrdFoot footing(current);
    Jig jig(Jig::kInsertionPoint, &footing);
    int placed = 0;
    for (;;) {
        if (!PickInsertionPoint(*editor, jig)) break;
        if (jig.rotating && !PickRotation(*editor, jig)) break;
        if (!jig.Finish()) continue;
        AppendNamed(footing, current, hooks, false);
        TakeNextRecord(footing, current, hooks);
        ++placed;
    }
    return placed;
}

int PlaceFootingsByCorners(const FootingParams& record, const FootingPlacementHooks* hooks) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return 0;
    FootingParams current = record;
    ZrdFoot footing(current);
    Jig jig(Jig::kTwoCorners, &footing);
    int placed = 0;
    for (;;) {
        if (!PickCorner(*editor, jig, L"指定起点", false) || !PickCorner(*editor, jig, L"指定终点", true)) break;
        if (!jig.Finish()) continue;
        AppendNamed(footing, current, hooks, true);
        TakeNextRecord(footing, current, hooks);
        ++placed;
    }
    return placed;
}

} // namespace korvath
