// The secondary wall's stored record with its nodes, openings, bar items and tie item; the
// copies a transaction makes; the keys other modules read.
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/durvane/common/tests/wall_host.h"
#include "plugins/durvane/secondarywall/erci_cggqiang_gj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace durvane {
namespace {

using testing::WallHost;

// Serialises into a stream of its own and copies the bytes out before that stream goes away, so
// two walls can be compared by their stored form as well as with IsEqual.
std::vector<std::uint8_t> Saved(const ErCiCGGQiangGj& wall) {
    sys::FileStream s;
    wall.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

void Load(const std::vector<std::uint8_t>& bytes, ErCiCGGQiangGj& wall) {
    sys::FileStream s;
    // The qualified name picks the base class's Write, which puts the bytes in as they are. A
    // length prefix or other framing would make the wall read something else as its version.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    // Writing leaves the position at the end, so without the rewind Read would start behind the
    // record.
    s.Seek(0);
    wall.Read(&s);
}

// A wall with every kind of field set away from its default.
void Fill(ErCiCGGQiangGj& wall) {
    wall.name = L"ZQ2";
    wall.locked = true;
    wall.labelOffset = sys::Point2d(30, -40);
    wall.bottomOffset = -100;
    wall.topOffset = 250;
    wall.width = 240;
    wall.material = L"红砖";
    wall.spec = L"240*115*53";
    // Two nodes: the first carries a 0.25 float and one opening, the second has no openings, so
    // both opening counts are exercised. The decimals used here, such as 100.5 and 900.25, are
    // exact in binary and can be compared with plain equality.
    wall.path = {{sys::PolyVertex({0, 0}, 0.25f), {{100.5, 900.25, 2100, 0}}}, {sys::PolyVertex(4200, 0), {}}};
    ErCiXYJ item;
    item.count = 2;
    item.spacing.AssignText(L"C10@150");
    item.direction = sys::Point2d(1, 0);
    item.alongStart = 50;
    item.alongEnd = 4150;
    item.acrossStart = 100;
    item.acrossEnd = 2900;
    item.rowFraction = 0.25f;
    item.labelFraction = 0.75f;
    item.startHook = 2;
    item.endHook = 3;
    item.startBends = {{90, 200}};
    item.endBends = {{-45, -100}, {90, 50}};
    item.pattern = L"2[@]";
    item.layers = 4;
    item.anchorModes = 1;
    // The second item stays at its defaults next to the filled one. Its direction (0, 0) is the
    // value that does not survive storing, which the round-trip test has to allow for.
    wall.barItems = {item, ErCiXYJ()};
    wall.ties.tie = sys::RebarTieSpec::FromText(L"C6@400x400矩");
    wall.ties.text = L"@400x400";
    wall.SetColor(sys::Color::FromRgb(1, 2, 3));
}

TEST(SecondaryWallRecord, ANewWallWritesVersionSixWithItsDefaults) {
    ErCiCGGQiangGj fresh;
    EXPECT_EQ(fresh.name, L"GGQ_1");
    EXPECT_EQ(fresh.width, 200);
    EXPECT_EQ(fresh.material, L"混凝土");
    EXPECT_EQ(fresh.spec, L"默认");
    EXPECT_EQ(fresh.ties.owner, &fresh);
    const std::vector<std::uint8_t> bytes = Saved(fresh);
    ASSERT_FALSE(bytes.empty());
    // The version is the first byte of the record; the tests below forge other versions by
    // changing it.
    EXPECT_EQ(bytes[0], 6);
    ErCiCGGQiangGj read;
    // The reading wall is filled first, so a field that Read left alone would keep its filled
    // value and make IsEqual fail. Reading into a new wall would hide that.
    Fill(read);
    Load(bytes, read);
    EXPECT_TRUE(read.IsEqual(&fresh));
    // The two items from Fill are gone: reading replaces the list and does not append to it.
    EXPECT_TRUE(read.barItems.empty());
}

TEST(SecondaryWallRecord, EveryFieldRoundTripsAndItemsPointAtTheirWall) {
    ErCiCGGQiangGj wall;
    Fill(wall);
    ErCiCGGQiangGj read;
    Load(Saved(wall), read);
    // A direction is stored as its angle and read back as (cos, sin): a default item's (0, 0)
    // comes back as (1, 0), so the bytes are compared, and the read wall with a second read.
    EXPECT_EQ(Saved(read), Saved(wall));
    // After one read the default item's direction is (1, 0), which is stored as angle 0 and comes
    // back as (1, 0) again. From then on a read changes nothing and IsEqual can be used.
    ErCiCGGQiangGj again;
    Load(Saved(read), again);
    EXPECT_TRUE(again.IsEqual(&read));
    ASSERT_EQ(read.barItems.size(), 2u);
    EXPECT_EQ(read.barItems[1].direction, sys::Point2d(1, 0));
    // The owner is a pointer into the wall that holds the item, so it cannot come from the bytes;
    // Read has to set it to the wall being read.
    EXPECT_EQ(read.barItems[0].owner, &read);
    EXPECT_EQ(read.ties.owner, &read);
    EXPECT_EQ(read.barItems[0].endBends, (std::vector<ErCiBend>{{-45, -100}, {90, 50}}));
    EXPECT_EQ(read.barItems[0].spacing.Spacing(), 150);
    EXPECT_EQ(read.path[0].openings[0].end, 900.25);
    EXPECT_TRUE(read.ties.tie.IsValid());

    // With no target given, Clone makes a new wall that the caller owns, hence the delete below.
    sys::HandledObject* copy = wall.Clone(nullptr);
    ASSERT_NE(copy, nullptr);
    auto* other = static_cast<ErCiCGGQiangGj*>(copy);
    EXPECT_TRUE(other->IsEqual(&wall));
    EXPECT_EQ(other->barItems[1].owner, other) << "the copy's items point at the copy";
    EXPECT_EQ(other->ties.owner, other);
    // Changing the copy's item must not reach the source. Were the items shared, both walls would
    // show 1 layer and still compare equal.
    other->barItems[0].layers = 1;
    EXPECT_FALSE(other->IsEqual(&wall));
    delete copy;
    // A target that is a plain entity and not a wall is refused with an exception.
    sys::Entity notAWall;
    EXPECT_ANY_THROW(wall.Clone(&notAWall));
}

// The record of the given version written field by field: one node with no openings.
std::vector<std::uint8_t> OldRecord(int version, int itemVersion = 2, int tieVersion = 1) {
    sys::FileStream s;
    // The gates below follow the record's growth: 2 adds the items, 3 an opening count per node, 4
    // the tie item, 5 the colour, 6 the label offset. Versions 0 and 1 differ in this byte alone.
    s.WriteByte(version);
    s.WriteWStringN(L"E1", 2);
    s.WriteByte(0);
    s.WriteByte(2);
    // The bottom offset comes first, then the top offset and the width: 0, -300 and 120 are read
    // back as levels and width.
    s.WriteVarInt(0);
    s.WriteVarInt(-300);
    s.WriteVarInt(120);
    s.WriteVarInt(1);
    s.WritePoint2d(sys::Point2d(5, 6));
    s.WriteFloat(0.0f);
    if (version >= 3) s.WriteVarInt(0);
    s.WriteWStringN(L"加气块", 3);
    s.WriteWStringN(L"600*200*200", 11);
    // Nested items carry a version byte of their own. A current item is written and its first byte
    // overwritten, so an item version can be combined with a wall version freely.
    if (version >= 2) {
        s.WriteVarInt(1);
        ErCiXYJ item;
        sys::FileStream itemBytes;
        item.Write(itemBytes);
        std::vector<std::uint8_t> b(itemBytes.Data(), itemBytes.Data() + itemBytes.Size());
        b[0] = static_cast<std::uint8_t>(itemVersion);
        // The anchor modes are the last byte of an item, so dropping one byte gives the older,
        // shorter form. For item version 3 the body stays as it is and just the version byte is
        // wrong.
        if (itemVersion < 2) b.pop_back(); // no anchor modes
        s.sys::MemoryStream::Write(b.data(), static_cast<std::uint32_t>(b.size()));
    }
    if (version >= 4) {
        ErCiLaGou tie;
        sys::FileStream tieBytes;
        tie.Write(tieBytes);
        std::vector<std::uint8_t> b(tieBytes.Data(), tieBytes.Data() + tieBytes.Size());
        b[0] = static_cast<std::uint8_t>(tieVersion);
        s.sys::MemoryStream::Write(b.data(), static_cast<std::uint32_t>(b.size()));
    }
    if (version >= 5) s.WriteUInt32(0xC2040506u);
    if (version >= 6) s.WritePoint2d(sys::Point2d(7, 8));
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

TEST(SecondaryWallRecord, OlderRecordsKeepWhatTheyDoNotCarry) {
    for (int version = 0; version <= 6; ++version) {
        ErCiCGGQiangGj wall;
        // The colour of a new wall is noted before loading, because records below version 5 carry
        // none and must leave it standing.
        const std::uint32_t colour = wall.GetColor().Value();
        Load(OldRecord(version), wall);
        EXPECT_EQ(wall.name, L"E1") << version;
        EXPECT_EQ(wall.width, 120);
        EXPECT_EQ(wall.topOffset, -300);
        ASSERT_EQ(wall.path.size(), 1u);
        EXPECT_EQ(wall.material, L"加气块");
        // Version 3, for instance, gives one item, the default colour and a label offset of (0,
        // 0); version 1 gives no item at all.
        EXPECT_EQ(wall.barItems.size(), version >= 2 ? 1u : 0u) << version;
        EXPECT_EQ(wall.GetColor().Value(), version >= 5 ? 0xC2040506u : colour) << version;
        EXPECT_EQ(wall.labelOffset, version >= 6 ? sys::Point2d(7, 8) : sys::Point2d()) << version;
    }
    ErCiCGGQiangGj wall;
    // An old item inside a current wall record. Its missing byte must not be read, or the tie
    // record, colour and label offset behind it would shift by one.
    Load(OldRecord(6, 1), wall);
    ASSERT_EQ(wall.barItems.size(), 1u);
    EXPECT_EQ(wall.barItems[0].anchorModes, 3) << "a version-1 item keeps anchor modes 3";
}

// The record written field by field reads and writes back to the same bytes: layer, lock,
// levels, width, node, material, item, tie item, colour word and label offset.
TEST(SecondaryWallRecord, TheCurrentRecordWritesBackByteForByte) {
    const std::vector<std::uint8_t> record = OldRecord(ErCiCGGQiangGj::kVersion);
    ErCiCGGQiangGj wall;
    Load(record, wall);
    EXPECT_EQ(wall.Layer(), 2);
    // The default item's (0, 0) direction does not disturb this: it is stored as the same angle as
    // the (1, 0) it is read back as.
    EXPECT_EQ(Saved(wall), record);
}

TEST(SecondaryWallRecord, LaterVersionsAndCutRecordsAreRefusedAndChangeNothing) {
    ErCiCGGQiangGj filled;
    Fill(filled);
    const std::vector<std::uint8_t> whole = Saved(filled);
    // A wall, an item and a tie item, each one version too new. Their bodies have the current
    // layout, so the version byte is the sole reason to refuse them.
    std::vector<std::vector<std::uint8_t>> bad = {OldRecord(7), OldRecord(6, 3), OldRecord(6, 2, 2)};
    // The cuts run from the version byte alone to a record that lacks just its last byte, which
    // belongs to the label offset, the last field read.
    for (std::size_t cut : {std::size_t{1}, whole.size() / 3, whole.size() / 2, whole.size() - 1})
        bad.emplace_back(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(cut));
    for (const std::vector<std::uint8_t>& record : bad) {
        ErCiCGGQiangGj wall;
        Fill(wall);
        EXPECT_ANY_THROW(Load(record, wall)) << record.size();
        // Both walls were filled alike, so a single field assigned before the failure would show
        // here. Read must finish the whole record before it changes the wall.
        EXPECT_TRUE(wall.IsEqual(&filled)) << record.size();
    }
    ErCiOpening later;
    ErCiCGGQiangGj withOpening;
    withOpening.path = {{sys::PolyVertex(0, 0), {later}}};
    std::vector<std::uint8_t> bytes = Saved(withOpening);
    // An opening takes 1 + 2 * 8 + 2 * 4 = 25 bytes, so the search stops where 25 no longer fit
    // and bytes[i + 24] stays in range.
    for (std::size_t i = 0; i + 25 <= bytes.size(); ++i) {
        if (bytes[i] != 1) continue;
        // The opening record: version 1 then two doubles 0 and two int32 0.
        bool zeros = true;
        for (std::size_t k = 1; k <= 24; ++k) zeros = zeros && bytes[i + k] == 0;
        if (!zeros) continue;
        // Just the first match is patched. If the pattern were not found, the record would stay
        // valid, load, and fail the expectation of a throw below.
        bytes[i] = 2;
        break;
    }
    ErCiCGGQiangGj wall;
    EXPECT_ANY_THROW(Load(bytes, wall)) << "an opening of version 2";
    // A forged node count asks for more than the record holds.
    sys::FileStream s;
    s.WriteByte(6);
    s.WriteWStringN(L"E", 1);
    s.WriteByte(0);
    s.WriteByte(0);
    s.WriteVarInt(0);
    s.WriteVarInt(0);
    s.WriteVarInt(200);
    // The record ends right after claiming 2147483647 nodes, so the count has to be checked
    // against what is left or run into the end of the data.
    s.WriteVarInt(0x7FFFFFFF);
    EXPECT_ANY_THROW(Load(std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size()), wall));
    EXPECT_TRUE(wall.path.empty());
}

TEST(SecondaryWallRecord, MoreThan255BendsStoreTheFirst255) {
    ErCiCGGQiangGj wall;
    ErCiXYJ item;
    item.direction = sys::Point2d(1, 0);
    // One bend more than the record keeps. The end bends are stored behind the start bends, so
    // writing 256 but counting 255 would make the reader take the surplus one for the next field.
    item.startBends.assign(256, ErCiBend{90, 10});
    item.endBends = {{45, 20}};
    wall.barItems = {item};
    ErCiCGGQiangGj read;
    Load(Saved(wall), read);
    ASSERT_EQ(read.barItems.size(), 1u);
    EXPECT_EQ(read.barItems[0].startBends.size(), 255u);
    EXPECT_EQ(read.barItems[0].endBends, item.endBends) << "the record reads on past them";
}

TEST(SecondaryWallQueries, LevelsGradesAndTheMaterialText) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).bottomElevation = 1000;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    wall.bottomOffset = -100;
    wall.topOffset = 200;
    std::int32_t levels[2] = {};
    ASSERT_TRUE(wall.GetProperty(1, levels));
    // The top comes first: floor bottom 1000 + storey height 3000 + offset 200 = 4200. The bottom
    // is 1000 - 100 = 900, measured from the floor's lower level.
    EXPECT_EQ(levels[0], 4200);
    EXPECT_EQ(levels[1], 900);
    wall.material = L"红砖";
    wall.spec = L"240*115*53";
    std::wstring text;
    ASSERT_TRUE(wall.GetProperty(0x4C54414D, &text));
    EXPECT_EQ(text, L"红砖(240*115*53)");
    wall.material = L"混凝土";
    wall.spec = L"按楼层(C25)";
    ASSERT_TRUE(wall.GetProperty(0x4C54414D, &text));
    // For concrete with a by-floor spec the text is built from the wall's current grade, not
    // copied from the C25 written in the spec.
    EXPECT_EQ(text, L"C" + std::to_wstring(wall.ConcreteGrade()));
    EXPECT_FALSE(wall.GetProperty(77, &text));
    EXPECT_TRUE(wall.SetLocked(true));
    // The result tells whether the lock changed, so locking a locked wall gives false.
    EXPECT_FALSE(wall.SetLocked(true));
    std::wstring label;
    wall.GetLabel(&label);
    EXPECT_EQ(label, L"GGQ_1");
    std::wstring category;
    ErCiXYJ item;
    // The item takes the wall's name for its category text through the owner pointer, so it has to
    // be set first.
    item.owner = &wall;
    item.CategoryText(&category);
    EXPECT_EQ(category, L"&01CGGQ_1");
    EXPECT_EQ(item.Kind(), 0);
    EXPECT_EQ(wall.ties.Kind(), 2);
}

} // namespace
} // namespace durvane

