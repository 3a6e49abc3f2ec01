// The single slab bar of older model files: its record in every version it takes, the bar of
// no length, a newer record refused and the bar kept, comparison and drawing colours.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zban_steel2.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

std::vector<std::uint8_t> Bytes(const sys::FileStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// A record of the version, 2 pieces, selection −1, a colour with a top byte.
std::vector<std::uint8_t> Record(std::uint8_t version, std::uint64_t colour = 0x0000FF00u) {
    sys::FileStream s;
    s.WriteByte(version);
    // The kind follows the version byte, while the lower level, also held from version 4, goes at
    // the very end, so the order of these writes matters.
    if (version >= 4) s.WriteByte(1);
    s.WritePoint2d({1000, 2000});
    // Three float pairs, each an offset from the point above: (3000, 0) about (1000, 2000) gives
    // (4000, 2000).
    s.WriteFloat(3000);
    s.WriteFloat(0);
    s.WriteFloat(0);
    s.WriteFloat(4000);
    s.WriteFloat(3000);
    s.WriteFloat(4000);
    s.WriteDouble(-15);
    s.WriteWString(L"C10@200");
    s.WriteInt16(100);
    s.WriteInt32(15);
    s.WriteUInt64(77);
    s.WriteUInt64(colour);
    s.WriteInt32(2);
    s.WriteInt32(0);
    s.WriteInt32(150);
    s.WriteInt32(0);
    if (version >= 1) s.WriteWString(L"@200");
    if (version >= 2) {
        s.WriteInt16(-1);
        // The reader takes this many pieces, so it must match the loop; a piece is 16 bytes, or 17
        // with its mark.
        s.WriteUInt16(2);
        for (int i = 0; i < 2; ++i) {
            s.WriteInt32(1);
            s.WriteInt32(0);
            s.WriteInt32(2000);
            s.WriteInt32(0);
            if (version >= 5) s.WriteByte(1);
        }
    }
    if (version >= 3) s.WriteInt16(50);
    if (version >= 4) s.WriteInt16(-40);
    return Bytes(s);
}

void Load(const std::vector<std::uint8_t>& bytes, ZBanSteel2& bar) {
    sys::FileStream s;
    // The qualified name calls the base class's Write whatever FileStream declares; without the
    // rewind after it, Read would start at the end.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

std::vector<std::uint8_t> Saved(const ZBanSteel2& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s);
}

TEST(SingleSlabBar, Version5RoundTrips) {
    ZBanSteel2 bar;
    Load(Record(5), bar);
    EXPECT_EQ(bar.run.kind, 1);
    EXPECT_EQ(bar.run.count, 15);
    EXPECT_EQ(bar.run.selection, -1);
    EXPECT_EQ(bar.run.lowerLevel, -40);
    ASSERT_EQ(bar.run.pieces.size(), 2u);
    EXPECT_TRUE(bar.run.pieces[1].marked);
    EXPECT_EQ(bar.OwnerId(), 77u);
    // Comparing whole records also covers fields not checked above, such as the corner offsets and
    // the spacing text.
    EXPECT_EQ(Saved(bar), Record(5));
}

// Fields a record lacks must come out as defaults: version 3 holds the length step 50, but its
// kind and lower level read as 0.
TEST(SingleSlabBar, OlderVersionsReadWhatTheyHold) {
    ZBanSteel2 v3;
    Load(Record(3), v3);
    EXPECT_EQ(v3.run.kind, 0) << "no kind before version 4";
    EXPECT_EQ(v3.run.lowerLevel, 0);
    EXPECT_EQ(v3.run.lengthStep, 50);
    ZBanSteel2 v4;
    Load(Record(4), v4);
    ASSERT_EQ(v4.run.pieces.size(), 2u);
    EXPECT_FALSE(v4.run.pieces[0].marked) << "no flags before version 5";
    ZBanSteel2 v0;
    Load(Record(0), v0);
    EXPECT_TRUE(v0.run.description.empty());
    EXPECT_TRUE(v0.run.pieces.empty());
}

TEST(SingleSlabBar, ABarOfNoLengthIsTheSingleByte10AndReadsEmpty) {
    ZBanSteel2 empty;
    EXPECT_EQ(Saved(empty), (std::vector<std::uint8_t>{10}));
    ZBanSteel2 bar;
    // The bar is filled first, so the lone byte 10 has to clear the old content.
    Load(Record(5), bar);
    Load({10}, bar);
    EXPECT_EQ(bar.run.kind, 0);
    EXPECT_EQ(bar.run.count, 0);
    EXPECT_EQ(Saved(bar), (std::vector<std::uint8_t>{10}));
}

TEST(SingleSlabBar, AnyOtherNewerVersionIsRefusedAndTheBarKept) {
    // 10 is left out because it marks the empty bar; only the first byte changes, so the refusal
    // rests on the version alone.
    for (std::uint8_t version : {6, 9, 11, 255}) {
        ZBanSteel2 bar;
        Load(Record(5), bar);
        auto newer = Record(5);
        newer[0] = version;
        EXPECT_THROW(Load(newer, bar), const char*) << int(version);
        EXPECT_EQ(Saved(bar), Record(5)) << "never saved back empty: " << int(version);
    }
    ZBanSteel2 bar;
    Load(Record(5), bar);
    auto cut = Record(5);
    // The length step and lower level take the last four bytes, so the data now ends inside the
    // step, after the pieces.
    cut.resize(cut.size() - 3);
    EXPECT_THROW(Load(cut, bar), const char*);
    EXPECT_EQ(Saved(bar), Record(5));
}

TEST(SingleSlabBar, TheColoursTopByteIsNotStored) {
    ZBanSteel2 bar;
    Load(Record(5, 0xAB00FF00u), bar);
    EXPECT_EQ(bar.GetColor().Value() & 0xFFFFFFu, 0x00FF00u);
    // The colour field has 64 bits, yet 0xAB00FF00 is written back as 0x0000FF00.
    EXPECT_EQ(Saved(bar), Record(5, 0x0000FF00u));
}

TEST(SingleSlabBar, DrawsInItsColourCyanWhenBlackRedInMode2) {
    ZBanSteel2 bar;
    Load(Record(5, 0x000010u), bar);
    const auto firstPen = [&bar](int mode) {
        drawtest::RecordingSink sink;
        bar.WorldDraw(&sink, mode);
        EXPECT_FALSE(sink.CallsOf("DrawTube").empty());
        return sink.CallsOf("SetColor").at(0).args;
    };
    // Red is the lowest byte, so 0x000010 gives (16, 0, 0): nearly black is still drawn as itself,
    // while 0 below turns cyan.
    EXPECT_EQ(firstPen(0), (std::vector<double>{16, 0, 0}));
    EXPECT_EQ(firstPen(2), (std::vector<double>{255, 0, 0}));
    bar.SetColor(sys::Color(0u));
    EXPECT_EQ(firstPen(0), (std::vector<double>{0, 255, 255}));
}

TEST(SingleSlabBar, ACloneIsEqual) {
    ZBanSteel2 bar;
    Load(Record(5), bar);
    std::unique_ptr<sys::HandledObject> copy(bar.Clone(nullptr));
    EXPECT_TRUE(bar.IsEqual(copy.get()));
    // One changed field, 50 to 10, must be enough to differ; a copy sharing its run with the
    // original would still compare equal.
    static_cast<ZBanSteel2*>(copy.get())->run.lengthStep = 10;
    EXPECT_FALSE(bar.IsEqual(copy.get()));
    EXPECT_FALSE(bar.IsEqual(nullptr));
}

} // namespace
} // namespace gravik
