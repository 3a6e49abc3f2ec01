// The chair bar of older model files: its record in both versions, a newer one refused,
// comparison, its label and its rebar-list row.
#include <gtest/gtest.h>

#include "plugins/gravik/chairs/zma_deng_steel.h"
#include "tolvek/sys/draw/tests/recording_sink.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik {
namespace {

// Records are built field by field here, independently of the class's own Write, so the tests can
// check reading and writing against a fixed byte layout. Load feeds such bytes to a bar, and the
// tests then look at its fields, its drawn label or the bytes it saves. The order and width of the
// fields must match what Read expects: the height takes 16 bits, the count 32, and the three
// position doubles follow only when asked for.
std::vector<std::uint8_t> Record(int version, bool withPosition) {
    sys::FileStream s;
    s.WriteByte(version);
    s.WriteWString(L"马凳");
    s.WriteWString(L"C8");
    s.WriteInt16(80);
    s.WriteInt32(35);
    s.WriteWString(L"600x600矩");
    s.WriteUInt64(0xC2FF0000u);
    if (withPosition) {
        s.WriteDouble(100);
        s.WriteDouble(200);
        s.WriteDouble(300);
    }
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

// The stream stands at its end after the write, so it must go back to 0 before Read. An exception
// from Read passes through to the caller, which the refusal check relies on.
void Load(const std::vector<std::uint8_t>& bytes, ZMaDengSteel& bar) {
    sys::FileStream s;
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

TEST(ChairBar, BothVersionsLoadAndANewerOneIsRefused) {
    ZMaDengSteel old;
    Load(Record(0, false), old);
    EXPECT_EQ(old.type, L"马凳");
    EXPECT_EQ(old.bar.DiameterInt(), 8);
    EXPECT_EQ(old.height, 80);
    EXPECT_EQ(old.count, 35);
    // A version 0 record carries no position, so the bar stays at the origin.
    EXPECT_EQ(old.position, sys::Point3d(0, 0, 0));
    EXPECT_EQ(old.GetColor().Value(), 0xC2FF0000u);
    drawtest::RecordingSink sink;
    old.WorldDraw(&sink, 0);
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0].text, L"马凳80高 35个");

    ZMaDengSteel current;
    Load(Record(1, true), current);
    EXPECT_EQ(current.position, sys::Point3d(100, 200, 300));
    sys::FileStream out;
    current.Write(&out);
    // Comparing whole byte vectors also catches a changed field order or width, which comparing
    // reloaded values could miss.
    EXPECT_EQ(std::vector<std::uint8_t>(out.Data(), out.Data() + out.Size()), Record(1, true));

    ZMaDengSteel refused;
    EXPECT_THROW(Load(Record(2, true), refused), const char*);
    // The record holds a count of 35, so a 0 here shows that the refusal came before the count was
    // stored.
    EXPECT_EQ(refused.count, 0);
}

TEST(ChairBar, AGradeTenBarSavesAsABarThatLoadsAgain) {
    // The letter of grade 10 (J) is not read as a grade, so a saved "J8" would load as no bar.
    sys::FileStream s;
    s.WriteByte(1);
    s.WriteWString(L"马凳");
    s.WriteWString(L"%%1398");
    s.WriteInt16(80);
    s.WriteInt32(35);
    s.WriteWString(L"");
    s.WriteUInt64(0);
    // Version 1 needs the three position doubles even when they are zero.
    for (int i = 0; i < 3; ++i) s.WriteDouble(0);
    ZMaDengSteel loaded;
    Load(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), loaded);
    // The test stops here if the first load did not give grade 10, since the save and reload below
    // would then prove nothing about that grade.
    ASSERT_EQ(loaded.bar.grade, 10);
    sys::FileStream saved;
    loaded.Write(&saved);
    ZMaDengSteel again;
    Load(std::vector<std::uint8_t>(saved.Data(), saved.Data() + saved.Size()), again);
    EXPECT_EQ(again.bar.grade, 10);
    EXPECT_EQ(again.bar.DiameterInt(), 8);
}

TEST(ChairBar, EqualOnlyWhenEveryFieldIs) {
    ZMaDengSteel a;
    Load(Record(1, true), a);
    std::unique_ptr<sys::HandledObject> b(a.Clone(nullptr));
    EXPECT_TRUE(a.IsEqual(b.get()));
    // The loaded z is 300, so this one step makes the clone differ while every other field still
    // matches.
    static_cast<ZMaDengSteel*>(b.get())->position.z = 301;
    EXPECT_FALSE(a.IsEqual(b.get())) << "only z differs";
    EXPECT_FALSE(a.IsEqual(nullptr));
    EXPECT_TRUE(a.IsEqual(&a));
    EXPECT_EQ(a.Layer(), 0);
    std::wstring row;
    a.AppendDescription(&row);
    EXPECT_EQ(row, L"600x600矩");
}

} // namespace
} // namespace gravik
