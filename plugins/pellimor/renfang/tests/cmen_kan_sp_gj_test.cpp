// The door straight-bar entity: its record round-trips with negative legs, a newer version
// gives "err" and leaves the bars alone, and the generation's merge test and the bar count.
#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/pellimor/renfang/cmen_kan_sp_gj.h"
#include "tolvek/sys/stream/file_stream.h"

namespace pellimor {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes CmenKanSpGjSaved(const CMenKan_SpGJ& bar) {
    sys::FileStream s;
    bar.Write(&s);
    return Bytes(s.Data(), s.Data() + s.Size());
}

void CmenKanSpGjLoad(const Bytes& bytes, CMenKan_SpGJ& bar) {
    sys::FileStream s;
    // The qualified name picks the raw byte write of the base stream; the seek then rewinds it so
    // that the bar reads from the version byte.
    s.sys::MemoryStream::Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    s.Seek(0);
    bar.Read(&s);
}

// Points are taken in pairs, start and end of a bar, so these five make two bars and leave one
// over. The legs differ in sign to show that a negative one survives the record.
CMenKan_SpGJ Diagonals() {
    CMenKan_SpGJ bar(0x77);
    bar.name = L"斜筋";
    bar.gradeDiameter = sys::GradeDiameter::FromText(L"C16");
    bar.endLeg = -125;
    bar.startLeg = 350;
    bar.points = {{0, 0, 0}, {300, 0, 300}, {0, 100, 0}, {300, 100, 300}, {5, 5, 5}};
    return bar;
}

TEST(CMenKanSpGJ, RecordRoundTripsAndANewerVersionGivesErr) {
    const CMenKan_SpGJ bar = Diagonals();
    Bytes bytes = CmenKanSpGjSaved(bar);
    ASSERT_FALSE(bytes.empty());
    EXPECT_EQ(bytes[0], 3);
    CMenKan_SpGJ back;
    CmenKanSpGjLoad(bytes, back);
    // Unlike the stirrup's record, this one keeps what IsEqual compares, so the bars can be
    // compared directly.
    EXPECT_TRUE(back.IsEqual(&bar));
    EXPECT_EQ(back.endLeg, -125);
    EXPECT_EQ(CmenKanSpGjSaved(back), bytes);

    const CMenKan_SpGJ fresh;
    bytes[0] = 4;
    CMenKan_SpGJ newer;
    try {
        CmenKanSpGjLoad(bytes, newer);
        ADD_FAILURE() << "version 4 read";
    } catch (const char* e) {
        EXPECT_STREQ(e, "err");
    }
    EXPECT_TRUE(newer.IsEqual(&fresh));
    Bytes cut = CmenKanSpGjSaved(bar);
    // Even a single missing byte must make the load throw and leave the target as it was.
    cut.resize(cut.size() - 1);
    CMenKan_SpGJ other;
    EXPECT_ANY_THROW(CmenKanSpGjLoad(cut, other));
    EXPECT_TRUE(other.IsEqual(&fresh));
}

TEST(CMenKanSpGJ, CountsBarsAndMergesBarsOfOneLength) {
    CMenKan_SpGJ bar = Diagonals();
    std::uint16_t multiplier = 0;
    EXPECT_EQ(bar.GetCount(&multiplier, 0), 2); // the odd fifth point makes no bar
    EXPECT_EQ(multiplier, 1);
    CMenKan_SpGJ longer = Diagonals();
    // One pair is set against the five points of bar, so a match does not depend on how many bars
    // the two entities hold.
    longer.points = {{0, 0, 0}, {300, 0, 310}};
    EXPECT_TRUE(bar.IsSameBar(longer)); // 9.8 mm longer
    // The length is now the root of 300² + 315², about 435.0, against 424.3 for the sample: some
    // 10.7 longer, too much to merge.
    longer.points = {{0, 0, 0}, {300, 0, 315}};
    EXPECT_FALSE(bar.IsSameBar(longer));
    CMenKan_SpGJ named = Diagonals();
    // Only the name differs here, and that alone must keep the bars apart.
    named.name = L"门槛水平筋";
    EXPECT_FALSE(bar.IsSameBar(named));
    // The bar is appended to itself, so AppendBars has to cope with a source that is the very list
    // it extends. The unpaired fifth point is copied too, giving 5 + 5 = 10, and index 5 is the
    // first copied point.
    bar.AppendBars(bar);
    EXPECT_EQ(bar.points.size(), 10u);
    EXPECT_EQ(bar.points[5].y, 0);
}

} // namespace
} // namespace pellimor
