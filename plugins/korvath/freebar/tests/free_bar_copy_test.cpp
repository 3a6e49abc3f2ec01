// The free bar and its bar entity copy and compare as every member does: into themselves
// unchanged, into another class refused with their own text, and equal only to a copy.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "plugins/korvath/freebar/zrd_alone.h"
#include "plugins/korvath/freebar/zrd_rebar_alone.h"

namespace korvath {
namespace {

struct Kind {
    const char* refusal;
    std::function<std::unique_ptr<sys::HandledObject>()> make;
    std::function<std::unique_ptr<sys::HandledObject>()> other; // of the other class
    std::function<void(sys::HandledObject&)> change;            // one stored field moved
};

const Kind kKinds[] = {
    {"ZrdAlone err !", [] { return std::make_unique<ZrdAlone>(); },
     [] { return std::make_unique<ZrdRebarAlone>(); },
     [](sys::HandledObject& o) { static_cast<ZrdAlone&>(o).cover += 5; }},
    {"ZrdRebarAlone Error !", [] { return std::make_unique<ZrdRebarAlone>(); },
     [] { return std::make_unique<ZrdAlone>(); },
     [](sys::HandledObject& o) { static_cast<ZrdRebarAlone&>(o).base.x += 5.0; }},
};

TEST(FreeBarCopies, SelfOtherClassNullAndAChangedField) {
    for (const Kind& k : kKinds) {
        std::unique_ptr<sys::HandledObject> bar = k.make();
        EXPECT_EQ(bar->Clone(bar.get()), bar.get()) << k.refusal;

        std::unique_ptr<sys::HandledObject> other = k.other();
        try {
            bar->Clone(other.get());
            ADD_FAILURE() << k.refusal << ": a copy into another class was taken";
        } catch (const char* text) {
            EXPECT_STREQ(text, k.refusal);
        }

        std::unique_ptr<sys::HandledObject> copy(bar->Clone(nullptr));
        ASSERT_NE(copy, nullptr) << k.refusal;
        EXPECT_TRUE(copy->IsEqual(bar.get())) << k.refusal;
        EXPECT_TRUE(bar->IsEqual(bar.get())) << k.refusal;
        EXPECT_FALSE(bar->IsEqual(nullptr)) << k.refusal;
        EXPECT_FALSE(bar->IsEqual(other.get())) << k.refusal;
        k.change(*copy);
        EXPECT_FALSE(copy->IsEqual(bar.get())) << k.refusal;
    }
}

} // namespace
} // namespace korvath
