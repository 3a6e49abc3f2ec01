/*
 * Checks how the foundation page form takes typed start distances, and how applying it carries
 * rows and distances into the module's shared options and the file named by filePath. Both tests
 * load the page before they touch it. The fixture copies the shared options before each test and
 * puts them back afterwards, because ApplyPage changes them for the whole process.
 */
#include "plugins/korvath/settings/foundation_page_form.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/settings/tests/settings_boxes.h"

namespace korvath {
namespace {

class FoundationPageFormTest : public ::testing::Test {
protected:
    void SetUp() override { saved_.Assign(FoundationOptionsOfModule()); }
    void TearDown() override { FoundationOptionsOfModule().Assign(saved_); }

private:
    FoundationOptions saved_;
};

TEST_F(FoundationPageFormTest, SketchStartDistancesTakeNumbersInRangeOrTrimmedTexts)
{
    SettingsBoxes boxes;
    FoundationPageForm page;
    page.LoadPage();
    page.SetStartDistanceText(1, L"10");
    EXPECT_EQ(page.GetStartDistanceText(1), L"10");
    // 5 lies under the range and the box stays at 10; further down, 400 leaves 300 in the same
    // way.
    page.SetStartDistanceText(1, L"5");
    EXPECT_EQ(page.GetStartDistanceText(1), L"10");
    page.SetStartDistanceText(1, L"25");
    page.SetStartDistanceText(2, L"300");
    page.SetStartDistanceText(2, L"400");
    EXPECT_EQ(page.GetStartDistanceText(2), L"300");
    EXPECT_TRUE(boxes.Take().empty()) << "5 and 400 held to the range without a word";
    page.SetStartDistanceText(3, L"  S/3  ");
    EXPECT_EQ(page.GetStartDistanceText(3), L"S/3");
    page.SetStartDistanceText(4, L"min(S/2,75)+1234567890");
    // Of the 22 characters typed only 14 stay.
    EXPECT_EQ(page.GetStartDistanceText(4).size(), 14u);
    // The page has no box 9: the write is dropped and the read gives an empty text.
    page.SetStartDistanceText(9, L"50");
    EXPECT_EQ(page.GetStartDistanceText(9), L"");
}

TEST_F(FoundationPageFormTest, ApplySavesTheFileAndAFailedSaveIsAnswered)
{
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "set74_foundation_page";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    FoundationPageForm page;
    page.filePath = (dir / "foundation.xml").wstring();
    page.LoadPage();
    // Stops here unless the rows exist, since row 0, the lap length, is indexed next.
    ASSERT_EQ(page.rows().size(), 12u);
    ASSERT_TRUE(page.rows()[0]->SetValue(L"1.2*lae"));
    page.SetStartDistanceText(1, L"120");
    ASSERT_TRUE(page.ApplyPage());
    EXPECT_EQ(std::wstring(FoundationOptionsOfModule().lapLength.GetString()), L"1.2*lae");
    EXPECT_EQ(std::wstring(FoundationOptionsOfModule().startDistanceFlat.GetString()), L"120");
    // Read from disk into a fresh object, so a value that reached only the module's options would
    // fail.
    FoundationOptions back;
    ASSERT_EQ(LoadFoundationOptionsFile(page.filePath, &back), FoundationFileLoad::kLoaded);
    EXPECT_EQ(std::wstring(back.lapLength.GetString()), L"1.2*lae");

    // A folder where the file should be: nothing can be written there.
    std::filesystem::create_directories(dir / "blocked.xml");
    page.filePath = (dir / "blocked.xml").wstring();
    EXPECT_FALSE(page.ApplyPage());
    std::filesystem::remove_all(dir);
}

} // namespace
} // namespace korvath
