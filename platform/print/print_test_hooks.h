// Test hook of the printers: a stand-in for CUPS, so that tests can list printers and print to
// queues without a print server. Not used by the program itself.
#pragma once

#include "platform/print/print_system.h"
#include "platform/types.h"

// Puts `system` in CUPS's place for the whole process (null: CUPS again). The caller keeps it
// alive while it is installed.
PLATFORM_API void PlatformSetPrintSystem(platform::print::PrintSystem* system);
