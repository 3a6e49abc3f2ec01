// The column's bar detail overlay in plan ("柱/柱筋详图"): a dot with its diameter at every
// position of the bars that start at a joint (red where the bar starts at the high stub
// level) and the top bend as a line, then beside the column the rows of its own bars and
// stirrup sets and, below them, of its dowels and base-zone stirrup sets, each bar row with
// its sketch.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/column/cgu_jin_gang_jin.h"
#include "plugins/pellimor/column/column_bar_row_sketch.h"
#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/schematics/connection_schematic_set.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/draw/world_draw.h"

namespace pellimor {

namespace {

constexpr double kDotSize = 70;
constexpr double kDotRadius = kDotSize * 0.5;
constexpr double kRowHeight = 40;
constexpr float kCzhuGouJianBarOverlayWidthFactor = 0.7f;
constexpr int kCzhuGouJianBarOverlayLeftBase = 0, kCzhuGouJianBarOverlayCentreMiddle = 5;

const sys::HandledObject* CzhuGouJianBarOverlayStored(std::uint64_t id) {
    sys::Database* database = OpenDatabase();
    return database != nullptr && id != 0 ? database->GetObject(id) : nullptr;
}

template <class T> std::vector<const T*> OpenAll(const std::vector<std::uint64_t>& ids) {
    std::vector<const T*> out;
    for (std::uint64_t id : ids) {
        const sys::HandledObject* object = CzhuGouJianBarOverlayStored(id);
        if (object != nullptr && object->IsKindOf(&T::ClassDesc))
            out.push_back(static_cast<const T*>(object));
    }
    return out;
}

void DiameterText(sys::WorldDraw* draw, sys::Point2d p, int diameter) {
    // A single digit sits a little right of the centre, so that it looks centred on the dot.
    if (diameter < 10) p.x += kDotSize * 0.1;
    draw->SetColor(0, 0, 255);
    const std::wstring text = std::to_wstring(diameter);
    draw->DrawText({p.x, p.y, 0}, text.c_str(), static_cast<float>(kDotSize), 0, kCzhuGouJianBarOverlayCentreMiddle, kCzhuGouJianBarOverlayWidthFactor);
}

void RowText(sys::WorldDraw* draw, double x, int y, const std::wstring& text) {
    draw->DrawText({x, static_cast<double>(y), 0}, text.c_str(), static_cast<float>(kRowHeight), 0, kCzhuGouJianBarOverlayLeftBase,
                   kCzhuGouJianBarOverlayWidthFactor);
}

std::wstring StirrupRow(const CGuJin_GangJin& set) {
    std::size_t positions = 0;
    for (const auto& group : set.heights)
        positions += group.size();
    std::wstring legs;
    set.FormatLegs(legs);
    return std::to_wstring(positions) + BarSymbolText(set.gradeDiameter) + L":" + legs;
}

} // namespace

void CZhuGouJian::DrawBarDetailOverlay(sys::WorldDraw* draw) {
    if (draw == nullptr) return;
    draw->PushMatrix();
    sys::Matrix44 inverse = placement;
    inverse.Invert();
    draw->MultMatrix(inverse);

    const std::vector<const CZhuJin_GangJin*> bars = OpenAll<CZhuJin_GangJin>(barRebarIds);
    const std::vector<const CGuJin_GangJin*> sets = OpenAll<CGuJin_GangJin>(stirrupRebarIds);
    std::vector<const CZhuJin_GangJin*> own, dowels;
    for (const CZhuJin_GangJin* bar : bars) {
        if (bar->barSet.isDowel)
            dowels.push_back(bar);
        else if (bar->JointType() != 0)
            own.push_back(bar);
    }

    if (HasBars() || IsFormworkHost()) {
        // The stub lengths of the floor in the bar's schematic, made as the calculation makes
        // them where the schematic has none yet; an id that names no floor has none, and no
        // item is made for it in the project's schematics.
        const bool onFloor = GetFloorInfo(BlockId(), nullptr, nullptr, nullptr);
        for (const CZhuJin_GangJin* bar : own) {
            ConnectionSchematic& schematic = FindSchematicForBar(bar->barSet.gradeDiameter);
            const ConnectionFloorItem* piles =
                onFloor ? &GetOrAddFloorItem(schematic, BlockId()) : schematic.ItemOf(BlockId());
            if (piles == nullptr) continue;
            const int diameter = bar->barSet.gradeDiameter.DiameterInt();
            const std::int32_t bend =
                TopMarkKindOf(bar->barSet.topHook) == kMarkBend ? bar->barSet.topHook : 0;
            for (const ZhuJinRun& run : bar->runs) {
                const sys::Point2d p = placement.TransformPoint2d(run.position);
                if (run.bottom - section.bottomOffset >= piles->highHeight)
                    draw->SetColor(255, 0, 0);
                else
                    draw->SetColor(255, 255, 255);
                draw->DrawCircle({p.x, p.y, 0}, kDotRadius);
                DiameterText(draw, p, diameter);
                if (bend == 0) continue;
                const double s = run.HookSideSign();
                const sys::Point2d u =
                    placement.TransformVector2d({run.bendDirection.x * s, run.bendDirection.y * s});
                draw->SetColor(255, 0, 0);
                const sys::Point2d line[] = {{p.x + u.x * kDotRadius, p.y + u.y * kDotRadius},
                                             {p.x + u.x * bend, p.y + u.y * bend}};
                draw->DrawPolyline(line, 2, 10, false);
            }
        }
    } else {
        for (const DianJin_Base& dot : sectionBarDots) {
            const sys::Point2d p = placement.TransformPoint2d(dot.Position());
            if (dot.IsHighStub())
                draw->SetColor(255, 0, 0);
            else
                draw->SetColor(255, 255, 255);
            draw->DrawCircle({p.x, p.y, 0}, kDotRadius);
            DiameterText(draw, p, dot.Spec().DiameterInt());
        }
    }

    draw->SetColor(255, 255, 255);
    if (!sectionOutlines.empty()) {
        std::array<double, 4> box{};
        sectionOutlines.front().TransformedExtent(box, placement);
        const double x = box[0] + labelOffset.x;
        int y = static_cast<int>(box[1] + labelOffset.y) - static_cast<int>(kRowHeight);
        const auto barRows = [&](const std::vector<const CZhuJin_GangJin*>& list) {
            int i = 1;
            for (const CZhuJin_GangJin* bar : list) {
                const std::wstring label = std::to_wstring(i++) + L":" + std::to_wstring(bar->runs.size()) +
                                           BarSymbolText(bar->EffectiveGradeDiameter(0));
                RowText(draw, x + 50, y, label);
                DrawBarRowSketch(PlanBarRowSketch(*bar, x + 50, y, label.size()), draw);
                y = static_cast<int>(y - kRowHeight - 20);
            }
        };
        const auto stirrupRows = [&](int zone) {
            for (const CGuJin_GangJin* set : sets) {
                if (set->baseZone != zone) continue;
                RowText(draw, x + 50, y, StirrupRow(*set));
                y = static_cast<int>(y - 60);
            }
        };
        barRows(own);
        stirrupRows(0);
        y = static_cast<int>(y - 2 * kRowHeight);
        barRows(dowels);
        stirrupRows(1);
    }
    draw->PopMatrix();
}

} // namespace pellimor
