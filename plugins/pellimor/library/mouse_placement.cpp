/*
 * Places copies of one column in two nested loops. The inner loop repeats the point prompt while
 * the jig handler asks for more input; the outer loop then takes two further points if the jig was
 * left in turn mode, and hands the column to the caller's callback. The same jig and column serve
 * the whole run, so whatever one round does to them carries over to the next.
 */
#include "plugins/pellimor/library/mouse_placement.h"

#include "platform/user/input.h"
#include "plugins/pellimor/library/czhu_da_yang_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace pellimor {

namespace {
constexpr int kEnd = 0;
constexpr int kAskAgain = 2;

// A pick is its point; a typed text or a key counts as the point under the cursor; only a
// cancel ends.
bool AskTurnPoint(sys::Editor& editor, CZhuDaYang_Jig& jig, const wchar_t* prompt, sys::Point3d& point) {
    sys::PromptPointResult answer;
    editor.GetPoint(answer, prompt, &jig);
    if (answer.Status() == 0) return false;
    answer.GetPoint(point);
    return true;
}
} // namespace

std::wstring MousePlacementHint(bool roundOutline) {
    if (roundOutline) return L"【上下左右键】移动插入点；";
    return L"【空格键】切换插入点；【左右键】左右镜像；【上下键】上下镜像；【Ctrl+左右键】旋转90度；【F1】旋转；【角度】旋转"
           L"指定角度；";
}

int PlaceColumnsWithMouse(sys::Editor& editor, CZhuGouJian& column, const SettleAndAdd& settleAndAdd,
                          const std::function<bool()>& ctrlHeld) {
    CZhuDaYang_Jig jig(&column);
    int added = 0;
    for (;;) {
        int handled = kAskAgain;
        while (handled == kAskAgain) {
            sys::PromptPointResult answer;
            editor.GetPoint(answer, L"指定插入点", &jig);
            // Ctrl is read after the prompt has returned, once per answer; an empty ctrlHeld
            // counts as not held.
            handled = HandleJigInput(answer, jig, ctrlHeld && ctrlHeld());
        }
        if (handled == kEnd) return added;
        if (jig.mode == CZhuDaYang_Jig::kTurn) {
            // The start point is set through MoveTo before the second prompt, so that TurnTowards
            // has its base. A cancel at either prompt ends the whole run, and the column of this
            // round is not added.
            jig.mode = CZhuDaYang_Jig::kFollow;
            sys::Point3d p;
            if (!AskTurnPoint(editor, jig, L"指定插入起点", p)) return added;
            jig.MoveTo(p);
            jig.mode = CZhuDaYang_Jig::kTurn;
            if (!AskTurnPoint(editor, jig, L"指定插入终点", p)) return added;
            jig.TurnTowards(p);
            jig.mode = CZhuDaYang_Jig::kFollow;
        }
        // A refused column is not counted, and the prompt comes back either way.
        if (settleAndAdd && settleAndAdd(column)) ++added;
    }
}

int PlaceColumnsWithMouse(sys::Editor& editor, CZhuGouJian& column, const SettleAndAdd& settleAndAdd) {
    // GetKeyState sets the high bit while the key is down.
    return PlaceColumnsWithMouse(editor, column, settleAndAdd, [] { return (GetKeyState(VK_CONTROL) & 0x8000) != 0; });
}

} // namespace pellimor
