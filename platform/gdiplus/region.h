// Region: an area built from rectangles and paths by the combine operations; it may be
// infinite or empty. Resolution-independent: point tests are exact, rectangle tests sample.
#pragma once

#include <memory>

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class Graphics;
class GraphicsPath;
class Matrix;

} // namespace Gdiplus

namespace platform::gdiplus {
struct RegionNode;
}

namespace Gdiplus {

class PLATFORM_API Region {
public:
    Region(); // infinite
    explicit Region(const RectF& rect);
    explicit Region(const Rect& rect);
    explicit Region(const GraphicsPath* path);
    Region(const Region& other);
    Region& operator=(const Region& other);
    ~Region();

    Region* Clone() const;
    Status MakeInfinite();
    Status MakeEmpty();
    Status Intersect(const RectF& rect);
    Status Intersect(const Rect& rect);
    Status Intersect(const GraphicsPath* path);
    Status Intersect(const Region* region);
    Status Union(const RectF& rect);
    Status Union(const Rect& rect);
    Status Union(const GraphicsPath* path);
    Status Union(const Region* region);
    Status Xor(const RectF& rect);
    Status Xor(const GraphicsPath* path);
    Status Xor(const Region* region);
    Status Exclude(const RectF& rect);
    Status Exclude(const Rect& rect);
    Status Exclude(const GraphicsPath* path);
    Status Exclude(const Region* region);
    Status Complement(const RectF& rect);
    Status Complement(const GraphicsPath* path);
    Status Complement(const Region* region);
    Status Translate(REAL dx, REAL dy);
    Status Transform(const Matrix* matrix);

    // Bounds in world units; an infinite region answers a very large rectangle.
    Status GetBounds(RectF* rect, const Graphics* g) const;
    Status GetBounds(Rect* rect, const Graphics* g) const;
    BOOL IsEmpty(const Graphics* g) const;
    BOOL IsInfinite(const Graphics* g) const;
    BOOL IsVisible(const PointF& point, const Graphics* g = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, const Graphics* g = nullptr) const;
    BOOL IsVisible(const RectF& rect, const Graphics* g = nullptr) const;
    BOOL IsVisible(REAL x, REAL y, REAL width, REAL height, const Graphics* g = nullptr) const;
    BOOL IsVisible(const Rect& rect, const Graphics* g = nullptr) const;
    Status GetLastStatus() const;

    // The combination tree, for the layer's drawing code.
    const std::shared_ptr<const platform::gdiplus::RegionNode>& Root() const { return root_; }
    void SetRoot(std::shared_ptr<const platform::gdiplus::RegionNode> root) { root_ = std::move(root); }

private:
    Status Combine(const Region& other, CombineMode mode);
    Status SetStatus(Status s) const;

    std::shared_ptr<const platform::gdiplus::RegionNode> root_;
    mutable Status lastStatus_ = Ok;
};

} // namespace Gdiplus
