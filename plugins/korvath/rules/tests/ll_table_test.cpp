/*
 * Checks the table of named LL beams: its defaults, lookup by name, adding and merging rows, its
 * XML form, and the lookup through the current floor's settings. A row keeps the name beside the
 * notation, whose own name stays empty; a lookup puts the name back into the copy it hands out.
 * Lookup ignores letter case, but adding compares names exactly, so LL7 and ll7 can stand in one
 * table. The floor tests need a ScopedFakeRuleHost, which supplies the floor id and empties the
 * module's records.
 */
#include "plugins/korvath/rules/ll_table.h"

#include <gtest/gtest.h>

#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"
#include "tolvek/sys/xml/xml_node.h"

namespace korvath {
namespace {

using notation::BeamNotation;

BeamNotation Parsed(const wchar_t* text)
{
    BeamNotation n;
    notation::ParseBeamNotation(text, &n);
    return n;
}

// The texts passed here start at the section, so the name comes from the first argument alone.
LLRow Row(const wchar_t* name, const wchar_t* text)
{
    return LLRow::Make(name, Parsed(text));
}

TEST(LLTable, DefaultsAreThreeDisabledCouplingBeams)
{
    LL_Table table;
    // The table is switched on and given a foreign row first, so that the reset is seen to undo
    // both.
    table.enabled = true;
    table.rows.push_back(Row(L"LL9", L"300x600;2C20;2C20;"));
    table.ResetDefaults();
    EXPECT_FALSE(table.enabled);
    ASSERT_EQ(table.rows.size(), 3u);
    const struct {
        const wchar_t* name;
        const wchar_t* top;
        const wchar_t* bottom;
    } expected[] = {{L"LL1", L"3C16", L"3C16"}, {L"LL2", L"3C18", L"3C18"}, {L"LL3", L"3C16", L"3C18"}};
    for (std::size_t i = 0; i < 3; ++i) {
        const LLRow& row = table.rows[i];
        EXPECT_EQ(row.name, expected[i].name);
        EXPECT_EQ(row.notation.Name(), L"") << "the row name is the beam's name";
        EXPECT_EQ(row.notation.Kind, kBeamKindLL) << "the kind its name gives";
        EXPECT_EQ(row.notation.TopBars, expected[i].top);
        EXPECT_EQ(row.notation.BottomBars, expected[i].bottom);
        EXPECT_EQ(row.notation.Section.width, 200);
        EXPECT_EQ(row.notation.Section.height, 1000);
        EXPECT_EQ(row.notation.Stirrups.Format(false), L"C8@100(2)");
        EXPECT_EQ(row.notation.SideBars.Format(false), L"N8C10");
    }
}

TEST(LLTable, FindByNameIgnoresLetterCaseAndNamesTheCopy)
{
    LL_Table table;
    table.ResetDefaults();
    // The output starts as a different beam, so the values checked below must have come from the
    // row found.
    BeamNotation found = Parsed(L"KL1 300x700");
    ASSERT_TRUE(table.FindByName(L"ll2", &found));
    EXPECT_EQ(found.Name(), L"LL2");
    EXPECT_EQ(found.Kind, kBeamKindLL);
    EXPECT_EQ(found.TopBars, L"3C18");
    EXPECT_EQ(found.Section.width, 200);

    BeamNotation untouched = Parsed(L"KL1 300x700");
    // The whole notation is compared afterwards, so a failed lookup may not change any compared
    // field of the output.
    const BeamNotation before = untouched;
    EXPECT_FALSE(table.FindByName(L"LL4", &untouched));
    EXPECT_FALSE(table.FindByName(L"", &untouched));
    EXPECT_EQ(untouched, before);

    // Names agree on their first 49 characters only.
    const std::wstring longName = L"LL" + std::wstring(47, L'x');
    // LL and 47 x make 49 characters, so tail and OTHER both lie past the compared part and the
    // two names count as equal.
    table.rows.push_back(Row((longName + L"tail").c_str(), L"250x800;4C20;4C20;"));
    BeamNotation cut;
    ASSERT_TRUE(table.FindByName(longName + L"OTHER", &cut));
    EXPECT_EQ(cut.TopBars, L"4C20");
    // The copy's name comes back in capitals and cut: 2 + 17 = 19 characters.
    EXPECT_EQ(cut.Name(), (L"LL" + std::wstring(17, L'X'))) << "a notation keeps 19 characters of its name";
}

TEST(LLTable, AddNotationTakesTheNameFromTheCaller)
{
    LL_Table table;
    BeamNotation beam = Parsed(L"LL7 250x900;3C20;3C22;C10@100(4)");
    ASSERT_EQ(beam.Name(), L"LL7");
    // The name moves out of the notation into the row, which is why the argument is a pointer and
    // the beam is left nameless. Code that still needs the name must copy it before the call.
    table.AddNotation(&beam);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].name, L"LL7");
    EXPECT_EQ(table.rows[0].notation.Name(), L"");
    EXPECT_EQ(table.rows[0].notation.BottomBars, L"3C22");
    EXPECT_EQ(beam.Name(), L"") << "the caller's notation loses its name";

