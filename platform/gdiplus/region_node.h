// The combination tree of a Region and what the layer does with it: bounds, point tests,
// transforms and rasterising into an alpha mask. Internal to the layer.
#pragma once

#include <memory>

#include "platform/gdiplus/graphics_path.h"
#include "platform/gdiplus/matrix.h"

typedef struct _cairo cairo_t;

namespace platform::gdiplus {

struct RegionNode {
    enum class Kind { Empty, Infinite, Path, Combine };
    Kind kind = Kind::Empty;
    Gdiplus::GraphicsPath path; // Kind::Path
    Gdiplus::CombineMode mode = Gdiplus::CombineModeReplace;
    std::shared_ptr<const RegionNode> left, right; // Kind::Combine

    static std::shared_ptr<const RegionNode> Empty();
    static std::shared_ptr<const RegionNode> Infinite();
    static std::shared_ptr<const RegionNode> FromPath(const Gdiplus::GraphicsPath& path);
    static std::shared_ptr<const RegionNode> Join(std::shared_ptr<const RegionNode> a,
                                                  std::shared_ptr<const RegionNode> b, Gdiplus::CombineMode mode);
};

struct Box {
    double x0, y0, x1, y1;
    bool empty() const { return !(x1 > x0 && y1 > y0); }
};

// A box that surely holds the region (infinite: very large).
Box RegionBounds(const RegionNode& node);
bool RegionContains(const RegionNode& node, double x, double y);
std::shared_ptr<const RegionNode> TransformRegion(const std::shared_ptr<const RegionNode>& node,
                                                 const Gdiplus::Matrix& m);
// True when the region is a plain intersection of paths and infinite parts, which cairo can
// clip to one path after another.
bool RegionIsIntersection(const RegionNode& node);
// Adds the paths of such a region as clips to cr (in cr's user space).
void ClipToIntersection(cairo_t* cr, const RegionNode& node);
// Paints the region's coverage into cr's target (an A8 surface), in cr's user space.
void PaintRegionMask(cairo_t* cr, const RegionNode& node);
// Appends the path to cr's current path (user space).
void AppendPath(cairo_t* cr, const Gdiplus::GraphicsPath& path);

} // namespace platform::gdiplus
