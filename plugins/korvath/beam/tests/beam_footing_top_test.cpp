/*
 * Checks how a beam takes its top elevation from a strip footing below it. The fixture sets up a
 * host and one named beam, and each test puts fake footings into the database and on the floor
 * before calling TopFromStripFooting. The footings answer property queries by key, which lets a
 * test vary class, outline and levels one at a time.
 */
#include <climits>
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/beam/span_query.h"
#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/common/tests/host_doubles.h"

namespace korvath {
namespace {

// The two descriptors differ only in name, so the name decides whether the beam takes an entity
// for a strip footing.
const sys::ClassDescriptor kStripFootingClass{"ZrdShapeBasic", &sys::Entity::ClassDesc, nullptr};
const sys::ClassDescriptor kOtherClass{"ZrdFoot", &sys::Entity::ClassDesc, nullptr};

// A strip footing with a rectangular outline and, when it has them, levels {top, bottom}.
class FakeStripFooting final : public sys::Entity {
public:
    FakeStripFooting(const sys::ClassDescriptor* descriptor, sys::Point2d a, sys::Point2d b, bool hasLevels,
                     std::int32_t bottom)
        : descriptor_(descriptor), a_(a), b_(b), hasLevels_(hasLevels), bottom_(bottom)
    {
    }
    const sys::ClassDescriptor* GetClassDesc() const override { return descriptor_; }
    // The key fixes what `out` must point to: a Bound2d for 2, a polygon list that is appended to
    // for 4, two 32-bit integers for 16. Other keys return false and write nothing.
    bool GetProperty(int key, void* out) const override
    {
        switch (key) {
        case 2: *static_cast<sys::Bound2d*>(out) = sys::Bound2d(a_, b_); return true;
        case 4:
            static_cast<SpanPolygonList*>(out)->push_back(
                {sys::PolyVertex(a_), sys::PolyVertex(b_.x, a_.y), sys::PolyVertex(b_), sys::PolyVertex(a_.x, b_.y)});
            return true;
        case 16:
            if (!hasLevels_) return false;
            // Halving keeps this sum in range even for a bottom near INT_MAX. For a bottom of
            // -1500 it gives -500, which differs from the expected -600, so reading the wrong slot
            // would be noticed.
            static_cast<std::int32_t*>(out)[0] = bottom_ / 2 + 250;
            static_cast<std::int32_t*>(out)[1] = bottom_;
            return true;
        default: return false;
        }
    }

private:
    const sys::ClassDescriptor* descriptor_;
    sys::Point2d a_;
    sys::Point2d b_;
    bool hasLevels_;
    std::int32_t bottom_;
};

class BeamFootingTop : public ::testing::Test {
protected:
    BeamFootingTop()
    {
        beam_.notation.SetName(L"JL1");
        beam_.notation.Section.Set(400, 900);
        beam_.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
    }
    void AddFooting(FakeStripFooting& footing)
    {
        // Added to the database before its handle is put on the floor. The footing belongs to the
        // test and must outlive the lookups.
        host_.database.AddObject(&footing);
        host_.floor.entities.push_back(footing.Handle());
    }

    testing::HostFixture host_;
    ZrdFoucs beam_;
};

TEST_F(BeamFootingTop, TheFootingUnderTheWholeBeamGivesItsTop)
{
    // Covers the whole beam but is of the other class. Each footing would give its own result,
    // -2100, -1100 or -600, so the final value tells which one was used.
    FakeStripFooting other(&kOtherClass, {-1000, -1000}, {7000, 1000}, true, -3000);
    // Narrower than the beam: its outline does not cover the beam.
    FakeStripFooting small(&kStripFootingClass, {2000, -100}, {3000, 100}, true, -2000);
    FakeStripFooting under(&kStripFootingClass, {-500, -600}, {6500, 600}, true, -1500);
    AddFooting(other);
    AddFooting(small);
    AddFooting(under);
    beam_.TopFromStripFooting(&host_.database);
    EXPECT_EQ(beam_.notation.TopElevation, -1500 + 900);

    // A top already set is kept.
    beam_.notation.TopElevation = -100;
    beam_.TopFromStripFooting(&host_.database);
    EXPECT_EQ(beam_.notation.TopElevation, -100);
}

TEST_F(BeamFootingTop, NothingWithoutLevelsOrForOtherBeams)
{
    FakeStripFooting under(&kStripFootingClass, {-500, -600}, {6500, 600}, false, 0);
    AddFooting(under);
    beam_.TopFromStripFooting(&host_.database);
    // INT_MAX is the value of a top that is not set.
    EXPECT_EQ(beam_.notation.TopElevation, INT_MAX);

    // The same axis as the fixture's beam under the name KL1: even a footing with levels gives it
    // no top.
    ZrdFoucs frame;
    frame.notation.SetName(L"KL1");
    frame.AppendSpan(BeamSpanModel(sys::Point2d(0, 0), sys::Point2d(6000, 0)));
    FakeStripFooting withLevels(&kStripFootingClass, {-500, -600}, {6500, 600}, true, -1500);
    AddFooting(withLevels);
    frame.TopFromStripFooting(&host_.database);
    EXPECT_EQ(frame.notation.TopElevation, INT_MAX);
}

TEST_F(BeamFootingTop, AFootingAtTheTopOfTheRangeDoesNotReadAsUnset)
{
    FakeStripFooting under(&kStripFootingClass, {-500, -600}, {6500, 600}, true, INT_MAX - 10);
    AddFooting(under);
    beam_.TopFromStripFooting(&host_.database);
    // The bottom plus the 900 height exceeds an int, so the sum is capped one below INT_MAX, which
    // is reserved for unset.
    EXPECT_EQ(beam_.notation.TopElevation, INT_MAX - 1);
}

} // namespace
} // namespace korvath
