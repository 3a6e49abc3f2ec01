#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/specs/roof_slab_bar_set.h"
#include "tolvek/sys/stream/file_stream.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

AltBarSpec Bars(int d1, int d2, int spacing) {
    return AltBarSpec{static_cast<std::uint8_t>(d1), static_cast<std::uint8_t>(d2),
                      static_cast<std::uint16_t>(spacing), 3};
}

TEST(RoofSlabBarSet, FormatsBothDirections) {
    struct Case {
        AltBarSpec x, y;
        int which;
        const wchar_t* text;
    } const cases[] = {
        {Bars(8, 0, 200), Bars(8, 0, 150), 0, L"C8@200 C8@150"},
        {Bars(8, 0, 200), Bars(8, 0, 200), 0, L"C8@200"},
        {Bars(8, 0, 200), Bars(8, 0, 200), 2, L"C8@200"},
        {AltBarSpec{}, AltBarSpec{}, 0, L"无"},
        {AltBarSpec{}, Bars(8, 0, 150), 0, L" C8@150"},
        {AltBarSpec{}, Bars(8, 0, 150), 1, L"无"},
        {Bars(8, 10, 200), Bars(8, 0, 150), 1, L"C8/10@200"},
        {Bars(8, 0, 200), Bars(8, 0, 150), 7, L""},
    };
    for (const Case& c : cases) {
        RoofSlabBarSet set;
        set.xBars = c.x;
        set.yBars = c.y;
        EXPECT_EQ(set.FormatBars(c.which), c.text) << c.which;
    }
}

TEST(RoofSlabBarSet, ParsesOneOrTwoSpecs) {
    RoofSlabBarSet set;
    set.ParseBars(L"C10@150", 0);
    EXPECT_EQ(set.xBars, Bars(10, 0, 150));
    EXPECT_EQ(set.yBars, Bars(10, 0, 150));
    set.ParseBars(L"C10@150 C8@200", 0);
    EXPECT_EQ(set.xBars, Bars(10, 0, 150));
    EXPECT_EQ(set.yBars, Bars(8, 0, 200));
    set.ParseBars(L"C12@100", 2);
    EXPECT_EQ(set.yBars, Bars(12, 0, 100));
    const RoofSlabBarSet before = set;
    set.ParseBars(L"nonsense", 0);
    set.ParseBars(L"nonsense", 1);
    set.ParseBars(L"C8@200", 3);
    EXPECT_TRUE(set.Equals(before));
}

TEST(RoofSlabBarSet, ThicknessIsBounded) {
    RoofSlabBarSet set;
    for (const auto& [value, stored] : {std::pair{30, 50}, {50, 50}, {800, 800}, {801, 500}}) {
        set.SetThickness(value);
        EXPECT_EQ(set.thickness, stored) << value;
    }
}

TEST(RoofSlabBarSet, StreamsAndTheOlderForm) {
    RoofSlabBarSet set;
    set.number = L"WB2+";
    set.thickness = 120;
    set.xBars = Bars(8, 10, 200);
    sys::FileStream s;
    set.Write(s);
    s.Seek(0);
    RoofSlabBarSet back;
    back.Read(s, 4);
    EXPECT_TRUE(back.Equals(set));

    // Level 3: the specs in the 4-byte form; level 1 with a dropped text besides.
    sys::FileStream old;
    old.WriteWString(L"B1");
    old.WriteWString(L"dropped");
    old.WriteUInt16(150);
    RebarSpecN{RebarSpec{3, 10}, 180}.Write(old);
    RebarSpecN{RebarSpec{3, 12}, 120}.Write(old);
    old.Seek(0);
    RoofSlabBarSet converted;
    converted.Read(old, 1);
    EXPECT_EQ(converted.number, L"B1");
    EXPECT_EQ(converted.thickness, 150);
    EXPECT_EQ(converted.xBars, Bars(10, 0, 180));
    EXPECT_EQ(converted.yBars, Bars(12, 0, 120));

    sys::FileStream cut;
    cut.WriteWString(L"B1");
    cut.Seek(0);
    RoofSlabBarSet untouched;
    EXPECT_ANY_THROW(untouched.Read(cut, 4));
    EXPECT_TRUE(untouched.Equals(RoofSlabBarSet()));
}

TEST(RoofCoverBarSet, LengthsTextsAndSettingsForm) {
    RoofCoverBarSet set;
    set.SetLength(-5, 0);
    EXPECT_EQ(set.leftLength, 0);
    EXPECT_EQ(set.rightLength, 0);
    set.SetLength(1200, 2);
    EXPECT_EQ(set.rightLength, 1200);
    EXPECT_EQ(set.leftLength, 0);
    set.SetLength(100000, 1);
    EXPECT_EQ(set.leftLength, 65535) << "kept as the 16-bit field can show it";
    EXPECT_EQ(set.FormatBars(), L"C8@200");
    set.ParseBars(L"C10@150");
    EXPECT_EQ(set.FormatBars(), L"C10@150");
    set.bars.spec.diameter = 0;
    EXPECT_EQ(set.FormatBars(), L"无");

    RoofCoverBarSet cover;
    cover.number = L"G3+";
    sys::XmlNode element(L"盖筋");
    cover.WriteXml(element);
    RoofCoverBarSet back;
    back.number = L"x";
    back.ReadXml(element);
    EXPECT_TRUE(back.Equals(cover));
    sys::XmlNode empty(L"盖筋");
    back.ReadXml(empty);
    EXPECT_EQ(back.number, L"FJ1+");
    EXPECT_EQ(back.leftLength, 1000);
}

