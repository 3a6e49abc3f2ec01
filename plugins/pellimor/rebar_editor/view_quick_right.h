// View_Quick_Right: the column rebar editor's elevation canvas. Storey bands of the edited
// floor and, when they hold bars, of the floors above and below; one bar position per bar at
// x = 1000 + 300 i and the stirrup zones. A click on a bar position marks its bar for the
// section canvas too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/quick/quick_draw.h"

namespace pellimor {

class Form_ZGangJin;
class View_GuJin;
class View_Right;

class View_Quick_Right final : public sys::QuickDraw {
public:
    Form_ZGangJin* editor = nullptr;
    std::int32_t columnBottomY = 0;
    std::int32_t columnTopY = 0;
    std::int32_t floorElevation = 0;
    std::int32_t lastBarX = 0;
    std::int32_t upperHeight = 0;
    std::int32_t lowerHeight = 0;
    const std::int32_t textHeight = 100;

    // The bar positions and, when asked and the column has stirrups, the stirrup zones.
    void Build(bool withStirrups);
    // One bar position per current bar with the runs joined to it, then one per dowel left
    // alone; not yet placed.
    std::vector<std::unique_ptr<View_Right>> CollectBarPositions() const;
    // The stirrup zones; null when none.
    View_GuJin* FindStirrupView() const;
    void DrawStoreyBand(IRender* renderer, std::int32_t bottom, std::int32_t top, double left, double right,
                        const std::wstring& memberName, const std::wstring& floorName);

    void DrawUnder(IRender* renderer, bool forExtents) override;
    void OnShapePicked(IShape* shape, const sys::Point2d& world) override;
};

// Every bar position of the canvas, in canvas order.
std::vector<View_Right*> CollectBarPositionShapes(const sys::QuickDraw& canvas);

} // namespace pellimor
