// StripLayout: the working state of one strip footing's bar calculation: the bar plane,
// the section widths and specs, the free stretches of the axis, and the main and
// distribution bar sets it lays out, which it then turns into ZrdShapeBasicRebar entities.
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/korvath/foundation/strip_footing_params.h"
#include "plugins/korvath/stripfooting/strip_bar_set.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {
class Transaction;
}

namespace korvath {

class ZrdShapeBasic;
class ZrdShapeBasicRebar;

// The positions across one lateral gap (g1, g2) at which distribution bars lie: the first
// and last `startDist` in from its sides; none for a gap narrower than 0.75 × spacing.
std::vector<int> DistributionBarOffsets(int g1, int g2, int spacing, int startDist);
// How many main bars a run of length L gets at the spacing: L / s + 1, one more when the
// remainder exceeds 0.45 × s.
int MainBarCount(int length, int spacing);
// The length within which a partition boundary crossing near a bar end does not cut it.
int StubLimit(std::uint16_t baseshuai1, std::uint16_t baseshuai2);

// One placed distribution bar: its interval, its number across the gaps, its stretch of
// the axis before the end adjustments, and its end points.
struct DistributionBarPlan {
    std::size_t interval = 0;
    int number = 0;
    int from = 0;
    int to = 0;
    sys::Point3d startPoint;
    sys::Point3d endPoint;

    // Onto the group whose last plan is the bar before it with the same stretch, or a new one.
    static void AppendToGroup(const DistributionBarPlan& plan, std::vector<std::vector<DistributionBarPlan>>* groups);
};

class StripLayout {
public:
    // The layout's values that come from the project: filled by Init from the settings,
    // set directly by tests.
    struct Settings {
        int endCover = 25;
        int startDist = 75;
        // Anchorage factor (times the bar diameter) of the stepped layout.
        double anchorageFactor = 35.0;
    };

    std::uint64_t ownerId = 0;
    sys::Transaction* transaction = nullptr;
    sys::Point3d startPoint;
    sys::Point3d endPoint;
    std::vector<sys::Point3d> profile;
    std::vector<StripBarSet> mainBars;
    std::vector<StripBarSet> distBars;
    StripFootingParams section;
    sys::Point3d direction;
    sys::Point3d normal;
    int wR = 0;
    int wL = 0;
    Settings settings;
    double slopeFactor = 1.0;
    double axisLength = 0.0;
    double length3d = 0.0;
    std::vector<std::pair<double, double>> freeIntervals;

    // From the footing: bar plane at its bottom plus the cover, its section and profile.
    // False, and nothing to lay out, for an axis of no length.
    bool Init(sys::Transaction* transactionValue, const ZrdShapeBasic& footing, int cover);
    // The same from bare values; the settings are kept as set.
    bool InitFrom(const sys::Point3d& a, const sys::Point3d& b, const StripFootingParams& params,
                  std::vector<sys::Point3d> bottomProfile);
    // Lays out the bars (stepped or flat), without entities.
    void Layout();
    // Lays out and appends the entities to the footing's floor, their ids to `rebarIds`.
    void Run(std::vector<std::uint64_t>* rebarIds);

    void LayoutMainBars();
    void AddMainBarRun(const sys::Point3d& a, const sys::Point3d& b, bool atStart, bool atEnd);
    // The end zones of the free interval `iv` at the footing's free ends.
    void AddEndZoneBars(std::size_t iv, bool startFree, bool endFree);
    void LayoutDistributionBars();
    void LayoutStepped();
    // The sets of one kind (0 distribution, 1 main) as entities, grouped by leg count,
    // group byte and length.
    std::vector<ZrdShapeBasicRebar> MakeRebar(int kind) const;

private:
    void BuildFreeIntervals();
    void PlaceDistributionBar(int x, std::size_t iv, int number, bool startFree, bool endFree,
                              std::vector<std::vector<DistributionBarPlan>>* groups) const;
};

} // namespace korvath
