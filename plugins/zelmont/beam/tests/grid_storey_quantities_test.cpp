// The formwork and concrete of a storey of 1 012 beams on a grid of columns with slabs, against
// the report the calculation gave when every face was tested against every other. Searching
// only the faces that can touch must leave every formula as it was, to the byte.
//
// QUARNEL_WRITE_GOLDEN=1 writes the report instead (only after a change meant to alter it).
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "plugins/zelmont/beam/tests/grid_storey.h"

namespace zelmont {
namespace {

// Found from any working folder; written there too.
const std::string kGolden = std::string(ZELMONT_SOURCE_ROOT) + "/plugins/zelmont/beam/tests/grid_storey_1012.golden";

std::string ReadFile(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The line of the first difference, for a readable failure.
std::string FirstDifference(const std::string& expected, const std::string& actual) {
    std::istringstream a(expected), b(actual);
    std::string la, lb;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return "none";
        if (la != lb || ha != hb)
            return "line " + std::to_string(line) + ": expected \"" + (ha ? la : "<end>") + "\", got \"" +
                   (hb ? lb : "<end>") + "\"";
    }
}

TEST(GridStoreyQuantities, TheReportOfOneThousandBeamsIsUnchanged) {
    testing::GridStorey storey(23);
    ASSERT_EQ(storey.beams.size(), 1012u);
    const std::string report = storey.Report();
    const char* write = std::getenv("QUARNEL_WRITE_GOLDEN");
    if (write && std::string(write) == "1") {
        std::ofstream(kGolden, std::ios::binary) << report;
        GTEST_SKIP() << "wrote " << kGolden;
    }
    const std::string golden = ReadFile(kGolden.c_str());
    ASSERT_FALSE(golden.empty()) << kGolden << " is missing";
    EXPECT_TRUE(report == golden) << FirstDifference(golden, report);
}

// The grid's corner bay: the beams there meet as in the one-storey fixture, so its formulas
// are known by hand; the inner beams lose a slab strip on both sides.
TEST(GridStoreyQuantities, CornerAndInnerBeamsAreMeasuredAsByHand) {
    testing::GridStorey storey(3);
    const std::string report = storey.Report();
    auto line = [&report](const sys::Entity* member) {
        const std::string key = std::to_string(member->Handle()) + " 0 ";
        const std::size_t at = report.find(key);
        if (at == std::string::npos || (at != 0 && report[at - 1] != '\n')) return std::string("<none>");
        return report.substr(at + key.size(), report.find('\n', at) - at - key.size());
    };
    // Beams along x: (0,0)-(1,0) on the edge, (0,1)-(1,1) between two bays.
    EXPECT_EQ(line(storey.beams[0]), "5.5*(0.3+0.6+0.6)-0.12*5.5 0.99");
    EXPECT_EQ(line(storey.beams[2]), "5.5*(0.3+0.6+0.6)-0.12*(5.5+5.5) 0.99");
    // Beams along y start after the six along x: (0,0)-(0,1) on the edge.
    EXPECT_EQ(line(storey.beams[6]), "4.0*(0.3+0.6+0.6)-0.12*4.0 0.72");
}

} // namespace
} // namespace zelmont
