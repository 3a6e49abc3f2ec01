// Cutting a horizontal haunch by its supports: the outline minus the beams and columns
// becomes its pieces, piece edges along a support are marked with the support's kind, the
// strongest column becomes its grade support and, unless the caller collects the supports,
// the beams give its top, depth and distribution kind.
#pragma once

#include <vector>

#include "plugins/korvath/haunch/haunch_support.h"

namespace korvath {

class ZrdSPJY;

// True when a column took part in the cutting. With marked, the records that marked at least
// one piece edge are appended once each, and top, depth and distribution kind are left alone.
bool CutHaunchOutline(ZrdSPJY& haunch, const std::vector<sys::Point2d>& outline,
                      std::vector<HaunchSupport*>& supports, std::vector<HaunchSupport*>* marked);

} // namespace korvath
