// The anchorage factors la and laE over every concrete grade class, steel grade, seismic
// grade and the large-diameter flag (bars above 25 mm), for the four anchorage queries, and
// the project's custom anchorage rows in front of them. The expected values are the
// published tables written out again here, so that a wrong cell on either side shows.
#include <string>

#include "tolvek/sys/document/tests/document_fixture.h"

namespace {

using namespace doctest;
using AnchorageTable = DocumentTest;

// Rows C25, C30, ..., C60; columns steel grades 1 to 4.
constexpr int kLa[8][4] = {
    {34, 33, 40, 48}, {30, 29, 35, 43}, {28, 27, 32, 39}, {25, 25, 29, 36},
    {24, 23, 28, 34}, {23, 22, 27, 32}, {22, 21, 26, 31}, {21, 21, 25, 30},
};
// Columns: steel 1 (seismic 1/2, seismic 3), steel 2 (1/2, 3), steel 3 (1/2, 3), steel 4 (1/2, 3).
constexpr int kLaeUpTo25[8][8] = {
    {39, 36, 38, 35, 46, 42, 55, 50}, {35, 32, 33, 31, 40, 37, 49, 45}, {32, 29, 31, 28, 37, 34, 45, 41},
    {29, 26, 29, 26, 33, 30, 41, 38}, {28, 25, 26, 24, 32, 29, 39, 36}, {26, 24, 25, 23, 31, 28, 37, 34},
    {25, 23, 24, 22, 30, 27, 36, 33}, {24, 22, 24, 22, 29, 26, 35, 32},
};
constexpr int kLaeAbove25[8][8] = {
    {43, 40, 42, 39, 51, 46, 61, 56}, {39, 35, 36, 33, 45, 41, 54, 49}, {35, 32, 34, 31, 40, 37, 49, 45},
    {32, 29, 32, 29, 37, 34, 46, 42}, {31, 28, 29, 26, 36, 33, 43, 39}, {29, 26, 28, 25, 35, 32, 40, 37},
    {28, 25, 26, 24, 33, 30, 39, 36}, {26, 24, 26, 24, 32, 29, 38, 35},
};

int Row(int concrete) {
    const int c = concrete < 25 ? 25 : (concrete > 60 ? 60 : concrete);
    return (c - 25) / 5;
}
int Column(int steel) { return (steel > 4 ? 4 : steel) - 1; }

int ExpectedLa(int concrete, int steel, bool large) {
    const int la = kLa[Row(concrete)][Column(steel)];
    // 1.1 × la rounded half up, in whole numbers.
    return large ? (la * 11 + 5) / 10 : la;
}

int ExpectedLae(int concrete, int steel, int seismic, bool large) {
    if (seismic < 1 || seismic > 3) return ExpectedLa(concrete, steel, large);
    const int column = Column(steel) * 2 + (seismic == 3 ? 1 : 0);
    return large ? kLaeAbove25[Row(concrete)][column] : kLaeUpTo25[Row(concrete)][column];
}

struct Asked {
    int code, concrete, steel, seismic, large;
};

int Ask(sys::DocumentA& document, const Asked& a) {
    int out = -100;
    switch (a.code) {
    case 1: document.Query(1, &out, a.concrete, a.steel); break;
    case 2: document.Query(2, &out, a.concrete, a.steel, a.large); break;
    case 3: document.Query(3, &out, a.concrete, a.steel, a.seismic); break;
    default: document.Query(4, &out, a.concrete, a.steel, a.seismic, a.large); break;
    }
    return out;
}

std::string Describe(const Asked& a) {
    return "code " + std::to_string(a.code) + " C" + std::to_string(a.concrete) + " steel " +
           std::to_string(a.steel) + " seismic " + std::to_string(a.seismic) + " large " + std::to_string(a.large);
}

// Concrete grades: every class, grades between classes, and grades beyond both ends.
constexpr int kConcretes[] = {25, 30, 35, 40, 45, 50, 55, 60, 10, 15, 20, 27, 33, 58, 62, 80};
// Steel grades 1 to 4 and beyond (read as 4); seismic grades 1 to 4 and outside.
constexpr int kSteels[] = {1, 2, 3, 4, 5, 9};
constexpr int kSeismics[] = {0, 1, 2, 3, 4, 5};

TEST_F(AnchorageTable, EveryQueryAnswersThePublishedTables) {
    int asked = 0;
    for (int concrete : kConcretes) {
        for (int steel : kSteels) {
            for (int large = 0; large <= 1; ++large) {
                EXPECT_EQ(Ask(*document_, {1, concrete, steel, 0, 0}), ExpectedLa(concrete, steel, false))
                    << Describe({1, concrete, steel, 0, 0});
                EXPECT_EQ(Ask(*document_, {2, concrete, steel, 0, large}), ExpectedLa(concrete, steel, large != 0))
                    << Describe({2, concrete, steel, 0, large});
                asked += 2;
                for (int seismic : kSeismics) {
                    EXPECT_EQ(Ask(*document_, {3, concrete, steel, seismic, 0}),
                              ExpectedLae(concrete, steel, seismic, false))
                        << Describe({3, concrete, steel, seismic, 0});
                    EXPECT_EQ(Ask(*document_, {4, concrete, steel, seismic, large}),
                              ExpectedLae(concrete, steel, seismic, large != 0))
                        << Describe({4, concrete, steel, seismic, large});
                    asked += 2;
                }
            }
        }
    }
    EXPECT_EQ(asked, 16 * 6 * 2 * 14);
}

TEST_F(AnchorageTable, SpotValuesOfThePublishedTables) {
    // A few cells read off the tables by hand, so that the transcription above is not the
    // only witness.
    const struct {
        Asked asked;
        int expected;
    } cases[] = {
        {{1, 25, 3, 0, 0}, 40},  {{1, 60, 4, 0, 0}, 30},  {{2, 30, 3, 0, 1}, 39},  {{2, 25, 3, 0, 1}, 44},
        {{2, 25, 2, 0, 1}, 36},  {{2, 60, 1, 0, 1}, 23},  {{3, 30, 3, 3, 0}, 37},  {{3, 30, 3, 2, 0}, 40},
        {{3, 45, 2, 1, 0}, 26},  {{3, 55, 4, 3, 0}, 33},  {{3, 40, 1, 4, 0}, 25},  {{4, 25, 4, 1, 1}, 61},
        {{4, 50, 4, 3, 1}, 37},  {{4, 35, 3, 2, 1}, 40},  {{4, 30, 3, 4, 1}, 39},  {{4, 30, 3, 4, 0}, 35},
        {{4, 60, 2, 3, 0}, 22},  {{1, 0, 2, 0, 0}, 0},    {{1, 30, 0, 0, 0}, 0},   {{4, 0, 3, 2, 1}, 0},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(*document_, c.asked), c.expected) << Describe(c.asked);
}

TEST_F(AnchorageTable, CustomRowsComeFirstByLetterSeismicAndConcrete) {
    auto& rows = document_->CustomAnchorages();
    rows.push_back({'C', 0, 0, 40, 44});  // every C bar
    rows.push_back({'B', 2, 0, 50, 55});  // B bars at seismic grade 2
    rows.push_back({'B', 0, 35, 45, 47}); // B bars in C35
    rows.push_back({'D', 3, 30, 0, 60});  // D bars, C30, seismic 3: only the large factor
    const struct {
        Asked asked;
        int expected;
    } cases[] = {
        // Every C bar whatever the grades, la and laE alike.
        {{2, 25, 3, 0, 0}, 40},
        {{2, 60, 3, 0, 1}, 44},
        {{3, 30, 3, 1, 0}, 40},
        {{4, 30, 3, 3, 1}, 44},
        {{4, 50, 3, 4, 1}, 44},
        // la itself (code 1) never asks the custom rows.
        {{1, 30, 3, 0, 0}, 35},
        // B: seismic 2 matches the first B row; la asks as seismic 4, which reaches the C35 row.
        {{3, 30, 2, 2, 0}, 50},
        {{4, 35, 2, 2, 1}, 55},
        {{3, 35, 2, 1, 0}, 45},
        {{2, 35, 2, 0, 1}, 47},
        {{2, 30, 2, 0, 0}, 29},
        {{3, 30, 2, 3, 0}, 31},
        // D: the matching row's factor 0 counts as no match and the table answers.
        {{3, 30, 4, 3, 0}, 45},
        {{4, 30, 4, 3, 1}, 60},
        {{4, 30, 4, 1, 1}, 54},
        // A: no row.
        {{4, 30, 1, 1, 0}, 35},
    };
    for (const auto& c : cases) EXPECT_EQ(Ask(*document_, c.asked), c.expected) << Describe(c.asked);
}

} // namespace