    BeamNotation again = Parsed(L"LL7 300x900;2C20;2C20;");
    table.AddNotation(&again);
    BeamNotation otherCase = Parsed(L"ll7 300x900;2C20;2C20;");
    table.AddNotation(&otherCase);
    BeamNotation empty;
    // A name alone does not make a beam: with no other content the notation is refused.
    empty.SetName(L"LL8");
    table.AddNotation(&empty);
    ASSERT_EQ(table.rows.size(), 2u) << "same name refused, other case taken, empty refused";
    EXPECT_EQ(table.rows[1].name, L"ll7");
    EXPECT_EQ(again.Name(), L"LL7") << "a refused notation keeps its name";
}

TEST(LLTable, AppendMissingRowsKeepsThePresentRows)
{
    LL_Table table;
    table.ResetDefaults();
    LL_Table picked;
    picked.rows = {Row(L"LL2", L"300x600;2C20;2C20;"), Row(L"LL5", L"300x600;2C25;2C25;"),
                   Row(L"ll1", L"300x600;2C22;2C22;"), Row(L"LL5", L"300x600;2C28;2C28;")};
    // Of the four picked rows two are added, 3 + 2 = 5. LL2 is already present, and the second LL5
    // meets the one added just before it, so 2C25 stays and 2C28 is dropped. Names are compared
    // exactly here, so ll1 goes in beside LL1.
    table.AppendMissingRows(picked);
    ASSERT_EQ(table.rows.size(), 5u);
    EXPECT_EQ(table.rows[1].notation.TopBars, L"3C18") << "a present row is not replaced";
    EXPECT_EQ(table.rows[3].name, L"LL5");
    EXPECT_EQ(table.rows[3].notation.TopBars, L"2C25");
    EXPECT_EQ(table.rows[4].name, L"ll1");
}

TEST(LLTableXml, RowsTravelThroughTheElement)
{
    LL_Table table;
    table.ResetDefaults();
    table.enabled = true;
    // This row goes on past the side bars to -0.050, so the comparison at the end covers more
    // fields than the default rows fill.
    table.rows.push_back(Row(L"LL4", L"250x800;4C20;4C22;G4C12;C10@100(4);LC6@200;-0.050"));
    sys::XmlNode root(L"root");
    table.WriteXml(&root);
    // The element belongs to root, which must stay alive while it is read.
    const sys::XmlNode& element = *root.Child(0);
    EXPECT_STREQ(element.Name(), L"LL表");
    EXPECT_STREQ(element.GetAttribute(L"启用", L""), L"是");
    ASSERT_EQ(element.ChildCount(), 4);
    EXPECT_STREQ(element.Child(0)->Name(), L"R");
    EXPECT_STREQ(element.Child(0)->GetAttribute(L"Name", L""), L"LL1");
    const std::wstring text = element.Child(0)->Text();
    EXPECT_EQ(text.find(L'\n'), std::wstring::npos) << "one line";
    EXPECT_EQ(text.find(L"未知"), std::wstring::npos);
    EXPECT_NE(text.find(L"200x1000"), std::wstring::npos);

    LL_Table read;
    read.ReadXml(element);
    EXPECT_EQ(read, table);
}

