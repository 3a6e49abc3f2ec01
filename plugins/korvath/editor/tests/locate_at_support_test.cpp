// Where the edit tools place a bar point: at a top bar's span thirds and at the support faces.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/editor/beam_edit_canvas.h"
#include "plugins/korvath/editor/beam_edit_form.h"
#include "plugins/korvath/editor/quick_kua_shape.h"
#include "plugins/korvath/editor/quick_pillar_shape.h"

namespace korvath {
namespace {

// Two spans of 6000 between three supports 400 wide:
//   support 0 [-400, 0], span 0 [0, 6000], support 1 [6000, 6400], span 1 [6400, 12400],
//   support 2 [12400, 12800].
// A span's thirds: 6000 / 3 = 2000, so span 0's middle third is [2000, 4000] and span 1's
// [8400, 10400]; a point there moves to 2000 (or 8400), length 2000.
class LocateAtSupportTest : public ::testing::Test {
protected:
    void SetUp() override {
        kept_ = CurrentEditorContext();
        // Without a calculation a span's own cantilever flags say which ends are held.
        CurrentEditorContext() = nullptr;
        for (const auto& [l, r] : {std::pair{0.0, 6000.0}, std::pair{6400.0, 12400.0}}) {
            auto span = std::make_unique<QuickKuaShape>(static_cast<int>(spanShapes_.size()));
            span->startPoint = {l, 0};
            span->endPoint = {r, 0};
            spans.push_back(span.get());
            spanShapes_.push_back(std::move(span));
        }
        for (const auto& [l, r] : {std::pair{-400.0, 0.0}, std::pair{6000.0, 6400.0}, std::pair{12400.0, 12800.0}}) {
            auto support = std::make_unique<QuickPillarShape>();
            support->startPoint = {l, 0};
            support->endPoint = {r, 0};
            supports.push_back(support.get());
            supportShapes_.push_back(std::move(support));
        }
    }
    void TearDown() override { CurrentEditorContext() = kept_; }

    std::vector<QuickKuaShape*> spans;
    std::vector<QuickPillarShape*> supports;

private:
    BeamCalcContext* kept_ = nullptr;
    std::vector<std::unique_ptr<QuickKuaShape>> spanShapes_;
    std::vector<std::unique_ptr<QuickPillarShape>> supportShapes_;
};

TEST_F(LocateAtSupportTest, APointMovesToATopBarsThirdOrToASupportFace) {
    struct Case {
        const char* what;
        double x;
        int mode;
        bool freeStart, freeEnd;
        int index;
        double movedTo;
        int code, length;
    };
    const Case cases[] = {
        {"top bar in span 0's middle third", 2500, 1, false, false, 0, 2000, 2, 2000},
        {"the third's far end is inside", 4000, 1, false, false, 0, 2000, 2, 2000},
        {"span 1's third starts at 6400 + 2000", 8400, 1, false, false, 1, 8400, 2, 2000},
        {"a bottom bar is not moved in the span", 2500, 0, false, false, -1, 2500, 1, 0},
        {"top bar in the span's first third", 1999, 1, false, false, -1, 1999, 1, 0},
        {"inner support: its start face, its width", 6200, 0, false, false, 1, 6000, 3, 400},
        {"a top bar on a support is moved to it too", 6200, 1, false, false, 1, 6000, 3, 400},
        {"a face belongs to the support", 6000, 0, false, false, 1, 6000, 3, 400},
        {"first support: its end face", -200, 0, false, false, 0, 0, 4, 400},
        {"first support before a free start", -200, 0, true, false, 0, 0, 3, 400},
        {"last support: its start face", 12600, 0, false, false, 2, 12400, 5, 400},
        {"last support after a free end", 12600, 0, false, true, 2, 12400, 3, 400},
        {"beyond every support", 13000, 0, false, false, -1, 13000, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        spans.front()->leftCantilever = c.freeStart;
        spans.back()->rightCantilever = c.freeEnd;
        double x = c.x;
        int code = 1, length = 0;
        EXPECT_EQ(BeamEditCanvas::LocateAtSupport(spans, supports, x, code, length, c.mode), c.index);
        EXPECT_DOUBLE_EQ(x, c.movedTo);
        EXPECT_EQ(code, c.code);
        EXPECT_EQ(length, c.length);
    }
}

// A support piece standing wider than the ends the layout gave: its outline's extent
// [5900, 6500] is the support, 600 wide, and x = 5950 lands on its face at 5900.
TEST_F(LocateAtSupportTest, ASupportsOutlineGivesItsFaces) {
    supports[1]->outlines = {{{5900, -300}, {6500, -300}, {6500, 300}, {5900, 300}}};
    double x = 5950;
    int code = 1, length = 0;
    EXPECT_EQ(BeamEditCanvas::LocateAtSupport(spans, supports, x, code, length, 0), 1);
    EXPECT_DOUBLE_EQ(x, 5900);
    EXPECT_EQ(code, 3);
    EXPECT_EQ(length, 600);
}

} // namespace
} // namespace korvath
