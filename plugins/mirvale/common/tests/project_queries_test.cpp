// The anchorage length and the cover the stair parts ask of the project.
#include <cstdarg>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/common/project_queries.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {
namespace {

// A floor of seismic grade 2 under handle 60.
class SeismicFloor final : public sys::HandledObject {
public:
    bool GetProperty(int key, void* out) const override {
        // Any other key is refused with the output left untouched.
        if (key != 7) return false;
        *static_cast<std::int32_t*>(out) = 2;
        return true;
    }
};

class Floors final : public sys::Database {
public:
    SeismicFloor floor;
    // Handle 60 alone resolves, so 61 and 0 stand for floors that cannot be found and send the
    // grade query on to the project.
    sys::HandledObject* GetObject(std::uint64_t h) override { return h == 60 ? &floor : nullptr; }
    sys::Transaction* BeginTransaction() override { return nullptr; }
    std::uint64_t CurrentFloorId() override { return 60; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 0; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }
};

// Answers the la factor 35, the lae factor 40 + the seismic grade, the project's seismic grade
// 3 and the covers 20 + family, and records the arguments of queries 2 and 4.
class Project final : public korvath::testing::NullDocument {
public:
    std::vector<int> laArguments, laeArguments;
    Floors floors;
    sys::Database* GetDatabase() override { return &floors; }
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        // Every argument after the output is read as an int, in the order the caller passed it; a
        // caller passing another width would make va_arg undefined. The last four entries are this
        // call's, so size - 2 is its third argument: 30, 3, 1, 0 gives 40 + 1 = 41.
        if (code == 4) {
            for (int i = 0; i < 4; ++i) laeArguments.push_back(va_arg(args, int));
            *static_cast<int*>(out) = 40 + laeArguments[laeArguments.size() - 2];
        } else if (code == 7) {
            *static_cast<std::int32_t*>(out) = 3;
        } else if (code == 2) {
            // All three arguments are taken and recorded even when the concrete grade is 0 and the
            // factor comes out as 0.
            const int concrete = va_arg(args, int);
            laArguments.push_back(concrete);
            for (int i = 0; i < 2; ++i) laArguments.push_back(va_arg(args, int));
            *static_cast<int*>(out) = concrete == 0 ? 0 : 35;
        } else if (code == 9) {
            *static_cast<std::uint8_t*>(out) = static_cast<std::uint8_t>(20 + va_arg(args, int));
        }
        // Every branch falls through to here, because va_end has to run in the function that
        // called va_start.
        va_end(args);
    }
};

class App final : public korvath::testing::NullApplication {
public:
    Project project;
    sys::Document* GetDocument() override { return &project; }
};

TEST(ProjectQueries, TheLargeDiameterFlagStartsAbove25) {
    App app;
    korvath::testing::ScopedAppInstance scope(&app);
    // The factor 35 times the diameter: 35 * 25 = 875 and 35 * 26 = 910. The recorded third
    // argument turns from 0 to 1 between the two.
    EXPECT_EQ(QueryLa(30, 3, 25), 875);
    EXPECT_EQ(QueryLa(30, 3, 26), 910);
    EXPECT_EQ(app.project.laArguments, (std::vector<int>{30, 3, 0, 30, 3, 1}));
    // Asked after the recorded arguments are compared, since this call may add its own to them.
    EXPECT_EQ(QueryLa(0, 3, 12), 0) << "no factor for a grade of 0";
}

TEST(ProjectQueries, LaeTakesTheSeismicGradeFirstAndAsksItThird) {
    App app;
    korvath::testing::ScopedAppInstance scope(&app);
    // Seismic 1, C30, steel 3: factor 41.
    EXPECT_EQ(QueryLae(1, 30, 3, 25), 41 * 25);
    EXPECT_EQ(QueryLae(2, 35, 4, 26), 42 * 26);
    EXPECT_EQ(app.project.laeArguments, (std::vector<int>{30, 3, 1, 0, 35, 4, 2, 1}))
        << "concrete, steel, seismic, large";
}

TEST(ProjectQueries, TheFloorsSeismicGradeOrTheProjectsWithoutThatFloor) {
    App app;
    korvath::testing::ScopedAppInstance scope(&app);
    // The floor answers 2 and the project 3, so the number alone tells which of them was asked.
    EXPECT_EQ(FloorSeismicGrade(60), 2);
    EXPECT_EQ(FloorSeismicGrade(61), 3);
    EXPECT_EQ(FloorSeismicGrade(0), 3);
}

TEST(ProjectQueries, CoversOfTheFamiliesAlone) {
    App app;
    korvath::testing::ScopedAppInstance scope(&app);
    EXPECT_EQ(QueryCover(5), 25);
    EXPECT_EQ(QueryCover(6), 26);
    // The project double would answer 27 for family 7 and 19 for -1, so a 0 shows that QueryCover
    // itself turns these families down.
    EXPECT_EQ(QueryCover(7), 0);
    EXPECT_EQ(QueryCover(-1), 0);
}

TEST(ProjectQueries, NoProjectNoAnswer) {
    // Without an application each query has to come back with 0 instead of reaching for a
    // document.
    korvath::testing::ScopedAppInstance scope(nullptr);
    EXPECT_EQ(QueryLa(30, 3, 12), 0);
    EXPECT_EQ(QueryCover(5), 0);
    EXPECT_EQ(QueryLae(1, 30, 3, 12), 0);
    EXPECT_EQ(FloorSeismicGrade(60), 0);
}

} // namespace
} // namespace mirvale
