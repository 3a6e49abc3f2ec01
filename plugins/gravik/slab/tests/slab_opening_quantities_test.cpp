// A slab's openings cut through its body, measured as the formwork report measures it: its
// concrete and its formwork by GB 50854 (the area of concrete against the forms: the bottom,
// the free sides, and the sides of an opening over 0.3 m² with its area off the bottom).
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "plugins/testing/library_solids.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_result_row.h"

namespace gravik {
namespace {

using testing::SlabHost;

struct Quantities {
    double volume = 0; // m³
    double area = 0;   // m²
};

double SquareMetres(const sys::MoldAreaItem& item) {
    return item.first > 0 ? item.first * 1e-6 * item.second : item.second * 1e-3;
}

Quantities Measure(Gravik& slab) {
    sys::MoldCollector collector(0);
    collector.AddEntity(&slab);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    Quantities q;
    for (const sys::MoldResultRow& row : rows) {
        for (const double v : row.volumes) q.volume += v;
        for (const sys::MoldAreaItem& item : row.areaItems) q.area += SquareMetres(item);
        for (const sys::MoldAreaItem& item : row.contactItems) q.area -= SquareMetres(item);
    }
    return q;
}

// A slab 3000 x 4000, 120 thick, standing free: 12.0 m² of plan, 1.44 m³, its bottom 12.0 and
// its sides (3.0 + 4.0) * 2 * 0.12 = 1.68 m².
TEST(SlabOpenings, TheOpeningsConcreteAndItsSidesAreMeasured) {
    SlabHost host;
    plugintest::LibrarySolids solids;
    host.app.solids = &solids;
    // The circle's cut is a 36-gon a quarter of its sagitta outside the circle of 400:
    // r' = 400 * (1 + (1 - cos 10°) / 4) = 401.519; area 18 * r'² * sin 10° = 0.503907 m²,
    // sides 72 * r' * sin 5° = 2.51966 m long.
    const double r = 400.0 * (1.0 + (1.0 - std::cos(std::numbers::pi / 18)) / 4.0);
    const double circleArea = 18.0 * r * r * std::sin(std::numbers::pi / 18) * 1e-6;
    const double circleSides = 72.0 * r * std::sin(std::numbers::pi / 36) * 1e-3;
    const struct {
        const char* working;
        std::vector<std::vector<sys::PolyVertex>> openings;
        double volume, area;
    } cases[] = {
        {"no opening: 12.0 * 0.12 = 1.44 m³; 12.0 + 1.68 = 13.68 m²", {}, 1.44, 13.68},
        {"1000 x 1000 (1.0 m²): (12.0 - 1.0) * 0.12 = 1.32 m³; 11.0 + 1.68 + 4 * 1.0 * 0.12 = 13.16 m²",
         {{sys::PolyVertex(1000, 1000), sys::PolyVertex(2000, 1000), sys::PolyVertex(2000, 2000),
           sys::PolyVertex(1000, 2000)}},
         1.32, 13.16},
        {"the same drawn clockwise: the cut runs counter-clockwise all the same",
         {{sys::PolyVertex(1000, 1000), sys::PolyVertex(1000, 2000), sys::PolyVertex(2000, 2000),
           sys::PolyVertex(2000, 1000)}},
         1.32, 13.16},
        {"a circle of diameter 800 at (1500, 2800): (12.0 - 0.503907) * 0.12 = 1.379531 m³; "
         "11.496093 + 1.68 + 2.51966 * 0.12 = 13.478453 m²",
         {{sys::PolyVertex(sys::Point2d(1500, 2800), 400.0f)}}, (12.0 - circleArea) * 0.12,
         12.0 - circleArea + 1.68 + circleSides * 0.12},
        {"600 x 800 touching the edge y = 0 within 2 (y from 1.5): snapped onto it, a notch "
         "0.48 m² deep into the slab: (12.0 - 0.48) * 0.12 = 1.3824 m³; the bottom 11.52, the "
         "sides the outline's 1.68 less the notch's mouth 0.6 * 0.12 plus its three sides "
         "(0.8 + 0.6 + 0.8) * 0.12: 11.52 + 1.68 - 0.072 + 0.264 = 13.392 m²",
         {{sys::PolyVertex(1000, 1.5), sys::PolyVertex(1600, 1.5), sys::PolyVertex(1600, 800),
           sys::PolyVertex(1000, 800)}},
         1.3824, 13.392},
    };
    for (const auto& c : cases) {
        Gravik slab;
        slab.SetBlockHandle(SlabHost::kFloor);
        slab.SetThickness(120);
        slab.SetOutline({sys::PolyVertex(0, 0), sys::PolyVertex(3000, 0), sys::PolyVertex(3000, 4000),
                         sys::PolyVertex(0, 4000)});
        slab.Openings() = c.openings;
        // The report writes its areas in thousandths of a m², within 0.0005 of the hand working.
        const Quantities q = Measure(slab);
        EXPECT_NEAR(q.volume, c.volume, 1e-5) << c.working;
        EXPECT_NEAR(q.area, c.area, 0.0005) << c.working;
    }
}

} // namespace
} // namespace gravik
