// The screen's scale against 96 dots per inch, for scaling pictures drawn at 96.
#pragma once

// LOGPIXELSX of a screen-compatible device context / 96; throws "win32" when none can be made.
float GetDpiScale();
