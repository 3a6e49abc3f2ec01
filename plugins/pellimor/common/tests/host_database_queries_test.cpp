// The host database queries: floor data, the supporting members under a point, roofs over
// points, slabs, the support class names and outlines that touch.
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/common/host_database_queries.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor {
namespace {

using Answer = std::function<bool(int key, void* out)>;

// A stored object of another module: a class name and the answers to property queries.
class Member final : public sys::HandledObject {
public:
    // The answer function decides which property keys the object knows and writes the value
    // itself. It has to treat out as the type that the query for that key passes, since nothing
    // checks the cast.
    Member(const char* className, Answer answer)
        : name_(className), descriptor_{name_.c_str(), &sys::HandledObject::ClassDesc, nullptr},
          answer_(std::move(answer)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override { return answer_(key, out); }

private:
    // Must stay declared before descriptor_, which holds a pointer into this string and is
    // initialised from it. For the same reason a Member has to stay at its address; a copy's
    // descriptor would point into the original's name.
    std::string name_;
    sys::ClassDescriptor descriptor_;
    Answer answer_;
};

// A list with one rectangle, counter-clockwise from its lower left corner as long as x0 < x1 and
// y0 < y1.
OutlineList Square(double x0, double y0, double x1, double y1) {
    return {{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}};
}

// Sets up one open project with one floor. Tests put members on that floor by class name and
// scripted answers, then run the queries against the floor's handle.
class HostQueries : public ::testing::Test {
protected:
    static constexpr std::uint64_t kFloor = 50;

    HostQueries() : project_(L"") {
        // Heights that are given relative to the floor come out shifted by this amount, which is
        // how the strip footing test tells them from absolute ones.
        floor_.bottomElevation = 3000;
        project_.document.database.Store(kFloor, &floor_);
    }

    // A member stored on the floor.
    Member& Add(const char* className, Answer answer) {
        members_.push_back(std::make_unique<Member>(className, std::move(answer)));
        // Taken after the push, so the first member gets 101 and no handle meets the floor's 50.
        // The member is registered twice: in the database under its handle, and by handle in the
        // floor's list.
        const std::uint64_t handle = 100 + members_.size();
        project_.document.database.Store(handle, members_.back().get());
        floor_.entities.push_back(handle);
        // The reference stays good when more members are added, because growing the vector moves
        // the owning pointers and not the objects.
        return *members_.back();
    }

    // A support of a class with an outline that answers property 9 as {x: top, z: bottom},
    // or, when not, property 1 as {top, bottom}.
    Member& Support(const char* className, const OutlineList& outlines, bool answers9, int top, int bottom) {
        // Captures by value: the answer is called long after this function has returned, so
        // references to its parameters would dangle.
        return Add(className, [=](int key, void* out) {
            if (key == 4) {
                *static_cast<OutlineList*>(out) = outlines;
                return true;
            }
            if (key == 9 && answers9) {
                auto* p = static_cast<sys::Point3d*>(out);
                p->x = top;
                p->y = 0;
                p->z = bottom;
                return true;
            }
            if (key == 1 && !answers9) {
                auto* range = static_cast<std::int32_t*>(out);
                range[0] = top;
                range[1] = bottom;
                return true;
            }
            return false;
        });
    }

    // Returns the bottom first and the top second, the reverse of the order Support takes them in.
    // A pair of -1 means that no support was found. The first support found replaces these start
    // values, since otherwise a top of -300 could never show beside a start of -1.
    std::pair<int, int> Range(sys::Point2d p, bool skipSumpPits = false) {
        int low = -1, high = -1;
        FindHostEntitiesByClass(kFloor, p, low, high, skipSumpPits);
        return {low, high};
    }

    testing::OpenProject project_;
    testing::ProjectFloor floor_;
    std::vector<std::unique_ptr<Member>> members_;
};

// Names run from 2 to 255 characters, so a fixed buffer that is too short would show as a cut or
// damaged name.
TEST_F(HostQueries, FloorNamesComeBackWholeAndNeverOverrun) {
    const struct {
        std::wstring name;
    } cases[] = {{L"1F"},
                 {L"地下一层"},
                 {std::wstring(19, L'层')},
                 {std::wstring(30, L'楼')},
                 {std::wstring(255, L'x')}};
    for (const auto& c : cases) {
        floor_.name = c.name;
        std::wstring name;
        int height = 0, bottom = 0;
        ASSERT_TRUE(GetFloorInfo(kFloor, &name, &height, &bottom));
        EXPECT_EQ(name, c.name);
        // The storey height is not set in this fixture, so this is the floor double's own default.
        EXPECT_EQ(height, 3000);
        EXPECT_EQ(bottom, 3000);
    }
    // An unknown handle gives false, and the outputs may be left null, here as in the height query
    // below.
    EXPECT_FALSE(GetFloorInfo(999, nullptr, nullptr, nullptr));
    // 40000 - 65536 is -25536, which has the same sixteen bits as 40000. Read back without sign
    // extension, it has to come out as 40000.
    floor_.storeyHeight = static_cast<std::int16_t>(40000 - 65536);
    int height = 0;
    ASSERT_TRUE(GetFloorInfo(kFloor, nullptr, &height, nullptr));
    EXPECT_EQ(height, 40000) << "sixteen bits into a zeroed word";
}

TEST_F(HostQueries, SupportsUnderAPointWidenTheRange) {
    Support("ZrdRaft", Square(0, 0, 1000, 1000), true, -500, -1500);
    Support("CCTSZ_GouJian", Square(400, 400, 600, 600), false, -300, -1200);
    Support("ZrdCatch", Square(450, 450, 550, 550), true, -800, -2500);
    // The three ranges are -1500 to -500, -1200 to -300 and -2500 to -800. The lowest bottom is
    // the pit's and the highest top the pile cap's, so the result belongs to no single member.
    EXPECT_EQ(Range({500, 500}), std::make_pair(-2500, -300)) << "raft, pile cap and sump pit";
    EXPECT_EQ(Range({500, 500}, true), std::make_pair(-1500, -300)) << "the sump pit left out";
    EXPECT_EQ(Range({100, 100}), std::make_pair(-1500, -500)) << "only the raft";
    EXPECT_EQ(Range({5000, 5000}), std::make_pair(-1, -1)) << "nothing there: untouched";
    // Two different start values, unlike those in Range, and a floor handle of 0.
    int low = 7, high = 8;
    FindHostEntitiesByClass(0, {500, 500}, low, high, false);
    EXPECT_EQ(low, 7) << "no floor";
}

// The second outline lies within the first, so 500, 500 is inside both and 800, 800 only inside
// the larger one.
TEST_F(HostQueries, StripFootingsCountEveryOutlineAndTakeHeightsFromTheFloor) {
    OutlineList two = Square(0, 0, 1000, 1000);
    two.push_back(Square(0, 0, 600, 600)[0]);
    Add("ZrdShapeBasic", [two](int key, void* out) {
        if (key == 4) {
            *static_cast<OutlineList*>(out) = two;
            return true;
        }
        if (key == 9) {
            auto* p = static_cast<sys::Point3d*>(out);
            // This class answers with the top in y and the bottom in z, relative to the floor,
            // where the supports above put the top in x. At x = 500 the top is -200 - 50 = -250,
            // giving 3000 - 250 = 2750; at x = 800 it is -280, giving 2720.
            p->y = -200 - p->x / 10; // depends on the point, so that each outline is seen
            p->z = -900;
            return true;
        }
        return false;
    });
    EXPECT_EQ(Range({500, 500}), std::make_pair(3000 - 900, 3000 - 250));
    EXPECT_EQ(Range({800, 800}), std::make_pair(3000 - 900, 3000 - 280));
}

// Members pile up on the floor during this test, so each expected range also includes what the
// earlier ones contributed.
TEST_F(HostQueries, FoundationModelAndBeams) {
    // A model that leaves the buffer at the query point contributes nothing.
    Add("ZrdBasicModelClass", [](int key, void* out) {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({0, 0}, {2000, 2000});
            return true;
        }
        // The answer reports success without writing. The caller can notice this only because the
        // buffer goes in holding the query point, 500, 500 here, and comes back the same.
        return key == 1; // true, buffer untouched
    });
    EXPECT_EQ(Range({500, 500}), std::make_pair(-1, -1));
    Add("ZrdBasicModelClass", [](int key, void* out) {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({0, 0}, {2000, 2000});
            return true;
        }
        if (key != 1) return false;
        *static_cast<sys::Point2d*>(out) = sys::Point2d(-400.7, -1100.9);
        return true;
    });
    // The model answers its top in x and its bottom in y. Truncation goes towards zero, so -1100.9
    // becomes -1100 and -400.7 becomes -400; rounding down would give -1101 and -401.
    EXPECT_EQ(Range({500, 500}), std::make_pair(-1100, -400)) << "truncated";

    // A beam with two spans over the point contributes its first span only.
    Add("ZrdFoucs", [](int key, void* out) {
        // Three spans: span 0 lies away from the point, spans 1 and 2 both cover it. Span 1
        // reaches from -50 down to -650, span 2 from -5000 down to -5600.
        switch (key) {
        case 118:
            *static_cast<std::uint8_t*>(out) = 1;
            return true;
        case 11:
            *static_cast<std::int32_t*>(out) = 3;
            return true;
        case 13: {
            auto* query = static_cast<SpanBoundsQuery*>(out);
            *query->bounds =
                query->span == 0 ? sys::Bound2d({5000, 0}, {6000, 100}) : sys::Bound2d({0, 0}, {1000, 1000});
            return true;
        }
        case 114: {
            auto* query = static_cast<SpanHeightQuery*>(out);
            query->height = 600;
            query->top = query->span == 1 ? -50 : -5000;
            return true;
        }
        default:
            return false;
        }
    });
    // The top is now the beam's -50, while the bottom stays at the model's -1100, which is below
    // -650. Had span 2 counted too, the bottom would be -5600.
    EXPECT_EQ(Range({500, 500}), std::make_pair(-1100, -50));
}

// The query takes covered points out of the list it is given and reports roofs only if none
// remain. The list is therefore used up by a call, even one that reports nothing, and has to be
// filled again before the next.
TEST_F(HostQueries, RoofsAreReportedOnlyWhenTheyCoverEveryPoint) {
    // A clockwise outline is made counter-clockwise.
    Add("ZrdRoof", [](int key, void* out) {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({0, 0}, {1000, 1000});
            return true;
        }
        if (key != 4) return false;
        *static_cast<OutlineList*>(out) = {{{0, 0}, {0, 1000}, {1000, 1000}, {1000, 0}}};
        return true;
    });
    const sys::Bound2d box({-100, -100}, {2000, 2000});
    std::vector<sys::Point2d> points{{500, 500}, {1004, 500}};
    std::vector<sys::HandledObject*> roofs;
    OutlineList outlines;
    FindRoofsCoveringPoints(kFloor, box, points, roofs, outlines);
    EXPECT_TRUE(points.empty()) << "4 mm outside is covered by a corner of the square about it";
    // The two size checks must stop the test on failure, since the lines after them index into the
    // outlines.
    ASSERT_EQ(roofs.size(), 1u);
    ASSERT_EQ(outlines.size(), 1u);
    // Reversing the stored order 0,0 - 0,1000 - 1000,1000 - 1000,0 puts its last corner first.
    EXPECT_EQ(outlines[0][0].point, sys::Point2d(1000, 0));
    EXPECT_EQ(outlines[0][1].point, sys::Point2d(1000, 1000)) << "counter-clockwise";

    points = {{500, 500}, {1006, 1006}};
    // Cleared because both still hold the roof from the first call, which would hide whether this
    // call reported one.
    roofs.clear();
    outlines.clear();
    FindRoofsCoveringPoints(kFloor, box, points, roofs, outlines);
    // The point inside the roof has been removed and the one 6 mm outside in both directions is
    // left.
    EXPECT_EQ(points.size(), 1u);
    EXPECT_TRUE(roofs.empty()) << "one point uncovered: nothing reported";
    EXPECT_TRUE(outlines.empty());

    points = {{500, 500}};
    // The point itself lies under the roof; it is the search box, 3000 to 4000, that misses the
    // roof's box and rules it out.
    FindRoofsCoveringPoints(kFloor, sys::Bound2d({3000, 3000}, {4000, 4000}), points, roofs, outlines);
    EXPECT_TRUE(roofs.empty()) << "boxes apart";
}

