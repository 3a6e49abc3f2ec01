// The Win32-shaped API of the platform layer: everything above platform/ includes this
// header (or one family header) and nothing of X11, cairo, pango or GLX.
#pragma once

#include "platform/types.h"
#include "platform/kernel/error.h"
#include "platform/kernel/codepage.h"
#include "platform/kernel/file.h"
#include "platform/kernel/sync.h"
#include "platform/kernel/thread.h"
#include "platform/kernel/timing.h"
#include "platform/kernel/pipe.h"
#include "platform/module/module.h"
#include "platform/module/resource.h"
#include "platform/kernel/c_locale.h"
#include "platform/kernel/global_memory.h"
#include "platform/user/clipboard.h"
#include "platform/shell/special_folder.h"
#include "platform/shell/shell_execute.h"
