// The frame of the per-building table files: its bytes, what a newer file or list does, and
// how a file without the magic is handed back for its older form.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <vector>

#include "plugins/durvane/common/building_lists_file.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

struct Row {
    std::int32_t value = -1;
    void Write(sys::WriteStream& s) const { s.WriteInt32(value); }
    void Read(sys::ReadStream& s) { value = s.ReadInt32(); }
};

using Table = std::map<std::uint64_t, std::vector<Row>>;

constexpr BuildingListsFrame kFrame{{'T', 'E', 'S', 'T'}, 2, 3};

std::vector<std::uint8_t> Bytes(const sys::FileStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(sys::FileStream& s, const std::vector<std::uint8_t>& bytes) {
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
}

TEST(BuildingListsFile, TheFrameHoldsMagicVersionsAndEachBuildingsRowsInAscendingIds) {
    const Table table{{9, {Row{7}}}, {2, {}}};
    sys::FileStream s;
    WriteBuildingLists(table, s, kFrame);
    const std::vector<std::uint8_t> expected{
        'T', 'E', 'S', 'T', 2, 2, 0,            // magic, file version, two buildings
        2, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0,       // building 2: list version 3, no rows
        9, 0, 0, 0, 0, 0, 0, 0, 3, 1, 0, 7, 0, 0, 0, // building 9: one row of 7
    };
    EXPECT_EQ(Bytes(s), expected);

    sys::FileStream in;
    Load(in, expected);
    Table back{{9, {Row{1}, Row{2}, Row{3}}}}; // a longer list is cut to what the file holds
    ASSERT_TRUE(ReadBuildingLists(back, in, kFrame));
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(back[2].empty());
    ASSERT_EQ(back[9].size(), 1u);
    EXPECT_EQ(back[9][0].value, 7);
}

// A file is read whole or refused with its reason.
TEST(BuildingListsFile, ANewerFileOrListThrowsAndAnotherMagicIsHandedBackAtTheStart) {
    struct Case {
        const char* what;
        std::size_t at; // the byte changed, or the size kept for a cut, or past the end to add bytes
        std::uint8_t value;
        const wchar_t* reason; // null: read
    };
    // File version at byte 4, the building count at 5, the first list's version at byte 15 and
    // its row count at 16: 22 bytes.
    const Case cases[] = {
        {"a newer file", 4, 3, sys::kDamageNewerVersion},
        {"a newer list", 15, 4, sys::kDamageNewerVersion},
        {"an older file", 4, 1, nullptr},
        {"an older list", 15, 0, nullptr},
        {"more buildings than bytes", 6, 1, sys::kDamageCountPastEnd},
        {"more rows than bytes", 16, 7, sys::kDamageCountPastEnd},
        {"cut inside its row", 20, 0, sys::kDamageCutShort},
        {"bytes after its last list", 22, 0, sys::kDamageTrailingBytes},
    };
    sys::FileStream s;
    WriteBuildingLists(Table{{5, {Row{4}}}}, s, kFrame);
    ASSERT_EQ(s.Size(), 22u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::uint8_t> bytes = Bytes(s);
        if (c.what[0] == 'c') bytes.resize(c.at);
        else if (c.at >= bytes.size()) bytes.push_back(c.value);
        else bytes[c.at] = c.value;
        sys::FileStream in;
        Load(in, bytes);
        Table t;
        const wchar_t* reason = nullptr;
        bool read = false;
        try {
            read = ReadBuildingLists(t, in, kFrame);
        } catch (...) {
            reason = sys::CaughtDamageReason(in);
        }
        EXPECT_EQ(read, c.reason == nullptr);
        if (c.reason != nullptr) EXPECT_STREQ(reason, c.reason);
    }
    std::vector<std::uint8_t> other = Bytes(s);
    other[0] = 'X';
    sys::FileStream in;
    Load(in, other);
    Table t;
    EXPECT_FALSE(ReadBuildingLists(t, in, kFrame));
    EXPECT_TRUE(t.empty());
    EXPECT_EQ(in.ReadByte(), 'X');
}

} // namespace
} // namespace durvane
