// The cap editor's five bar shapes: plan and section drawing, grips, texts.
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/editor/draw_cap_label.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/common/typed_refusal.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_action.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

// Red is for the bars, green for the texts of a selected shape, and grey for the other bars of a
// selected row.
constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kGrey = 0x808080;
// A bar drawn as a band of its drawn diameter around its centre line, bent round the inner
// radius.
constexpr double kBarWidth = 12.0;
constexpr double kBendRadius = 5.0;

// A length typed over a bar's text: the whole number the text begins with, 0 when there is none,
// nothing said when it is taken. The end keeps the lengths of a bar summed within the 32 bits
// they are kept in, so one past 1000000000 either way is refused on the prompt line, and a row
// of no length is too: it would lose its direction, which no grip or later length gives back.
// A refused text changes nothing and makes no undo step.
bool ReadBarLength(const wchar_t* field, const wchar_t* text, std::int32_t* length) {
    // Two lengths at this bound add up to 2000000000, still under the 2147483647 that 32 bits
    // hold.
    constexpr std::int32_t kMostBarLength = 1000000000;
    return TakeLeadingInteger(field, text, -kMostBarLength, kMostBarLength, length);
}

// The length given back is written only on success, so a caller that gets false still holds its
// old value. Negative numbers pass; zero is refused here and not in ReadBarLength, because a leg,
// a return or a height may be zero while a row may not.
bool ReadRowLength(const wchar_t* text, std::int32_t* length) {
    std::int32_t read = 0;
    if (!ReadBarLength(L"长度", text, &read)) return false;
    if (read == 0) {
        SayTypedZero(L"长度", text != nullptr ? text : L"");
        return false;
    }
    *length = read;
    return true;
}

// A grip's handle is a small number stored in the pointer itself, not an address, so it must never
// be dereferenced. GripData packs the number and GripId unpacks it; going through intptr_t keeps
// the cast valid where pointers are wider than int.
int GripId(void* grip) { return static_cast<int>(reinterpret_cast<std::intptr_t>(grip)); }
void* GripData(int id) { return reinterpret_cast<void*>(static_cast<std::intptr_t>(id)); }

// Hooks only where a bar has them (the hoops' codes); the rest end plainly.
void DrawBar(sys::QuickDraw::IRender* r, const std::vector<sys::PolyVertex>& line, int startHook = 0,
             int endHook = 0) {
    // One point or none gives no segment to draw, so an empty path from a bar is simply skipped.
    if (line.size() < 2) return;
    sys::FillPolygon(r, line.data(), static_cast<int>(line.size()), startHook, endHook, kBendRadius, kBarWidth,
                     false);
}

// Takes plain points for the section drawings, turns each into a vertex and passes them to the
// overload above without hooks.
void DrawBar(sys::QuickDraw::IRender* r, const std::vector<sys::Point2d>& path) {
    std::vector<sys::PolyVertex> line;
    line.reserve(path.size());
    for (const sys::Point2d& p : path) line.emplace_back(p);
    DrawBar(r, line);
}

// Where the line through a and b meets the line through c and d; false when parallel.
bool CrossLines(const sys::Point2d& a, const sys::Point2d& b, const sys::Point2d& c, const sys::Point2d& d,
                sys::Point2d& at) {
    // Writes the first line as a + r * k and solves for k by crossing with s. With a (0, 0), b
    // (10, 0), c (4, -1) and d (4, 1), the divisor is 20 and the numerator 8, so k is 0.4 and the
    // lines meet at (4, 0). The point may lie outside both segments, which the callers count on
    // when they extend a bar to a cover line.
    const sys::Point2d r = b - a, s = d - c;
    const double den = r.Cross(s);
    // Two equal points give a zero direction and end here as well, before the division. The output
    // point is left as it was, so callers must test the result first.
    if (std::fabs(den) < 1e-12) return false;
    at = a + r * ((c - a).Cross(s) / den);
    return true;
}

// These overloads make the label texts. Each spec is formatted into a zeroed buffer, so the text
// is empty, not random, should nothing be written.
std::wstring Text(int value) { return std::to_wstring(value); }
std::wstring Text(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity + 8] = {};
    spec.Format(buffer, true);
    return buffer;
}
std::wstring Text(const sys::RebarCountSpec& spec) {
    wchar_t buffer[sys::RebarCountSpec::kFormatCapacity + 8] = {};
    spec.Format(buffer, true);
    return buffer;
}
std::wstring Text(const sys::GradeDiameter& spec) {
    wchar_t buffer[32] = {};
    spec.Format(buffer, true);
    return buffer;
}

