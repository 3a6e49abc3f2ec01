// The split of a horizontal bar's run at a point (断开), as the rebar editing form and the
// wall's own edits make it.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>

#include "plugins/durvane/bars/qiang_bar_records.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// The run path split on edge c at the point nearest to `at`: the part up to the split point
// and the part from it. None when the edge cannot be split (zero length, too small a sweep):
// the bar is then left whole.
std::optional<std::pair<QiangBarPath, QiangBarPath>> SplitRunPath(const QiangBarPath& path, std::size_t c,
                                                                  const sys::Point2d& at);

} // namespace durvane
