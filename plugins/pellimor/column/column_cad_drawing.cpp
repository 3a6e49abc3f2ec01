// The column in the floor's CAD export: its outline and, when asked, the two bar schedules
// written beside it (continuation bars with the stirrups above the foundation zone, dowels
// with the stirrups in it): each bar group numbered at its bar positions and listed with its
// count, bar and a sketch of its length and end details.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_cad_drawing.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/settings/column_settings.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace pellimor {

namespace {

constexpr double kTextHeight = 40;       // H
constexpr float kColumnCadDrawingWidthFactor = 0.7f;
// Text is never measured: the widths below are character counts times this estimate, 0.7 * 40 = 28
// mm, which uses the same 0.7 as the width factor given to DrawText.
constexpr double kCharWidth = 0.7 * kTextHeight;
constexpr double kMarkRadius = 20;
constexpr float kMarkTextHeight = 30;
constexpr int kLeft = 0, kCentre = 1, kRight = 2, kColumnCadDrawingCentreMiddle = 5;
constexpr std::int32_t kAnchorPlate = 1;
constexpr int kColumnCadDrawingJointSleeve = 2, kColumnCadDrawingJointReverseSleeve = 6;

// Other kinds of drawing keep their text key untouched, since the layer name is passed on for the
// CAD kind alone.
void SelectLayer(sys::WorldDraw* draw, const wchar_t* layer) {
    if (draw->Kind() == sys::kDrawKindCad) draw->SetTextKey(sys::CadLayerKey(layer));
}

void Text(sys::WorldDraw* draw, double x, double y, const std::wstring& text, double height, int alignment) {
    draw->DrawText({x, y, 0}, text.c_str(), static_cast<float>(height), 0, alignment, kColumnCadDrawingWidthFactor);
}

void Segment(sys::WorldDraw* draw, sys::Point2d a, sys::Point2d b, double width) {
    const sys::Point2d points[] = {a, b};
    draw->DrawPolyline(points, 2, width, false);
}

std::wstring Number(long long value) {
    return std::to_wstring(value);
}

// A top-end mark that holds a hook length (neither running on, an anchor plate nor capping).
bool ExplicitTop(std::int32_t mark) {
    return mark != kTopContinues && mark != kAnchorPlate && mark != kTopStraight;
}

// 0 and 0xFFFF stand for no lower bend, so no length is written for them.
bool HasLowerCode(std::int32_t code) {
    return code != 0 && code != 0xFFFF;
}

// Null for id 0, without an open database, or when the database gives none; callers test the
// result before they look at its class.
const sys::HandledObject* Stored(std::uint64_t id) {
    sys::Database* database = OpenDatabase();
    return database != nullptr && id != 0 ? database->GetObject(id) : nullptr;
}

std::wstring BarText(const sys::GradeDiameter& bar) {
    wchar_t text[sys::GradeDiameter::kFormatCapacity] = {};
    bar.Format(text, false);
    return text;
}

// The run's bend direction is local to its column and is turned by that column's placement as a
// vector, so the column's position does not enter. A false flag reverses it: (1, 0) becomes (-1,
// 0).
sys::Point2d Direction(const CZhuGouJian& column, const ZhuJinRun& run, bool positive) {
    const sys::Point2d d = column.placement.TransformVector2d(run.bendDirection);
    const double s = positive ? 1 : -1;
    return {d.x * s, d.y * s};
}

} // namespace

