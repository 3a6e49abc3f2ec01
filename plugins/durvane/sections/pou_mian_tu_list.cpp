/*
 * Draws the storey bands behind the wall sections, finds the storey that holds an elevation, and
 * hands work to the thread owning the canvas's window. Drawing and search read the same floor
 * list, in which a floor is stored as a bottom and a storey height; its top is derived as their
 * sum.
 */
#include "plugins/durvane/sections/pou_mian_tu_list.h"

#include <cstdio>
#include <cwchar>
#include <string>

#include "platform/windows.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/ui/plugin/window_thread_call.h"

namespace durvane {

namespace {

constexpr int kFloorLineColour = 0xD2691E;
constexpr int kWhite = 0xFFFFFF;
constexpr double kLabelX = -1000.0;
constexpr double kLabelHeight = 200.0;
constexpr int kLeftAligned = 0;
// The renderer's command that turns a client pixel into the world point.
constexpr int kPixelToWorld = 10;

void Text(sys::QuickDraw::IRender* r, const std::wstring& text, double x, double y) {
    const sys::Point2d at(x, y);
    r->DrawText(text.c_str(), static_cast<int>(text.size()), at, kLabelHeight, 0.0, kLeftAligned, 1.0);
}

} // namespace

void PouMianTu_List::DrawBackground(IRender* r, int flag) {
    if (r == nullptr || floors.empty()) return;
    // The lines span the visible width: the world x of the client's left and right edges.
    RECT client{};
    if (Window() != nullptr) GetClientRect(Window(), &client);
    sys::Point2d left(0, 0), right(client.right, 0);
    r->Command(kPixelToWorld, &left);
    r->Command(kPixelToWorld, &right);
    for (std::size_t i = 0; i < floors.size(); ++i) {
        const SectionFloor& f = floors[i];
        const double bottom = f.floorBottom;
        const double top = bottom + f.storeyHeight;
        r->SetColor(kFloorLineColour);
        if (flag == 0) {
            // The last floor also draws its top, because no later floor's bottom line would close
            // the band.
            if (i + 1 == floors.size()) {
                const sys::Point2d a(left.x, top), b(right.x, top);
                r->DrawLine(a, b);
            }
            const sys::Point2d a(left.x, bottom), b(right.x, bottom);
            r->DrawLine(a, b);
        }
        r->SetColor(kWhite);
        wchar_t height[32] = {};
        std::swprintf(height, 32, L"%0.2fm", f.storeyHeight * 0.001);
        const double middle = bottom + f.storeyHeight / 2;
        // For a floor from 0 to 3000 the height text "3.00m" stands at y 1300 and the name at
        // 1500.
        Text(r, height, kLabelX, middle - 200.0);
        Text(r, f.name, kLabelX, middle);
    }
}

bool PouMianTu_List::FloorAt(std::int32_t elevation, std::int32_t& bottom, std::int32_t& top) const {
    for (const SectionFloor& f : floors) {
        // The sum is formed in 64 bits so that a high floor cannot overflow the comparison. A
        // floor at 3000 with height 2900 holds 3000 to 5899; 5900 falls to the next one. When no
        // floor matches, both outputs keep the caller's values.
        const std::int64_t b = f.floorBottom, t = b + f.storeyHeight;
        if (b <= elevation && elevation < t) {
            bottom = f.floorBottom;
            top = static_cast<std::int32_t>(t);
            return true;
        }
    }
    return false;
}

void PouMianTu_List::RunOnCanvasThread(const std::function<void()>& fn) {
    ui::RunOnWindowThread(Window(), kRunOnCanvasMessage, fn);
}

} // namespace durvane