// The section's frame: the edited cap's plan box (the slab top at its max.y) and height, and
// the level of the lowest bars over the panel's underside.
struct SectionFrame {
    // Stays false until FrameOf has found a cap with a plan box that isn't empty; the other fields
    // mean nothing before that.
    bool valid = false;
    sys::Bound2d box;
    double height = 0;
    double barLevel = 0;
};

// A valid frame also proves that the canvas and its cap exist, so callers use both without testing
// again once they have checked the flag.
SectionFrame FrameOf(const ZhuMao_Quick* canvas) {
    SectionFrame f;
    const CZhuMao_ZuJian* cap = canvas != nullptr ? canvas->Cap() : nullptr;
    if (cap == nullptr || !cap->GetProperty(2, &f.box) || f.box.IsEmpty()) return f;
    f.height = f.box.Height();
    // The cap's stored panel height is only the fallback. The canvas's own data is preferred, and
    // if reading it throws, the stored value stays and the drawing goes on.
    int panelHeight = cap->data.panelHeight;
    try {
        panelHeight = canvas->GetData().panelHeight;
    } catch (...) {
    }
    // With the slab top at 5000, a slab of 250, a panel of 300 and a bottom cover of 40, the bars
    // lie at 5000 - 250 - 300 + 40 = 4490.
    f.barLevel = f.box.max.y - cap->data.slabThickness - panelHeight + canvas->BottomCover();
    f.valid = true;
    return f;
}

// Dots at 0, s, 2s, … within span, and span itself when what is left over is more than the
// rounding share of a spacing; a spacing of 0 draws only the two ends.
void DrawBarDots(sys::QuickDraw::IRender* r, double x0, double y0, double span, int spacing) {
    std::vector<double> at;
    // A spacing of zero must not reach the loop below, which would never advance.
    if (spacing <= 0) {
        at = {0, span};
    } else {
        double x = 0;
        for (; x <= span; x += spacing) at.push_back(x);
        // The product is cut to a whole number. For a span of 1000 at spacing 300 the dots stand
        // at 0, 300, 600 and 900 with 100 left over: a threshold of 5 makes the share 150 and adds
        // nothing, a threshold of 2 makes it 60 and adds a dot at 1000.
        const double share = static_cast<int>(spacing * GetCountRoundingThreshold() * 0.1);
        // A negative span leaves the list empty, and then nothing is drawn.
        if (!at.empty() && span - at.back() > share) at.push_back(span);
    }
    for (std::size_t i = 0; i < at.size(); ++i) {
        double x = x0 + at[i];
        // The first and last dots move 15 inward, so that with their radius of 10 they stay within
        // the ends of the bar. A lone dot counts as the first.
        if (i == 0) x += 15;
        else if (i + 1 == at.size()) x -= 15;
        const sys::Point2d c(x, y0 + 15);
        r->FillCircle(c, 10);
    }
}

// Grip moves shared by the two row shapes.
template <typename RowBar>
void MoveRowGrip(RowBar& bar, double& t, int id, const sys::Point2d& offset) {
    // The grip numbers are those RowGrips hands out, so the two functions must change together.
    // Only the first row is edited, as only that one is shown with grips.
    if (bar.rows.empty()) return;
    CZM_BarRow& row = bar.rows.front();
    // Both directions are taken before anything moves. Ends slide along the row by the part of the
    // drag that lies along it, and the other grips use the part along the normal, so a slanted
    // drag never turns the row.
    const sys::Point2d d = (row.end - row.start).Normalized();
    const sys::Point2d n = row.Normal();
    const double k = offset.Dot(n);
    switch (id) {
    case 1: row.start = row.start + d * offset.Dot(d); break;
    case 2: row.end = row.end + d * offset.Dot(d); break;
    case 3:
        // The share changes by the drag over the spread: 500 across a spread of 2000 adds 0.25. A
        // row without spread has nowhere to slide to, and the test also avoids dividing by zero.
        if (row.spread != 0) t += k / row.spread;
        // A share past either end is put back a little inside it, at 0.05 or 0.95, not on the edge
        // itself; exactly 0 or 1 is kept.
        if (t < 0) t = 0.05;
        if (t > 1) t = 0.95;
        break;
    case 4:
        // The near edge moves while the far edge stays put, which is why the spread loses what the
        // ends gain. From a spread of 2000, a move of 300 leaves 1700, and 300 + 1700 is still
        // 2000. Cutting to a whole number can shift the far edge by less than one unit.
        row.start = row.start + n * k;
        row.end = row.end + n * k;
        row.spread = static_cast<std::int32_t>(row.spread - k);
        break;
    // The far edge alone moves here; the row's ends stay.
    case 5: row.spread = static_cast<std::int32_t>(row.spread + k); break;
    default: break;
    }
}

