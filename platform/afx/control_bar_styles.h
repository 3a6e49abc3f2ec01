// Styles of the framework's bars and panes (where a bar lies, which edges have a border,
// tool tips, gripper), kept by the bar object and not given to its window.
#pragma once

#ifndef CBRS_ALIGN_LEFT
#define CBRS_ALIGN_LEFT 0x1000L
#endif
#ifndef CBRS_ALIGN_TOP
#define CBRS_ALIGN_TOP 0x2000L
#endif
#ifndef CBRS_ALIGN_RIGHT
#define CBRS_ALIGN_RIGHT 0x4000L
#endif
#ifndef CBRS_ALIGN_BOTTOM
#define CBRS_ALIGN_BOTTOM 0x8000L
#endif
#ifndef CBRS_ALIGN_ANY
#define CBRS_ALIGN_ANY 0xF000L
#endif
#ifndef CBRS_BORDER_LEFT
#define CBRS_BORDER_LEFT 0x0100L
#endif
#ifndef CBRS_BORDER_TOP
#define CBRS_BORDER_TOP 0x0200L
#endif
#ifndef CBRS_BORDER_RIGHT
#define CBRS_BORDER_RIGHT 0x0400L
#endif
#ifndef CBRS_BORDER_BOTTOM
#define CBRS_BORDER_BOTTOM 0x0800L
#endif
#ifndef CBRS_BORDER_ANY
#define CBRS_BORDER_ANY 0x0F00L
#endif
#ifndef CBRS_TOOLTIPS
#define CBRS_TOOLTIPS 0x0010L
#endif
#ifndef CBRS_FLYBY
#define CBRS_FLYBY 0x0020L
#endif
#ifndef CBRS_HIDE_INPLACE
#define CBRS_HIDE_INPLACE 0x0008L
#endif
#ifndef CBRS_SIZE_DYNAMIC
#define CBRS_SIZE_DYNAMIC 0x0004L
#endif
#ifndef CBRS_SIZE_FIXED
#define CBRS_SIZE_FIXED 0x0002L
#endif
#ifndef CBRS_GRIPPER
#define CBRS_GRIPPER 0x00400000L
#endif
#ifndef CBRS_FLOAT_MULTI
#define CBRS_FLOAT_MULTI 0x0080L
#endif
#ifndef CBRS_LEFT
#define CBRS_LEFT (CBRS_ALIGN_LEFT | CBRS_BORDER_RIGHT)
#endif
#ifndef CBRS_RIGHT
#define CBRS_RIGHT (CBRS_ALIGN_RIGHT | CBRS_BORDER_LEFT)
#endif
#ifndef CBRS_TOP
#define CBRS_TOP (CBRS_ALIGN_TOP | CBRS_BORDER_BOTTOM)
#endif
#ifndef CBRS_BOTTOM
#define CBRS_BOTTOM (CBRS_ALIGN_BOTTOM | CBRS_BORDER_TOP)
#endif
