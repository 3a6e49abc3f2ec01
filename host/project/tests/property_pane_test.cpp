// The property page: one member's rows under their categories; a selection's rows merged
// (equal values shown, different ones as "*多种*", rows not every member reports left out);
// an edit applied to every listed member in one transaction (one undo step), with refusals
// and normalised values shown honestly; the choice texts' prefixes; colours.
#include <string>
#include <vector>

#include "host/project/property_grid_button_property.h"
#include "host/project/property_number_row.h"
#include "host/project/property_values.h"
#include "host/project/tests/property_pane_fixture.h"
#include "host/shell/app_f.h"
#include "platform/afx/property_grid_color_property.h"
#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/entity/variant.h"

using namespace propstest;

namespace {

std::vector<std::wstring> TopLevelNames(CMFCPropertyGridCtrl& grid) {
    std::vector<std::wstring> names;
    for (int i = 0; i < grid.GetPropertyCount(); ++i)
        names.push_back(grid.GetProperty(i)->GetName());
    return names;
}

} // namespace

TEST_F(PropertyPaneTest, OneMemberShowsEveryRowUnderItsCategory) {
    const std::uint64_t a = AddMember(MemberSpec().Label(L"KL1").Length(1500.0).Layer(2));
    Show({a});

    EXPECT_EQ(TopLevelNames(pane_->Grid()), (std::vector<std::wstring>{L"图元", L"几何", L"名称"}));
    CMFCPropertyGridProperty* layer = Row(L"图层");
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->GetParent()->GetName(), L"图元");
    EXPECT_EQ(Shown(L"图层"), L"图层2");
    EXPECT_EQ(layer->GetOptionCount(), 6);
    EXPECT_FALSE(layer->IsAllowEdit()); // options without "&1": chosen, not typed
    EXPECT_NE(dynamic_cast<CMFCPropertyGridColorProperty*>(Row(L"颜色")), nullptr);
    EXPECT_EQ(Row(L"锁定")->GetValue().vt, VT_BOOL);
    EXPECT_EQ(Shown(L"锁定"), L"否") << "yes and no in the program's language";
    CMFCPropertyGridProperty* length = Row(L"长度");
    ASSERT_NE(length, nullptr);
    EXPECT_EQ(length->GetValue().vt, VT_R8);
    EXPECT_DOUBLE_EQ(length->GetValue().dblVal, 1500.0);
    EXPECT_EQ(length->GetDescription(), L"构件的长度");
    EXPECT_EQ(Shown(L"名称"), L"构件");
}

TEST_F(PropertyPaneTest, TwoMembersShowEqualValuesAndMarkDifferentOnes) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0).Layer(1));
    const std::uint64_t b = AddMember(MemberSpec().Length(1000.0).Layer(2));
    Show({a, b});
    EXPECT_EQ(Shown(L"图层"), kMixedValueText);
    EXPECT_EQ(Row(L"长度")->GetValue().vt, VT_R8);
    EXPECT_DOUBLE_EQ(Row(L"长度")->GetValue().dblVal, 1000.0);
    EXPECT_EQ(Shown(L"名称"), L"构件");
}

