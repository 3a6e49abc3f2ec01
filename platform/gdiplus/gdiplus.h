// GDI+: the Gdiplus namespace over cairo and pango. Include this (or platform/windows.h).
#pragma once

#include "platform/gdiplus/brush.h"
#include "platform/gdiplus/com_stream.h"
#include "platform/gdiplus/font.h"
#include "platform/gdiplus/font_family.h"
#include "platform/gdiplus/gdiplus_startup.h"
#include "platform/gdiplus/gdiplus_types.h"
#include "platform/gdiplus/graphics.h"
#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/image.h"
#include "platform/gdiplus/image_attributes.h"
#include "platform/gdiplus/matrix.h"
#include "platform/gdiplus/pen.h"
#include "platform/gdiplus/region.h"
#include "platform/gdiplus/string_format.h"
