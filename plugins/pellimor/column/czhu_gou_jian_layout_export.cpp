// The column's layout drawing (排布图) for the printed rebar lists: its section with the bars
// of one category numbered, the stirrup legend and the bar table, each recorded on its own
// and then scaled into the caller's image so that the whole fits 700 by 400.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cwctype>
#include <string>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_row_sketch.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/stirrup_spec_suffix.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/geometry/segment2d.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {

namespace {

// The space that the three arrangements in ExportLayout are measured against; a section needing
// more than this is shrunk.
constexpr float kAreaWidth = 700, kAreaHeight = 400;
// The section is recorded in the column's own dimensions and starts at 0.4. The legend and the
// table stay at 0.7 in every arrangement, since ExportLayout divides only the section's scale by
// its shrink factor.
constexpr float kSectionScale = 0.4f, kPieceScale = 0.7f;
constexpr float kCzhuGouJianLayoutExportWidthFactor = 0.7f;
constexpr int kCzhuGouJianLayoutExportLeftMiddle = 4, kCzhuGouJianLayoutExportCentreMiddle = 5;

// The loop stops at the first terminator of either string, so the final comparison holds only when
// both end together: "ab" against "abc" leaves a terminator against 'c' and gives false.
bool SameIgnoringCase(const wchar_t* a, const wchar_t* b) {
    for (; *a != L'\0' && *b != L'\0'; ++a, ++b)
        if (std::towlower(static_cast<wint_t>(*a)) != std::towlower(static_cast<wint_t>(*b))) return false;
    return *a == *b;
}

// 0 the column's own bars, 1 its dowels, -1 another category.
int LayoutKind(const wchar_t* name) {
    if (name == nullptr) return -1;
    if (SameIgnoringCase(name, L"上接")) return 0;
    if (SameIgnoringCase(name, L"插筋")) return 1;
    return -1;
}

// Gives null for id 0, for no open database or for an id the database does not resolve, so callers
// have to test the result before using it.
const sys::HandledObject* CzhuGouJianLayoutExportStored(std::uint64_t id) {
    sys::Database* database = OpenDatabase();
    return database != nullptr && id != 0 ? database->GetObject(id) : nullptr;
}

// Keeps the order of barRebarIds. The section and the table both number bars by their place in
// this list, so changing the order or the filter here changes both together and keeps their
// numbers in agreement.
std::vector<const CZhuJin_GangJin*> BarsOfKind(const CZhuGouJian& column, int kind) {
    std::vector<const CZhuJin_GangJin*> out;
    for (std::uint64_t id : column.barRebarIds) {
        const sys::HandledObject* object = CzhuGouJianLayoutExportStored(id);
        if (object == nullptr || !object->IsKindOf(&CZhuJin_GangJin::ClassDesc)) continue;
        const auto* bar = static_cast<const CZhuJin_GangJin*>(object);
        // A bar that is no dowel and has joint type 0 falls in neither list, so it gets no number
        // in either drawing.
        if (kind == 0 ? (!bar->barSet.isDowel && bar->JointType() != 0) : bar->barSet.isDowel)
            out.push_back(bar);
    }
    return out;
}

// Returns the column's sets unfiltered by zone; the legend narrows them by baseZone, while the
// section draws them all.
std::vector<const CGuJin_GangJin*> StirrupSets(const CZhuGouJian& column) {
    std::vector<const CGuJin_GangJin*> out;
    for (std::uint64_t id : column.stirrupRebarIds) {
        const sys::HandledObject* object = CzhuGouJianLayoutExportStored(id);
        if (object != nullptr && object->IsKindOf(&CGuJin_GangJin::ClassDesc))
            out.push_back(static_cast<const CGuJin_GangJin*>(object));
    }
    return out;
}

// Section coordinates to the drawing's: in plan unless the project draws sections upright;
// a mirroring placement turns every arc the other way.
struct Orientation {
    // Held by reference, so an Orientation must not outlive the column it was made for.
    const CZhuGouJian& column;
    // Read once when the object is built, so one drawing keeps a single orientation from its
    // outline to its notes.
    bool upright = CurrentColumnSettings().layoutUpright;

