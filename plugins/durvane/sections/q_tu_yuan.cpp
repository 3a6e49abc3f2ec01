/*
 * Draws one wall section: stacked storeys with their wall faces, bars, joints, copings,
 * strengthening bars and labels. DrawSection goes through the levels from the bottom up, takes a
 * level's elevation range from the canvas's floors, clamps its joints, and only then draws it; the
 * end lines, elevation marks and name follow. DrawLevel lays out one storey and hands its details
 * to the smaller drawing methods. Painting and picking share this path: with a filter, parts of
 * the wanted kind give the renderer their address while they are drawn. Colour and text key are
 * set on the renderer, so they must be set before the shape or text they belong to.
 */
#include "plugins/durvane/sections/q_tu_yuan.h"

#include <array>
#include <cstdio>
#include <cwchar>
#include <numbers>
#include <string>

#include "tolvek/sys/quickcanvas/quick_dimension.h"
#include "tolvek/sys/vimage/draw_wide_polyline.h"

namespace durvane {

namespace {

constexpr int kQTuYuanWhite = 0xFFFFFF;
constexpr int kRed = 0xFF0000;
constexpr int kGreen = 0x00FF00;
constexpr int kPurple = 0x800080;
constexpr int kMagenta = 0xFF00FF;
constexpr double kBarInset = 80;
constexpr double kHook = 400;
constexpr double kRoofSlab = 200;
constexpr double kRoofHookDrop = 50;
constexpr double kBarWidth = 30;
constexpr double kBarSpacing = 200;
// A text key is level index * 100 + code, so code 42 on level 2 gives 242. Codes within a level
// must stay below 100 or they run into the next level's keys. The section's own texts start after
// the last level: with three levels they are 301 to 303.
constexpr int kIdStride = 100;
constexpr int kLeft = 0, kCentre = 1, kRight = 2, kLeftMiddle = 4, kLeftTop = 8, kCentreTop = 9, kRightTop = 10;
constexpr int kJoint = 0xF08650;
constexpr double kHalfPi = std::numbers::pi / 2;
constexpr double kQuarterPi = std::numbers::pi / 4;

using IRender = sys::QuickDraw::IRender;

void Line(IRender* r, double x0, double y0, double x1, double y1) {
    const sys::Point2d a(x0, y0), b(x1, y1);
    r->DrawLine(a, b);
}

void QTuYuanText(IRender* r, int id, const std::wstring& text, double x, double y, double height, int alignment) {
    r->SetTextKey(id);
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, 0.0, alignment, 1.0);
}

void Bar(IRender* r, const std::vector<sys::Point2d>& points) {
    std::vector<sys::PolyVertex> v;
    for (const sys::Point2d& p : points) v.push_back({{p.x, p.y}, 0.0f});
    r->DrawBulgePolyline(v.data(), static_cast<int>(v.size()), kBarWidth, false);
}

// Widens the result one char to one wchar_t, which is enough for the plain number formats passed
// in. A result longer than 63 characters is cut by snprintf.
std::wstring Formatted(const char* format, double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    return std::wstring(buffer, buffer + std::char_traits<char>::length(buffer));
}

std::wstring AltText(const sys::RebarAltSpacingSpec& spec) {
    wchar_t buffer[sys::RebarAltSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::wstring TieText(const sys::RebarTieSpec& spec) {
    wchar_t buffer[sys::RebarTieSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

// A hook turned away from its usual side when its end text is negative.
double Hook(const std::wstring& text, double usual) { return !text.empty() && text.front() == L'-' ? -usual : usual; }

// The part is tagged for picking while it is drawn, when the filter asks for its kind; the tag
// is cleared on every way out.
class Tagged {
public:
    // Without a filter, as in painting, nothing is tagged. The object must be a named local: an
    // unnamed temporary would be destroyed at the end of its own statement, clearing the tag
    // before the part is drawn.
    Tagged(const SectionPartFilter* filter, int kind, const void* part) : filter_(filter) {
        if (filter_ != nullptr && filter_->renderer != nullptr && filter_->kind == kind)
            filter_->renderer->SetItem(part);
    }
    // Clears the tag even when this part's kind did not match, so two of these must not be nested:
    // the inner one would wipe the outer one's tag on leaving.
    ~Tagged() {
        if (filter_ != nullptr && filter_->renderer != nullptr) filter_->renderer->SetItem(nullptr);
    }
    Tagged(const Tagged&) = delete;
    Tagged& operator=(const Tagged&) = delete;

private:
    const SectionPartFilter* filter_;
};

} // namespace

void Q_TuYuan::DrawSection(IRender* r, const SectionPartFilter* filter) {
    // The hover search draws the sections on its own thread beside the window's drawing: what
    // drawing sets is written only when it changes (the first drawing, on the window's thread),
    // so that later drawings only read it. The joints' clamp writes only a height it changes.
    if (textHeight != 100) textHeight = 100;
    // Stands in for the floor list when there is no canvas. It is static because the reference
    // below needs an object that outlives the expression.
    static const std::vector<SectionFloor> kNoFloors;
    const std::vector<SectionFloor>& floors = canvas != nullptr ? canvas->floors : kNoFloors;
    const int count = static_cast<int>(record.levels.size());
    for (int i = 0; i < count; ++i) {
        // A storey 3000 high from zero, which stands wherever LevelRange does not set the range.
        std::int32_t lb = 0, lt = 3000;
        record.LevelRange(i, floors, lb, lt);
        // The clamp has to come before the level is drawn, since DrawLevelBars prints the stored
        // joint heights as texts.
        record.levels[static_cast<std::size_t>(i)].ClampJoints(lb, lt);
        const double xi = record.LevelX(i, x);
        // The single level is tested first because it is both foot and roof; the test for i == 0
        // would otherwise take it and leave the roof out.
        if (count == 1) DrawLevelOnly(i, xi, lb, lt, r, filter);
        else if (i == 0) DrawLevelFirst(i, xi, lb, lt, r, filter);
        else if (i == count - 1) DrawLevelTop(i, xi, lb, lt, r, filter);
        else DrawLevelMiddle(i, xi, lb, lt, r, filter);
        DrawLayerCount(i, xi, lb, lt, r);
    }
    const int base = kIdStride * count;
    const double top = record.top, bottom = record.bottom;
    r->SetColor(kQTuYuanWhite);
    Line(r, x - 1000.0, top, x + 1400.0, top);
    Line(r, x - 1000.0, bottom - 500, x + 1400.0, bottom - 500);
    const double m = x + 1100.0;
    const double elevation = record.BottomElevation(floors);
    // The mark is a triangle standing on its tip at y, with its upper edge drawn on to the right
    // to carry the number.
    auto mark = [&](double y, int id, double metres) {
        Line(r, m, y, m + 100, y + 100);
        Line(r, m, y, m - 100, y + 100);
        Line(r, m + 500, y + 100, m - 100, y + 100);
        QTuYuanText(r, id, Formatted("%0.3f", metres), m + 500, y + 120, textHeight, kRight);
    };
    // The top's elevation is the bottom's plus the drawn height between them, in metres. With the
    // bottom drawn at 0, the top at 6000 and a bottom elevation of 3000, the marks read 9.000 and
    // 3.000.
    mark(top, base + 1, (top + elevation - bottom) / 1000.0);
    mark(bottom, base + 2, elevation / 1000.0);
    if (nameHeight != 200) nameHeight = 200;
    QTuYuanText(r, base + 3, record.name, x + 200.0, bottom - 700, nameHeight, kCentre);
}

void Q_TuYuan::DrawLevelOnly(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter) {
    DrawLevel(i, xi, lb, lt, true, true, r, filter);
}
void Q_TuYuan::DrawLevelFirst(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter) {
    DrawLevel(i, xi, lb, lt, true, false, r, filter);
}
void Q_TuYuan::DrawLevelMiddle(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter) {
    DrawLevel(i, xi, lb, lt, false, false, r, filter);
}
void Q_TuYuan::DrawLevelTop(int i, double xi, double lb, double lt, IRender* r, const SectionPartFilter* filter) {
    DrawLevel(i, xi, lb, lt, false, true, r, filter);
}

// Shared by the four level kinds. The flag first adds the foot: lines beside the wall, hooks below
// the floor, their texts and the bottom coping. The flag top adds the roof slab and the hooks
// under it. A single level sets both flags, a middle level neither.
void Q_TuYuan::DrawLevel(int i, double xi, double lb, double lt, bool first, bool top, IRender* r,
                         const SectionPartFilter* filter) {
    const WallSectionLevel& level = record.levels[static_cast<std::size_t>(i)];
    // The wall is drawn at twice its thickness, while heights keep their full size: a 200 thick
    // wall is 400 wide on the canvas. A horizontal distance taken from the drawing must therefore
    // be halved before it is printed.
    const double w = 2.0 * level.thickness;
    const double xR = xi + w - kBarInset, xL = xi + kBarInset, xM = xi + w / 2;
    const bool middle = level.layers > 2;
    const int ids = i * kIdStride;

    r->SetColor(kQTuYuanWhite);
    // On the top level the faces stop at the underside of the roof slab: for lt = 3000 they end at
    // 2800.
    const double faceTop = top ? lt - kRoofSlab : lt;
    Line(r, xi, lb, xi, faceTop);
    Line(r, xi + w, lb, xi + w, faceTop);
    if (first) {
        Line(r, xi, lb, xi - 1000, lb);
        Line(r, xi + w, lb, xi + w + 1000, lb);
    }
    if (top) {
        Line(r, xi - 1000, lt - kRoofSlab, xi, lt - kRoofSlab);
        Line(r, xi + w + 1000, lt - kRoofSlab, xi + w, lt - kRoofSlab);
    }

    // The step to a thicker level below, shown in real millimetres.
    if (!first && i > 0) {
        const WallSectionLevel& below = record.levels[static_cast<std::size_t>(i - 1)];
        // The step on the right side in drawn units, hence the doubled thickness and offset. With
        // 300 below, 200 here and an offset of 30 it is 600 - 400 - 60 = 140, and the text says
        // 70. When the right faces are flush or this level stands out further, nothing is
        // dimensioned.
        const double e = 2.0 * below.thickness - w - 2.0 * level.offset;
        if (e > 0) {
            r->SetColor(kPurple);
            sys::QuickDimension dimension;
            dimension.textHeight = textHeight;
            dimension.color = kPurple;
            dimension.textFormat = std::to_wstring(static_cast<long long>(e / 2));
            r->SetTextKey(ids + 1);
            // Above the step, in the open space beside the thinner level, not inside the one below.
            dimension.DrawOffset(r, sys::Point2d(xi + w, lb), sys::Point2d(xi + w + e, lb), 50);
        }
    }

    DrawVerticalBarLabels(xi, w, kBarInset, lb, lt, i, level, r);

    // Red must be set again here because the labels just drawn leave the renderer on green.
    r->SetColor(kRed);
    // Chooses the bar's shape by the level's place. A foot hook lies 400 below the floor and a
    // roof hook 50 below lt; where another level follows, the bar simply runs to the shared
    // boundary. On a top level above others the middle bar goes on 400 into the level below, while
    // the face bars end at the floor.
    auto bar = [&](double bx, double foot, double roof, bool isMiddle) {
        if (first && top) {
            Bar(r, {{bx + foot, lb - kHook}, {bx, lb - kHook}, {bx, lt - kRoofHookDrop}, {bx + roof, lt - kRoofHookDrop}});
        } else if (first) {
            Bar(r, {{bx + foot, lb - kHook}, {bx, lb - kHook}, {bx, lt}});
        } else if (top) {
            Bar(r, {{bx + roof, lt - kRoofHookDrop}, {bx, lt - kRoofHookDrop}, {bx, isMiddle ? lb - kHook : lb}});
        } else {
            Bar(r, {{bx, lb}, {bx, lt}});
        }
    };
    // The usual direction is away from the wall for the face bars and to the right for the middle
    // bar. With xi = 0 and w = 400 the right bar stands at 320 and its foot ends at 720; a bottom
    // text starting with a minus sign turns the foot to -80.
    bar(xR, Hook(record.rightBottomText, kHook), Hook(record.rightTopText, kHook), false);
    bar(xL, Hook(record.leftBottomText, -kHook), Hook(record.leftTopText, -kHook), false);
    if (middle) bar(xM, Hook(record.middleBottomText, kHook), Hook(record.middleTopText, kHook), true);

    r->SetColor(kGreen);
    if (first) {
        // The texts sit 20 above the foot hooks, which lie at lb - 400.
        if (middle) QTuYuanText(r, ids + 25, record.middleBottomText, xM, lb - 380, textHeight, kCentre);
        QTuYuanText(r, ids + 21, record.rightBottomText, xR + 50, lb - 380, textHeight, kLeft);
        QTuYuanText(r, ids + 22, record.leftBottomText, xL - 50, lb - 380, textHeight, kRight);
    }
    if (top) {
        if (middle)
            QTuYuanText(r, ids + 26, record.middleTopText, first ? xM : xM + 50, lt - kRoofHookDrop, textHeight, kCentreTop);
        QTuYuanText(r, ids + 23, record.rightTopText, xR + 50, lt - kRoofHookDrop, textHeight, kLeftTop);
        QTuYuanText(r, ids + 24, record.leftTopText, xL - 50, lt - kRoofHookDrop, textHeight, kRightTop);
    }

    DrawLevelBars(i, xi, lb, lt, w, kBarInset, kBarSpacing, r, filter);
    DrawCoping(xi, lt - 50, w, kBarInset, level.coping, ids + 51, r, filter);
    if (first) DrawCoping(xi, lb - 350, w, kBarInset, record.bottomCoping, ids + 52, r, filter);
    DrawLevelParts(i, xi, lb, lt, w, r, filter);
}

void Q_TuYuan::DrawLayerCount(int i, double xi, double lb, double, IRender* r) {
    const WallSectionLevel& level = record.levels[static_cast<std::size_t>(i)];
    const double w = 2.0 * level.thickness;
    r->SetColor(kGreen);
    QTuYuanText(r, i * kIdStride + 91, std::to_wstring(level.layers), xi + w + 100, lb + 100, textHeight, kCentre);
    // The fixed characters go under key 0 instead of a level key, as they show no value of the
    // record.
    QTuYuanText(r, 0, L"排", xi + w + 200, lb + 100, textHeight, kCentre);
    QTuYuanText(r, 0, L"内", xi + w + 200, lb + 200, textHeight, kCentre);
}

void Q_TuYuan::DrawVerticalBarLabels(double xi, double w, double inset, double lb, double lt, int i,
                                     const WallSectionLevel& level, IRender* r) {
    const double yc = (lb + lt) / 2;
    const int ids = i * kIdStride;
    DrawLeaderText(AltText(level.right.vertical), {xi + w - inset, yc + 50}, ids + 11, 400, textHeight, -1, 1, r, 600);
    DrawLeaderText(AltText(level.left.vertical), {xi + inset, yc + 50}, ids + 12, 400, textHeight, 1, 1, r, 600);
    // The middle label's leader goes down while the right one, on the same side, goes up, which
    // keeps them apart. Passing w as the length puts the bend 50 outside the right face. The text,
    // caption included, is cut to 49 characters.
    if (level.layers >= 3)
        DrawLeaderText((L"立筋" + AltText(level.middle.vertical)).substr(0, 49), {xi + w / 2, yc + 100}, ids + 13, w,
                       textHeight, -1, -1, r, 800);
}

void Q_TuYuan::DrawLeaderText(const std::wstring& text, const sys::Point2d& a, int id, double length, double height,
                              double dx, double dy, IRender* r, double shelf) {
    r->SetColor(kGreen);
    // The leader runs against the sign of dx: -1 leads to the right, 1 to the left. With length
    // 400, dx = -1, dy = 1 and a shelf of 600 it rises from a to a point 250 right and 250 up,
    // then runs level to 850 right. The text starts or ends at the shelf's far end, so it always
    // lies over the shelf.
    const sys::Point2d q(a.x - (length / 2 + 50) * dx, a.y + 250 * dy);
    r->DrawLine(a, q);
    const sys::Point2d s(q.x - dx * shelf, q.y);
    r->DrawLine(s, q);
    QTuYuanText(r, id, text, s.x, s.y + 20, height, dx == 1 ? kLeft : kRight);
}

void Q_TuYuan::DrawLevelBars(int i, double xi, double lb, double lt, double w, double, double spacing, IRender* r,
                             const SectionPartFilter* filter) {
    const WallSectionLevel& level = record.levels[static_cast<std::size_t>(i)];
    const int ids = i * kIdStride;
    // Counts the whole spacings in the storey: 3000 at 200 gives 15 rows, from lb + 50 to lb +
    // 2850. A spacing of zero or less gives no rows and avoids the division.
    const int n = spacing > 0 ? static_cast<int>((lt - lb) / spacing) : 0;
    const double y0 = lb + 50, xl = xi + 45, xr = xi + w - 45;
    r->SetColor(kMagenta);
    for (int k = 0; k < n; ++k) {
        const sys::Point2d left(xl, y0 + spacing * k), right(xr, y0 + spacing * k);
        r->FillCircle(left, 20);
        r->FillCircle(right, 20);
    }
    // The leader is placed on a row that is really drawn, about a third of the way up: of 15 rows
    // it takes index 4, at lb + 850.
    const double ya = y0 + spacing * static_cast<int>(0.3 * n);
    DrawLeaderText(AltText(level.right.horizontal), {xr, ya}, ids + 31, 400, textHeight, -1, 1, r, 600);
    DrawLeaderText(AltText(level.left.horizontal), {xl, ya}, ids + 32, 400, textHeight, 1, 1, r, 600);
    if (level.layers > 2)
        DrawLeaderText((L"水平筋" + AltText(level.middle.horizontal)).substr(0, 49), {xi + w / 2, ya}, ids + 33, w,
                       textHeight, -1, -1, r, 800);

    // Ties are never picked: a picking pass (with a filter) leaves them out.
    const int t = n / 3;
    if (filter == nullptr) {
        // One tie for three rows, with the last left out when there are several. For 15 rows t is
        // 5 and four ties are drawn; a fifth would lie at lb + 3050, above a storey of 3000.
        const int ties = t == 1 ? 1 : t >= 2 ? t - 1 : 0;
        r->SetColor(kRed);
        for (int k = 0; k < ties; ++k) {
            // The 600 is three rows of kBarSpacing, so the ties fall on bar rows; the two have to
            // change together.
            const double y = y0 + 600.0 * (k + 1);
            // A tie is drawn as bent: a band beside its line with a 135-degree hook at each end.
            const sys::PolyVertex tie[] = {sys::PolyVertex(xl, y), sys::PolyVertex(xr, y)};
            sys::DrawWidePolyline(r, tie, 2, 3, 3, 15.0, 20.0);
        }
    }
    // Puts the label's anchor 20 below the highest tie: with four ties that is lb + 2430 against
    // 2450. It is worked out from t, not in the tie loop, so the label keeps its place in a
    // picking pass, where no ties are drawn.
    const double yt = t > 1 ? lb + 600.0 * (t - 1) + 30 : t == 1 ? lb + 630 : lb + 30;
    DrawLeaderText(TieText(level.ties), {xi + w / 2, yt}, ids + 41, w, textHeight, -1, 1, r, 600);
    r->SetColor(kGreen);
    QTuYuanText(r, ids + 42, std::to_wstring(level.thickness), xi, lb + 100, textHeight, kRight);

    // The joint marks stand at fixed fractions of the storey; the stored heights are texts.
    const double h = lt - lb;
    const sys::Point2d ml(xi + 80, lb + 0.25 * h), mr(xi + w - 80, lb + 0.5 * h);
    // The middle joint lies halfway between the other two: in a storey of 3000 the left is at 750,
    // the right at 1500 and the middle at 1125 above the floor.
    const sys::Point2d mm = (ml + mr) * 0.5;
    const SectionJointSpec& joints = level.joints;
    {
        // All three joints tag the same joints object, so the address alone does not tell them
        // apart; the filter's kind does: 1 for right, 11 for left, 12 for middle. Each has its own
        // block so that its tag is cleared before the next joint is drawn.
        const Tagged tag(filter, 1, &record.levels[static_cast<std::size_t>(i)].joints);
        DrawJoint(joints.rightKind, mr, joints.rightText, ids + 43, r);
    }
    {
        const Tagged tag(filter, 11, &record.levels[static_cast<std::size_t>(i)].joints);
        DrawJoint(joints.leftKind, ml, joints.leftText, ids + 44, r);
    }
    if (level.layers > 2) {
        const Tagged tag(filter, 12, &record.levels[static_cast<std::size_t>(i)].joints);
        DrawJoint(joints.middleKind, mm, joints.middleText, ids + 45, r);
    }
    r->SetColor(kJoint);
    auto height = [&](int id, std::int32_t value, const sys::Point2d& at) {
        r->SetTextKey(id);
        const std::wstring text = std::to_wstring(value);
        const sys::Point2d p(at.x + 20, at.y);
        r->DrawText(text.c_str(), static_cast<int>(text.size()), p, textHeight, kQuarterPi, kLeftMiddle, 1.0);
    };
    height(ids + 46, joints.leftHeight, ml);
    height(ids + 47, joints.rightHeight, mr);
}

void Q_TuYuan::DrawJoint(int kind, const sys::Point2d& m, const std::wstring& lap, int id, IRender* r) {
    r->SetColor(kJoint);
    auto mark = [&](double length) {
        const sys::PolyVertex v[] = {{{m.x, m.y}, 0.0f}, {{m.x, m.y - length}, 0.0f}};
        r->DrawBulgePolyline(v, 2, 50.0, false);
    };
    // Zero and negative kinds draw nothing. Kind 1 is a disc, 2 a short stroke and 6 the same
    // stroke with a slash through it. Every other positive kind falls to the last branch, a stroke
    // of 400 with the lap text upright beside its middle.
    if (kind <= 0) return;
    if (kind == 1) {
        r->FillCircle(m, 25);
    } else if (kind == 2 || kind == 6) {
        mark(120);
        if (kind == 6) {
            const sys::PolyVertex v[] = {{{m.x + 50, m.y}, 0.0f}, {{m.x - 50, m.y - 120}, 0.0f}};
            r->DrawBulgePolyline(v, 2, 7.0, false);
        }
    } else {
        mark(400);
        r->SetTextKey(id);
        const sys::Point2d at(m.x - 40, m.y - 200);
        r->DrawText(lap.c_str(), static_cast<int>(lap.size()), at, textHeight, kHalfPi, kCentre, 1.0);
    }
}

void Q_TuYuan::DrawCoping(double xi, double y, double w, double, const QiangCopingSpec& coping, int id, IRender* r,
                          const SectionPartFilter* filter) {
    // The top bars decide whether there is a coping at all; without them neither bottom bars nor
    // stirrup are drawn.
    if (coping.topBars.Empty()) return;
    // The tag is the address of the caller's object, so the coping must keep coming in by
    // reference; a copy's address would be useless after the call.
    const Tagged tag(filter, 2, &coping);
    // The distance between the first and last bar centres, 115 in from either face. It is a whole
    // number, so the spacings below are integer divisions: for w = 400 it is 170, and four bars
    // stand 56 apart.
    const int g = static_cast<int>(w) - 230;
    const double h = xi + 115;
    auto total = [](const sys::RebarCountSpecList& list) {
        int n = 0;
        for (const sys::RebarCountSpec& item : list.Items()) n += item.count;
        return n;
    };
    auto disc = [&](double px, double py) {
        const sys::Point2d c(px, py);
        r->FillCircle(c, 20);
    };
    const std::wstring text = QiangCopingSpec::Format(coping);
    if (coping.stirrup.Spacing() > 0) {
        int n = total(coping.topBars), m = total(coping.bottomBars);
        // Without bottom bars the top count is taken as the total and shared between the rows: 4
        // becomes 2 above and 2 below.
        if (m == 0) {
            n /= 2;
            m = n;
        }
        // A row of one bar would space its bars by a division by zero; the coping parser
        // never gives one, a stored record may.
        if (n == 1 || m == 1) return;
        r->SetColor(kRed);
        for (int k = 0; k < n; ++k) disc(h + k * (g / (n - 1)), y);
        for (int k = 0; k < m; ++k) disc(h + k * (g / (m - 1)), y - 50);
        r->SetColor(kGreen);
        // The stirrup touches the outer edges of the discs: the centres start at xi + 115 with
        // radius 20, which gives 95, and the rows at y and y - 50 give y + 20 and y - 70.
        const sys::PolyVertex box[] = {
            {{xi + 95, y + 20}, 0.0f}, {{xi + w - 95, y + 20}, 0.0f}, {{xi + w - 95, y - 70}, 0.0f}, {{xi + 95, y - 70}, 0.0f}};
        r->DrawBulgePolyline(box, 4, 1.0, true);
        DrawLeaderText(text, {xi + w - 95, y + 20}, id, 400, textHeight, -1, 1, r, 600);
        return;
    }
    // Without a stirrup only the top bars are shown, each with a riser of 200, and one line joins
    // the risers' upper ends.
    const int c = total(coping.topBars);
    if (c == 1) return;
    for (int k = 0; k < c; ++k) {
        const double xk = h + k * (g / (c - 1));
        // The colour alternates between disc and riser, so it is set anew for every bar.
        r->SetColor(kRed);
        disc(xk, y);
        r->SetColor(kGreen);
        Line(r, xk, y + 200, xk, y);
    }
    r->SetColor(kGreen);
    Line(r, h, y + 200, xi + w - 115, y + 200);
    DrawLeaderText(text, {xi + w - 115, y + 200}, id, 400, textHeight, -1, 1, r, 600);
}

// The parts at a floor between two levels are drawn by the lower level, at its top, so every
// junction is drawn once. The bottom parts come with level 0 and the roof parts with the last
// level; a single level draws both.
void Q_TuYuan::DrawLevelParts(int i, double xi, double lb, double lt, double w, IRender* r,
                              const SectionPartFilter* filter) {
    const int count = static_cast<int>(record.levels.size());
    if (count == 1) {
        DrawBottomParts(i, xi, lb, w, r, filter);
        DrawTopParts(i, xi, lt, w, r, filter);
    } else if (i == 0) {
        DrawBottomParts(i, xi, lb, w, r, filter);
        DrawJunctionParts(i, xi, lt, w, r, filter);
    } else if (i == count - 1) {
        DrawTopParts(i, xi, lt, w, r, filter);
    } else {
        DrawJunctionParts(i, xi, lt, w, r, filter);
    }
}

void Q_TuYuan::DrawJunctionParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter) {
    DrawParts(0, i, xi, lt, w, r, filter);
}
void Q_TuYuan::DrawBottomParts(int i, double xi, double lb, double w, IRender* r, const SectionPartFilter* filter) {
    DrawParts(1, i, xi, lb, w, r, filter);
}
void Q_TuYuan::DrawTopParts(int i, double xi, double lt, double w, IRender* r, const SectionPartFilter* filter) {
    DrawParts(2, i, xi, lt, w, r, filter);
}

void Q_TuYuan::DrawParts(int place, int i, double xi, double y, double w, IRender* r,
                         const SectionPartFilter* filter) {
    // Place 0 is a junction, 1 the foot and 2 the roof. Junction and roof both read the level's
    // topParts; the foot has its own pair in the record. The pair is held by reference because the
    // tag needs the stored part's address.
    std::array<SectionStrengtheningBar, 2>& parts =
        place == 1 ? record.bottomParts : record.levels[static_cast<std::size_t>(i)].topParts;
    for (int index = 0; index < 2; ++index) {
        SectionStrengtheningBar& part = parts[static_cast<std::size_t>(index)];
        const Tagged tag(filter, 3, &part);
        // An empty upper text switches the whole part off, whatever its other texts hold. The
        // tag's destructor still runs on continue.
        if (part.upperText.empty()) continue;
        const double X = index == 0 ? xi + w + 400 : xi - 400;
        const double out = index == 0 ? 1 : -1; // away from the wall
        // Index 0 is the right side and 1 the left, whose codes are shifted by 4: 61 becomes 65.
        // The codes of one place must therefore lie within four successive numbers.
        const int ids = i * kIdStride + 4 * index;
        wchar_t spec[sys::RebarSpacingSpec::kFormatCapacity] = {};
        part.spec.Format(spec, true);
        auto specText = [&](double sy, int alignment, int code) {
            r->SetColor(kGreen);
            r->SetTextKey(ids + code);
            const sys::Point2d at(X - 15, sy);
            r->DrawText(spec, static_cast<int>(std::wcslen(spec)), at, textHeight - 10, kHalfPi, alignment, 1.0);
        };
        auto dimension = [&](double y0, double y1, const std::wstring& text, double line, int code) {
            r->SetColor(kPurple);
            sys::QuickDimension d;
            d.textHeight = textHeight;
            d.color = kPurple;
            d.textFormat = text;
            r->SetTextKey(ids + code);
            d.DrawAligned(r, sys::Point2d(X, y0), sys::Point2d(X, y1), sys::Point2d(X + out * line, y0));
        };
        auto bend = [&](double by, double sigma, int code, int alignment) {
            r->SetColor(kGreen);
            r->SetTextKey(ids + code);
            const sys::Point2d at(X + 100 * sigma * out, by);
            r->DrawText(part.bendText.c_str(), static_cast<int>(part.bendText.size()), at, textHeight - 10, 0.0,
                        alignment, 1.0);
        };
        // The helpers above switch to green or purple, so the red for the bar is set after them
        // and before any is called.
        r->SetColor(kRed);
        if (place == 0) {
            Bar(r, {{X, y + 400}, {X, y - 400}});
            specText(y + 200, kRight, 61);
            dimension(y, y + 400, part.upperText, 200, 63);
            dimension(y - 400, y, part.lowerText, 200, 64);
        } else if (place == 1) {
            // Only the sign is wanted here: 1 bends away from the wall, -1 towards it. On the left
            // side, where out is -1, the foot goes to X - 200, or to X + 200 when the bend text
            // starts with a minus sign.
            const double sigma = Hook(part.bendText, 1);
            Bar(r, {{X, y + 400}, {X, y - 400}, {X + 200 * sigma * out, y - 400}});
            specText(y + 200, kRight, 71);
            bend(y - 400, sigma, 72, kCentreTop);
            dimension(y + 400, y, part.upperText, 200, 73);
            dimension(y - 400, y, part.lowerText, 200, 74);
        } else {
            // At the roof the bend's side follows the top text of the wall's own bar on that side,
            // so both turn the same way; bendText is just the caption here.
            const double sigma = Hook(index == 0 ? record.rightTopText : record.leftTopText, 1);
            Bar(r, {{X, y - 600}, {X, y - 50}, {X + 200 * sigma * out, y - 50}});
            specText(y - 400, kCentre, 81);
            bend(y - 50, sigma, 82, kCentre);
            // The two dimensions cover overlapping heights, so their lines stand at different
            // distances, 400 and 200 from the bar.
            dimension(y - 600, y, part.lowerText, 400, 84);
            dimension(y - 200, y - 50, part.upperText, 200, 83);
        }
    }
}

} // namespace durvane
