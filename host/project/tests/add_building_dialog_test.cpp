// The building dialog on the screen: the proposed name and copy sources it loads, a refused
// name that keeps it open with its message, and the accepted name and source it closes with.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "host/project/add_building_dialog.h"
#include "host/project/tests/floor_test_support.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"

namespace {

// Runs the steps on timer ticks while the dialog runs; closes it when a bound passes.
class Script {
public:
    // The timer belongs to no window, so its ticks arrive through whatever message loop the thread
    // runs. The script therefore has to exist before ShowDialog starts its loop.
    Script(ui::Form* form, std::vector<std::function<void()>> steps) : form_(form), steps_(std::move(steps)) {
        Current() = this;
        timer_ = ::SetTimer(nullptr, 0, 30, &Script::Tick);
    }
    // KillTimer does not remove a tick already queued. Current() is cleared too, so a late Tick
    // finds null and returns.
    ~Script() {
        ::KillTimer(nullptr, timer_);
        Current() = nullptr;
    }
    // Tells that every step was started, since next_ moves on before the step's body runs.
    bool Finished() const { return next_ == steps_.size(); }

private:
    // A timer callback carries no pointer of the caller's, so the running script is kept here.
    // Only one Script may live at a time.
    static Script*& Current() {
        static Script* current = nullptr;
        return current;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        Script* self = Current();
        // Ticks that come before the dialog has its window use up no step.
        if (!self || !self->form_->Hwnd()) return;
        // The index advances before the call: a step that clicks a button may run a nested message
        // loop, and a tick in there must not start the same step again. Once the steps are used
        // up, 150 ticks of 30 ms, about 4.5 seconds, may pass before the dialog is closed with 99,
        // a result neither test accepts.
        if (self->next_ < self->steps_.size())
            self->steps_[self->next_++]();
        else if (++self->idle_ > 150)
            self->form_->CloseWithResult(99);
    }
    ui::Form* form_;
    std::vector<std::function<void()>> steps_;
    std::size_t next_ = 0;
    int idle_ = 0;
    UINT_PTR timer_ = 0;
};

std::wstring ItemText(HWND dialog, int id) {
    wchar_t text[256] = {};
    ::GetWindowTextW(::GetDlgItem(dialog, id), text, 256);
    return text;
}

TEST(AddBuildingDialogWindow, ProposesANameAndAcceptsOnlyAFreeName) {
    floortest::ScopedMessageBoxes boxes(IDOK);
    sys::InDatabase database(nullptr);
    sys::InFloors* first = database.AddBuilding(L"2号楼", nullptr);
    ASSERT_NE(first, nullptr);
    AddBuildingDialog dialog(&database, AddBuildingDialog::kAdd);
    std::wstring proposed;
    LRESULT sources = 0;
    BOOL enabled = FALSE;
    // The steps capture the locals by reference, which holds because ShowDialog returns before
    // those locals go out of scope.
    Script script(&dialog, {
                               [&] {
                                   HWND hwnd = dialog.Hwnd();
                                   proposed = ItemText(hwnd, 3);
                                   HWND combo = ::GetDlgItem(hwnd, 4);
                                   sources = ::SendMessageW(combo, CB_GETCOUNT, 0, 0);
                                   enabled = ::IsWindowEnabled(combo);
                                   ::SetWindowTextW(::GetDlgItem(hwnd, 3), L"2号楼");
                                   ::SendMessageW(::GetDlgItem(hwnd, 1), BM_CLICK, 0, 0);
                               },
                               [&] {
                                   HWND hwnd = dialog.Hwnd();
                                   ::SetWindowTextW(::GetDlgItem(hwnd, 3), L" b座 ");
                                   ::SendMessageW(::GetDlgItem(hwnd, 4), CB_SETCURSEL, 0, 0);
                                   ::SendMessageW(::GetDlgItem(hwnd, 1), BM_CLICK, 0, 0);
                               },
                           });
    const int result = dialog.ShowDialog(nullptr);
    EXPECT_TRUE(script.Finished());
    EXPECT_EQ(result, 1);
    // With only 2号楼 present the proposal is 3号楼, not the unused 1号楼.
    EXPECT_EQ(proposed, L"3号楼");
    EXPECT_EQ(sources, 2) << "the added building and 无";
    EXPECT_TRUE(enabled);
    EXPECT_EQ(boxes.texts, std::vector<std::wstring>{L"已有相同名称！"}) << "the dialog stayed open after it";
    // Typed as " b座 ", the name comes back without its outer blanks and with the letter in upper
    // case.
    EXPECT_EQ(dialog.Name(), L"B座");
    EXPECT_EQ(dialog.CopySource(), first);
}

TEST(AddBuildingDialogWindow, CancelAndTheEmptyProject) {
    sys::InDatabase database(nullptr);
    AddBuildingDialog dialog(&database, AddBuildingDialog::kAdd);
    std::wstring proposed;
    BOOL enabled = TRUE;
    Script script(&dialog, {[&] {
        HWND hwnd = dialog.Hwnd();
        proposed = ItemText(hwnd, 3);
        enabled = ::IsWindowEnabled(::GetDlgItem(hwnd, 4));
        ::SendMessageW(::GetDlgItem(hwnd, 2), BM_CLICK, 0, 0);
    }});
    EXPECT_EQ(dialog.ShowDialog(nullptr), 0);
    EXPECT_EQ(proposed, L"1号楼");
    EXPECT_FALSE(enabled) << "no building to copy from";
}

} // namespace