template <typename RowBar>
void RowGrips(const RowBar& bar, double t, sys::QuickDraw::IGripList* grips) {
    // Grips 1 to 3 sit on the bar as shown, at the share t across the spread, while 4 and 5 mark
    // the middle of the near and far edges. They must use the same shift as PushShownRowPlace, or
    // the grips would leave the drawn bar.
    if (grips == nullptr || bar.rows.empty()) return;
    const CZM_BarRow& row = bar.rows.front();
    const sys::Point2d n = row.Normal();
    const sys::Point2d o = n * (row.spread * t);
    const sys::Point2d mid = sys::Point2d::MidPoint(row.start, row.end);
    grips->Add(row.start + o, GripData(1), false);
    grips->Add(row.end + o, GripData(2), false);
    grips->Add(row.start + o + (row.end - row.start) * 0.5, GripData(3), false);
    grips->Add(mid, GripData(4), false);
    grips->Add(mid + n * row.spread, GripData(5), false);
}

// The row length text (5) of the two row shapes: the row takes that length, in its direction.
template <typename RowBar>
void SetRowLength(RowBar& bar, std::int32_t length) {
    if (bar.rows.empty()) return;
    CZM_BarRow& row = bar.rows.front();
    // The start stays fixed and the end moves: a row from (0, 0) to (0, 3000) given 4500 ends at
    // (0, 4500). The direction is read from the old end, so a row of no length could not be
    // restored by this step.
    row.end = row.start + (row.end - row.start).Normalized() * length;
}

// The spacing text (6) of the two row shapes, taken only as a whole notation.
template <typename RowBar>
void RowText(RowBar& bar, std::uint64_t id, const wchar_t* text) {
    // Other ids fall through without effect, so the two SetText methods may pass on what they
    // don't handle themselves.
    if (bar.rows.empty() || id != 6) return;
    const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(text != nullptr ? text : L"");
    // A text that does not parse leaves the former spacing in place.
    if (spec.IsValid()) bar.barSpec = spec;
}

// The layers of a drop-panel stirrup of count c between the panel's underside plus the cover
// and 50 under the slab.
std::vector<std::int32_t> PanelHoopLayers(int count, int topLevel, int panelHeight, int bottomCover) {
    // With a top level of 3000, a panel of 300 and a cover of 40, the base is 2740 and the range
    // 210. One stirrup lands in the middle at 2845; four get a step of 70 and lie at 2740, 2810,
    // 2880 and 2950, the last one 50 under the slab.
    const int base = topLevel - panelHeight + bottomCover;
    const int range = panelHeight - bottomCover - 50;
    std::vector<std::int32_t> layers;
    if (count == 1) {
        layers.push_back(static_cast<std::int32_t>(base + 0.5 * range));
    } else if (count > 1) {
        // Whole-number division drops the remainder, so the top layer may fall slightly short: a
        // range of 200 for four layers steps by 66 and ends at 198. A count of one is handled
        // apart because it would divide by zero here, and zero gives no layers.
        const int step = range / (count - 1);
        for (int i = 0; i < count; ++i) layers.push_back(base + i * step);
    }
    return layers;
}

void OutlineGrips(const std::vector<sys::PolyVertex>& outline, sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    // Numbers start at 1, one more than the vertex's index; MoveOutlineVertex takes the one off
    // again.
    for (std::size_t i = 0; i < outline.size(); ++i)
        grips->Add(outline[i].point, GripData(static_cast<int>(i) + 1), false);
}