// Collects the bars and sets of one side, then draws downwards from the label: one row per bar
// group, then the stirrup rows, with base carrying the height reached. Points are taken into plan
// here, so the caller must not have the column's placement on the matrix stack.
void DrawColumnSchedule(const CZhuGouJian& column, int side, sys::WorldDraw* draw) {
    if (draw == nullptr || column.sectionOutlines.empty()) return;
    // The order of this list gives the groups their numbers, so a copy is sorted by id; the
    // numbering then does not depend on the order in which the column holds its bars.
    std::vector<std::uint64_t> ids = column.barRebarIds;
    std::sort(ids.begin(), ids.end());
    std::vector<const CZhuJin_GangJin*> bars;
    for (std::uint64_t id : ids) {
        const sys::HandledObject* object = Stored(id);
        // The class test must come before the cast, which checks nothing itself; ids without an
        // object or with one of another class are passed over.
        if (object == nullptr || !object->IsKindOf(&CZhuJin_GangJin::ClassDesc)) continue;
        const auto* bar = static_cast<const CZhuJin_GangJin*>(object);
        const bool dowel = bar->barSet.isDowel;
        // Joint type 0 marks a bar that gets no row of its own on side 0; its top end is drawn in
        // the row of the bar below, through UpperBar.
        if (side == 0 ? (!dowel && bar->JointType() != 0) : dowel) bars.push_back(bar);
    }
    std::vector<const CGuJin_GangJin*> sets;
    for (std::uint64_t id : column.stirrupRebarIds) {
        const sys::HandledObject* object = Stored(id);
        if (object == nullptr || !object->IsKindOf(&CGuJin_GangJin::ClassDesc)) continue;
        const auto* set = static_cast<const CGuJin_GangJin*>(object);
        if (set->baseZone == side) sets.push_back(set);
    }

    std::array<double, 4> box{};
    column.sectionOutlines.front().TransformedExtent(box, column.placement);
    const double ax = box[0] + column.labelOffset.x, ay = box[1] + column.labelOffset.y;
    SelectLayer(draw, L"Layer:柱名称");
    std::wstring label;
    column.GetLabel(&label);
    Text(draw, ax, ay, label, CurrentColumnSettings().labelTextHeight, kLeft);

    const double H = kTextHeight;
    // Without bar rows this value stands, and the stirrup rows start just under the label.
    double base = ay - H;
    SelectLayer(draw, L"Layer:柱立筋");
    for (std::size_t g = 0; g < bars.size(); ++g) {
        const CZhuJin_GangJin& bar = *bars[g];
        const std::int32_t top = bar.barSet.topHook;
        const std::int32_t lower = bar.barSet.dowelBend;
        for (const ZhuJinRun& run : bar.runs) {
            const sys::Point2d p = column.placement.TransformPoint2d(run.position);
            draw->DrawCircle({p.x, p.y, 0}, kMarkRadius);
            Text(draw, p.x, p.y, Number(static_cast<long long>(g) + 1), kMarkTextHeight, kColumnCadDrawingCentreMiddle);
            // The tick shows the hook's true length and direction in plan: a mark of 200 gives a
            // line from 15 to 200 mm off the bar's centre, starting inside the circle of radius
            // 20.
            if (side == 0 && ExplicitTop(top)) {
                const sys::Point2d d = Direction(column, run, run.topBendPositive);
                Segment(draw, {p.x + 15 * d.x, p.y + 15 * d.y}, {p.x + top * d.x, p.y + top * d.y}, 6);
            }
        }
        // Rows are 1.8 * 40 = 72 mm apart: the first lies at ay - 40, the second at ay - 112.
        const double y = ay - H - 1.8 * H * static_cast<double>(g);
        const double rowX = ax + 50;
        const std::wstring row = Number(static_cast<long long>(g) + 1) + L":" +
                                 Number(static_cast<long long>(bar.runs.size())) + BarText(bar.EffectiveGradeDiameter(0));
        Text(draw, rowX, y, row, H, kLeft);
        double x0 = rowX + kCharWidth * static_cast<double>(row.size());
        const bool lowerEnd = side == 1 && HasLowerCode(lower);
        // Makes room for the lower bend's digits, which are written right-aligned so that they end
        // at x0.
        if (lowerEnd) x0 += kCharWidth * static_cast<double>(Number(lower).size());
        const std::wstring length = Number(bar.CutLength());
        // The line is four characters longer than its length text: "3500" gives (4 + 4) * 28 = 224
        // mm.
        const double x1 = x0 + kCharWidth * static_cast<double>(length.size() + 4);
        Text(draw, (x0 + x1) / 2, y, length, H, kCentre);

        // Points run from the bar's lower end to its upper end; the joint marks below rely on
        // front() and back() being those ends.
        std::vector<sys::Point2d> sketch;
        if (lowerEnd) {
            Text(draw, x0, y, Number(lower), H, kRight);
            sketch.push_back({x0, y + 10});
        }
        sketch.push_back({x0, y + H});
        sketch.push_back({x1, y + H});
        // UpperBar is asked for run 0, so a bar without runs has to be kept from it.
        const CZhuJin_GangJin* above = bar.runs.empty() ? nullptr : bar.UpperBar(0);
        const bool continued = above != nullptr && above->JointType() == 0;
        // The bar's own hook comes first, then the hook of a bar that continues it, then the
        // anchor plate; a continuing bar's hook therefore wins over this bar's plate.
        if (ExplicitTop(top)) {
            Text(draw, x1, y, Number(top), H, kLeft);
            sketch.push_back({x1, y + 10});
        } else if (continued && ExplicitTop(above->barSet.topHook)) {
            const sys::Point2d world = bar.RunWorldPosition(0);
            // Only the first run is compared, standing for the group. If no run above matches its
            // position, apart stays false and the hook is drawn downwards.
            const int match = above->FindRunAt(world);
            const CZhuGouJian* upperColumn = above->Owner();
            bool apart = false;
            if (match >= 0 && upperColumn != nullptr) {
                const ZhuJinRun& theirs = above->runs[static_cast<std::size_t>(match)];
                const sys::Point2d a = Direction(*upperColumn, theirs, theirs.topBendPositive);
                const sys::Point2d b = Direction(column, bar.runs.front(), bar.runs.front().bottomBendPositive);
                // A negative dot product means the two bends point to opposite sides: (1, 0) and
                // (-1, 0) give -1. At right angles it is 0 and counts as the same side.
                apart = a.x * b.x + a.y * b.y < 0;
            }
            Text(draw, x1, apart ? y + H - 10 : y, Number(above->barSet.topHook), H, kLeft);
            // The leg is 30 mm either way, from the line at y + 40 up to y + 70 when the bends are
            // apart, else down to y + 10.
            sketch.push_back({x1, apart ? y + 2 * H - 10 : y + 10});
        } else if (top == kAnchorPlate) {
            Text(draw, x1, y, L"机", H, kLeft);
            Segment(draw, {x1, y + H - 10}, {x1, y + H + 10}, 1);
        }
        draw->DrawPolyline(sketch.data(), static_cast<int>(sketch.size()), 1, false);

        const sys::Point2d first = sketch.front();
        // Joint marks at the lower end: both sleeve types get a thick stub, and the reverse sleeve
        // a slash through it as well.
        const int joint = bar.JointType();
        if (!bar.barSet.isDowel && (joint == kColumnCadDrawingJointSleeve || joint == kColumnCadDrawingJointReverseSleeve))
            Segment(draw, first, {first.x + 10, first.y}, 6);
        if (!bar.barSet.isDowel && joint == kColumnCadDrawingJointReverseSleeve)
            Segment(draw, {first.x, first.y + 10}, {first.x + 10, first.y - 10}, 1);
        // The joint at this bar's upper end belongs to the next bar that has one. A bar above with
        // joint type 0 merely runs on, so the one over it is asked instead; a single such bar is
        // stepped over.
        const CZhuJin_GangJin* coupled = continued && !above->runs.empty() ? above->UpperBar(0) : above;
        // -1 equals neither sleeve type, so a bar with nothing above it gets no ticks.
        const int upperJoint = coupled != nullptr ? coupled->JointType() : -1;
        if (upperJoint == kColumnCadDrawingJointSleeve || upperJoint == kColumnCadDrawingJointReverseSleeve) {
            const sys::Point2d last = sketch.back();
            for (double dx : {-10.0, -5.0, 0.0}) draw->DrawLine2d({last.x + dx, last.y + 5}, {last.x + dx, last.y - 5});
        }
        // Left at the foot of the last row, where the stirrup rows take over.
        base = y - H;
    }

    SelectLayer(draw, L"Layer:柱箍筋");
    // Half a text height of gap: after two bar rows base is ay - 152, and the first stirrup row
    // lies at ay - 172.
    base -= H / 2;
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const CGuJin_GangJin& set = *sets[i];
        // The count is summed over the height groups: groups of 3 and 5 entries are listed as 8.
        std::size_t entries = 0;
        for (const auto& group : set.heights) entries += group.size();
        const std::wstring text =
            Number(static_cast<long long>(entries)) + BarText(set.gradeDiameter) + L":" + set.text;
        Text(draw, ax + 50, base - (H + 50) * static_cast<double>(i), text, H, kLeft);
    }
}

