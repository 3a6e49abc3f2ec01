/*
 * Handles mouse releases without calling the base class, so ui::Button's own release handling is
 * skipped.
 */
#include "plugins/gravik/forms/zbutton_ban.h"

namespace gravik {

namespace {

constexpr int kRightButton = 2;

} // namespace

ZButtonBan::~ZButtonBan() = default;

void ZButtonBan::OnMouseUp(int button, int, int) {
    if (button == kRightButton) RightClick.Fire(this, nullptr);
}

} // namespace gravik