// A point exactly on the edge, x = 1000, still finds the slab and x = 1001 does not, so there is
// no allowance here as there is for roofs.
TEST_F(HostQueries, SlabAtAPoint) {
    Add("Gravik", [](int key, void* out) {
        if (key == 2) {
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({0, 0}, {1000, 1000});
            return true;
        }
        if (key != 1) return false;
        auto* range = static_cast<std::int32_t*>(out);
        // The slab answers with its top first, while FindSlabAtPoint takes the bottom first. The
        // different values, 3000 and 2880, would reveal an exchange.
        range[0] = 3000;
        range[1] = 2880;
        return true;
    });
    int bottom = 0, top = 0;
    EXPECT_NE(FindSlabAtPoint(kFloor, {1000, 500}, &bottom, &top), nullptr);
    EXPECT_EQ(bottom, 2880);
    EXPECT_EQ(top, 3000);
    bottom = top = 7;
    EXPECT_EQ(FindSlabAtPoint(kFloor, {1001, 500}, &bottom, &top), nullptr);
    // Without a slab the outputs keep what the caller put there, so the null result is what tells
    // that none was found.
    EXPECT_EQ(bottom, 7);
}

TEST(BeamSpanBoxes, EachSpanThatTellsItsBoxInOrderUntilTheVisitStops) {
    // Four spans; span 1 does not tell its box. Span s lies at x = 1000 s .. 1000 s + 500.
    const Member beam("ZrdFoucs", [](int key, void* out) {
        if (key == 11) {
            *static_cast<std::int32_t*>(out) = 4;
            return true;
        }
        if (key != 13) return false;
        auto* query = static_cast<SpanBoundsQuery*>(out);
        // A span without a box is passed over and does not end the walk: spans 2 and 3 are still
        // visited.
        if (query->span == 1) return false;
        const double x = 1000.0 * query->span;
        *query->bounds = sys::Bound2d({x, 0}, {x + 500, 300});
        return true;
    });
    std::vector<std::int32_t> visited;
    std::vector<double> lefts;
    ForEachBeamSpanBox(beam, [&](std::int32_t s, const sys::Bound2d& box) {
        visited.push_back(s);
        lefts.push_back(box.min.x);
        return true;
    });
    EXPECT_EQ(visited, (std::vector<std::int32_t>{0, 2, 3}));
    EXPECT_EQ(lefts, (std::vector<double>{0, 2000, 3000}));
    visited.clear();
    ForEachBeamSpanBox(beam, [&](std::int32_t s, const sys::Bound2d&) {
        visited.push_back(s);
        // Returning false ends the walk after the current span, so span 2 is itself recorded and
        // span 3 is not reached.
        return s != 2;
    });
    EXPECT_EQ(visited, (std::vector<std::int32_t>{0, 2})) << "no span after the one that stops";
    // The beam refuses every property, its span count included, so the visitor below fails the
    // test if it is called at all.
    const Member mute("ZrdFoucs", [](int, void*) { return false; });
    ForEachBeamSpanBox(mute, [](std::int32_t, const sys::Bound2d&) -> bool {
        ADD_FAILURE() << "a beam that tells no span count has no spans";
        return true;
    });
}

