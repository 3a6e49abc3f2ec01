// The default double-flight stair's formwork as the host's collector measures it from the
// faces the stair hands over: placed from (0, 0) to (3000, 3000) with the run along x (as a
// user places it from 1/A to 2/B with a space), on a storey of 3000.
//
// The stair: W = 1450 + 100 + 1450; length 3000; TL1 200 wide, the platform 750 deep, each
// flight 3000 − 1500 − 400 = 1100 long and 1500 high in 7 treads: bs = 157.14, hs = 187.5,
// α = atan(hs / bs), t′ = 120 / cos α = 186.8; all four stair beams 200 × 400, the platform
// 100 thick. Formwork is every face the flight, the beams and the platform give with a
// formwork flag, less where another face lies against it (a face wholly against another
// counts nothing); sides to the millimetre, other faces to the thousandth of a m².
//
// Each flight (AT): 7 risers 1.45 × 0.188 = 1.9082; the soffit 1.45 × √(1.1² + 1.3125²) =
// 1.45 × 1.713 = 2.48385; two sides, each 0.825 − 0.721875 + 1.1 × t′ = 0.309: 0.618. Its
// ends are 1.45 × 0.187: flight 0's lower end 0.27115 counts; each upper end lies wholly
// against its TL1, and flight 1's lower end wholly against flight 0's TL1 (which it starts
// from): they count nothing.
// Each assembly: TL1 and TL3 (3.0 long): two sides 2 × 1.2, the soffit 0.6, two ends 2 × 0.08
// = 3.16 each; TL2 and TL4 (0.75 long): 2 × 0.3 + 0.15 + 0.16 = 0.91 each; the platform's
// soffit 3.0 × 0.75 = 2.25, its four edges wholly against TL1, TL3, TL2 and TL4.
// Deducted from the beams' sides: per assembly the platform's edges 3.0 × 0.1 (TL1, TL3) and
// 0.75 × 0.1 (TL2, TL4) and the flight's upper end 1.45 × 0.187 (TL1); flight 0's TL1 also
// carries flight 1's lower end, another 1.45 × 0.187.
//   flights  2 × (1.9082 + 2.48385 + 0.618) + 0.27115       = 10.29125
//   beams and platforms  2 × (3.16 + 3.16 + 0.91 + 0.91 + 2.25) = 20.78
//   deducted  2 × (0.3 + 0.3 + 0.075 + 0.075 + 0.27115) + 0.27115 = 2.31345
//   10.29125 + 20.78 − 2.31345 = 28.7578 m²
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "tolvek/sys/formwork/mold_collector.h"
#include "tolvek/sys/formwork/mold_result_row.h"
#include "tolvek/ui/text/text_string.h"

namespace mirvale {
namespace {

double SquareMetres(const sys::MoldAreaItem& item) {
    return item.first > 0 ? item.first * 1e-6 * item.second : item.second * 1e-3;
}

struct Measured {
    std::size_t rows = 0;
    double area = 0;
    std::size_t contacts = 0;
    std::wstring formula;
};

Measured Measure(CMirvale_SP& stair) {
    sys::MoldCollector collector(0);
    collector.AddEntity(&stair);
    std::vector<sys::MoldResultRow> rows;
    collector.Compute(nullptr, rows);
    Measured out;
    out.rows = rows.size();
    for (const sys::MoldResultRow& row : rows) {
        for (const sys::MoldAreaItem& item : row.areaItems) out.area += SquareMetres(item);
        for (const sys::MoldAreaItem& item : row.contactItems) out.area -= SquareMetres(item);
        out.contacts += row.contactItems.size();
        ui::String formula;
        sys::MoldResultRow::AreaFormula(row, formula);
        out.formula += formula;
    }
    return out;
}

TEST(StairFormwork, TheDefaultDoubleFlightStairGetsItsFlightsBeamsAndPlatformsLessTheirContacts) {
    // The stair as the placement makes it, mirrored (the run along x from the lower left) and
    // not: the same figure either way.
    for (const bool runAlongX : {true, false}) {
        CMirvale_SP stair;
        for (int i = 0; i < 2; ++i) {
            LT_ZZ assembly;
            assembly.flight = std::make_unique<MirvaleData_AT>();
            stair.assemblies.push_back(std::move(assembly));
        }
        stair.SetFromCorners({0, 0}, {3000, 3000}, runAlongX, false);
        ASSERT_EQ(stair.DistributeHeight(3000), 7);
        const Measured m = Measure(stair);
        EXPECT_EQ(m.rows, 1u) << runAlongX;
        // A soffit's 1712.5 lies on the half millimetre: the turn of the frame leaves it at
        // 1713 or 1712 (1.45 × 0.001 less).
        EXPECT_NEAR(m.area, 28.7578, 0.0015) << runAlongX << ": " << std::string(m.formula.begin(), m.formula.end());
        // The beams' sides: 4 platform edges and 3 flight ends per stair, 11 in all.
        EXPECT_EQ(m.contacts, 11u) << runAlongX;
    }
}

} // namespace
} // namespace mirvale
