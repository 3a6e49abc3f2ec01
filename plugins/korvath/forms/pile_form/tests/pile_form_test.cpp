// The pile-cap form's records and list without a window: size and bar texts, the name
// pattern that each placement advances, the list's counts and the typed rotation.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "plugins/korvath/forms/pile_form/pile_cap_turn.h"
#include "plugins/korvath/forms/pile_form/pile_form.h"
#include "platform/dialogs/message_box.h"

namespace korvath {
namespace {

std::wstring PileFormText(ui::TextBox* box) {
    wchar_t text[300] = {};
    box->GetText(text, 300);
    return text;
}

void Type(PileForm& form, int kind, int row, const wchar_t* text) {
    ui::TextBox* box = form.RowBox(kind, row);
    ASSERT_NE(box, nullptr);
    box->SetText(text);
    form.FinishEdit(*box);
}

class PileFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        form.Initialize(false);
        form.ShowTexts(-1);
    }
    PileForm form;
};

// The message boxes the form shows, answered at once with OK.
struct Boxes {
    std::vector<std::wstring> texts;
    static int CALLBACK Answer(void* context, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
        static_cast<Boxes*>(context)->texts.push_back(std::wstring(caption) + L"|" + text);
        return IDOK;
    }
    Boxes() { PlatformSetMessageBoxHook(&Boxes::Answer, this); }
    ~Boxes() { PlatformSetMessageBoxHook(nullptr, nullptr); }
};

// A cap's size typed into its box is its runs of digits: a block cap's first three each raised
// to at least 200, a fourth the step's height; a cage's three as they are. Fewer than three
// numbers keep the size, shown again. No message box is shown.
TEST_F(PileFormTest, SizeTextsAreTheirDigitRuns) {
    struct Case {
        int kind;
        const wchar_t* typed;
        const wchar_t* shown;
        const wchar_t* box;
    } cases[] = {
        {PileForm::kRectangular, L"1200x100x150", L"1200x200x200", nullptr},
        {PileForm::kRectangular, L"1500x1500", L"1200x200x200", nullptr},
        {PileForm::kRectangular, L"999999x1500x300", L"999999x1500x300", nullptr},
        {PileForm::kRectangular, L"1400x1400x300+250", L"1400x1400x300", nullptr}, // a fourth number dropped
        {PileForm::kStepped, L"1400x1400x300+250", L"1400x1400x300+250", nullptr},
        {PileForm::kCage, L"1500x1200x900", L"1500x1200x900", nullptr},
        {PileForm::kCage, L"0x0x0", L"0x0x0", nullptr},
        {PileForm::kCage, L"1500x1200x900", L"1500x1200x900", nullptr},
        {PileForm::kCage, L"abc", L"1500x1200x900", nullptr},
        {PileForm::kCage, L"-1600x1300x900", L"1600x1300x900", nullptr},
        {PileForm::kCage, L"1500x1200", L"1600x1300x900", nullptr},
        {PileForm::kCage, L"3000000000x1200x900", L"2147483647x1200x900", nullptr},
    };
    Type(form, PileForm::kRectangular, PileForm::kSizeRow, L"1200x1200x300");
    for (const Case& c : cases) {
        Boxes boxes;
        Type(form, c.kind, PileForm::kSizeRow, c.typed);
        EXPECT_EQ(PileFormText(form.RowBox(c.kind, PileForm::kSizeRow)), c.shown) << c.typed;
        EXPECT_EQ(boxes.texts, c.box != nullptr ? std::vector<std::wstring>{c.box} : std::vector<std::wstring>{})
            << c.typed;
    }
    EXPECT_EQ(form.CapRecord(PileForm::kStepped).tiers[1].height, 250);
    EXPECT_EQ(form.cageRecord.width, 1200);
}

