// Tests of sys::CombineSolids: the operation codes and the rules for operands without faces.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "tolvek/sys/solid/combine_solids.h"
#include "tolvek/sys/solid/tests/solid_shapes.h"

namespace sys {
namespace {

using test::Box;
using test::IsClosed;

// The values -1 and 3 sit just past the two ends of the valid range 0..2. Each code is tried with
// a second operand that has faces and with one that has none, so a bad code must throw even where
// the rules for operands without faces would apply.
TEST(CombineSolidsTest, OperationOutsideTheRangeThrows) {
    const Solid2 a = Box(0, 0, 0, 1000, 1000, 1000, 1);
    const Solid2 none;
    Solid2 result;
    for (int operation : {-1, 3, 100}) {
        for (const Solid2* b : {&a, &none}) {
            try {
                CombineSolids(a, *b, operation, result);
                // Reached only when the call returns normally. The try block is spelled out
                // because EXPECT_THROW checks the type of the exception but not its text.
                ADD_FAILURE() << "operation " << operation;
            } catch (const char* text) {
                EXPECT_STREQ(text, "err");
            }
        }
    }
}

TEST(CombineSolidsTest, BothWithFacesRunTheBoolean) {
    const Solid2 a = Box(0, 0, 0, 2000, 2000, 2000, 1);
    const Solid2 b = Box(1000, 1000, 1000, 3000, 3000, 3000, 2);
    // Indexed by the operation code. Two 8 m³ cubes share 1 m³, so the union is 8 + 8 - 1 = 15,
    // the intersection 1 and the difference 8 - 1 = 7.
    const double expected[] = {15.0, 1.0, 7.0};
    for (int operation = 0; operation <= 2; ++operation) {
        Solid2 result;
        CombineSolids(a, b, operation, result);
        EXPECT_NEAR(result.Volume(), expected[operation], 1e-9) << operation;
        EXPECT_TRUE(IsClosed(result));
    }
}

TEST(CombineSolidsTest, ResultMayBeAnOperand) {
    Solid2 a = Box(0, 0, 0, 2000, 2000, 2000, 1);
    const Solid2 b = Box(1000, 1000, 1000, 3000, 3000, 3000, 2);
    // The first operand is also the target, so its faces and vertices must not be lost before the
    // Boolean has read them.
    CombineSolids(a, b, 2, a);
    EXPECT_NEAR(a.Volume(), 7.0, 1e-9);
    EXPECT_TRUE(IsClosed(a));
}

// What the result holds after one operand had no faces: the marker solid it held before,
// a copy of A or a copy of B.
enum Outcome { kUnchanged, kCopyOfA, kCopyOfB };

struct OneSidedCase {
    const char* name;
    bool aHasFaces;
    int operation;
    Outcome outcome;
};

// GoogleTest finds this by argument-dependent lookup and names the case in failure messages
// instead of dumping its bytes.
void PrintTo(const OneSidedCase& c, std::ostream* os) {
    *os << c.name;
}

class OneSidedTest : public ::testing::TestWithParam<OneSidedCase> {};

TEST_P(OneSidedTest, FollowsTheFactoryRules) {
    const OneSidedCase& c = GetParam();
    const Solid2 solid = Box(0, 0, 0, 1000, 2000, 3000, 7); // 6 m³
    const Solid2 none;
    const Solid2& a = c.aHasFaces ? solid : none;
    const Solid2& b = c.aHasFaces ? none : solid;
    // Volume and tag both differ from the operand's (1 m³ and 9 against 6 m³ and 7), so an
    // untouched result can't be mistaken for a copy.
    auto result = std::make_unique<Solid2>(Box(0, 0, 0, 1000, 1000, 1000, 9)); // 1 m³ marker
    CombineSolids(a, b, c.operation, *result);
    if (c.outcome == kUnchanged) {
        EXPECT_DOUBLE_EQ(result->Volume(), 1.0);
        EXPECT_EQ(result->Faces()[0].tag, 9);
        return;
    }
    EXPECT_EQ(result->Faces().size(), 6u);
    // The same solid plays A or B depending on aHasFaces, so copies of either operand pass the
    // same checks.
    EXPECT_EQ(result->Faces()[0].tag, 7);
    // A real copy: the faces refer to the result's own vertices.
    const Point3d* first = result->Vertex(0);
    for (const SolidFace& f : result->Faces()) {
        for (const SolidFace::Edge& e : f.edges)
            EXPECT_TRUE(e.first >= first && e.first < first + result->VertexCount());
    }
    EXPECT_DOUBLE_EQ(result->Volume(), 6.0);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, OneSidedTest,
    ::testing::Values(OneSidedCase{"UnionOnlyA", true, 0, kCopyOfA},
                      OneSidedCase{"UnionOnlyB", false, 0, kCopyOfB},
                      OneSidedCase{"IntersectionOnlyA", true, 1, kUnchanged},
                      OneSidedCase{"IntersectionOnlyB", false, 1, kUnchanged},
                      OneSidedCase{"DifferenceOnlyA", true, 2, kCopyOfA},
                      OneSidedCase{"DifferenceOnlyB", false, 2, kUnchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CombineSolidsTest, NeitherWithFacesDoesNothing) {
    const Solid2 none;
    Solid2 result = Box(0, 0, 0, 1000, 1000, 1000, 9);
    for (int operation = 0; operation <= 2; ++operation) {
        CombineSolids(none, none, operation, result);
        EXPECT_DOUBLE_EQ(result.Volume(), 1.0);
    }
}

TEST(CombineSolidsTest, CopyOntoItselfIsSkipped) {
    Solid2 a = Box(0, 0, 0, 1000, 1000, 1000, 9);
    const Solid2 none;
    // Rebuilding the vertex list could leave an equal volume, so the address of the first vertex
    // is compared as well. The three calls below are the ones whose rule would copy the operand
    // onto itself.
    const Point3d* before = a.Vertex(0);
    CombineSolids(a, none, 0, a);
    CombineSolids(a, none, 2, a);
    CombineSolids(none, a, 0, a);
    EXPECT_EQ(a.Vertex(0), before);
    EXPECT_DOUBLE_EQ(a.Volume(), 1.0);
}

} // namespace
} // namespace sys
