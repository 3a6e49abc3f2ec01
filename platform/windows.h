// The Win32-shaped API of the platform layer: everything above platform/ includes this
// header (or one family header) and nothing of X11, cairo, pango or GLX.
#pragma once

#include "platform/types.h"
#include "platform/kernel/error.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/file.h"