void MoveOutlineVertex(std::vector<sys::PolyVertex>& outline, int id, const sys::Point2d& offset) {
    // The test for less than 1 has to come before the cast, since a negative number would turn
    // into a huge unsigned one.
    if (id < 1 || static_cast<std::size_t>(id) > outline.size()) return;
    sys::PolyVertex& v = outline[static_cast<std::size_t>(id - 1)];
    // The vertex is built anew with its second value at zero, so whatever it held there before the
    // drag is dropped.
    v = sys::PolyVertex(v.point + offset, 0.0f);
}


// A row bar drawn again in the section under the plan: the path pathOf gives through the two
// side-cover points at the bar level, and its dots at its spacing between them.
template <typename PathOf>
void DrawRowInSection(sys::QuickDraw::IRender* r, const ZhuMao_Quick* canvas, int spacing, PathOf pathOf) {
    const SectionFrame f = FrameOf(canvas);
    if (!f.valid) return;
    const int side = canvas->SideCover();
    r->SetColor(kRed);
    r->PushMatrix();
    // The section reuses the plan's coordinates and is only shifted down by the box height and
    // 1000 more. A box from 0 to 2000 has its slab top moved from 2000 to -1000, clear of the
    // plan.
    r->Translate(0, -f.height - 1000);
    const sys::Point2d a(f.box.min.x + side, f.barLevel), b(f.box.max.x - side, f.barLevel);
    DrawBar(r, pathOf(a, b));
    // The span equals the distance from a to b, so the dots and the path share the same ends.
    DrawBarDots(r, a.x, f.barLevel, f.box.Width() - 2.0 * side, spacing);
    r->PopMatrix();
}

// A row shape shows its plan bar in red at the share t across its first row's spread: the
// matrix is pushed and moved there, for the caller to pop. Gives the row's normal, the
// direction of the spread.
template <typename Bar>
sys::Point2d PushShownRowPlace(sys::QuickDraw::IRender* r, const Bar& bar, double t) {
    // The bar must have at least one row, which the Draw methods check first. A spread of 2000 at
    // a share of 0.25 shifts the drawing by 500 along the normal.
    const sys::Point2d n = bar.RowNormal(0);
    r->SetColor(kRed);
    r->PushMatrix();
    const sys::Point2d shift = n * (bar.rows.front().spread * t);
    r->Translate(shift.x, shift.y);
    return n;
}

} // namespace

// ---- ZhuMao_Sp_Shape ----

void ZhuMao_Sp_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    if (r == nullptr || bar.rows.empty()) return;
    const CZM_BarRow& row = bar.rows.front();
    // The normal is kept because the grey bars further down are shifted along it too.
    const sys::Point2d n = PushShownRowPlace(r, bar, t);
    std::vector<sys::PolyVertex> path;
    bar.PlanPath(row.start, row.end, path, false);
    DrawBar(r, path);
    if (selected) {
        std::vector<sys::PolyVertex> full;
        bar.PlanPath(row.start, row.end, full, true);
        // The labels rely on the order of the full path: start return, start leg, row, end leg,
        // end return, which takes six points. A shorter path is drawn without texts.
        if (full.size() >= 6) {
            const sys::Point2d p0 = full[0].point, p1 = full[1].point, p2 = full[2].point, p3 = full[3].point,
                               p4 = full[4].point, p5 = full[5].point;
            const sys::Point2d u = (p3 - p2).Normalized();
            r->SetColor(kGreen);
            // The last argument of each label is the id that SetText receives when that text is
            // edited, so the numbers 1 to 6 must agree in both places.
            DrawCapLabel(r, Text(bar.startReturn), p0, p1, 1, 1);
            DrawCapLabel(r, Text(bar.endReturn), p4, p5, 1, 2);
            DrawCapLabel(r, Text(bar.startLeg), p2, p2 + u * 300, 1, 3);
            DrawCapLabel(r, Text(bar.endLeg), p3, p3 - u * 300, 1, 4);
            // Adding 0.5 before the cut rounds to the nearest whole number: 2999.6 shows as 3000.
            DrawCapLabel(r, Text(static_cast<int>((p3 - p2).Length() + 0.5)), p2, p3, 1, 5);
            DrawCapLabel(r, Text(bar.barSpec), p3, p2, 9, 6);
        }
    }
    // The shown place has to be popped before the grey bars are drawn, because their offsets count
    // from the row itself; otherwise each would be shifted by the share of the spread as well.
    r->PopMatrix();
    if (selected && bar.barSpec.Spacing() > 0) {
        std::vector<std::vector<double>> offsets;
        bar.BarOffsets(offsets);
        r->SetColor(kGrey);
        // Only the first row's list is used, matching the path, which was built from that row.
        if (!offsets.empty()) {
            for (double o : offsets.front()) {
                r->PushMatrix();
                r->Translate(n.x * o, n.y * o);
                DrawBar(r, path);
                r->PopMatrix();
            }
        }
    }
    // The legs rise from the bar level and the returns run outward from their tops. With a at (40,
    // 4490), a start leg of 200 and a start return of 100, the path begins (-60, 4690), (40,
    // 4690), (40, 4490). This is drawn whether or not the shape is selected.
    DrawRowInSection(r, Canvas(), bar.barSpec.Spacing(), [&](const sys::Point2d& a, const sys::Point2d& b) {
        return std::vector<sys::Point2d>{{a.x - bar.startReturn, a.y + bar.startLeg}, {a.x, a.y + bar.startLeg}, a,
                                         b, {b.x, b.y + bar.endLeg}, {b.x + bar.endReturn, b.y + bar.endLeg}};
    });
}

