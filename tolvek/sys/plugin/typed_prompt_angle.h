// Both builds of the library carry this reader now; the plug-ins include it from here.
#pragma once

#include "tolvek/sys/prompt/typed_prompt_angle.h"
