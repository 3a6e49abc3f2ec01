/*
 * Runs the two hook commands as one shared loop: the user picks a stirrup, the hit test tells
 * which part was picked, that part is mapped to an end, and a callback changes the end's signed
 * hook code. The code's size is the hook type and its sign the side it turns to. Picking waits on
 * the command thread, while reads of the form and changes to shapes go through RunOnUiThread. The
 * local variables are captured by reference there, so the call must finish before it returns.
 */
#include "plugins/pellimor/detail_editor/stirrup_hook_commands.h"

#include <string>

#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"

namespace pellimor {

namespace {

// The line bars of the shaped-node drawings.
constexpr int kLineBarKind = 1;

struct HookKindRow {
    int code;
    const wchar_t* prompt;
};

// Indexed by the editor's hook kind, so the order of the rows matters: kind 0 is the 135° row with
// code 3. Both lookups below read this table, which keeps prompt and code in step.
constexpr HookKindRow kHookKinds[] = {
    {3, L"指定箍筋的弯钩<135度勾>"},
    {4, L"指定箍筋的弯钩<180度勾>"},
    {2, L"指定箍筋的弯钩<90度勾>"},
    {0, L"指定箍筋的弯钩<无勾>"},
};

bool IsStirrup(sys::QuickDraw::IShape* shape) {
    return dynamic_cast<GuJin_TuY*>(shape) != nullptr;
}

using EndChange = void (*)(GuJin_TuY& stirrup, StirrupEnd end, int code);

// One cycle per pick, while the user picks: the picked stirrup recorded as modified, its end
// found by the hit test and changed, in one undo step.
void RunHookCycles(sys::QuickDraw* quick, const wchar_t* prompt, int code, EndChange change) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return;
    Form_DaYang& form = *canvas->ownerWindow;
    for (;;) {
        sys::QuickDraw::IShape* shape = nullptr;
        sys::Point2d at;
        std::wstring typed;
        // An answer other than 1 ends the command, also a typed text, which is not used here.
        if (canvas->GetShape(prompt, &IsStirrup, &shape, &at, &typed) != 1) return;
        auto* stirrup = dynamic_cast<GuJin_TuY*>(shape);
        if (stirrup == nullptr) continue;
        form.RunOnUiThread([&] {
            canvas->BeginRecord();
            // Recorded before the change, so that undo has the earlier hook code to return to.
            canvas->RecordModify(stirrup);
            // The hit test answers with a part number carried in a pointer-sized value, not with
            // an address.
            const auto part =
                reinterpret_cast<std::intptr_t>(canvas->HitTestAt(&GuJin_TuY::PickCallback, stirrup, at));
            change(*stirrup, PickedStirrupEnd(stirrup->Path(), at, part), code);
            canvas->EndRecord();
            canvas->Redraw();
        });
    }
}

bool HasOutline(DaYang_Quick* canvas) {
    if (canvas == nullptr || canvas->ownerWindow == nullptr) return false;
    bool has = false;
    // False as well when the call could not be run on the UI thread.
    return canvas->ownerWindow->RunOnUiThread([&] { has = canvas->FirstOutline() != nullptr; }) && has;
}

} // namespace

int HookCodeOfKind(int hookKind) {
    if (hookKind < 0 || hookKind >= static_cast<int>(std::size(kHookKinds))) return 0;
    return kHookKinds[hookKind].code;
}

const wchar_t* HookPromptOfKind(int hookKind) {
    if (hookKind < 0 || hookKind >= static_cast<int>(std::size(kHookKinds))) return L"";
    return kHookKinds[hookKind].prompt;
}

StirrupEnd PickedStirrupEnd(const std::vector<sys::PolyVertex>& path, const sys::Point2d& p,
                            std::intptr_t part) {
    const auto m = static_cast<std::intptr_t>(path.size());
    if (m < 2) return StirrupEnd::kNone;
    // The only segment of a two-vertex tie is both first and last, so the distance decides, and
    // this must come before the general tests. On a tie from (0, 0) to (100, 0) a pick at x = 30
    // gives the first end and one at x = 50 the last.
    if (part == 1 && m == 2)
        return (p - path[0].point).Length() < (p - path[1].point).Length() ? StirrupEnd::kFirst
                                                                           : StirrupEnd::kLast;
    if (part == GuJin_TuY::kStartHookPart || part == 1) return StirrupEnd::kFirst;
    // Segments count from 1, so five vertices have segments 1 to 4: part 4 is the last end, and
    // parts 2 and 3 give no end.
    if (part == GuJin_TuY::kEndHookPart || part == m - 1) return StirrupEnd::kLast;
    return StirrupEnd::kNone;
}

bool SetEndHookKeepingSide(GuJin_Base& stirrup, StirrupEnd end, int code) {
    if (end == StirrupEnd::kNone) return false;
    const int current = end == StirrupEnd::kFirst ? stirrup.StartHook() : stirrup.EndHook();
    // With -3 stored, code 4 becomes -4. An end at 0 counts as positive, so setting no hook also
    // forgets the side: the next hook set there is positive.
    const int signedCode = current < 0 ? -code : code;
    if (end == StirrupEnd::kFirst)
        stirrup.SetStartHook(signedCode);
    else
        stirrup.SetEndHook(signedCode);
    return true;
}

bool ReverseEndHook(GuJin_Base& stirrup, StirrupEnd end) {
    if (end == StirrupEnd::kFirst)
        stirrup.SetStartHook(-stirrup.StartHook());
    else if (end == StirrupEnd::kLast)
        stirrup.SetEndHook(-stirrup.EndHook());
    return end != StirrupEnd::kNone;
}

void SetStirrupHook(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<DaYang_Quick*>(quick);
    if (!HasOutline(canvas)) return;
    // Read once: a kind chosen while the command runs starts the command again.
    int kind = 0;
    canvas->ownerWindow->RunOnUiThread([&] { kind = canvas->ownerWindow->hookKind; });
    RunHookCycles(
        quick, HookPromptOfKind(kind), HookCodeOfKind(kind),
        [](GuJin_TuY& stirrup, StirrupEnd end, int code) { SetEndHookKeepingSide(stirrup, end, code); });
}

void ReverseLineBarHook(sys::QuickDraw* quick) {
    if (!HasOutline(dynamic_cast<DaYang_Quick*>(quick))) return;
    RunHookCycles(quick, L"指定箍筋的弯钩", 0, [](GuJin_TuY& stirrup, StirrupEnd end, int) {
        // The pick filter lets through stirrups of any kind; those that are not line bars are left
        // unchanged here.
        if (stirrup.Kind() == kLineBarKind) ReverseEndHook(stirrup, end);
    });
}

} // namespace pellimor