TEST_F(PropertyPaneTest, RowsNotEveryMemberReportsAlikeAreLeftOut) {
    struct Case {
        const char* what;
        MemberSpec first;
        MemberSpec second;
        const wchar_t* hidden;
        bool shownForFirstAlone;
    };
    const Case cases[] = {
        {"reported only by the second", {}, MemberSpec().ExtraRow(true), L"附加", false},
        {"reported only by the first", MemberSpec().ExtraRow(true), {}, L"附加", true},
        {"different choice texts", MemberSpec().LengthChoices(L"&1100\n"), {}, L"长度", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t a = AddMember(c.first);
        const std::uint64_t b = AddMember(c.second);
        Show({a, b});
        EXPECT_EQ(Row(c.hidden), nullptr);
        EXPECT_NE(Row(L"名称"), nullptr); // the rows both report alike still show
        Show({a});
        EXPECT_EQ(Row(c.hidden) != nullptr, c.shownForFirstAlone);
    }
}

TEST_F(PropertyPaneTest, AnEditReachesEveryMemberInOneUndoStep) {
    const std::uint64_t a = AddMember(MemberSpec().Layer(1));
    const std::uint64_t b = AddMember(MemberSpec().Layer(2));
    Show({a, b});
    const auto undoBefore = Database().UndoRecords().Count();

    Edit(Row(L"图层"), COleVariant(L"图层3"));

    EXPECT_EQ(Member(a)->Layer(), 3);
    EXPECT_EQ(Member(b)->Layer(), 3);
    EXPECT_EQ(Shown(L"图层"), L"图层3");
    EXPECT_FALSE(Row(L"图层")->IsModified()); // what is shown is what the members hold
    EXPECT_EQ(Database().UndoRecords().Count(), undoBefore + 1);
    EXPECT_EQ(PaneTestMember::Events()[a], std::vector<int>{9});
    EXPECT_EQ(PaneTestMember::Events()[b], std::vector<int>{9});

    ASSERT_TRUE(Database().Undo());
    EXPECT_EQ(Member(a)->Layer(), 1);
    EXPECT_EQ(Member(b)->Layer(), 2);
}

TEST_F(PropertyPaneTest, AMemberThatRefusesLeavesTheRowMixedAndTheOthersChanged) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0));
    const std::uint64_t b = AddMember(MemberSpec().Length(1000.0).RefuseLength(true));
    Show({a, b});
    const auto undoBefore = Database().UndoRecords().Count();

    Edit(Row(L"长度"), COleVariant(2000.0));

    EXPECT_DOUBLE_EQ(Member(a)->length, 2000.0); // committed all the same
    EXPECT_DOUBLE_EQ(Member(b)->length, 1000.0);
    EXPECT_EQ(Shown(L"长度"), kMixedValueText);
    EXPECT_EQ(Database().UndoRecords().Count(), undoBefore + 1);
    EXPECT_TRUE(PaneTestMember::Events()[a].empty()); // no edit event for a mixed result
}

TEST_F(PropertyPaneTest, AMemberAloneThatRefusesKeepsShowingItsValue) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0).RefuseLength(true));
    Show({a});
    Edit(Row(L"长度"), COleVariant(2500.0));
    EXPECT_DOUBLE_EQ(Row(L"长度")->GetValue().dblVal, 1000.0);
    EXPECT_FALSE(Row(L"长度")->IsModified());
    EXPECT_DOUBLE_EQ(Member(a)->length, 1000.0);
}

// Several members that refuse the value, all or some of them: the row says they are mixed,
// the colour row as every other; the members keep what they held.
TEST_F(PropertyPaneTest, SeveralMembersThatRefuseLeaveTheRowMixed) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0).RefuseLength(true));
    const std::uint64_t b = AddMember(MemberSpec().Length(1000.0).RefuseLength(true));
    Show({a, b});
    Edit(Row(L"长度"), COleVariant(2500.0));
    EXPECT_EQ(Shown(L"长度"), kMixedValueText);
    EXPECT_DOUBLE_EQ(Member(a)->length, 1000.0);
    EXPECT_DOUBLE_EQ(Member(b)->length, 1000.0);

    const std::uint64_t c = AddMember({});
    const std::uint64_t d = AddMember(MemberSpec().RefuseColour(true));
    Show({c, d});
    auto* colour = dynamic_cast<CMFCPropertyGridColorProperty*>(Row(L"颜色"));
    ASSERT_NE(colour, nullptr);
    colour->SetColor(RGB(0, 0, 255));
    Edit(colour, colour->GetValue());
    EXPECT_EQ(Member(c)->GetColor().Rgb(), RGB(0, 0, 255)); // committed all the same
    EXPECT_NE(Member(d)->GetColor().Rgb(), RGB(0, 0, 255));
    ASSERT_EQ(colour->GetValue().vt, VT_BSTR);
    EXPECT_EQ(colour->GetValue().ToText(), kMixedValueText);
}

TEST_F(PropertyPaneTest, ANormalisedValueIsShownAsTheMemberHoldsIt) {
    const std::uint64_t a = AddMember({});
    Show({a});
    // A text cut by the member.
    Edit(Row(L"名称"), COleVariant(L"很长的构件名称"));
    EXPECT_EQ(Member(a)->name, L"很长的构");
    EXPECT_EQ(Shown(L"名称"), L"很长的构");
    EXPECT_FALSE(Row(L"名称")->IsModified());
    // A state the member cannot take ("锁定" stays off in the library's members).
    Edit(Row(L"锁定"), COleVariant(true));
    EXPECT_EQ(Row(L"锁定")->GetValue().vt, VT_BOOL);
    EXPECT_EQ(Row(L"锁定")->GetValue().boolVal, 0);
}