void ZhuMao_Sp_Shape::GetGrips(sys::QuickDraw::IGripList* grips) { RowGrips(bar, t, grips); }

void ZhuMao_Sp_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int, sys::QuickDraw* canvas) {
    Edit(canvas, [&] { MoveRowGrip(bar, t, GripId(grip), offset); });
}

void ZhuMao_Sp_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    // The table is indexed by the text id less one. A null target marks the row length, which
    // isn't stored as a number but applied by moving the row's end.
    const struct {
        const wchar_t* field;
        std::int32_t* kept;
    } lengths[] = {{L"起点弯折", &bar.startReturn},
                   {L"终点弯折", &bar.endReturn},
                   {L"起点竖段", &bar.startLeg},
                   {L"终点竖段", &bar.endLeg},
                   {L"长度", nullptr}};
    if (id < 1 || id > 5) {
        Edit(canvas, [&] { RowText(bar, id, text); });
        return;
    }
    const auto& at = lengths[id - 1];
    std::int32_t length = 0;
    // Reading comes before Edit, so a refused text returns without opening an edit.
    if (!(at.kept != nullptr ? ReadBarLength(at.field, text, &length) : ReadRowLength(text, &length))) return;
    Edit(canvas, [&] {
        if (at.kept != nullptr)
            *at.kept = length;
        else
            SetRowLength(bar, length);
    });
}

// ---- ZhuMao_Long_Shape ----

void ZhuMao_Long_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    if (r == nullptr || bar.rows.empty()) return;
    const CZM_BarRow& row = bar.rows.front();
    PushShownRowPlace(r, bar, t);
    std::vector<sys::PolyVertex> q;
    // The outline is taken at the row's own place; the pushed matrix carries it to the shown one.
    bar.StirrupOutline(row.start, row.end, q);
    DrawBar(r, q);
    // The labels use the side from the third point to the fourth as the row's length, hence the
    // need for four points.
    if (selected && q.size() >= 4) {
        const sys::Point2d u = (q[3].point - q[2].point).Normalized();
        r->SetColor(kGreen);
        DrawCapLabel(r, Text(bar.height), q[2].point, q[2].point + u * 300, 1, 1);
        DrawCapLabel(r, Text(static_cast<int>((q[3].point - q[2].point).Length() + 0.5)), q[2].point, q[3].point, 1, 5);
        DrawCapLabel(r, Text(bar.barSpec), q[3].point, q[2].point, 9, 6);
    }
    r->PopMatrix();
    // The stirrup shows as a closed rectangle standing on the bar level, so the first point is
    // repeated at the end. A height of 400 over a level of 4490 puts its top at 4890.
    DrawRowInSection(r, Canvas(), bar.barSpec.Spacing(), [&](const sys::Point2d& a, const sys::Point2d& b) {
        return std::vector<sys::Point2d>{a, b, {b.x, b.y + bar.height}, {a.x, a.y + bar.height}, a};
    });
}

void ZhuMao_Long_Shape::GetGrips(sys::QuickDraw::IGripList* grips) { RowGrips(bar, t, grips); }

void ZhuMao_Long_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int, sys::QuickDraw* canvas) {
    Edit(canvas, [&] { MoveRowGrip(bar, t, GripId(grip), offset); });
}

