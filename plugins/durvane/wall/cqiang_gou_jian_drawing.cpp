// The wall's plan drawing: each segment's loops filled with the walls' transparency and
// outlined, a side band where the faces differ, the lock hatch, the opening marks, and the
// name, elevation and opening labels as the display filter and the display options ask.
// The bar layouts (上接/下插钢筋排布) draw the computed bars beside the wall, in the plan and
// in the DWG export.
#include <algorithm>
#include <array>
#include <cmath>
#include <cwchar>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/durvane/bars/cqiang_li_jin.h"
#include "plugins/durvane/bars/cqiang_sp_gang_jin.h"
#include "plugins/durvane/common/host_access.h"
#include "plugins/durvane/common/wall_geometry.h"
#include "plugins/durvane/horzbars/horizontal_bar_drawing.h"
#include "plugins/durvane/common/display_toggles.h"
#include "plugins/durvane/settings/qiang_setting.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/export/cad_layer_key.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/fill/build_pattern_fill.h"
#include "tolvek/sys/geometry/arc2d.h"

namespace durvane {

namespace {

// Draws one wall through a drawing context, choosing plan, solid or edge output from the render
// mode. The plan path walks segments and path vertices as pairs: segment i lies between path[i]
// and path[i + 1], with openings measured as distances along that line. Labels come after the
// fills, so they land on top. DrawLayout opens the bars by id from the database and sorts them
// into dowels and others, and it shares DrawHorizontalBarLabel with DrawHorizontalBarLabels. The
// lock hatch is kept in the wall and reused from one drawing to the next.
constexpr double kCqiangGouJianDrawingArcBulge = 0.001;
// Bulge is the tangent of a quarter of the arc's included angle, so 0.01 is about 2.3 degrees. A
// segment of bulge 0.005 is filled as an arc, yet its openings get straight marks.
constexpr double kOpeningArcBulge = 0.01;
constexpr float kWidthFactor = 0.7f;
constexpr int kCentred = 1;
constexpr int kCentredBelow = 9;
constexpr int kCqiangGouJianDrawingLockPattern = 2;
constexpr double kCqiangGouJianDrawingLockSpacing = 50.0;
constexpr float kLabelHeight = 100.0f;

// A quarter turn counterclockwise: (1, 0) becomes (0, 1). The length is kept, so callers pass a
// unit vector and multiply by the distance they want.
sys::Point2d LeftNormal(const sys::Point2d& u) {
    return sys::Point2d(-u.y, u.x);
}

sys::Point2d Unit(const sys::Point2d& from, const sys::Point2d& to) {
    return to.Subtract(from).Normalized();
}

// The angle of u, turned by pi (and the offset with it) outside [low, high] so that a text
// never reads upside down.
double Upright(const sys::Point2d& u, double low, double high, sys::Point2d* offset, double flippedLength) {
    double theta = std::atan2(u.y, u.x);
    // Callers shift both limits up slightly from a quarter turn, so the two vertical directions
    // read alike: straight up stays at pi/2, while straight down at -pi/2 falls below low and is
    // turned to pi/2.
    if (theta < low || theta > high) {
        theta += std::numbers::pi;
        // The offset moves to the right of u with its own length, since the anchor may not be
        // midway between the faces. With u = (-1, 0) and flippedLength 210 the left normal is (0,
        // -1), so the offset becomes (0, 210) and the text stays above the wall.
        if (offset != nullptr) *offset = LeftNormal(u).Multiply(-flippedLength);
    }
    return theta;
}

// The part of the polygon on the left of the directed line through a along u.
std::vector<sys::Point2d> LeftOf(const std::vector<sys::Point2d>& polygon, const sys::Point2d& a, const sys::Point2d& u) {
    std::vector<sys::Point2d> out;
    // Cross product of u with the vector from a to p: positive on the left, zero on the line. Its
    // size grows with the distance from the line, which the crossing below relies on.
    const auto side = [&](const sys::Point2d& p) { return u.x * (p.y - a.y) - u.y * (p.x - a.x); };
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const sys::Point2d& p = polygon[i];
        const sys::Point2d& q = polygon[(i + 1) % polygon.size()];
        const double sp = side(p), sq = side(q);
        if (sp >= 0) out.push_back(p);
        // The edge crosses the line at the fraction sp / (sp - sq) from p: sides of 30 and -10
        // give 30 / 40, three quarters of the way to q. A polygon wholly on the right yields no
        // points, so callers must check the size before filling.
        if ((sp >= 0) != (sq >= 0) && sp != sq) out.push_back(p.Add(q.Subtract(p).Multiply(sp / (sp - sq))));
    }
    return out;
}

// Flattens a closed loop to plain points for clipping and hatching, which know nothing of bulges.
// The edge after the last vertex runs back to the first.
std::vector<sys::Point2d> LoopPoints(const WallLoopVertices& loop) {
    std::vector<sys::Point2d> out;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // When the tessellation succeeds, its points stand in for this vertex too. When it fails,
        // the vertex is added as usual and the edge becomes its chord.
        if (std::fabs(loop[i].bulge) > kCqiangGouJianDrawingArcBulge &&
            TessellateBulgeEdge2d(loop[i], loop[(i + 1) % loop.size()].point, out))
            continue;
        out.push_back(loop[i].point);
    }
    return out;
}

