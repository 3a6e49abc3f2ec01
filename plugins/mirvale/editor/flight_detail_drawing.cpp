/*
 * Draws the elevation of one flight, or of a scissor pair, from the assembly held by its canvas
 * shape. Both entry points check the shape, canvas and stair, then draw the section, callout,
 * bars, levels and dimensions around the shape's position. The direction, 1 or -1, multiplies
 * horizontal offsets so that most helpers serve flights running either way. Neighbouring flights
 * on the same canvas supply support widths and a common place for the height dimensions.
 */
#include "plugins/mirvale/editor/flight_detail_drawing.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "plugins/mirvale/common/host_access.h"
#include "plugins/mirvale/common/level_mark.h"
#include "plugins/mirvale/common/project_queries.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/editor/cshape_quick_splt.h"
#include "plugins/mirvale/editor/detail_dimension.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/flight_detail_text.h"
#include "plugins/mirvale/staircalc/mirvale_data_et.h"
#include "plugins/mirvale/staircalc/mirvale_data_taa.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/database.h"

namespace mirvale {

namespace {

using sys::Point2d;
using Render = sys::QuickDraw::IRender;
using Polylines = std::vector<std::vector<sys::Point3d>>;

constexpr int kRisingColour = 0x9E4F17;  // a flight running in +x
constexpr int kFallingColour = 0x3282F6; // a flight running in -x
constexpr int kBarColour = 0xFF0000;
constexpr int kTextHeight = 100;
constexpr double kWidthFactor = 0.75;
constexpr std::uint32_t Key(int sub) { return kFlightTextClass | static_cast<std::uint32_t>(sub); }

// The key is set just for this text and put back to 0 afterwards, so what is drawn next does not
// carry it. A key of 0 is the default for texts that are only shown.
void Text(Render* r, const std::wstring& text, const Point2d& at, int alignment, std::uint32_t key = 0) {
    r->SetTextKey(static_cast<std::uint64_t>(key));
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kTextHeight, 0.0, alignment, kWidthFactor);
    r->SetTextKey(0);
}

void Line(Render* r, const Point2d& a, const Point2d& b) { r->DrawLine(a, b); }

std::wstring Spec(const sys::RebarSpacingSpec& spec) {
    wchar_t text[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(text, true);
    return text;
}

std::wstring Bar(const sys::GradeDiameter& bar) {
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    bar.Format(text, true);
    return text;
}

// The bottom bars' label: the spec, and for the a/b types the added bars ("+2C16" when both
// are the same, else the one that is set).
std::wstring BottomLabel(const MirvaleData_AT& f) {
    std::wstring text = Spec(f.bottomBar);
    const auto* family = dynamic_cast<const MirvaleData_TaA*>(&f);
    // Both tests must pass before bars are added to the label: the flight is of the family that
    // has the two fields, and its type code is above 20.
    if (family == nullptr || f.TypeCode() <= 20) return text;
    const sys::GradeDiameter& a = family->addedBar1;
    const sys::GradeDiameter& b = family->addedBar2;
    if (a.IsValid() && a.grade == b.grade && a.DiameterInt() == b.DiameterInt()) return text + L"+2" + Bar(a);
    if (a.IsValid()) return text + L"+" + Bar(a);
    if (b.IsValid()) return text + L"+" + Bar(b);
    return text;
}

struct BarLists {
    Polylines bottom, p, q;
};

// The flight's bars in its frame for the detail, laid out as the bars are generated.
BarLists DetailBars(const MirvaleData_AT& f, int farEnd, int thisEnd, int landingThickness, bool straight) {
    sys::Application* app = Host();
    sys::Document* document = app != nullptr ? app->GetDocument() : nullptr;
    sys::Database* database = document != nullptr ? document->GetDatabase() : nullptr;
    // Without a host, document or database the grade is asked for floor 0.
    const int concrete = FloorBeamConcreteGrade(database != nullptr ? database->CurrentFloorId() : 0);
    FlightLayoutInputs in;
    in.lowSupport = thisEnd;
    in.highSupport = farEnd;
    in.landingThickness = landingThickness;
    in.straightAnchor = straight;
    // With full-length top bars the low-end bar sets this anchorage, otherwise the high-end bar
    // does.
    const sys::GradeDiameter upper = (f.fullLengthTop ? f.topBarLow : f.topBarHigh).Spec();
    in.anchorageLength = QueryLa(concrete, upper.grade, upper.DiameterInt());
    // The grade is captured by value, so the layout can ask for the anchorage of whichever bar it
    // is placing.
    in.anchorage = [concrete](const sys::GradeDiameter& bar) { return QueryLa(concrete, bar.grade, bar.DiameterInt()); };
    FlightBarLayout layout;
    f.LayoutRebar(in, &layout);
    return {std::move(layout.bottomBars), std::move(layout.topBarsLow), std::move(layout.topBarsHigh)};
}

// The bar frame's y runs along the flight and its z is height; x is dropped in this view. With o =
// (1000, 0), d = -1, y = 300 and z = 150 the point lands at (700, 150).
Point2d Mapped(const Point2d& o, int d, const sys::Point3d& p) { return {o.x + d * p.y, o.y + p.z}; }

void DrawPolylines(Render* r, const Point2d& o, int d, const Polylines& lines) {
    for (const auto& line : lines) {
        std::vector<sys::PolyVertex> v;
        v.reserve(line.size());
        for (const sys::Point3d& p : line) {
            const Point2d m = Mapped(o, d, p);
            v.push_back({{m.x, m.y}, 0.0f});
        }
        // A bar with fewer than two points has nothing to join and is skipped.
        if (v.size() >= 2) r->DrawBulgePolyline(v.data(), static_cast<int>(v.size()), 4.0, false);
    }
}

// A leader from the point at ratio t from point k + 1 towards point k of the segment, with
// its shoulder and text over it.
void BottomLeader(Render* r, const Point2d& o, int d, const sys::Point3d& pk, const sys::Point3d& pk1, double t,
                  const std::wstring& text) {
    // At t = 0 the leader starts at pk1, at t = 1 at pk. With pk1.y = 1000, pk.y = 0 and t = 0.7
    // it starts at y = 300.
    const Point2d a{o.x + d * (pk1.y + t * (pk.y - pk1.y)), o.y + pk1.z + t * (pk.z - pk1.z)};
    const Point2d k{a.x + d * 100.0, a.y - 100.0};
    Line(r, a, k);
    Line(r, {k.x + d * 400.0, k.y}, k);
    // The shoulder runs on in the flight's direction, so the alignment swaps with d to keep the
    // text over it.
    Text(r, text, {k.x, k.y + 20.0}, d > 0 ? 0 : 2, Key(2));
}

// Labels the first segment that is really sloped, then stops; a bar without one gets no label.
void TopLeader(Render* r, const Point2d& o, int d, const std::vector<sys::Point3d>& line, double t,
               const std::wstring& text, std::uint32_t key) {
    for (std::size_t k = 0; k + 1 < line.size(); ++k) {
        const sys::Point3d& pk = line[k];
        const sys::Point3d& pk1 = line[k + 1];
        // Both limits are needed: the rise of more than 200 rules out level runs, and the run of
        // more than 100 rules out upright ends.
        if (!(std::fabs(pk.z - pk1.z) > 200.0 && std::fabs(pk.y - pk1.y) > 100.0)) continue;
        const Point2d a{o.x + d * (pk1.y + t * (pk.y - pk1.y)), o.y + pk1.z + t * (pk.z - pk1.z)};
        const Point2d kn{a.x - d * 200.0, a.y + 200.0};
        Line(r, a, kn);
        Line(r, {kn.x - d * 400.0, kn.y}, kn);
        // This shoulder points against the flight's direction, so the alignments are the reverse
        // of those in BottomLeader.
        Text(r, text, {kn.x, kn.y + 20.0}, d > 0 ? 2 : 0, key);
        return;
    }
}

const CMirvale_SP* FlightDetailDrawingStairOf(const CShape_LT_Duan& shape) {
    return shape.canvas != nullptr && shape.canvas->form != nullptr ? shape.canvas->form->ReadStair() : nullptr;
}

// The bars and their labels; scissor marks the scissor stair's differences.
void DrawBars(CShape_LT_Duan& shape, Render* r, int colour, int farEnd, bool scissor) {
    const MirvaleData_AT& f = *shape.assembly.flight;
    const Point2d o = shape.position;
    const int d = shape.direction;
    r->SetColor(kBarColour);
    // A TL1 of zero width would leave the bars no support to reach into, so 200 is used.
    const int thisEnd = shape.assembly.beams[0].width != 0 ? shape.assembly.beams[0].width : 200;
    const BarLists bars = DetailBars(f, farEnd, thisEnd, shape.assembly.platform.slabThickness, f.straightAnchor);
    DrawPolylines(r, o, d, bars.bottom);
    DrawPolylines(r, o, d, bars.p);
    DrawPolylines(r, o, d, bars.q);
    r->SetColor(colour);
    if (!bars.bottom.empty()) {
        const std::vector<sys::Point3d>& b = bars.bottom.front();
        const std::wstring label = BottomLabel(f);
        if (scissor) {
            // In a scissor stair every segment rising or falling more than 100 gets the label, so
            // one bar can carry several.
            for (std::size_t k = 0; k + 1 < b.size(); ++k)
                if (std::fabs(b[k].z - b[k + 1].z) > 100.0) BottomLeader(r, o, d, b[k], b[k + 1], 0.7, label);
        } else {
            int best = 0;
            // Starting past the last index means that a bar with no rising segment fails the test
            // after the loop and gets no leader.
            std::size_t kept = b.size();
            for (std::size_t k = 0; k + 1 < b.size(); ++k) {
                const double a = std::fabs(b[k].z - b[k + 1].z);
                if (a > best) {
                    best = static_cast<int>(a);
                    kept = k;
                }
            }
            if (kept + 1 < b.size() && std::fabs(b[kept].z - b[kept + 1].z) > 100.0)
                BottomLeader(r, o, d, b[kept], b[kept + 1], 0.5, label);
        }
    }
    // The ratio counts back from the segment's second point. When high-end bars exist too, the p
    // leader moves from 0.6 to 0.2 while theirs sits at 0.5 or 0.8, which keeps the labels apart.
    const double ratio = bars.q.empty() ? 0.6 : 0.2;
    if (!bars.p.empty()) TopLeader(r, o, d, bars.p.back(), ratio, Spec(f.topBarLow), Key(3));
    const double qRatio = !scissor && f.TypeCode() == MirvaleData_ET::kTypeCode ? 0.5 : 0.8;
    if (!bars.q.empty()) TopLeader(r, o, d, bars.q.front(), qRatio, Spec(f.topBarHigh), Key(4));
}

void DrawLevel(Render* r, const Point2d& at, double mm, int alignment, const Point2d& from, const Point2d& to) {
    DrawLevelMark(at, 100, 0, r);
    Line(r, from, to);
    Text(r, LevelText(mm), {to.x, to.y + 20.0}, alignment);
}

void DrawHeightDimension(Render* r, const MirvaleData_AT& f, double x, double y) {
    const double H = f.TotalHeight();
    const auto* et = dynamic_cast<const MirvaleData_ET*>(&f);
    // The height is split in two only for an ET flight whose first and last risers are both 0.
    // With y = 0, H = 3000 and an upper height of 1200, key 5 covers 0 to 1800 and key 20 covers
    // 1800 to 3000.
    if (et != nullptr && f.firstRiser == 0 && f.lastRiser == 0) {
        const double split = y + H - et->upperHeight;
        DrawDetailDimension(r, Key(20), {x, split}, {x, y + H}, UpperHeightText(f), kDimensionColour, kTextHeight);
        DrawDetailDimension(r, Key(5), {x, y}, {x, split}, HeightText(f), kDimensionColour, kTextHeight);
        return;
    }
    DrawDetailDimension(r, Key(5), {x, y}, {x, y + H}, HeightText(f), kDimensionColour, kTextHeight);
}

// The chain of the run along the flight's base, then TL1, platform and TL3.
void DrawRunChain(Render* r, const LT_ZZ& assembly, const Point2d& o, int d, bool depthEditable) {
    const MirvaleData_AT& f = *assembly.flight;
    const double y = o.y + 200.0;
    double x = o.x;
    // Each call starts where the previous one ended, because x is captured by reference; the order
    // of calls is the order of the chain.
    auto segment = [&](double length, std::uint32_t key, const std::wstring& format, int colour) {
        const double next = x + d * length;
        // A negative length is drawn backwards, so a depth typed below zero stays in view
        // to be typed again; the dimension draws nothing where the points coincide.
        DrawDetailDimension(r, key, {x, y}, {next, y}, format, colour, kTextHeight);
        x = next;
    };
    if (const auto* et = dynamic_cast<const MirvaleData_ET*>(&f)) {
        const double parts[3] = {et->length, et->middleLandingLength, et->upperLength};
        // An ET run shows its three parts under keys 21, 22 and 23, each with its length cut to a
        // whole number as text.
        for (int k = 0; k < 3; ++k)
            segment(parts[k], Key(21 + k), std::to_wstring(static_cast<long long>(parts[k])), kDimensionColour);
    } else {
        segment(f.TotalLength(), Key(6), L"", kDimensionColour);
    }
    // The beams start from the flight's total length, not from where the segments above happened
    // to stop.
    x = o.x + d * f.TotalLength();
    // Key 0 and the measured colour mark a length that is shown but not edited here.
    segment(assembly.beams[0].width, 0, L"", kMeasuredColour);
    if (depthEditable)
        segment(assembly.platform.width, Key(8), L"", kDimensionColour);
    else
        segment(assembly.platform.width, 0, L"", kMeasuredColour);
    segment(assembly.beams[2].width, 0, L"", kMeasuredColour);
}

// The partner's TL1, platform and TL3 on the same line, from the end of its run, in +x.
void DrawPartnerChain(Render* r, const CShape_LT_Duan& partner, double y) {
    const LT_ZZ& a = partner.assembly;
    // The partner runs in +x, so lengths are added without a direction factor.
    double x = partner.position.x + a.flight->TotalLength();
    for (double length : {static_cast<double>(a.beams[0].width), static_cast<double>(a.platform.width),
                          static_cast<double>(a.beams[2].width)}) {
        DrawDetailDimension(r, 0, {x, y}, {x + length, y}, L"", kMeasuredColour, kTextHeight);
        x += length;
    }
}

// The flight's callout, left of its base and halfway up.
void DrawCallout(Render* r, const MirvaleData_AT& f, const Point2d& o, int colour) {
    r->SetColor(colour);
    const std::wstring text = f.CalloutText(IsFormworkEdition());
    // The 200 offset is not multiplied by d, so the callout stays left of the base for both
    // directions.
    const Point2d at{o.x - 200.0, o.y + f.height / 2.0 + 120.0};
    r->SetTextKey(static_cast<std::uint64_t>(Key(1)));
    r->DrawMText(text.c_str(), static_cast<unsigned>(text.size()), &at, kTextHeight, 0.0, 0, kWidthFactor,
                 kTextHeight + 10.0);
    r->SetTextKey(0);
}

} // namespace

// Draws one flight complete with its dimensions. The section and callout come in every edition,
// the bars only outside the formwork edition.
void DrawFlightDetail(CShape_LT_Duan& shape, Render* r) {
    if (r == nullptr || !shape.assembly.flight || shape.canvas == nullptr) return;
    const CMirvale_SP* stair = FlightDetailDrawingStairOf(shape);
    if (stair == nullptr) return;
    shape.textHeight = kTextHeight;
    const MirvaleData_AT& f = *shape.assembly.flight;
    const Point2d o = shape.position;
    const int d = shape.direction;
    const int colour = d < 0 ? kFallingColour : kRisingColour;
    const std::vector<CShape_LT_Duan*> flights = shape.canvas->Flights();
    const int n = static_cast<int>(flights.size());
    const int i = shape.FlightIndex();

    Point2d running = o;
    shape.assembly.DrawSection(r, colour, running, kTextHeight, d);
    DrawCallout(r, f, o, colour);

    if (!IsFormworkEdition()) {
        // The upper end of the bars rests on the next flight's TL1. The last flight has no next
        // one and uses the support width the form found when loading.
        int farEnd = 200;
        if (i + 1 < n)
            farEnd = flights[i + 1]->assembly.beams[0].width;
        else if (i == n - 1 && shape.canvas->form != nullptr)
            farEnd = shape.canvas->form->supportWidth;
        DrawBars(shape, r, colour, farEnd, false);
    }

    const double L = f.TotalLength();
    const double H = f.TotalHeight();
    const double bottom = stair->AbsoluteBottom();
    r->SetColor(kMeasuredColour);
    // The first flight alone marks its base level, while each flight marks its top.
    if (i == 0) {
        Line(r, {o.x - d * 500.0, o.y}, o);
        // The level is cut towards zero before it is formatted, so 2999.7 becomes 2999.
        DrawLevel(r, {o.x - d * 250.0, o.y}, std::trunc(o.y + bottom), d > 0 ? 0 : 2,
                  {o.x - d * 300.0, o.y + 100.0}, {o.x - d * 500.0, o.y + 100.0});
    }
    const Point2d top{o.x + d * (L + 400.0), o.y + H};
    DrawLevel(r, top, std::trunc(o.y + H + bottom), d > 0 ? 2 : 0, {top.x + d * 50.0, top.y + 100.0},
              {top.x + d * 350.0, top.y + 100.0});

    if (!flights.empty()) {
        const CShape_LT_Duan& first = *flights.front();
        const double tl1 = first.assembly.beams[0].width;
        const double depth = first.assembly.platform.width;
        // The position comes from the first flight, so all flights' height dimensions stand on one
        // vertical line. With TL1 200 and depth 1200 it is x = 1700 when that flight runs in -x;
        // otherwise, with a stair length of 5000, it is 3900.
        const double x = first.direction == -1 ? tl1 + 300.0 + depth : stair->stairLength - tl1 - depth + 300.0;
        DrawHeightDimension(r, f, x, o.y);
    }
    // The platform depth can be edited on the last flight, and on every flight whose type code is
    // above 20.
    DrawRunChain(r, shape.assembly, o, d, i == n - 1 || f.TypeCode() > 20);
}

// Draws a pair from its -x flight: that flight in full, and its partner as a section and a chain
// of widths. The partner's own call returns early, which keeps the pair from being drawn twice.
void DrawScissorFlightDetail(CShape_LT_Duan& shape, Render* r) {
    if (r == nullptr || !shape.assembly.flight || shape.canvas == nullptr) return;
    const CMirvale_SP* stair = FlightDetailDrawingStairOf(shape);
    if (stair == nullptr || shape.direction == 1) return;
    shape.textHeight = kTextHeight;
    const MirvaleData_AT& f = *shape.assembly.flight;
    const Point2d o = shape.position;
    const int d = shape.direction;
    const std::vector<CShape_LT_Duan*> flights = shape.canvas->Flights();
    const int n = static_cast<int>(flights.size());
    const int i = shape.FlightIndex();

    Point2d running = o;
    shape.assembly.DrawSection(r, kFallingColour, running, kTextHeight, d);
    // The remainder wraps the last flight round to the first: with two flights, index 1 pairs with
    // index 0. The test of n also guards the division.
    const CShape_LT_Duan* partner = n > 0 ? flights[static_cast<std::size_t>((i + 1) % n)] : nullptr;
    if (partner == nullptr || !partner->assembly.flight) return;
    Point2d partnerOrigin = partner->position;
    partner->assembly.DrawSection(r, kRisingColour, partnerOrigin, kTextHeight, 1);
    DrawCallout(r, f, o, kFallingColour);

    if (!IsFormworkEdition()) {
        // Here the far support is the TL1 of the flight before this one in the list, and 200 for
        // the first flight.
        const int farEnd = i > 0 ? flights[static_cast<std::size_t>(i - 1)]->assembly.beams[0].width : 200;
        DrawBars(shape, r, kFallingColour, farEnd, true);
    }

    const double L = f.TotalLength();
    const double H = f.TotalHeight();
    const double bottom = stair->AbsoluteBottom();
    r->SetColor(kMeasuredColour);
    // The base level is drawn beyond the run, TL1 and platform, so its line starts at their summed
    // width.
    const double W = L + shape.assembly.beams[0].width + shape.assembly.platform.width;
    Line(r, {o.x + d * W, o.y}, {o.x + d * (W + 500.0), o.y});
    DrawLevel(r, {o.x + d * (W + 300.0), o.y}, std::trunc(o.y + bottom), 1, {o.x + d * (W + 300.0), o.y + 100.0},
              {o.x + d * (W + 500.0), o.y + 100.0});
    const Point2d top{o.x + d * (L + 400.0), o.y + H};
    DrawLevel(r, top, std::trunc(o.y + H + bottom), 0, {top.x + d * 50.0, top.y + 100.0},
              {top.x + d * 350.0, top.y + 100.0});

    // The list cannot be empty here, since an empty one gives no partner and has already returned.
    const CShape_LT_Duan& first = *flights.front();
    const double x = o.x + d * (first.assembly.flight ? first.assembly.flight->TotalLength() : 0.0) +
                     d * (first.assembly.beams[0].width + 600.0 + first.assembly.platform.width);
    DrawHeightDimension(r, f, x, o.y);
    DrawRunChain(r, shape.assembly, o, d, false);
    // The height of 200 above the base matches the one DrawRunChain uses, which puts both chains
    // on one line.
    DrawPartnerChain(r, *partner, o.y + 200.0);
}

} // namespace mirvale
