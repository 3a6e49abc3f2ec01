// The cap editor canvas's edit counter: an edit and its undo leave nothing unsaved, an undo
// or redo with nothing to do leaves the counter alone.
#include <gtest/gtest.h>

#include "plugins/pellimor/caps/editor/zhu_mao_quick.h"
#include "plugins/pellimor/caps/editor/zhu_mao_shape.h"

namespace pellimor {
namespace {

class MainBarDouble final : public ZhuMao_Shape {
public:
    using ZhuMao_Shape::ZhuMao_Shape;
    int Kind() const override { return kMainBar; }
    void Draw(sys::QuickDraw::IRender*, bool) override {}
};

// As a drawing command adds a bar: one record, one count.
void AddBar(ZhuMao_Quick& canvas) {
    canvas.BeginRecord();
    canvas.CountEdit();
    canvas.AddShape(new MainBarDouble(&canvas));
    canvas.EndRecord();
}

int LiveShapes(const ZhuMao_Quick& canvas) {
    int n = 0;
    for (auto it = canvas.ShapesBegin(); it.NotEqual(canvas.ShapesEnd()); it.Next()) ++n;
    return n;
}

TEST(CapEditCounter, OneEditAndOneUndoLeaveNothingUnsavedAndRedoCountsAgain) {
    ZhuMao_Quick canvas;
    EXPECT_FALSE(canvas.HasUnsavedEdits()) << "opened and nothing done";
    AddBar(canvas);
    EXPECT_TRUE(canvas.HasUnsavedEdits());
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_EQ(canvas.EditCounter(), 0);
    EXPECT_FALSE(canvas.HasUnsavedEdits());
    EXPECT_EQ(LiveShapes(canvas), 0);
    ASSERT_TRUE(canvas.RedoEdit());
    EXPECT_EQ(canvas.EditCounter(), 1);
    EXPECT_EQ(LiveShapes(canvas), 1);
}

TEST(CapEditCounter, UndoOrRedoWithNothingToDoLeavesTheCounter) {
    ZhuMao_Quick canvas;
    EXPECT_FALSE(canvas.UndoEdit());
    EXPECT_FALSE(canvas.RedoEdit());
    EXPECT_EQ(canvas.EditCounter(), 0);
    AddBar(canvas);
    AddBar(canvas);
    // A record that changed nothing is dropped and counts nothing.
    canvas.BeginRecord();
    canvas.EndRecord();
    ASSERT_TRUE(canvas.UndoEdit());
    ASSERT_TRUE(canvas.UndoEdit());
    EXPECT_FALSE(canvas.UndoEdit());
    EXPECT_EQ(canvas.EditCounter(), 0);
    EXPECT_FALSE(canvas.RedoEdit() && canvas.RedoEdit() && canvas.RedoEdit());
    EXPECT_EQ(canvas.EditCounter(), 2);
}

} // namespace
} // namespace pellimor
