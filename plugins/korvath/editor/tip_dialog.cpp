/*
 * Shows the recalculation choices and writes them back when the user confirms. OnLoad fills the
 * controls through LoadChoices, and the OK button reads them through StoreChoices before closing,
 * while Cancel closes without writing. The values live in three places: the shared editor state,
 * the module's beam settings and the option byte of the context. Only the last belongs to one
 * beam, and without a context the dialog still works for the other two.
 */
#include "plugins/korvath/editor/tip_dialog.h"

#include "platform/controls/commctrl_combo_box.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/calc_classes.h"
#include "plugins/korvath/editor/dialog_check_boxes.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/option_dialog_values.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "tolvek/sys/app/app_instance.h"

namespace korvath {

namespace {

// These numbers must match the control ids in the dialog template; each control is found by its id
// alone.
constexpr int kTop = 1064;
constexpr int kBottom = 1065;
constexpr int kSide = 1066;
constexpr int kStirrups = 1067;
constexpr int kTopZoned = 1068;
constexpr int kBottomZoned = 1069;
constexpr int kSideContinuity = 1070;
constexpr int kBottomContinuity = 1071;
constexpr int kOkButton = 1072;
constexpr int kCancelButton = 1073;

// The position in the list is the value itself: 0 for 自动, 1 for 连接, 2 for 断开. Items must keep this
// order, because Selected hands the same index back for storing.
void FillContinuity(HWND dialog, int id, int selected) {
    HWND list = GetDlgItem(dialog, id);
    if (list == nullptr) return;
    for (const wchar_t* item : {L"自动", L"连接", L"断开"})
        SendMessageW(list, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(selected), 0);
}

int Selected(HWND dialog, int id) {
    return static_cast<int>(SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
}

// Frame beams and beams of kind L, JZL or QL keep their bottom-bar continuity apart.
bool NonFrame(const BeamCalcContext* context) {
    // Without a context or a beam the answer is false, so the bottom list can still be filled.
    return context != nullptr && context->beam != nullptr && IsSecondaryClass(context->beam->Kind());
}

} // namespace

// The context is only borrowed, so it must outlive the dialog. It may be null.
TipDialog::TipDialog(BeamCalcContext* context) : ui::Form(sys::ModuleInstance(), kTemplate), context_(context) {}

void TipDialog::OnLoad() {
    SetText(L"梁重算");
    SetBorderStyle(6);
    LoadChoices();
    Form::OnLoad();
}

void TipDialog::LoadChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    const BeamEditorState& state = EditorState();
    CheckDialogBox(dialog, kTop, state.recalcTop);
    CheckDialogBox(dialog, kBottom, state.recalcBottom);
    CheckDialogBox(dialog, kSide, state.recalcSide);
    CheckDialogBox(dialog, kStirrups, state.recalcStirrups);
    const BeamSettings& settings = ModuleBeamSettings();
    CheckDialogBox(dialog, kTopZoned, settings.TopBarJointZoned());
    CheckDialogBox(dialog, kBottomZoned, settings.BottomBarJointZoned());
    // With no context the lists show what a zero byte decodes to.
    const std::uint8_t byte = context_ != nullptr ? context_->optionByte : 0;
    FillContinuity(dialog, kSideContinuity, SideBarContinuity(byte));
    // NonFrame decides how the bottom choice is read from the byte, so StoreChoices must pass the
    // same answer or the choice would be written elsewhere than it was read.
    FillContinuity(dialog, kBottomContinuity, BottomBarContinuity(byte, NonFrame(context_)));
}

void TipDialog::StoreChoices() {
    HWND dialog = Hwnd();
    if (dialog == nullptr) return;
    // This is a reference to the shared state, so each assignment takes effect at once; nothing
    // here is undone later.
    BeamEditorState& state = EditorState();
    state.recalcTop = DialogBoxChecked(dialog, kTop);
    state.recalcBottom = DialogBoxChecked(dialog, kBottom);
    state.recalcSide = DialogBoxChecked(dialog, kSide);
    state.recalcStirrups = DialogBoxChecked(dialog, kStirrups);
    BeamSettings& settings = ModuleBeamSettings();
    settings.SetTopBarJointZoned(DialogBoxChecked(dialog, kTopZoned));
    settings.SetBottomBarJointZoned(DialogBoxChecked(dialog, kBottomZoned));
    // The check boxes are already stored by now; only the two continuity lists need a context to
    // be written to.
    if (context_ == nullptr) return;
    // Both continuities share one byte. The side choice goes into a local copy and the bottom
    // choice is added to that copy, so neither write loses the other or the rest of the byte's
    // settings.
    std::uint8_t byte = WithSideBarContinuity(context_->optionByte, Selected(dialog, kSideContinuity));
    context_->optionByte = WithBottomBarContinuity(byte, NonFrame(context_), Selected(dialog, kBottomContinuity));
}

LRESULT TipDialog::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED) {
        if (LOWORD(wParam) == kOkButton) {
            // Storing comes before closing, since the choices are read from the controls of the
            // live window.
            StoreChoices();
            CloseWithResult(kOk);
            return 0;
        }
        if (LOWORD(wParam) == kCancelButton) {
            CloseWithResult(0);
            return 0;
        }
    }
    return Form::WndProc(message, wParam, lParam);
}

} // namespace korvath