// The settings file's numbers are read from the front of the attribute, 0 when it begins with
// none, and land in their 16-bit fields cut to that width, as a file made by hand holds them:
// 70000 - 65536 = 4464, and -5 is 65536 - 5 = 65531. A missing one is the set's default.
TEST(RoofSlabBarSet, SettingsFileNumbersAreCutToTheirSixteenBits) {
    struct Case {
        const wchar_t* text;
        int stored;
    };
    const Case cases[] = {
        {L"120", 120}, {L" 150mm", 150}, {L"70000", 4464}, {L"-5", 65531}, {L"abc", 0}, {L"65535", 65535},
        {nullptr, -1},
    };
    for (const Case& c : cases) {
        sys::XmlNode slab(L"底筋");
        sys::XmlNode cover(L"盖筋");
        if (c.text != nullptr) {
            slab.SetAttribute(L"板厚", c.text);
            cover.SetAttribute(L"左长度", c.text);
            cover.SetAttribute(L"右长度", c.text);
        }
        RoofSlabBarSet set;
        set.ReadXml(slab, true);
        RoofCoverBarSet bars;
        bars.ReadXml(cover);
        const std::wstring shown = c.text != nullptr ? c.text : L"(missing)";
        EXPECT_EQ(set.thickness, c.text != nullptr ? c.stored : 100) << shown;
        EXPECT_EQ(bars.leftLength, c.text != nullptr ? c.stored : 1000) << shown;
        EXPECT_EQ(bars.rightLength, c.text != nullptr ? c.stored : 1000) << shown;
    }
}

// A bar direction takes whatever the spec reader reads from the text, as it reads it, and a
// text it does not read changes nothing: a second diameter equal to the first stays. Only a
// spec whose written form does not read back as that text is not taken ("C82@00", C82 at no
// spacing, is written "C82", which does not read): the next save and open would lose it. The
// texts are all strings of up to five characters from the characters a spec is made of, after
// the grade letter; the cover bars' spec and the settings file's attributes alike.
TEST(RoofSlabBarSet, ABarTextIsWhatTheSpecReaderReads) {
    const std::wstring alphabet = L"8105./@2\u3001-";
    std::vector<std::wstring> texts{L"C"};
    for (std::size_t begin = 0, length = 0; length < 5; ++length) {
        const std::size_t end = texts.size();
        for (std::size_t i = begin; i < end; ++i)
            for (wchar_t c : alphabet)
                texts.push_back(texts[i] + c);
        begin = end;
    }
    const AltBarSpec kept = Bars(6, 0, 250);
    int taken = 0;
    int failures = 0;
    for (const std::wstring& text : texts) {
        AltBarSpec read = kept;
        bool parsed = AltBarSpec::Parse(text, &read);
        if (parsed) {
            AltBarSpec again;
            parsed = AltBarSpec::Parse(read.Format(), &again) && again.Format() == read.Format();
        }
        taken += parsed ? 1 : 0;
        RoofSlabBarSet set;
        set.xBars = kept;
        set.ParseBars(text, 1);
        sys::XmlNode element(L"面筋");
        element.SetAttribute(L"Y向钢筋", text.c_str());
        RoofSlabBarSet file;
        file.yBars = kept;
        file.ReadXml(element, false);
        RebarSpecN spacing{RebarSpec{3, 6}, 250};
        bool parsedSpacing = RebarSpecN::ParseSpacing(text, &spacing);
        if (parsedSpacing) {
            RebarSpecN again;
            parsedSpacing = RebarSpecN::ParseSpacing(spacing.FormatSpacing(), &again) &&
                            again.FormatSpacing() == spacing.FormatSpacing();
        }
        RoofCoverBarSet cover;
        cover.bars = RebarSpecN{RebarSpec{3, 6}, 250};
        cover.ParseBars(text);
        const bool same = set.xBars == (parsed ? read : kept) && file.yBars == (parsed ? read : kept) &&
                          cover.bars == (parsedSpacing ? spacing : RebarSpecN{RebarSpec{3, 6}, 250});
        if (!same && ++failures <= 5)
            ADD_FAILURE() << "a text not taken as the reader reads it: " << ::testing::PrintToString(text);
    }
    EXPECT_GT(taken, 1000);
    EXPECT_EQ(failures, 0);

    const struct {
        const wchar_t* text;
        int which;
        AltBarSpec x, y;
    } cases[] = {
        {L"C8/8@200", 1, Bars(8, 8, 200), Bars(8, 0, 150)},
        {L"C8/10@200", 1, Bars(8, 10, 200), Bars(8, 0, 150)},
        {L"C8/10@0", 1, Bars(8, 0, 200), Bars(8, 0, 150)},
        {L"C10/10@150", 2, Bars(8, 0, 200), Bars(10, 10, 150)},
        {L"C8/8@200 C10/10@150", 0, Bars(8, 8, 200), Bars(10, 10, 150)},
        {L"C12/12@100", 0, Bars(12, 12, 100), Bars(12, 12, 100)},
        {L"C82@00", 1, Bars(8, 0, 200), Bars(8, 0, 150)},
    };
    for (const auto& c : cases) {
        RoofSlabBarSet set;
        set.ParseBars(c.text, c.which);
        EXPECT_EQ(set.xBars, c.x) << c.text;
        EXPECT_EQ(set.yBars, c.y) << c.text;
    }
    RoofCoverBarSet cover;
    cover.ParseBars(L"C82@00");
    EXPECT_EQ(cover.FormatBars(), L"C8@200") << "a spec that would not read back after a save is not taken";
    RoofSlabBarSet shown;
    shown.ParseBars(L"C8/8@200", 0);
    EXPECT_EQ(shown.FormatBars(0), L"C8@200") << "an equal second diameter is not written";
}

} // namespace
} // namespace korvath