void ZhuMao_Long_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    // Only the height and the row length are numbers to read before the edit; the spacing text
    // goes to RowText.
    if (id != 1 && id != 5) {
        Edit(canvas, [&] { RowText(bar, id, text); });
        return;
    }
    std::int32_t length = 0;
    if (!(id == 1 ? ReadBarLength(L"高度", text, &length) : ReadRowLength(text, &length))) return;
    Edit(canvas, [&] {
        if (id == 1)
            bar.height = length;
        else
            SetRowLength(bar, length);
    });
}

// ---- ZhuMao_SpGu_Shape ----

namespace {

// The section of a hoop shape: levels counted from the floor bottom land on the section.
bool PushHoopSection(sys::QuickDraw::IRender* r, const ZhuMao_Quick* canvas) {
    // The caller must pop the matrix when this returns true, and must not when it returns false,
    // as nothing was pushed then.
    const SectionFrame f = FrameOf(canvas);
    if (!f.valid) return false;
    const CZhuMao_ZuJian* cap = canvas->Cap();
    r->PushMatrix();
    r->Translate(0, -f.height - 1000);
    // This second shift puts the cap's top level on the slab's underside. With the slab top at
    // 5000, a slab of 250 and a top level of 3000 it is 4750 - 3000 = 1750, so a layer at 2740 is
    // drawn at 4490, the same height FrameOf gives the lowest bars.
    r->Translate(0, static_cast<int>(f.box.max.y - cap->data.slabThickness) - cap->TopLevel());
    return true;
}

} // namespace

void ZhuMao_SpGu_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    // Two points are needed not just for the band but also for the label, which is set along the
    // first side.
    if (r == nullptr || bar.outlines.empty() || bar.outlines.front().size() < 2) return;
    const std::vector<sys::PolyVertex>& outline = bar.outlines.front();
    r->SetColor(kRed);
    DrawBar(r, outline, bar.startHook, bar.endHook);
    if (PushHoopSection(r, Canvas())) {
        std::vector<std::vector<sys::PolyVertex>> lines;
        bar.ElevationLines(lines);
        for (const auto& line : lines) DrawBar(r, line);
        r->PopMatrix();
    }
    if (selected) {
        sys::RebarCountSpec spec;
        spec.SetSpec(bar.gradeDiameter.grade, bar.gradeDiameter.Diameter());
        // The count isn't stored with the bar; it is the number of layers. SetText goes the other
        // way and makes the layers from the typed count.
        spec.count = static_cast<std::uint16_t>(bar.layers.size());
        r->SetColor(kGreen);
        DrawCapLabel(r, Text(spec), outline[0].point, outline[1].point, 1, 1);
    }
}

void ZhuMao_SpGu_Shape::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (!bar.outlines.empty()) OutlineGrips(bar.outlines.front(), grips);
}

void ZhuMao_SpGu_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int, sys::QuickDraw* canvas) {
    Edit(canvas, [&] {
        if (!bar.outlines.empty()) MoveOutlineVertex(bar.outlines.front(), GripId(grip), offset);
    });
}

void ZhuMao_SpGu_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    Edit(canvas, [&] {
        if (id != 1) return;
        const sys::RebarCountSpec spec = sys::RebarCountSpec::FromText(text != nullptr ? text : L"");
        // An invalid notation ends the edit before either the diameter or the layers change.
        if (!spec.IsValid()) return;
        // Grade and diameter need no cap, so they are taken even when the layers can't be worked
        // out for want of one.
        bar.gradeDiameter = spec.Spec();
        const ZhuMao_Quick* quick = Canvas();
        const CZhuMao_ZuJian* cap = quick != nullptr ? quick->Cap() : nullptr;
        if (cap == nullptr) return;
        int panelHeight = cap->data.panelHeight;
        try {
            panelHeight = quick->GetData().panelHeight;
        } catch (...) {
        }
        // All layers are replaced by evenly spaced ones, so levels set differently before are lost
        // even if only the diameter was retyped.
        bar.layers = PanelHoopLayers(spec.count, cap->TopLevel(), panelHeight, quick->BottomCover());
    });
}

// ---- ZhuMao_XieGu_Shape ----

