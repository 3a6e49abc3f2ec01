// The anchorage length and the cover the stair parts ask of the project.
#include <cstdarg>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/null_application.h"
#include "plugins/korvath/common/tests/null_document.h"
#include "plugins/korvath/common/tests/scoped_app_instance.h"
#include "plugins/mirvale/common/project_queries.h"

namespace mirvale {
namespace {

// Answers the la factor 35 and the covers 20 + family, and records the arguments of query 2.
class Project final : public korvath::testing::NullDocument {
public:
    std::vector<int> laArguments;
    void Query(int code, void* out, ...) override {
        va_list args;
        va_start(args, out);
        if (code == 2) {
            const int concrete = va_arg(args, int);
            laArguments.push_back(concrete);
            for (int i = 0; i < 2; ++i) laArguments.push_back(va_arg(args, int));
            *static_cast<int*>(out) = concrete == 0 ? 0 : 35;
        } else if (code == 9) {
            *static_cast<std::uint8_t*>(out) = static_cast<std::uint8_t>(20 + va_arg(args, int));
        }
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
    EXPECT_EQ(QueryLa(30, 3, 25), 875);
    EXPECT_EQ(QueryLa(30, 3, 26), 910);
    EXPECT_EQ(app.project.laArguments, (std::vector<int>{30, 3, 0, 30, 3, 1}));
    EXPECT_EQ(QueryLa(0, 3, 12), 0) << "no factor for a grade of 0";
}

TEST(ProjectQueries, CoversOfTheFamiliesAlone) {
    App app;
    korvath::testing::ScopedAppInstance scope(&app);
    EXPECT_EQ(QueryCover(5), 25);
    EXPECT_EQ(QueryCover(6), 26);
    EXPECT_EQ(QueryCover(7), 0);
    EXPECT_EQ(QueryCover(-1), 0);
}

TEST(ProjectQueries, NoProjectNoAnswer) {
    korvath::testing::ScopedAppInstance scope(nullptr);
    EXPECT_EQ(QueryLa(30, 3, 12), 0);
    EXPECT_EQ(QueryCover(5), 0);
}

} // namespace
} // namespace mirvale
