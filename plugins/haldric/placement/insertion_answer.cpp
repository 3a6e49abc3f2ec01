#include "plugins/haldric/placement/insertion_answer.h"

#include "plugins/haldric/pilecap/cctlbx_gou_jian.h"
#include "plugins/haldric/pilecap/cctsz_gou_jian.h"
#include "plugins/haldric/placement/cct_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/answered_plan_point.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace haldric {

namespace {

constexpr int kPicked = 1;
constexpr int kKey = 3;
constexpr int kSpace = 32;
constexpr int kF1 = 112;

// F1: the cap turned from a start point towards an end point. Both prompts take any answer
// but a cancel, a key or a typed text too, as the point under the cursor.
int TwoPointDirection(sys::PromptPointResult& answer, CCT_Jig& jig, sys::Editor& editor) {
    editor.GetPoint(answer, L"指定插入起点", &jig);
    if (answer.Status() == 0) return kEndPlacement;
    jig.start = sys::PlanPointOf(answer);
    jig.state = 1;
    editor.GetPoint(answer, L"指定插入终点", &jig);
    if (answer.Status() == 0) return kEndPlacement;
    const sys::Point2d end = sys::PlanPointOf(answer);
    // The position, and a hexagon's size by its corners, are those the jig gave the cap
    // while it previewed in state 1; the end point fixes them.
    if (jig.threePileCap != nullptr) {
        jig.threePileCap->position = jig.start;
        jig.threePileCap->angle = (end - jig.start).Angle();
    } else if (jig.hexCap != nullptr) {
        if (jig.counter != CCT_Jig::kCornerCounter || !CCT_Jig::SizeByCorners(*jig.hexCap, jig.start, end)) {
            jig.hexCap->position = jig.start;
            jig.hexCap->angle = (end - jig.start).Angle();
        }
    }
    return kPlaceCap;
}

} // namespace

int InterpretInsertionAnswer(sys::PromptPointResult& answer, CCT_Jig& jig, sys::Editor& editor) {
    if (answer.Status() == kPicked) {
        sys::Point3d p;
        answer.GetPoint(p);
        const sys::Point3d placed = jig.ApplyBasePoint(p);
        if (jig.threePileCap != nullptr) jig.threePileCap->position = {placed.x, placed.y};
        if (jig.hexCap != nullptr) jig.hexCap->position = {placed.x, placed.y};
        return kPlaceCap;
    }
    // A typed text, whatever it says, ends the placement as a cancel does.
    if (answer.Status() != kKey) return kEndPlacement;
    switch (answer.Key()) {
    case kSpace:
        ++jig.counter;
        return kAskAgain;
    case kF1:
        return TwoPointDirection(answer, jig, editor);
    case 27:
        return kEndPlacement;
    default:
        return kAskAgain;
    }
}

} // namespace haldric
