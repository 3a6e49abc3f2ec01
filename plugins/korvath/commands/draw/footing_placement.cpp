#include "plugins/korvath/commands/draw/footing_placement.h"

#include <cmath>
#include <string>

#include "plugins/korvath/common/entity_operations.h"
#include "plugins/korvath/footing/zrd_foot_jig.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace korvath {

namespace {

constexpr int kPicked = 1;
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

// The point of a pick (status 1); any other answer, a typed text too, is none.
bool Picked(const sys::PromptPointResult& answer, sys::Point2d* point) {
    if (answer.Status() != kPicked) return false;
    sys::Point3d p;
    answer.GetPoint(p);
    *point = sys::Point2d(p.x, p.y);
    return true;
}

// The insertion point, with its keys; false when the prompt ended otherwise.
bool PickInsertionPoint(sys::Editor& editor, Jig& jig) {
    for (;;) {
        const std::wstring prompt = std::wstring(L"指定点【") + (jig.rotating ? L"旋转" : L"正常") + L"】";
        sys::PromptPointResult answer;
        editor.GetPoint(answer, prompt.c_str(), &jig);
        sys::Point2d at;
        if (Picked(answer, &at)) {
            jig.AddPoint(at);
            return true;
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

// A typed angle in degrees (its leading number; none is 0°) or the direction from the placed
// point to a picked one.
bool PickRotation(sys::Editor& editor, Jig& jig) {
    sys::PromptPointResult answer;
    editor.GetPoint(answer, L"输入角度/指定插入点", &jig);
    if (answer.Status() == kTyped && !answer.TypedText().empty()) {
        // "nan" or "inf" read as 0: they would give the footing no angle at all.
        const double degrees = sys::ReadTypedDecimal(answer.TypedText());
        SetPlanRotation(jig.footing->params, degrees * kRadiansPerDegree);
        return true;
    }
    sys::Point2d towards;
    if (!Picked(answer, &towards)) return false;
    SetPlanRotation(jig.footing->params, (towards - jig.lastPoint).Normalized().Angle());
    return true;
}

// The start corner is asked without the preview, the end corner with it.
bool PickCorner(sys::Editor& editor, Jig& jig, const wchar_t* prompt, bool preview) {
    sys::PromptPointResult answer;
    if (preview)
        editor.GetPoint(answer, prompt, &jig);
    else
        editor.GetPointPlain(answer, prompt);
    sys::Point2d at;
    if (!Picked(answer, &at)) return false;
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
