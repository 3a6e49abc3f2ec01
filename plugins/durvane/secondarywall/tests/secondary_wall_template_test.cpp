// The secondary wall's ".zqmb" templates: items written by their anchors and read back onto
// walls of the same or another size, the file's form, and templates that do not read.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "plugins/durvane/secondarywall/erci_template_file.h"
#include "tolvek/sys/xml/xml_node.h"

namespace durvane {
namespace {

using testing::WallHost;

// Gives a test a project folder on disk and a host whose document points to it. PathOf spells a
// template's path as the module does and File as the file system does; both must lead to the same
// file, since tests write through one and read through the other.
class SecondaryWallTemplate : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folder.
        // It must be set before Templates() is used, which builds on it.
        folder = std::filesystem::temp_directory_path() / ("zqmb-" + std::to_string(::getpid()));
        std::filesystem::create_directories(Templates());
        const std::string ascii = folder.string();
        // Widening character by character is right for ASCII alone, so the temporary folder's path
        // has to be ASCII.
        host.document.folder = std::wstring(ascii.begin(), ascii.end());
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Place(ErCiCGGQiangGj& wall, double length) {
        wall.SetBlockHandle(WallHost::kFloor);
        // A straight wall along x from the origin. Its height comes from the floor set above, 3000
        // with the host's values, so length is the one size the tests vary.
        wall.path = {{sys::PolyVertex(0, 0), {}}, {sys::PolyVertex(length, 0), {}}};
    }
    std::filesystem::path Templates() const { return folder / std::filesystem::path(u8"墙") / "ErCi"; }
    // As the module builds it: the project folder, then "\墙\ErCi\" and the (ASCII) name.
    std::wstring PathOf(const char* name) const {
        const std::string ascii = folder.string(), file(name);
        return std::wstring(ascii.begin(), ascii.end()) + L"\\墙\\ErCi\\" + std::wstring(file.begin(), file.end());
    }
    std::filesystem::path File(const char* name) const { return Templates() / name; }
    std::string Text(const char* name) {
        std::ifstream in(File(name), std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    }

    WallHost host;
    std::filesystem::path folder;
};

ErCiXYJ Row(ErCiCGGQiangGj& wall) {
    ErCiXYJ row;
    row.owner = &wall;
    // On a 3000 by 3000 wall this leaves 100 free at both ends and at top and bottom: along and
    // across both run from 100 to 2900.
    row.FromPoints({100, 300}, {2900, 300}, {0, 100}, {0, 2900}, 3);
    row.spacing.AssignText(L"C10@150");
    // Four decimals on purpose: the template keeps three, so the rounding to 0.333 and 0.667 can
    // be seen after loading.
    row.labelFraction = 0.3333f;
    row.rowFraction = 0.6667f;
    row.startHook = 1;
    row.endHook = 2;
    row.startBends = {{90, 200}};
    row.endBends = {{-90, 150}, {90, 50}};
    row.pattern = L"2[@]";
    row.layers = 4;
    return row;
}

TEST_F(SecondaryWallTemplate, ItemsRoundTripOnAWallOfTheSameSize) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    ErCiXYJ row = Row(wall);
    ErCiXYJ corner;
    corner.owner = &wall;
    // An upright bar close to the start corner, with no extent across. It covers direction (0, 1)
    // and a zero-width range, beside the horizontal row.
    corner.FromPoints({50, 50}, {50, 2950}, {50, 50}, {50, 50}, 1);
    corner.count = 2;
    corner.anchorModes = 1;
    const std::wstring path = PathOf("t1.zqmb");
    ASSERT_TRUE(SaveSecondaryWallTemplate({&row, &corner}, path));
    const std::string text = Text("t1.zqmb");
    // rfind with position 0 matches at the start or not at all, so the file has to open with the
    // root element.
    EXPECT_EQ(text.rfind("<ZQMB>", 0), 0u) << text;
    // The points are distances from the wall's corners. The row lies at 100 + 0.6667 * 2800 =
    // 1967; the second 100 is 3000 - 2900 from the far end. The last two sit at mid-length, 1500,
    // and give 100 from the bottom and 3000 - 2900 = 100 from the top.
    EXPECT_NE(text.find("Range=\"100,1967;100,1967;1500,100;1500,100;\""), std::string::npos) << text;
    EXPECT_NE(text.find("BlX=\"0.333\""), std::string::npos) << "three decimals";
    EXPECT_NE(text.find("Jb=\"C10@150\""), std::string::npos);

