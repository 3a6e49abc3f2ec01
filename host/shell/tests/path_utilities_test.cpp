// The host's small utilities: file-name parts, name validation, text equality, file size,
// the program folder, the image encoder lookup and the screen scale.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>

#include <filesystem>
#include <fstream>
#include <string>

#include "host/shell/dpi_scale.h"
#include "host/shell/image_encoder.h"
#include "host/shell/path_utilities.h"
#include "platform/windows.h"
#include "platform/wm/inject.h"

namespace {

// Checks small functions that do not depend on one another, mostly with tables of input and
// expected answer. Where the answer depends on the machine, as with the program folder and the
// screen scale, the expected value is taken from the system at run time. The tests share no data
// and can run in any order.
TEST(PathUtilitiesTest, FileTitleAndFolder) {
    struct Case {
        const wchar_t* path;
        const wchar_t* title;
        const wchar_t* titleWithExtension;
        const wchar_t* folder;
    };
    // Either slash separates, and the last one of either kind counts. Only the last dot starts the
    // extension, and a dot in a folder name does not. The folder keeps its closing separator, so
    // folder plus full name gives the path back, except for a bare name.
    const Case cases[] = {
        {L"D:\\工程\\楼层\\一层.v2.raro", L"一层.v2", L"一层.v2.raro", L"D:\\工程\\楼层\\"},
        {L"/home/u/图纸/B.dwg", L"B", L"B.dwg", L"/home/u/图纸/"},
        {L"mixed\\a/b.c", L"b", L"b.c", L"mixed\\a/"},
        {L"plain.txt", L"plain", L"plain.txt", L"plain.txt"}, // a bare name is its own folder
        {L"folder.d\\noext", L"noext", L"noext", L"folder.d\\"},
        {L"ends\\", L"", L"", L"ends\\"},
        {L"", L"", L"", L""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GetFileTitleFromPath(c.path, false), c.title) << c.path;
        EXPECT_EQ(GetFileTitleFromPath(c.path, true), c.titleWithExtension) << c.path;
        EXPECT_EQ(GetFolderOfPath(c.path), c.folder) << c.path;
    }
}

TEST(PathUtilitiesTest, InvalidFileNameCharacters) {
    struct Case {
        const wchar_t* text;
        wchar_t found;
    };
    const Case cases[] = {
        {L"一层平面", 0}, {L"a?b", L'?'}, {L"x:y*z", L':'}, {L"tab\there", L'\t'}, {L"q\"", L'"'},
        {L"<a>", L'<'},   {L"a|b", L'|'}, {L"a/b", L'/'},   {L"a\\b", L'\\'},      {L"", 0},
        {L"\x1F", 0x1F},  {L"ok.dwg", 0},
    };
    // The answer is the first bad character in reading order: "x:y*z" gives ':' and not '*'. Zero
    // means none was found, which also covers empty and null text.
    for (const Case& c : cases) EXPECT_EQ(FindInvalidFileNameChar(c.text), c.found) << c.text;
    EXPECT_EQ(FindInvalidFileNameChar(nullptr), 0);
}

TEST(PathUtilitiesTest, WideTextEquality) {
    EXPECT_TRUE(WideTextEquals(L"梁", L"梁"));
    EXPECT_FALSE(WideTextEquals(L"梁", L"梁 "));
    EXPECT_FALSE(WideTextEquals(L"a", L"A"));
    // Null equals only null; an empty text is a different value.
    EXPECT_TRUE(WideTextEquals(nullptr, nullptr));
    EXPECT_FALSE(WideTextEquals(nullptr, L""));
    EXPECT_FALSE(WideTextEquals(L"", nullptr));
}

TEST(PathUtilitiesTest, FileSize) {
    // The process id keeps test runs at the same time from sharing a file.
    const auto path = std::filesystem::temp_directory_path() / ("host_size_" + std::to_string(::getpid()));
    // The stream is a temporary, so it is flushed and closed at the end of this statement, before
    // the size is read.
    std::ofstream(path, std::ios::binary) << std::string(1234, 'x');
    EXPECT_EQ(GetFileSizeOf(path.wstring().c_str()), 1234);
    std::filesystem::remove(path);
    // A missing file answers 0, so a size of 0 does not show that the file exists.
    EXPECT_EQ(GetFileSizeOf(path.wstring().c_str()), 0);
    EXPECT_EQ(GetFileSizeOf(std::filesystem::temp_directory_path().wstring().c_str()), 0) << "a folder";
}

TEST(PathUtilitiesTest, ProgramFolder) {
    std::wstring folder;
    GetProgramFolder(folder);
    // Compared as paths, where a closing separator would count as a difference, so the folder must
    // come without one.
    EXPECT_EQ(std::filesystem::path(folder), std::filesystem::canonical("/proc/self/exe").parent_path());
}

TEST(PathUtilitiesTest, ImageEncoderByExactMimeType) {
    CLSID png{}, none{};
    const int index = GetImageEncoderClsid(L"image/png", &png);
    EXPECT_GE(index, 0);
    // png started as all zeros, so any difference shows that the identifier was written.
    EXPECT_NE(std::memcmp(&png, &none, sizeof(CLSID)), 0);
    CLSID untouched{};
    EXPECT_EQ(GetImageEncoderClsid(L"image/PNG", &untouched), -1);
    EXPECT_EQ(GetImageEncoderClsid(L"image/webp", &untouched), -1);
    EXPECT_EQ(std::memcmp(&untouched, &none, sizeof(CLSID)), 0);
    // Comes after the check on untouched, because this call succeeds and may fill it.
    EXPECT_NE(GetImageEncoderClsid(L"image/jpeg", &untouched), index);
}

TEST(PathUtilitiesTest, ScreenScale) {
    ASSERT_TRUE(PlatformUseNullDriver());
    HDC dc = CreateCompatibleDC(nullptr);
    // 96 dots per inch is scale 1, so 144 would give 1.5.
    const float expected = static_cast<float>(GetDeviceCaps(dc, LOGPIXELSX)) / 96.0f;
    DeleteDC(dc);
    EXPECT_FLOAT_EQ(GetDpiScale(), expected);
}

} // namespace
