// The bar layout canvas (纵筋排布图): one stack per distinct bar line of the picked columns,
// the floors of the longest stack for the level bands, and the count of edits not undone.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/layout/zjpbt_stack_list.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class CZhuGouJian;
class Form_Zjpb;
class Zhu_Zjpbt;

class CZongJinPaiBuTu : public sys::QuickDraw {
public:
    std::vector<std::uint64_t> floors; // the longest stack's, lowest first
    int changeCount = 0;
    Form_Zjpb* owner = nullptr; // the layout window, not owned

    // The stacks of the columns, added without an undo record; the window's load handler
    // passes its picked columns.
    void BuildLayout(const std::vector<const CZhuGouJian*>& columns);
    // The live stacks (item type 0) in canvas order.
    std::vector<Zhu_Zjpbt*> Stacks() const;
    // One step back, lowering the change count so that undoing every edit asks nothing on
    // closing; false with nothing to undo.
    bool UndoEdit();
    // Their segment lists, as written back on saving.
    std::vector<ZjpbtSegmentList> StackSegments() const;

    // Behind the stacks: every floor's top level across the whole window with its elevation,
    // the lowest floor's bottom level too, and each floor's storey height and name (the
    // current floor's in its own colour).
    void DrawBackground(IRender* renderer);
    void DrawUnder(IRender* renderer, bool forExtents) override;
};

} // namespace pellimor
