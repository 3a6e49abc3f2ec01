/*
 * Cuts a run in two at one edge: the vertices before the edge lead into its first half, those
 * after it follow its second half, and the given path stays unchanged.
 */
#include "plugins/durvane/bars/run_path_split.h"

namespace durvane {

std::optional<std::pair<QiangBarPath, QiangBarPath>> SplitRunPath(const QiangBarPath& path, std::size_t c,
                                                                  const sys::Point2d& at) {
    if (c + 1 >= path.size()) return std::nullopt;
    QiangBarVertex s1, e1, s2, e2;
    if (!path[c].SplitEdgeAt(path[c + 1], at, s1, e1, s2, e2)) return std::nullopt;
    QiangBarPath first(path.begin(), path.begin() + static_cast<std::ptrdiff_t>(c));
    first.push_back(s1);
    first.push_back(e1);
    QiangBarPath second{s2, e2};
    // On the last edge c + 2 equals the size, so nothing is added.
    second.insert(second.end(), path.begin() + static_cast<std::ptrdiff_t>(c + 2), path.end());
    return std::make_pair(std::move(first), std::move(second));
}

} // namespace durvane