#include "plugins/durvane/common/tests/row_recorder.h"
#include "tolvek/sys/entity/variant.h"

namespace durvane {
namespace {

using testing::RowRecorder;

TEST(SecondaryWallProperties, RowsInTheirOrderWithTheFloorsGrade) {
    WallHost host;
    host.database.Floor(WallHost::kFloor).concreteGrades[3] = 30;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    // The spec names C25 while the floor says 30. Listing the rows brings it up to date and also
    // writes C30 back into the wall, so GetProperties is not a pure read.
    wall.spec = L"按楼层(C25)";
    wall.topOffset = -500;
    RowRecorder list;
    wall.GetProperties(&list);
    std::vector<std::wstring> names;
    for (const RowRecorder::Row& r : list.rows) names.push_back(r.name);
    // Guards the end() - 6 below, which would be invalid on a shorter list.
    ASSERT_GE(names.size(), 6u);
    EXPECT_EQ(std::vector<std::wstring>(names.end() - 6, names.end()),
              (std::vector<std::wstring>{L"构件名", L"材质", L"规格", L"墙宽", L"顶标高(m)", L"底标高(m)"}));
    EXPECT_NE(list.Find(L"锁定"), nullptr) << "the base rows first";
    EXPECT_EQ(list.Find(L"规格")->value, L"按楼层(C30)");
    EXPECT_EQ(wall.spec, L"按楼层(C30)");
    EXPECT_EQ(list.Find(L"墙宽")->value, L"200");
    EXPECT_EQ(list.Find(L"墙宽")->category, L"结构墙");
    // The offset in metres, then the actual level in brackets: -500 mm is -0.5, and 0 + 3000 - 500
    // = 2500 mm is 2.5. An offset of 0 is shown as 随层.
    EXPECT_EQ(list.Find(L"顶标高(m)")->value, L"-0.5(2.5)");
    EXPECT_EQ(list.Find(L"底标高(m)")->value, L"随层(0)");
    EXPECT_EQ(list.Find(L"底标高(m)")->description, L"相对于本层地面标高,括号内为实际标高");
}

TEST(SecondaryWallProperties, EditsWidthLevelsAndTheLock) {
    WallHost host;
    ErCiCGGQiangGj wall;
    wall.SetBlockHandle(WallHost::kFloor);
    struct Case {
        const wchar_t* typed;
        std::int32_t width;
        bool applied;
    };
    // The leading whole number, nothing said; 0 or no number keeps the width and the edit still
    // counts as applied. A negative width is refused: the wall's outline would turn inside out
    // and its faces measure below nothing.
    for (const Case c : {Case{L"240", 240, true},
                         Case{L"abc", 240, true},
                         Case{L"0", 240, true},
                         Case{L"120mm", 120, true},
                         Case{L"-200", 120, false},
                         Case{L"150abc", 150, true},
                         Case{L"180.9", 180, true}}) {
        host.app.prompts.clear();
        sys::Variant value = sys::Variant::FromString(c.typed);
        EXPECT_EQ(wall.SetProperty(L"墙宽", &value), c.applied) << c.typed;
        EXPECT_EQ(wall.width, c.width) << c.typed;
        if (c.applied) {
            EXPECT_STREQ(value.GetString(), std::to_wstring(c.width).c_str()) << c.typed << ": the row shows the width";
        }
        EXPECT_TRUE(host.app.prompts.empty()) << c.typed;
    }
    // The part before the bracket still matches the current offset 0, so the bracket is what was
    // edited: 3500 - 3000 = 500.
    sys::Variant top = sys::Variant::FromString(L"随层(3.5)");
    EXPECT_TRUE(wall.SetProperty(L"顶标高(m)", &top));
    EXPECT_EQ(wall.topOffset, 500) << "the bracketed level edited";
    EXPECT_STREQ(top.GetString(), L"0.5(3.5)");
    top = sys::Variant::FromString(L"0.2(3.5)");
    EXPECT_TRUE(wall.SetProperty(L"顶标高(m)", &top));
    EXPECT_EQ(wall.topOffset, 200) << "the offset before the bracket changed, so it wins";
    sys::Variant number = sys::Variant::FromInt(5);
    EXPECT_FALSE(wall.SetProperty(L"顶标高(m)", &number)) << "not a text";
    EXPECT_EQ(wall.topOffset, 200);
    // A text that is no number reads 0 metres: the wall goes back on its floor (随层), nothing
    // said. One past 32-bit millimetres is refused, the wall keeping its level.
    host.app.prompts.clear();
    // 3000000 m is 3000000000 mm, above the 32-bit limit of 2147483647. The typed text is replaced
    // by that of the kept level, 0.2(3.2).
    top = sys::Variant::FromString(L"3000000");
    EXPECT_FALSE(wall.SetProperty(L"顶标高(m)", &top));
    EXPECT_EQ(wall.topOffset, 200);
    EXPECT_STREQ(top.GetString(), L"0.2(3.2)");
    top = sys::Variant::FromString(L"abc");
    EXPECT_TRUE(wall.SetProperty(L"顶标高(m)", &top));
    EXPECT_EQ(wall.topOffset, 0);
    EXPECT_STREQ(top.GetString(), L"随层(3)");
    EXPECT_TRUE(host.app.prompts.empty());
    sys::Variant name = sys::Variant::FromString(L"Q9");
    EXPECT_FALSE(wall.SetProperty(L"其他", &name));
    wall.SetLocked(true);
    EXPECT_FALSE(wall.SetProperty(L"构件名", &name)) << "locked";
    EXPECT_EQ(wall.name, L"GGQ_1");
}

} // namespace
} // namespace durvane
