// BeamEditForm::BuildLayout: the beam of the editor's context laid out on the canvas, in
// layout coordinates (x along the straightened axis from the first span's start, y across).
#include <algorithm>
#include <limits>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/beamcalc/beam_calc_context.h"
#include "plugins/korvath/beamcalc/beam_rebar_calculator.h"
#include "plugins/korvath/common/clipper_path.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/editor_state.h"
#include "plugins/korvath/editor/quick_biao_chi_shape.h"
#include "plugins/korvath/editor/quick_foucs_shape.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"
#include "plugins/korvath/forms/rebar_editor/editor_plane.h"
#include "plugins/korvath/supports/beam_support.h"
#include "plugins/korvath/supports/support_part.h"
#include "plugins/korvath/supports/support_queries.h"
#include "tolvek/sys/entity/entity.h"

namespace korvath {

namespace {

// Takes the offset from state.origin and measures it along state.direction and its perpendicular,
// so lengths are kept only while the direction is a unit vector. BuildLayout sets both before its
// first call here. With origin (1000, 2000) and direction (1, 0), the point (1500, 2000) becomes
// (500, 0).
sys::Point2d ToLocal(const sys::Point2d& p) {
    const BeamEditorState& state = EditorState();
    const sys::Point2d d = p - state.origin;
    return {d.Dot(state.direction), d.Dot(state.direction.Perpendicular())};
}

// Layout coordinates in micrometres for the polygon clipper: well clear of its rounding at
// the millimetre edges a support is placed on.
constexpr double kClipScale = 1000.0;

// The outlines less the box from x0 to x1 over the whole height, every piece kept: a concave
// support the cut runs through leaves as many outlines as it has pieces on the kept side.
std::vector<std::vector<sys::Point2d>> CutAway(const std::vector<std::vector<sys::Point2d>>& outlines, double x0,
                                               double x1) {
    ClipperLib::Clipper clipper;
    // A ring of fewer than three points encloses no area and is left out.
    for (const auto& ring : outlines)
        if (ring.size() > 2) clipper.AddPath(ToClipperPath(ring, kClipScale), ClipperLib::ptSubject, true);
    const ClipperLib::Path box =
        ToClipperPath({{x0, -1000000.0}, {x1, -1000000.0}, {x1, 1000000.0}, {x0, 1000000.0}}, kClipScale);
    clipper.AddPath(box, ClipperLib::ptClip, true);
    ClipperLib::Paths pieces;
    std::vector<std::vector<sys::Point2d>> kept;
    // Under even-odd filling, area covered by two of the outlines counts as outside. If the
    // clipper fails the result is empty, the same as when the box swallows everything.
    if (!clipper.Execute(ClipperLib::ctDifference, pieces, ClipperLib::pftEvenOdd, ClipperLib::pftEvenOdd)) return kept;
    for (const ClipperLib::Path& piece : pieces) kept.push_back(FromClipperPath(piece, kClipScale));
    return kept;
}

// The steel sections of a steel column's piece, in plan, cut at the column's mid-height (its
// top less half the piece's height when it has no bottom).
std::vector<std::vector<sys::Point2d>> SteelOutlines(const SupportPart& piece) {
    std::vector<std::vector<sys::Point2d>> outlines;
    const BeamSupport* owner = piece.support;
    if (owner == nullptr || owner->kind != kSupportColumn || !owner->hasSteelSection || owner->entity == nullptr)
        return outlines;
    std::int32_t levels[2] = {0, kUnknownElevation};
    if (!owner->entity->GetProperty(kMemberTopBottom, levels)) return outlines;
    const double top = levels[0];
    // With a top of 3000 and a bottom of 0 the cut is at 1500; with the bottom unknown and a piece
    // 600 high it is at 3000 - 300 = 2700.
    const double z = levels[1] == kUnknownElevation ? top - (static_cast<double>(piece.top) - piece.bottom) / 2
                                                    : (top + levels[1]) / 2;
    ColumnSteelOutlinesQuery query{static_cast<std::int32_t>(z), &outlines};
    // Whatever a failed query left in the list is dropped.
    if (!owner->entity->GetProperty(kColumnSteelOutlinesAt, &query)) outlines.clear();
    return outlines;
}

} // namespace

// Starts the band inverted, bottom far above top, so that the first y compared by minimum and
// maximum replaces both limits. It has to run before the spans build their outlines, which set the
// band.
void BeamEditForm::ResetBand() {
    BeamEditorState& state = EditorState();
    state.bandBottom = 2147483648.0;
    state.bandTop = -2147483648.0;
}

// Adds room below and above the spans. It runs after the last span outline and before the first
// support, because ClipOutlineToBand cuts the supports at the widened limits.
void BeamEditForm::WidenBand() {
    BeamEditorState& state = EditorState();
    state.bandBottom -= 600.0;
    state.bandTop += 1200.0;
}

// Appends the point where the edge from q to r meets the horizontal line y, by linear
// interpolation: q.y = 0, r.y = 400 and y = 100 give t = -100 / (-100 - 300) = 0.25. The two
// heights must differ or the division is by zero; the caller ensures this by calling it just for
// ends of different classes.
void BeamEditForm::BandCrossing(const sys::Point2d& q, const sys::Point2d& r, int y, std::vector<sys::Point2d>& out) {
    const double t = (q.y - y) / ((q.y - y) - (r.y - y));
    out.push_back(q + (r - q) * t);
}

// Walks the closed ring edge by edge, starting with the one from the last point to the first, and
// appends each start point inside the band plus each crossing of a band line. Class 0 is inside, 1
// is past the top and -1 past the bottom. A ring wholly past one side appends nothing, so callers
// test for an empty result.
void BeamEditForm::ClipOutlineToBand(const std::vector<sys::Point2d>& ring, std::vector<sys::Point2d>& out) {
    if (ring.empty()) return;
    const BeamEditorState& state = EditorState();
    // The cut lines lie inside the band: limits of -800 and 1500 give lines at -789 and 1300.
    const int topLine = static_cast<int>(state.bandTop) - 200;
    const int bottomLine = static_cast<int>(state.bandBottom) + 11;
    for (std::size_t i = 0; i < ring.size(); ++i) {
        const sys::Point2d& q = ring[(i + ring.size() - 1) % ring.size()];
        const sys::Point2d& r = ring[i];
        const int cq = state.ClassifyY(q.y);
        const int cr = state.ClassifyY(r.y);
        if (cq == 0) out.push_back(q);
        if ((cq == 1 && cr != 1) || (cq == 0 && cr == 1)) BandCrossing(q, r, topLine, out);
        if ((cq != -1 && cr == -1) || (cq == -1 && cr != -1)) BandCrossing(q, r, bottomLine, out);
        // An edge rising through the whole band must give its bottom crossing before its top one,
        // so this case comes after the bottom test. A falling edge gets top then bottom from the
        // two tests above. Swapping them would make the outline cross itself.
        if (cq == -1 && cr == 1) BandCrossing(q, r, topLine, out);
    }
}

// Shortens a wide first or last support to the 2000 nearest the beam. A left support from -3000 to
// 0 gets its edge at -2000: the box from -3300 to -2000 is cut away and the start point moves to
// -2000. The extra 300 carries the box past the outer side. Supports narrower than 2000 stay
// whole.
void BeamEditForm::TrimEndSupport(QuickPillarShape& support, bool left) {
    const double w = std::abs(support.Right() - support.Left());
    if (w < 2000.0) return;
    if (left) {
        const double edge = support.Right() - 2000.0;
        support.outlines = CutAway(support.outlines, support.Left() - 300.0, edge);
        support.startPoint.x = edge;
    } else {
        const double edge = support.Left() + 2000.0;
        support.outlines = CutAway(support.outlines, edge, support.Right() + 300.0);
        support.endPoint.x = edge;
    }
}

// Turns each piece's plan outline, and the steel sections of a steel column, into layout
// coordinates and clips them to the band. Origin, direction and the widened band must be final by
// now. Steel goes to its own list, so it has no part in the extent PlaceSupportShape measures.
void BeamEditForm::BuildSupportOutlines(QuickPillarShape& support, const std::vector<SupportPart*>& pieces) {
    for (const SupportPart* piece : pieces) {
        if (piece == nullptr) continue;
        std::vector<sys::Point2d> ring;
        for (const sys::Point2d& p : piece->vertices) ring.push_back(ToLocal(p));
        std::vector<sys::Point2d> clipped;
        ClipOutlineToBand(ring, clipped);
        if (!clipped.empty()) support.outlines.push_back(std::move(clipped));
        for (std::vector<sys::Point2d>& line : SteelOutlines(*piece)) {
            std::vector<sys::Point2d> local;
            for (const sys::Point2d& p : line) local.push_back(ToLocal(p));
            std::vector<sys::Point2d> kept;
            ClipOutlineToBand(local, kept);
            if (!kept.empty()) support.steelLines.push_back(std::move(kept));
        }
    }
}

void BeamEditForm::PlaceSupportShape(const std::vector<QuickKuaShape*>& spans, QuickPillarShape& support, int i,
                                     bool firstStart, bool left) {
    // Both extremes start beyond any coordinate. A support with no outlines therefore fails the
    // comparisons below and, at an end of the beam, keeps zero width.
    double lowest = std::numeric_limits<double>::max();
    double highest = std::numeric_limits<double>::lowest();
    for (const auto& ring : support.outlines)
        for (const sys::Point2d& p : ring) lowest = std::min(lowest, p.x), highest = std::max(highest, p.x);
    // Between two spans the support fills the gap from the previous span's end to this span's
    // start, whatever its outlines measure.
    if (left && i > 0) {
        support.startPoint = spans[static_cast<std::size_t>(i - 1)]->endPoint;
        support.endPoint = spans[static_cast<std::size_t>(i)]->startPoint;
    } else if (left) {
        // At the beam's start the support ends where the first span begins and reaches left to its
        // outline: a lowest x of -400 against a span start of 0 gives -400 to 0. The last support
        // mirrors this to the right.
        support.endPoint = spans.front()->startPoint;
        support.startPoint = support.endPoint;
        if (!firstStart && lowest < support.endPoint.x) support.startPoint.x = lowest;
    } else {
        support.startPoint = spans.back()->endPoint;
        support.endPoint = support.startPoint;
        if (highest > support.startPoint.x && highest != std::numeric_limits<double>::lowest())
            support.endPoint.x = highest;
    }
}

// Resets the editor for one beam, then loads its bars and lays it out. BuildLayout reads the beam
// from helpDraw and the context from CurrentEditorContext, so both are set first.
void BeamEditForm::LoadBeam(BeamCalcContext* context, ZrdFoucs* beam, sys::Transaction& transaction) {
    BeamEditorState& state = EditorState();
    state.editor = this;
    // This value marks the label position as unset; BuildLayout replaces it from the first support
    // or, without one, with -100.
    state.labelX = 2147483647.0;
    helpDraw.Clear();
    // These two lists run in parallel by index and must be emptied together. Recalculate still
    // reads them after its own Clear, so they are cleared separately here.
    helpDraw.keptEntities.clear();
    helpDraw.keptIsHanger.clear();
    beamHandle_ = beam != nullptr ? beam->Handle() : 0;
    CurrentEditorContext() = context;
    helpDraw.beam = beam;
    LoadBars(transaction);
    BuildLayout();
}

// Works in a fixed order: origin and direction, spans (which set the band), roof profiles, the
// widened band, supports, then bars and rows. Each step uses what the earlier ones stored in
// EditorState, so moving one changes the coordinates of those after it.
void BeamEditForm::BuildLayout() {
    ZrdFoucs* beam = helpDraw.beam;
    BeamCalcContext* context = CurrentEditorContext();
    if (beam == nullptr || beam->SpanCount() == 0) return;
    BeamEditorState& state = EditorState();
    state.mode = 0;
    // Roof spans take precedence over the option bit; without a context the mode stays 0.
    if (context != nullptr) state.mode = context->RoofBeamWithRoofSpans() ? 2 : context->OptionBit0() ? 1 : 0;
    ResetBand();
    helpDraw.AddShape(new QuickFoucsShape(beam));

    // A span's axis: its calculator's centre line (ends moved onto the supports) when the
    // context has one, else the span's own.
    const auto axisOf = [&](int i) {
        // A centre line of fewer than two points counts as none. If the span is missing too, the
        // list stays empty.
        std::vector<sys::Point2d> points;
        if (context != nullptr && static_cast<std::size_t>(i) < context->calculators.size() &&
            context->calculators[static_cast<std::size_t>(i)]->centreLine.size() >= 2)
            points = context->calculators[static_cast<std::size_t>(i)]->centreLine;
        else if (const BeamSpanModel* span = beam->GetSpan(i))
            span->CollectEdgePoints(points, true);
        return points;
    };
    const std::vector<sys::Point2d> first = axisOf(0);
    // Without two points there is no direction to lay anything out along, so the layout stops
    // here.
    if (first.size() < 2) return;
    state.origin = first.front();
    state.direction = (first[1] - first[0]).Normalized();
    // A bent beam is laid out along the direction most of its length runs in.
    beam->AxisDirection(&state.direction);
    // The rebar tools' plane (the plan views' axes) is the same.
    CurrentEditorPlane() = {state.origin, state.direction};

    // Spans and supports share one counter: three spans take 0 to 2 and the first support takes 3.
    int serial = 0;
    // Plain pointers for reaching neighbours by index. The objects belong to spanShapes until they
    // are handed to the canvas, and the pointers are still used after that.
    std::vector<QuickKuaShape*> spans;
    std::vector<std::unique_ptr<QuickKuaShape>> spanShapes;
    std::vector<std::unique_ptr<QuickPillarShape>> supportShapes;
    for (int i = 0; i < beam->SpanCount(); ++i) {
        auto shape = std::make_unique<QuickKuaShape>(serial++);
        std::wstring name;
        if (const BeamSpanModel* span = beam->GetSpan(i)) {
            span->SpanName(name, beam, i);
            shape->leftCantilever = span->GetSpanKind() == SpanKind::LeftCantilever;
            shape->rightCantilever = span->GetSpanKind() == SpanKind::RightCantilever;
            shape->LoadAnnotations(*span);
        }
        shape->SetName(name, 9);
        // A span that continues over joined segments is laid out along the whole run; its
        // own axis stays with it as the second list.
        const BeamRebarCalculator* calculator =
            context != nullptr && static_cast<std::size_t>(i) < context->calculators.size()
                ? context->calculators[static_cast<std::size_t>(i)].get()
                : nullptr;
        std::vector<sys::Point2d> joined;
        if (calculator != nullptr && !calculator->members.empty()) calculator->JoinedAxis(joined);
        if (joined.size() >= 2) {
            for (const sys::Point2d& p : joined) shape->axis.push_back(ToLocal(p));
            for (const sys::Point2d& p : axisOf(i)) shape->ownAxis.push_back(ToLocal(p));
        } else {
            for (const sys::Point2d& p : axisOf(i)) shape->axis.push_back(ToLocal(p));
        }
        // The calculator's section width wins over the beam's notation when it is not 0: 300 in
        // the notation and 250 in the calculator give 250. If the outcome is not positive, the
        // outline is built with the unknown-width value.
        int width = beam->notation.Section.width;
        if (context != nullptr && static_cast<std::size_t>(i) < context->calculators.size() &&
            context->calculators[static_cast<std::size_t>(i)]->section.width != 0)
            width = context->calculators[static_cast<std::size_t>(i)]->section.width;
        shape->BuildOutline(width > 0 ? width : QuickKuaShape::kUnknownSectionWidth);
        // A curved span shows its own curved outline; the band stays as the straight one set it.
        if (BeamSpanModel* span = beam->GetSpan(i); span != nullptr && span->HasArcSegment()) {
            std::vector<sys::Point2d> edge;
            span->ArcEdgePoints(edge, beam);
            // Fewer than three points make no closed outline, so the straight one stays.
            if (edge.size() >= 3) {
                std::vector<sys::Point2d> local;
                for (const sys::Point2d& p : edge) local.push_back(ToLocal(p));
                shape->outlines = {std::move(local)};
            }
        }
        spans.push_back(shape.get());
        spanShapes.push_back(std::move(shape));
    }
    // Cleared in every mode, so a roof layout's values do not linger into the next one.
    state.profileTop = state.profileBottom = 0.0;
    if (state.mode == 2 && context != nullptr) {
        // The spans along their top profiles, the highest elevation at the band's bottom
        // lowered by 600.
        state.bandBottom -= 600.0;
        double top = -1e300;
        double bottom = 1e300;
        for (const auto& c : context->calculators)
            if (c != nullptr && c->span != nullptr)
                for (const sys::Point3d& p : c->span->topProfile) top = std::max(top, p.z), bottom = std::min(bottom, p.z);
        // The extremes start inverted, so this holds only once at least one profile point was
        // found.
        if (top >= bottom) {
            const double y0 = state.bandBottom;
            for (std::size_t i = 0; i < spans.size() && i < context->calculators.size(); ++i) {
                const BeamRebarCalculator* c = context->calculators[i].get();
                if (c == nullptr || c->span == nullptr) continue;
                std::vector<sys::Point2d> profile;
                // Heights are taken relative to the highest point: with a top of 6200, an
                // elevation of 5000 becomes -1200.
                for (const sys::Point3d& p : c->span->topProfile)
                    profile.emplace_back(ToLocal(sys::Point2d(p.x, p.y)).x, p.z - top);
                spans[i]->ApplyProfile(y0, profile, c->section.MinHeight());
            }
            // Subtracting profileTop from an elevation gives its y on the canvas. With top 6200
            // and y0 -900 it is 7100, and 6200 - 7100 is -900 again.
            state.profileTop = top - y0;
            state.profileBottom = bottom - y0;
        }
    }
    // The plan views draw their bars' heights against the same base as the spans' profiles.
    CurrentEditorPlane().viewMode = state.mode;
    CurrentEditorPlane().elevationBase = state.mode == 2 ? state.profileTop : 0.0;
    WidenBand();

    // Supports from the context's span ends; a piece shared by two spans makes one support.
    if (context != nullptr && context->calculators.size() == spans.size()) {
        const auto& calcs = context->calculators;
        const bool firstStart = calcs.front()->leftEnd.parts.empty();
        for (std::size_t i = 0; i < calcs.size(); ++i) {
            if (!calcs[i]->leftEnd.parts.empty()) {
                // A copy, so that merging in the previous span's right-end pieces leaves the
                // calculator's own list alone. Left pieces A, B and right pieces B, C become A, B,
                // C.
                std::vector<SupportPart*> pieces = calcs[i]->leftEnd.parts;
                if (i > 0)
                    for (SupportPart* piece : calcs[i - 1]->rightEnd.parts)
                        if (std::find(pieces.begin(), pieces.end(), piece) == pieces.end()) pieces.push_back(piece);
                auto support = std::make_unique<QuickPillarShape>(serial++);
                BuildSupportOutlines(*support, pieces);
                PlaceSupportShape(spans, *support, static_cast<int>(i), firstStart, true);
                if (i == 0) {
                    // Trimming follows placing, which would otherwise overwrite the shortened
                    // start point. The row labels then go 100 to the left of the trimmed support.
                    TrimEndSupport(*support, true);
                    state.labelX = support->Left() - 100.0;
                    support->endKind = QuickPillarShape::kStartSupport;
                }
                // Each span records the far side of its supports, so its two edges reach across
                // them.
                spans[i]->leftSupportEdge = support->Left();
                if (i > 0) spans[i - 1]->rightSupportEdge = support->Right();
                supportShapes.push_back(std::move(support));
            }
            // Only the last span makes a support from its right end; an inner right end was merged
            // into the next span's left one.
            if (i + 1 == calcs.size() && !calcs[i]->rightEnd.parts.empty()) {
                auto support = std::make_unique<QuickPillarShape>(serial++);
                support->endKind = QuickPillarShape::kEndSupport;
                BuildSupportOutlines(*support, calcs[i]->rightEnd.parts);
                PlaceSupportShape(spans, *support, static_cast<int>(i), firstStart, false);
                TrimEndSupport(*support, false);
                spans[i]->rightSupportEdge = support->Right();
                supportShapes.push_back(std::move(support));
            }
        }
    }
    if (state.labelX == 2147483647.0) state.labelX = -100.0;
    // Names count from 1 in the order of creation, from the beam's start to its end.
    for (std::size_t k = 0; k < supportShapes.size(); ++k)
        supportShapes[k]->SetName(L"支座" + std::to_wstring(k + 1), 19);
    for (auto& shape : spanShapes) helpDraw.AddShape(shape.release());
    for (auto& shape : supportShapes) helpDraw.AddShape(shape.release());
    if (beam != nullptr) {
        for (const ZrdFoucs::DimensionLine& ruler : beam->dimensionLines) {
            const sys::Point2d points[3] = {ruler.a, ruler.b, ruler.c};
            helpDraw.AddShape(new QuickBiaoChiShape(points));
        }
        helpDraw.rulersOnCanvas = true;
    }
    if (context != nullptr && !spans.empty())
        helpDraw.MarkPartitions(context->partitionEdges, spans.front()->Left(), spans.back()->Right());
    for (const sys::Entity* bar : bars_)
        if (bar != nullptr) helpDraw.MakeBarShapes(*bar);
    // The kept bars are offered once the stirrup shapes that can take them exist, and the rows are
    // arranged last, when all shapes are on the canvas.
    helpDraw.OfferKeptGroupBars();
    helpDraw.EnsurePlanViews();
    helpDraw.ArrangeRows(false);
}

} // namespace korvath
