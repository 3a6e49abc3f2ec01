// The linked-floors dialog: the tree of the other buildings' floors with their levels, the
// floors already linked ticked once the tree shows, one floor per building, no selection,
// and what OK and cancel leave in the current floor's list.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "host/view/linked_floors_dialog.h"
#include "platform/controls/commctrl.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/ui/widgets/tree_view.h"

namespace {

// The open document as the floors see it: its database, nothing else.
class DatabaseDocument final : public sys::Document {
public:
    explicit DatabaseDocument(sys::Database* database) : database_(database) {}
    sys::Database* GetDatabase() override { return database_; }
    bool Undo() override { return false; }
    bool Redo() override { return false; }
    void OnDatabaseChanged(std::uint32_t) override {}
    sys::Editor* GetEditor() override { return nullptr; }
    void RunCommand(sys::CommandFunction) override {}
    void RunCommandThen(sys::CommandFunction, sys::CompletionCallback) override {}
    void RunCommandByName(const char*) override {}
    void Query(int, void*, ...) override {}
    bool GetPartitionEdges(std::uint64_t, std::vector<sys::PartitionEdge>*) override { return false; }
    sys::PartitionTask* GetPartitions(std::uint64_t) override { return nullptr; }
    std::int64_t CurrentLayer() override { return 0; }

private:
    sys::Database* database_;
};

// Runs the steps on timer ticks while a modal form runs; closes it when they are done or
// when a bound passes.
class Script {
public:
    Script(ui::Form* form, std::vector<std::function<void()>> steps) : form_(form), steps_(std::move(steps)) {
        Current() = this;
        timer_ = SetTimer(nullptr, 0, 20, &Script::Tick);
    }
    ~Script() {
        KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    bool Finished() const { return next_ == steps_.size(); }

private:
    static Script*& Current() {
        static Script* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* self = Current();
        if (!self) return;
        if (self->next_ < self->steps_.size()) {
            self->steps_[self->next_++]();
        } else if (++self->idle_ > 150 && self->form_->Hwnd()) {
            self->form_->CloseWithResult(99);
        }
    }
    ui::Form* form_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;
    UINT_PTR timer_ = 0;
};

sys::InBlockTable* Floor(sys::InDatabase& db, std::uint64_t id) {
    return static_cast<sys::InBlockTable*>(db.GetObject(id));
}

class LinkedFloorsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(PlatformUseNullDriver());
        previous_ = sys::AppInstance();
        app_.document = &document_;
        sys::SetAppInstance(&app_);
        owner_ = CreateWindowExW(0, L"Static", L"", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr,
                                 nullptr, nullptr);
        // The default building keeps its four floors; "二号楼" gets three of its own.
        b_ = db_.AddBuilding(L"二号楼", &db_.DefaultBuilding());
        ASSERT_NE(b_, nullptr);
        ASSERT_GE(b_->FloorCount(), 3);
        while (b_->FloorCount() > 3) b_->RemoveFloor(b_->FloorIdAt(b_->FloorCount() - 1));
        const std::uint16_t heights[] = {3000, 3150, 3333};
        for (int i = 0; i < 3; ++i) {
            Floor(db_, b_->FloorIdAt(i))->SetName((L"B" + std::to_wstring(i + 1)).c_str());
            Floor(db_, b_->FloorIdAt(i))->SetHeight(heights[i]);
        }
        Floor(db_, b_->FloorIdAt(0))->SetElevationField(0);
        current_ = Floor(db_, db_.CurrentFloorId());
        ASSERT_NE(current_, nullptr);
    }
    void TearDown() override {
        DestroyWindow(owner_);
        sys::SetAppInstance(previous_);
    }
    std::uint64_t BFloor(int i) { return b_->FloorIdAt(i); }
    // The tree's items: roots with their children's labels.
    struct Root {
        std::wstring text;
        std::vector<std::wstring> children;
    };
    static std::wstring Text(HWND tree, HTREEITEM item) {
        wchar_t text[128]{};
        TVITEMW record{};
        record.mask = TVIF_TEXT;
        record.hItem = item;
        record.pszText = text;
        record.cchTextMax = 128;
        SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&record));
        return text;
    }
    static UINT StateImage(HWND tree, HTREEITEM item) {
        return (static_cast<UINT>(SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(item),
                                               TVIS_STATEIMAGEMASK)) &
                TVIS_STATEIMAGEMASK) >> 12;
    }
    // The floor item of building root r (0-based), child c (topmost first).
    static HTREEITEM Child(ui::TreeView* tree, int r, int c) {
        HTREEITEM root = tree->GetChildItem(nullptr);
        while (r-- > 0) root = tree->GetNextSiblingItem(root);
        HTREEITEM child = tree->GetChildItem(root);
        while (child && c-- > 0) child = tree->GetNextSiblingItem(child);
        return child;
    }
    // Waits in the script until the first tick of the dialog has ticked the linked floors.
    static std::vector<std::function<void()>> Wait(int ticks = 6) {
        return std::vector<std::function<void()>>(static_cast<std::size_t>(ticks), [] {});
    }
    static void Press(ui::Form& form, int id) { SendMessageW(GetDlgItem(form.Hwnd(), id), BM_CLICK, 0, 0); }

    sys::InDatabase db_{nullptr};
    DatabaseDocument document_{&db_};
    test::FakeApplication app_;
    sys::Application* previous_ = nullptr;
    sys::InFloors* b_ = nullptr;
    sys::InBlockTable* current_ = nullptr;
    HWND owner_ = nullptr;
};