// Gives the offset first and the resulting level in brackets, both divided by 1000: offset -50
// with level 5850 reads "-0.050(5.850)". A zero offset is replaced by a word instead of 0.000.
std::wstring LevelLabel(std::int32_t offset, double absolute) {
    wchar_t text[64] = {};
    if (offset == 0)
        std::swprintf(text, 64, L"随层(%0.3f)", absolute / 1000.0);
    else
        std::swprintf(text, 64, L"%0.3f(%0.3f)", offset / 1000.0, absolute / 1000.0);
    return text;
}

} // namespace

// A render mode outside 0 to 3 draws nothing, but the matrix is still pushed and popped as a pair.
// A colorMode of 1 reaches the plan as the selected state, which the display options take into
// account.
void CQiangGouJian::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    draw->PushMatrix();
    const int mode = draw->RenderMode();
    if (mode == 0) DrawPlan(draw, colorMode == 1);
    if (mode == 1) DrawSolid3d(draw);
    if (mode == 2 || mode == 3) DrawEdges3d(draw);
    draw->PopMatrix();
}

// Works in two steps because the loop and opening pointers lie inside the segment records. The
// first step asks for those records; a later one reads them to find the inner arrays, and would
// stall on them if it ran first. The member must be a CQiangGouJian, as the cast is unchecked.
void CQiangGouJian::PrefetchDrawing(const sys::HandledObject& member, int, int step) {
    const auto& wall = static_cast<const CQiangGouJian&>(member);
    // A wall has a segment or two; the loops of a third are read from the cache's own stride.
    constexpr std::size_t kSegmentsAsked = 2;
    const std::size_t asked = std::min(wall.segments.size(), kSegmentsAsked);
    if (step == sys::kPrefetchOwnBlocks) {
        sys::PrefetchLines(wall.path.data(), wall.path.size() * sizeof(WallPathVertex), 2);
        sys::PrefetchLines(wall.segments.data(), asked * sizeof(WallSegment), 2);
        return;
    }
    for (std::size_t i = 0; i < asked; ++i) {
        const WallSegment& segment = wall.segments[i];
        sys::PrefetchLines(segment.loops.data(), segment.loops.size() * sizeof(WallLoopVertices), 1);
        sys::PrefetchLines(segment.openings.data(), segment.openings.size() * sizeof(WallOpening), 1);
    }
}

