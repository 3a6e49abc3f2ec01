// The slot order of the host-services interface is what plug-ins call by: pin every slot.
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"

#include <gtest/gtest.h>

#include "tolvek/sys/app/tests/vtable_slot.h"

namespace {

using A = sys::Application;

TEST(ApplicationSlots, TwentyOneOperationsInTheirBindingOrder) {
    // Each entry stands at the position of the slot it must have, so the array index is itself the
    // expected value: GetDocument at 0, RegisterCommand at 1, CloneEntity at 20.
    const std::ptrdiff_t slots[] = {
        test::VtableIndex(&A::GetDocument),         test::VtableIndex(&A::RegisterCommand),
        test::VtableIndex(&A::RegisterEntityClass), test::VtableIndex(&A::AddRibbonButton),
        test::VtableIndex(&A::AddRibbonCheckBox),   test::VtableIndex(&A::AddRibbonComboBox),
        test::VtableIndex(&A::AddRibbonSeparator),  test::VtableIndex(&A::ShowOpenFileDialog),
        test::VtableIndex(&A::GetEditionTag),       test::VtableIndex(&A::ShowMessage),
        test::VtableIndex(&A::AddSettingsPage),     test::VtableIndex(&A::ShowPrompt),
        test::VtableIndex(&A::RegisterUniqueHook),  test::VtableIndex(&A::GetMainWindow),
        test::VtableIndex(&A::GetPathFactory),      test::VtableIndex(&A::GetCsgFactory),
        test::VtableIndex(&A::GetCsgFactory2),      test::VtableIndex(&A::RegisterModuleData),
        test::VtableIndex(&A::FindModuleData),      test::VtableIndex(&A::RegisterComponentCategory),
        test::VtableIndex(&A::CloneEntity),
    };
    // The loop runs only as far as the list does, so an entry dropped from the end would pass
    // unnoticed without this count.
    ASSERT_EQ(std::size(slots), 21u);
    for (std::size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i)) << "slot " << i;
}

// No data and no destructor in the table: the object is just the table pointer.
TEST(ApplicationSlots, InterfaceHoldsOnlyItsTablePointer) { EXPECT_EQ(sizeof(A), sizeof(void*)); }

TEST(DocumentSlots, TwelveOperationsInTheirBindingOrder) {
    using D = sys::Document;
    // Listed in slot order as above. An operation inserted between Undo (1) and Redo (2) would
    // move Redo to 3 and shift all those after it by one, so the loop would fail from index 2
    // onwards.
    const std::ptrdiff_t slots[] = {
        test::VtableIndex(&D::GetDatabase),      test::VtableIndex(&D::Undo),
        test::VtableIndex(&D::Redo),             test::VtableIndex(&D::OnDatabaseChanged),
        test::VtableIndex(&D::GetEditor),        test::VtableIndex(&D::RunCommand),
        test::VtableIndex(&D::RunCommandThen),   test::VtableIndex(&D::RunCommandByName),
        test::VtableIndex(&D::Query),            test::VtableIndex(&D::GetPartitionEdges),
        test::VtableIndex(&D::GetPartitions),    test::VtableIndex(&D::CurrentLayer),
    };
    ASSERT_EQ(std::size(slots), 12u);
    // EXPECT lets the loop go on after a mismatch, so the output shows where the shift begins and
    // how far it reaches.
    for (std::size_t i = 0; i < std::size(slots); ++i)
        EXPECT_EQ(slots[i], static_cast<std::ptrdiff_t>(i)) << "slot " << i;
    // A data member would make the object larger than its table pointer; an added virtual
    // operation would not, which is why the order needs its own check.
    EXPECT_EQ(sizeof(D), sizeof(void*));
}

} // namespace
