// ProgressDlg: the small modeless window that long batches on the UI thread show over the
// view (opening a project, the calculation batch), and PumpMessages, the callback through
// which those batches let waiting messages through.
//
//   constructed --Start(range)--> window shown, main window disabled
//               --Tick(step)*---> messages dispatched, bar advanced when step
//               --Finish()------> main window enabled, window destroyed
//
// Range 0 is a running (marquee) bar; any other range is a bar of that many steps.
#pragma once

#include "platform/afx/dialog_ex.h"

// The dialog template and its two controls.
inline constexpr UINT kProgressDialogId = 352;
inline constexpr int kProgressBarId = 1005;
inline constexpr int kProgressTextId = 1006;

class ProgressDlg : public CDialogEx {
public:
    ProgressDlg();
    // A dialog still shown (the batch left early) is finished here.
    ~ProgressDlg() override;
    ProgressDlg(const ProgressDlg&) = delete;
    ProgressDlg& operator=(const ProgressDlg&) = delete;

    // Creates the window over the main window, sets up the bar, disables the main window,
    // shows the dialog and pumps the waiting messages once.
    void Start(int range);
    // Pumps the waiting messages, then advances the bar by one step when step is true.
    void Tick(bool step);
    // Enables the main window again and destroys the window.
    void Finish();

    // Centres the dialog on the client area of the frame's active view.
    BOOL OnInitDialog() override;

    HWND Bar() const { return bar_; }
    HWND Text() const { return text_; }

private:
    HWND owner_ = nullptr;
    HWND bar_ = nullptr;
    HWND text_ = nullptr;
};

// Removes and dispatches every waiting message of the thread when its queue holds input,
// posted, timer, paint, hot-key, pointer or touch messages; answers 0. A WM_QUIT met on
// the way is posted again for the application's own loop.
int PumpMessages();
// PumpMessages in the shape of the loaders' progress callbacks.
void PumpMessagesCallback();
