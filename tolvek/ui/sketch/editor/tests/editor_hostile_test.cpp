// The sketch element under arbitrary edits: random bars (joints, arcs, zero-length and
// coincident segments, ends and joint types of any value) take random moves, commands and
// texts without reading outside the vertex array, and keep their two real ends.
#include <gtest/gtest.h>

#include <random>

#include "tolvek/ui/sketch/editor/tests/editor_fixture.h"

namespace {

using namespace editortest;

class SketchHostileTest : public EditorTest {};

std::vector<ui::SketchVertex> RandomBar(std::mt19937& random) {
    std::uniform_int_distribution<int> count(2, 9);
    std::uniform_int_distribution<int> coordinate(0, 12);
    std::uniform_int_distribution<int> word(0, 0xFFFF);
    std::uniform_int_distribution<int> coin(0, 3);
    const int n = count(random);
    std::vector<ui::SketchVertex> bar;
    for (int i = 0; i < n; ++i) {
        // Coarse coordinates make coincident and short segments common.
        ui::SketchVertex v =
            V(static_cast<float>(coordinate(random) * 15), static_cast<float>(coordinate(random) * 10),
              word(random), word(random) & ~1, coin(random) == 0 ? 0 : coordinate(random) * 15);
        // V gets its flags with bit 0 masked off, so joints come only from here, at about one
        // inner vertex in four. The two ends never start as joints, which the checks after each
        // step rely on.
        if (i > 0 && i < n - 1 && coin(random) == 0) v.flags |= 1;
        // The draw of 0 to 3 makes -1.5, -0.5, 0.5 or 1.5: arcs to both sides, flatter and fuller
        // than the half circle of bulge 1.
        if (coin(random) == 0) v.bulge = static_cast<float>(coin(random)) - 1.5f;
        bar.push_back(v);
    }
    return bar;
}

TEST_F(SketchHostileTest, RandomEditsStayInsideTheBar) {
    Open(Straight(), 1.5f);
    // The fixed seed lets a failing round come back on the next run of the same build. One draw r
    // then steers the choices of a step through its remainders and shifted bits.
    std::mt19937 random(20261217);
    std::uniform_int_distribution<int> pick(0, 1 << 20);
    const std::int8_t kinds[] = {Hit::kGrip, Hit::kText, Hit::kLine, Hit::kArc, Hit::kInert};
    const wchar_t* const texts[] = {L"", L"0", L"300*5", L"12~9", L"179", L"ABC DE", L"x", L"4294967296"};
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        Vertices() = RandomBar(random);
        for (int step = 0; step < 8; ++step) {
            const int count = static_cast<int>(Vertices().size());
            ASSERT_GE(count, 2);
            const int r = pick(random);
            // With 4 vertices this gives -1 to 4. Where the code is built with & 0xFF, the -1
            // becomes 255, far beyond the nine vertices a fresh bar has at most.
            const int index = r % (count + 2) - 1; // one beyond either end too
            int code = index;
            if (r % 5 == 0) code = Sketch::kArcGrip + (index & 0xFF);
            if (r % 7 == 0) code = Sketch::kStartGrip + (r & 1);
            Hit& hover = editor_.Hover();
            hover = Hit();
            hover.element = &Element();
            hover.kind = kinds[r % 5];
            hover.code = hover.kind == Hit::kText ? ((r >> 3) % 4) << 8 | (index & 0xFF) : code;
            switch ((r >> 5) % 4) {
            case 0: {
                const Hit grip = Sketch::MakeGrip(&Element(), code, static_cast<float>(r % 200),
                                                  static_cast<float>((r >> 8) % 120), false);
                const float delta[2] = {static_cast<float>((r >> 2) % 300) - 150,
                                        static_cast<float>((r >> 4) % 200) - 100};
                Element().ApplyDrag(&grip, delta);
                break;
            }
            case 1:
                Element().MenuItems();
                // Ids run from 0 to 55 whatever the hover is, so a command also meets things whose
                // menu does not offer it.
                Element().OnCommand(static_cast<unsigned>((r >> 7) % 56));
                break;
            case 2: {
                ui::SketchEditControl::ValueEdit edit;
                edit.element = &Element();
                edit.tag = hover.code;
                edit.text = texts[(r >> 9) % 8];
                Element().SetValue(&edit);
                // The same tag is read back, so a text has to be built from whatever the bar now
                // holds.
                Element().GetValue(hover.code, &edit);
                break;
            }
            default: {
                std::vector<Hit> grips;
                Element().CollectGrips(&grips);
                UpdateWindow(editor_.Hwnd());
                break;
            }
            }
            // A joint lies between two segments, so no move, command or text may leave one as the
            // first or last vertex.
            EXPECT_FALSE(Vertices().front().IsJoint());
            EXPECT_FALSE(Vertices().back().IsJoint());
        }
        // The round's final bar is painted as well: Invalidate marks the editor and UpdateWindow
        // paints it before the next round replaces the vertices.
        editor_.Invalidate();
        UpdateWindow(editor_.Hwnd());
    }
}

} // namespace
