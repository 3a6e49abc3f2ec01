/*
 * Writes notation records to a stream, rewinds it and reads them back, expecting equal values. It
 * also fixes the stored form where that matters: the cut of long texts, the bytes of an empty
 * haunch and the older haunch layout.
 */
#include "plugins/korvath/notation/notation_streams.h"

#include <gtest/gtest.h>

#include "tolvek/sys/stream/file_stream.h"

namespace korvath::notation {
namespace {

TEST(NotationStreams, NotationRoundTripAndTextCut)
{
    BeamNotation n;
    ASSERT_TRUE(ParseBeamNotation(L"WKL20 200*450/300 Y500x250 4C25 C10@200\r\n3C25;3C22\r\nC8@100/200(2)\r\n"
                                  L"N4C8+2C10 LC6@100 DX 2C22x2 JX 2C14x3 -0.050",
                                  &n));
    // The parser never sets this field, so it is filled by hand to take part in the round trip.
    n.Tie.secondNumber = 2;
    sys::FileStream stream;
    WriteNotation(n, stream);
    stream.Seek(0);
    BeamNotation back;
    ReadNotation(&back, stream);
    EXPECT_EQ(back, n);
    EXPECT_EQ(back.Haunch.spacingBars.number, 200);
    EXPECT_EQ(back.Diagonal.Multiplier(), 2);
    EXPECT_EQ(back.TopElevation, -50);

    BeamNotation longTop = n;
    longTop.TopBars = std::wstring(40, L'C');
    sys::FileStream cut;
    WriteNotation(longTop, cut);
    cut.Seek(0);
    ReadNotation(&back, cut);
    // The stored top bar text keeps 29 characters; the other 11 are lost.
    EXPECT_EQ(back.TopBars, std::wstring(29, L'C'));
}

TEST(NotationStreams, HaunchVersions)
{
    HaunchSpec empty;
    empty.Clear(2);
    sys::FileStream stream;
    WriteHaunch(empty, stream);
    ASSERT_EQ(stream.Size(), 2u);
    EXPECT_EQ(stream.Data()[0], 1);
    // An empty haunch takes two bytes; the second is the 2 given to Clear with the top bit set.
    EXPECT_EQ(stream.Data()[1], 0x82);
    stream.Seek(0);
    HaunchSpec back;
    back.length = 9;
    ReadHaunch(&back, stream);
    EXPECT_EQ(back, empty);

    // The older layout starts with 0 and has the sizes low byte first: F4 01 is 500. The eight bar
    // bytes are read past but leave both bars unset, and EE shows that reading stops right after
    // them.
    const std::uint8_t old[] = {0, 4, 0xF4, 0x01, 0xFA, 0x00, 3, 25, 4, 0, 3, 10, 200, 0, 0xEE};
    sys::FileStream v0;
    v0.Write(old, sizeof old);
    v0.Seek(0);
    ReadHaunch(&back, v0);
    EXPECT_EQ(back.flags, 4);
    EXPECT_EQ(back.length, 500);
    EXPECT_EQ(back.height, 250);
    EXPECT_FALSE(back.bars.IsSet());
    EXPECT_FALSE(back.spacingBars.IsSet());
    EXPECT_EQ(v0.ReadByte(), 0xEE);
}

TEST(NotationStreams, InSituItemsRoundTrip)
{
    beamyuanwei_bottom bottom;
    ASSERT_TRUE(bottom.Parse(L"300x600 YL400x200 N4C12\n4C25 2/2"));
    sys::FileStream stream;
    WriteInSitu(bottom, stream);
    beamyuanwei_top top;
    top.Parse(L"+0.100 2C25");
    WriteInSitu(top, stream);
    // Both items share the stream, so they are read back in the order they were written.
    stream.Seek(0);
    beamyuanwei_bottom bottomBack;
    ReadInSitu(&bottomBack, stream);
    beamyuanwei_top topBack;
    ReadInSitu(&topBack, stream);
    EXPECT_FALSE(bottomBack != bottom);
    EXPECT_FALSE(topBack != top);
    EXPECT_EQ(bottomBack.Haunch.flags, HaunchSpec::kSideLetters | HaunchSpec::kLeftEnd);
}

TEST(NotationRecords, SideBarsDifferInSecondCount)
{
    SideBarSpec a;
    a.SetCount(3, 12, 4, false);
    a.second.Set(3, 14, 2);
    SideBarSpec b = a;
    b.second.number = 3;
    EXPECT_FALSE(a == b);
}

} // namespace
} // namespace korvath::notation