    ErCiCGGQiangGj other;
    Place(other, 3000);
    ASSERT_EQ(LoadSecondaryWallTemplate(other, path, nullptr), TemplateLoad::kLoaded);
    ASSERT_EQ(other.barItems.size(), 2u);
    const ErCiXYJ& a = other.barItems[0];
    EXPECT_EQ(a.owner, &other);
    // The range survives exactly, since its ends are whole millimetres; the fractions below lose
    // their fourth decimal.
    EXPECT_EQ(a.direction, row.direction);
    EXPECT_EQ(a.alongStart, row.alongStart);
    EXPECT_EQ(a.alongEnd, row.alongEnd);
    EXPECT_EQ(a.acrossStart, row.acrossStart);
    EXPECT_EQ(a.acrossEnd, row.acrossEnd);
    EXPECT_FLOAT_EQ(a.labelFraction, 0.333f);
    EXPECT_FLOAT_EQ(a.rowFraction, 0.667f);
    EXPECT_EQ(a.startHook, 1);
    EXPECT_EQ(a.endHook, 2);
    EXPECT_EQ(a.startBends, row.startBends);
    EXPECT_EQ(a.endBends, row.endBends);
    EXPECT_EQ(a.pattern, L"2[@]");
    EXPECT_EQ(a.layers, 4);
    EXPECT_EQ(a.anchorModes, 3);
    EXPECT_EQ(a.spacing.Spacing(), 150);
    const ErCiXYJ& b = other.barItems[1];
    EXPECT_EQ(b.count, 2);
    EXPECT_EQ(b.anchorModes, 1);
    EXPECT_EQ(b.direction, sys::Point2d(0, 1));
    EXPECT_EQ(b.alongEnd, 2950);
}

// Grade 10's letter (J) reads as no bar, and its rebar symbol is a control character in the
// file's code page: the template holds the symbol's code, and the bar comes back.
TEST_F(SecondaryWallTemplate, AGradeTenBarComesBack) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    ErCiXYJ row = Row(wall);
    row.spacing.AssignText(L"%%13912@200");
    // The grade sits in the bits from 12 up. Checking it before saving makes sure the text was
    // taken as a grade 10 bar, or the round trip would prove nothing about that grade.
    ASSERT_EQ(row.spacing.word >> 12, 10);
    const std::wstring path = PathOf("t10.zqmb");
    ASSERT_TRUE(SaveSecondaryWallTemplate({&row}, path));
    EXPECT_NE(Text("t10.zqmb").find("Jb=\"%%13912@200\""), std::string::npos) << Text("t10.zqmb");
    ErCiCGGQiangGj other;
    Place(other, 3000);
    ASSERT_EQ(LoadSecondaryWallTemplate(other, path, nullptr), TemplateLoad::kLoaded);
    ASSERT_EQ(other.barItems.size(), 1u);
    EXPECT_EQ(other.barItems[0].spacing.word >> 12, 10);
    EXPECT_EQ(other.barItems[0].spacing.diameterByte, 12);
    EXPECT_EQ(other.barItems[0].spacing.Spacing(), 200);
}

TEST_F(SecondaryWallTemplate, ReadOnALongerWallTheFarEndMoves) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    ErCiXYJ row = Row(wall);
    const std::wstring path = PathOf("t2.zqmb");
    ASSERT_TRUE(SaveSecondaryWallTemplate({&row}, path));
    ErCiCGGQiangGj longer;
    Place(longer, 4200);
    ASSERT_EQ(LoadSecondaryWallTemplate(longer, path, nullptr), TemplateLoad::kLoaded);
    ASSERT_EQ(longer.barItems.size(), 1u);
    EXPECT_EQ(longer.barItems[0].alongStart, 100) << "the start stays at the start corner";
    // The end was saved as 100 from the far corner, so on this wall it lands at 4200 - 100 = 4100
    // and not at the old 2900.
    EXPECT_EQ(longer.barItems[0].alongEnd, 4100) << "the end moves 1200 with the far corner";
}

TEST_F(SecondaryWallTemplate, AnEmptyTemplateAndOptionalAttributes) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    const std::wstring path = PathOf("empty.zqmb");
    ASSERT_TRUE(SaveSecondaryWallTemplate({}, path));
    EXPECT_TRUE(std::filesystem::is_empty(File("empty.zqmb"))) << "a root without children writes nothing";
    // It is the template of a wall without bar rows, not a file that failed to read.
    EXPECT_EQ(LoadSecondaryWallTemplate(wall, path, nullptr), TemplateLoad::kLoaded);
    EXPECT_TRUE(wall.barItems.empty()) << "and loads nothing";

    ErCiXYJ plain;
    plain.owner = &wall;
    plain.FromPoints({0, 100}, {3000, 100}, {0, 0}, {0, 1000}, 3);
    plain.pattern.clear();
    sys::XmlNode root(L"ZQMB");
    WriteTemplateItem(plain, root);
    ASSERT_EQ(root.ChildCount(), 1);
    // The second argument is what a missing attribute returns, so null here means the attribute
    // was left out and not written empty.
    EXPECT_EQ(root.Child(0)->GetAttribute(L"Wgs", nullptr), nullptr);
    EXPECT_EQ(root.Child(0)->GetAttribute(L"Not", nullptr), nullptr);

    // The counts read "0x" as hexadecimal, the hook codes only decimal.
    struct Case {
        const wchar_t* dbs;
        int startHook;
    } cases[] = {{L"2", 2}, {L"0x3", 0}, {L" 1", 1}};
    // "0x3" read as decimal stops at the x and gives 0, while the same text in Num gives 3. The
    // leading blank in " 1" is skipped.
    for (const Case& c : cases) {
        ErCiXYJ read;
        read.owner = &wall;
        sys::XmlNode element(L"ZPJ");
        element.SetAttribute(L"DBS", c.dbs);
        element.SetAttribute(L"Num", L"0x3");
        ReadTemplateItem(read, element);
        EXPECT_EQ(read.startHook, c.startHook) << c.dbs;
        EXPECT_EQ(read.count, 3) << c.dbs;
    }

    // Another element is left out of the item; a root of another name is refused.
    ErCiXYJ untouched;
    sys::XmlNode other(L"XYZ");
    ReadTemplateItem(untouched, other);
    // 3 is the layer count of a new item. Reading an element named ZPJ without a layer count would
    // set it to 1, as the last check of this test shows, so 3 means nothing was read.
    EXPECT_EQ(untouched.layers, 3);
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // load opens it.
    std::ofstream(File("foreign.zqmb")) << "<Root><ZPJ Loc=\"1\"/></Root>";
    EXPECT_EQ(LoadSecondaryWallTemplate(wall, PathOf("foreign.zqmb"), nullptr), TemplateLoad::kDamaged);
    EXPECT_TRUE(wall.barItems.empty());
    std::ofstream(File("case.zqmb")) << "<zqmb><zpj Loc=\"1\"/></zqmb>";
    EXPECT_EQ(LoadSecondaryWallTemplate(wall, PathOf("case.zqmb"), nullptr), TemplateLoad::kLoaded);
    ASSERT_EQ(wall.barItems.size(), 1u);
    EXPECT_EQ(wall.barItems[0].layers, 1) << "names in any case";
}

