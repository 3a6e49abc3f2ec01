// The floor and beam lookups through the host's database: beams found by class name, a span
// by its plan box and by its outline and depth range.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/mirvale/common/beam_search.h"
#include "plugins/pellimor/common/tests/project_doubles.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/handled_object.h"

namespace mirvale {
namespace {

using Answer = std::function<bool(int key, void* out)>;

// A stored object of another module: a class name and the answers to property queries.
class Member final : public sys::HandledObject {
public:
    // The descriptor points at the characters of name_, not at the caller's text.
    Member(const char* className, Answer answer)
        : name_(className), descriptor_{name_.c_str(), &sys::HandledObject::ClassDesc, nullptr},
          answer_(std::move(answer)) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }
    bool GetProperty(int key, void* out) const override { return answer_(key, out); }

private:
    // Must stay declared before descriptor_, since members are initialised in the order of
    // declaration and the descriptor takes name_.c_str().
    std::string name_;
    sys::ClassDescriptor descriptor_;
    Answer answer_;
};

// A rectangle in plan whose depth is measured down from top: depth 500 and top 2800 cover the
// levels 2300 to 2800.
struct Span {
    sys::Point2d min, max;
    int depth, top;
};

class BeamSearch : public ::testing::Test {
protected:
    static constexpr std::uint64_t kFloor = 50;

    // The floor's bottom is set to 3000 so that it differs from zero and the FloorInfo test can
    // tell it was really read.
    BeamSearch() : project_(L"") {
        floor_.bottomElevation = 3000;
        project_.document.database.Store(kFloor, &floor_);
    }

    // A stub beam (or another class) with rectangular spans.
    Member& Add(const char* className, std::vector<Span> spans) {
        // The spans are captured by value, because the argument is gone when Add returns while the
        // answers are asked for later.
        members_.push_back(std::make_unique<Member>(className, [spans](int key, void* out) {
            switch (key) {
            case beam_query::kSpanCount:
                *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(spans.size());
                return true;
            case beam_query::kSpanBox: {
                auto* q = static_cast<beam_query::SpanBox*>(out);
                // at() throws on a span index out of range, so a search that runs past the span
                // count fails the test instead of reading stray memory.
                const Span& s = spans.at(static_cast<std::size_t>(q->span));
                *q->box = sys::Bound2d(s.min, s.max);
                return true;
            }
            case beam_query::kSpanHeight: {
                auto* q = static_cast<beam_query::SpanHeight*>(out);
                const Span& s = spans.at(static_cast<std::size_t>(q->span));
                q->depth = s.depth;
                q->top = s.top;
                return true;
            }
            case beam_query::kSpanOutline: {
                auto* q = static_cast<beam_query::SpanOutline*>(out);
                const Span& s = spans.at(static_cast<std::size_t>(q->span));
                *q->outline = {{s.min.x, s.min.y}, {s.max.x, s.min.y}, {s.max.x, s.max.y}, {s.min.x, s.max.y}};
                return true;
            }
            default:
                // Other keys are refused with the output left untouched.
                return false;
            }
        }));
        // Counted after the push, so the first handle is 101, clear of the floor's id 50.
        const std::uint64_t handle = 100 + members_.size();
        project_.document.database.Store(handle, members_.back().get());
        floor_.entities.push_back(handle);
        return *members_.back();
    }

    pellimor::testing::OpenProject project_;
    pellimor::testing::ProjectFloor floor_;
    // Held by pointer because the database is given raw addresses, which must not change when the
    // vector grows.
    std::vector<std::unique_ptr<Member>> members_;
};

// Only the bottom is set by the fixture; the name and height are the floor double's own. The
// unknown id 999 must give false.
TEST_F(BeamSearch, FloorInfo) {
    std::wstring name;
    int height = 0, bottom = 0;
    ASSERT_TRUE(GetFloorInfo(kFloor, &name, &height, &bottom));
    EXPECT_EQ(name, L"1F");
    EXPECT_EQ(height, 3000);
    EXPECT_EQ(bottom, 3000);
    EXPECT_FALSE(GetFloorInfo(999, &name, &height, &bottom));
}

// The column covers the tested points as well, so a search that ignored the class name would
// return it. The hit lies in the beam's second span, which shows that the search goes past the
// first.
TEST_F(BeamSearch, ASpanBoxHoldsThePointBorderIncluded) {
    Add("CZhuGouJian", {{{0, 0}, {5000, 5000}, 400, 9999}}); // a column is no beam
    Member& beam = Add("ZrdFoucs", {{{-1000, -1000}, {-500, -500}, 400, 0}, {{0, -100}, {3000, 100}, 500, 2800}});
    int top = -1;
    EXPECT_EQ(FindBeamSpanAt(kFloor, {0, 100}, &top), &beam) << "on the border";
    EXPECT_EQ(top, 2800);
    top = -1;
    EXPECT_EQ(FindBeamSpanAt(kFloor, {0, 101}, &top), nullptr);
    // A miss must leave the caller's top as it was.
    EXPECT_EQ(top, -1);
    EXPECT_EQ(FindBeamSpanAt(0, {0, 0}, &top), nullptr) << "floor id 0";
    EXPECT_EQ(FindBeamSpanAt(777, {0, 0}, &top), nullptr) << "no such floor";
}

// Top 2800 less depth 500 gives 2300, and both limits count as inside; one millimetre beyond
// either is a miss.
TEST_F(BeamSearch, ASpanAtALevelTakesBothEndsOfItsDepth) {
    Member& beam = Add("ZrdFoucs", {{{0, -100}, {3000, 100}, 500, 2800}});
    int span = -1;
    for (int level : {2300, 2800, 2500}) {
        // Reset for each level, so that an index left from the level before cannot pass for an
        // answer.
        span = -1;
        EXPECT_EQ(FindBeamSpanAtLevel(kFloor, {1500, 0}, level, &span), &beam) << level;
        EXPECT_EQ(span, 0);
    }
    for (int level : {2299, 2801}) EXPECT_EQ(FindBeamSpanAtLevel(kFloor, {1500, 0}, level, &span), nullptr) << level;
    // The level fits here, but x = 3500 lies past the span's end at 3000.
    EXPECT_EQ(FindBeamSpanAtLevel(kFloor, {3500, 0}, 2500, &span), nullptr);
    EXPECT_EQ(FindBeamSpanAtLevel(0, {1500, 0}, 2500, &span), nullptr);
}

// The beam is stored first and would be found at this point, so the null comes from the missing
// application alone.
TEST_F(BeamSearch, NoHostNoAnswer) {
    Add("ZrdFoucs", {{{0, -100}, {3000, 100}, 500, 2800}});
    sys::SetAppInstance(nullptr);
    int top = 0;
    EXPECT_EQ(FindBeamSpanAt(kFloor, {0, 0}, &top), nullptr);
    EXPECT_FALSE(GetFloorInfo(kFloor, nullptr, nullptr, nullptr));
}

} // namespace
} // namespace mirvale
