// ui::UiScale: the user-interface scale factor that sizes given at 96 dots per inch are
// multiplied by.
#pragma once

namespace ui {

// Horizontal pixels per inch of the screen divided by 96, computed on the first call and
// kept for the life of the process. Throws "win32" when no screen device context can be made.
float UiScale();

} // namespace ui
