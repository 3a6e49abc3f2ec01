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
    // Disables the main window now and makes the window only at the first pump (Tick or
    // PumpMessages) once showAfterMs have passed: a batch over sooner shows no window
    // flashing up and going.
    void Start(int range, DWORD showAfterMs);
    // Pumps the waiting messages, then advances the bar by one step when step is true.
    void Tick(bool step);
    // Enables the main window again and destroys the window.
    void Finish();

    // Centres the dialog on the client area of the frame's active view.
    BOOL OnInitDialog() override;

    HWND Bar() const { return bar_; }
    HWND Text() const { return text_; }

private:
    // The window made, set up and shown (Start's steps after the owner is disabled).
    void Show();
    // The dialog waiting for its time to show, if any; one at a time.
    static inline ProgressDlg* waiting_ = nullptr;
    friend int PumpMessages();

    int range_ = 0;
    DWORD startTick_ = 0;
    DWORD showAfterMs_ = 0;
    HWND owner_ = nullptr;
    HWND focus_ = nullptr; // where the focus was when a late start disabled the owner
    HWND bar_ = nullptr;
    HWND text_ = nullptr;
};

// Removes and dispatches every waiting message of the thread when its queue holds input,
// posted, timer, paint, hot-key, pointer or touch messages; answers 0. A WM_QUIT met on
// the way is posted again for the application's own loop. A dialog started late is shown
// first once its time has come.
int PumpMessages();
// PumpMessages in the shape of the loaders' progress callbacks.
void PumpMessagesCallback();
