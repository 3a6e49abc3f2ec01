// The hidden-beam stirrup bar of older model files: its record in the current and the old
// layout, a newer one refused and the row kept, comparison, drawing and rebar-list answers.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/gravik/bars/zgujin_steel.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

std::vector<std::uint8_t> ZgujinSteelBytes(const sys::FileStream& s) {
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The defaults build the record that Read expects from a current file, field by field in Write's
// order. The version argument alters only the first byte, so Current(4, 1) has a well-formed body
// and can be refused for its version alone.
std::vector<std::uint8_t> Current(std::uint8_t version = 3, std::int32_t count = 12) {
    sys::FileStream s;
    s.WriteByte(version);
    s.WriteInt32(count);
    s.WriteWString(L"C8@200");
    s.WritePoint2d({1000, 2000});
    s.WriteDouble(-30);
    s.WriteVector2d({1, 0});
    s.WriteInt32(170);
    s.WriteInt32(150);
    s.WriteInt32(2);
    s.WriteInt32(2);
    s.WriteInt32(7);
    s.WriteUInt64(0);
    s.WriteWString(L"@200");
    return ZgujinSteelBytes(s);
}

// A version 2 record, where the point and vector surround the spec, the sizes take 64 bits each
// and the count comes near the end. The position values differ from zero, so any that leaked into
// the row would show.
std::vector<std::uint8_t> Old() {
    sys::FileStream s;
    s.WriteByte(2);
    s.WritePoint3d({5, 6, 7});
    s.WriteWString(L"C10@150");
    s.WriteVector2d({0, 1});
    // This count must match the three ints that follow. Read uses it to step over them, and a
    // wrong number would shift every later field.
    s.WriteUInt32(3);
    for (int i = 0; i < 3; ++i) s.WriteInt32(99);
    // Bit 32 is set on purpose: narrowing to 32 bits must leave 0xAA, or 170.
    s.WriteUInt64(0x1'0000'00AAull);
    s.WriteUInt64(0xBBull);
    s.WriteInt32(2);
    s.WriteInt32(2);
    s.WriteUInt64(0x00FF00ull);
    s.WriteWString(L"@150");
    s.WriteInt32(9);
    s.WriteInt32(4);
    return ZgujinSteelBytes(s);
}

// The bytes go in raw, with no length or type added. Writing leaves the position at the end, hence
// the rewind before Read. Whatever Read throws passes on to the caller.
void ZgujinSteelLoad(const std::vector<std::uint8_t>& bytes, ZGuJinSteel& bar) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

TEST(StirrupBar, TheCurrentRecordRoundTrips) {
    ZGuJinSteel bar;
    ZgujinSteelLoad(Current(), bar);
    EXPECT_EQ(bar.row.count, 12);
    EXPECT_EQ(bar.row.spec.Spacing(), 200);
    EXPECT_EQ(bar.row.base, sys::Point2d(1000, 2000));
    EXPECT_EQ(bar.row.elevation, -30);
    EXPECT_EQ(bar.row.reserved, 7);
    sys::FileStream out;
    bar.Write(&out);
    // Comparing whole records also covers the fields not checked one by one above.
    EXPECT_EQ(ZgujinSteelBytes(out), Current());
}

TEST(StirrupBar, TheOldLayoutKeepsSizesAndCountButNoPosition) {
    ZGuJinSteel bar;
    ZgujinSteelLoad(Old(), bar);
    EXPECT_EQ(bar.row.height, 0xAA) << "the low 32 bits";
    EXPECT_EQ(bar.row.width, 0xBB);
    EXPECT_EQ(bar.row.spec.Spacing(), 150);
    EXPECT_EQ(bar.row.count, 9);
    EXPECT_EQ(bar.row.reserved, 4);
    EXPECT_EQ(bar.row.description, L"@150");
    EXPECT_EQ(bar.GetColor().Value(), 0x00FF00u);
    EXPECT_EQ(bar.row.base, sys::Point2d(0, 0));
    drawtest::RecordingSink sink;
    bar.WorldDraw(&sink, 0);
    const auto moves = sink.CallsOf("Translate");
    ASSERT_FALSE(moves.empty());
    EXPECT_EQ(moves[0].args, (std::vector<double>{0, 0, 0})) << "drawn at the floor origin";
}

TEST(StirrupBar, ANewerRecordIsRefusedAndTheRowKept) {
    ZGuJinSteel bar;
    ZgujinSteelLoad(Current(), bar);
    // A thrown wide literal is caught as const wchar_t*. The refused record carries count 1, so a
    // count still at 12 shows that nothing was taken from it.
    EXPECT_THROW(ZgujinSteelLoad(Current(4, 1), bar), const wchar_t*);
    EXPECT_EQ(bar.row.count, 12);
    // Cut part-way: the stream's own error, the row unchanged.
    auto cut = Current(3, 1);
    cut.resize(cut.size() - 6);
    EXPECT_ANY_THROW(ZgujinSteelLoad(cut, bar));
    EXPECT_EQ(bar.row.count, 12);
}

TEST(StirrupBar, ColoursAndCount0) {
    ZGuJinSteel bar;
    ZgujinSteelLoad(Current(3, 0), bar);
    drawtest::RecordingSink empty;
    bar.WorldDraw(&empty, 0);
    EXPECT_TRUE(empty.strips.empty()) << "count 0 draws no ring";
    sys::FileStream out;
    bar.Write(&out);
    // A row of count 0 is still saved in full.
    EXPECT_EQ(ZgujinSteelBytes(out), Current(3, 0));

    ZgujinSteelLoad(Current(3, 2), bar);
    // The first SetColor call is the bar's own choice of pen, made before the row is drawn.
    const auto firstPen = [&bar](int mode) {
        drawtest::RecordingSink sink;
        bar.WorldDraw(&sink, mode);
        return sink.CallsOf("SetColor").at(0).args;
    };
    EXPECT_EQ(firstPen(0), (std::vector<double>{0, 255, 255}));
    EXPECT_EQ(firstPen(2), (std::vector<double>{255, 0, 0}));
    // Red is the low byte of the colour value, so 0x10 gives 16, 0, 0 and replaces the cyan used
    // for colour 0.
    bar.SetColor(sys::Color(0x000010u));
    EXPECT_EQ(firstPen(0), (std::vector<double>{16, 0, 0}));
}

TEST(StirrupBar, EqualOnlyWhenEveryFieldIsAndListed) {
    ZGuJinSteel a;
    ZgujinSteelLoad(Current(), a);
    std::unique_ptr<sys::HandledObject> b(a.Clone(nullptr));
    EXPECT_TRUE(a.IsEqual(b.get()));
    static_cast<ZGuJinSteel*>(b.get())->row.reserved = 8;
    EXPECT_FALSE(a.IsEqual(b.get())) << "only reserved differs";
    EXPECT_FALSE(a.IsEqual(nullptr));
    std::uint16_t multiplier = 0;
    EXPECT_EQ(a.GetCount(&multiplier, 0), 12);
    EXPECT_EQ(multiplier, 1);
    EXPECT_EQ(a.Kind(), 0);
    // The preset text shows that CategoryText leaves its argument alone rather than clearing it.
    std::wstring category = L"x";
    a.CategoryText(&category);
    EXPECT_EQ(category, L"x");
}

} // namespace
} // namespace gravik
