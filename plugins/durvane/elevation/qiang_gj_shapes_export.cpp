// The groups of the wall elevation in the layout drawing (排布图): each by one representative
// bar with its texts on layers of their own.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <vector>

#include "plugins/durvane/elevation/cqiang_gou_jian_cs_zu.h"
#include "plugins/durvane/elevation/qiang_gj_group_texts.h"
#include "plugins/durvane/elevation/qiang_gj_shapes.h"
#include "plugins/durvane/forms/form_qgang_jin.h"
#include "plugins/durvane/rules/length_rounding.h"
#include "plugins/durvane/wall/cqiang_gou_jian.h"
#include "tolvek/sys/quick/vector_image.h"

namespace durvane {

namespace {

// The median of the sorted places, or the next one at least 100 from every occupied place;
// past the last, steps of 200.
double FreePlace(std::vector<double> places, std::vector<double>& occupied) {
    // With no places the result is 0 and nothing is marked as occupied, so callers should have at
    // least one place.
    if (places.empty()) return 0.0;
    std::sort(places.begin(), places.end());
    auto taken = [&](double x) {
        return std::any_of(occupied.begin(), occupied.end(), [&](double o) { return std::fabs(o - x) < 100; });
    };
    // For places 100, 250 and 400 the search starts at 250. If 250 is occupied it tries 400, which
    // is 150 away and free; if 400 is occupied too, it tries 600. Places before the median are not
    // tried, and a distance of exactly 100 counts as free.
    std::size_t m = places.size() / 2;
    double candidate = places[m];
    while (taken(candidate)) {
        if (m + 1 < places.size()) candidate = places[++m];
        else candidate += 200;
    }
    // The chosen place is noted for the groups exported after this one, which then keep their
    // distance from it.
    occupied.push_back(candidate);
    return candidate;
}

// ---- a vertical group's representative bar, with its texts on their layers ----

constexpr float kBarLine = 12;
constexpr float kText = 48;
constexpr float kSpecText = 57.6f;
// Text angles are in radians: a quarter turn for texts running along an upright bar, an eighth of
// a turn for the slanted ones.
constexpr float kUpright = static_cast<float>(std::numbers::pi / 2);
constexpr float kSlanted = static_cast<float>(std::numbers::pi / 4);
constexpr std::int32_t kClosed = CQiang_LiJin::kStraightEnd;
constexpr double kArcEdge = 0.001; // a bulge above this makes an edge an arc

void Text(sys::VectorImage& image, const wchar_t* layer, double x, double y, const std::wstring& text, float height,
          float angle, int alignment) {
    // A null layer keeps the layer set last, which lets a caller put several texts on one layer.
    if (layer != nullptr) image.SetLayer(layer);
    image.AddText(static_cast<float>(x), static_cast<float>(y), text.c_str(), height, angle, alignment, 1.0f);
}

// The fraction is cut off, not rounded: 1234.9 gives 1234.
std::wstring Whole(double v) { return std::to_wstring(static_cast<long long>(v)); }
// The value is cut to a whole number first, and RoundBarLength then applies the bar length rule to
// it.
std::wstring Rounded(double v) { return std::to_wstring(RoundBarLength(static_cast<std::int32_t>(v))); }

std::wstring SymbolSpec(sys::GradeDiameter spec) {
    wchar_t buffer[sys::GradeDiameter::kFormatCapacity] = {};
    spec.Format(buffer, false);
    return buffer;
}

// A leg of 0 or the closed-end value draws no hook. A negative leg does count as one.
bool Hooked(std::int32_t leg) { return leg != 0 && leg != kClosed; }

// The lap joint's cross and the welded joint's dot, as the layout drawing marks a joint of a
// vertical bar or of a horizontal run.
void ExportCrossMark(sys::VectorImage& image, double x, double y) {
    // The cross sets its own line width, because a mark drawn before it may have left a thicker
    // one.
    image.SetLineWidth(kBarLine);
    image.AddLine(static_cast<float>(x - 24), static_cast<float>(y + 24), static_cast<float>(x + 24), static_cast<float>(y - 24));
    image.AddLine(static_cast<float>(x - 24), static_cast<float>(y - 24), static_cast<float>(x + 24), static_cast<float>(y + 24));
}

void ExportDotMark(sys::VectorImage& image, double x, double y) {
    image.AddFilledCircle(static_cast<float>(x), static_cast<float>(y), 15);
}

void ExportVerticalBar(const CQiang_LiJin& bar, double x, const ElevationSpan& span, sys::VectorImage& image) {
    if (bar.points.empty()) return;
    const QiangBarPoint& p = bar.points.front();
    const bool dowel = bar.IsDowel();
    const int colour = dowel ? 0x75FA8D : 0xFFFF00;
    // The drawn top can differ from the stored z1: an ordinary bar's stored top still lacks the
    // storey height, which VerticalBarTop adds.
    const double z0 = p.bottom.z, z1 = p.top.z, top = VerticalBarTop(bar);
    const bool lapped = !dowel && bar.jointKind == 3;
    // A lapped bar moves 14 to the right so that its overlap shows beside the bar below instead of
    // on top of it. Everything drawn later uses the shifted x.
    if (lapped) x += 14;
    const double lap = bar.jointLength;
    // The side of a hook comes from the point's flags, true being to the right, and not from the
    // sign of the leg.
    const double db = p.bottomLegSide ? 1 : -1, dt = p.topLegSide ? 1 : -1;

    std::vector<float> xy;
    auto add = [&](double px, double py) {
        xy.push_back(static_cast<float>(px));
        xy.push_back(static_cast<float>(py));
    };
    // The points must run from the bottom hook over the bar to the top hook, as they form one open
    // polyline. A hook is always drawn 100 long; its real size stands in the text beside it.
    if (Hooked(bar.bottomLeg)) add(x + 100 * db, z0);
    // A lapped bar starts below its joint by the lap: with z0 at 700 and a lap of 500 the line
    // begins at 200.
    add(x, lapped ? z0 - lap : z0);
    add(x, top);
    if (Hooked(bar.topLeg)) add(x + 100 * dt, top);
    image.SetColor(colour);
    image.SetLayer(L"立筋");
    image.SetLineWidth(kBarLine);
    image.AddPolyline(xy.data(), static_cast<int>(xy.size() / 2), false);

    if (Hooked(bar.bottomLeg))
        Text(image, L"立筋_弯钩", x + 44 * db, z0 - 58, std::to_wstring(std::llabs(bar.bottomLeg)), kText, 0, 1);
    if (Hooked(bar.topLeg)) {
        // A closed top gets a short bar across the end, 50 to each side, and the sign 封 in place
        // of a hook length.
        Text(image, L"立筋_弯钩", x + 44 * dt, top + 6, std::to_wstring(std::llabs(bar.topLeg)), kText, 0, 1);
    } else if (bar.topLeg == kClosed) {
        image.SetLineWidth(kBarLine);
        image.AddLine(static_cast<float>(x - 50), static_cast<float>(top), static_cast<float>(x + 50), static_cast<float>(top));
        image.SetColor(0xFFFF00);
        Text(image, nullptr, x, top + 6, L"封", kText, 0, 1);
    }

    // The joint belongs to the upper bar and sits at its bottom z0, so a dowel gets no mark here.
    if (!dowel) {
        image.SetColor(0xFF0000);
        image.SetLayer(L"立筋_接头");
        auto line = [&](double x1, double y1, double x2, double y2) {
            image.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
        };
        switch (bar.jointKind) {
        case 0: ExportCrossMark(image, x, z0); break;
        case 1: ExportDotMark(image, x, z0); break;
        case 2:
            image.SetLineWidth(2 * kBarLine);
            line(x, z0 - 24, x, z0 + 24);
            break;
        // The lap length is written upright beside the middle of the overlap, half a lap below z0.
        case 3: Text(image, nullptr, x + 58, z0 - lap / 2 - 29, std::to_wstring(bar.jointLength), kText, kUpright, 1); break;
        case 6:
            image.SetColor(0xF85722);
            image.SetLineWidth(1);
            line(x + 22, z0 + 36, x - 22, z0 - 36);
            image.SetLineWidth(2 * kBarLine);
            line(x, z0 - 24, x, z0 + 24);
            break;
        default: break;
        }
    }

    if (dowel) {
        // dowelDepth is measured up from the dowel's bottom and splits its length in two. With z0
        // at -500, z1 at 700 and a depth of 500, the texts show 700 above the split, 500 below it
        // and a total made from 1200.
        const double pile = bar.dowelDepth;
        image.SetColor(0xFFA500);
        Text(image, L"立筋_桩长", x - 10 + 50, z0 + pile + 50, Whole(z1 - z0 - pile), kText, kSlanted, 7);
        Text(image, L"立筋_桩长", x - 10, z0 + pile / 2, Whole(pile), kText, kUpright, 1);
        image.SetColor(colour);
        Text(image, L"立筋_钢筋级别", x + 64, (z0 + z1) / 2, SymbolSpec(bar.spec), kSpecText, kUpright, 1);
        Text(image, L"立筋_总长", x - 19, (z0 + z1) / 2, Rounded(z1 - z0), kSpecText, kUpright, 1);
        return;
    }
    image.SetColor(colour);
    Text(image, L"立筋_钢筋级别", x + 64, (z0 + top) / 2, SymbolSpec(bar.spec), kSpecText, kUpright, 1);
    // The total includes the lap below z0: from 0 to 3700 with a lap of 500 it is made from 4200.
    Text(image, L"立筋_总长", x - 19, (z0 + top) / 2, Rounded(top - z0 + lap), kSpecText, kUpright, 1);
    // A bar with no top leg that rises past the shown storey also gets the length of the part
    // above it: a top of 3700 over a span top of 3000 shows 700.
    if (bar.topLeg == 0 && span.top < top) {
        image.SetColor(0xFFA500);
        Text(image, L"立筋_桩长", x - 10 + 50, span.top + 50, Whole(top - span.top), kText, kSlanted, 7);
    }
}

void ExportVerticalGap(const CQiang_LiJin& bar, double x, const ElevationSpan& span, sys::VectorImage& image) {
    if (bar.points.empty()) return;
    // The gap reaches from the bar's bottom down to the bottom of the shown storey: a bar starting
    // at 700 over a bottom of 0 gives a line marked 700.
    const double z0 = bar.points.front().bottom.z;
    image.SetColor(0xADD8E6);
    image.SetLayer(L"立筋");
    image.SetLineWidth(kBarLine);
    const float xy[4] = {static_cast<float>(x), static_cast<float>(z0), static_cast<float>(x), static_cast<float>(span.bottom)};
    image.AddPolyline(xy, 2, false);
    Text(image, L"立筋_桩长", x - 6, (z0 + span.bottom) / 2, Whole(z0 - span.bottom), kText, kUpright, 1);
}

} // namespace

void Qiang_LiJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    if (items.empty() || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    std::vector<double> places;
    // Positions are cut to whole millimetres before a place is chosen among them.
    for (const LiJinGroupItem& item : items) places.push_back(std::trunc(item.upper.position));
    // The group is shown by its first bar, at the median place or the next free one.
    const double x = FreePlace(places, occupied);
    const ElevationSpan span = canvas != nullptr ? ElevationSpan{canvas->bottom, canvas->top} : ElevationSpan{};
    const LiJinGroupItem& first = items.front();
    const auto* bar = first.hasUpper ? dynamic_cast<const CQiang_LiJin*>(first.upper.bar) : nullptr;
    // The choice is the same as in Draw: the dowel if there is one, else the gap unless the joint
    // kind is 7, and then the upper bar at the same x.
    if (const auto* dowel = first.hasLower ? dynamic_cast<const CQiang_LiJin*>(first.lower.bar) : nullptr)
        ExportVerticalBar(*dowel, x, span, image);
    else if (bar != nullptr && bar->jointKind != 7)
        ExportVerticalGap(*bar, x, span, image);
    if (bar != nullptr) ExportVerticalBar(*bar, x, span, image);
}

namespace {

void ExportStrengtheningBar(const CQiang_ZQJin& bar, double x, const ElevationSpan& span, sys::VectorImage& image) {
    if (bar.points.empty()) return;
    const double z0 = bar.points.front().bottom.z, z1 = bar.points.front().top.z, top = StrengtheningBarTop(bar);
    // Only one end of a strengthening bar can carry a hook here: the bottom of a dowel or the top
    // of an ordinary bar.
    const std::int32_t hook = bar.isDowel ? bar.bottomLeg : bar.topLeg;
    const bool hooked = Hooked(hook);
    // The sign of the hook chooses the side, positive to the right. The value for 0 has no effect,
    // since a leg of 0 draws no hook.
    const double d = hook < 1 ? -1 : 1;
    std::vector<float> xy;
    auto add = [&](double px, double py) {
        xy.push_back(static_cast<float>(px));
        xy.push_back(static_cast<float>(py));
    };
    // The hook's point goes before the bar for a dowel and after it for an ordinary bar, so that
    // the polyline passes through the hooked end.
    if (hooked && bar.isDowel) add(x + 100 * d, z0);
    add(x, z0);
    add(x, top);
    if (hooked && !bar.isDowel) add(x + 100 * d, top);
    image.SetColor(0xD98023);
    image.SetLayer(L"加强筋");
    image.SetLineWidth(kBarLine);
    image.AddPolyline(xy.data(), static_cast<int>(xy.size() / 2), false);
    // The hook is written with its sign, so a leg of -150 points left and reads -150.
    if (hooked)
        Text(image, L"加强筋_弯钩", x + 50 * d, bar.isDowel ? z0 - 58 : top + 26, std::to_wstring(hook), kText, 0, 1);
    if (bar.isDowel) {
        // The dowel is split at the bottom of the shown storey. With z0 at -500, z1 at 800 and the
        // bottom at 0, the parts read 800 and 500, and the total is made from 1300.
        Text(image, L"加强筋_桩长", x - 6, z1 - (z1 - span.bottom) / 2, Whole(z1 - span.bottom), kText, kUpright, 1);
        Text(image, L"加强筋_桩长", x - 6, z0 + (span.bottom - z0) / 2, Whole(span.bottom - z0), kText, kUpright, 1);
        Text(image, L"加强筋_钢筋级别", x + 64, (z1 + z0) / 2, SymbolSpec(bar.spec.Spec()), kSpecText, kUpright, 1);
        Text(image, L"加强筋_总长", x - 19, (z1 + z0) / 2, Rounded(z1 - z0), kSpecText, kUpright, 1);
        return;
    }
    wchar_t letters[sys::GradeDiameter::kFormatCapacity] = {};
    bar.spec.Spec().Format(letters, true);
    // An ordinary strengthening bar shows its exact length and not the rounded one a dowel gets.
    Text(image, L"加强筋_总长", x + 64, (top + z0) / 2, Whole(top - z0), kText, kUpright, 1);
    Text(image, L"加强筋_钢筋级别", x - 19, (top + z0) / 2, letters, kText, kUpright, 1);
    // Without a top leg the length is also shown in two parts, split at the top of the storey:
    // from 0 to 3700 with the span top at 3000 they read 3000 and 700.
    if (bar.topLeg == 0) {
        Text(image, L"加强筋_总长", x + 58, (span.top + z0) / 2, Whole(span.top - z0), kText, kUpright, 1);
        Text(image, L"加强筋_桩长", x + 58, (span.top + top) / 2, Whole(top - span.top), kText, kUpright, 1);
    }
}

} // namespace

void Qiang_ZQJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    if (items.empty() || (canvas != nullptr && !canvas->ShowsVerticalBars())) return;
    // The search for the outermost positions starts from the first item, which exists because an
    // empty group has already returned.
    double low = items.front().upper.position, high = low;
    for (const LiJinGroupItem& item : items) {
        low = std::min<double>(low, item.upper.position);
        high = std::max<double>(high, item.upper.position);
    }
    // The middle of the group, or 200 past the farthest place taken when that is too near.
    double x = std::trunc((low + high) / 2);
    // With positions from 1000 to 2000 the middle is 1500. If 1450 and 3000 are occupied, 1500 is
    // too near the first and the group goes to 3200. max_element is reached only after a match, so
    // the list is not empty there.
    if (std::any_of(occupied.begin(), occupied.end(), [&](double o) { return std::fabs(o - x) < 100; }))
        x = *std::max_element(occupied.begin(), occupied.end()) + 200;
    occupied.push_back(x);
    const ElevationSpan span = canvas != nullptr ? ElevationSpan{canvas->bottom, canvas->top} : ElevationSpan{};
    const LiJinGroupItem& first = items.front();
    if (const auto* dowel = first.hasLower ? dynamic_cast<const CQiang_ZQJin*>(first.lower.bar) : nullptr)
        ExportStrengtheningBar(*dowel, x, span, image);
    if (const auto* bar = first.hasUpper ? dynamic_cast<const CQiang_ZQJin*>(first.upper.bar) : nullptr)
        ExportStrengtheningBar(*bar, x, span, image);
}