void ZhuMao_XieGu_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    if (r == nullptr || bar.outline.size() < 2) return;
    r->SetColor(kRed);
    DrawBar(r, bar.outline, bar.startHook, bar.endHook);
    // Same pairing as for the stirrups: the pop belongs inside the branch, with the push done by
    // the helper.
    if (PushHoopSection(r, Canvas())) {
        sys::Point2d a, b;
        bar.ElevationLine(&a, &b);
        DrawBar(r, {a, b});
        r->PopMatrix();
    }
    if (selected) {
        r->SetColor(kGreen);
        DrawCapLabel(r, Text(bar.gradeDiameter), bar.outline[0].point, bar.outline[1].point, 1, 1);
    }
}

void ZhuMao_XieGu_Shape::GetGrips(sys::QuickDraw::IGripList* grips) { OutlineGrips(bar.outline, grips); }

void ZhuMao_XieGu_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int, sys::QuickDraw* canvas) {
    Edit(canvas, [&] { MoveOutlineVertex(bar.outline, GripId(grip), offset); });
}

void ZhuMao_XieGu_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    Edit(canvas, [&] {
        if (id != 1) return;
        const sys::GradeDiameter spec = sys::GradeDiameter::FromText(text != nullptr ? text : L"");
        // Unreadable text keeps the old grade and diameter.
        if (spec.IsValid()) bar.gradeDiameter = spec;
    });
}

// ---- ZhuMao_XieJin_Shape ----

void ZhuMao_XieJin_Shape::Draw(sys::QuickDraw::IRender* r, bool selected) {
    if (r == nullptr) return;
    std::vector<sys::PolyVertex> ends;
    bar.PlanEnds(ends);
    if (ends.size() < 2) return;
    const sys::Point2d p0 = ends[0].point, p1 = ends[1].point;
    int top = 0, bottom = 0, first = 0, last = 0;
    bar.HookLengths(&top, &bottom, &first, &last);
    r->SetColor(kRed);
    DrawBar(r, {p0, p1});
    // In plan the top hook prolongs the bar beyond its first end, away from the second. For ends
    // at (0, 0) and (1000, 0) and a hook of 150, it runs from (-150, 0) to the first end.
    if (top != 0) DrawBar(r, {p0 - (p1 - p0).Normalized() * top, p0});
    // The section has one fixed place under the plan, so only the selected or current radial shape
    // goes on to draw there; others would lie on top of it.
    if (!selected && !current) return;
    ZhuMao_Quick* quick = Canvas();
    if (quick != nullptr) quick->SetCurrentRadialShape(this);
    const SectionFrame f = FrameOf(quick);
    if (!f.valid) return;
    const CZhuMao_ZuJian* cap = quick->Cap();
    // The column's own box (the cap's plan box is its outer outline's).
    const sys::Bound2d column = quick->ColumnPlanBox();
    if (column.IsEmpty()) return;
    // A copy of the cap's data serves if the canvas throws a std::wstring instead of giving its
    // own.
    ZhuMao_Data p = cap->data;
    try {
        p = quick->GetData();
    } catch (const std::wstring&) {
    }
    // This length is used only for a bar along an upper face, which runs on by it past the end of
    // that face instead of stopping at the column.
    const int lae = QueryLae(quick->SeismicGrade(), quick->ConcreteGrade(), bar.gradeDiameter.grade,
                             bar.gradeDiameter.DiameterInt());
    const double soffit = f.box.max.y - cap->data.slabThickness;
    const double coverLine = f.box.max.y - quick->TopCover();
    std::vector<sys::Point2d> lastRight;
    r->SetColor(kRed);
    r->PushMatrix();
    r->Translate(0, -f.height - 1000);
    // 1 is the left side and -1 the right; multiplying each horizontal step by it mirrors the same
    // geometry.
    for (int side : {1, -1}) {
        const sys::Point2d corner(side > 0 ? f.box.min.x : f.box.max.x, soffit);
        // From the left the bar aims at the column's right face less the cover, and the reverse
        // from the right, so each bar crosses the column before it bends down.
        const double face = side > 0 ? column.max.x - quick->SideCover() : column.min.x + quick->SideCover();
        auto path = [&](const sys::Point2d& p0, const sys::Point2d& p1, bool upperFace) {
            const sys::Point2d d = (p1 - p0).Normalized();
            sys::Point2d n = d.Perpendicular();
            if (n.y < 0) n = -n; // into the concrete above the face
            // The bar's line runs parallel to the concrete face, 50 inside it.
            const sys::Point2d a = p0 + n * 50, b = p1 + n * 50;
            sys::Point2d x, y;
            // The bar's upper bend lies where its line reaches the top cover. For a corner at (0,
            // 4750), a slope of 1000 by 1000 and a cover line at 4970, that is about (-149, 4970).
            // A level face never meets the cover line, and then no bar is drawn.
            if (!CrossLines(a, b, {0, coverLine}, {1, coverLine}, x)) return;
            if (upperFace) y = b + d * lae;
            else if (!CrossLines(a, b, {face, 0}, {face, 1}, y)) return;
            // From the upper bend the top hook runs level, away from the column; from the lower
            // bend the other hook hangs straight down.
            const std::vector<sys::Point2d> bent{x - sys::Point2d(side * top, 0), x, y, y - sys::Point2d(0, bottom)};
            DrawBar(r, bent);
            if (side < 0) lastRight = bent;
        };
        const sys::Point2d step(side * p.slopeWidth, -p.slopeHeight);
        const sys::Point2d panelStep(side * p.panelWidth, -p.panelHeight);
        // Kinds without a slope draw no radial bar in section. Under SlopeAndPanel the face starts
        // at the panel's inner lower corner, hence the panel step first.
        switch (p.kind) {
        case SingleSlope: path(corner, corner + step, false); break;
        case SlopeAndPanel: path(corner + panelStep, corner + panelStep + step, false); break;
        case VariableSlope:
            // With two slopes the bar's name decides which face it follows, so it must match one
            // of the two texts exactly; under another name nothing is drawn.
            if (bar.name == L"上放射筋") path(corner, corner + panelStep, true);
            if (bar.name == L"下放射筋") path(corner + panelStep, corner + panelStep + step, false);
            break;
        default: break;
        }
    }
    r->PopMatrix();
    // The list is empty when no right-hand bar was drawn, and the texts then have nothing to sit
    // on.
    if (!selected || lastRight.size() < 3) return;
    // The matrix is already popped, so the saved points get the section's shift by hand, and it
    // must equal the one pushed above.
    const sys::Point2d down(0, -f.height - 1000);
    const sys::Point2d l1 = lastRight[1] + down, l2 = lastRight[2] + down;
    r->SetColor(kGreen);
    DrawCapLabel(r, bar.topHook, l1, l1 + sys::Point2d(10, 0), 1, 1);
    DrawCapLabel(r, bar.bottomHook, l2, l2 + sys::Point2d(10, 0), 1, 2);
    DrawCapLabel(r, Text(bar.gradeDiameter), sys::Point2d::MidPoint(l1, l2),
                 sys::Point2d::MidPoint(l1, l2) + sys::Point2d(10, 0), 1, 3);
}

