/*
 * Builds horizontal bar runs from plain plan paths and compares runs vertex by vertex.
 */
#include "plugins/durvane/bars/qiang_bar_records.h"

namespace durvane {

QiangBarRun QiangBarRun::FromPathWithoutMarks(const std::vector<sys::PolyVertex>& path,
                                              std::vector<std::int32_t> levels, std::uint8_t kind) {
    QiangBarPath vertices;
    vertices.reserve(path.size());
    for (const sys::PolyVertex& v : path) vertices.push_back(QiangBarVertex::FromPolyVertex(v, 0));
    return QiangBarRun(std::move(vertices), std::move(levels), kind);
}

bool QiangBarRun::Equals(const QiangBarRun& other) const {
    // Levels must agree exactly and in order, while vertices go by their own Equals; the size
    // check keeps the index valid in both paths.
    if (kind != other.kind || levels != other.levels || path.size() != other.path.size()) return false;
    for (std::size_t i = 0; i < path.size(); ++i)
        if (!path[i].Equals(other.path[i])) return false;
    return true;
}

} // namespace durvane