TEST(LLTableXml, ReadingKeepsOnlyRowsThatParse)
{
    sys::XmlNode element;
    const std::wstring text = L"<LL表 启用=\"1\"><R Name=\"LL1\">200x1000;3C16;3C16;</R><R Name=\"LL2\">nothing here</R>"
                  L"<R>300x600 2C20;2C20 +0.000</R><R Name=\"LL3\">LL3</R><R Name=\"LL4\">-0.100</R>"
                  L"<R Name=\"" +
                  std::wstring(60, L'N') + L"\">200x500 2C16;2C16</R></LL表>";
    element.Parse(text.c_str());
    LL_Table table;
    table.enabled = true;
    // Reading replaces the rows, so this one must be gone afterwards.
    table.rows.push_back(Row(L"old", L"300x600;2C20;2C20;"));
    table.ReadXml(element);
    EXPECT_FALSE(table.enabled) << "only 是 means yes";
    // Three of the six R elements survive: free text, a bare name and a bare elevation do not make
    // a beam.
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].name, L"LL1");
    EXPECT_EQ(table.rows[1].name, L"") << "a missing Name reads as empty";
    EXPECT_EQ(table.rows[1].notation.TopBars, L"2C20");
    EXPECT_EQ(table.rows[1].notation.TopElevation, BeamNotation::kNoElevation) << "0 cannot be stored";
    // The stored name is cut from 60 to 49 characters, the same length that FindByName compares.
    EXPECT_EQ(table.rows[2].name, std::wstring(49, L'N'));
    for (const LLRow& row : table.rows) EXPECT_EQ(row.notation.Name(), L"");
}

TEST(LLTableXml, AVeryLongTextIsReadWithinBounds)
{
    sys::XmlNode element(L"LL表");
    sys::XmlNode* r = element.AddChild(L"R");
    r->SetAttribute(L"Name", L"LL1");
    // The fields before the long tail must still be read, and the row kept rather than dropped for
    // its length.
    const std::wstring text = L"200x1000;3C16;3C16;" + std::wstring(100000, L'C');
    r->SetText(text.c_str());
    LL_Table table;
    table.ReadXml(element);
    ASSERT_EQ(table.rows.size(), 1u);
    EXPECT_EQ(table.rows[0].notation.TopBars, L"3C16");
}

TEST(FindLLNotation, OnlyAnEnabledTableOfTheCurrentFloorAnswers)
{
    testing::ScopedFakeRuleHost scope;
    scope.host.floorId = 12;
    BeamNotation out;
    // This has to come before GetFloorBeamSettings, which would make the record whose absence is
    // checked here.
    EXPECT_FALSE(BeamSettings::FindLLNotation(L"LL1", &out)) << "no record for the floor";
    EXPECT_EQ(BeamSettings::FindCurrentFloorBeamSettings(), nullptr) << "the lookup makes no record";

    FloorBeamSettings& floor = GetFloorBeamSettings(12);
    floor.llTable.ResetDefaults();
    EXPECT_FALSE(BeamSettings::FindLLNotation(L"LL1", &out)) << "disabled";
    floor.llTable.enabled = true;
    ASSERT_TRUE(BeamSettings::FindLLNotation(L"LL3", &out));
    EXPECT_EQ(out.BottomBars, L"3C18");
    EXPECT_FALSE(BeamSettings::FindLLNotation(L"LL9", &out));

    // Floor 12 still has its enabled table; changing the host's current floor is enough to hide
    // it.
    scope.host.floorId = 13;
    EXPECT_FALSE(BeamSettings::FindLLNotation(L"LL3", &out)) << "another floor";
}

} // namespace
} // namespace korvath
