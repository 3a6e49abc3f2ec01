// The release date (read and parsed) and the about box's two lines, with and without a
// version file beside the program.
#include <filesystem>
#include <fstream>
#include <optional>

#include "host/shell/about_box.h"
#include "host/shell/release_date.h"
#include "host/shell/tests/small_windows_resources.h"

using namespace smalltest;

namespace {

TEST(ReleaseDateTest, ParsesYearMonthDayAtTheStart) {
    struct Case {
        const char* text;
        bool ok;
        int year, month, day; // what was accumulated
    };
    const Case cases[] = {
        {"2025.12.01", true, 2025, 12, 1},
        {"2025.12.01 BUILD", true, 2025, 12, 1}, // what follows the date is not looked at
        {"1999.01.31x", true, 1999, 1, 31},
        {"2025-12-01", false, 2025, 0, 0},
        {"2025.1.01", false, 2025, 1, 0},
        {"20a5.12.01", false, 20, 0, 0},
        {"2025.12.0", false, 2025, 12, 0}, // ends early
        {"", false, 0, 0, 0},
        {"2025.12.+1", false, 2025, 12, 0},
    };
    for (const Case& c : cases) {
        int year = -1, month = -1, day = -1;
        EXPECT_EQ(ParseReleaseDate(c.text, &year, &month, &day), c.ok) << c.text;
        EXPECT_EQ(year, c.year) << c.text;
        EXPECT_EQ(month, c.month) << c.text;
        EXPECT_EQ(day, c.day) << c.text;
    }
    int year = -1, month = -1, day = -1;
    EXPECT_FALSE(ParseReleaseDate(nullptr, &year, &month, &day));
    EXPECT_EQ(year + month + day, 0);
}

class AboutBoxTest : public SmallWindowsTest {
protected:
    void TearDown() override {
        std::error_code error;
        std::filesystem::remove(Beside(), error);
        std::filesystem::remove_all(scratch_, error);
        SmallWindowsTest::TearDown();
    }
    static std::filesystem::path Beside() { return std::filesystem::path(VersionFilePath()); }
    std::filesystem::path Write(const char* name, const char* content) {
        std::filesystem::create_directories(scratch_);
        const auto path = scratch_ / name;
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // The two lines of the about box as it opens.
    std::pair<std::wstring, std::wstring> Lines() {
        CAboutDlg dialog;
        EXPECT_TRUE(dialog.Create(CAboutDlg::IDD));
        std::pair<std::wstring, std::wstring> lines{dialog.GetDlgItemText(CAboutDlg::kProductLine),
                                                    dialog.GetDlgItemText(CAboutDlg::kReleaseLine)};
        dialog.DestroyWindow();
        return lines;
    }
    std::filesystem::path scratch_ = std::filesystem::temp_directory_path() / "host_about_box_test";
};

TEST_F(AboutBoxTest, ReleaseDateIsTheProgramsStringResource) {
    EXPECT_EQ(GetReleaseDate(), "2025.12.01");
    int year = 0, month = 0, day = 0;
    EXPECT_TRUE(ParseReleaseDate(GetReleaseDate().c_str(), &year, &month, &day));
    EXPECT_EQ(year * 10000 + month * 100 + day, 20251201);
}

TEST_F(AboutBoxTest, ShowsTheBuiltInLineAndTheReleaseDate) {
    ASSERT_FALSE(std::filesystem::exists(Beside()));
    const auto [product, release] = Lines();
    EXPECT_EQ(product, L"Quarnel3D模板,3.0 版");
    EXPECT_EQ(release, L"发行时间：2025.12.01");
}

TEST_F(AboutBoxTest, AVersionFileBesideTheProgramReplacesTheProductLine) {
    // Version files are 8-bit text in code page 936: "模板 2026 专业版".
    std::filesystem::copy_file(Write("v.xml", "<Product Version=\"\xC4\xA3\xB0\xE5 2026 \xD7\xA8\xD2\xB5\xB0\xE6\"/>"),
                               Beside());
    const auto [product, release] = Lines();
    EXPECT_EQ(product, L"模板 2026 专业版");
    EXPECT_EQ(release, L"发行时间：2025.12.01");
}

TEST_F(AboutBoxTest, ProductLineFromVersionFiles) {
    struct Case {
        const char* content; // null: no file
        const wchar_t* line;
    };
    const Case cases[] = {
        {"<Z version=\"3.1\"></Z>", L"3.1"}, // the attribute's name without regard to case
        {"<Z Build=\"7\"/>", L"Quarnel3D模板,3.0 版"},
        {"<Z Version=\"\"/>", L"Quarnel3D模板,3.0 版"}, // an empty attribute is no attribute
        {"<Z Version=\"3.1\"", L"Quarnel3D模板,3.0 版"}, // malformed
        {"", L"Quarnel3D模板,3.0 版"},
        {nullptr, L"Quarnel3D模板,3.0 版"},
    };
    int n = 0;
    for (const Case& c : cases) {
        const std::string name = "case" + std::to_string(n++) + ".xml";
        const std::filesystem::path path = c.content ? Write(name.c_str(), c.content) : scratch_ / name;
        EXPECT_EQ(ReadProductLine(path.wstring()), c.line) << (c.content ? c.content : "(none)");
    }
}

} // namespace