    sys::Point2d operator()(const sys::Point2d& p) const {
        return upright ? p : column.placement.TransformPoint2d(p);
    }
    // Has to go with the point conversion above: points that are mirrored while their bulges keep
    // their sign would make arcs curve to the wrong side.
    double Bulge(double bulge) const {
        const auto& m = column.placement.m;
        // The determinant of the placement's plan part. Rows (1,0) and (0,-1) give -1, so a bulge
        // of 0.4 becomes -0.4; a quarter turn with rows (0,1) and (-1,0) gives 1 and leaves it at
        // 0.4.
        const bool mirrors = m[0][0] * m[1][1] - m[0][1] * m[1][0] <= 0;
        return !upright && mirrors ? -bulge : bulge;
    }
};

std::wstring CzhuGouJianLayoutExportNumber(long long value) {
    return std::to_wstring(value);
}

} // namespace

// Compares squared distances, so the reach is about 3.16 units: an offset of (3,0) gives 9 and is
// near, while (3,1) gives exactly 10 and is not.
bool IsNearBarPoint(const sys::Point2d& p, const sys::Point2d& drawn) {
    const double dx = p.x - drawn.x, dy = p.y - drawn.y;
    return dx * dx + dy * dy < 10;
}

// Returns false only for a name LayoutKind does not know. A known name returns true even when the
// column has no bars of that kind.
bool CZhuGouJian::ExportLayout(const wchar_t* name, void* context) {
    const int kind = LayoutKind(name);
    if (kind < 0) return false;
    // With no context the call only tells whether the name has a layout, and nothing is drawn.
    if (context == nullptr) return true;
    // The cast is unchecked, so a non-null context has to point to a sys::VectorImage.
    sys::VectorImage& target = *static_cast<sys::VectorImage*>(context);
    target.SetColor(0);
    // Recorded apart because the choice of arrangement needs the finished width and height of all
    // three.
    sys::VectorImage s, l, t;
    LayoutSectionImage(kind, s);
    LayoutStirrupLegend(kind, l);
    LayoutBarTable(kind, t);
    const int sh = static_cast<int>(s.Height() * kSectionScale),
              sw = static_cast<int>(s.Width() * kSectionScale);
    const int lh = static_cast<int>(l.Height() * kPieceScale), lw = static_cast<int>(l.Width() * kPieceScale);
    const int th = static_cast<int>(t.Height() * kPieceScale), tw = static_cast<int>(t.Width() * kPieceScale);
    // Never below 1, so a small section is not enlarged, only a large one reduced.
    const auto fit = [](float a, float b) { return std::max({a, b, 1.0f}); };

    // The section on the left, the legend above the table on the right.
    float f = fit(static_cast<float>(sh) / kAreaHeight, static_cast<float>(sw + lw + 20) / kAreaWidth);
    // The section's size after shrinking. With sh 800, sw 600 and lw 200, f is the larger of
    // 800/400 and 820/700, so 2, giving 400 by 300.
    int shf = static_cast<int>(static_cast<float>(sh) / f),
        swf = static_cast<int>(static_cast<float>(sw) / f);
    // Height of the right-hand stack, with 50 between the legend and the table.
    const int right = lh + th + 50;
    // Taken when the section is tall enough to balance the stack. With shf 400, lh 150 and th 250,
    // right is 450 and 400 exceeds 360. Then m is 450, the section is raised by 25 to centre it,
    // the table sits at 0 and the legend at 300, which leaves the gap of 50.
    if (static_cast<float>(shf) > 0.8f * static_cast<float>(right)) {
        const int m = std::max(shf, right);
        const float a = static_cast<float>(m - shf) * 0.5f, c = static_cast<float>(m - right) * 0.5f;
        target.AppendImage(s, 0, a, kSectionScale / f);
        target.AppendImage(l, static_cast<float>(swf + 20),
                           static_cast<float>(m) - c - static_cast<float>(lh), kPieceScale);
        target.AppendImage(t, static_cast<float>(swf + 20), c, kPieceScale);
        return true;
    }
    // The section above, the legend and the table side by side below it.
    const int v = std::max(lh, th);
    // Worked out afresh from the unshrunk sizes, since the previous f belonged to the other
    // arrangement. With sh 200, sw 1400 and v 150, the width decides and f is 2, so swf is 700.
    f = fit(static_cast<float>(sh + v) / kAreaHeight, static_cast<float>(sw) / kAreaWidth);
    swf = static_cast<int>(static_cast<float>(sw) / f);
    const int below = lw + tw + 50;
    // The same balance test on widths. With swf 700, lw 300 and tw 400, below is 750 and 700
    // exceeds 600, so m is 750, the section moves right by 25 and the table starts at 350.
    if (static_cast<float>(swf) > 0.8f * static_cast<float>(below)) {
        const int m = std::max(swf, below);
        const float a = static_cast<float>(m - swf) * 0.5f, c = static_cast<float>(m - below) * 0.5f;
        target.AppendImage(s, a, 0, kSectionScale / f);
        // The section's base is at 0, so an offset of minus the own height minus 10 lines up the
        // tops of legend and table 10 below it: a legend 150 high starts at -160.
        target.AppendImage(l, c, static_cast<float>(-lh - 10), kPieceScale);
        target.AppendImage(t, c + static_cast<float>(lw + 50), static_cast<float>(-th - 10), kPieceScale);
        return true;
    }
    // All three in a row.
    f = fit(static_cast<float>(sh) / kAreaHeight, static_cast<float>(sw + lw + tw + 40) / kAreaWidth);
    swf = static_cast<int>(static_cast<float>(sw) / f);
    target.AppendImage(s, 0, 0, kSectionScale / f);
    target.AppendImage(l, static_cast<float>(swf + 20), 0, kPieceScale);
    target.AppendImage(t, static_cast<float>(swf + lw + 40), 0, kPieceScale);
    return true;
}