TEST_F(PileFormTest, EachPlacementTakesTheNextNameAndTheListCountsEqualCaps) {
    Type(form, PileForm::kRectangular, PileForm::kNameRow, L"CT-1+");
    const wchar_t* expected[] = {L"CT-1", L"CT-2", L"CT-3"};
    for (const wchar_t* name : expected) {
        PileCapParams record = PileCapParams::ForKind(FootingBlock::kRectangular);
        form.ReadPileCapTexts(record, true);
        EXPECT_EQ(record.name, name);
        CurrentPileEntry() = PileListEntry(record);
        form.AddCurrentEntry();
    }
    EXPECT_EQ(PileFormText(form.RowBox(PileForm::kRectangular, PileForm::kNameRow)), L"CT-4+");
    ASSERT_EQ(form.Entries().size(), 3u);
    EXPECT_EQ(form.Entries()[0].FormatLine(), L"[1] CT-1 1400x1400x300");
    EXPECT_EQ(form.Entries()[2].FormatLine(), L"[1] CT-3 1400x1400x300");

    // The same cap again elsewhere, as a list double click places it: one line, counted twice.
    CurrentPileEntry() = form.Entries()[1];
    CurrentPileEntry().cap.tiers[0].x = 7000;
    form.AddCurrentEntry();
    ASSERT_EQ(form.Entries().size(), 3u);
    EXPECT_EQ(form.Entries()[1].count, 2u);
    EXPECT_EQ(form.list.GetCount(), 3);
}

TEST_F(PileFormTest, ANameWithoutAPlusSignNamesEveryCapAlike) {
    Type(form, PileForm::kCage, PileForm::kNameRow, L"CTL");
    for (int i = 0; i < 2; ++i) {
        PileCageSettings record;
        form.ReadCageTexts(record, true);
        EXPECT_EQ(record.name, L"CTL");
    }
}

TEST_F(PileFormTest, BarTextsThatDoNotReadShowTheRecordAgain) {
    Type(form, PileForm::kRectangular, PileForm::kBottomRow, L"C12@150 C10@200");
    EXPECT_EQ(PileFormText(form.RowBox(PileForm::kRectangular, PileForm::kBottomRow)), L"C12@150 C10@200");
    Type(form, PileForm::kRectangular, PileForm::kBottomRow, L"xyz");
    EXPECT_EQ(PileFormText(form.RowBox(PileForm::kRectangular, PileForm::kBottomRow)), L"C12@150 C10@200");
    // The stepped group's one bar box holds its bottom bars.
    Type(form, PileForm::kStepped, PileForm::kBottomRow, L"C16@100");
    EXPECT_EQ(form.CapRecord(PileForm::kStepped).BottomBarsText(0), L"C16@100");
    EXPECT_EQ(form.RowBox(PileForm::kStepped, PileForm::kTopRow), nullptr);
}

TEST(PileFormEdition, TheFormworkEditionHasNoBarRows) {
    PileForm full, formwork;
    full.Initialize(false);
    formwork.Initialize(true);
    for (int kind : {PileForm::kRectangular, PileForm::kSloped, PileForm::kStepped, PileForm::kCage}) {
        EXPECT_NE(full.RowBox(kind, PileForm::kBottomRow), nullptr) << kind;
        EXPECT_EQ(formwork.RowBox(kind, PileForm::kBottomRow), nullptr) << kind;
        EXPECT_EQ(formwork.RowBox(kind, PileForm::kTopRow), nullptr) << kind;
        EXPECT_NE(formwork.RowBox(kind, PileForm::kSizeRow), nullptr) << kind;
        EXPECT_NE(formwork.ToolButton(kind, PileForm::Tool::kCorners), nullptr) << kind;
    }
    EXPECT_NE(full.RowBox(PileForm::kRectangular, PileForm::kTopRow), nullptr);
    EXPECT_EQ(full.ToolButton(PileForm::kBeam, PileForm::Tool::kCorners), nullptr);
    EXPECT_NE(full.ToolButton(PileForm::kBeam, PileForm::Tool::kDraw), nullptr);
}

TEST(PileCapAngle, DegreesTypedAtTheRotationPrompt) {
    EXPECT_EQ(PileCapAngleFromDegrees(90), 90 * 0.01745329238474369);
    EXPECT_EQ(PileCapAngleFromDegrees(400), 0.0);
    EXPECT_EQ(PileCapAngleFromDegrees(359), 359 * 0.01745329238474369);
}

} // namespace
} // namespace korvath