// The argument is handed on as the options record, so a null one draws nothing.
void CZhuGouJian::DrawInPenColor(sys::WorldDraw* draw, void* argument) {
    DrawCad(draw, argument);
}

void CZhuGouJian::DrawCad(sys::WorldDraw* draw, const void* options) {
    if (draw == nullptr || options == nullptr) return;
    // The options record: a leading word, then the flags word.
    std::uint32_t flags = 0;
    // Copied as bytes, so the record needs no particular alignment; it must be at least eight
    // bytes long.
    std::memcpy(&flags, static_cast<const unsigned char*>(options) + sizeof(std::uint32_t), sizeof flags);
    // The schedules depend on this bit too: flags 0x40 alone draw nothing, while 0x50 draws the
    // outline and the bar schedule.
    if ((flags & kCadDrawColumn) == 0) return;
    draw->PushMatrix();
    // Outlines and polylines are stored local to the column, so the placement goes on the matrix
    // stack for them.
    draw->MultMatrix(placement);
    draw->SetColor(0, 0, 0);
    SelectLayer(draw, L"Layer:柱边框");
    for (const BianKuang_Base& outline : sectionOutlines) {
        const std::vector<sys::PolyVertex> v = outline.GetPolyVertices();
        draw->DrawBulgePolyline(v.data(), static_cast<int>(v.size()), 1, true);
    }
    for (const std::vector<sys::Point2d>& polyline : sectionPolylines)
        if (!polyline.empty()) draw->DrawPolyline(polyline.data(), static_cast<int>(polyline.size()), 1, true);
    // Must come before the schedules, which apply the placement to their points themselves; left
    // on the stack, it would act twice.
    draw->PopMatrix();
    if ((flags & kCadBarSchedule) != 0) DrawColumnSchedule(*this, 0, draw);
    if ((flags & kCadDowelSchedule) != 0) DrawColumnSchedule(*this, 1, draw);
}

} // namespace pellimor