// The order of steps matters for the bars: the numbered ones are recorded in drawn first, and the
// plain dots are then checked against them.
void CZhuGouJian::LayoutSectionImage(int kind, sys::VectorImage& image) const {
    const Orientation orient{*this};
    // Shared buffers, cleared before each new shape. xy holds two floats for each vertex and
    // bulges one, and the counts handed to the image are vertices, not floats.
    std::vector<float> xy, bulges;
    if (!sectionOutlines.empty()) {
        for (const sys::PolyVertex& v : sectionOutlines.front().GetPolyVertices()) {
            const sys::Point2d p = orient(v.point);
            xy.push_back(static_cast<float>(p.x));
            xy.push_back(static_cast<float>(p.y));
            bulges.push_back(static_cast<float>(orient.Bulge(v.bulge)));
        }
        image.AddBulgePolyline(xy.data(), bulges.data(), static_cast<int>(bulges.size()), true);
    }
    for (const std::vector<sys::Point2d>& polyline : sectionPolylines) {
        if (polyline.empty()) continue;
        xy.clear();
        for (const sys::Point2d& q : polyline) {
            const sys::Point2d p = orient(q);
            xy.push_back(static_cast<float>(p.x));
            xy.push_back(static_cast<float>(p.y));
        }
        image.AddPolyline(xy.data(), static_cast<int>(polyline.size()), true);
    }

    // Positions already converted by orient, because the dots below are converted before being
    // compared with them.
    std::vector<sys::Point2d> drawn;
    long long k = 0;
    // The number belongs to the bar object, not to the run: a bar with four runs shows the same
    // number four times, and the table has one row for it.
    for (const CZhuJin_GangJin* bar : BarsOfKind(*this, kind)) {
        ++k;
        const std::wstring number = CzhuGouJianLayoutExportNumber(k);
        for (const ZhuJinRun& run : bar->runs) {
            const sys::Point2d p = orient(run.position);
            image.AddCircle(static_cast<float>(p.x), static_cast<float>(p.y), 25);
            // From 10 on the text is drawn at half width, so that two digits take about the room
            // of one.
            image.AddText(static_cast<float>(p.x), static_cast<float>(p.y), number.c_str(), 40, 0,
                          kCzhuGouJianLayoutExportCentreMiddle, k < 10 ? 1.0f : 0.5f);
            drawn.push_back(p);
        }
    }
    // Fills in the positions where this kind has no bar, as smaller circles without a number.
    // Without the nearness test a numbered bar would get a second circle on top of its own.
    for (const DianJin_Base& dot : sectionBarDots) {
        const sys::Point2d p = orient(dot.Position());
        if (std::none_of(drawn.begin(), drawn.end(),
                         [&](const sys::Point2d& q) { return IsNearBarPoint(p, q); }))
            image.AddCircle(static_cast<float>(p.x), static_cast<float>(p.y), 16);
    }

    // Every stirrup set shows in both kinds' sections, drawn as its outline round the bars.
    for (const CGuJin_GangJin* set : StirrupSets(*this)) {
        // A circular set is drawn without end hooks, whatever its hook fields hold.
        const bool circular = set->IsCircular();
        for (const std::vector<sys::PolyVertex>& path : set->paths) {
            xy.clear();
            bulges.clear();
            for (const sys::PolyVertex& v : path) {
                const sys::Point2d p = orient(v.point);
                xy.push_back(static_cast<float>(p.x));
                xy.push_back(static_cast<float>(p.y));
                bulges.push_back(static_cast<float>(orient.Bulge(v.bulge)));
            }
            // A local copy, so the adjustment for ties below affects the drawing and not the
            // stored set.
            int start = set->startHook;
            if (path.size() == 2) {
                // A tie reaches 10 past both its bars, and its 90° start bend is drawn as 135°.
                const float dx = xy[2] - xy[0], dy = xy[3] - xy[1];
                const float length = std::hypot(dx, dy);
                // Two coinciding points give no direction, and dividing by their zero length would
                // spoil the coordinates. Otherwise a tie from (0,0) to (300,0) is drawn from
                // (-10,0) to (310,0).
                if (length > 0) {
                    const float ux = dx / length * 10, uy = dy / length * 10;
                    xy[0] -= ux;
                    xy[1] -= uy;
                    xy[2] += ux;
                    xy[3] += uy;
                }
                if (start == 2) start = 3;
            }
            image.SetLineWidth(4);
            image.AddStrokedPath(xy.data(), bulges.data(), static_cast<int>(path.size()), circular ? 0 : start,
                                 circular ? 0 : set->endHook, 25);
        }
    }

    for (const BiaoZhu_Base& note : sectionAnnotations) {
        const sys::Point2d p = orient(note.Anchor());
        // The returned width is used for the box that the leaders stop at, so the text has to be
        // placed before its leaders.
        const float w = image.AddText(static_cast<float>(p.x), static_cast<float>(p.y), note.Text().c_str(),
                                      40, 0, kCzhuGouJianLayoutExportCentreMiddle, kCzhuGouJianLayoutExportWidthFactor);
        const double x0 = p.x - w / 2, x1 = p.x + w / 2, y0 = p.y - 20, y1 = p.y + 20;
        // The four sides of the text's box. A note at (100,50) with width 80 gets a box from 60 to
        // 140 across and from 30 to 70 up.
        const sys::Segment2d edges[] = {
            {{x0, y0}, {x1, y0}}, {{x0, y0}, {x0, y1}}, {{x1, y1}, {x0, y1}}, {{x1, y1}, {x1, y0}}};
        for (const sys::Point2d& leader : note.Vertices()) {
            const sys::Point2d v = orient(leader);
            // Runs from the leader's point to the text's centre but is drawn only as far as the
            // box, so it does not cross the letters. For the box above, a leader at (300,50) ends
            // at (140,50). A point inside the box meets no side and gets no line.
            const sys::Segment2d toText(v, p);
            for (const sys::Segment2d& edge : edges) {
                sys::Point2d crossing;
                if (toText.Intersect(edge, crossing) == 0) continue;
                image.SetLineWidth(1);
                image.AddLine(static_cast<float>(v.x), static_cast<float>(v.y),
                              static_cast<float>(crossing.x), static_cast<float>(crossing.y));
                // One crossing is enough; a line through a corner meets two sides and would
                // otherwise be drawn twice.
                break;
            }
        }
    }
}

