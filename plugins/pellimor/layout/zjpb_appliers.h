// What the bar layout window's edit commands do with the stacks a selection caught: hooks at
// the ends nearer the click or inside the window (弯钩), capping the top piece (封顶),
// lengthening pieces (延伸), joint kinds with their laps (接头, 拉通) and removing stacks (Delete).
// Each application that changes anything is one undo record of the canvas and one more change.
// They run on the canvas's command thread between prompts, while the UI thread waits in the
// prompt (the window hands them the canvas then).
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/geometry/bound2d.h"

namespace pellimor {

class CZongJinPaiBuTu;
class Zhu_Zjpbt;

// A selection rectangle less than 2 mm high is a click at its lower y.
bool ZjpbIsClick(const sys::Bound2d& rectangle);

// Each answers false, changing nothing, when the expression cannot be evaluated (with d = 1).
bool ZjpbApplyHook(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle, CZongJinPaiBuTu& canvas,
                   const std::wstring& expression);
bool ZjpbApplyCap(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle, CZongJinPaiBuTu& canvas,
                  const std::wstring& expression);
bool ZjpbApplyExtension(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle,
                        CZongJinPaiBuTu& canvas, const std::wstring& expression);
// Mode 1: the kind (1 对焊 to 6 正反套) with its lap from the piece's first column and the lap
// text; mode 2 (拉通): kind 0. The lowest piece is never changed.
void ZjpbApplyJointKind(const std::vector<Zhu_Zjpbt*>& stacks, const sys::Bound2d& rectangle,
                        CZongJinPaiBuTu& canvas, int mode, int kind, const std::wstring& lapText);
// Removes the stacks from the canvas (undoable); false with none. Removed stacks are not
// written back.
bool ZjpbDeleteStacks(const std::vector<Zhu_Zjpbt*>& stacks, CZongJinPaiBuTu& canvas);

} // namespace pellimor