void CQiangGouJian::DrawPlan(sys::WorldDraw* draw, bool selected) {
    const QiangSetting& settings = ModuleWallSettings();
    const double alpha = settings.OpacityFactor();
    const double t = thickness;
    // Compares the last bar row with the first, so a single row equals itself and gives no band. A
    // wall with a table entry gets the band whatever its rows hold.
    const bool sideBand = !QiangLayerSpec::Equals(LayerSpecAt(rowCount - 1), LayerSpecAt(0)) || WallTableEntry() != nullptr;
    // Read once before the loops: the first loop fills the buffer, and testing the count again
    // would leave later loops unhatched. The hatch is rebuilt here only when empty, so code that
    // changes the outline has to empty it.
    const bool hatchWasEmpty = lockHatch.count == 0;
    bool hatchStarted = false;
    // The test keeps an empty path from wrapping path.size() - 1 to a huge unsigned value. Three
    // vertices allow at most two segments, so path[i + 1] stays in range.
    const std::size_t segmentCount = std::min(segments.size(), path.size() > 0 ? path.size() - 1 : 0);
    for (std::size_t i = 0; i < segmentCount; ++i) {
        const WallPathVertex& a = path[i];
        const WallPathVertex& b = path[i + 1];
        const bool arc = std::fabs(a.bulge) > kCqiangGouJianDrawingArcBulge;
        for (const WallLoopVertices& loop : segments[i].loops) {
            if (loop.empty()) continue;
            draw->SetColor(color_.Red(), color_.Green(), color_.Blue());
            if (arc)
                draw->DrawArcBand2d(a.point, b.point, a.bulge, t, 0.0f, alpha);
            else
                draw->DrawPolyline2d(loop.data(), static_cast<int>(loop.size()), 0, alpha);
            draw->DrawBulgePolyline(loop.data(), static_cast<int>(loop.size()), 1.0, true);
            if (sideBand) {
                draw->SetColor(94, 122, 124);
                sys::Arc2d circle;
                if (arc && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, circle)) {
                    // Keeps the band on the left of the path for both turning directions: the
                    // centre lies left of a counterclockwise arc, and right of a clockwise one,
                    // hence the minus sign. With t = 200 the band's middle is 70 from the path and
                    // its width 60, covering 40 to 100. Moving both ends radially keeps the
                    // included angle, so the bulge is unchanged.
                    const double towards = a.bulge > 0 ? 0.35 * t : -0.35 * t;
                    const sys::Point2d p = a.point.Add(Unit(a.point, circle.center).Multiply(towards));
                    const sys::Point2d q = b.point.Add(Unit(b.point, circle.center).Multiply(towards));
                    draw->DrawArcBand2d(p, q, a.bulge, 0.3 * t, 0.0f, alpha);
                } else if (!arc) {
                    // The straight counterpart of the arc band: clipping at 0.2 t left of the path
                    // leaves the strip up to the left face, 40 to 100 for t = 200. Clipping the
                    // real loop lets the band follow its cut corners and ends.
                    const sys::Point2d u = Unit(a.point, b.point);
                    const std::vector<sys::Point2d> band =
                        LeftOf(LoopPoints(loop), a.point.Add(LeftNormal(u).Multiply(0.2 * t)), u);
                    if (band.size() >= 3) draw->FillPolygon2d(band.data(), static_cast<int>(band.size()), 0, alpha);
                }
            }
            if (locked != 0) {
                draw->SetColor(255, 255, 255);
                if (hatchWasEmpty) {
                    const std::vector<sys::Point2d> ring = LoopPoints(loop);
                    // The first loop sets up the buffer with the pattern; later loops, in this or
                    // following segments, are added to the same buffer.
                    if (!hatchStarted)
                        sys::BuildPatternFill(lockHatch, ring.data(), static_cast<int>(ring.size()), kCqiangGouJianDrawingLockPattern,
                                              kCqiangGouJianDrawingLockSpacing);
                    else
                        lockHatch.AddPolygon(ring.data(), static_cast<int>(ring.size()), kCqiangGouJianDrawingLockSpacing);
                    hatchStarted = true;
                }
                draw->DrawVertexBuffer(lockHatch);
            }
        }
        // The openings' marks: a band across the wall over each opening, crossed on a straight
        // segment.
        draw->SetColor(255, 0, 0);
        for (const WallOpening& o : segments[i].openings) {
            sys::Arc2d c;
            if (std::fabs(a.bulge) > kOpeningArcBulge && sys::Arc2d::FromBulge(a.point, b.point, a.bulge, c) &&
                c.radius > 0) {
                // Distances along the path become angles by dividing by the radius: with radius
                // 5000, an opening from 1000 to 2000 spans 0.2 to 0.4 radians, and the bulge is
                // tan(0.05).
                const double a1 = o.from / c.radius, a2 = o.to / c.radius;
                const float bb = static_cast<float>(std::tan((a2 - a1) / 4.0));
                const bool ccw = a.bulge > kOpeningArcBulge;
                // The arc's angles run counterclockwise, so a clockwise path begins at endAngle
                // and its openings are measured backwards from there.
                const double th1 = ccw ? c.startAngle + a1 : c.endAngle - a1;
                const double th2 = ccw ? c.startAngle + a2 : c.endAngle - a2;
                const auto at = [&](double r, double th) {
                    return c.center.Add(sys::Point2d(std::cos(th), std::sin(th)).Multiply(r));
                };
                const double ro = c.radius + t / 2, ri = c.radius - t / 2;
                std::array<sys::PolyVertex, 4> outline;
                // Both orders trace the outer edge counterclockwise, hence +bb, and come back
                // along the inner edge clockwise, hence -bb. The clockwise path swaps th1 and th2
                // because there th2 is the smaller angle. The zero bulges are the radial sides.
                if (ccw)
                    outline = {sys::PolyVertex(at(ro, th1), bb), sys::PolyVertex(at(ro, th2), 0.0f),
                               sys::PolyVertex(at(ri, th2), -bb), sys::PolyVertex(at(ri, th1), 0.0f)};
                else
                    outline = {sys::PolyVertex(at(ro, th2), bb), sys::PolyVertex(at(ro, th1), 0.0f),
                               sys::PolyVertex(at(ri, th1), -bb), sys::PolyVertex(at(ri, th2), 0.0f)};
                draw->DrawBulgePolyline(outline.data(), 4, 1.0, true);
            } else {
                const sys::Point2d u = Unit(a.point, b.point);
                // Half the thickness is cut to a whole number, so a t of 205 gives 102 on either
                // side; the arc branch keeps 102.5.
                const sys::Point2d w = LeftNormal(u).Multiply(std::trunc(t / 2));
                const sys::Point2d p = a.point.Add(u.Multiply(o.from));
                const sys::Point2d q = a.point.Add(u.Multiply(o.to));
                draw->DrawLine2d(p.Subtract(w), q.Subtract(w));
                draw->DrawLine2d(q.Subtract(w), q.Add(w));
                draw->DrawLine2d(q.Add(w), p.Add(w));
                draw->DrawLine2d(p.Add(w), p.Subtract(w));
                draw->DrawLine2d(p.Subtract(w), q.Add(w));
                draw->DrawLine2d(q.Subtract(w), p.Add(w));
            }
        }
    }
    const DisplayToggles& toggles = ModuleDisplayToggles();
    constexpr double kHalfTurn = std::numbers::pi / 2;
    if (toggles.ShowWallNames != 0 && ModuleWallSettings().ShowItem(kShowNames, selected)) {
        if (topOffset != 0 || bottomOffset != 0)
            draw->SetColor(240, 134, 80);
        else
            draw->SetColor(191, 54, 170);
        std::wstring label;
        GetLabel(&label);
        for (std::size_t i = 0; i < segmentCount; ++i) {
            const sys::Point2d u = Unit(path[i].point, path[i + 1].point);
            // The anchor is the middle of the loop's closing edge. An unturned text stands 10 to
            // its left; a turned one must cross the thickness as well, hence t + 10.
            sys::Point2d offset = LeftNormal(u).Multiply(10.0);
            const double theta = Upright(u, -kHalfTurn + 0.01, kHalfTurn + 0.01, &offset, t + 10.0);
            for (const WallLoopVertices& loop : segments[i].loops) {
                if (loop.empty()) continue;
                const sys::Point2d at = sys::Point2d::MidPoint(loop.front().point, loop.back().point).Add(offset);
                draw->DrawText(sys::Point3d(at.x, at.y, 0), label.c_str(), static_cast<float>(settings.NameTextHeight),
                               static_cast<float>(theta), kCentred, kWidthFactor);
            }
        }
    }
    // The toggles switch a layout on and the display options can still hide it; with both results
    // false DrawLayout finds no bar wanted and writes no name.
    if (toggles.ShowUpperSpliceLayout != 0 || toggles.ShowDowelLayout != 0)
        DrawLayout(draw, toggles.ShowUpperSpliceLayout != 0 && ModuleWallSettings().ShowItem(kShowUpperSplice, selected),
                   toggles.ShowDowelLayout != 0 && ModuleWallSettings().ShowItem(kShowDowels, selected));
    const std::size_t n = path.size();
    // At least two vertices are needed, since the end directions read path[1] and path[n - 2].
    if (toggles.ShowElevationLabels != 0 && ModuleWallSettings().ShowItem(kShowElevations, selected) && n >= 2) {
        const double bottom = FloorBottom(), height = StoreyHeight();
        const sys::Point2d us = Unit(path[0].point, path[1].point);
        const sys::Point2d ue = Unit(path[n - 2].point, path[n - 1].point);
        const auto position = [&](std::size_t k) {
            sys::Point2d p = path[k].point;
            // End labels are pulled inwards along the wall. The text is drawn level, so on a level
            // segment it runs along the wall and needs 220; on other directions 100 is used. Inner
            // vertices keep their own position.
            if (k == 0) p = p.Add(us.Multiply(std::fabs(us.y) < 0.001 ? 220.0 : 100.0));
            if (k == n - 1) p = p.Subtract(ue.Multiply(std::fabs(ue.y) < 0.001 ? 220.0 : 100.0));
            return sys::Point3d(p.x, p.y, 0);
        };
        draw->SetColor(191, 54, 170);
        for (std::size_t k = 0; k < n; ++k) {
            // Text keys must not collide within one drawing: top labels take 1 to n, bottom labels
            // n + 1 to 2n, and opening labels start at 2 to the power 32.
            draw->SetTextKey(k + 1);
            // The top level adds the storey height to the floor: floor 3000, height 2900 and
            // offset -50 give 5850. The bottom label leaves the height out.
            const std::wstring text = LevelLabel(path[k].topOffset, path[k].topOffset + bottom + height);
            draw->DrawText(position(k), text.c_str(), kLabelHeight, 0.0f, kCentred, kWidthFactor);
        }
        draw->SetColor(191, 54, 0);
        for (std::size_t k = 0; k < n; ++k) {
            draw->SetTextKey(n + k + 1);
            const std::wstring text = LevelLabel(path[k].bottomOffset, path[k].bottomOffset + bottom);
            draw->DrawText(position(k), text.c_str(), kLabelHeight, 0.0f, kCentredBelow, kWidthFactor);
        }
    }
    if (toggles.ShowOpeningLabels != 0 && ModuleWallSettings().ShowItem(kShowOpenings, selected)) {
        std::uint64_t number = 0;
        for (std::size_t i = 0; i < segmentCount; ++i) {
            const sys::Point2d u = Unit(path[i].point, path[i + 1].point);
            // Opening labels are anchored on the path itself, midway between the faces, so the
            // distance is t / 2 + 10 on whichever side the text falls.
            sys::Point2d offset = LeftNormal(u).Multiply(t / 2 + 10.0);
            const double theta = Upright(u, -kHalfTurn + 0.0001, kHalfTurn + 0.0001, &offset, t / 2 + 10.0);
            for (const WallOpening& o : segments[i].openings) {
                wchar_t text[sys::RebarCountSpec::kFormatCapacity] = {};
                o.bars.Format(text, false);
                const sys::Point2d at = path[i].point.Add(u.Multiply((o.from + o.to) / 2)).Add(offset);
                draw->SetTextKey((std::uint64_t{1} << 32) + number++);
                draw->DrawText(sys::Point3d(at.x, at.y, 0), text, kLabelHeight, static_cast<float>(theta), kCentred,
                               kWidthFactor);
            }
        }
    }
}

