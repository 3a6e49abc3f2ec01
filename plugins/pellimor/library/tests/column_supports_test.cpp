// What a new column stands on and what caps it: the column it covers on the floor below gives
// its bottom and marks it as standing on a column; else a footing part under it (a span of a
// foundation beam, known by its class name only); with nothing below, its bottom stays and the
// foundation is assumed. A roof over it sets its top.
#include "plugins/pellimor/library/column_supports.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/column/czhu_gou_jian.h"
#include "plugins/pellimor/common/calculation_run.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/member_properties.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

constexpr std::uint64_t kBelow = 0x610, kFloor = 0x611;

std::unique_ptr<CZhuGouJian> Column(double x, double y) {
    auto column = std::make_unique<CZhuGouJian>();
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 600}, {0, 600}};
    column->sectionOutlines.emplace_back(v, 4);
    column->placement = sys::Matrix44::Translation(x, y, 0);
    return column;
}

using Answer = std::function<bool(int key, void* out)>;

// A stored member of another module: a class name and its answers to property queries.
class Member final : public sys::HandledObject {
public:
    Member(const char* className, Answer answer)
        : name_(className), descriptor_{name_.c_str(), &sys::HandledObject::ClassDesc, nullptr},
          answer_(std::move(answer)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override { return answer_(key, out); }

private:
    std::string name_;
    sys::ClassDescriptor descriptor_;
    Answer answer_;
};

struct Span {
    sys::Bound2d box;
    std::int32_t top, height;  // absolute mm
};

// A foundation beam ("ZrdFoucs") of spans; carries answers 118, whether a column standing in
// it starts at its top.
std::unique_ptr<Member> Footing(std::vector<Span> spans, std::uint8_t carries) {
    return std::make_unique<Member>("ZrdFoucs", [spans, carries](int key, void* out) {
        switch (key) {
        case 118:
            *static_cast<std::uint8_t*>(out) = carries;
            return true;
        case 11:
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(spans.size());
            return true;
        case 13: {
            auto* q = static_cast<SpanBoundsQuery*>(out);
            if (q->span < 0 || q->span >= static_cast<std::int32_t>(spans.size())) return false;
            *q->bounds = spans[static_cast<std::size_t>(q->span)].box;
            return true;
        }
        case 114: {
            auto* q = static_cast<SpanHeightQuery*>(out);
            if (q->span < 0 || q->span >= static_cast<std::int32_t>(spans.size())) return false;
            q->top = spans[static_cast<std::size_t>(q->span)].top;
            q->height = spans[static_cast<std::size_t>(q->span)].height;
            return true;
        }
        default:
            return false;
        }
    });
}

// A roof over the plan square, at a level (relative to the floor's bottom) at every point.
std::unique_ptr<Member> Roof(double x0, double y0, double x1, double y1, double level, bool answersLevel = true) {
    return std::make_unique<Member>("ZrdRoof", [=](int key, void* out) {
        if (key == 4) {
            *static_cast<OutlineList*>(out) = {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
            return true;
        }
        if (key == 9 && answersLevel) {
            static_cast<sys::Point3d*>(out)->z = level;
            return true;
        }
        return false;
    });
}

class ColumnSupportsTest : public ::testing::Test {
protected:
    ColumnSupportsTest() : project(L"/tmp") {
        ClearCalculationRun();  // nothing kept from another test's floors
        auto& db = project.document.database;
        db.Store(kBelow, &below);
        db.Store(kFloor, &floor);
        db.buildings[0]->floors = {kBelow, kFloor};
        db.currentFloor = kFloor;
        floor.bottomElevation = 3000;
        standing = Column(1000, 0);
        standing->section.topOffset = -250;
        db.Store(0x701, standing.get());
        below.entities = {0x701};
    }
    // A member stored on the floor.
    void Add(testing::ProjectFloor& on, std::unique_ptr<Member> member) {
        const std::uint64_t handle = 0x800 + members.size();
        project.document.database.Store(handle, member.get());
        on.entities.push_back(handle);
        members.push_back(std::move(member));
    }
    testing::OpenProject project;
    testing::ProjectFloor below, floor;
    std::unique_ptr<CZhuGouJian> standing;
    std::vector<std::unique_ptr<Member>> members;
};

TEST_F(ColumnSupportsTest, AColumnOverTheColumnBelowStandsOnItAtItsTop) {
    const ColumnSupports supports(kFloor);
    const struct {
        double x;
        bool onColumn;
    } cases[] = {{1000, true}, {1300, true}, {5000, false}};
    for (const auto& c : cases) {
        std::unique_ptr<CZhuGouJian> placed = Column(c.x, 0);
        placed->section.bottomOffset = 40;
        supports.Settle(*placed);
        EXPECT_EQ(placed->section.bottomOffset, c.onColumn ? -250 : 40) << c.x;
        EXPECT_EQ(placed->section.footingThickness, c.onColumn ? kStandsOnColumn : -500) << c.x;
    }
}

TEST_F(ColumnSupportsTest, TheLowestFloorHasNothingBelow) {
    project.document.database.currentFloor = kBelow;
    const ColumnSupports supports(kBelow);
    std::unique_ptr<CZhuGouJian> placed = Column(1000, 0);
    supports.Settle(*placed);
    EXPECT_EQ(placed->section.bottomOffset, 0);
    EXPECT_EQ(placed->section.footingThickness, -500);
}

TEST_F(ColumnSupportsTest, AFootingPartHoldingTheColumnBottomCarriesIt) {
    // The new column stands at x 5000 to 5400, y 0 to 600, its bottom at the floor's 3000.
    const sys::Bound2d under({4800, -200}, {5600, 800});
    const sys::Bound2d edge({5390, -200}, {6000, 800});  // meets the column's box, not its centre
    const struct {
        const char* name;
        std::vector<Span> spans;
        std::uint8_t carries;
        std::uint8_t columnType;
        std::int32_t bottom, thickness;
    } cases[] = {
        {"a part not carrying the column: the bottom stays", {{under, 3200, 800}}, 0, 0, 0, kStandsOnBeam},
        {"a carrying part at the column's edge: its top", {{edge, 3200, 800}}, 1, 0, 200, kStandsOnBeam},
        {"the lowest top of two", {{edge, 3400, 800}, {edge, 3150, 800}}, 1, 0, 150, kStandsOnBeam},
        {"a part whose depth misses the bottom", {{edge, 2900, 800}}, 1, 0, 0, -500},
        {"a part beside the column", {{sys::Bound2d({6000, 0}, {7000, 600}), 3200, 800}}, 1, 0, 0, -500},
        {"a construction column in a part holding its corners", {{under, 3200, 800}}, 0, 1, 0, kStandsOnBeam},
        {"a construction column half on the part", {{edge, 3200, 800}}, 1, 2, 0, -500},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        floor.entities.clear();
        members.clear();
        ClearCalculationRun();  // the members change between the cases
        Add(floor, Footing(c.spans, c.carries));
        const ColumnSupports supports(kFloor);
        std::unique_ptr<CZhuGouJian> placed = Column(5000, 0);
        placed->columnType = c.columnType;
        supports.Settle(*placed);
        EXPECT_EQ(placed->section.bottomOffset, c.bottom);
        EXPECT_EQ(placed->section.footingThickness, c.thickness);
    }
}

TEST_F(ColumnSupportsTest, AFootingPartOnTheFloorBelowIsFoundThroughItsBox) {
    // At the column's edge, off its centre, so that the supports at the centre do not find it.
    Add(below, Footing({{sys::Bound2d({5390, -200}, {6000, 800}), 3100, 1000}}, 1));
    const ColumnSupports supports(kFloor);
    std::unique_ptr<CZhuGouJian> placed = Column(5000, 0);
    supports.Settle(*placed);
    EXPECT_EQ(placed->section.bottomOffset, 100);
    EXPECT_EQ(placed->section.footingThickness, kStandsOnBeam);
}

TEST_F(ColumnSupportsTest, ARoofOverTheColumnSetsItsTopAgainstTheFloorTop) {
    const struct {
        const char* name;
        double level;
        bool answers;
        std::int32_t bottom;      // the column's bottom offset before its top is set
        std::uint8_t followsRoof;  // the column's choice
        std::uint8_t mode;
        std::int32_t topOffset;
    } cases[] = {
        {"a roof at 2800", 2800, true, 0, 1, 2, -200},
        {"a roof below the column's bottom leaves the top", -100, true, 0, 1, 2, 0},
        {"a roof that gives no level leaves the top", 2800, false, 0, 1, 2, 0},
        // Standing 500 lower, the top still lies at the roof, 200 under the floor's top.
        {"a column starting lower", 2800, true, -500, 1, 2, -200},
        {"a column not following roofs", 2800, true, 0, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        floor.entities.clear();
        members.clear();
        ClearCalculationRun();  // the members change between the cases
        Add(floor, Roof(4000, -1000, 7000, 2000, c.level, c.answers));
        const ColumnSupports supports(kFloor);
        std::unique_ptr<CZhuGouJian> placed = Column(5000, 0);
        placed->topByRoofLine = c.followsRoof;
        placed->section.bottomOffset = c.bottom;
        supports.Settle(*placed);
        EXPECT_EQ(placed->section.bottomOffset, c.bottom);
        EXPECT_EQ(placed->section.TopOffset(true), c.mode);
        EXPECT_EQ(placed->section.TopOffset(false), c.topOffset);
    }
}

} // namespace
} // namespace pellimor
