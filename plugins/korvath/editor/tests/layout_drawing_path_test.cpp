// The layout drawing's file path, on a scratch project folder of the test's own.
#include "plugins/korvath/editor/layout_drawing_path.h"

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/kernel/file.h"

namespace korvath {
namespace {

// Gives each test an empty project folder under /tmp and checks the path and status
// LayoutDrawingPath returns for it. Touch creates the file just proposed, so the next call has to
// move on to another number. The fixture deletes the folder, with all that was made in it, after
// each test.
class LayoutDrawingPathTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/kvx_layout_XXXXXX";
        ASSERT_NE(mkdtemp(tmpl), nullptr);
        root_ = tmpl;
        project_ = std::wstring(root_.begin(), root_.end());
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    static void Touch(const std::wstring& path) {
        // CREATE_NEW fails on an existing file, so Touch also proves that the proposed name was
        // free.
        HANDLE h = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        ASSERT_NE(h, INVALID_HANDLE_VALUE);
        CloseHandle(h);
    }

    std::string root_;
    std::wstring project_;
};

TEST_F(LayoutDrawingPathTest, ProjectBeamFolderThenNumberedWhileTaken) {
    LayoutPathResult r = LayoutDrawingPath(project_, L"", L"F1", L"KL2");
    ASSERT_EQ(r.status, LayoutPathStatus::Ok);
    EXPECT_EQ(r.folder, project_ + L"\\梁\\");
    EXPECT_EQ(r.path, project_ + L"\\梁\\F1-KL2.dwg");
    // Asking for the path also creates the 梁 folder.
    EXPECT_NE(GetFileAttributesW(r.folder.c_str()), INVALID_FILE_ATTRIBUTES);
    Touch(r.path);
    r = LayoutDrawingPath(project_, L"", L"F1", L"KL2");
    EXPECT_EQ(r.path, project_ + L"\\梁\\F1-KL2_1.dwg");
    Touch(r.path);
    r = LayoutDrawingPath(project_, L"", L"F1", L"KL2");
    EXPECT_EQ(r.path, project_ + L"\\梁\\F1-KL2_2.dwg");
}

TEST_F(LayoutDrawingPathTest, TheLastPickedFolderWins) {
    // The picked folder ends in its separator and is used as it stands, without a 梁 folder below
    // it.
    const std::wstring picked = project_ + L"\\";
    const LayoutPathResult r = LayoutDrawingPath(project_, picked, L"F1", L"梁排布图");
    ASSERT_EQ(r.status, LayoutPathStatus::Ok);
    EXPECT_EQ(r.path, picked + L"F1-梁排布图.dwg");
}

TEST_F(LayoutDrawingPathTest, NamesStayInsideTheFolder) {
    // Separators, dots of a parent step and control characters each become one underscore: the six
    // characters of ../../ give six.
    const struct {
        const wchar_t* floor;
        const wchar_t* name;
        const wchar_t* file;
    } cases[] = {
        {L"F1", L"../../x", L"F1-______x.dwg"},
        {L"a/b", L"KL\\1", L"a_b-KL_1.dwg"},
        {L"..", L"KL1", L"__-KL1.dwg"},
        {L"F\t1", L"K\nL", L"F_1-K_L.dwg"},
    };
    for (const auto& c : cases) {
        const LayoutPathResult r = LayoutDrawingPath(project_, L"", c.floor, c.name);
        ASSERT_EQ(r.status, LayoutPathStatus::Ok) << c.file;
        EXPECT_EQ(r.path, r.folder + c.file);
    }
}

TEST_F(LayoutDrawingPathTest, FailuresAreReported) {
    EXPECT_EQ(LayoutDrawingPath(L"IP:10.0.0.1\\p", L"", L"F1", L"KL1").status, LayoutPathStatus::NetworkProject);
    // Only one level is made: a project folder that is itself missing leaves no folder.
    EXPECT_EQ(LayoutDrawingPath(project_ + L"\\missing", L"", L"F1", L"KL1").status,
              LayoutPathStatus::FolderNotMade);
    // 300 characters push the path over the limit, and the last check shows that this is found
    // before the 梁 folder is created.
    const std::wstring longName(300, L'K');
    const LayoutPathResult r = LayoutDrawingPath(project_, L"", L"F1", longName);
    EXPECT_EQ(r.status, LayoutPathStatus::PathTooLong);
    EXPECT_EQ(GetFileAttributesW((project_ + L"\\梁").c_str()), INVALID_FILE_ATTRIBUTES); // nothing made
}

} // namespace
} // namespace korvath