namespace {

constexpr double kLayoutWindow = 0.0001;
constexpr double kHalfTurn = std::numbers::pi / 2;

// The bar's position marks: a circle at each position and, where the hooks are shown, each
// bend as a thick stroke along the bend direction.
void DrawVerticalBarMarks(sys::WorldDraw* draw, const CQiang_LiJin& bar) {
    // Asks for the option as if the wall were selected, because this helper isn't told the real
    // state.
    const bool hooks = ModuleWallSettings().ShowItem(kShowVerticalHooks, true);
    for (const QiangBarPoint& point : bar.points) {
        const sys::Point2d at(point.bottom.x, point.bottom.y);
        draw->DrawCircle(sys::Point3d(at.x, at.y, 0), 6);
        if (!hooks) continue;
        const std::pair<std::int32_t, bool> bends[] = {{bar.bottomLeg, point.bottomLegSide},
                                                        {bar.topLeg, point.topLegSide}};
        for (const auto& [leg, side] : bends) {
            if (leg == 0 || leg == CQiang_LiJin::kStraightEnd) continue;
            // Top and bottom bends both start from the bar's bottom position. The side flag picks
            // the sense: a leg of 150 with the flag false is drawn 150 against the bend direction.
            const sys::Point2d stroke[] = {at, at.Add(point.direction.Multiply(leg * (side ? 1.0 : -1.0)))};
            draw->DrawPolyline(stroke, 2, 10, false);
        }
    }
}

// The layout a bar belongs to: the dowels below, the others above.
bool Wanted(const WallBar& bar, bool upper, bool lower) { return bar.IsDowel() ? lower : upper; }

} // namespace

