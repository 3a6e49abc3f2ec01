/*
 * Fills tick boxes from a beam's merge flags or from the shared guide-line record, and writes them
 * back when OK is clicked. Whether beam_ is null picks the controls to load, the values to store
 * and the button ids to answer, so the three must keep using the same test. Cancel closes without
 * storing, so nothing changes before OK.
 */
#include "plugins/korvath/editor/part_dialog.h"

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/editor/dialog_check_boxes.h"
#include "plugins/korvath/editor/editor_state.h"
#include "tolvek/sys/app/app_instance.h"

namespace korvath {

namespace {

// The merge dialog's boxes and the bar kinds they show: 面筋 top (1), 腰筋 side (3), 底筋 bottom (2).
struct MergeBox {
    int id;
    int kind;
};
constexpr MergeBox kMergeBoxes[] = {{1074, 1}, {1075, 3}, {1076, 2}};
constexpr int kMergeOk = 1082;
constexpr int kMergeCancel = 1083;

constexpr int kThirds = 1077;
constexpr int kQuarters = 1078;
constexpr int kFifths = 1079;
constexpr int kPartitions = 1080;
constexpr int kGuideOk = 1081;
constexpr int kGuideCancel = 1084;

} // namespace

// The beam must not be null: a null one would show the merge template while the other methods work
// on the guide boxes. The pointer is kept, so the beam has to outlive the dialog.
PartDialog::PartDialog(ZrdFoucs* beam) : ui::Form(sys::ModuleInstance(), kMergeTemplate), beam_(beam) {}

PartDialog::PartDialog() : ui::Form(sys::ModuleInstance(), kGuideTemplate) {}

void PartDialog::OnLoad() {
    SetBorderStyle(6);
    LoadChoices();
    Form::OnLoad();
}

void PartDialog::LoadChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    if (beam_ != nullptr) {
        for (const MergeBox& box : kMergeBoxes) CheckDialogBox(dialog, box.id, beam_->IsMergeOn(box.kind));
        return;
    }
    const GuideToggles& guides = EditorState().guides;
    CheckDialogBox(dialog, kThirds, guides.thirds != 0);
    CheckDialogBox(dialog, kQuarters, guides.quarters != 0);
    CheckDialogBox(dialog, kFifths, guides.fifths != 0);
    CheckDialogBox(dialog, kPartitions, guides.partitionLines != 0);
}

void PartDialog::StoreChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    if (beam_ != nullptr) {
        // The beam is changed by toggling, so only a box that differs from the present flag may
        // act; toggling for each ticked box would switch off a merge that was already on.
        for (const MergeBox& box : kMergeBoxes)
            if (DialogBoxChecked(dialog, box.id) != beam_->IsMergeOn(box.kind)) beam_->ToggleMerge(box.kind);
        return;
    }
    GuideToggles& guides = EditorState().guides;
    guides.thirds = DialogBoxChecked(dialog, kThirds) ? 1 : 0;
    guides.quarters = DialogBoxChecked(dialog, kQuarters) ? 1 : 0;
    guides.fifths = DialogBoxChecked(dialog, kFifths) ? 1 : 0;
    guides.partitionLines = DialogBoxChecked(dialog, kPartitions) ? 1 : 0;
}

LRESULT PartDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        const int id = LOWORD(wParam);
        // The ids belong to one template each: with a beam, 1082 stores and 1081 falls through to
        // the base form.
        if (id == (beam_ != nullptr ? kMergeOk : kGuideOk)) {
            StoreChoices();
            CloseWithResult(kOk);
            return 0;
        }
        if (id == (beam_ != nullptr ? kMergeCancel : kGuideCancel)) {
            CloseWithResult(0);
            return 0;
        }
    }
    return Form::WndProc(message, wParam, lParam);
}

} // namespace korvath
