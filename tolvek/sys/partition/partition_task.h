// sys::PartitionTask: one floor's construction partitions (closed polygons, numbered from 1
// in list order), the post-cast strip between them, and which partition a point or a bar's
// edge belongs to.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/geometry/arc2d.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/partition/partition_obj.h"

namespace sys {

// A closed polygon (the first point is not repeated) and its name, which may be empty.
struct PartitionTaskPath {
    std::vector<Point2d> points;
    std::wstring name;
};

class PartitionTask final : public PartitionObj {
public:
    static constexpr std::uint16_t kDefaultStripWidth = 800;
    // A path of fewer points encloses nothing; the searches pass over it.
    static constexpr std::size_t kMinPathPoints = 3;

    // No paths, strip off, width 800, all partitions selected.
    PartitionTask() = default;

    // Appends a path with a copy of the points; the name is set when given and not empty.
    void AddPath(const std::vector<Point2d>& points, const wchar_t* name);
    void ClearPaths() { paths_.clear(); }
    const std::vector<PartitionTaskPath>& Paths() const { return paths_; }
    // The box of path i's points; 0 <= i < Paths().size() is the caller's duty, and a path
    // without points throws "err".
    Bound2d PathBounds(int i) const;

    bool PostCastStrip() const { return postCastStrip_; }
    void SetPostCastStrip(bool on) { postCastStrip_ = on; }
    // Millimetres.
    std::uint16_t StripWidth() const { return stripWidth_; }
    void SetStripWidth(std::uint16_t width) { stripWidth_ = width; }

    // sys::PartitionObj
    std::int32_t Selected() const override { return selected_; }
    std::int32_t IndexOfEdge(const PolyVertex* vertex, const Point2d* next) const override;
    std::int32_t IndexOfPoint(const Point2d* point) const override;

    void SetSelected(std::int32_t partition) { selected_ = partition; }

    // The partition of a bulged edge from a to b, given as its arc; 0 = none.
    std::int32_t IndexOfArc(const Arc2d& arc, const Point2d& a, const Point2d& b) const;
    // The partition of the straight edge from a to b; 0 = none.
    std::int32_t IndexOfSegment(const Point2d& a, const Point2d& b) const;

private:
    std::vector<PartitionTaskPath> paths_;
    bool postCastStrip_ = false;
    std::uint16_t stripWidth_ = kDefaultStripWidth;
    std::int32_t selected_ = 0; // 0: all
};

} // namespace sys
