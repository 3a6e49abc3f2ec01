/*
 * Reads bar counts written outside the edges of a rectangular outline and puts their grades and
 * diameters on the middle bars of that edge and of the opposite one. EdgeMiddleBarNotations first
 * gathers the texts with their edges, then collects the row of bars along each edge and assigns
 * the notation if the count fits. An edge is numbered by its end vertex, so edge 0 runs from the
 * last vertex to the first. The outline is in scaled units and the bars in drawing units, which is
 * why the steps multiply or divide by scale.
 */
#include "plugins/pellimor/library/edge_middle_bars.h"

#include <algorithm>
#include <cmath>

#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/detail/bian_kuang_base.h"
#include "plugins/pellimor/detail/dian_jin_base.h"
#include "plugins/pellimor/geometry/segment_measures.h"
#include "plugins/pellimor/library/bar_count_notation.h"
#include "plugins/pellimor/library/boxed_bar_groups.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"

namespace pellimor {
namespace {

// Bars of one row lie within this of each other across it.
constexpr double kRowTolerance = 8;
constexpr double kHalfPi = 1.5707963267948966;

sys::Point2d Vertex(const BianKuang_Base& outline, int i) {
    const auto& v = outline.Vertices();
    const int n = static_cast<int>(v.size());
    if (n == 0) return {};
    // The double remainder wraps negative indexes too: with four vertices, -1 gives 3.
    return v[static_cast<std::size_t>(((i % n) + n) % n)].vertex.point;
}

double SegmentDistance(const sys::Point2d& p, const sys::Point2d& a, const sys::Point2d& b) {
    return DistancePointToSegment(a.x, a.y, b.x, b.y, p.x, p.y, true);
}

bool IsUsed(const std::vector<int>& used, int index) {
    return std::find(used.begin(), used.end(), index) != used.end();
}

} // namespace

bool IsRectangularOutline(const BianKuang_Base& outline) {
    if (outline.Vertices().size() != 4) return false;
    const sys::Point2d e0 = Vertex(outline, 1) - Vertex(outline, 0), e1 = Vertex(outline, 2) - Vertex(outline, 1);
    const sys::Point2d e2 = Vertex(outline, 3) - Vertex(outline, 2), e3 = Vertex(outline, 0) - Vertex(outline, 3);
    // The dot product is not normalised, so its limit of 0.1 is in squared outline units and does
    // not grow with the sides. Opposite sides are compared without a tolerance.
    return std::fabs(e0.Dot(e1)) < 0.1 && e0.Length() == e2.Length() && e1.Length() == e3.Length();
}

void FindEdgeTexts(const BianKuang_Base& outline, const std::vector<const sys::CadText*>& texts,
                   std::vector<int>& used, std::vector<const sys::CadText*>& edgeTexts, std::vector<int>& edges,
                   double scale) {
    const sys::Matrix44 offset = *CurrentDrawingOffset();
    // The tolerance is in drawing units, while the outline and the text points below are in scaled
    // ones.
    const double reach = CurrentRecognitionTolerances().LeaderReach * scale;
    const int n = static_cast<int>(outline.Vertices().size());
    for (std::size_t t = 0; t < texts.size(); ++t) {
        const sys::CadText* text = texts[t];
        const int index = static_cast<int>(t);
        if (text == nullptr || IsUsed(used, index) || !IsBarCountText(text->Text()) ||
            text->Text().find(L"角") != std::wstring::npos)
            continue;
        const sys::Point2d p = offset.TransformPoint2d(text->Position()).Multiply(scale);
        const double h = text->Height() * scale, theta = text->Rotation() + kHalfPi;
        // The text's upper side, found by going its height at a right angle to its direction. With
        // no rotation, (100, 50) and height 75 give (100, 125), so a text below an edge can be
        // measured from its top and one above from its insertion point.
        const sys::Point2d top = p + sys::Point2d(std::cos(theta), std::sin(theta)) * h;
        for (int i = 0; i < n; ++i) {
            const sys::Point2d a = Vertex(outline, i - 1), b = Vertex(outline, i);
            // Outside a counter-clockwise outline only.
            if ((b - a).Cross(p - a) >= 0) continue;
            if (SegmentDistance(p, a, b) <= reach || SegmentDistance(top, a, b) <= reach) {
                // The three lists grow together; the caller relies on this to find a text's entry
                // in used again.
                edgeTexts.push_back(text);
                edges.push_back(i);
                used.push_back(index);
                // The first edge within reach takes the text, so one near a corner goes to the
                // lower edge number.
                break;
            }
        }
    }
}

int BarsAlongEdge(const BianKuang_Base& outline, const std::vector<DianJin_Base*>& bars, int edge,
                  std::vector<DianJin_Base*>& out, double scale) {
    const sys::Point2d a = Vertex(outline, edge - 1) / scale, b = Vertex(outline, edge) / scale;
    // Starting from the margin instead of infinity keeps far rows out: no bar 8 or more beyond the
    // margin can be taken.
    double nearest = CurrentRecognitionTolerances().DetailMargin;
    std::vector<double> distances;
    for (const DianJin_Base* bar : bars) {
        distances.push_back(SegmentDistance(bar->Position(), a, b));
        nearest = std::min(nearest, distances.back());
    }
    int count = 0;
    // Each bar is compared with the nearest one, not with its neighbour: of distances 30, 33 and
    // 39, the first two form the row and the third, 9 away, does not.
    for (std::size_t i = 0; i < bars.size(); ++i)
        if (std::fabs(distances[i] - nearest) < kRowTolerance) {
            out.push_back(bars[i]);
            ++count;
        }
    return count;
}

// Both refusals come before the first change to a bar, so false means that bars and edgeBars are
// as they were.
bool AssignEdgeNotation(std::vector<DianJin_Base*>& bars, const std::vector<DianJin_Base*>& edgeBars,
                        const sys::CadText& text) {
    const int n = static_cast<int>(edgeBars.size());
    if (n < 3) return false;
    std::vector<BarCountPart> parts;
    SplitBarCountParts(text.Text(), parts);
    // The notation counts the middle bars only; the two corner bars come on top.
    if (n != TotalBarCount(parts) + 2) return false;
    ArrangeMiddleBars(n - 2, parts);
    std::vector<DianJin_Base*> sorted = edgeBars;
    // Right to left along a horizontal edge, top to bottom along a vertical one.
    std::stable_sort(sorted.begin(), sorted.end(), [](const DianJin_Base* p, const DianJin_Base* q) {
        const sys::Point2d& a = p->Position();
        const sys::Point2d& b = q->Position();
        if (a.x - b.x > kRowTolerance) return true;
        return std::fabs(a.x - b.x) < kRowTolerance && a.y - b.y > kRowTolerance;
    });
    // The first and last sorted bars are the corners and are skipped: five bars take parts 0 to 2
    // on sorted bars 1 to 3. After the arranging, parts is read as one entry per middle bar.
    for (int i = 0; i + 2 < n && static_cast<std::size_t>(i) < parts.size(); ++i) {
        DianJin_Base* bar = sorted[static_cast<std::size_t>(i) + 1];
        sys::GradeDiameter spec = bar->Spec();
        spec.grade = parts[static_cast<std::size_t>(i)].grade;
        bar->SetSpec(spec);
        bar->SetDiameter(static_cast<float>(parts[static_cast<std::size_t>(i)].diameter));
        // Bars that got their notation leave the working list, so later texts cannot set them
        // again; the corner bars stay, as they also belong to the neighbouring edges.
        bars.erase(std::remove(bars.begin(), bars.end(), bar), bars.end());
    }
    return true;
}

void EdgeMiddleBarNotations(const std::vector<const sys::CadText*>& texts, std::vector<int>& used,
                            const BianKuang_Base& outline, std::vector<DianJin_Base*>& bars, double scale) {
    // The opposite edge is found by adding 2 modulo 4, which needs exactly four sides.
    if (!IsRectangularOutline(outline)) return;
    // Entries before this belong to earlier steps; text k of this call sits at firstOwn + k.
    const std::size_t firstOwn = used.size();
    std::vector<const sys::CadText*> edgeTexts;
    std::vector<int> edges;
    FindEdgeTexts(outline, texts, used, edgeTexts, edges, scale);
    for (std::size_t k = 0; k < edgeTexts.size(); ++k) {
        std::vector<DianJin_Base*> along;
        BarsAlongEdge(outline, bars, edges[k], along, scale);
        // An edge without bars does not stop the text from serving the opposite side: edge 3 leads
        // to edge 1. Whether the opposite row accepts the notation does not matter, and the text
        // stays used.
        if (along.empty() || AssignEdgeNotation(bars, along, *edgeTexts[k])) {
            std::vector<DianJin_Base*> opposite;
            BarsAlongEdge(outline, bars, (edges[k] + 2) % 4, opposite, scale);
            if (!opposite.empty()) AssignEdgeNotation(bars, opposite, *edgeTexts[k]);
        } else {
            // The text fits no bars here: later steps may still use it.
            used[firstOwn + k] = -1;
        }
    }
}

} // namespace pellimor
