// How one bar run is drawn in the column rebar editor's elevation: the bar line, the joint
// symbol at its bottom, hooks, capping and anchor plates at its ends, the foundation marks and
// the numbers the user edits in place.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <string>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/column_type.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/rebar_editor/zhu_bar_run.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/quick/quick_render.h"

namespace pellimor {

namespace {

constexpr int kJointColour = 0xF85722;
constexpr int kBottomHookColour = 0x008000;
constexpr int kMeasuredColour = 0xD2691E;
constexpr int kCapColour = 0xFFFF00;
constexpr int kStoredSpecColour = 0xFF00FF;
constexpr int kFoundationColour = 0x00FF00;
constexpr double kHookStroke = 100;
constexpr double kMarkHalf = kBarHalfWidth + 10;
constexpr int kSpecBuffer = 20; // characters, terminator included

// Drops the alpha byte, so the highlight 0xFFFF0000 reaches SetColor as 0xFF0000.
int RgbOf(std::uint32_t argb) { return static_cast<int>(argb & 0xFFFFFF); }

std::int32_t Rounded(std::int32_t value) {
    std::int32_t unit = 0;
    // This call also fills unit, so it has to finish before RoundToModulus reads it. Folded into
    // the argument list, the two would have no fixed order.
    const std::int32_t threshold = GetLengthRounding(&unit);
    return RoundToModulus(unit, threshold, value);
}

// The renderer with the run's column lean applied to every point.
class RunPen {
public:
    RunPen(sys::QuickDraw::IRender* r, const CZhuGouJian& column, const CZhuGouJian* displaced, std::int32_t h,
           std::int32_t floorOffset)
        : r_(r), column_(column), displaced_(displaced), h_(h), floorOffset_(floorOffset) {}

