// Small pieces every framework header uses: the handler marker and the list position type.
#pragma once

#include "platform/types.h"

// Marks message handlers in class declarations; the message map is what calls them.
#define afx_msg

// An opaque place in one of the framework's lists (the first view of a document, ...).
struct __POSITION;
using POSITION = __POSITION*;
