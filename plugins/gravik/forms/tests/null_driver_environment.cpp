// The form's tests run on the null display driver, chosen before any test can make a window.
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
