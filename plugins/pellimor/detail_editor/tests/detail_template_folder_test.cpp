// The template folder of a detail library: listing, damaged files, names and saving.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/da_yang.h"
#include "plugins/pellimor/templates/detail_template_folder.h"
#include "plugins/pellimor/templates/library_drawings.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

namespace fs = std::filesystem;

// The unprivileged user a child process becomes to meet the folder's permissions.
constexpr uid_t kNobody = 65534;

// Runs the template folder against real files in a temporary directory: what is listed and loaded,
// what is skipped with a message, which names are refused and when a save fails. SetUp gives each
// test a fresh directory and TearDown deletes it. Tests fill it with raw bytes through Write,
// mostly records made by DetailBytes, or through SaveTemplate, and read it back with
// LoadTemplates, which gets Column as the factory for the details.
class TemplateFolder : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp replaces the X characters in place, so this has to be a writable array and not a
        // pointer to a literal.
        char pattern[] = "/tmp/detail_templates_XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
    }
    void TearDown() override {
        std::error_code ec;
        // The read-only test takes away the write permission, without which the entries could not
        // be deleted. The error code keeps both calls from throwing during clean-up.
        fs::permissions(dir_, fs::perms::owner_all, ec);
        fs::remove_all(dir_, ec);
    }

    // Ends in a slash, so a test can append a subfolder name directly.
    std::wstring Folder() const { return dir_.wstring() + L"/"; }

    void Write(const std::string& name, const std::vector<std::uint8_t>& bytes) const {
        std::ofstream out(dir_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    static std::vector<std::uint8_t> DetailBytes(bool withOutline) {
        ZhuDaYang detail;
        if (withOutline) {
            const sys::PolyVertex v[] = {{0, 0}, {600, 0}, {600, 600}, {0, 600}};
            auto outline = std::make_unique<BianKuang_Base>(v, 4);
            outline->OffsetEdges(40);
            detail.AddItem(std::move(outline));
        }
        sys::MemoryStream stream(1024);
        detail.Write(stream);
        // Copies the bytes out, as the stream's buffer ends with this function.
        return std::vector<std::uint8_t>(stream.Data(), stream.Data() + stream.Size());
    }

    static DetailTemplateFolder::NewDetail Column() {
        // The object is a column detail, but the pointer is returned as the base type.
        return [] { return std::unique_ptr<DaYang>(std::make_unique<ZhuDaYang>()); };
    }

    fs::path dir_;
};

TEST_F(TemplateFolder, ADetailWithAnOutlineIsListedByItsFileNameOthersAreNot) {
    Write("Square.dat", DetailBytes(true));
    Write("Empty.dat", DetailBytes(false));
    Write("Blank.dat", {});
    Write("Other.txt", DetailBytes(true));
    const DetailTemplateFolder folder(Folder());
    std::vector<std::wstring> messages;
    const auto templates = folder.LoadTemplates(Column(), messages);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].name, L"Square");
    EXPECT_NE(templates[0].detail->FirstOutline(), nullptr);
    // A detail without an outline and a zero-length file are left out silently, unlike the damaged
    // files of the next test.
    EXPECT_TRUE(messages.empty());
    // The listing goes by extension and does not look inside: Empty.dat and Blank.dat count,
    // Other.txt does not.
    EXPECT_EQ(folder.ListTemplateFiles().size(), 3u);
    EXPECT_TRUE(DetailTemplateFolder(Folder() + L"missing/").ListTemplateFiles().empty());
}

TEST_F(TemplateFolder, ADamagedOrTruncatedFileIsSkippedWithAMessage) {
    std::vector<std::uint8_t> whole = DetailBytes(true);
    Write("Good.dat", whole);
    // Keeps the first half of a valid record, so reading starts well and runs out of data.
    Write("Cut.dat", std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)));
    std::vector<std::uint8_t> newer = whole;
    newer[0] = 0xFF; // a version this program does not know
    Write("Newer.dat", newer);
    const DetailTemplateFolder folder(Folder());
    std::vector<std::wstring> messages;
    const auto templates = folder.LoadTemplates(Column(), messages);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].name, L"Good");
    ASSERT_EQ(messages.size(), 2u);
    // The test does not fix the order of the messages. Searching backwards from position 0 can
    // match only at the start, so each message must begin with its file's name.
    for (const std::wstring& m : messages)
        EXPECT_TRUE(m.rfind(L"Cut.dat", 0) == 0 || m.rfind(L"Newer.dat", 0) == 0);
}

