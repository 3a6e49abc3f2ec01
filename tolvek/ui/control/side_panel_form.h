// ui::SidePanelForm: a form that the host shows in its side panel. The panel makes it as a
// plain child, which runs no OnLoad, so the form loads itself there and lays itself out at
// its client size. A form loads once per native window (a window made again loads again),
// and every showing calls OnShown, where a panel refreshes what it lists.
#pragma once

#include "tolvek/ui/control/form.h"

namespace ui {

class SidePanelForm : public Form {
public:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void CreateDocked(HWND parent) override;

protected:
    // True once per native window: the first call after it was made; false without one.
    // A derived OnLoad returns at once on false.
    bool BeginLoad();
    // True from the load for a window until that window is destroyed: a form that writes
    // back what it loaded writes nothing it never loaded.
    bool Loaded() const { return loadedFor_ != nullptr; }
    // A showing of the window (not its hiding).
    virtual void OnShown() {}

private:
    HWND loadedFor_ = nullptr;
};

} // namespace ui
