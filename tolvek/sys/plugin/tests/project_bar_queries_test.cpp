// The stock length and the count rounding the modules read from the project's document.
#include <gtest/gtest.h>

#include <cstdarg>
#include <cstdint>
#include <optional>

#include "tolvek/sys/plugin/project_bar_queries.h"
#include "tolvek/sys/rebar/tests/fake_model.h"

namespace {

// Answers the two queries when given a value, and records the bar type the stock length was
// asked for.
class ProjectBarQueriesDocument : public test::FakeDocument {
public:
    std::optional<std::int32_t> stockLength;
    std::optional<std::int32_t> countRounding;
    sys::GradeDiameter askedBar;

    void Query(int code, void* out, ...) override {
        if (code == sys::kQueryStockLength) {
            va_list args;
            va_start(args, out);
            askedBar = va_arg(args, sys::GradeDiameter);
            va_end(args);
            if (stockLength) *static_cast<std::int32_t*>(out) = *stockLength;
        } else if (code == sys::kQueryCountRounding && countRounding) {
            *static_cast<std::int32_t*>(out) = *countRounding;
        }
    }
};

TEST(ProjectBarQueries, StockLengthOfTheAskedBarTypeAnd9000WithoutAnAnswer) {
    EXPECT_EQ(sys::ProjectStockLength(nullptr, sys::GradeDiameter(3, 25)), 9000);
    ProjectBarQueriesDocument document;
    EXPECT_EQ(sys::ProjectStockLength(&document, sys::GradeDiameter(3, 25)), 9000);
    document.stockLength = 12000;
    EXPECT_EQ(sys::ProjectStockLength(&document, sys::GradeDiameter(4, 32)), 12000);
    EXPECT_EQ(document.askedBar.grade, 4);
    EXPECT_EQ(document.askedBar.diameter, 32);
}

TEST(ProjectBarQueries, CountRoundingTurnsTenIntoZeroAndOneIntoTen) {
    EXPECT_EQ(sys::ProjectCountRoundingThreshold(nullptr), 5);
    ProjectBarQueriesDocument document;
    EXPECT_EQ(sys::ProjectCountRoundingThreshold(&document), 5);  // not answered: the default
    struct Case {
        std::int32_t setting, threshold;
    };
    const Case cases[] = {{10, 0}, {1, 10}, {0, 0}, {3, 3}, {9, 9}};
    for (const Case& c : cases) {
        document.countRounding = c.setting;
        EXPECT_EQ(sys::ProjectCountRoundingThreshold(&document), c.threshold) << c.setting;
    }
}

} // namespace
