// The formwork form and its drawing command: the form's boxes and check boxes and what they
// remember, the form docked as the host's side panel makes it, the sizes typed at the
// prompts, the running names ("+" per polyline, "++" per run), rectangles and polygons closed
// by a click near the start or by "C", the surface formulas, and the form deleting itself
// with its window.
#include <cmath>
#include <string>
#include <vector>

#include "tolvek/sys/document/command/mold_polyline_form.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"

namespace {

using namespace edittest;
using sys::MoldPolylineForm;

TEST(MoldPolylineSizeText, TypedSizes) {
    struct Case {
        const wchar_t* text;
        bool taken;
        double width, height; // metres, from 1 and 2
    };
    const Case cases[] = {
        {L"300*600", true, 0.3, 0.6}, {L"0.3 x 0.6", true, 0.3, 0.6},
        {L"300X600", true, 0.3, 0.6}, {L"h0.5", true, 1, 0.5},
        {L"W250", true, 0.25, 2},     {L"w0\u30025", true, 0.5, 2},
        {L"300", false, 1, 2},        {L"300*", false, 1, 2},
        {L"300*x", false, 1, 2},      {L"*300", false, 1, 2},
        {L"h", false, 1, 2},          {L"abc", false, 1, 2},
        {L"", false, 1, 2},
    };
    for (const Case& c : cases) {
        double width = 1;
        double height = 2;
        EXPECT_EQ(MoldPolylineForm::ParseSizeText(c.text, width, height), c.taken)
            << std::wstring(c.text).size();
        EXPECT_DOUBLE_EQ(width, c.width);
        EXPECT_DOUBLE_EQ(height, c.height);
    }
}

class MoldForm : public EditTest {
protected:
    void SetUp() override {
        EditTest::SetUp();
        MoldPolylineForm::RememberedName.clear();
        MoldPolylineForm::RememberedMaterial.clear();
        MoldPolylineForm::RememberedHeight = 0;
        MoldPolylineForm::RememberedWidth = 0;
        MoldPolylineForm::FaceFlags = 0;
        MoldPolylineForm::RectangleMode = false;
        // The side panel: a window of its own beside the view.
        panel_ = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE, 700, 0, 260, 480, nullptr, nullptr,
                                 nullptr, nullptr);
        ASSERT_NE(panel_, nullptr);
    }
    void TearDown() override {
        if (panel_) DestroyWindow(panel_); // the form goes with its window
        EXPECT_EQ(MoldPolylineForm::OpenWindow, nullptr);
        EditTest::TearDown();
    }
    MoldPolylineForm* Open() {
        auto* form = new MoldPolylineForm(); // deletes itself with its window
        form->ShowEmbedded(panel_, nullptr);
        EXPECT_EQ(MoldPolylineForm::OpenWindow, form->Hwnd());
        return form;
    }
    static std::wstring TextOf(ui::TextBox& box) {
        wchar_t buffer[256] = {};
        box.GetText(buffer, 256);
        return buffer;
    }
    // What a finished edit of the box hands to the form.
    static void Edit(MoldPolylineForm* form, ui::TextBox& box, const wchar_t* text) {
        box.SetText(text);
        form->OnEditFinished(&box, nullptr);
    }
    std::wstring PointPrompt() {
        sys::Tool_GetPoint* tool = WaitFor<sys::Tool_GetPoint>();
        return tool ? std::wstring(tool->PromptText()) : L"<no prompt>";
    }
    std::vector<const sys::ZrMoldPolyline*> Polylines() {
        std::vector<const sys::ZrMoldPolyline*> out;
        for (std::uint64_t h : Listed())
            if (const auto* p = Stored<sys::ZrMoldPolyline>(h)) out.push_back(p);
        return out;
    }
    // A square 200 wide drawn as a polygon closed by a click near its start, at (x, y).
    void DrawSquare(double x, double y) {
        PointAnswer(x, y);
        PointAnswer(x + 200, y);
        PointAnswer(x + 200, y + 200);
        PointAnswer(x, y + 200);
        PointAnswer(x + 4, y - 4); // within 10 of the start
    }

    HWND panel_ = nullptr;
};

