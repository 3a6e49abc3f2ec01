// The sizes a stirrup shows in its legend: each leg measured against the section's first
// outline with the covers of what the canvas shows, and the label built from them (or from
// the sizes the user typed).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "plugins/pellimor/detail_editor/bar_dot_rules.h"
#include "plugins/pellimor/detail_editor/bian_kuang_tu_y.h"
#include "plugins/pellimor/detail_editor/da_yang_quick.h"
#include "plugins/pellimor/detail_editor/gu_jin_tu_y.h"
#include "plugins/pellimor/detail_editor/stirrup_covers.h"
#include "plugins/pellimor/geometry/stirrup_paths.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

// Bound on the dot product of two unit vectors, that is the cosine of their angle: 0.01 allows
// about 0.6 degrees off square.
constexpr double kRightAngle = 0.01;
// Applied to x and y separately when testing whether a path closes.
constexpr double kSamePoint = 0.01;
// A hook tail of a door-frame stirrup lies level with its leg within this.
constexpr double kLevelLeg = 5;

// The first outline's vertices and edge list, empty without an outline.
struct OutlineView {
    std::vector<sys::PolyVertex> vertices;
    // Borrowed from the outline, unlike the copied vertices, so a view must not outlive the
    // outline or a change of its edges.
    const EdgeList* edges = nullptr;
};

OutlineView FirstOutlineOf(const DaYang_Quick* canvas) {
    // Static so that the pointer stays valid after the return; edges is therefore never null and
    // callers dereference it unchecked.
    static const EdgeList kNoEdges;
    OutlineView view{{}, &kNoEdges};
    if (canvas == nullptr) return view;
    if (const BianKuang_TuY* outline = canvas->FirstOutline()) {
        view.vertices = outline->GetPolyVertices();
        view.edges = &outline->Edges();
    }
    return view;
}

// a - b with the difference of their bulges as the third component, made a unit vector.
sys::Point3d Direction(const sys::PolyVertex& a, const sys::PolyVertex& b) {
    return sys::Point3d(a.point.x - b.point.x, a.point.y - b.point.y, a.bulge - b.bulge).Normalized();
}

std::wstring Joined(const std::vector<int>& values) {
    std::wstring out;
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += L"+";
        out += std::to_wstring(values[i]);
    }
    return out;
}

} // namespace

// Gives one length per pair of neighbouring vertices, so entry i belongs to the leg from path[i]
// to path[i + 1] and five vertices give four lengths. DrawLegTexts relies on this indexing.
std::vector<int> GuJin_TuY::LegLengths(bool outer, const std::vector<sys::PolyVertex>& path) const {
    std::vector<int> lengths;
    if (path.size() < 2) return lengths;
    const OutlineView outline = FirstOutlineOf(ownerDrawing);
    const StirrupCoverSet covers = StirrupCoversOf(ownerDrawing);
    for (std::size_t i = 0; i + 1 < path.size(); ++i) {
        if (Kind() == 1) {
            // A line bar is measured directly between its vertices, without covers; adding 0.5
            // before the cut rounds to nearest, so 249.6 becomes 250.
            lengths.push_back(static_cast<int>(path[i + 1].point.Subtract(path[i].point).Length() + 0.5));
        } else {
            lengths.push_back(StirrupLegLength(outer, outline.vertices, *outline.edges, path[i], path[i + 1],
                                               covers.stirrup, false));
        }
    }
    return lengths;
}

// Regular means either a two-vertex tie or a closed five-vertex path, whose last vertex repeats
// the first, with right angles at vertices 1 and 3. Any other vertex count is irregular, an empty
// path included.
bool GuJin_TuY::IsIrregular() const {
    const std::vector<sys::PolyVertex>& p = Path();
    if (p.size() == 2) return false;
    if (p.size() != 5) return true;
    const bool closed =
        std::fabs(p[4].point.x - p[0].point.x) < kSamePoint && std::fabs(p[4].point.y - p[0].point.y) < kSamePoint;
    const bool rightAt1 = std::fabs(Direction(p[0], p[1]).Dot(Direction(p[1], p[2]))) < kRightAngle;
    // p[0] stands in for p[4], which the closing test requires to be the same point within
    // tolerance.
    const bool rightAt3 = std::fabs(Direction(p[2], p[3]).Dot(Direction(p[3], p[0]))) < kRightAngle;
    return !(closed && rightAt1 && rightAt3);
}

bool GuJin_TuY::HasHorizontalEndLegs() const {
    if (ownerDrawing == nullptr || (ownerDrawing->mode != kDoorSillDetail && ownerDrawing->mode != kDoorLintelDetail))
        return false;
    const std::vector<sys::PolyVertex>& p = Path();
    // Compares the heights at both ends of the first and the last leg; the limit is strict, so a
    // difference of 4 passes and 5 does not.
    return p.size() == 6 && std::fabs(p[0].point.y - p[1].point.y) < kLevelLeg &&
           std::fabs(p[5].point.y - p[4].point.y) < kLevelLeg;
}

// Measured sizes follow the star directly, typed ones follow "☆=". LegendRow looks for that equals
// sign in the stored label to keep it instead of measuring again, and strips the star.
void GuJin_TuY::BuildLabel(std::wstring& text) const {
    text.clear();
    const std::vector<sys::PolyVertex>& path = Path();
    const OutlineView outline = FirstOutlineOf(ownerDrawing);
    const bool outer = IsOuterStirrupPath(path, outline.vertices);
    const StirrupCoverSet covers = StirrupCoversOf(ownerDrawing);
    const std::vector<std::int32_t>& fixed = WrappedBars();
    if (fixed.empty()) {
        // Tested first, so the five-vertex branch below sees right-angled closed paths and nothing
        // else; a regular path has five or two vertices, so one of the branches always applies.
        if (IsIrregular()) {
            text = L"☆异形:" + Joined(LegLengths(outer, path));
        } else if (path.size() == 5) {
            const int a = StirrupLegLength(outer, outline.vertices, *outline.edges, path[0], path[1], covers.stirrup,
                                           false);
            const int b = StirrupLegLength(outer, outline.vertices, *outline.edges, path[1], path[2], covers.stirrup,
                                           false);
            // The smaller side comes first whichever leg the path starts with: 450 and 250 give
            // "☆250x450".
            text = L"☆" + std::to_wstring(std::min(a, b)) + L"x" + std::to_wstring(std::max(a, b));
        } else if (path.size() == 2) {
            text = L"☆L" + std::to_wstring(TieLength(outline.vertices, *outline.edges, path[0], path[1],
                                                       covers.stirrup, covers.tie));
        }
        return;
    }
    if (fixed.size() == 1) {
        text = L"☆=L" + std::to_wstring(fixed[0]);
    } else if (fixed.size() == 2 && path.size() > 3) {
        // Typed sizes keep their order: 450 and 250 stay "☆=450x250". On a path of three vertices
        // or fewer, two sizes take the last branch and read "☆=异形:450+250".
        text = L"☆=" + std::to_wstring(fixed[0]) + L"x" + std::to_wstring(fixed[1]);
    } else {
        text = L"☆=异形:" + Joined(std::vector<int>(fixed.begin(), fixed.end()));
    }
}

} // namespace pellimor
