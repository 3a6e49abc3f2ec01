// Every test of this program runs on the null display driver, chosen before any test can
// make a window or ask for the screen - except the showcase, which asks for the display
// driver (UI_WIDGETS_SHOWCASE set) so that the form can be looked at on a real display.
#include <cstdlib>

#include <gtest/gtest.h>

#include "platform/wm/inject.h"

namespace {

class NullDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("UI_WIDGETS_SHOWCASE") == nullptr) {
            ASSERT_TRUE(PlatformUseNullDriver());
        }
    }
};

// gtest owns and deletes the environment.
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new NullDriverEnvironment);

} // namespace
