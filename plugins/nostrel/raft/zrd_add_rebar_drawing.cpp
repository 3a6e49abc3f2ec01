// How a raft rebar object draws itself: in plan (its groups' bars in the layer's colour under
// the display filters, the outline and direction marks when highlighted), as tubes or lines in
// the 3D bar view, and on its CAD export layer.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "plugins/nostrel/common/korvath_variables.h"
#include "plugins/nostrel/common/module_state.h"
#include "plugins/nostrel/raft/zrd_add_rebar.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/export/cad_layer_key.h"

namespace nostrel {

namespace {

// The fallback is used when the variable cannot be found.
std::uint32_t Colour(KorvathVariable which, std::uint32_t fallback) {
    const sys::Variant* v = FindKorvathVariable(which);
    return v != nullptr ? v->ToUInt() : fallback;
}

// The CAD export layer of each bar kind, for X bars and for Y bars (one layer for both where
// the kind has no direction); a kind missing here goes to no layer of its own.
struct RaftRebarLayers {
    int kind;
    const wchar_t* x;
    const wchar_t* y;
};
constexpr RaftRebarLayers kRaftRebarLayers[] = {
    {0, L"Layer:面筋X向", L"Layer:面筋Y向"},
    {1, L"Layer:中筋X向", L"Layer:中筋Y向"},
    {2, L"Layer:底筋X向", L"Layer:底筋Y向"},
    {3, L"Layer:基坑底筋X向", L"Layer:基坑底筋Y向"},
    {4, L"Layer:基坑坑口筋X向", L"Layer:基坑坑口筋Y向"},
    {5, L"Layer:侧面纵筋", L"Layer:侧面纵筋"},
    {7, L"Layer:水平筋", L"Layer:水平筋"},
    {9, L"Layer:柱墩底筋X向", L"Layer:柱墩底筋Y向"},
    {10, L"Layer:柱墩水平筋X向", L"Layer:柱墩水平筋Y向"},
    {11, L"Layer:面加筋X向", L"Layer:面加筋Y向"},
    {12, L"Layer:底加筋X向", L"Layer:底加筋Y向"},
};

// Kinds 6, 8 and 13 to 15 have no entry and give null, on which DrawPlan sets no layer key.
const wchar_t* LayerName(int kind, bool x) {
    for (const RaftRebarLayers& layers : kRaftRebarLayers)
        if (layers.kind == kind) return x ? layers.x : layers.y;
    return nullptr;
}

// Kinds 0 to 2 need the main toggle and the toggle of their direction, and kinds 3, 4 and 9 to 13
// the "other" toggle and their direction. Kinds 5 and 8 ignore direction, and the remaining kinds
// are shown whatever the toggles say.
bool PassesFilter(int kind, bool x) {
    const DisplayToggles& t = ModuleDisplayToggles();
    const bool direction = (x ? t.RebarX : t.RebarY) != 0;
    switch (kind) {
    case 0:
    case 1:
    case 2:
        return t.RebarMain != 0 && direction;
    case 3:
    case 4:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
        return t.RebarOther != 0 && direction;
    case 5:
    case 8:
        return t.RebarOther != 0;
    default:
        return true;
    }
}

// The low byte of the colour is passed first: 0xFC82 goes out as 0x82, 0xFC, 0x00.
void SetColour(sys::WorldDraw* draw, std::uint32_t colour) {
    draw->SetColor(static_cast<std::uint8_t>(colour & 0xFF), static_cast<std::uint8_t>((colour >> 8) & 0xFF),
                   static_cast<std::uint8_t>((colour >> 16) & 0xFF));
}

void DrawOutline(const ZrdAddRebar& bars, sys::WorldDraw* draw) {
    std::vector<sys::Point2d> corners;
    bars.Outline(&corners);
    draw->DrawPolyline(corners.data(), static_cast<int>(corners.size()), 1.0, true);
}

} // namespace

// Kinds 0 to 2 have a variable for each direction; kinds 11 and 12 use one for both, with the same
// fallbacks as kinds 0 and 2. Kinds 5 and 6 have a fixed colour, and kinds not listed come out
// white.
std::uint32_t ZrdAddRebar::LayerColour() const {
    const bool x = IsXDirection();
    switch (RebarKind()) {
    case 0:
        return Colour(x ? KorvathVariable::kRaftTopColorX : KorvathVariable::kRaftTopColorY, 0xFF00FF);
    case 1:
        return Colour(x ? KorvathVariable::kRaftMidColorX : KorvathVariable::kRaftMidColorY, 0x408080);
    case 2:
        return Colour(x ? KorvathVariable::kRaftBtmColorX : KorvathVariable::kRaftBtmColorY, 0xFC82);
    case 11:
        return Colour(KorvathVariable::kRaftTopJColor, 0xFF00FF);
    case 12:
        return Colour(KorvathVariable::kRaftBtmJColor, 0xFC82);
    case 3:
    case 4:
        return Colour(KorvathVariable::kCatchColor, 0x8000FF);
    case 8:
    case 9:
    case 10:
        return Colour(KorvathVariable::kZdColor, 0x80FF);
    case 5:
    case 6:
        return 0xFF00FF;
    default:
        return 0xFFFFFF;
    }
}

int RaftTextHeight(int role) {
    struct Role {
        KorvathVariable variable;
        int fallback;
    };
    static constexpr Role kRoles[4] = {{KorvathVariable::kRebarSnoFontSize, 200},
                                       {KorvathVariable::kRebarJointFontSize, 100},
                                       {KorvathVariable::kRebarLenFontSize, 200},
                                       {KorvathVariable::kRebarHookFontSize, 100}};
    // Roles count from 1, hence the index role - 1 below. Role 2 without its variable gives 100; a
    // role outside 1 to 4 gives 200.
    if (role < 1 || role > 4) return 200;
    const sys::Variant* v = FindKorvathVariable(kRoles[role - 1].variable);
    return v != nullptr ? v->ToInt() : kRoles[role - 1].fallback;
}

// Draws an arrowhead with its tip at the middle of the segment, pointing from a to b. From (0,0)
// to (1000,0) the tip is at (500,0) and the tails are at (400,50) and (400,-50).
void DrawDirectionMark(sys::WorldDraw* draw, const sys::Point2d& a, const sys::Point2d& b) {
    const sys::Point2d m = sys::Point2d::MidPoint(a, b);
    const sys::Point2d u = (b - a).Normalized();
    const sys::Point2d v = u * 100;
    const sys::Point2d w = u.Perpendicular() * 50;
    const sys::Point2d mark[3] = {m - v - w, m, m - v + w};
    draw->DrawPolyline(mark, 3, 1.0, true);
}

// The bar lines are handed back through lines, and WorldDraw uses their number to decide on
// direction marks. When the filter hides the kind, lines stays as it came.
void ZrdAddRebar::DrawPlan(sys::WorldDraw* draw, std::uint64_t mode, int option, std::vector<BarLine>* lines) const {
    const int kind = RebarKind();
    const bool x = IsXDirection();
    if (!PassesFilter(kind, x)) return;
    const bool cad = draw->Kind() == sys::kDrawKindCad;
    if (draw->RenderMode() == 0) {
        const std::uint32_t colour = LayerColour();
        SetColour(draw, colour);
        if (cad) {
            // The layer key has to be set before anything is drawn for it to apply to the outline
            // and the bars.
            if (const wchar_t* layer = LayerName(kind, x)) draw->SetTextKey(sys::CadLayerKey(layer));
            if (kind == 11 || kind == 12) DrawOutline(*this, draw);
        }
        // Lines already supplied by the caller are used as they are.
        if (lines->empty()) BarLines(lines, false);
        // Bit 0 of the mode is the highlight, which replaces the layer's colour for the bars. The
        // outline of kinds 11 and 12 has already been drawn in the layer's colour by then.
        const std::uint32_t drawn = (mode & 1) != 0 ? 0x0000FF : colour;
        if (drawn != colour) SetColour(draw, drawn);
        // The highlight bit also asks the groups for the neighbours' joint guide.
        const int drawFlags = static_cast<int>(mode & 0xFFFFFFFF);
        // An object that has not been split keeps its bars in defaultGroup, which is drawn as
        // group 0.
        if (groups.empty()) {
            defaultGroup.DrawPlan(draw, 0, *lines, drawn, drawFlags, option != 0);
        } else {
            for (std::size_t k = 0; k < groups.size(); ++k)
                groups[k].DrawPlan(draw, static_cast<int>(k), *lines, drawn, drawFlags, option != 0);
        }
    }
    // Clears the layer key so that it does not carry over to whatever is drawn next.
    if (cad) draw->SetTextKey(0);
}

// Going through uint32_t prevents sign extension: a colorMode of -2 becomes 0x00000000FFFFFFFE,
// whereas a direct widening would fill the upper word with ones and be read as a level.
void ZrdAddRebar::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    // The entity's slot carries a 32-bit mode: its upper word is never all ones, so the
    // object is drawn at level 0.
    WorldDraw(draw, static_cast<std::uint64_t>(static_cast<std::uint32_t>(colorMode)));
}

