// PouMianTu_List: the canvas of the section table form. It shows the building's wall sections
// side by side over a band per storey (floor lines across the visible width, each storey's
// height and name at the left), holds the floor list the section records' operations take and
// counts the changes not yet saved.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "plugins/durvane/sections/wall_section_record.h"
#include "platform/windows.h"
#include "tolvek/sys/quick/quick_draw.h"

namespace durvane {

class PouMianTu_List final : public sys::QuickDraw {
public:
    // The base's background hook: the floor bands (flag 0 when drawing, 1 when measuring).
    void DrawUnder(IRender* renderer, bool forExtents) override {
        DrawBackground(renderer, forExtents ? 1 : 0);
    }
    // Lines only with flag 0 (the top of the highest floor, then each floor's bottom); the
    // labels always.
    void DrawBackground(IRender* renderer, int flag);
    // The first floor whose [bottom, top) holds the elevation; false when none.
    bool FloorAt(std::int32_t elevation, std::int32_t& bottom, std::int32_t& top) const;

    // Sent to the canvas's window with a std::function<void()>* in lParam: its host window
    // runs it (SectionCanvasHost).
    static constexpr UINT kRunOnCanvasMessage = WM_APP + 0x53;
    // Runs the function on the thread that owns the canvas's window and waits for it: the part
    // hit tests share the pick renderer with the hover search and the paint, which that thread
    // keeps apart. Without a window, or on that thread, it runs at once.
    void RunOnCanvasThread(const std::function<void()>& fn);

    // The building's floors, lowest first.
    std::vector<SectionFloor> floors;
    // Unsaved changes: text edits and commands add 1, undo takes 1 away, redo adds 1.
    std::int32_t changeCount = 0;
};

} // namespace durvane