void CZhuGouJian::LayoutStirrupLegend(int kind, sys::VectorImage& image) const {
    constexpr float h = 30;
    std::wstring label;
    GetLabel(&label);
    const float w = image.AddText(0, 200, label.c_str(), 2 * h, 0, kCzhuGouJianLayoutExportLeftMiddle, kCzhuGouJianLayoutExportWidthFactor);
    const std::wstring notation = FormatStirrupSpecSuffix(section.stirrupSpec, section.stirrupSuffix);
    // Follows the label on the same line at half its height, lowered by 15 and set 10 to its
    // right.
    image.AddText(w + 10, 200 - h / 2, notation.c_str(), h, 0, kCzhuGouJianLayoutExportLeftMiddle, kCzhuGouJianLayoutExportWidthFactor);
    // The first row lies at 200 - 72 = 128, clear of the double-height label, and later rows step
    // down by 38, to 90 and so on.
    float y = 200 - (2 * h + 12);
    for (const CGuJin_GangJin* set : StirrupSets(*this)) {
        // Zone 0 goes with the column's own bars and zone 1 with the dowels; sets of other zones
        // have no row here.
        if (set->baseZone != kind) continue;
        std::uint16_t multiplier = 1;
        std::wstring legs;
        set->FormatLegs(legs);
        const std::wstring text =
            CzhuGouJianLayoutExportNumber(set->GetCount(&multiplier, 0)) + BarSymbolText(set->gradeDiameter) + L":" + legs;
        image.AddText(0, y, text.c_str(), h, 0, kCzhuGouJianLayoutExportLeftMiddle, kCzhuGouJianLayoutExportWidthFactor);
        y -= h + 8;
    }
}

