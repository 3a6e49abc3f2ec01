// Every test of this program runs on the null display driver, chosen before any test can make
// a window or ask for the screen - except in the child run of the X display test, which the
// parent starts with UI_D2DGRID_X11_CHILD set on a display of its own.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/wm/inject.h"

namespace {

class NullDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("UI_D2DGRID_X11_CHILD") == nullptr) {
            ASSERT_TRUE(PlatformUseNullDriver());
        }
    }
};

// gtest owns and deletes the environment.
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new NullDriverEnvironment);

} // namespace
