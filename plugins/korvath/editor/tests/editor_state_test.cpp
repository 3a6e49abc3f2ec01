// The editor's shared record: its values at load, the band classification, the shapes lock,
// and the announcements.
#include "plugins/korvath/editor/editor_announcements.h"
#include "plugins/korvath/editor/editor_state.h"

#include <thread>

#include <gtest/gtest.h>

namespace korvath {
namespace {

// Pins the defaults of the shared editor record, its sorting of y values against a band, its
// shapes lock and the announcement lookup. Most checks use a BeamEditorState of their own, so
// nothing carries over through the one record that EditorState() returns.
TEST(EditorState, ValuesAtLoadAndBand) {
    BeamEditorState s;
    EXPECT_EQ(s.editor, nullptr);
    EXPECT_EQ(s.guides.thirds, 1);
    EXPECT_EQ(s.guides.quarters, 0);
    EXPECT_EQ(s.guides.fifths, 0);
    EXPECT_EQ(s.guides.partitionLines, 1);
    EXPECT_EQ(s.labelX, 2147483647.0);
    EXPECT_EQ(s.step, 0);
    EXPECT_TRUE(s.recalcTop && s.recalcBottom && s.recalcSide && s.recalcStirrups);
    EXPECT_TRUE(s.lastDwgFolder.empty());
    s.bandBottom = -1000;
    s.bandTop = 2000;
    // With the band from -1000 to 2000, 1802 already counts as above although it is 198 below the
    // top, and -989.5 as below although it is 10.5 above the bottom.
    EXPECT_EQ(s.ClassifyY(1802), 1);
    EXPECT_EQ(s.ClassifyY(1801), 0);
    EXPECT_EQ(s.ClassifyY(-989), 0);
    EXPECT_EQ(s.ClassifyY(-989.5), -1);
    EXPECT_EQ(&EditorState(), &EditorState());
}

// Two threads changing the same shapes through the lock never interleave a change.
TEST(EditorState, ShapeChangesAreSerialised) {
    BeamEditorState s;
    int shapes = 0;
    int inside = 0;
    bool overlapped = false;
    const auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            s.WithShapes([&] {
                // The counters are plain ints, so only WithShapes keeps the two threads apart; a
                // count other than 1 on entry means both are inside.
                if (++inside != 1) {
                    overlapped = true;
                }
                ++shapes;
                --inside;
            });
        }
    };
    std::thread canvas(work);
    work();
    // Joined before the results are read; two runs of 20000 make 40000.
    canvas.join();
    EXPECT_FALSE(overlapped);
    EXPECT_EQ(shapes, 40000);
}

TEST(EditorAnnouncements, TableAndSwitch) {
    EXPECT_FALSE(EditorAnnouncementFor(14, true).has_value());
    EXPECT_FALSE(EditorAnnouncementFor(99, true).has_value());
    // Code 100 has an entry with an empty help text, unlike 14 and 99, which have none.
    const auto clear = EditorAnnouncementFor(100, true);
    ASSERT_TRUE(clear.has_value());
    EXPECT_TRUE(clear->helpText.empty());
    EXPECT_FALSE(PromptGoesToHost(clear->prompt));
    const auto done = EditorAnnouncementFor(16, true);
    ASSERT_TRUE(done.has_value());
    EXPECT_EQ(done->helpText, L"排布图导出完成。");
    EXPECT_EQ(done->prompt, L"?排布图导出完成");
    EXPECT_TRUE(PromptGoesToHost(done->prompt));
    // Passing false empties the prompt but keeps the help text.
    const auto off = EditorAnnouncementFor(8, false);
    ASSERT_TRUE(off.has_value());
    EXPECT_EQ(off->helpText, L"①指定删除的接头");
    EXPECT_TRUE(off->prompt.empty());
}

} // namespace
} // namespace korvath
