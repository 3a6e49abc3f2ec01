// The marks that a column bar's end record holds, as the node bars read and set them.
#include <gtest/gtest.h>

#include "plugins/pellimor/column/czhu_jin_gang_jin.h"

namespace pellimor {
namespace {

TEST(BarEndMarks, KindAndValueOfTheMarkWord) {
    struct Case {
        int word, kind, value;
    } const cases[] = {{0, 0, 0}, {1, 1, 0}, {65535, 9, 0}, {-250, 10, -250}, {250, 10, 250}};
    for (const Case& c : cases) {
        S_X_ZhuJin record;
        record.SetMark(c.word);
        EXPECT_EQ(record.MarkKind(), c.kind) << c.word;
        EXPECT_EQ(record.MarkValue(), c.value) << c.word;
    }
}

TEST(BarEndMarks, CopyAndEndCode) {
    S_X_ZhuJin a;
    a.SetMark(-300);
    S_X_ZhuJin b;
    b.CopyMark(a);
    EXPECT_EQ(b.MarkValue(), -300);
    b.SetEndCode(3);
    EXPECT_EQ(b.StoredJointType(), 3);
}

} // namespace
} // namespace pellimor