TEST_F(LinkedFloorsTest, ShowsTheOtherBuildingsFloorsTopmostFirstWithTheirLevels) {
    DisplayDialog dialog(&db_);
    std::vector<Root> roots;
    std::vector<std::uint64_t> data;
    auto steps = Wait();
    steps.push_back([&] {
        HWND tree = dialog.Tree()->Hwnd();
        for (HTREEITEM root = dialog.Tree()->GetChildItem(nullptr); root;
             root = dialog.Tree()->GetNextSiblingItem(root)) {
            Root r{Text(tree, root), {}};
            EXPECT_EQ(StateImage(tree, root), 0u) << "a building has no check box";
            for (HTREEITEM c = dialog.Tree()->GetChildItem(root); c; c = dialog.Tree()->GetNextSiblingItem(c)) {
                r.children.push_back(Text(tree, c));
                data.push_back(reinterpret_cast<std::uintptr_t>(dialog.Tree()->GetItemData(c)));
                EXPECT_EQ(StateImage(tree, c), 1u) << "unticked: nothing is linked yet";
            }
            roots.push_back(r);
        }
        dialog.CloseWithResult(2);
    });
    Script script(&dialog, steps);
    EXPECT_EQ(dialog.ShowDialog(owner_), 2);
    ASSERT_EQ(roots.size(), 1u) << "the current building is left out";
    EXPECT_EQ(roots[0].text, L"二号楼");
    EXPECT_EQ(roots[0].children, (std::vector<std::wstring>{L"B3  6.15", L"B2  3.0", L"B1  0.0"}));
    EXPECT_EQ(data, (std::vector<std::uint64_t>{BFloor(2), BFloor(1), BFloor(0)}));
}

TEST_F(LinkedFloorsTest, TheDefaultBuildingIsNamedAndItsGroundFloorHasNoLevel) {
    db_.SetCurrentBuilding(b_);
    db_.SetCurrentFloor(BFloor(0));
    DisplayDialog dialog(&db_);
    std::vector<std::wstring> labels;
    std::wstring root;
    auto steps = Wait(1);
    steps.push_back([&] {
        HWND tree = dialog.Tree()->Hwnd();
        HTREEITEM r = dialog.Tree()->GetChildItem(nullptr);
        root = Text(tree, r);
        for (HTREEITEM c = dialog.Tree()->GetChildItem(r); c; c = dialog.Tree()->GetNextSiblingItem(c))
            labels.push_back(Text(tree, c));
        dialog.CloseWithResult(0);
    });
    Script script(&dialog, steps);
    dialog.ShowDialog(owner_);
    const std::wstring name = db_.DefaultBuilding().Name();
    EXPECT_EQ(root, name.empty() ? L"默认" : name);
    ASSERT_EQ(labels.size(), static_cast<std::size_t>(db_.DefaultBuilding().FloorCount()));
    const std::wstring ground = Floor(db_, db_.DefaultBuilding().FloorIdAt(0))->Name();
    EXPECT_EQ(labels.back(), ground) << "the default building's first floor shows no level";
    EXPECT_NE(labels.front().find(L"  "), std::wstring::npos);
}

TEST_F(LinkedFloorsTest, OkKeepsOneCheckedFloorPerBuilding) {
    DisplayDialog dialog(&db_);
    auto steps = Wait();
    steps.push_back([&] { dialog.Tree()->SetItemChecked(Child(dialog.Tree(), 0, 0), true); });
    steps.push_back([&] {
        dialog.Tree()->SetItemChecked(Child(dialog.Tree(), 0, 1), true);
        EXPECT_FALSE(dialog.Tree()->IsItemChecked(Child(dialog.Tree(), 0, 0))) << "one floor per building";
    });
    steps.push_back([&] { Press(dialog, 1); });
    Script script(&dialog, steps);
    EXPECT_EQ(dialog.ShowDialog(owner_), 1);
    EXPECT_EQ(current_->LinkedFloors(), std::vector<std::uint64_t>{BFloor(1)});
}

