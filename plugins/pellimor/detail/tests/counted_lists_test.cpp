// The u16-counted lists of the member records: object ids and items that write themselves.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/detail/item_records.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/stream/memory_stream.h"

namespace pellimor {
namespace {

// The smallest item the list templates can take: they need only SaveToStream and LoadFromStream.
// Its single int32 makes an item exactly 4 bytes, so the list sizes below can be worked out by
// hand.
struct CountedListsItem {
    std::int32_t value = 0;
    void SaveToStream(sys::WriteStream& stream) const { stream.WriteInt32(value); }
    void LoadFromStream(sys::ReadStream& stream) { value = stream.ReadInt32(); }
};

std::vector<std::uint8_t> CountedListsBytes(const sys::MemoryStream& stream) {
    return {stream.Data(), stream.Data() + stream.Size()};
}

TEST(CountedLists, IdsAreACountThenEightBytesEachAndReadBack) {
    sys::FileStream file;
    WriteIdList(file, {0x0102030405060708ULL, 9});
    // u16 2, then each id low byte first.
    const std::vector<std::uint8_t> bytes{2, 0, 8, 7, 6, 5, 4, 3, 2, 1, 9, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(CountedListsBytes(file), bytes);
    file.Seek(0);
    EXPECT_EQ(ReadIdList(file), (std::vector<std::uint64_t>{0x0102030405060708ULL, 9}));
}

TEST(CountedLists, ALongerListThanTheCountTellsIsRefused) {
    // 0xFFFF is the largest count a u16 holds; 0x10000 cut to 16 bits would become 0 and the list
    // would read back empty.
    EXPECT_EQ(RecordCount16(0xFFFF), 0xFFFF);
    EXPECT_THROW(RecordCount16(0x10000), const char*);
    sys::FileStream file;
    EXPECT_THROW(WriteItemList(file, std::vector<CountedListsItem>(0x10000)), const char*);
}

TEST(CountedLists, ItemsReadBackAndACountBeyondTheDataThrows) {
    sys::FileStream file;
    // 70000 does not fit 16 bits and -5 needs its sign, so a narrowed value would show.
    WriteItemList(file, std::vector<CountedListsItem>{{-5}, {70000}});
    EXPECT_EQ(CountedListsBytes(file).size(), 2u + 2 * 4);
    file.Seek(0);
    const std::vector<CountedListsItem> back = ReadItemList<CountedListsItem>(file);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].value, -5);
    EXPECT_EQ(back[1].value, 70000);

    // A count of 60000 over the data of one item.
    sys::FileStream cut;
    // The stream holds 2 + 4 = 6 bytes, so the second of the promised 60000 items already finds no
    // data.
    cut.WriteUInt16(60000);
    cut.WriteInt32(1);
    cut.Seek(0);
    EXPECT_THROW(ReadItemList<CountedListsItem>(cut), const char*);
}

} // namespace
} // namespace pellimor