// A damaged template is refused with what was wrong and left as it is; the wall keeps its items.
TEST_F(SecondaryWallTemplate, ATemplateThatDoesNotReadLeavesTheWall) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    wall.barItems = {Row(wall)};
    std::ofstream(File("good.zqmb")) << "<ZQMB><ZPJ Loc=\"1\"/></ZQMB>";
    struct Case {
        const char* what;
        std::string text;
        const wchar_t* reason;
    };
    // The reasons fall into three groups: text that is complete but badly nested, text that ends
    // too early, and a start that is not the template's root. The random bytes are given with
    // their length because the zero among them would otherwise end the string.
    const Case cases[] = {
        {"an unclosed element", "<ZQMB><ZPJ Loc=\"1\"></ZQMB>", L"XML格式不对"},
        {"cut to half", "<ZQMB><ZPJ Lo", L"文件不完整"},
        {"cut to 3 bytes", "<ZQ", L"文件不完整"},
        {"random bytes", std::string("\x9c\x01\xf3\x7f\x00\x41\xe2\x10", 8), L"文件头不对"},
        {"another root", "<Root><ZPJ Loc=\"1\"/></Root>", L"文件头不对"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::ofstream(File("bad.zqmb"), std::ios::binary) << c.text;
        const wchar_t* reason = nullptr;
        EXPECT_EQ(LoadSecondaryWallTemplate(wall, PathOf("bad.zqmb"), &reason), TemplateLoad::kDamaged);
        EXPECT_STREQ(reason, c.reason);
        EXPECT_EQ(wall.barItems.size(), 1u);
        // The file is read back after the refused load to see that it was neither repaired nor
        // removed.
        std::ifstream in(File("bad.zqmb"), std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), c.text);
    }
    // A missing file is reported apart from a damaged one, and the wall's item stays here too.
    EXPECT_EQ(LoadSecondaryWallTemplate(wall, PathOf("missing.zqmb"), nullptr), TemplateLoad::kUnreadable);
    EXPECT_EQ(wall.barItems.size(), 1u);
    EXPECT_EQ(LoadSecondaryWallTemplate(wall, PathOf("good.zqmb"), nullptr), TemplateLoad::kLoaded);
    // Loading adds to the items already there: the one from Row plus the one in the file.
    EXPECT_EQ(wall.barItems.size(), 2u);
}

TEST_F(SecondaryWallTemplate, AFailedSaveIsReported) {
    ErCiCGGQiangGj wall;
    Place(wall, 3000);
    ErCiXYJ row = Row(wall);
    // A folder where the file should go: it cannot be written.
    const std::wstring path = PathOf("taken.zqmb");
    // A folder of that name makes opening the file fail whatever rights the test runs with, which
    // withdrawn write permission would not do for root.
    std::filesystem::create_directories(File("taken.zqmb"));
    EXPECT_FALSE(SaveSecondaryWallTemplate({&row}, path));
}

TEST_F(SecondaryWallTemplate, TheProjectsTemplatesAreListed) {
    std::ofstream(File("a.zqmb")) << "<ZQMB/>";
    std::ofstream(File("b.txt")) << "x";
    std::vector<std::wstring> listed;
    // No folder is passed: the list comes from the project folder that SetUp gave the host's
    // document. b.txt lies in the same place and is left out by its extension.
    ListWallTemplates(listed);
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_NE(listed[0].find(L"a.zqmb"), std::wstring::npos);
}

} // namespace
} // namespace durvane
