#include <gtest/gtest.h>

#include "host/project/progress_dialog.h"

TEST(ProgressDialogTest, PumpAnswersZero) { EXPECT_EQ(PumpMessages(), 0); }
