// The right-hand panel of the beam settings page: the table grid and the picture canvas lie
// on top of each other, each filling the whole panel; the page shows one of them at a time.
#pragma once

#include "tolvek/ui/control/control.h"

namespace korvath {

class BeamDetailPanel : public ui::Control {
public:
    void OnSize(int width, int height) override;

    // Not owned: the page holds both.
    ui::Control* table = nullptr;
    ui::Control* canvas = nullptr;
};

} // namespace korvath