void Qiang_SpJin_Zu_Shape::ExportGroup(sys::VectorImage& image, std::vector<double>& occupied) {
    if (items.empty() || canvas == nullptr || !canvas->ShowsHorizontalBars()) return;
    std::vector<double> levels;
    // Bars without a run or without indices have no level and are left out of the choice.
    for (const auto& item : items)
        if (item != nullptr && item->bar != nullptr && item->bar->RunCount() > 0 && !item->bar->RunIndices(0).empty())
            levels.push_back(item->bar->RunIndices(0).front());
    // This has to come before FreePlace, which would answer 0 for an empty list and so put the bar
    // on a level that no bar has.
    if (levels.empty()) return;
    // The level comes from all the bars of the group, while the bar drawn there is the first one.
    const double level = FreePlace(levels, occupied);
    SpJinGroupItem& item = *items.front();
    if (item.bar == nullptr || item.bar->RunCount() == 0 || item.bar->RunIndices(0).empty()) return;
    // The working copy keeps the level it is shown at: handed back to the form, the bar stands
    // there on the next segment's image as well.
    item.bar->RunIndices(0).front() = static_cast<std::int32_t>(level);
    ExportHorizontalRun(*item.bar, item.edge, level, *canvas, image);
}

namespace {

struct ExportedPiece {
    double from = 0, to = 0, y = 0;
    // The ends may come in either order, as a run can go to the left. The margin of 10 lets a
    // joint exactly on an end still count as on the piece.
    bool Holds(double x) const { return std::min(from, to) - 10 < x && x < std::max(from, to) + 10; }
};

void AddPolyline(sys::VectorImage& image, const std::vector<std::pair<double, double>>& points) {
    std::vector<float> xy;
    for (const auto& [x, y] : points) {
        xy.push_back(static_cast<float>(x));
        xy.push_back(static_cast<float>(y));
    }
    image.AddPolyline(xy.data(), static_cast<int>(points.size()), false);
}

} // namespace

