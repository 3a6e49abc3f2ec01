// The project header: what is accepted, what is rewritten, and the bytes written.
#include <gtest/gtest.h>

#include <string>

#include "host/project/project_header.h"
#include "host/project/tests/project_fixture.h"
#include "host/shell/release_date.h"

namespace {

// The bytes are a std::string so that a case can hold bytes that are not text; what names the case
// when it fails.
struct HeaderCase {
    const char* what;
    std::string bytes;
    ProjectHeaderCheck expected;
};

// The default release equals the date that GetReleaseDate is expected to return further down, so
// the two change together.
ProjectHeaderCheck Check(const std::string& bytes, const std::string& release = "2025.12.01") {
    return CheckProjectHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), release);
}

TEST(ProjectHeaderTest, AcceptanceFollowsTheFormatDigitAndTheDate) {
    // Counting from 0, bytes 0 to 6 are the magic "BUILD00", byte 7 is the format digit, byte 8 is
    // skipped and bytes 9 to 18 are the date. A digit below '2' means a rewrite with no look at
    // the date, so eight bytes are enough. From '2' up the date decides: the same one is current,
    // another well-formed one is rewritten, and a malformed or cut one is invalid. Byte 0x80 read
    // as signed is -128, hence below '2'.
    const HeaderCase cases[] = {
        {"this release", "BUILD002-2025.12.01", ProjectHeaderCheck::kCurrent},
        {"byte 8 is not examined", "BUILD002x2025.12.01", ProjectHeaderCheck::kCurrent},
        {"another release", "BUILD002-2024.03.15", ProjectHeaderCheck::kRewrite},
        {"a later format of this date", "BUILD009-2025.12.01", ProjectHeaderCheck::kCurrent},
        {"older format '1', whatever follows", "BUILD001", ProjectHeaderCheck::kRewrite},
        {"older format '0' with rubbish", std::string("BUILD000\xff\x01garbage", 16), ProjectHeaderCheck::kRewrite},
        {"a high byte is a negative format digit", "BUILD00\x80", ProjectHeaderCheck::kRewrite},
        {"seven bytes", "BUILD00", ProjectHeaderCheck::kInvalid},
        {"empty", "", ProjectHeaderCheck::kInvalid},
        {"wrong case", "build002-2025.12.01", ProjectHeaderCheck::kInvalid},
        {"another magic", "RARO002-2025.12.01", ProjectHeaderCheck::kInvalid},
        {"malformed date", "BUILD002-2025-12-01", ProjectHeaderCheck::kInvalid},
        {"letters in the date", "BUILD002-2025.1a.01", ProjectHeaderCheck::kInvalid},
        {"ends inside the date", "BUILD002-2025.12.0", ProjectHeaderCheck::kInvalid},
        {"ends before the date", "BUILD002-", ProjectHeaderCheck::kInvalid},
        {"more after the header", "BUILD002-2025.12.01 and more", ProjectHeaderCheck::kCurrent},
    };
    for (const HeaderCase& c : cases)
        EXPECT_EQ(Check(c.bytes), c.expected) << c.what;
}

TEST(ProjectHeaderTest, AProgramDateThatDoesNotParseAcceptsOnlyOlderHeaders) {
    EXPECT_EQ(Check("BUILD002-2025.12.01", "2025.12"), ProjectHeaderCheck::kInvalid);
    EXPECT_EQ(Check("BUILD002-2025.12.01", ""), ProjectHeaderCheck::kInvalid);
    // The format digit is judged before either date, so '1' leads to a rewrite even with an empty
    // release.
    EXPECT_EQ(Check("BUILD001", ""), ProjectHeaderCheck::kRewrite);
}

TEST(ProjectHeaderTest, OnlyTheFirstHundredBytesAreLookedAt) {
    std::string bytes(200, 'x');
    // Nineteen bytes replace nineteen, so the size stays 200 and the header is followed by 181
    // bytes of 'x'.
    bytes.replace(0, 19, "BUILD002-2025.12.01");
    EXPECT_EQ(CheckProjectHeader(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size(), "2025.12.01"),
              ProjectHeaderCheck::kCurrent);
    // A null pointer is allowed with a length of 0 and counts as an empty header.
    EXPECT_EQ(CheckProjectHeader(nullptr, 0, "2025.12.01"), ProjectHeaderCheck::kInvalid);
}

TEST(ProjectHeaderTest, TheHeaderWrittenIsNineteenBytesOfThisRelease) {
    // Checked first because WriteProjectHeader takes no date, and the file below is expected to
    // carry this one.
    EXPECT_EQ(GetReleaseDate(), "2025.12.01");
    EXPECT_EQ(ProjectHeaderBytes("2025.12.01"), "BUILD002-2025.12.01");
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("quarnel_header_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path path = folder / projecttest::PathOf(L"工程.zaz");
    // The old content has 37 bytes, more than the 19 to be written, so a write that did not
    // shorten the file would leave a tail and fail the comparison.
    projecttest::WriteBytes(path, "BUILD001 old header of another length");
    ASSERT_TRUE(WriteProjectHeader(projecttest::Wide(path).c_str()));
    EXPECT_EQ(projecttest::ReadBytes(path), "BUILD002-2025.12.01");
    EXPECT_EQ(Check(projecttest::ReadBytes(path)), ProjectHeaderCheck::kCurrent);
    // Nothing is left beside it.
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder))
        ++files;
    // Counts the whole folder, so a temporary file left by the write would make it 2.
    EXPECT_EQ(files, 1);
    std::filesystem::remove_all(folder);
}

TEST(ProjectHeaderTest, AHeaderThatCannotBeWrittenSaysSo) {
    // A folder in the header's place cannot be replaced by a file.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "quarnel_header_blocked";
    // The folder's name is fixed, so what an interrupted run left is cleared first.
    std::filesystem::remove_all(folder);
    const std::filesystem::path path = folder / projecttest::PathOf(L"工程.zaz");
    // Creating "inside" makes the header's own path a folder that is not empty, so neither a
    // rename over it nor a plain remove can clear the way. The write must report false and leave
    // the folder's content in place.
    std::filesystem::create_directories(path / "inside");
    EXPECT_FALSE(WriteProjectHeader(projecttest::Wide(path).c_str()));
    EXPECT_TRUE(std::filesystem::is_directory(path / "inside"));
    std::filesystem::remove_all(folder);
}

} // namespace
