/*
 * Scales the fixed sizes, a 24-high row with a 200-wide label and a 60-wide button, and gives the
 * tree the height left, zero in a shorter panel.
 */
#include "plugins/pellimor/library/window/placement_results_panel.h"

#include "tolvek/ui/control/ui_scale.h"

namespace pellimor {

void PlacementResultsPanel::OnSize(int width, int height) {
    ui::Control::OnSize(width, height);
    const double s = ui::UiScale();
    const int row = static_cast<int>(24 * s);
    const int button = static_cast<int>(60 * s);
    label_.SetBounds(0, 0, static_cast<int>(200 * s), row);
    close_.SetBounds(width - button, 0, button, row);
    tree_.SetBounds(0, row, width, height - row > 0 ? height - row : 0);
}

} // namespace pellimor