// The match is exact, so a different case or a trailing blank is enough to fail. Beams and the
// foundation model are not among the names although the range query above takes them into account,
// so a change to this list does not govern them.
TEST(SupportClassNames, TheThirteenNames) {
    for (const char* name :
         {"CCTSZ_GouJian", "CCTLBX_GouJian", "CCTYX_GouJian", "ZrdShapeBasic", "ZrdFoot", "ZrdPile",
          "ZrdPileBeam", "ZrdPileCage", "ZrdXZD", "ZrdRaft", "ZrdCatch", "ZrdZD", "ZrdDJ"}) {
        EXPECT_TRUE(IsSupportClassName(name)) << name;
    }
    for (const char* name : {"zrdraft", "ZrdFoucs", "ZrdBasicModelClass", "", "ZrdRaft "})
        EXPECT_FALSE(IsSupportClassName(name)) << name;
    // A null name is a valid argument and simply matches nothing.
    EXPECT_FALSE(IsSupportClassName(nullptr));
}

TEST(OutlinesTouching, OverlapsAndCircles) {
    // Two vertices, each starting a half circle, close to a full circle of radius 100 about the
    // origin.
    const std::vector<sys::PolyVertex> circle{{sys::Point2d(0, -100), 1.0f}, {sys::Point2d(0, 100), 1.0f}};
    // A rectangle whose nearest corner lies just outside the circle: squared distance r^2 + 50.
    const double d = std::sqrt((100.0 * 100 + 50) / 2);
    // The corner d, d has the squared distance 2 x 5025 = 10050 from the centre, so it is about
    // 100.25 away and misses the circle by a quarter of a millimetre.
    const std::vector<sys::PolyVertex> near{{d, d}, {d + 300, d}, {d + 300, d + 300}, {d, d + 300}};
    // The same two shapes give different answers depending on their order, so callers cannot swap
    // the arguments freely.
    EXPECT_TRUE(OutlinesTouch(near.data(), 4, circle.data(), 2)) << "the circle second: 10 mm of allowance";
    EXPECT_FALSE(OutlinesTouch(circle.data(), 2, near.data(), 4)) << "the circle first: none";
    const std::vector<sys::PolyVertex> a{{0, 0}, {100, 0}, {100, 100}, {0, 100}};
    const std::vector<sys::PolyVertex> b{{50, 50}, {150, 50}, {150, 150}, {50, 150}};
    const std::vector<sys::PolyVertex> c{{200, 200}, {300, 200}, {300, 300}, {200, 300}};
    // These two share the square from 50 to 100, while the third lies 100 away from the first in
    // both directions.
    EXPECT_TRUE(OutlinesTouch(a.data(), 4, b.data(), 4));
    EXPECT_FALSE(OutlinesTouch(a.data(), 4, c.data(), 4));
    // A vertex count of 0 means no outline and touches nothing, even with the data of two squares
    // that overlap.
    EXPECT_FALSE(OutlinesTouch(a.data(), 0, b.data(), 4));
}

} // namespace
} // namespace pellimor
