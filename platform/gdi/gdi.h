// GDI: device contexts, pens, brushes, bitmaps, regions, fonts and text.
#pragma once

#include "platform/gdi/bitmap.h"
#include "platform/gdi/blend.h"
#include "platform/gdi/blt.h"
#include "platform/gdi/brush.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/draw.h"
#include "platform/gdi/edge.h"
#include "platform/gdi/font.h"
#include "platform/gdi/gdi_object.h"
#include "platform/gdi/path.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/region.h"
#include "platform/gdi/text.h"
