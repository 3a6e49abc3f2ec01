// The message-box icons (error, warning, information, question), drawn with GDI. Internal.
#pragma once

#include "platform/types.h"

namespace platform::dialogs {

enum class MessageBoxIcon { None, Error, Warning, Information, Question };

constexpr int kMessageBoxIconSize = 32;

// Draws the 32 x 32 icon with its top left corner at (x, y).
void DrawMessageBoxIcon(HDC dc, int x, int y, MessageBoxIcon icon);

} // namespace platform::dialogs