TEST_F(LinkedFloorsTest, ALinkedFloorOpensTickedInAnExpandedBuilding) {
    ASSERT_TRUE(current_->AddLinkedFloor(BFloor(2)));
    DisplayDialog dialog(&db_);
    bool pendingWhileLoading = false, expanded = false, ticked = false, othersUnticked = true;
    std::vector<std::function<void()>> steps;
    steps.push_back([&] { pendingWhileLoading = dialog.PendingChecks().size() == 1; });
    for (auto& wait : Wait()) steps.push_back(wait);
    steps.push_back([&] {
        HWND tree = dialog.Tree()->Hwnd();
        HTREEITEM root = dialog.Tree()->GetChildItem(nullptr);
        expanded = (SendMessageW(tree, TVM_GETITEMSTATE, reinterpret_cast<WPARAM>(root), TVIS_EXPANDED) &
                    TVIS_EXPANDED) != 0;
        ticked = dialog.Tree()->IsItemChecked(Child(dialog.Tree(), 0, 0));
        othersUnticked = !dialog.Tree()->IsItemChecked(Child(dialog.Tree(), 0, 1)) &&
                         !dialog.Tree()->IsItemChecked(Child(dialog.Tree(), 0, 2));
        EXPECT_TRUE(dialog.PendingChecks().empty());
        Press(dialog, 2);
    });
    Script script(&dialog, steps);
    EXPECT_EQ(dialog.ShowDialog(owner_), 0);
    EXPECT_TRUE(pendingWhileLoading);
    EXPECT_TRUE(expanded);
    EXPECT_TRUE(ticked);
    EXPECT_TRUE(othersUnticked);
    EXPECT_EQ(current_->LinkedFloors(), std::vector<std::uint64_t>{BFloor(2)}) << "cancel changes nothing";
}

TEST_F(LinkedFloorsTest, UncheckingEverythingEmptiesTheList) {
    ASSERT_TRUE(current_->AddLinkedFloor(BFloor(0)));
    DisplayDialog dialog(&db_);
    auto steps = Wait();
    steps.push_back([&] { dialog.Tree()->SetItemChecked(Child(dialog.Tree(), 0, 2), false); });
    steps.push_back([&] { Press(dialog, 1); });
    Script script(&dialog, steps);
    EXPECT_EQ(dialog.ShowDialog(owner_), 1);
    EXPECT_TRUE(current_->LinkedFloors().empty());
}

TEST_F(LinkedFloorsTest, ClickingAnItemSelectsNothing) {
    DisplayDialog dialog(&db_);
    HTREEITEM selected = reinterpret_cast<HTREEITEM>(1);
    auto steps = Wait();
    steps.push_back([&] {
        HWND tree = dialog.Tree()->Hwnd();
        dialog.Tree()->Expand(dialog.Tree()->GetChildItem(nullptr), true);
        HTREEITEM item = Child(dialog.Tree(), 0, 1);
        RECT r{};
        *reinterpret_cast<HTREEITEM*>(&r) = item;
        ASSERT_TRUE(SendMessageW(tree, TVM_GETITEMRECT, TRUE, reinterpret_cast<LPARAM>(&r)));
        POINT p{(r.left + r.right) / 2, (r.top + r.bottom) / 2};
        ClientToScreen(tree, &p);
        PlatformInjectMouseMove(p.x, p.y, 0);
        PlatformInjectMouseButton(VK_LBUTTON, TRUE, 0);
        PlatformInjectMouseButton(VK_LBUTTON, FALSE, 0);
    });
    steps.push_back([&] {
        selected = dialog.Tree()->GetSelectedItem();
        Press(dialog, 2);
    });
    Script script(&dialog, steps);
    dialog.ShowDialog(owner_);
    EXPECT_EQ(selected, nullptr);
}

TEST_F(LinkedFloorsTest, ASingleBuildingShowsNoDialog) {
    sys::InDatabase single(nullptr);
    EXPECT_EQ(ShowLinkedFloorsDialog(&single, owner_), 0);
    EXPECT_EQ(ShowLinkedFloorsDialog(nullptr, owner_), 0);
}

} // namespace