void ZhuMao_XieJin_Shape::GetGrips(sys::QuickDraw::IGripList* grips) {
    if (grips == nullptr) return;
    std::vector<sys::PolyVertex> ends;
    bar.PlanEnds(ends);
    if (ends.size() < 2) return;
    grips->Add(ends[0].point, GripData(1), true);
    grips->Add(ends[1].point, GripData(2), true);
}

void ZhuMao_XieJin_Shape::MoveGrip(void* grip, const sys::Point2d& offset, const wchar_t*, int, sys::QuickDraw* canvas) {
    Edit(canvas, [&] {
        const int id = GripId(grip);
        // The number is checked against the stored bar's own points, since the grips were placed
        // from PlanEnds and not from that list.
        if (bar.bars.empty() || id < 1 || static_cast<std::size_t>(id) > bar.bars.front().size()) return;
        sys::Point3d& p = bar.bars.front()[static_cast<std::size_t>(id - 1)];
        // Only the plan position follows the drag; the point's height z stays as it was.
        p.x += offset.x;
        p.y += offset.y;
    });
}

void ZhuMao_XieJin_Shape::SetText(std::uint64_t id, const wchar_t* text, unsigned, sys::QuickDraw* canvas) {
    Edit(canvas, [&] {
        const std::wstring typed = text != nullptr ? text : L"";
        // Hook texts are kept just as typed, an empty one included, while the diameter is replaced
        // only by a valid notation.
        if (id == 1) bar.topHook = typed;
        else if (id == 2) bar.bottomHook = typed;
        else if (id == 3) {
            const sys::GradeDiameter spec = sys::GradeDiameter::FromText(typed.c_str());
            if (spec.IsValid()) bar.gradeDiameter = spec;
        }
    });
}

} // namespace pellimor
