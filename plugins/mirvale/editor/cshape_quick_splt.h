// CShapeQuick_SPLT: the stair editor's sketch canvas, with what the form counts on it.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/quick/quick_draw.h"

namespace mirvale {

class CShape_LT_Duan;
class Form_LT_SJ;

class CShapeQuick_SPLT final : public sys::QuickDraw {
public:
    // The flight shapes in canvas order, removed ones left out.
    std::vector<CShape_LT_Duan*> Flights() const;
    // The count the editor shows: the flight shapes of a double-flight stair, half of them for
    // a scissor stair (four shapes are 2.0 flights), 0 for anything else or no stair.
    double ShownFlightCount() const;
    // A picked flight becomes the one whose landing the landing shape details.
    void OnShapePicked(IShape* shape, const sys::Point2d& world) override;

    Form_LT_SJ* form = nullptr;
    std::int32_t currentFlight = 0;
    std::int32_t firstFlightLevel = 0;
    // Editing steps since the last load or commit: undo takes one off, redo puts it back.
    std::int32_t modifiedCount = 0;
};

} // namespace mirvale
