// Shows a render target's pixels in a window. Internal to the layer.
#pragma once

#include <memory>

#include "platform/d2d/render_target.h"

namespace platform::d2d {

// A presenter for a window of this process; null when hwnd is no window.
std::unique_ptr<TargetPresenter> MakeWindowPresenter(HWND hwnd);

} // namespace platform::d2d
