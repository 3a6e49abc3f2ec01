// The classes' draw prefetch functions: filed by descriptor (the first filing kept, taken back
// when the module goes, a subclass not answered by its parent's), and a loop's look-ahead,
// which asks each member for the first step when it is handed over and for the second at the
// next entry, and asks nothing of a class without one.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/entity/draw_prefetch.h"
#include "tolvek/sys/entity/entity.h"

namespace {

using sys::ClassDescriptor;
using sys::DrawLookAhead;
using sys::HandledObject;

struct Ask {
    const HandledObject* member;
    int renderMode;
    int step;
    bool operator==(const Ask&) const = default;
};

std::vector<Ask>& Asks() {
    static std::vector<Ask> asks;
    return asks;
}

void Record(const HandledObject& member, int renderMode, int step) {
    Asks().push_back({&member, renderMode, step});
}

void RecordElsewhere(const HandledObject& member, int renderMode, int step) {
    Asks().push_back({&member, renderMode, step + 100});
}

class Asked : public sys::Entity {
public:
    static const ClassDescriptor ClassDesc;
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor Asked::ClassDesc = {"PrefetchAsked", &sys::Entity::ClassDesc, nullptr};

// A kind of Asked that files nothing of its own.
class AskedKind : public Asked {
public:
    static const ClassDescriptor ClassDesc;
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor AskedKind::ClassDesc = {"PrefetchAskedKind", &Asked::ClassDesc, nullptr};

class Unasked : public sys::Entity {
public:
    static const ClassDescriptor ClassDesc;
    const ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
};
const ClassDescriptor Unasked::ClassDesc = {"PrefetchUnasked", &sys::Entity::ClassDesc, nullptr};

class DrawPrefetchTest : public ::testing::Test {
protected:
    void SetUp() override {
        Asks().clear();
        sys::RegisterDrawPrefetch(&Asked::ClassDesc, &Record);
    }
    void TearDown() override { sys::ForgetDrawPrefetch(&Asked::ClassDesc); }

