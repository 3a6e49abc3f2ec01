// The bar-row sketch in its two sizes: the plan's rows (text height 40, the line after the row
// label) and the layout drawing's bar table (text height 30, the line in a column of its own).
#include "plugins/pellimor/column/column_bar_row_sketch.h"

#include <cstdint>
#include <string>

#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {

namespace {

constexpr float kWidthFactor = 0.7f;
// The numbers follow the connection scheme's list index plus 1, so 6 is 正反套.
constexpr int kJointSleeve = 2, kJointReverseSleeve = 6;
// Text alignments: horizontal in bits 0-1, vertical in bits 2-3.
constexpr int kLeftBase = 0, kCentreBase = 1, kRightBase = 2, kLeftMiddle = 4, kCentreMiddle = 5,
              kRightMiddle = 6;

// Neither 0 nor 65535, the mark of a straight dowel, is a bend to draw or to label.
bool HasDowelBend(const CZhuJin_GangJin& bar) {
    return bar.barSet.isDowel && bar.barSet.dowelBend != 0 && bar.barSet.dowelBend != 0xFFFF;
}

double ColumnBarRowSketchSign(bool positive) {
    return positive ? 1.0 : -1.0;
}

// Whether the top bend (direction by the top sense) points against this bar's bottom bend.
bool Against(const ZhuJinRun& top, const ZhuJinRun& bottom) {
    const double ax = top.bendDirection.x * ColumnBarRowSketchSign(top.topBendPositive);
    const double ay = top.bendDirection.y * ColumnBarRowSketchSign(top.topBendPositive);
    const double bx = bottom.bendDirection.x * ColumnBarRowSketchSign(bottom.bottomBendPositive);
    const double by = bottom.bendDirection.y * ColumnBarRowSketchSign(bottom.bottomBendPositive);
    // The sign of the dot product decides: (1, 0) and (-1, 0) give -1 and are against each other,
    // while bends at right angles give 0 and are not.
    return ax * bx + ay * by < 0;
}

// The defaults are those of the plan variant; ExportBarRowSketch replaces all of them.
struct Sizes {
    bool plan = true;
    double h = 40;
    double tx = 0, ty = 0; // plan: the row's text position; export: (x0, row baseline)
};

// The row's points and marks once the line's start and length are known.
BarRowSketch Build(const CZhuJin_GangJin& bar, const Sizes& s, sys::Point2d p1, int b) {
    BarRowSketch out;
    const double h = s.h;
    // Bend legs have a fixed drawn length, 30 in the plan and 20 in the export, whatever the real
    // bend measures; the real value appears as text.
    const double hook = h - 10;
    const sys::Point2d p2(p1.x + b, p1.y);
    const std::wstring length = std::to_wstring(bar.CutLength());
    if (s.plan)
        out.texts.push_back({p1.x + b / 2, s.ty, length, h, kCentreBase});
    else
        out.texts.push_back({s.tx + b / 2, s.ty, length, h, kCentreMiddle});

    std::vector<sys::Point2d> line;
    if (HasDowelBend(bar)) {
        const std::wstring bend = std::to_wstring(bar.barSet.dowelBend);
        if (s.plan)
            out.texts.push_back({p1.x, s.ty, bend, h, kRightBase});
        else
            out.texts.push_back({s.tx - 4, s.ty + 4, bend, 0.7 * h, kRightMiddle});
        // The tip of the bend goes in before p1, so that the polyline runs from tip to tip and its
        // first and last points are the true ends of the sketch.
        line.push_back({p1.x, p1.y - hook});
    }
    line.push_back(p1);
    line.push_back(p2);

    // The top end, the first that applies: its own bend, the bend of the bar it runs on into
    // without a joint, its mechanical anchorage.
    const ZhuJinRun* first = bar.runs.empty() ? nullptr : &bar.runs.front();
    int upperRun = 0;
    const CZhuJin_GangJin* upper = first != nullptr ? bar.ContinuousUpperBar(0, &upperRun) : nullptr;
    // With a negative sign the leg points towards larger y and the text moves that way too, by 30
    // in the plan and by 18 in the export.
    const auto endText = [&](std::int32_t value, double sign) {
        const std::wstring text = std::to_wstring(value);
        if (s.plan)
            out.texts.push_back({p2.x, s.ty + (sign < 0 ? h - 10 : 0), text, h, kLeftBase});
        else
            out.texts.push_back({p2.x + 4, s.ty + 4 + (sign < 0 ? 18 : 0), text, 0.7 * h, kLeftMiddle});
    };
    if (TopMarkKindOf(bar.barSet.topHook) == kMarkBend) {
        // Sign 1 takes the leg towards smaller y, the side of the dowel's bend, and -1 to the
        // other side. In the export with y 100 the line lies at 115 and the leg ends at 95 or 135.
        // For the bar's own bend the plan keeps to sign 1.
        double sign = 1;
        if (!s.plan && first != nullptr && Against(*first, *first)) sign = -1;
        endText(bar.barSet.topHook, sign);
        line.push_back({p2.x, p1.y - sign * hook});
    } else if (upper != nullptr && upper->JointType() == 0 &&
               TopMarkKindOf(upper->barSet.topHook) == kMarkBend) {
        double sign = 1;
        // The run index comes from the upper bar's lookup and is checked against its list before
        // use; out of range, the leg keeps sign 1.
        if (upperRun >= 0 && static_cast<std::size_t>(upperRun) < upper->runs.size() &&
            Against(upper->runs[static_cast<std::size_t>(upperRun)], *first))
            sign = -1;
        endText(upper->barSet.topHook, sign);
        line.push_back({p2.x, p1.y - sign * hook});
    } else if (TopMarkKindOf(bar.barSet.topHook) == kMarkMechanical) {
        if (s.plan) {
            out.texts.push_back({p2.x, s.ty, L"机", h, kLeftBase});
            out.strokes.push_back({{{p2.x, s.ty + h - 10}, {p2.x, s.ty + h + 10}}, 1, true});
        } else {
            out.texts.push_back({p2.x + 4, s.ty + 4, L"机", 0.7 * h, kLeftMiddle});
            out.strokes.push_back({{{p2.x + 4, s.ty + 9}, {p2.x + 4, s.ty + 19}}, 1, true});
        }
    }
    out.strokes.push_back({line, s.plan ? 1.0 : 2.0, false});

    const sys::Point2d ps = line.front();
    // Start marks belong to bars that aren't dowels. A reverse sleeve gets both the thick dash of
    // 10 that a plain sleeve has and a slanting stroke across it.
    if (!bar.barSet.isDowel) {
        const int joint = bar.JointType();
        if (joint == kJointSleeve || joint == kJointReverseSleeve)
            out.strokes.push_back({{ps, {ps.x + 10, ps.y}}, 6, false});
        if (joint == kJointReverseSleeve)
            out.strokes.push_back({{{ps.x, ps.y + 10}, {ps.x + 10, ps.y - 10}}, 1, false});
    }
    // -1 matches no joint kind, so a bar without runs gets no ticks. Where the bar runs on into
    // another, the joint at the top of that upper bar is the one that counts.
    int coupler = first != nullptr ? bar.UpperJointType(0) : -1;
    if (upper != nullptr) coupler = upper->UpperJointType(0);
    if (coupler == kJointSleeve || coupler == kJointReverseSleeve) {
        const sys::Point2d pe = line.back();
        // Three ticks, each 10 high, stand at 10, 5 and 0 before the last point; where there is a
        // top bend, that point is the tip of its leg.
        for (double dx : {-10.0, -5.0, 0.0})
            out.strokes.push_back({{{pe.x + dx, pe.y + 5}, {pe.x + dx, pe.y - 5}}, 1, true});
    }
    return out;
}

} // namespace

