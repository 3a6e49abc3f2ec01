// The hook commands of the detail editor: SetStirrupHook (drop-down "箍筋弯钩") gives the
// picked end of a stirrup the editor's hook kind, keeping the side the end's code held;
// ReverseLineBarHook ("线条钢筋弯钩反向") turns the picked end's hook of a line bar to the
// other side. Both run on the editor canvas's command thread, one undo step per pick.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class GuJin_Base;

enum class StirrupEnd { kNone, kFirst, kLast };

// The hook code of an editor hook kind (0 135°: 3, 1 180°: 4, 2 90°: 2, 3 none: 0), and the
// prompt that names it; another kind gives 0 and an empty prompt.
int HookCodeOfKind(int hookKind);
const wchar_t* HookPromptOfKind(int hookKind);

// Which end a pick at p chose, from the part the hit test answered (a segment number from 1,
// GuJin_TuY::kStartHookPart, GuJin_TuY::kEndHookPart, 0 nothing): the first segment or the
// start hook the first end, the last segment or the end hook the last; on a two-vertex tie
// the nearer vertex, the last end when half-way.
StirrupEnd PickedStirrupEnd(const std::vector<sys::PolyVertex>& path, const sys::Point2d& p,
                            std::intptr_t part);

// The end's code becomes code, negative when the end's code was; false for no end.
bool SetEndHookKeepingSide(GuJin_Base& stirrup, StirrupEnd end, int code);
// The end's code negated; false for no end.
bool ReverseEndHook(GuJin_Base& stirrup, StirrupEnd end);

void SetStirrupHook(sys::QuickDraw* canvas);
void ReverseLineBarHook(sys::QuickDraw* canvas);

} // namespace pellimor