void ExportHorizontalRun(const CQiang_SPGangJin& bar, int edge, double y0, const CQiangGouJian_CS_Zu& canvas,
                         sys::VectorImage& image) {
    // Only the bar's first run is drawn, and the edge needs a point after it on the path.
    if (bar.runs.empty() || edge < 0) return;
    const QiangBarPath& path = bar.runs.front().path;
    const auto f = static_cast<std::size_t>(edge);
    const std::size_t m = path.size();
    if (f + 1 >= m) return;
    double xs = 0, xe = 0;
    canvas.RunExtent(path, f, xs, xe);
    // On a wall that begins (ends) with an arc, a run whose arc edge follows (precedes) one
    // straight end piece shows that piece as part of its length, and its bend at that end.
    const CQiangGouJian* wall = canvas.form != nullptr ? canvas.form->wall : nullptr;
    // The wall is looked at below only when n is at least 2, so a missing form or wall simply
    // means no arc at either end.
    const std::size_t n = wall != nullptr ? wall->path.size() : 0;
    // Only a positive bulge makes an arc here; a negative one counts as straight.
    const bool arcEdge = path[f].bulge > kArcEdge;
    const bool startsOnArc = n >= 2 && f == 1 && wall->path[0].bulge > kArcEdge && arcEdge;
    const bool endsOnArc = n >= 2 && m == f + 3 && wall->path[n - 2].bulge > kArcEdge && arcEdge;
    const double forward = xe >= xs ? 1 : -1;
    // The run grows outwards, against its own direction at the start and along it at the end. A
    // run from 0 to 5000 with a straight start piece of 300 then begins at -300.
    if (startsOnArc) xs -= forward * path[f].point.Subtract(path[0].point).Length();
    if (endsOnArc) xe += forward * path[f + 1].point.Subtract(path[f + 2].point).Length();
    // A bend at an end is shown, its leg and its length, whenever the end has one, a leg of 0
    // included.
    const bool hasStartBend = (f == 0 || startsOnArc) && !bar.startBends.empty();
    const bool hasEndBend = (m == f + 2 || endsOnArc) && !bar.endBends.empty();
    const double startBend = hasStartBend ? std::abs(bar.startBends.front().length) : 0;
    const double endBend = hasEndBend ? std::abs(bar.endBends.front().length) : 0;
    // Joint positions are measured from xs in the reading direction, so they are subtracted on an
    // elevation read from right to left.
    const double s = canvas.IsLeftToRight() ? 1 : -1;

    // The lapped pieces, staggered up and down so that each lap shows.
    std::vector<ExportedPiece> pieces;
    image.SetColor(0x3580BB);
    image.SetLayer(L"水平筋");
    image.SetLineWidth(kBarLine);
    // cx is where the next piece starts and y its height; i counts the laps drawn so far.
    double cx = xs, y = y0;
    int i = 0;
    for (const QiangBarJoint& joint : bar.joints) {
        if (joint.segment != edge || joint.kind != 3) continue;
        // A piece runs on past its joint by the lap, while the next one starts at the joint
        // itself. With xs 0, xe 9000, a joint at 4000 and a lap of 600, the pieces are 0 to 4600
        // and 4000 to 9000. The joints must therefore come in order along the edge.
        const double end = xs + s * (joint.position + joint.lapLength);
        // Only the first piece carries the start bend, which is drawn downwards from the bar.
        if (i == 0 && hasStartBend) AddPolyline(image, {{cx, y - startBend}, {cx, y}, {end, y}});
        else AddPolyline(image, {{cx, y}, {end, y}});
        pieces.push_back({cx, end, y});
        cx = xs + s * joint.position;
        // The height goes up 22 and then back down, so the pieces alternate between two levels and
        // do not climb with each lap.
        y += i % 2 == 0 ? 22 : -22;
        ++i;
    }
    std::vector<std::pair<double, double>> last;
    // With no lap the last piece is also the first, so the start bend is drawn here instead.
    if (i == 0 && hasStartBend) last.emplace_back(cx, y - startBend);
    last.emplace_back(cx, y);
    last.emplace_back(xe, y);
    if (hasEndBend) last.emplace_back(xe, y - endBend);
    AddPolyline(image, last);
    // The last piece is added even when there are no laps, so the list is never empty and its
    // front and back can be used for the bend texts.
    pieces.push_back({cx, xe, y});

    // The joints, at the height of the piece they fall on.
    image.SetColor(0xFF0000);
    image.SetLayer(L"水平筋_接头");
    const double d = canvas.RunDirection(path, f);
    auto line = [&](double x1, double y1, double x2, double y2) {
        image.AddLine(static_cast<float>(x1), static_cast<float>(y1), static_cast<float>(x2), static_cast<float>(y2));
    };
    for (const QiangBarJoint& joint : bar.joints) {
        if (joint.segment != edge) continue;
        const double x = xs + d * joint.position;
        double py = y0;
        // Inside a lap two pieces hold the same x and the earlier one wins: the joint at 4000 is
        // marked at the height of the piece from 0 to 4600. A joint on no piece stays at y0.
        for (const ExportedPiece& piece : pieces)
            if (piece.Holds(x)) {
                py = piece.y;
                break;
            }
        switch (MarkedJointKind(joint.kind)) {
        case 0: ExportCrossMark(image, x, py); break;
        case 1: ExportDotMark(image, x, py); break;
        // The lap length stands over the middle of the overlap: a joint at 4000 with a lap of 600
        // gets it at 4300 when the run goes to the right.
        case 3: Text(image, nullptr, x + d * joint.lapLength / 2, py + 16, std::to_wstring(joint.lapLength), kText, 0, 1); break;
        case 6:
            line(x + 36, py + 22, x - 36, py - 22);
            image.SetLineWidth(2 * kBarLine);
            line(x + 24, py, x - 24, py);
            break;
        case 2:
            image.SetLineWidth(2 * kBarLine);
            line(x + 24, py, x - 24, py);
            break;
        default: break;
        }
    }

    // Each piece's length and spec above it.
    image.SetColor(0x3580BB);
    // The spec is the same for the whole bar, so it is formatted once and repeated under each
    // length.
    wchar_t spec[sys::RebarSpacingSpec::kFormatCapacity] = {};
    bar.spec.Format(spec, false);
    double ps = xs, ym = y0 + 16;
    auto lengthText = [&](double from, double to) {
        const double xm = (from + to) / 2;
        // The text takes the height of the first piece that holds its middle; if none does, it
        // stays at the height of the text before.
        for (const ExportedPiece& piece : pieces)
            if (piece.Holds(xm)) {
                ym = piece.y + 16;
                break;
            }
        Text(image, L"水平筋_长度", xm, ym, Rounded(std::abs(to - from)), kText, 0, 1);
        Text(image, L"水平筋_钢筋级别", xm, ym - 70, spec, kText, 0, 1);
    };
    // Joints of any kind divide the lengths here, not just the laps that divide the drawn line.
    // For the run from 0 to 9000 with a lap of 600 at 4000, the lengths are made from 4600 and
    // 5000, so the lap counts in both. The bends are not included.
    for (const QiangBarJoint& joint : bar.joints) {
        if (joint.segment != edge) continue;
        const double pe = xs + s * (joint.position + joint.lapLength);
        lengthText(ps, pe);
        ps = xs + s * joint.position;
    }
    // The rest, from the last joint to the end of the run, or the whole run when the edge has no
    // joint.
    lengthText(ps, xe);

    // The bends' lengths, upright beside them.
    image.SetLayer(L"水平筋_弯钩");
    // The start bend hangs from the first piece and the end bend from the last, so each text takes
    // that piece's height and sits halfway down the leg.
    if (hasStartBend)
        Text(image, nullptr, xs - 16, pieces.front().y - startBend / 2, Whole(startBend), kText, kUpright, 1);
    if (hasEndBend) Text(image, nullptr, xe + 64, pieces.back().y - endBend / 2, Whole(endBend), kText, kUpright, 1);
}

} // namespace durvane