// The host's side panel makes the form's window docked, which runs no OnLoad of its own: the
// form loads all the same, and a click of either button starts the drawing command.
TEST_F(MoldForm, DockedAsTheSidePanelMakesItTheFormLoadsAndItsButtonsStartTheCommand) {
    MoldPolylineForm::RememberedName = L"M1+";
    MoldPolylineForm::RememberedWidth = 300;
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceBottom;
    auto* form = new MoldPolylineForm(); // deletes itself with its window
    form->CreateDocked(panel_);
    ASSERT_TRUE(IsWindow(form->Hwnd()));
    form->SetBounds(0, 0, 260, 480);
    form->Show();
    wchar_t caption[64] = {};
    GetWindowTextW(form->Hwnd(), caption, 64);
    EXPECT_EQ(std::wstring(caption), L"补充数据") << "the panel takes its caption from the window";
    EXPECT_EQ(MoldPolylineForm::OpenWindow, form->Hwnd());
    EXPECT_EQ(TextOf(form->NameBox()), L"M1+");
    EXPECT_EQ(TextOf(form->WidthBox()), L"0.3");
    EXPECT_TRUE(form->FaceBox(0).IsChecked());

    struct Case {
        ui::Button* button;
        bool rectangle;
    };
    const Case cases[] = {{&form->RectangleButton(), true}, {&form->PolygonButton(), false}};
    for (const Case& c : cases) {
        MoldPolylineForm::RectangleMode = !c.rectangle;
        RECT r{};
        GetWindowRect(c.button->Hwnd(), &r);
        Click((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        EXPECT_EQ(PointPrompt(), L"指定起点[宽0.30][高0.00]") << c.rectangle;
        EXPECT_EQ(MoldPolylineForm::RectangleMode, c.rectangle);
        CancelPrompt();
        ASSERT_TRUE(WaitIdle());
    }
}

TEST_F(MoldForm, LoadShowsTheRememberedValuesAndEditsChangeThem) {
    MoldPolylineForm::RememberedName = L"M1+";
    MoldPolylineForm::RememberedWidth = 1500;
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceSides;
    MoldPolylineForm* form = Open();
    wchar_t caption[64] = {};
    form->GetText(caption, 64);
    EXPECT_EQ(std::wstring(caption), L"补充数据");
    EXPECT_EQ(TextOf(form->NameBox()), L"M1+");
    EXPECT_EQ(TextOf(form->WidthBox()), L"1.5");
    EXPECT_EQ(TextOf(form->HeightBox()), L"0.0");
    EXPECT_FALSE(form->FaceBox(0).IsChecked());
    EXPECT_TRUE(form->FaceBox(1).IsChecked());

    struct Case {
        ui::TextBox* box;
        const wchar_t* typed;
        const wchar_t* shown;
        int remembered; // mm for height and width
    };
    const Case cases[] = {
        {&form->WidthBox(), L"1200", L"1.2", 1200},
        {&form->WidthBox(), L" 1.2 ", L"1.2", 1200},
        {&form->HeightBox(), L"0\u30023", L"0.3", 300},
        {&form->HeightBox(), L"abc", L"0.0", 0},
        // Decimals without an exact double come out at the millimetre they name.
        {&form->WidthBox(), L"2.01", L"2.01", 2010},
        {&form->WidthBox(), L"2010", L"2.01", 2010},
        {&form->HeightBox(), L"8.19", L"8.19", 8190},
    };
    for (const Case& c : cases) {
        Edit(form, *c.box, c.typed);
        EXPECT_EQ(TextOf(*c.box), c.shown);
        EXPECT_EQ(c.box == &form->WidthBox() ? MoldPolylineForm::RememberedWidth
                                             : MoldPolylineForm::RememberedHeight,
                  c.remembered);
    }
    Edit(form, form->NameBox(), L"  B1++ ");
    EXPECT_EQ(MoldPolylineForm::RememberedName, L"B1++");
    EXPECT_EQ(TextOf(form->NameBox()), L"B1++");
    Edit(form, form->MaterialBox(), L" 木模 ");
    EXPECT_EQ(MoldPolylineForm::RememberedMaterial, L"木模");

    bool on = true;
    form->OnCheckChanged(&form->FaceBox(2), &on);
    EXPECT_EQ(MoldPolylineForm::FaceFlags, MoldPolylineForm::kFaceSides | MoldPolylineForm::kFaceTop);
    on = false;
    form->OnCheckChanged(&form->FaceBox(1), &on);
    EXPECT_EQ(MoldPolylineForm::FaceFlags, MoldPolylineForm::kFaceTop);
}

TEST_F(MoldForm, RunningNamesCountPerPolylineAndPerRun) {
    MoldPolylineForm* form = Open();
    struct Case {
        const wchar_t* pattern;
        std::vector<std::wstring> names; // two runs of two polylines
        const wchar_t* shown;            // the form's name box afterwards
    };
    const Case cases[] = {
        {L"M1+", {L"M1", L"M2", L"M3", L"M4"}, L"M5+"},
        {L"B1++", {L"B1", L"B1", L"B2", L"B2"}, L"B3++"},
    };
    for (const Case& c : cases) {
        Edit(form, form->NameBox(), c.pattern);
        const std::size_t before = Polylines().size();
        for (int run = 0; run < 2; ++run) {
            form->OnDrawButton(&form->PolygonButton(), nullptr);
            DrawSquare(-300, -200);
            DrawSquare(100, -200);
            CancelPrompt();
            ASSERT_TRUE(WaitIdle());
        }
        const auto polylines = Polylines();
        ASSERT_EQ(polylines.size(), before + 4);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(polylines[before + i]->Name(), c.names[i]) << i;
        EXPECT_EQ(TextOf(form->NameBox()), c.shown);
    }
}

TEST_F(MoldForm, TypedSizesAreTheRunsOwnAndTheFormulaFollowsTheFaces) {
    MoldPolylineForm* form = Open();
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceBottom | MoldPolylineForm::kFaceSides;
    form->OnDrawButton(&form->PolygonButton(), nullptr);
    EXPECT_EQ(PointPrompt(), L"指定起点[宽0.00][高0.00]");
    Type(L"300*600");
    EXPECT_EQ(PointPrompt(), L"指定起点[宽0.30][高0.60]");
    PointAnswer(-300, 0);
    EXPECT_EQ(PointAnswer(0, 0), L"指定下一点[宽0.30][高0.60]");
    CancelPrompt(); // the strip stays open
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_FALSE(polylines[0]->IsClosed());
    EXPECT_EQ(polylines[0]->Vertices().size(), 2u);
    EXPECT_EQ(polylines[0]->Width(), 300);
    EXPECT_EQ(polylines[0]->Height(), 600);
    EXPECT_EQ(polylines[0]->Formula(), L"W*L+L*H*2");
    EXPECT_EQ(polylines[0]->GetColor().Red(), 255);
    EXPECT_EQ(TextOf(form->WidthBox()), L"0.0") << "the form keeps its values";

    // An area: width 0, top and bottom.
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceBottom | MoldPolylineForm::kFaceTop;
    form->OnDrawButton(&form->PolygonButton(), nullptr);
    DrawSquare(-300, -200);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    polylines = Polylines();
    ASSERT_EQ(polylines.size(), 2u);
    EXPECT_TRUE(polylines[1]->IsClosed());
    EXPECT_EQ(polylines[1]->Vertices().size(), 4u);
    EXPECT_EQ(polylines[1]->Formula(), L"S*2");
}

TEST_F(MoldForm, AHugeTypedSizeIsCutOnlyWhereItIsShown) {
    Open();
    document_->RunCommand(&MoldPolylineForm::DrawMoldPolyline);
    ASSERT_EQ(PointPrompt(), L"指定起点[宽0.00][高0.00]");
    // 10^300 millimetres: printed in full it would take some 300 characters.
    Type(L"W1" + std::wstring(300, L'0'));
    const std::wstring prompt = PointPrompt();
    EXPECT_EQ(prompt.size(), 254u) << "cut to the prompt's buffer";
    EXPECT_EQ(prompt.rfind(L"指定起点[宽", 0), 0u);
    EXPECT_EQ(prompt.find_first_not_of(L"0123456789", 6), std::wstring::npos)
        << "the digits fill what is shown";
    PointAnswer(-300, 0);
    PointAnswer(0, 0);
    CancelPrompt();
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_GT(polylines[0]->Width(), 0) << "the whole value reaches the polyline, held to its range";
    EXPECT_EQ(MoldPolylineForm::RememberedWidth, 0) << "the form keeps its own";
}

TEST_F(MoldForm, RectanglesAndOutlinesClosedEarly) {
    MoldPolylineForm* form = Open();
    // A rectangle from two corners.
    form->OnDrawButton(&form->RectangleButton(), nullptr);
    PointAnswer(100, 100);
    PointAnswer(-100, -50);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    // A triangle closed by a click near the start, and "C" after a single further point.
    form->OnDrawButton(&form->PolygonButton(), nullptr);
    PointAnswer(-300, -200);
    PointAnswer(-100, -200);
    PointAnswer(-100, 0);
    PointAnswer(-296, -204);
    PointAnswer(200, -200);
    PointAnswer(300, -200);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"c");
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 3u);
    const std::size_t counts[3] = {4, 3, 2};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(polylines[i]->IsClosed()) << i;
        EXPECT_EQ(polylines[i]->Vertices().size(), counts[i]) << i;
    }
    EXPECT_EQ(polylines[0]->Vertices()[0].point.x, -100.0);
    EXPECT_EQ(polylines[0]->Vertices()[0].point.y, -50.0);
    EXPECT_EQ(polylines[0]->Vertices()[2].point.x, 100.0);
}

TEST_F(MoldForm, WithoutAFormThePolylinesHaveNoName) {
    MoldPolylineForm::RememberedName = L"M1+";
    document_->RunCommand(&MoldPolylineForm::DrawMoldPolyline);
    DrawSquare(-300, -200);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->Name(), L"");
    EXPECT_EQ(MoldPolylineForm::RememberedName, L"M1+");
}

} // namespace
