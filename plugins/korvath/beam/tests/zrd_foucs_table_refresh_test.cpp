// A beam named but otherwise empty takes its notation from a coupling-beam table; the row
// extents of the calculator link and come back empty until the calculator provides them.
#include <gtest/gtest.h>

#include "plugins/korvath/beam/zrd_foucs.h"
#include "plugins/korvath/rules/beam_settings.h"
#include "plugins/korvath/rules/ll_table.h"
#include "plugins/korvath/rules/tests/fake_rule_host.h"

namespace korvath {
namespace {

using notation::BeamNotation;

// The parser's result is not checked here, so a mistyped row text shows only in the cases that use
// the row.
BeamNotation Parsed(const wchar_t* text)
{
    BeamNotation n;
    notation::ParseBeamNotation(text, &n);
    return n;
}

TEST(BeamNotationFromTable, OnlyANameOnlyNotationIsReplaced)
{
    testing::ScopedFakeRuleHost scope;
    // Ties the fake host to floor 7, the floor whose settings are edited below, so that the beam's
    // own lookup ends at the same table.
    scope.host.floorId = 7;
    // The floor's table has LL1..LL3 (LL1 bottom 3C16, LL3 bottom 3C18).
    FloorBeamSettings& floor = GetFloorBeamSettings(7);
    floor.llTable.ResetDefaults();

    LL_Table given;
    given.rows.push_back(LLRow::Make(L"LL2", Parsed(L"250x800;2C20;2C22;C10@100(4);N4C12;")));
    // The given LL1 has bottom bars 4C22 and the floor's has 3C16, so the bottom text tells which
    // table answered.
    given.rows.push_back(LLRow::Make(L"LL1", Parsed(L"300x900;4C25;4C22;C10@100(2);")));

    const struct {
        const char* what;
        const wchar_t* text; // the beam's own notation
        bool withTable;
        bool floorEnabled;
        bool replaced;
        const wchar_t* name;
        const wchar_t* bottom;
    } cases[] = {
        {"given table, name in small letters", L"ll2", true, true, true, L"LL2", L"2C22"},
        {"the given table wins over the floor's", L"LL1", true, true, true, L"LL1", L"4C22"},
        {"not in the given table: the floor's", L"LL3", true, true, true, L"LL3", L"3C18"},
        {"no table given: the floor's", L"LL3", false, true, true, L"LL3", L"3C18"},
        {"the floor's table is disabled", L"LL3", true, false, false, L"LL3", L""},
        {"no such beam anywhere", L"LL9", true, true, false, L"LL9", L""},
        {"bars of its own are kept", L"LL2 2C16", true, true, false, L"LL2", L""},
        {"items of its own are kept", L"LL2 C8@200(2)", true, true, false, L"LL2", L""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The floor settings outlive a single case, so the switch is set each time round and not
        // only where it is off.
        floor.llTable.enabled = c.floorEnabled;
        ZrdFoucs beam;
        beam.SetNotationText(c.text);
        // Kept to prove that a refusal changes nothing, not even part of the notation; for LL3
        // with the floor's table disabled, both lookups have failed by then.
        const BeamNotation before = beam.notation;
        // The given table is searched first and the floor's second; the result is true only when
        // the notation was replaced.
        EXPECT_EQ(beam.RefreshNotationFromTable(c.withTable ? &given : nullptr), c.replaced);
        EXPECT_EQ(beam.notation.Name(), c.name);
        if (!c.replaced) {
            EXPECT_EQ(beam.notation, before) << "a notation that is not replaced stays as it was";
            continue;
        }
        EXPECT_EQ(beam.notation.BottomBars, c.bottom);
        EXPECT_EQ(beam.notation.Kind, kBeamKindLL);
        EXPECT_FALSE(beam.notation.IsEmpty());
    }
}

TEST(BeamRowExtents, BeamWithoutSpansHasNoRows)
{
    const ZrdFoucs beam;
    // Filled beforehand to show that the call empties the list instead of appending to it.
    std::vector<double> extents = {1.0, 2.0};
    beam.CollectRowExtents(nullptr, 1, &extents);
    EXPECT_TRUE(extents.empty());
}

} // namespace
} // namespace korvath