// Works in two passes because the sketches share one left edge, which is known only after the
// widest text has been measured.
void CZhuGouJian::LayoutBarTable(int kind, sys::VectorImage& image) const {
    constexpr float h = 30;
    const std::vector<const CZhuJin_GangJin*> bars = BarsOfKind(*this, kind);
    float y = 200;
    int x0 = 0, w = 0;
    long long k = 0;
    for (const CZhuJin_GangJin* bar : bars) {
        const std::wstring number = CzhuGouJianLayoutExportNumber(++k);
        image.SetLineWidth(1);
        image.AddCircle(0, y, 15);
        image.AddText(0, y, number.c_str(), h - 8, 0, kCzhuGouJianLayoutExportCentreMiddle, kCzhuGouJianLayoutExportWidthFactor);
        sys::RebarCountSpec spec;
        // The count is 16 bits wide, so it is capped first: 70000 runs give 65535, where a plain
        // cast would wrap round to 4464.
        spec.count = static_cast<std::uint16_t>(std::min<std::size_t>(bar->runs.size(), 0xFFFF));
        const sys::GradeDiameter bar0 = bar->EffectiveGradeDiameter(0);
        spec.SetSpec(bar0.grade, bar0.Diameter());
        wchar_t text[sys::RebarCountSpec::kFormatCapacity] = {};
        const int characters = spec.Format(text, false);
        const float t = image.AddText(22, y, text, h, 0, kCzhuGouJianLayoutExportLeftMiddle, kCzhuGouJianLayoutExportWidthFactor);
        // The average character width, with a guard against dividing by zero when nothing was
        // formatted. A text 120 wide with 6 characters gives 20.
        w = characters > 0 ? static_cast<int>(t / static_cast<float>(characters)) : 0;
        // The text starts at 22, and two characters plus 10 are left free after it: with t 120 and
        // w 20 this row asks for 192, and the largest request wins.
        x0 = std::max(x0, static_cast<int>(22 + t + 2 * static_cast<float>(w) + 10));
        y -= h + 16;
    }
    // Start and step must equal those of the first pass, or the sketches slip away from their
    // numbers.
    y = 200;
    for (const CZhuJin_GangJin* bar : bars) {
        RecordBarRowSketch(ExportBarRowSketch(*bar, x0, y, static_cast<int>(6 * static_cast<float>(w))),
                           image);
        y -= h + 16;
    }
}

} // namespace pellimor
