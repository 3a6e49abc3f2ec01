// A form of the module's side panel. Docked in the panel its window is made without OnLoad, so
// it fills itself from the settings when the window is made as well, once for each window it
// gets; the next window it gets is filled again.
#pragma once

#include "tolvek/ui/control/form.h"

namespace korvath {

class SidePanelForm : public ui::Form {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnLoad() override;

protected:
    enum class WithoutWindow {
        // Nothing is filled before the window is there.
        kWaits,
        // The form is filled each time it is asked, so its values can be set before it shows.
        kFills,
    };

    explicit SidePanelForm(WithoutWindow withoutWindow = WithoutWindow::kWaits) : withoutWindow_(withoutWindow) {}

    // Fills the form; a form filled once per window starts it with TakeWindow.
    virtual void LoadRecords() = 0;
    // False when the form already holds what it loaded for its window (or waits for one).
    bool TakeWindow();
    // True from the load for a window until that window is destroyed.
    bool Loaded() const { return loadedFor_ != nullptr; }

private:
    WithoutWindow withoutWindow_;
    HWND loadedFor_ = nullptr;
};

} // namespace korvath
