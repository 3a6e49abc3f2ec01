// A fixture for bar tests that compare lengths unrounded: a modulus of 1 leaves them as
// they are and keeps the host out of the tests.
#pragma once

#include <gtest/gtest.h>

#include "plugins/korvath/common/bar_length_rounding.h"

namespace korvath::bartest {

class UnroundedBarLengths : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = BarLengthRoundingOfModule();
        BarLengthRoundingOfModule().modulus = 1;
    }
    void TearDown() override { BarLengthRoundingOfModule() = saved_; }

private:
    BarLengthRounding saved_;
};

} // namespace korvath::bartest