TEST_F(TemplateFolder, NamesThatLeaveTheFolderOrAreEmptyAreRefused) {
    const DetailTemplateFolder folder(Folder());
    ZhuDaYang detail;
    // Two dots in a row are refused anywhere, even inside x..y.dat, and so is an extension with
    // nothing before it.
    for (const wchar_t* bad : {L"", L"a\\b.dat", L"a/b.dat", L"..", L"..dat", L"x..y.dat", L".dat"}) {
        EXPECT_FALSE(DetailTemplateFolder::IsValidTemplateName(bad)) << static_cast<const void*>(bad);
        EXPECT_FALSE(folder.SaveTemplate(detail, bad));
    }
    EXPECT_TRUE(DetailTemplateFolder::IsValidTemplateName(L"方柱.dat"));
    // Counts the directory's entries: the refused saves left nothing behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 0);
}

TEST_F(TemplateFolder, ADetailItsRecordCannotHoldIsNotSaved) {
    // A steel section of 65 536 points: one more than the record's 16-bit count holds.
    const DetailTemplateFolder folder(Folder());
    ZhuDaYang detail;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    detail.AddItem(std::make_unique<BianKuang_Base>(v, 4));
    detail.steelSections.push_back(std::vector<sys::Point2d>(0x10000, sys::Point2d(10, 10)));
    EXPECT_FALSE(folder.SaveTemplate(detail, L"Long.dat"));
    EXPECT_FALSE(fs::exists(dir_ / "Long.dat"));
    // 0xFFFF is 65 535, the largest 16-bit count, so the same detail now saves and the limit is
    // exact.
    detail.steelSections.back().resize(0xFFFF);
    EXPECT_TRUE(folder.SaveTemplate(detail, L"Long.dat"));
}

TEST_F(TemplateFolder, ASavedTemplateListsAgainAndASaveIntoAReadOnlyFolderFails) {
    const DetailTemplateFolder folder(Folder());
    ZhuDaYang detail;
    const sys::PolyVertex v[] = {{0, 0}, {400, 0}, {400, 400}, {0, 400}};
    auto outline = std::make_unique<BianKuang_Base>(v, 4);
    outline->OffsetEdges(40);
    detail.AddItem(std::move(outline));
    ASSERT_TRUE(folder.SaveTemplate(detail, L"Small.dat"));
    std::vector<std::wstring> messages;
    const auto templates = folder.LoadTemplates(Column(), messages);
    ASSERT_EQ(templates.size(), 1u);
    EXPECT_EQ(templates[0].name, L"Small");

    // A place the file cannot be written to, whoever runs the test.
    fs::create_directory(dir_ / "Blocked.dat");
    EXPECT_FALSE(folder.SaveTemplate(detail, L"Blocked.dat"));

    // Read-only for everyone; root ignores the bits, so as root the save runs in a child that
    // has become an ordinary user.
    fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                              fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    // Tries a new file and then an existing one; the result is false only if both fail. Small.dat
    // keeps its own permissions, so for its owner the refusal must come from the directory.
    const auto saves = [&] {
        return folder.SaveTemplate(detail, L"Other.dat") || folder.SaveTemplate(detail, L"Small.dat");
    };
    if (geteuid() != 0) {
        EXPECT_FALSE(saves());
    } else {
        // The child exits with 0 if both saves failed, 1 if one succeeded and 2 if it could not
        // change user. The group is changed first, because that is no longer permitted once root
        // is given up.
        EXPECT_EXIT(
            {
                if (setgid(kNobody) != 0 || setuid(kNobody) != 0)
                    _exit(2);
                _exit(saves() ? 1 : 0);
            },
            ::testing::ExitedWithCode(0), "");
    }
    EXPECT_FALSE(fs::exists(dir_ / "Other.dat"));
    std::vector<std::wstring> after;
    // Read and execute permission remain, so the folder can still be listed. The directory
    // Blocked.dat does not count as a template.
    const auto listed = folder.LoadTemplates(Column(), after);
    ASSERT_EQ(listed.size(), 1u) << "the template already there is untouched";
    EXPECT_EQ(listed[0].name, L"Small");
}

} // namespace
} // namespace pellimor
