// The beam module's display switches and layer lists, borrowed through its published
// variables outside the formwork edition; the module's own ones when it is absent.
#include <cstdint>

#include <gtest/gtest.h>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/zelmont/common/module_state.h"
#include "tolvek/sys/entity/variant.h"

namespace zelmont {
namespace {

// Plays the part of the beam module: four variables owned by the fixture, each published as a
// variant that holds its address as an integer, not its value. The starting 0 for the collective
// switch differs from the module's own default of 1, so a test can tell which one was read.
class BorrowedVariables : public ::testing::Test {
protected:
    korvath::testing::FakeApplication app;
    std::uint8_t collective = 0;
    std::uint8_t inSitu = 1;
    LayerNameSet lines{L"梁线"};
    LayerNameSet leaders{L"引线"};
    sys::Variant v[4];

    BorrowedVariables() {
        v[0].AssignUInt64(reinterpret_cast<std::uintptr_t>(&collective));
        v[1].AssignUInt64(reinterpret_cast<std::uintptr_t>(&inSitu));
        v[2].AssignUInt64(reinterpret_cast<std::uintptr_t>(&lines));
        v[3].AssignUInt64(reinterpret_cast<std::uintptr_t>(&leaders));
    }
    // The borrowed pointers sit in module-wide state and lead to this fixture's members. Borrowing
    // again from an application with nothing registered sets them to null before those members go,
    // so the next test doesn't read dead objects.
    ~BorrowedVariables() override {
        korvath::testing::FakeApplication none;
        BorrowBeamModuleVariables(none, false); // back to the module's own
    }
    void Publish() {
        app.RegisterModuleData("beamshowjz", &v[0]);
        app.RegisterModuleData("beamshowbz", &v[1]);
        app.RegisterModuleData("sblinelayer", &v[2]);
        app.RegisterModuleData("sbfouceslayer", &v[3]);
    }
};

TEST_F(BorrowedVariables, FullEditionReadsTheFourVariables) {
    Publish();
    BorrowBeamModuleVariables(app, false);
    EXPECT_FALSE(CollectiveAnnotationShown()); // the beam module's 0
    EXPECT_TRUE(InSituAnnotationShown());
    EXPECT_EQ(&EffectiveBeamLineLayers(), &lines);
    EXPECT_EQ(&EffectiveAnnotationLayers(), &leaders);
    collective = 1;
    EXPECT_TRUE(CollectiveAnnotationShown()); // read live, not copied
}

TEST_F(BorrowedVariables, WithoutTheBeamModuleTheOwnValuesServe) {
    BorrowBeamModuleVariables(app, false);
    EXPECT_TRUE(CollectiveAnnotationShown());
    EXPECT_EQ(&EffectiveBeamLineLayers(), &Module().beamLineLayers);
    Module().showInSituAnnotation = 0;
    EXPECT_FALSE(InSituAnnotationShown());
    // Module() outlives the test and the destructor resets only what was borrowed, so the flag is
    // put back by hand.
    Module().showInSituAnnotation = 1;
}

TEST_F(BorrowedVariables, FormworkEditionBorrowsNothing) {
    Publish();
    BorrowBeamModuleVariables(app, true);
    // The published switch is 0, so true can only come from the module's own flag.
    EXPECT_TRUE(CollectiveAnnotationShown());
    EXPECT_EQ(&EffectiveAnnotationLayers(), &Module().annotationLayers);
}

} // namespace
} // namespace zelmont