// A row that follows the edited one (half the length) shows at once what the members now hold,
// also where the members differed before; the edited row keeps the grid's selection.
TEST_F(PropertyPaneTest, ARowThatFollowsTheEditedOneShowsWhatTheMembersNowHold) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0).HalfRow(true));
    const std::uint64_t b = AddMember(MemberSpec().Length(2000.0).HalfRow(true));
    const auto half = [this] {
        const COleVariant& shown = Row(L"半长")->GetValue();
        return shown.vt == VT_R8 ? shown.dblVal : -1.0;
    };
    Show({a});
    EXPECT_DOUBLE_EQ(half(), 500.0);
    pane_->Grid().SetCurSel(Row(L"长度"));
    Edit(Row(L"长度"), COleVariant(3000.0));
    EXPECT_DOUBLE_EQ(half(), 1500.0);
    EXPECT_FALSE(Row(L"半长")->IsModified());
    EXPECT_EQ(pane_->Grid().GetCurSel(), Row(L"长度"));

    Show({a, b});
    EXPECT_EQ(Shown(L"半长"), kMixedValueText);
    Edit(Row(L"长度"), COleVariant(5000.0));
    EXPECT_DOUBLE_EQ(half(), 2500.0);

    // A member that refuses: what each holds decides; the row of the one that took it and the
    // one that did not differ again.
    Member(b)->refuseLength = true;
    Show({a, b});
    Edit(Row(L"长度"), COleVariant(800.0));
    EXPECT_DOUBLE_EQ(Member(a)->length, 800.0);
    EXPECT_EQ(Shown(L"半长"), kMixedValueText);
}

TEST_F(PropertyPaneTest, ColoursNearBlackAreStoredAsZero) {
    struct Case {
        COLORREF chosen;
        std::uint32_t stored;
    };
    const Case cases[] = {
        {RGB(10, 10, 10), 0},
        {RGB(29, 29, 29), 0},
        {RGB(60, 0, 0), 0}, // dark by its luminance (17.9)
        {RGB(200, 10, 10), RGB(200, 10, 10)},
        {RGB(0, 0, 255), RGB(0, 0, 255)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const std::uint64_t a = AddMember({});
        Show({a});
        auto* colour = dynamic_cast<CMFCPropertyGridColorProperty*>(Row(L"颜色"));
        ASSERT_NE(colour, nullptr);
        colour->SetColor(c.chosen);
        Edit(colour, colour->GetValue());
        EXPECT_EQ(Member(a)->GetColor().Rgb(), c.stored);
        EXPECT_EQ(colour->GetColor(), c.stored);
    }
}

TEST_F(PropertyPaneTest, AValueTheGridCannotHoldShowsEmptyAndReadOnly) {
    const std::uint64_t a = AddMember(MemberSpec().EmptyRow(true));
    Show({a});
    CMFCPropertyGridProperty* row = Row(L"空值");
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetValue().vt, VT_EMPTY);
    EXPECT_FALSE(row->IsEnabled());
    EXPECT_NE(Row(L"长度"), nullptr); // the other rows are unharmed
}

TEST_F(PropertyPaneTest, AnEmptySelectionEmptiesTheGrid) {
    const std::uint64_t a = AddMember({});
    for (int n : {0, -1}) {
        Show({a});
        ASSERT_GT(pane_->Grid().GetPropertyCount(), 0);
        pane_->ShowEntities(nullptr, n);
        EXPECT_EQ(pane_->Grid().GetPropertyCount(), 0);
        EXPECT_TRUE(pane_->Records().empty());
    }
}

TEST_F(PropertyPaneTest, AnEditWithoutAProjectIsNotApplied) {
    const std::uint64_t a = AddMember(MemberSpec().Length(1000.0));
    Show({a});
    theAppF.document = nullptr;
    Edit(Row(L"长度"), COleVariant(3000.0));
    theAppF.document = document_.get();
    EXPECT_DOUBLE_EQ(Member(a)->length, 1000.0);
    EXPECT_DOUBLE_EQ(Row(L"长度")->GetValue().dblVal, 1000.0);
}

// ---- choice texts ----

namespace {

std::wstring g_calledName;
int g_calledRect[4];

void SetTwelveHundred(const wchar_t* name, sys::Variant* value, int* rect) {
    g_calledName = name;
    for (int i = 0; i < 4; ++i)
        g_calledRect[i] = rect[i];
    value->AssignDouble(1200.0);
}

// "&" + digit + the callback's address as four 16-bit units, low first.
std::wstring ButtonChoices(wchar_t digit, CMFCPropertyGridButtonProperty::Callback callback) {
    std::wstring text = {L'&', digit};
    const auto address = reinterpret_cast<std::uintptr_t>(callback);
    for (int i = 0; i < 4; ++i) {
        const auto unit = static_cast<wchar_t>((static_cast<std::uint64_t>(address) >> (16 * i)) & 0xFFFF);
        if (unit == 0) break; // the text ends at a zero unit; the rest reads as zero
        text.push_back(unit);
    }
    return text;
}

} // namespace

