#include "plugins/pellimor/layout/czong_jin_pai_bu_tu.h"

#include <memory>

#include "plugins/pellimor/layout/zhu_zjpbt.h"
#include "plugins/pellimor/layout/zjpbt_lines.h"

namespace pellimor {

void CZongJinPaiBuTu::BuildLayout(const std::vector<const CZhuGouJian*>& columns) {
    std::vector<ZjpbtSegmentList> lists = CollectZjpbtLines(columns);
    MergeEqualStacks(lists);
    for (std::size_t n = 0; n < lists.size(); ++n) {
        auto stack = std::make_unique<Zhu_Zjpbt>();
        stack->canvas = this;
        stack->x = StackX(n);
        stack->segments = lists[n];
        AddShape(stack.release()); // the canvas owns its items
    }
    floors = ZjpbtFloors(lists);
}

std::vector<Zhu_Zjpbt*> CZongJinPaiBuTu::Stacks() const {
    std::vector<Zhu_Zjpbt*> out;
    for (ShapeIterator it = ShapesBegin(); it.NotEqual(ShapesEnd()); it.Next())
        if (auto* stack = dynamic_cast<Zhu_Zjpbt*>(it.Shape()); stack != nullptr && stack->ItemType() == 0)
            out.push_back(stack);
    return out;
}

bool CZongJinPaiBuTu::UndoEdit() {
    if (!Undo()) return false;
    if (changeCount > 0) --changeCount;
    return true;
}

std::vector<ZjpbtSegmentList> CZongJinPaiBuTu::StackSegments() const {
    std::vector<ZjpbtSegmentList> out;
    for (const Zhu_Zjpbt* stack : Stacks()) out.push_back(stack->segments);
    return out;
}

} // namespace pellimor
