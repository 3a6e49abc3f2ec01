// ZButtonBan: the push button of the slab panels, with a handler for the right button's
// release. A release of any button raises no ordinary mouse-up event.
#pragma once

#include "tolvek/ui/widgets/button.h"

namespace gravik {

class ZButtonBan final : public ui::Button {
public:
    ui::EventHandler RightClick; // no argument

    ~ZButtonBan() override;
    // Button 2 (right) fires RightClick when it has a receiver; other releases do nothing.
    void OnMouseUp(int button, int x, int y) override;
};

} // namespace gravik