void CQiangGouJian::DrawHorizontalBarLabel(sys::WorldDraw* draw, int i, int k, CQiang_SPGangJin& bar,
                                           const sys::Point2d& offset, double f, bool inLayout) {
    sys::Point2d anchor;
    sys::Point2d u(1, 0);
    // The anchor and direction are in the bar's own coordinates. The translation below carries
    // sketch and text together, so the offset must not be added to the anchor as well.
    HorizontalBarRunAnchor(k, f, bar, &anchor, &u, nullptr);
    draw->PushMatrix();
    draw->Translate(offset.x, offset.y, 0);
    DrawRunSketch(bar, RowCount(), i, k, draw, f, inLayout);
    // Where the first and last lengths differ, the label counts all the bar's runs; otherwise it
    // counts those reported for index k. The count is written directly before the spacing
    // notation.
    const long long count = FirstLastLengthsDiffer(bar, nullptr, nullptr) ? bar.RunCount() : bar.RunIndexCount(k);
    wchar_t notation[sys::RebarSpacingSpec::kFormatCapacity] = {};
    bar.spec.Format(notation, true);
    const std::wstring text = std::to_wstring(count) + notation;
    sys::Point2d q = LeftNormal(u).Multiply(16.0);
    const double theta = Upright(u, -kHalfTurn + kLayoutWindow, kHalfTurn + kLayoutWindow, &q, 16.0);
    const sys::Point2d at = anchor.Add(q);
    draw->DrawText(sys::Point3d(at.x, at.y, 0), text.c_str(), static_cast<float>(ModuleWallSettings().LengthTextHeight),
                   static_cast<float>(theta), kCentred, kWidthFactor);
    draw->PopMatrix();
}

