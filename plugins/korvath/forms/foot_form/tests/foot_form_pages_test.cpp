// The isolated-footing form's pages: box edits, the record a placement takes, and the page
// records kept in the project's foundation settings while the rest of the file survives.
#include "plugins/korvath/forms/foot_form/foot_form_pages.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/korvath/foundation/foundation_settings.h"
#include "plugins/korvath/settings/foundation_settings_file.h"

namespace korvath {
namespace {

namespace fs = std::filesystem;

// Pins the mapping between tabs and section kinds in both directions. A kind without a page gives
// -1.
TEST(FootFormPages, TabsAndKinds) {
    EXPECT_EQ(FootFormPages::KindOfTab(1), FootingBlock::kSloped);
    EXPECT_EQ(FootFormPages::KindOfTab(2), FootingBlock::kStepped);
    EXPECT_EQ(FootFormPages::TabOfKind(FootingBlock::kStepped), 2);
    EXPECT_EQ(FootFormPages::TabOfKind(3), -1);
    EXPECT_STREQ(FootFormPages::TabText(1), L"坡形");
    FootFormPages pages;
    // A new set of pages must already hold a record of the right kind on every tab.
    for (int tab = 0; tab < FootFormPages::kPageCount; ++tab)
        EXPECT_EQ(pages.Page(tab).SectionKind(), FootFormPages::KindOfTab(tab)) << tab;
}

// The steps share one set of pages, so each expectation depends on the edits before it; reordering
// the rows changes the results.
TEST(FootFormPages, BoxEdits) {
    testing::HostFixture host;
    FootFormPages pages;
    const struct {
        int tab;
        const wchar_t* text;
        const wchar_t* shown;
    } sizes[] = {
        {0, L"1200x100x150", L"1200x200x200"},
        {0, L"1500x1500", L"1200x200x200"},
        {0, L"1400x1400x300+250", L"1400x1400x300"},
        {2, L"1400x1400x300+250", L"1400x1400x300+250"},
    };
    for (const auto& s : sizes)
        EXPECT_EQ(pages.EditSize(s.tab, s.text), s.shown) << s.text;

    // "xyz" does not read as bars, so the box goes back to the pair accepted just before it.
    const struct {
        const wchar_t* text;
        const wchar_t* shown;
    } bars[] = {
        {L"C10@200", L"C10@200"}, {L"C10@200 C8@150", L"C10@200 C8@150"}, {L"xyz", L"C10@200 C8@150"}};
    for (const auto& b : bars)
        EXPECT_EQ(pages.EditBars(0, b.text), b.shown) << b.text;

    EXPECT_EQ(pages.EditName(1, L"DJ-1+"), L"DJ-1+") << "a pattern stays a pattern";
    // A name of 300 characters is cut to the box's capacity.
    EXPECT_EQ(pages.EditName(0, std::wstring(300, L'J')).size(), FootFormPages::kBoxCapacity);

    // ReadPage builds a record from the texts passed to it. The last check finds page 2 still at
    // 1400x1400x300+250, the size left by the final row of the size table.
    const FootingParams placed =
        pages.ReadPage(FootingBlock::kStepped, L"J-7", L"C12@100", L"2000x1800x400+300");
    EXPECT_EQ(placed.name, L"J-7");
    EXPECT_EQ(placed.SizeText(), L"2000x1800x400+300");
    EXPECT_EQ(placed.BarsText(0), L"C12@100");
    EXPECT_EQ(pages.Page(2).SizeText(), L"1400x1400x300+250") << "the page record is unchanged";
}

// Gives each test an empty folder of its own, named by process id so that test processes running
// at the same time do not share a settings file.
class FootFormPagesFile : public ::testing::Test {
protected:
    FootFormPagesFile() {
        folder_ = fs::temp_directory_path() / ("korvath_foot_form_" + std::to_string(::getpid()));
        fs::create_directories(folder_);
        const std::string ascii = (folder_ / "settings.xml").string();
        // Widens the path character by character, which is right only for an ASCII path.
        path_ = std::wstring(ascii.begin(), ascii.end());
    }
    ~FootFormPagesFile() override {
        // The overload with an error code does not throw on a failed removal; an exception leaving
        // the destructor would end the whole test run.
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }
    fs::path folder_;
    std::wstring path_;
};

TEST_F(FootFormPagesFile, PagesGoBackIntoTheSettingsAndTheRestStays) {
    testing::HostFixture host;
    FoundationSettings stored;
    // The raft's grade belongs to no footing page, so it survives only if SaveFile keeps the
    // sections it does not edit.
    stored.raft.concreteGrade = 35;
    stored.steppedFooting.name = L"J-3";
    ASSERT_EQ(SaveFoundationSettingsFile(path_, stored), FoundationFileSave::kSaved);

    FootFormPages pages;
    pages.LoadFile(path_);
    EXPECT_EQ(pages.Page(2).name, L"J-3");
    pages.EditSize(0, L"1600x1500x400");
    pages.EditName(1, L"DJp-9");
    ASSERT_TRUE(pages.SaveFile(path_));

    FoundationSettings read;
    ASSERT_EQ(LoadFoundationSettingsFile(path_, &read), FoundationSettingsLoad::kLoaded);
    EXPECT_EQ(read.raft.concreteGrade, 35) << "other sections keep what the file held";
    EXPECT_EQ(read.rectangularFooting.SizeText(), L"1600x1500x400");
    EXPECT_EQ(read.slopedFooting.name, L"DJp-9");
    // The stepped page was loaded but not edited, and must be written back with the name it had.
    EXPECT_EQ(read.steppedFooting.name, L"J-3");

    // A second set of pages reads the file afresh, so the comparison covers the whole record and
    // not just its size text.
    FootFormPages reopened;
    reopened.LoadFile(path_);
    EXPECT_TRUE(reopened.Page(0).Equals(pages.Page(0)));
}

TEST_F(FootFormPagesFile, ADamagedFileIsKeptAsideBeforeThePagesAreWritten) {
    testing::HostFixture host;
    // The text breaks off inside an open tag and cannot be parsed as XML. The temporary stream
    // closes at the end of this statement, so the bytes are in the file before LoadFile reads it.
    std::ofstream(folder_ / "settings.xml", std::ios::binary) << "<设置><筏板 ";
    FootFormPages pages;
    pages.LoadFile(path_);
    // A file that cannot be read leaves the page at the defaults of its kind.
    EXPECT_EQ(pages.Page(0).SizeText(), FootingParams::ForKind(FootingBlock::kRectangular).SizeText());
    EXPECT_TRUE(pages.SaveFile(path_));
    std::ifstream aside(folder_ / "settings.xml.damaged", std::ios::binary);
    ASSERT_TRUE(aside.good());
    // The copy set aside must hold the same bytes as the damaged file, so its content is not lost
    // when the pages are saved.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "<设置><筏板 ");
}

} // namespace
} // namespace korvath