TEST_F(PropertyPaneTest, OptionsFollowTheChoiceText) {
    struct Case {
        const char* what;
        std::wstring choices;
        std::vector<std::wstring> options;
        bool typing;
    };
    const Case cases[] = {
        {"plain options", L"100\n200\n", {L"100", L"200"}, false},
        {"&1 allows typing", L"&1100\n200\n", {L"100", L"200"}, true},
        {"CR dropped, empty skipped, tail ignored", L"1\r\n\n2\n3", {L"1", L"2"}, false},
        {"another digit only skips the prefix", L"&7a\nb\n", {L"a", L"b"}, false},
        {"an option is cut at 255", std::wstring(300, L'x') + L"\n", {std::wstring(255, L'x')}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::uint64_t a = AddMember(MemberSpec().LengthChoices(c.choices));
        Show({a});
        CMFCPropertyGridProperty* row = Row(L"长度");
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(dynamic_cast<CMFCPropertyGridButtonProperty*>(row), nullptr);
        std::vector<std::wstring> options;
        for (int i = 0; i < row->GetOptionCount(); ++i)
            options.push_back(row->GetOption(i));
        EXPECT_EQ(options, c.options);
        EXPECT_EQ(row->IsAllowEdit() != FALSE, c.typing);
    }
}

TEST_F(PropertyPaneTest, AButtonRowRunsTheMembersCallback) {
    for (wchar_t digit : {L'2', L'3'}) {
        SCOPED_TRACE(static_cast<int>(digit));
        const std::uint64_t a =
            AddMember(MemberSpec().Length(1000.0).LengthChoices(ButtonChoices(digit, &SetTwelveHundred)));
        Show({a});
        auto* row = dynamic_cast<CMFCPropertyGridButtonProperty*>(Row(L"长度"));
        ASSERT_NE(row, nullptr);
        EXPECT_EQ(row->GetCallback(), &SetTwelveHundred);
        EXPECT_TRUE(row->HasButton());
        EXPECT_EQ(row->IsAllowEdit() != FALSE, digit == L'2');
        EXPECT_EQ(row->GetDescription(), L"构件的长度");
        g_calledName.clear();
        row->OnClickButton(CPoint(0, 0));
        EXPECT_EQ(g_calledName, L"长度");
        EXPECT_GE(g_calledRect[2], 0);
        EXPECT_DOUBLE_EQ(row->GetValue().dblVal, 1200.0);
    }
}

TEST_F(PropertyPaneTest, AButtonAddressOutsideEveryModuleGivesNoButton) {
    const std::wstring choices = {L'&', L'2', 0x0010, 0x0001}; // the address 0x10010
    const std::uint64_t a = AddMember(MemberSpec().LengthChoices(choices));
    Show({a});
    auto* row = dynamic_cast<CMFCPropertyGridButtonProperty*>(Row(L"长度"));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->GetCallback(), nullptr);
    EXPECT_FALSE(row->HasButton());
}

TEST(PropertyGridButtonProperty, WithoutACallbackThereIsNoButton) {
    CMFCPropertyGridButtonProperty row(L"长度", COleVariant(1.0), nullptr);
    EXPECT_FALSE(row.HasButton());
    row.OnClickButton(CPoint(0, 0)); // nothing to run
    EXPECT_DOUBLE_EQ(row.GetValue().dblVal, 1.0);
}

// A number row takes a typed number in its own type, and hands any other text on as typed, for
// the member's rule to refuse aloud with the row's range (the grid dropped it without a word).
TEST(PropertyNumberRow, ANumberIsTakenInItsTypeAndAnotherTextIsHandedOnAsTyped) {
    struct Case {
        const wchar_t* typed;
        VARTYPE vt;
    };
    for (const Case c : {Case{L"12.5", VT_R8}, Case{L"abc", VT_BSTR}, Case{L"12ab", VT_BSTR}, Case{L"", VT_BSTR}}) {
        PropertyNumberRow row(L"半径", COleVariant(500.0), nullptr);
        EXPECT_TRUE(row.TextToVar(c.typed)) << c.typed;
        EXPECT_EQ(row.GetValue().vt, c.vt) << c.typed;
        if (c.vt == VT_BSTR) {
            EXPECT_EQ(std::wstring(row.GetValue().bstrVal), c.typed);
        }
    }
    EXPECT_TRUE(IsNumberValue(COleVariant(500.0)));
    EXPECT_FALSE(IsNumberValue(COleVariant(L"500")));
}
