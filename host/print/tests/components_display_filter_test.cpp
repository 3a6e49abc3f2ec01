// The member display filter of ribbon button 32830 (the drop-down's mode 0) over a floor of
// stub members: the nodes of present classes only, their boxes from the display state, and
// clicks that hide the class on the floor or flip a module's toggle.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/print/components_form.h"
#include "host/quantity/tests/list_fixture.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/transaction.h"

namespace {

using host::print::ComponentsForm;

void Pump() {
    MSG msg;
    for (int i = 0; i < 500 && PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

ComponentCategoryNode Node(const wchar_t* name, std::string classes, std::uint8_t* toggle = nullptr) {
    ComponentCategoryNode node;
    node.name = name;
    node.classList = std::move(classes);
    node.toggle = toggle;
    return node;
}

std::wstring ItemText(HWND tree, HTREEITEM item) {
    wchar_t text[64] = {};
    TVITEMW data{};
    data.mask = TVIF_HANDLE | TVIF_TEXT;
    data.hItem = item;
    data.pszText = text;
    data.cchTextMax = 64;
    ::SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&data));
    return text;
}

HTREEITEM Next(HWND tree, HTREEITEM item, WPARAM how) {
    return reinterpret_cast<HTREEITEM>(::SendMessageW(tree, TVM_GETNEXTITEM, how, reinterpret_cast<LPARAM>(item)));
}

class DisplayFilterTest : public listtest::ListFixture {
protected:
    sys::InBlockTable* Floor() { return static_cast<sys::InBlockTable*>(Db().GetObject(Db().CurrentFloorId())); }
    std::uint64_t PlaceMember(const wchar_t* label) {
        const std::uint64_t id = AddMember(label, {});
        sys::Transaction* transaction = Db().BeginTransaction();
        Floor()->AppendEntity(static_cast<sys::Entity*>(transaction->GetObject(id, true)));
        transaction->Commit();
        return id;
    }
    void TearDown() override {
        ComponentsForm::ClosedByCategoryButton() = false;
        Pump();
        ListFixture::TearDown();
    }
};

TEST_F(DisplayFilterTest, PresentClassesOnlyAndClicksHideTheClassOrFlipTheToggle) {
    ASSERT_NE(Floor(), nullptr);
    std::uint8_t gridToggle = 0, markToggle = 1;
    std::vector<ComponentCategoryNode> roots;
    {
        // Nothing on the floor: nothing to show.
        ComponentsForm empty;
        EXPECT_FALSE(empty.ShowCategoryTree(nullptr, RECT{10, 10, 200, 300}, &roots));
    }
    const std::uint64_t member = PlaceMember(L"KL1");
    const std::string beamClass = Member(member)->ClassName();
    roots.push_back(Node(L"柱", "CZhuGouJian"));        // not on the floor: left out
    roots.push_back(Node(L"梁", "Xx|" + beamClass));     // a whole entry of the list
    roots.back().children.push_back(Node(L"梁标注", "", &markToggle));
    roots.push_back(Node(L"轴网", "", &gridToggle));     // no class list: always shown
    roots.push_back(Node(L"部分", beamClass.substr(1))); // only part of a name: left out

    auto form = std::make_unique<ComponentsForm>();
    ASSERT_TRUE(form->ShowCategoryTree(nullptr, RECT{10, 10, 200, 300}, &roots));
    ComponentsForm* shown = form.release();
    const HWND tree = shown->Tree();
    HTREEITEM beams = Next(tree, nullptr, TVGN_ROOT);
    ASSERT_NE(beams, nullptr);
    EXPECT_EQ(ItemText(tree, beams), L"梁");
    EXPECT_TRUE(ComponentsForm::IsItemChecked(tree, beams));
    HTREEITEM marks = Next(tree, beams, TVGN_CHILD);
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(ItemText(tree, marks), L"梁标注");
    EXPECT_TRUE(ComponentsForm::IsItemChecked(tree, marks));
    HTREEITEM grid = Next(tree, beams, TVGN_NEXT);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(ItemText(tree, grid), L"轴网");
    EXPECT_FALSE(ComponentsForm::IsItemChecked(tree, grid));
    EXPECT_EQ(Next(tree, grid, TVGN_NEXT), nullptr);

    // The click comes before the tree flips the box.
    shown->OnItemClick(beams);
    EXPECT_EQ(roots[1].shown, 0);
    const auto& entries = Floor()->Entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_TRUE(entries[0].flags & sys::kEntryHidden);
    shown->OnItemClick(grid);
    EXPECT_EQ(gridToggle, 1);

    // Losing activation to a window that is not the main window closes it and leaves no
    // reopen mark.
    const HWND window = shown->GetSafeHwnd();
    ::SendMessageW(window, WM_ACTIVATE, WA_INACTIVE, 0);
    Pump();
    EXPECT_FALSE(::IsWindow(window));
    EXPECT_FALSE(ComponentsForm::ClosedByCategoryButton());

    // After a close by the button itself the next press shows nothing, the one after again.
    ComponentsForm::ClosedByCategoryButton() = true;
    {
        ComponentsForm again;
        EXPECT_FALSE(again.ShowCategoryTree(nullptr, RECT{10, 10, 200, 300}, &roots));
    }
    EXPECT_FALSE(ComponentsForm::ClosedByCategoryButton());
    auto third = std::make_unique<ComponentsForm>();
    ASSERT_TRUE(third->ShowCategoryTree(nullptr, RECT{10, 10, 200, 300}, &roots));
    // The hidden class now shows unchecked.
    EXPECT_FALSE(ComponentsForm::IsItemChecked(third->Tree(), Next(third->Tree(), nullptr, TVGN_ROOT)));
    third->DestroyWindow();
    third.release(); // deleted by its window's end
    Pump();
}

} // namespace
