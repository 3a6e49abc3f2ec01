// A selected sheet of column sections split into details: the bar dots that lie close
// together become one new column detail each, with the frame in which its outline, stirrups
// and texts are looked for. A lone bar dot elsewhere on the sheet makes no detail.
#pragma once

#include <memory>
#include <vector>

#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/library/bar_clusters.h"

namespace pellimor {

class ZhuDaYang;

// Consumes the bars (the list ends empty): clusters of bars nearer than the cluster distance
// to one another become details, each with its bars and its frame (the bars' box grown by
// the detail margin), appended to frames and details in cluster order; a cluster of one bar
// is dropped with its bar. Drawing units, with the tolerances in force.
void GroupBarsIntoDetails(std::vector<std::unique_ptr<DianJin_Base>>& bars, std::vector<DetailFrame>& frames,
                          std::vector<std::unique_ptr<ZhuDaYang>>& details);

} // namespace pellimor
