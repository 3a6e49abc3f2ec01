// The grammar of prompt texts and typed input: the automatic pick point, "current" and its
// colour form, the box mark, folding of full-width input, command names typed at the
// default tool, and bounded copies and formatting of shown texts.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/document/prompt/prompt_filter.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tests/prompt_fixture.h"

namespace {

TEST(PromptText, AutomaticPickPoint) {
    struct Case {
        const wchar_t* text;
        bool isPick;
        double x, y;
    };
    const Case cases[] = {
        {L"&Point(12.5,-3,0)", true, 12.5, -3},
        {L"&Point(1000,2000)", true, 1000, 2000},
        {L"&Xyzab[7;8", true, 7, 8}, // characters two to seven are not looked at
        {L"&Point(1e3 -4 trailing", true, 1000, -4},
        {L"&Point(abc,5)", true, 0, 0}, // x unreadable: y starts right after its place
        {L"&Point(", true, 0, 0},
        {L"&", true, 0, 0}, // ends before the eighth character
        {L"&Po", true, 0, 0},
        {L"&Point(5", true, 5, 0}, // nothing after x
        {L"Point(5,6)", false, 0, 0},
        {L"", false, 0, 0},
    };
    for (const Case& c : cases) {
        sys::Point3d p(-1, -1, -1);
        EXPECT_EQ(sys::ParseAutoPickPoint(c.text, &p), c.isPick) << std::wstring(c.text).size();
        if (!c.isPick) continue;
        EXPECT_EQ(p.x, c.x);
        EXPECT_EQ(p.y, c.y);
        EXPECT_EQ(p.z, 0.0);
    }
    EXPECT_FALSE(sys::ParseAutoPickPoint(nullptr, nullptr));
}

TEST(PromptText, CurrentAndBoxForms) {
    struct Case {
        const wchar_t* text;
        bool current, color, box;
    };
    const Case cases[] = {
        {L"current", true, false, false},
        {L"Current", true, false, false},
        {L"CURRENT", true, false, false},
        {L"currently selected", true, false, false},
        {L"curren", false, false, false},
        {L"current(color=0xFF)", true, true, false},
        {L"current(COLOR=12345", true, true, false},
        {L"current(colour=1)", true, false, false},
        {L"current color=1", true, false, false},
        {L"^选择构件", false, false, true},
        {L"选择构件", false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(sys::IsCurrentForm(c.text), c.current) << std::wstring(c.text).size();
        EXPECT_EQ(sys::IsCurrentColorForm(c.text), c.color) << std::wstring(c.text).size();
        EXPECT_EQ(sys::HasBoxMark(c.text), c.box) << std::wstring(c.text).size();
    }
    EXPECT_FALSE(sys::IsCurrentForm(nullptr));
    EXPECT_FALSE(sys::IsCurrentColorForm(nullptr));
}

TEST(PromptText, TypedInputIsFolded) {
    std::wstring text =
        L"\uFF2C\uFF49\uFF4E\uFF45\u3000\uFF11\uFF10\uFF10\uFF0C\uFF12\uFF10\uFF10\uFF5E\uFF5F";
    sys::FoldTypedText(text.data());
    EXPECT_EQ(text, L"Line 100,200~\uFF5F") << "U+FF5F lies beyond the folded range";
    EXPECT_EQ(sys::FoldTypedChar(L'\uFF01'), L'!');
    EXPECT_EQ(sys::FoldTypedChar(L'中'), L'中');
}

TEST(PromptText, CommandNamesTypedAtTheDefaultTool) {
    struct Case {
        std::wstring text;
        bool runs;
        std::string name;
    };
    const Case cases[] = {
        {L"line", true, "LINE"},
        {L"Rebar2", true, "REBAR2"},
        {L"li ne", false, ""},
        {L"线", false, ""},
        {L"line;", false, ""},
        {L"", false, ""},
        {std::wstring(50, L'a'), true, std::string(50, 'A')},
        // Only the first 50 are read: what follows them does not count.
        {std::wstring(50, L'b') + L" !", true, std::string(50, 'B')},
    };
    for (const Case& c : cases) {
        std::string name = "unchanged";
        EXPECT_EQ(sys::CommandNameFromTypedText(c.text.c_str(), &name), c.runs) << c.text.size();
        if (c.runs) {
            EXPECT_EQ(name, c.name);
        }
    }
}

TEST(PromptText, ShownTextsAreCutAndTheValueIsNot) {
    // A remembered value of 255 typed characters formatted into a 100-character prompt
    // buffer: the shown text is cut and terminated; the value itself stays whole.
    const std::wstring value(255, L'7');
    wchar_t shown[100];
    const int n = sys::FormatPromptText(shown, 100, L"输入长度<%ls>", value.c_str());
    EXPECT_EQ(n, 6 + 255);
    EXPECT_EQ(std::wstring(shown), (L"输入长度<" + value).substr(0, 99));
    EXPECT_EQ(value.size(), 255u);

    // A huge number in a fixed-precision format.
    wchar_t small[20];
    EXPECT_GT(sys::FormatPromptText(small, 20, L"指定起点[宽%.*f]", 1, 1e300), 300);
    EXPECT_EQ(std::wstring(small).size(), 19u);

    wchar_t copied[4];
    EXPECT_EQ(sys::CopyPromptText(copied, 4, L"abcdef"), 3);
    EXPECT_EQ(std::wstring(copied), L"abc");
    EXPECT_EQ(sys::CopyPromptText(copied, 4, nullptr), 0);
    EXPECT_EQ(copied[0], 0);
}

TEST(PromptFilter, NamesAndFunction) {
    using prompttest::BeamLine;
    using prompttest::WallLine;
    BeamLine beam;
    WallLine wall;
    const char* const beams[] = {"PromptTestBeam", nullptr};
    const char* const both[] = {"Nothing", "PromptTestWall", "PromptTestBeam", nullptr};
    const char* const entities[] = {"Entity", nullptr};
    EXPECT_TRUE(sys::PassesPromptFilter(nullptr, &wall));
    EXPECT_TRUE(sys::PassesPromptFilter(beams, &beam));
    EXPECT_FALSE(sys::PassesPromptFilter(beams, &wall));
    EXPECT_TRUE(sys::PassesPromptFilter(both, &wall));
    EXPECT_TRUE(sys::PassesPromptFilter(entities, &wall)) << "a base class name passes its kinds";
    EXPECT_FALSE(sys::PassesPromptFilter(beams, nullptr));

    const sys::PromptFilterFunction onlyWalls = [](sys::Entity* e) {
        return e->IsKindOfName("PromptTestWall");
    };
    const char* const function[] = {"function", sys::FilterEntryOf(onlyWalls), nullptr};
    EXPECT_TRUE(sys::PassesPromptFilter(function, &wall));
    EXPECT_FALSE(sys::PassesPromptFilter(function, &beam));
    // A null function ends the array: the name test finds no class called "function".
    const char* const nullFunction[] = {"function", nullptr};
    EXPECT_FALSE(sys::PassesPromptFilter(nullFunction, &wall));
}

} // namespace
