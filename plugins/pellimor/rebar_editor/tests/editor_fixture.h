// Two floors of 3000 mm, a 600 x 600 frame column on each. The edited column (the upper one)
// has bar A at (50, 50) on a dowel and bar B at (550, 50) continuing from the lower bar LB;
// the lower column also has LA at (50, 80), which nothing continues. A and B have sleeve joints.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/column/czhu_jin_gang_jin.h"
#include "plugins/pellimor/common/tests/in_place_transaction.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "plugins/pellimor/settings/column_settings.h"

namespace pellimor::testing {

// Builds the project in memory for the editor tests and restores the shared column settings when
// it ends. The constructor registers floors, columns and bars in the database double under fixed
// handles, and links them by those handles: building to floors, floor to columns, column to bars.
// The database is given the addresses of this object's members, so a test can change a member
// directly and the commands see it, as long as the fixture lives.
class EditorProject {
public:
    static constexpr std::uint64_t kLowerFloor = 0x201, kFloor = 0x202;
    static constexpr std::uint64_t kLowerColumn = 0x401, kColumn = 0x402;
    static constexpr std::uint64_t kBarA = 0x501, kDowelA = 0x502, kBarB = 0x503, kLowerA = 0x504, kLowerB = 0x505;

    EditorProject() : project(L"/tmp") {
        InitProjectColumnDefaults(CurrentColumnSettings());
        project.document.laeFactor = 40; // Lae = 40 d
        auto& db = project.document.database;
        lowerFloor.name = L"1";
        floor.name = L"2";
        floor.bottomElevation = 3000;
        db.Store(kLowerFloor, &lowerFloor);
        db.Store(kFloor, &floor);
        db.buildings[0]->floors = {kLowerFloor, kFloor};
        db.currentFloor = kFloor;
        db.transaction = &transaction;
        Place(lowerColumn, kLowerFloor, kLowerColumn, lowerFloor, {{50, 50}, {550, 50}, {50, 80}});
        Place(column, kFloor, kColumn, floor, {{50, 50}, {550, 50}});
        // A bar's bottom is measured from its column's bottom and its top from the column's top. A
        // therefore runs from 500 to 3000 + 500 = 3500 above the floor, starting where its dowel
        // ends; change one of the two 500s and the joint opens.
        Bar(barA, kBarA, kColumn, {50, 50}, false, 500, 500);
        Bar(dowelA, kDowelA, kColumn, {50, 50}, true, -600, 500);
        // B's bottom at 0 meets LB's top at 0, at the same point (550, 50), which makes LB the bar
        // it continues from.
        Bar(barB, kBarB, kColumn, {550, 50}, false, 0, 500);
        Bar(lowerA, kLowerA, kLowerColumn, {50, 80}, false, 0, 0);
        Bar(lowerB, kLowerB, kLowerColumn, {550, 50}, false, 0, 0);
        barA.barSet.jointHeight = 500;
        // Bar() sets only the owner on the bar's side; a new bar also needs its handle in its
        // column's list.
        column.barRebarIds = {kBarA, kDowelA, kBarB};
        lowerColumn.barRebarIds = {kLowerA, kLowerB};
    }
    // Tests may change the shared settings, for example the reverse thread limit, so the defaults
    // are put back here.
    ~EditorProject() { InitProjectColumnDefaults(CurrentColumnSettings()); }

    OpenProject project;
    ProjectFloor lowerFloor, floor;
    // Must stay declared after project, whose database it takes while being constructed.
    InPlaceTransaction transaction{project.document.database};
    CZhuGouJian lowerColumn, column;
    CZhuJin_GangJin barA, dowelA, barB, lowerA, lowerB;

private:
    // floorId must be the handle f is stored under: the column records the floor's handle, and the
    // floor lists the column's. The dots lie in section coordinates with the origin at the
    // outline's corner, so (50, 50) is 50 in from two sides.
    void Place(CZhuGouJian& c, std::uint64_t floorId, std::uint64_t handle, ProjectFloor& f,
               const std::vector<sys::Point2d>& dots) {
        c.columnType = 3;
        const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
        c.sectionOutlines = {BianKuang_Base(v, 4)};
        // Each dot has the same grade and diameter that Bar() gives the bars, so d is 25 in all
        // the worked lengths.
        for (const sys::Point2d& p : dots)
            c.sectionBarDots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y), true,
                                          sys::GradeDiameter(3, 25));
        c.SetBlockHandle(floorId);
        project.document.database.Store(handle, &c);
        f.entities.push_back(handle);
    }
    // Gives the bar one straight run. The dowel depth is not derived from bottom, so a test that
    // relies on it sets it itself.
    void Bar(CZhuJin_GangJin& b, std::uint64_t handle, std::uint64_t owner, sys::Point2d at, bool dowel,
             double bottom, double top) {
        b.SetOwnerId(owner);
        b.barSet.gradeDiameter = sys::GradeDiameter(3, 25);
        b.barSet.isDowel = dowel;
        b.barSet.jointType = 2; // 套筒
        // The top starts as continuing upward, not as a hook or a straight end, so a capping
        // command's mark shows up as a change.
        b.barSet.topHook = kTopContinues;
        ZhuJinRun r;
        r.position = at;
        r.bottom = bottom;
        r.top = top;
        b.runs = {r};
        project.document.database.Store(handle, &b);
    }
};

} // namespace pellimor::testing