void CQiangGouJian::DrawLayout(sys::WorldDraw* draw, bool upper, bool lower) {
    // These returns come before the first text key is set. In a CAD export the key carries the
    // layer for what follows and is put back to 0 at the end, so a return added further down would
    // leave a layer key behind.
    if (draw == nullptr || !HasBars() || draw->RenderMode() != 0) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:墙水平筋"));
    draw->SetColor(255, 0, 0);
    for (std::size_t i = 0; i < horizontalBars.size(); ++i) {
        const HorizontalBarEntry& entry = horizontalBars[i];
        // An id that finds no object, or one of another type, gives null and is skipped.
        auto* bar = dynamic_cast<CQiang_SPGangJin*>(database->GetObject(entry.barId));
        if (bar == nullptr || !Wanted(*bar, upper, lower)) continue;
        // Bounded by both counts: three stored offsets with two runs draw two labels, and a run
        // without an offset is left out.
        for (std::size_t k = 0; k < entry.displayOffsets.size() && static_cast<long long>(k) < bar->RunCount(); ++k)
            DrawHorizontalBarLabel(draw, static_cast<int>(i), static_cast<int>(k), *bar, entry.displayOffsets[k],
                                   entry.TextFraction(k), false);
    }
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:墙立筋"));
    draw->SetColor(255, 116, 2);
    for (std::uint64_t id : verticalBars) {
        const auto* bar = dynamic_cast<const CQiang_LiJin*>(database->GetObject(id));
        if (bar != nullptr && Wanted(*bar, upper, lower)) DrawVerticalBarMarks(draw, *bar);
    }
    draw->SetColor(255, 0, 0);
    if (cad) draw->SetTextKey(sys::CadLayerKey(L"Layer:墙名称"));
    if (upper || lower) {
        std::wstring label;
        GetLabel(&label);
        const double t = thickness;
        for (std::size_t i = 0; i + 1 < path.size() && i < segments.size(); ++i) {
            const sys::Point2d u = Unit(path[i].point, path[i + 1].point);
            sys::Point2d offset = LeftNormal(u).Multiply(10.0);
            const double theta = Upright(u, -kHalfTurn + kLayoutWindow, kHalfTurn + kLayoutWindow, &offset, t + 10.0);
            for (const WallLoopVertices& loop : segments[i].loops) {
                if (loop.empty()) continue;
                sys::Point2d at = sys::Point2d::MidPoint(loop.front().point, loop.back().point).Add(offset);
                sys::Arc2d arc;
                if (std::fabs(loop.back().bulge) > kCqiangGouJianDrawingArcBulge &&
                    sys::Arc2d::FromBulge(loop.back().point, loop.front().point, loop.back().bulge, arc)) {
                    // An arc passing angle zero has its end below its start. From 5.5 to 0.7 the
                    // end becomes 6.98 and the middle 6.24; without the added turn the middle
                    // would be 3.1, on the opposite side of the circle.
                    double a0 = arc.StartAngle(), a1 = arc.EndAngle();
                    if (a0 > a1) a1 += 2 * std::numbers::pi;
                    at = arc.PointAt((a0 + a1) / 2);
                }
                draw->DrawText(sys::Point3d(at.x, at.y, 0), label.c_str(),
                               static_cast<float>(ModuleWallSettings().NameTextHeight), static_cast<float>(theta),
                               kCentred, kWidthFactor);
            }
        }
    }
    if (cad) draw->SetTextKey(0);
}

// Draws the horizontal bars alone, following the module toggles without asking the display
// options. It sets neither colour nor text key, so the caller's stay in force, and it passes true
// for inLayout where DrawLayout passes false.
void CQiangGouJian::DrawHorizontalBarLabels(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    sys::Database* database = OpenDatabase();
    if (database == nullptr) return;
    const DisplayToggles& toggles = ModuleDisplayToggles();
    for (std::size_t i = 0; i < horizontalBars.size(); ++i) {
        const HorizontalBarEntry& entry = horizontalBars[i];
        auto* bar = dynamic_cast<CQiang_SPGangJin*>(database->GetObject(entry.barId));
        if (bar == nullptr || !Wanted(*bar, toggles.ShowUpperSpliceLayout != 0, toggles.ShowDowelLayout != 0)) continue;
        for (std::size_t k = 0; k < entry.displayOffsets.size() && static_cast<long long>(k) < bar->RunCount(); ++k)
            DrawHorizontalBarLabel(draw, static_cast<int>(i), static_cast<int>(k), *bar, entry.displayOffsets[k],
                                   entry.TextFraction(k), true);
    }
}

} // namespace durvane
