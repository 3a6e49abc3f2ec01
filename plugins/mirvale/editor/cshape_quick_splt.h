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

    Form_LT_SJ* form = nullptr;
    std::int32_t currentFlight = 0;
    std::int32_t firstFlightLevel = 0;
    // Editing steps since the last load or commit: undo takes one off, redo puts it back.
    std::int32_t modifiedCount = 0;
};

} // namespace mirvale
