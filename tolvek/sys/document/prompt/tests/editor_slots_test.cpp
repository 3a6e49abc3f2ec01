// The tables that plug-ins call by position: the editor's 28 operations, the jig's three,
// and the shared layout of the prompt results.
#include <gtest/gtest.h>

#include "tolvek/sys/app/tests/vtable_slot.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_line_result.h"
#include "tolvek/sys/prompt/prompt_lines_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

// Compares positions in the virtual tables, and the sizes of objects, with fixed numbers, since
// callers bind to both by position and not by name. Inserting, removing or reordering a virtual
// operation moves the ones after it, so a caller built against the old order would reach a
// different operation.
TEST(EditorSlots, TwentyEightOperationsInTheirBindingOrder) {
    using E = sys::Editor;
    // The position in this list, read left to right, is the expected slot: GetPoint is 0,
    // FreeRegions 20 and DropCachedDrawing 27.
    const std::ptrdiff_t slots[] = {
        test::VtableIndex(&E::GetPoint),         test::VtableIndex(&E::GetPointFrom),
        test::VtableIndex(&E::GetPointPlain),    test::VtableIndex(&E::GetEntity),
        test::VtableIndex(&E::GetEntities),      test::VtableIndex(&E::GetCadEntitiesInBox),
        test::VtableIndex(&E::GetCadEntities),   test::VtableIndex(&E::GetCadEntity),
        test::VtableIndex(&E::ShowDialog),       test::VtableIndex(&E::ShowPanel),
        test::VtableIndex(&E::GetViewMatrix),    test::VtableIndex(&E::SetStandardView),
        test::VtableIndex(&E::SetViewRotation),  test::VtableIndex(&E::MeasureDrawable),
        test::VtableIndex(&E::MeasureEntity),    test::VtableIndex(&E::SetHidden),
        test::VtableIndex(&E::GetParts),         test::VtableIndex(&E::QueryRegions),
        test::VtableIndex(&E::FindRegion),       test::VtableIndex(&E::BuildRegions),
        test::VtableIndex(&E::FreeRegions),      test::VtableIndex(&E::GetLine),
        test::VtableIndex(&E::GetLines),         test::VtableIndex(&E::MeasureText),
        test::VtableIndex(&E::RunOnUiThread),    test::VtableIndex(&E::PickInView),
        test::VtableIndex(&E::HideDrawingLayer), test::VtableIndex(&E::DropCachedDrawing),
    };
    // Stops the test on a wrong count, while the checks in the loop carry on, so one run reports
    // every displaced slot.
    ASSERT_EQ(std::size(slots), 28u);
    for (std::size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i)) << "slot " << i;
    // The object holds its table pointer alone; a data member added to the class would make it
    // larger.
    EXPECT_EQ(sizeof(E), sizeof(void*)) << "no data";
}

TEST(DrawJigSlots, ThreeOperationsInTheirBindingOrder) {
    using J = sys::DrawJig;
    EXPECT_EQ(test::VtableIndex(&J::GetBasePoint), 0);
    EXPECT_EQ(test::VtableIndex(&J::GetSecondBasePoint), 1);
    EXPECT_EQ(test::VtableIndex(&J::Draw), 2);
    EXPECT_EQ(sizeof(J), sizeof(void*)) << "no data";
    // At offset 0 the cursor's address is also its point's address.
    EXPECT_EQ(offsetof(sys::JigCursor, point), 0u) << "a jig may read the cursor as its point";
}

// The results' fields after the table pointer: status, key, 256 units of text, then each
// class's own fields in order. Host and plug-ins read one another's results.
TEST(PromptResultLayout, SharedByEveryBuild) {
    // A real object is needed because the text's offset is measured as the distance between two
    // addresses.
    const sys::PromptResult base;
    // 8 bytes of table pointer, 4 of status and 4 of key put the text at 16.
    EXPECT_EQ(reinterpret_cast<const char*>(base.Text()) - reinterpret_cast<const char*>(&base), 16);
    // 256 two-byte units take 512 bytes, giving the 528 that the sums below start from; growing
    // this base shifts the fields of every derived result.
    EXPECT_EQ(sizeof(sys::PromptResult), 8u + 4 + 4 + 512);
    EXPECT_EQ(sizeof(sys::PromptPointResult), 528u + 24 + 16);
    EXPECT_EQ(sizeof(sys::PromptEntityResult), 528u + 24 + 8);
    EXPECT_EQ(sizeof(sys::PromptEntitysResult), 528u + 24 + 48);
    EXPECT_EQ(sizeof(sys::PromptPartsResult), 528u + 24 + 128);
    EXPECT_EQ(sizeof(sys::PromptCadEntityResult), 528u + 128 + 24 + 8);
    EXPECT_EQ(sizeof(sys::PromptCadEntitysResult), 528u + 128 + 8 + 8);
    EXPECT_EQ(sizeof(sys::PromptLineResult), 528u + 8 + 48);
    EXPECT_EQ(sizeof(sys::PromptLinesResult), 528u + 24);
}

} // namespace