    void Colour(int rgb) { r_->SetColor(rgb); }
    // Leans the points in the caller's own array, so an array passed here must not be leaned or
    // stroked again. No more than three vertices reach the renderer, which is enough for a bar
    // line with one bend.
    void Stroke(sys::Point2d* points, int n, double width) {
        column_.TiltPointsElevation(points, n, h_, floorOffset_, displaced_);
        sys::PolyVertex v[3];
        for (int i = 0; i < n && i < 3; ++i) v[i] = {{points[i].x, points[i].y}, 0};
        r_->DrawBulgePolyline(v, static_cast<int>(n < 3 ? n : 3), width, false);
    }
    void Stroke(sys::Point2d a, sys::Point2d b, double width) {
        sys::Point2d p[2] = {a, b};
        Stroke(p, 2, width);
    }
    void Dot(sys::Point2d at, double radius) {
        column_.TiltPointsElevation(&at, 1, h_, floorOffset_, displaced_);
        r_->FillCircle(at, radius);
    }
    void Line(sys::Point2d a, sys::Point2d b) {
        sys::Point2d p[2] = {a, b};
        column_.TiltPointsElevation(p, 2, h_, floorOffset_, displaced_);
        r_->DrawLine(p[0], p[1]);
    }
    // tag 0: not editable.
    void Text(const std::wstring& text, sys::Point2d at, double height, double angle, std::uint64_t tag) {
        column_.TiltPointsElevation(&at, 1, h_, floorOffset_, displaced_);
        // Set before every text, zero included, so that a plain text does not go out under the key
        // of an editable one drawn before it.
        r_->SetTextKey(static_cast<std::uint64_t>(tag));
        r_->DrawText(text.c_str(), static_cast<int>(text.size()), at, height, angle, 1, 1.0);
    }

private:
    sys::QuickDraw::IRender* r_;
    // Held by reference, so the column has to outlive the pen.
    const CZhuGouJian& column_;
    const CZhuGouJian* displaced_;
    std::int32_t h_;
    std::int32_t floorOffset_;
};

std::wstring Number(long long v) { return std::to_wstring(v); }

// The notation as a grade letter and diameter, within its buffer.
std::wstring Spec(const sys::GradeDiameter& gd) {
    wchar_t text[kSpecBuffer] = {};
    gd.Format(text, true);
    return text;
}

} // namespace

// Works positions out as for an upright bar at xf and leaves the lean to the pen. Only the bar's
// first run is used (runs.front() and level index 0). The blocks for the ends and the joint symbol
// put the run's colour back after changing it, because the strokes that follow them rely on the
// colour already set.
void ZhuBarRun::Draw(sys::QuickDraw::IRender* renderer, bool highlighted, float xf, bool jointSymbol,
                     std::uint32_t tagNumber) const {
    if (renderer == nullptr || bar == nullptr || bar->runs.empty()) return;
    const std::uint32_t c = highlighted ? 0xFFFF0000u : colour;
    const CZhuGouJian* column = Column();
    if (column == nullptr) return;
    renderer->SetColor(RgbOf(c));
    const std::int32_t h = column->section.Height(column->BlockId());
    const CZhuGouJian* displaced = DisplacedColumn();
    RunPen pen(renderer, *column, displaced, h, floorOffset);
    const S_X_ZhuJin& set = bar->barSet;
    const ZhuJinRun& first = bar->runs.front();
    const double x = xf;
    const double y0 = floorOffset + first.bottom;
    const double y1 = floorOffset + bar->RunTopLevel(0);
    // The run's number fills the upper 32 bits and the part constants are or-ed in below. Run 5
    // gives 0x500000000 plus the part, so one key tells both which run and which of its numbers is
    // edited.
    const std::uint64_t base = std::uint64_t{tagNumber} << 32;
    const double angle = column->TiltAngle();
    // The sideways text offsets below are divided by s, so a sine too close to zero is replaced by
    // 1. With a sine of 0.8 a text meant to stand 25 off the line moves to 25 / 0.8 = 31.25
    // across.
    const double s = std::abs(std::sin(angle)) > 0.001 ? std::sin(angle) : 1.0;

    // The bar line, bent at the column top when it goes on in a column that leans otherwise.
    {
        sys::Point2d line[3];
        int n = 0;
        // Points go from bottom to top. The line starts a joint length below the run's bottom, and
        // the middle point is added only when there is a displaced column to bend into.
        line[n++] = {x, y0 - set.jointLength};
        if (displaced != nullptr) line[n++] = {x, static_cast<double>(floorOffset + column->section.bottomOffset + h)};
        line[n++] = {x, y1};
        pen.Stroke(line, n, kBarLineWidth);
    }

    // Ends.
    if (set.isDowel && set.dowelBend != 0 && set.dowelBend != 0xFFFF) {
        const double dir = first.BottomHookSideSign();
        // The hook starts at the bar's far face, half a bar width behind its axis, so the corner
        // is filled. Its stroke has a fixed length of 100; the real bend is told by the number
        // alone.
        const double x1 = x - kBarHalfWidth * dir;
        pen.Stroke({x1, y0}, {x1 + kHookStroke * dir, y0}, kBarLineWidth);
        pen.Colour(kBottomHookColour);
        pen.Text(Number(std::llabs(set.dowelBend)), {x1 + 50 * dir, y0 - 79}, kRunTextHeight, 0, base | kRunBottomHook);
        pen.Colour(RgbOf(c));
    }
    const int mark = set.MarkKind();
    if (mark == kMarkBend) {
        const double dir = first.HookSideSign();
        const double x1 = x - kBarHalfWidth * dir;
        pen.Stroke({x1, y1}, {x1 + kHookStroke * dir, y1}, kBarLineWidth);
        pen.Text(Number(std::llabs(set.MarkValue())), {x1 + 50 * dir, y1 + 31}, kRunTextHeight, 0, base | kRunTopHook);
    } else if (mark == kMarkStraight || mark == kMarkMechanical) {
        // Capping and anchor plate share one stroke, 100 wide and centred on the bar, and differ
        // only in their label, which has tag 0 and so cannot be edited.
        pen.Stroke({x - 50, y1}, {x + 50, y1}, kBarLineWidth);
        pen.Colour(kCapColour);
        pen.Text(mark == kMarkStraight ? L"封" : L"锚板", {x - 50, y1 + 15}, kRunTextHeight, 0, 0);
        const double f = floorOffset + bar->OwnerStoreyHeight();
        // The height above the owner's storey is shown only while the run is highlighted. With no
        // floor offset, a storey of 3000 and a bar top at 3450 give 450, centred at 3225.
        if (highlighted && y1 - f > 0)
            pen.Text(Number(static_cast<long long>(y1 - f)), {x - 7.5, f + (y1 - f) / 2}, kRunTextHeight,
                     3.14159265358979323846 / 2, 0);
        pen.Colour(RgbOf(c));
    }

    // The joint symbol at the bar's bottom.
    if (jointSymbol) {
        pen.Colour(kJointColour);
        switch (bar->JointType()) {
        case 0:
            pen.Stroke({x - 60, y0 + 60}, {x + 60, y0 - 60}, kBarLineWidth);
            pen.Stroke({x - 60, y0 - 60}, {x + 60, y0 + 60}, kBarLineWidth);
            break;
        case 1: pen.Dot({x, y0}, 40); break;
        // Type 6 is the block of type 2 with a slanting line through it, hence the fall through.
        case 6: pen.Line({x + 40, y0 + 90}, {x - 40, y0 - 90}); [[fallthrough]];
        case 2: pen.Stroke({x, y0 + 60}, {x, y0 - 60}, 60); break;
        case 3: {
            const double lap = set.jointLength * s;
            pen.Stroke({x + kBarHalfWidth, y0}, {x + kBarHalfWidth, y0 - lap}, kBarLineWidth);
            // Tests the run's own colour, which also tells what sort of run it is, and not c, so
            // highlighting a run does not change whether its lap can be edited.
            const bool editable = colour == kCurrentRun || colour == kRaisedDowelRun;
            pen.Text(Number(set.jointLength), {x + kBarHalfWidth + 70 / s, y0 - lap / 2}, kRunTextHeight, angle,
                     editable ? (base | kRunBottomOverlap) : 0);
            break;
        }
        default: break; // the welds show no symbol
        }
        pen.Colour(RgbOf(c));
    }

    // Texts.
    const double xl = x - 25 / s, xr = x + 79 / s;
    const double ym = (y0 + y1) / 2;
    // From here levels are taken without floorOffset, since they serve only to measure lengths.
    const std::int32_t top = bar->RunTopLevel(0);
    const std::int32_t bottom = static_cast<std::int32_t>(first.bottom);
    const std::int32_t columnTop = column->section.bottomOffset + h;
    // Splits a length at the column top and measures each piece along its own column. From 0 to
    // 4000 with the column top at 3000, 3000 follows this column's lean and 1000 the displaced
    // one's. It dereferences displaced, so it may be called only after a null test.
    auto twoParts = [&](std::int32_t from) {
        return column->TiltedLength(columnTop - from) + displaced->TiltedLength(top - columnTop);
    };
    if (set.isDowel) {
        // The part of the dowel above its embedment. A bottom at -800, a depth of 800 and a top at
        // 1200 leave 1200, and the number is centred on that part, 600 below the bar's top.
        const std::int32_t above = top - (bottom + set.dowelDepth);
        pen.Colour(kMeasuredColour);
        pen.Text(Number(column->TiltedLength(above)), {xl, y1 - above / 2.0}, kRunTextHeight, angle,
                 base | kRunDowelLength);
        if (colour == kDowelRun)
            pen.Text(Number(set.dowelDepth), {xl, y0 + set.dowelDepth / 2.0}, kRunTextHeight, angle, base | kRunEmbedment);
        std::int32_t length = 0;
        if (displaced != nullptr) length = twoParts(bottom);
        else if (colour == kDowelRun) length = column->TiltedLength(top - bottom);
        else if (colour == kRaisedDowelRun) length = column->TiltedLength(top - bottom + set.jointLength);
        pen.Colour(RgbOf(colour));
        pen.Text(Spec(bar->EffectiveGradeDiameter(0)) + L"-" + Number(Rounded(length)), {xr, ym}, kRunTextHeight, angle, 0);
    } else {
        if (mark == kMarkContinues) {
            const std::int32_t t = bar->OwnerTopOffset();
            const double over = first.top - t;
            if (over > 0) {
                // The extension lies in the column above, so it is measured along that column's
                // lean when there is a displaced one. If that gives 0, this column's lean is used
                // instead.
                std::int32_t shown = (displaced != nullptr ? displaced : column)->TiltedLength(static_cast<std::int32_t>(over));
                if (shown == 0) shown = column->TiltedLength(static_cast<std::int32_t>(over));
                pen.Colour(kMeasuredColour);
                pen.Text(Number(shown), {xl, y1 - over / 2}, kRunTextHeight,
                         displaced != nullptr ? displaced->TiltAngle() : angle, base | kRunTopExtension);
            }
        }
        // The joint length is added because the line starts that far below the run's bottom: 3000
        // between the levels of an upright column with a lap of 500 shows 3500 before rounding.
        const std::int32_t length =
            (displaced != nullptr ? twoParts(bottom) : column->TiltedLength(top - bottom)) + set.jointLength;
        pen.Colour(RgbOf(c));
        pen.Text(Number(Rounded(length)), {xr, ym}, kRunTextHeight, angle, base | kRunLength);
        const std::wstring spec = (Spec(bar->EffectiveGradeDiameter(0)) + L"-").substr(0, kSpecBuffer - 1);
        // Moved down by 48 for each character so that the spec ends about where the length begins
        // and the two read as one text. A spec of four characters starts 192 below the middle.
        pen.Text(spec, {xr, ym - static_cast<double>(spec.size()) * 48}, kRunTextHeight, angle, 0);
        const sys::GradeDiameter stored = set.gradeDiameter;
        const sys::GradeDiameter now = bar->EffectiveGradeDiameter(0);
        // The stored spec is shown as well when the effective one differs in grade or diameter, so
        // the user sees what was replaced.
        if (now.grade != stored.grade || now.diameter != stored.diameter) {
            const std::wstring original = (L"原" + Spec(stored)).substr(0, kSpecBuffer - 1);
            pen.Colour(kStoredSpecColour);
            pen.Text(original, {x + 64 / s, ym - (static_cast<double>(original.size()) + 12) * 25.2},
                     kRunSmallTextHeight, angle, 0);
        }
    }

    // The foundation marks of a dowel.
    if (foundationMarkOffset != 0) {
        // Measured down from the embedment's upper end and cut to a whole number. A bottom at
        // -800, a depth of 800 and an offset of 300 put the mark at -300.
        const double y = static_cast<int>(floorOffset + first.bottom + set.dowelDepth - foundationMarkOffset);
        pen.Colour(kFoundationColour);
        pen.Stroke({x - kMarkHalf, y}, {x + kMarkHalf, y}, 1);
    }
    // Marks the embedment's upper end itself; dowels of the two construction column types go
    // without it.
    if (set.isDowel && column->ColumnType() != kSecondaryConstruction && column->ColumnType() != kPrimaryConstruction) {
        const double y = static_cast<int>(floorOffset + first.bottom + set.dowelDepth);
        pen.Colour(kMeasuredColour);
        pen.Stroke({x - kMarkHalf, y}, {x + kMarkHalf, y}, 1);
    }
}

} // namespace pellimor
