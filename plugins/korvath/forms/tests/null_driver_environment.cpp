// The documents' tests that attach a grid run it on the null display driver, chosen before
// any test can make a window or ask for the screen.
#include <gtest/gtest.h>

#include "platform/wm/inject.h"

namespace {

class NullDriverEnvironment : public ::testing::Environment {
public:
    void SetUp() override { ASSERT_TRUE(PlatformUseNullDriver()); }
};

// gtest owns and deletes the environment.
::testing::Environment* const environment = ::testing::AddGlobalTestEnvironment(new NullDriverEnvironment);

} // namespace
