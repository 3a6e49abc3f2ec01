/*
 * Turns two picked points into a building's offset and angle. One call leaves a building pointer
 * in a mutex-guarded slot; the command function copies it out, checks it against the document's
 * added buildings and only then runs the prompts. A single jig serves both prompts, drawing the
 * axis arrows at the cursor first and from the fixed base afterwards. The preview and the stored
 * angle get their direction from the same function.
 */
#include "host/project/building_positioning.h"

#include <cmath>
#include <mutex>

#include "host/shell/app_f.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/in_floors.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

constexpr double kMinimumReach = 200.0; // millimetres, as |dx| + |dy|

// Guards the pointer, not the building; it is held just for the store or the copy, so a waiting
// prompt never blocks the setter.
std::mutex pendingMutex;
sys::InFloors* pendingBuilding = nullptr;

// The two axis arrows "X" and "Y" at the base point (or at the cursor before it is picked),
// turned to the direction the cursor gives once the base is set.
class Coordinates final : public sys::DrawJig {
public:
    bool GetBasePoint(sys::Point3d& out) override {
        if (!hasBase) return false;
        out = base;
        return true;
    }
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override {
        if (!draw) return;
        sys::Point3d origin = cursor.point;
        if (hasBase) {
            origin = base;
            // Within the limit the arrows keep the last direction they had.
            if (std::fabs(cursor.point.x - base.x) + std::fabs(cursor.point.y - base.y) > kMinimumReach)
                direction = PositioningDirection(base, cursor.point);
        }
        const double s = cursor.pixelSize;
        const sys::Point3d v = direction;
        // v turned a quarter to the left: (1, 0) gives (0, 1), so Y stands left of X.
        const sys::Point3d w{-v.y, v.x, 0.0};
        DrawArrow(draw, origin, v, w, s, L"X");
        DrawArrow(draw, origin, w, sys::Point3d{-w.y, w.x, 0.0}, s, L"Y");
    }

    sys::Point3d base{};
    bool hasBase = false;
    sys::Point3d direction{1.0, 0.0, 0.0};

private:
    static void DrawArrow(sys::WorldDraw* draw, const sys::Point3d& origin, const sys::Point3d& v,
                          const sys::Point3d& w, double s, const wchar_t* letter) {
        // With s = 2, v = (1, 0) and the origin at (0, 0), the tip is (1000, 0) and the two head
        // strokes end at (900, 50) and (900, -50).
        const sys::Point3d tip{origin.x + 500.0 * s * v.x, origin.y + 500.0 * s * v.y, origin.z};
        draw->DrawLine3d(origin, tip);
        for (double side : {1.0, -1.0}) {
            const sys::Point3d head{tip.x - 50.0 * s * v.x + side * 25.0 * s * w.x,
                                    tip.y - 50.0 * s * v.y + side * 25.0 * s * w.y, tip.z};
            draw->DrawLine3d(tip, head);
        }
        const float angle = static_cast<float>(std::atan2(v.y, v.x));
        draw->DrawText(tip, letter, static_cast<float>(50.0 * s), angle, 0, 1.0f);
    }
};

} // namespace

sys::Point3d PositioningDirection(const sys::Point3d& base, const sys::Point3d& point) {
    const double dx = point.x - base.x;
    const double dy = point.y - base.y;
    // Also keeps the division below away from a zero length. (100, 100) sums to exactly 200 and
    // gives the x axis; (300, 400) sums to 700, has length 500 and gives (0.6, 0.8).
    if (std::fabs(dx) + std::fabs(dy) <= kMinimumReach) return {1.0, 0.0, 0.0};
    const double length = std::hypot(dx, dy);
    return {dx / length, dy / length, 0.0};
}

void SetBuildingToPosition(sys::InFloors* building) {
    std::lock_guard<std::mutex> lock(pendingMutex);
    pendingBuilding = building;
}

bool PositionBuilding(sys::Editor& editor, sys::InFloors& building) {
    Coordinates jig;
    sys::PromptPointResult first;
    editor.GetPoint(first, L"指定基点", &jig);
    if (first.Status() != 1) return false;
    first.GetPoint(jig.base);
    // Set between the prompts: from here the same jig reports the base and turns its arrows.
    jig.hasBase = true;
    // The direction through a second point picked; without one (a typed text too) the building
    // keeps the x axis.
    sys::Point3d u{1.0, 0.0, 0.0};
    sys::PromptPointResult second;
    editor.GetPoint(second, L"指定角度", &jig);
    if (second.Status() == 1) {
        sys::Point3d p;
        second.GetPoint(p);
        u = PositioningDirection(jig.base, p);
    }
    building.SetOffset(jig.base.x, jig.base.y);
    // Radians, counter-clockwise from the x axis; the default u gives 0.
    building.SetAngle(static_cast<float>(std::atan2(u.y, u.x)));
    return true;
}

void PositioningFun() {
    sys::InFloors* building = nullptr;
    {
        std::lock_guard<std::mutex> lock(pendingMutex);
        building = pendingBuilding;
    }
    sys::DocumentA* document = theAppF.document;
    if (!building || !document || !document->GetInDatabase() || !document->GetEditor()) return;
    const auto& added = document->GetInDatabase()->AddedBuildings();
    // The building may have been deleted between the menu and the command.
    bool found = false;
    // Compares addresses only, so the pointer is not dereferenced until it is known to be in the
    // list.
    for (sys::InFloors* candidate : added)
        found = found || candidate == building;
    if (found) PositionBuilding(*document->GetEditor(), *building);
}
