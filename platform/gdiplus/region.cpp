// Region: combining, bounds and hit tests on the combination tree.
#include "platform/gdiplus/region.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/gdiplus/path_geometry.h"
#include "platform/gdiplus/region_node.h"

namespace platform::gdiplus {
namespace {

// Keeps an area as a shared, const tree: leaves are empty, infinite or a path, and inner nodes
// combine two subtrees. Region's set operations pass its root and the operand's root to
// RegionNode::Join, which folds simple cases or puts a new node on top. Changes replace the root
// and leave old nodes alone, so regions can share trees. Bounds and point tests recurse over the
// tree, while rectangle tests paint it into a small cairo alpha mask and look for coverage.
constexpr double kInfinite = 4194304.0; // what an infinite region reports as its extent

// Empty boxes are skipped because their coordinates would still widen the hull: {10,10,20,20} with
// {0,0,0,0} would become {0,0,20,20}.
Box Union(Box a, Box b) {
    if (a.empty())
        return b;
    if (b.empty())
        return a;
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Box Intersection(Box a, Box b) {
    Box r{std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
    // Boxes that do not overlap give reversed edges, for example x 0..10 and 20..30 give x0 = 20,
    // x1 = 10; callers get the zero box instead.
    if (r.empty())
        return {0, 0, 0, 0};
    return r;
}

// PaintRegionMask paints the left operand first, as cairo's destination, and the right one as
// source. So Exclude (left minus right) is DEST_OUT and Complement (right minus left) is OUT;
// swapping the paint order would swap them.
cairo_operator_t OperatorFor(Gdiplus::CombineMode mode) {
    switch (mode) {
    case Gdiplus::CombineModeIntersect:
        return CAIRO_OPERATOR_IN;
    case Gdiplus::CombineModeUnion:
        return CAIRO_OPERATOR_OVER;
    case Gdiplus::CombineModeXor:
        return CAIRO_OPERATOR_XOR;
    case Gdiplus::CombineModeExclude:
        return CAIRO_OPERATOR_DEST_OUT;
    case Gdiplus::CombineModeComplement:
        return CAIRO_OPERATOR_OUT;
    default:
        return CAIRO_OPERATOR_SOURCE;
    }
}

} // namespace

std::shared_ptr<const RegionNode> RegionNode::Empty() {
    static const auto node = std::make_shared<const RegionNode>();
    return node;
}

std::shared_ptr<const RegionNode> RegionNode::Infinite() {
    static const auto node = [] {
        auto n = std::make_shared<RegionNode>();
        n->kind = Kind::Infinite;
        return std::shared_ptr<const RegionNode>(n);
    }();
    return node;
}

std::shared_ptr<const RegionNode> RegionNode::FromPath(const Gdiplus::GraphicsPath& path) {
    auto n = std::make_shared<RegionNode>();
    n->kind = Kind::Path;
    n->path = path;
    return n;
}

// Takes a as the current area and b as the operand, and changes neither. The result may be one of
// the inputs, so treat it as shared. Just the root kinds are compared: two disjoint paths under
// Intersect still become a Combine node.
std::shared_ptr<const RegionNode> RegionNode::Join(std::shared_ptr<const RegionNode> a,
                                                   std::shared_ptr<const RegionNode> b, Gdiplus::CombineMode mode) {
    // Simplify what needs no tree.
    switch (mode) {
    case Gdiplus::CombineModeReplace:
        return b;
    case Gdiplus::CombineModeIntersect:
        if (a->kind == Kind::Infinite)
            return b;
        if (b->kind == Kind::Infinite)
            return a;
        if (a->kind == Kind::Empty || b->kind == Kind::Empty)
            return Empty();
        break;
    case Gdiplus::CombineModeUnion:
        if (a->kind == Kind::Empty)
            return b;
        if (b->kind == Kind::Empty)
            return a;
        if (a->kind == Kind::Infinite || b->kind == Kind::Infinite)
            return Infinite();
        break;
    case Gdiplus::CombineModeExclude:
        if (b->kind == Kind::Empty || a->kind == Kind::Empty)
            return a;
        // An infinite a minus a path is not folded, since no leaf kind can express a plane with a
        // hole.
        if (b->kind == Kind::Infinite)
            return Empty();
        break;
    case Gdiplus::CombineModeComplement:
        if (a->kind == Kind::Empty || b->kind == Kind::Empty)
            return b;
        if (a->kind == Kind::Infinite)
            return Empty();
        break;
    // An infinite side stays in the tree here, because the result is everything outside the other
    // side.
    case Gdiplus::CombineModeXor:
        if (a->kind == Kind::Empty)
            return b;
        if (b->kind == Kind::Empty)
            return a;
        break;
    }
    auto n = std::make_shared<RegionNode>();
    n->kind = Kind::Combine;
    n->mode = mode;
    n->left = std::move(a);
    n->right = std::move(b);
    return n;
}

// Works from the operands' boxes, not their shapes, so the result can exceed the area: a square
// excluded from itself still reports the square's box. IsEmpty has to sample for that reason.
Box RegionBounds(const RegionNode& node) {
    switch (node.kind) {
    case RegionNode::Kind::Empty:
        return {0, 0, 0, 0};
    case RegionNode::Kind::Infinite:
        return {-kInfinite, -kInfinite, kInfinite, kInfinite};
    case RegionNode::Kind::Path: {
        // Starts inverted so that the first vertex sets all four edges; a path without vertices
        // stays inverted and counts as empty.
        Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
        for (const Polygon& poly : FlattenPath(node.path, nullptr, 0.01))
            for (const Vec2& v : poly)
                b = {std::min(b.x0, v.x), std::min(b.y0, v.y), std::max(b.x1, v.x), std::max(b.y1, v.y)};
        if (b.empty())
            return {0, 0, 0, 0};
        return b;
    }
    case RegionNode::Kind::Combine: {
        Box l = RegionBounds(*node.left), r = RegionBounds(*node.right);
        switch (node.mode) {
        case Gdiplus::CombineModeIntersect:
            return Intersection(l, r);
        case Gdiplus::CombineModeExclude:
            return l;
        case Gdiplus::CombineModeComplement:
        case Gdiplus::CombineModeReplace:
            return r;
        default:
            return Union(l, r);
        }
    }
    }
    return {0, 0, 0, 0};
}

// Evaluates the tree as a boolean expression at one point. Both sides are computed before the mode
// is read, so each leaf is tested on each call.
bool RegionContains(const RegionNode& node, double x, double y) {
    switch (node.kind) {
    case RegionNode::Kind::Empty:
        return false;
    case RegionNode::Kind::Infinite:
        return true;
    case RegionNode::Kind::Path:
        return PolygonsContain(FlattenPath(node.path, nullptr, 0.01), node.path.GetFillMode(), x, y);
    case RegionNode::Kind::Combine: {
        bool l = RegionContains(*node.left, x, y), r = RegionContains(*node.right, x, y);
        switch (node.mode) {
        case Gdiplus::CombineModeIntersect:
            return l && r;
        case Gdiplus::CombineModeUnion:
            return l || r;
        case Gdiplus::CombineModeXor:
            return l != r;
        case Gdiplus::CombineModeExclude:
            return l && !r;
        case Gdiplus::CombineModeComplement:
            return r && !l;
        default:
            return r;
        }
    }
    }
    return false;
}

// Builds new path and combine nodes because other regions may hold the old ones. Kinds and modes
// are kept, so there is nothing new for Join to fold.
std::shared_ptr<const RegionNode> TransformRegion(const std::shared_ptr<const RegionNode>& node,
                                                 const Gdiplus::Matrix& m) {
    switch (node->kind) {
    case RegionNode::Kind::Path: {
        Gdiplus::GraphicsPath p(node->path);
        p.Transform(&m);
        return RegionNode::FromPath(p);
    }
    case RegionNode::Kind::Combine: {
        auto n = std::make_shared<RegionNode>(*node);
        n->left = TransformRegion(node->left, m);
        n->right = TransformRegion(node->right, m);
        return n;
    }
    default:
        return node;
    }
}

// Tells whether ClipToIntersection may be used. That function ignores the mode of a Combine node,
// so a Union passed to it would be clipped to the overlap of its sides.
bool RegionIsIntersection(const RegionNode& node) {
    switch (node.kind) {
    case RegionNode::Kind::Combine:
        return node.mode == Gdiplus::CombineModeIntersect && RegionIsIntersection(*node.left) &&
               RegionIsIntersection(*node.right);
    default:
        return true;
    }
}

// Adds to whatever path cr already has; callers that want this path alone call cairo_new_path
// first.
void AppendPath(cairo_t* cr, const Gdiplus::GraphicsPath& path) {
    const auto& pts = path.Points();
    const auto& types = path.Types();
    for (size_t i = 0; i < pts.size(); ++i) {
        int kind = types[i] & Gdiplus::PathPointTypePathTypeMask;
        if (kind == Gdiplus::PathPointTypeStart) {
            cairo_move_to(cr, pts[i].X, pts[i].Y);
        } else if (kind == Gdiplus::PathPointTypeBezier && i + 2 < pts.size()) {
            // A curve uses three points: two controls and the end. The size check keeps these
            // reads in range, and a cut-off curve is drawn as lines.
            cairo_curve_to(cr, pts[i].X, pts[i].Y, pts[i + 1].X, pts[i + 1].Y, pts[i + 2].X, pts[i + 2].Y);
            i += 2;
        } else {
            cairo_line_to(cr, pts[i].X, pts[i].Y);
        }
        // Read after i has moved to the curve's last point, which carries the close flag: for a
        // start at 0 and a curve at 1 to 3, this is types[3].
        if (types[i] & Gdiplus::PathPointTypeCloseSubpath)
            cairo_close_path(cr);
    }
}

// Each cairo_clip narrows the clip already set, so visiting the leaves in turn yields their
// intersection. The clip and fill rule remain on cr, so callers that need the old state must save
// and restore it.
void ClipToIntersection(cairo_t* cr, const RegionNode& node) {
    switch (node.kind) {
    case RegionNode::Kind::Empty:
        cairo_new_path(cr);
        cairo_rectangle(cr, 0, 0, 0, 0);
        cairo_clip(cr);
        break;
    case RegionNode::Kind::Infinite:
        break;
    case RegionNode::Kind::Path:
        cairo_new_path(cr);
        AppendPath(cr, node.path);
        cairo_set_fill_rule(cr, node.path.GetFillMode() == Gdiplus::FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                                      : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_clip(cr);
        break;
    case RegionNode::Kind::Combine:
        ClipToIntersection(cr, *node.left);
        ClipToIntersection(cr, *node.right);
        break;
    }
}

// Expects cr to have the OVER operator on entry, as a new cairo context does, because leaves and
// finished groups are painted with the operator in force.
void PaintRegionMask(cairo_t* cr, const RegionNode& node) {
    switch (node.kind) {
    case RegionNode::Kind::Empty:
        return;
    case RegionNode::Kind::Infinite:
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_paint(cr);
        return;
    case RegionNode::Kind::Path:
        cairo_new_path(cr);
        AppendPath(cr, node.path);
        cairo_set_fill_rule(cr, node.path.GetFillMode() == Gdiplus::FillModeWinding ? CAIRO_FILL_RULE_WINDING
                                                                                      : CAIRO_FILL_RULE_EVEN_ODD);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_fill(cr);
        return;
    case RegionNode::Kind::Combine:
        // The outer group isolates the merge: operators such as IN and OUT would otherwise also
        // change what the target held before.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        PaintRegionMask(cr, *node.left);
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        PaintRegionMask(cr, *node.right);
        // Merges the right operand onto the left by coverage. With Exclude, left 1 and right 0.25
        // give 1 * (1 - 0.25) = 0.75, so soft edges survive.
        cairo_pop_group_to_source(cr);
        cairo_set_operator(cr, OperatorFor(node.mode));
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
        cairo_pop_group_to_source(cr);
        cairo_paint(cr);
        return;
    }
}

} // namespace platform::gdiplus

namespace Gdiplus {

using platform::gdiplus::RegionNode;

Region::Region() : root_(RegionNode::Infinite()) {}

// Starting from Empty covers both early outcomes: a rectangle that AddRectangle refuses records
// InvalidParameter, while an accepted one without positive size is an empty region with status Ok.
Region::Region(const RectF& rect) : root_(RegionNode::Empty()) {
    GraphicsPath p;
    if (p.AddRectangle(rect) != Ok)
        lastStatus_ = InvalidParameter;
    else if (rect.Width > 0 && rect.Height > 0)
        root_ = RegionNode::FromPath(p);
}

Region::Region(const Rect& rect) : Region(RectF(rect)) {}

Region::Region(const GraphicsPath* path) : root_(RegionNode::Empty()) {
    if (path)
        root_ = RegionNode::FromPath(*path);
    else
        lastStatus_ = InvalidParameter;
}

// Shares the tree with other but not its recorded status, so the copy starts at Ok.
Region::Region(const Region& other) : root_(other.root_) {}

Region& Region::operator=(const Region& other) {
    root_ = other.root_;
    return *this;
}

Region::~Region() = default;

// Records failures and passes s through; a later success does not erase an earlier error, which
// stays until GetLastStatus reads it.
Status Region::SetStatus(Status s) const {
    if (s != Ok)
        lastStatus_ = s;
    return s;
}

Status Region::GetLastStatus() const {
    Status s = lastStatus_;
    lastStatus_ = Ok;
    return s;
}

Region* Region::Clone() const { return new Region(*this); }

Status Region::MakeInfinite() {
    root_ = RegionNode::Infinite();
    return Ok;
}

Status Region::MakeEmpty() {
    root_ = RegionNode::Empty();
    return Ok;
}

// This region is the left operand, which matters for Exclude and Complement. Combining a region
// with itself works, as Join holds its own pointers before root_ is replaced.
Status Region::Combine(const Region& other, CombineMode mode) {
    root_ = RegionNode::Join(root_, other.root_, mode);
    return Ok;
}

// Generates the RectF, path and region overloads of one operation. A refused operand records
// InvalidParameter here and leaves the tree unchanged. An empty rectangle that was accepted is an
// ordinary operand: Union ignores it, Intersect empties the region.
#define PLATFORM_GDIPLUS_REGION_OPS(Name, Mode)                                                              \
    Status Region::Name(const RectF& rect) {                                                                  \
        Region r(rect);                                                                                       \
        return r.lastStatus_ != Ok ? SetStatus(InvalidParameter) : Combine(r, Mode);                          \
    }                                                                                                         \
    Status Region::Name(const GraphicsPath* path) {                                                           \
        if (!path)                                                                                            \
            return SetStatus(InvalidParameter);                                                               \
        return Combine(Region(path), Mode);                                                                   \
    }                                                                                                         \
    Status Region::Name(const Region* region) {                                                               \
        if (!region)                                                                                          \
            return SetStatus(InvalidParameter);                                                               \
        return Combine(*region, Mode);                                                                        \
    }
PLATFORM_GDIPLUS_REGION_OPS(Intersect, CombineModeIntersect)
PLATFORM_GDIPLUS_REGION_OPS(Union, CombineModeUnion)
PLATFORM_GDIPLUS_REGION_OPS(Xor, CombineModeXor)
PLATFORM_GDIPLUS_REGION_OPS(Exclude, CombineModeExclude)
PLATFORM_GDIPLUS_REGION_OPS(Complement, CombineModeComplement)
#undef PLATFORM_GDIPLUS_REGION_OPS

Status Region::Intersect(const Rect& rect) { return Intersect(RectF(rect)); }
Status Region::Union(const Rect& rect) { return Union(RectF(rect)); }
Status Region::Exclude(const Rect& rect) { return Exclude(RectF(rect)); }

Status Region::Translate(REAL dx, REAL dy) {
    Matrix m(1, 0, 0, 1, dx, dy);
    return Transform(&m);
}

Status Region::Transform(const Matrix* matrix) {
    if (!matrix)
        return SetStatus(InvalidParameter);
    root_ = platform::gdiplus::TransformRegion(root_, *matrix);
    return Ok;
}

Status Region::GetBounds(RectF* rect, const Graphics*) const {
    if (!rect)
        return SetStatus(InvalidParameter);
    platform::gdiplus::Box b = platform::gdiplus::RegionBounds(*root_);
    if (b.empty())
        *rect = RectF();
    else
        *rect = RectF(static_cast<REAL>(b.x0), static_cast<REAL>(b.y0), static_cast<REAL>(b.x1 - b.x0),
                      static_cast<REAL>(b.y1 - b.y0));
    return Ok;
}

Status Region::GetBounds(Rect* rect, const Graphics* g) const {
    if (!rect)
        return SetStatus(InvalidParameter);
    RectF f;
    GetBounds(&f, g);
    // Rounds outwards so that the integer rectangle holds the float one: X = 1.25 and Width = 3
    // give edges 1.25 and 4.25, stored as 1 and 5.
    INT x0 = static_cast<INT>(std::floor(f.X)), y0 = static_cast<INT>(std::floor(f.Y));
    INT x1 = static_cast<INT>(std::ceil(f.X + f.Width)), y1 = static_cast<INT>(std::ceil(f.Y + f.Height));
    *rect = Rect(x0, y0, x1 - x0, y1 - y0);
    return Ok;
}

BOOL Region::IsInfinite(const Graphics*) const { return root_->kind == RegionNode::Kind::Infinite; }

// A box with area does not prove that the region has any, since RegionBounds ignores what Exclude
// removes. The box is therefore sampled, and a region that paints no coverage counts as empty.
BOOL Region::IsEmpty(const Graphics* g) const {
    if (root_->kind == RegionNode::Kind::Empty)
        return TRUE;
    platform::gdiplus::Box b = platform::gdiplus::RegionBounds(*root_);
    if (b.empty())
        return TRUE;
    return IsVisible(RectF(static_cast<REAL>(b.x0), static_cast<REAL>(b.y0), static_cast<REAL>(b.x1 - b.x0),
                           static_cast<REAL>(b.y1 - b.y0)),
                     g)
               ? FALSE
               : TRUE;
}

BOOL Region::IsVisible(const PointF& point, const Graphics* g) const { return IsVisible(point.X, point.Y, g); }

BOOL Region::IsVisible(REAL x, REAL y, const Graphics*) const {
    return platform::gdiplus::RegionContains(*root_, x, y) ? TRUE : FALSE;
}

BOOL Region::IsVisible(REAL x, REAL y, REAL width, REAL height, const Graphics* g) const {
    return IsVisible(RectF(x, y, width, height), g);
}

BOOL Region::IsVisible(const Rect& rect, const Graphics* g) const { return IsVisible(RectF(rect), g); }

BOOL Region::IsVisible(const RectF& rect, const Graphics*) const {
    if (!std::isfinite(rect.X) || !std::isfinite(rect.Y) || !std::isfinite(rect.Width) || !std::isfinite(rect.Height) ||
        rect.Width < 0 || rect.Height < 0)
        return FALSE;
    if (root_->kind == RegionNode::Kind::Empty)
        return FALSE;
    // A rectangle without width or height is tested as its corner point, so both sides are
    // positive when scale is computed.
    if (rect.Width == 0 || rect.Height == 0)
        return IsVisible(rect.X, rect.Y);
    if (root_->kind == RegionNode::Kind::Infinite)
        return TRUE;
    platform::gdiplus::Box b = platform::gdiplus::RegionBounds(*root_);
    platform::gdiplus::Box r{rect.X, rect.Y, static_cast<double>(rect.X) + rect.Width,
                             static_cast<double>(rect.Y) + rect.Height};
    // Touching edges are no overlap: a region ending at x = 10 misses a rectangle starting there.
    if (b.empty() || b.x1 <= r.x0 || b.x0 >= r.x1 || b.y1 <= r.y0 || b.y0 >= r.y1)
        return FALSE;
    // Sample the rectangle on a grid of at most 64 cells a side, at whatever scale the
    // rectangle has, with antialiased coverage so that thin overlaps still count.
    const double cells = 64.0;
    // Fits the longer side to 64 cells: a 128 by 32 rectangle gets scale 0.5 and a 64 by 16 mask.
    double scale = cells / std::max(static_cast<double>(rect.Width), static_cast<double>(rect.Height));
    int nx = std::clamp(static_cast<int>(std::ceil(rect.Width * scale)), 1, 64);
    int ny = std::clamp(static_cast<int>(std::ceil(rect.Height * scale)), 1, 64);
    cairo_surface_t* mask = cairo_image_surface_create(CAIRO_FORMAT_A8, nx, ny);
    cairo_t* cr = cairo_create(mask);
    // Cairo applies the later translate to points first, so the rectangle's corner moves to the
    // origin before scaling. With X = 100 and scale 0.5, x = 164 lands in column 32.
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -static_cast<double>(rect.X), -static_cast<double>(rect.Y));
    platform::gdiplus::PaintRegionMask(cr, *root_);
    cairo_destroy(cr);
    cairo_surface_flush(mask);
    const unsigned char* data = cairo_image_surface_get_data(mask);
    int stride = cairo_image_surface_get_stride(mask);
    bool any = false;
    // The break leaves just the inner loop, so any is tested here too. Null data skips the scan
    // and the answer is FALSE.
    for (int y = 0; y < ny && !any && data; ++y)
        for (int x = 0; x < nx; ++x)
            if (data[y * stride + x] != 0) {
                any = true;
                break;
            }
    cairo_surface_destroy(mask);
    return any ? TRUE : FALSE;
}

} // namespace Gdiplus