// An upper word of all ones marks the lower word as a level: 0xFFFFFFFF00000002 gives 2, while
// 0x0000000000000002 gives 0.
int ZrdAddRebar::DisplayLevel(std::uint64_t mode) {
    return (mode >> 32) == 0xFFFFFFFFu ? static_cast<int>(static_cast<std::uint32_t>(mode)) : 0;
}

void ZrdAddRebar::WorldDraw(sys::WorldDraw* draw, std::uint64_t mode) {
    if (draw == nullptr) return;
    const int kind = RebarKind();
    if (draw->RenderMode() == 0) {
        const int level = DisplayLevel(mode);
        // At levels 1 to 4 the object is reduced to a white outline, without bars.
        const bool levelled = level >= 1 && level <= 4;
        const bool outlineOnly = IsOutlineOnly();
        const bool highlighted = (mode & 1) != 0;
        std::vector<BarLine> lines;
        // When the bars are skipped, lines stays empty, and so the direction marks below are
        // skipped too.
        if (!outlineOnly && !levelled) DrawPlan(draw, mode, 0, &lines);
        // Kinds 6 and 8 get no outline, even when highlighted.
        if (kind != 6 && kind != 8 && (highlighted || outlineOnly || levelled)) {
            if (levelled) draw->SetColor(255, 255, 255);
            DrawOutline(*this, draw);
            if (lines.size() > 1) {
                std::vector<sys::Point2d> c;
                Outline(&c);
                // The marks go on the sides from corner 0 to 3 and from corner 1 to 2, so Outline
                // has to give at least four corners.
                DrawDirectionMark(draw, c[0], c[3]);
                DrawDirectionMark(draw, c[1], c[2]);
            }
        }
        return;
    }
    if (draw->RenderMode() == 3) {
        std::vector<BarLine> lines;
        BarLines(&lines, false);
        const std::uint32_t colour = LayerColour();
        SetColour(draw, colour);
        // Radial bars are drawn from defaultGroup, whatever groups holds. Points are added in the
        // order start leg, bar, end leg, so that one tube follows the bent bar. The first segment
        // of each end's legs is used, the start leg along spreadDir and the end leg against it.
        if (kind == kRadialBars) {
            const ChildRebar& g = defaultGroup;
            for (const BarLine& line : lines) {
                std::vector<sys::Point3d> points;
                if (g.startLegs.SegmentCount() > 0)
                    points.push_back(line.start + spreadDir * static_cast<double>(g.startLegs.segments[0].length));
                points.push_back(line.start);
                points.push_back(line.end);
                if (g.endLegs.SegmentCount() > 0)
                    points.push_back(line.end - spreadDir * static_cast<double>(g.endLegs.segments[0].length));
                draw->DrawTube(8.0, 4.0, points.data(), static_cast<int>(points.size()), 10, false);
            }
            return;
        }
        // Keeps the lower 32 bits of the mode, which Draw3d receives as its option.
        const unsigned option = static_cast<unsigned>(mode);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (groups.empty()) {
                defaultGroup.Draw3d(draw, static_cast<int>(i), lines[i], option);
            } else {
                // Every group is handed every line along with the line's index, not just the lines
                // of its own range.
                for (const ChildRebar& g : groups) g.Draw3d(draw, static_cast<int>(i), lines[i], option);
            }
        }
    }
}

// Bit 0 of the flag word must be set for anything to be drawn. Kinds 0 and 11 also need bit 2,
// kind 1 needs bit 3, and the kinds listed last need bit 1; other kinds need bit 0 alone.
void ZrdAddRebar::DrawInPenColor(sys::WorldDraw* draw, void* options) {
    if (draw == nullptr || options == nullptr) return;
    std::uint32_t flags = 0;
    // The flag word lies 4 bytes into the options block, so the block must be at least 8 bytes
    // long. Copying it out makes no demand on the block's alignment.
    std::memcpy(&flags, static_cast<const char*>(options) + 4, sizeof flags);
    if ((flags & 1) == 0) return;
    switch (RebarKind()) {
    case 0:
    case 11:
        if ((flags & 4) == 0) return;
        break;
    case 1:
        if ((flags & 8) == 0) return;
        break;
    case 2:
    case 3:
    case 4:
    case 7:
    case 9:
    case 10:
    case 12:
        if ((flags & 2) == 0) return;
        break;
    default:
        break;
    }
    std::vector<BarLine> lines;
    // Mode 0 draws without highlight, and the 1 reaches the groups' DrawPlan as true.
    DrawPlan(draw, 0, 1, &lines);
}

} // namespace nostrel
