/*
 * Resizes the panel's two overlaid children together, giving both its full width and height;
 * either may be null.
 */
#include "plugins/korvath/settings/beam_detail_panel.h"

namespace korvath {

void BeamDetailPanel::OnSize(int width, int height)
{
    Control::OnSize(width, height);
    if (table != nullptr)
        table->SetBounds(0, 0, width, height);
    if (canvas != nullptr)
        canvas->SetBounds(0, 0, width, height);
}

} // namespace korvath