std::wstring BarSymbolText(const sys::GradeDiameter& bar) {
    // The buffer has the capacity that the class itself names for Format, and the returned string
    // is a copy that outlives it.
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    bar.Format(text, false);
    return text;
}

BarRowSketch PlanBarRowSketch(const CZhuJin_GangJin& bar, double tx, double ty, std::size_t labelLength) {
    Sizes s;
    s.tx = tx;
    s.ty = ty;
    const double h = s.h;
    // Text widths are estimated as characters times height times the width factor 0.7: a label of
    // 10 characters takes 10 * 40 * 0.7 = 280.
    int w1 = static_cast<int>(static_cast<double>(labelLength) * h * 0.7);
    // The dowel's bend text sits between the label and the line.
    if (HasDowelBend(bar))
        w1 += static_cast<int>(static_cast<double>(std::to_wstring(bar.barSet.dowelBend).size()) * h * 0.7);
    const std::wstring length = std::to_wstring(bar.CutLength());
    // Four characters more than the cut length needs, so that the line reaches beyond its text:
    // "3500" gives 8 * 40 * 0.7 = 224.
    const int b = static_cast<int>(static_cast<double>(length.size() + 4) * h * 0.7);
    return Build(bar, s, {tx + w1, ty + h}, b);
}

BarRowSketch ExportBarRowSketch(const CZhuJin_GangJin& bar, int x0, double y, int length) {
    Sizes s;
    s.plan = false;
    s.h = 30;
    s.tx = x0;
    s.ty = y;
    // The line lies half a text height from the baseline, at y + 15, and takes the caller's length
    // instead of one estimated from the text.
    return Build(bar, s, {static_cast<double>(x0), y + s.h / 2}, length);
}

void DrawBarRowSketch(const BarRowSketch& sketch, sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    for (const BarRowSketch::Text& t : sketch.texts)
        draw->DrawText({t.x, t.y, 0}, t.text.c_str(), static_cast<float>(t.height), 0, t.alignment,
                       kWidthFactor);
    for (const BarRowSketch::Stroke& stroke : sketch.strokes) {
        // A tick goes out as a plain line without its width; a stroke with another number of
        // points is drawn as a polyline even when flagged as a tick.
        if (stroke.tick && stroke.points.size() == 2)
            draw->DrawLine2d(stroke.points[0], stroke.points[1]);
        else
            draw->DrawPolyline(stroke.points.data(), static_cast<int>(stroke.points.size()), stroke.width,
                               false);
    }
}

void RecordBarRowSketch(const BarRowSketch& sketch, sys::VectorImage& image) {
    for (const BarRowSketch::Text& t : sketch.texts)
        image.AddText(static_cast<float>(t.x), static_cast<float>(t.y), t.text.c_str(),
                      static_cast<float>(t.height), 0, t.alignment, kWidthFactor);
    std::vector<float> xy;
    for (const BarRowSketch::Stroke& stroke : sketch.strokes) {
        // The width is set before every stroke because the image's line calls take none; otherwise
        // a stroke would follow the width of the one before it.
        image.SetLineWidth(static_cast<float>(stroke.width));
        xy.clear();
        for (const sys::Point2d& p : stroke.points) {
            xy.push_back(static_cast<float>(p.x));
            xy.push_back(static_cast<float>(p.y));
        }
        // The test for two points also guarantees the four coordinates read from xy.
        if (stroke.tick && stroke.points.size() == 2)
            image.AddLine(xy[0], xy[1], xy[2], xy[3]);
        else
            image.AddPolyline(xy.data(), static_cast<int>(stroke.points.size()), false);
    }
}

} // namespace pellimor
