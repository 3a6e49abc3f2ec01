/*
 * Shows the two calculation options and carries them between the check boxes and two global flags.
 * The constructor picks the template, OnLoad centres the window, binds the buttons and fills the
 * boxes, and OnButton writes the boxes back only on confirmation. Cancelling therefore leaves both
 * flags as they were.
 */
#include "host/quantity/formwork/compute_mold_dialog.h"

#include <cstdint>

#include "tolvek/ui/widgets/button.h"

bool MoldCalcByPartition = true;
bool MoldCalcJoints = false;

namespace {

constexpr wchar_t kWithPartitions[] =
    L"<Dialog size='215,129' fontSize='9' Text='模板计算'><Button id='1' Text='确定' size='146,98,50,14'/>"
    L"<Button id='2' Text='取消' size='84,98,50,14'/><CheckBox id='3' Text='按分区计算' size='74,29,52,10'/>"
    L"<CheckBox id='4' Text='计算梁柱高强节点' size='74,57,74,10'/>"
    L"<Label Text='按Max(500,H/2)、45度计算' size='84,67,100,10'/></Dialog>";
// Control ids mean the same as in the other template, so one set of handlers serves both; id 3 is
// simply absent.
constexpr wchar_t kWithoutPartitions[] =
    L"<Dialog size='215,129' fontSize='9' Text='模板计算'><Button id='1' Text='确定' size='146,98,50,14'/>"
    L"<Button id='2' Text='取消' size='84,98,50,14'/>"
    L"<CheckBox id='4' Text='计算梁柱高强节点' size='74,43,74,10'/>"
    L"<Label Text='按Max(500,H/2)、45度计算' size='84,53,100,10'/></Dialog>";

} // namespace

ComputeMoldDialog::ComputeMoldDialog(bool noPartitions) {
    template_ = noPartitions ? kWithoutPartitions : kWithPartitions;
}

void ComputeMoldDialog::OnLoad() {
    ui::Form::OnLoad();
    // The description text places the dialog at its own corner: it is shown over the middle
    // of the window it belongs to, not over the ribbon.
    if (HWND owner = GetWindow(Hwnd(), GW_OWNER)) {
        RECT around{};
        RECT own{};
        GetWindowRect(owner, &around);
        GetWindowRect(Hwnd(), &own);
        // Half the spare width goes on each side: an owner from 100 to 1100 and a dialog 300 wide
        // give 100 + (1000 - 300) / 2 = 450. A dialog wider than its owner starts left of it.
        const int x = around.left + ((around.right - around.left) - (own.right - own.left)) / 2;
        const int y = around.top + ((around.bottom - around.top) - (own.bottom - own.top)) / 2;
        SetWindowPos(Hwnd(), nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    for (int id : {1, 2})
        if (auto* button = dynamic_cast<ui::Button*>(GetControl(id)))
            button->Click = ui::MakeEventHandler(this, &ComputeMoldDialog::OnButton);
    if (auto* box = dynamic_cast<ui::Button*>(GetControl(3))) box->SetChecked(MoldCalcByPartition);
    if (auto* box = dynamic_cast<ui::Button*>(GetControl(4))) box->SetChecked(MoldCalcJoints);
}

void ComputeMoldDialog::OnButton(ui::Control*, void* id) {
    // The pointer argument carries the control's number itself and is never dereferenced.
    const auto which = static_cast<int>(reinterpret_cast<std::intptr_t>(id));
    if (which == 2) {
        CloseWithResult(0);
        return;
    }
    if (which != 1) return;
    // When the template has no such box, the flag keeps its earlier value for a later floor with
    // partitions.
    if (auto* box = dynamic_cast<ui::Button*>(GetControl(3))) MoldCalcByPartition = box->IsChecked();
    if (auto* box = dynamic_cast<ui::Button*>(GetControl(4))) MoldCalcJoints = box->IsChecked();
    CloseWithResult(1);
}