    // What a loop over the members asks, handing over the member kDistance entries on.
    static std::vector<Ask> Loop(const std::vector<const HandledObject*>& members, int renderMode) {
        Asks().clear();
        DrawLookAhead ahead(renderMode);
        for (std::size_t i = 0; i < members.size(); ++i) {
            const std::size_t near = i + DrawLookAhead::kDistance;
            ahead.Next(near < members.size() ? members[near] : nullptr);
        }
        return Asks();
    }
};

TEST_F(DrawPrefetchTest, AFiledClassIsFoundByItsOwnDescriptorAndKeepsItsFirstFunction) {
    EXPECT_EQ(sys::FindDrawPrefetch(&Asked::ClassDesc), &Record);
    sys::RegisterDrawPrefetch(&Asked::ClassDesc, &RecordElsewhere);
    EXPECT_EQ(sys::FindDrawPrefetch(&Asked::ClassDesc), &Record);
    EXPECT_EQ(sys::FindDrawPrefetch(&AskedKind::ClassDesc), nullptr) << "a kind draws as it likes";
    EXPECT_EQ(sys::FindDrawPrefetch(&Unasked::ClassDesc), nullptr);
    EXPECT_EQ(sys::FindDrawPrefetch(nullptr), nullptr);
    sys::RegisterDrawPrefetch(&Unasked::ClassDesc, nullptr);
    EXPECT_EQ(sys::FindDrawPrefetch(&Unasked::ClassDesc), nullptr);

    sys::ForgetDrawPrefetch(&Asked::ClassDesc);
    EXPECT_EQ(sys::FindDrawPrefetch(&Asked::ClassDesc), nullptr);
    sys::ForgetDrawPrefetch(&Asked::ClassDesc);
    sys::RegisterDrawPrefetch(&Asked::ClassDesc, &RecordElsewhere);
    EXPECT_EQ(sys::FindDrawPrefetch(&Asked::ClassDesc), &RecordElsewhere)
        << "filed again after its module went";
}

// Each member from the third on is asked for the first step two entries before it is drawn
// and for the second one entry before, in loop order; members of other classes, kinds
// included, are asked nothing and keep the places of the others as they were.
TEST_F(DrawPrefetchTest, TheLoopAsksEachMemberTwiceAheadOfItsDrawingAndNothingOfOtherClasses) {
    Asked a0, a2, a3, a5;
    Unasked u1;
    AskedKind k4;
    const std::vector<const HandledObject*> members = {&a0, &u1, &a2, &a3, &k4, &a5};
    const std::vector<Ask> expected = {
        {&a2, 3, sys::kPrefetchOwnBlocks},   // at entry 0
        {&a2, 3, sys::kPrefetchTheirBlocks}, // at entry 1
        {&a3, 3, sys::kPrefetchOwnBlocks},   //
        {&a3, 3, sys::kPrefetchTheirBlocks}, // at entry 2 (entry 4 is of another class)
        {&a5, 3, sys::kPrefetchOwnBlocks},   // at entry 3
        {&a5, 3, sys::kPrefetchTheirBlocks}, // at entry 4
    };
    EXPECT_EQ(Loop(members, 3), expected);
}

TEST_F(DrawPrefetchTest, ShortListsAndEmptyEntriesAskOnlyWhatTheyHold) {
    Asked a, b, c;
    EXPECT_TRUE(Loop({}, 0).empty());
    EXPECT_TRUE(Loop({&a}, 0).empty());
    EXPECT_TRUE(Loop({&a, &b}, 0).empty()) << "both are drawn before they could be asked";
    EXPECT_EQ(Loop({&a, &b, &c}, 0),
              (std::vector<Ask>{{&c, 0, sys::kPrefetchOwnBlocks}, {&c, 0, sys::kPrefetchTheirBlocks}}));
    EXPECT_EQ(Loop({&a, &b, nullptr, &c}, 0),
              (std::vector<Ask>{{&c, 0, sys::kPrefetchOwnBlocks}, {&c, 0, sys::kPrefetchTheirBlocks}}));
}

// A loop looks a class up once while few classes alternate, so a filing made during one loop
// shows in the next; more classes than it keeps in mind are still each answered rightly.
TEST_F(DrawPrefetchTest, ALoopKeepsWhatItFoundAndManyClassesAreEachAnsweredRightly) {
    Asked a0, a1, a2;
    Unasked u0;
    DrawLookAhead ahead(0);
    ahead.Next(&u0);
    sys::RegisterDrawPrefetch(&Unasked::ClassDesc, &RecordElsewhere);
    ahead.Next(&u0);
    ahead.Next(nullptr);
    EXPECT_TRUE(Asks().empty()) << "the loop had found none for the class";
    EXPECT_EQ(Loop({&a0, &a1, &u0}, 0), (std::vector<Ask>{{&u0, 0, 100 + sys::kPrefetchOwnBlocks},
                                                          {&u0, 0, 100 + sys::kPrefetchTheirBlocks}}));
    sys::ForgetDrawPrefetch(&Unasked::ClassDesc);

    // Twelve classes without a function between two members of a filed one.
    std::vector<std::unique_ptr<ClassDescriptor>> descriptors;
    class Other : public sys::Entity {
    public:
        explicit Other(const ClassDescriptor* d) : d_(d) {}
        const ClassDescriptor* GetClassDesc() const override { return d_; }

    private:
        const ClassDescriptor* d_;
    };
    std::vector<std::unique_ptr<Other>> others;
    std::vector<const HandledObject*> members = {&a0, &a1, &a2};
    for (int i = 0; i < 12; ++i) {
        descriptors.push_back(std::make_unique<ClassDescriptor>(
            ClassDescriptor{"PrefetchOther", &sys::Entity::ClassDesc, nullptr}));
        others.push_back(std::make_unique<Other>(descriptors.back().get()));
        members.push_back(others.back().get());
    }
    members.push_back(&a0);
    members.push_back(&a1);
    const std::vector<Ask> expected = {
        {&a2, 0, sys::kPrefetchOwnBlocks}, {&a2, 0, sys::kPrefetchTheirBlocks},
        {&a0, 0, sys::kPrefetchOwnBlocks}, {&a0, 0, sys::kPrefetchTheirBlocks},
        {&a1, 0, sys::kPrefetchOwnBlocks}, {&a1, 0, sys::kPrefetchTheirBlocks},
    };
    EXPECT_EQ(Loop(members, 0), expected);
}

} // namespace
