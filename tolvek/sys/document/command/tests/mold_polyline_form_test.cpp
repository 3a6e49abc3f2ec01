// The formwork form and its drawing command: the form's boxes and check boxes and what they
// remember, the form docked as the host's side panel makes it, the sizes typed at the
// prompts, the running names ("+" per polyline, "++" per run), what each polyline takes from
// the form as it is made, the rubber outline, rectangles and polygons closed by a click near
// the start or by "C", the surface formulas, polylines kept by a saved model, and the form
// deleting itself with its window.
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/dialogs/message_box.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/tests/fake_application.h"
#include "tolvek/sys/builtin/builtin_classes.h"
#include "tolvek/sys/document/command/mold_polyline_form.h"
#include "tolvek/sys/document/command/tests/edit_fixture.h"
#include "tolvek/sys/document/tool/tool_default.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"

namespace {

using namespace edittest;
using sys::MoldPolylineForm;

// A size typed at the drawing's prompts: a letter W or H followed by a digit takes the number
// after it, whatever follows; a text that starts with a digit takes the first number, then
// "*", "x" or "X" between optional spaces, then a second number that starts with a digit.
// "。" is a point, a number of 100 or more is millimetres; any size is taken, and nothing is
// said.
TEST(MoldPolylineSizeText, TypedSizes) {
    struct Case {
        const wchar_t* text;
        bool taken;
        double width, height; // metres, from 1 and 2
    };
    const Case cases[] = {
        {L"300*600", true, 0.3, 0.6},     {L"0.3 x 0.6", true, 0.3, 0.6},
        {L"300X600", true, 0.3, 0.6},     {L"h0.5", true, 1, 0.5},
        {L"W250", true, 0.25, 2},         {L"w0\u30025", true, 0.5, 2},
        {L"W300abc", true, 0.3, 2},       {L"300*500xyz", true, 0.3, 0.5},
        {L"W0", true, 0, 2},              {L"0*500", true, 0, 0.5},
        {L"H70", true, 1, 70},            {L"H70000", true, 1, 70},
        {L"W0.12345", true, 0.12345, 2},  {L"H450.6", true, 1, 0.4506},
        {L"w65535", true, 65.535, 2},     {L"W3e3", true, 3, 2},
        {L"0x5", true, 0, 5},         {L"300  *  600", true, 0.3, 0.6},
        {L"300", false, 1, 2},            {L"300*", false, 1, 2},
        {L"300*x", false, 1, 2},          {L"*300", false, 1, 2},
        {L"12ab*500", false, 1, 2},       {L"300*.5", false, 1, 2},
        {L"300,300", false, 1, 2},        {L"-300*600", false, 1, 2},
        {L"h", false, 1, 2},              {L"Hx", false, 1, 2},
        {L"abc", false, 1, 2},            {L"", false, 1, 2},
    };
    sys::Application* before = sys::AppInstance();
    test::FakeApplication app;
    sys::SetAppInstance(&app);
    for (const Case& c : cases) {
        double width = 1;
        double height = 2;
        EXPECT_EQ(MoldPolylineForm::ParseSizeText(c.text, width, height), c.taken)
            << std::wstring(c.text).size();
        EXPECT_DOUBLE_EQ(width, c.width) << std::wstring(c.text).size();
        EXPECT_DOUBLE_EQ(height, c.height) << std::wstring(c.text).size();
    }
    EXPECT_TRUE(app.prompts.empty());
    sys::SetAppInstance(before);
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

// The message boxes shown, answered at once with OK: "caption|text".
std::vector<std::wstring> g_moldBoxes;
int CALLBACK RecordMoldBox(void*, HWND, LPCWSTR text, LPCWSTR caption, UINT) {
    g_moldBoxes.push_back(std::wstring(caption) + L"|" + text);
    return IDOK;
}

// A height or width typed in the form's box: "。" read as ".", the decimal number at the start
// of the text (0 for none), from 100 on millimetres, cut to whole millimetres, a negative one
// taken as typed; no message. A size beyond the remembered int would wrap: the box then keeps
// what it held (here 0.6 m high, 1.5 m wide).
TEST_F(MoldForm, AHeightOrWidthIsTheDecimalCutToTheMillimetre) {
    struct Case {
        bool height;
        const wchar_t* typed;
        const wchar_t* shown;
        int remembered; // mm
    };
    const Case cases[] = {
        {true, L"abc", L"0.0", 0},
        {true, L"", L"0.0", 0},
        {false, L"-0.3", L"-0.3", -300},
        {false, L"300abc", L"0.3", 300},
        {false, L"1e9", L"1000000.0", 1000000000},
        {false, L"3000000000", L"1.5", 1500},
        {false, L"2147483648", L"1.5", 1500},
        {false, L"2147483647", L"2147483.647", 2147483647},
        // 0.3004 m is 300.4 mm: cut to 300.
        {true, L"0.3004", L"0.3", 300},
        // 150.5 mm cut: 150.
        {false, L"150.5", L"0.15", 150},
        {false, L"1500.7", L"1.5", 1500},
        {true, L"0", L"0.0", 0},
        {true, L"0\u30023", L"0.3", 300},
        // 100 is the least that is millimetres; 99.999 is still metres.
        {true, L"100", L"0.1", 100},
        {true, L"99.999", L"99.999", 99999},
        {true, L"0.0005", L"0.0", 0},
    };
    PlatformSetMessageBoxHook(&RecordMoldBox, nullptr);
    for (const Case& c : cases) {
        MoldPolylineForm::RememberedHeight = 600;
        MoldPolylineForm::RememberedWidth = 1500;
        MoldPolylineForm* form = Open();
        ui::TextBox& box = c.height ? form->HeightBox() : form->WidthBox();
        g_moldBoxes.clear();
        const std::size_t promptsBefore = App().Prompts().size();
        Edit(form, box, c.typed);
        EXPECT_EQ(TextOf(box), c.shown) << c.typed;
        EXPECT_EQ(c.height ? MoldPolylineForm::RememberedHeight : MoldPolylineForm::RememberedWidth, c.remembered)
            << c.typed;
        EXPECT_EQ(c.height ? MoldPolylineForm::RememberedWidth : MoldPolylineForm::RememberedHeight,
                  c.height ? 1500 : 600)
            << c.typed;
        EXPECT_TRUE(g_moldBoxes.empty()) << c.typed;
        EXPECT_EQ(App().Prompts().size(), promptsBefore) << c.typed;
        DestroyWindow(form->Hwnd());
    }
    PlatformSetMessageBoxHook(nullptr, nullptr);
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

// A run keeps the width and height it started with (only sizes typed at its prompts change
// them), while each polyline takes the name, the material and the faces that the open form
// shows when it is made.
TEST_F(MoldForm, EachPolylineTakesTheFormsNameMaterialAndFacesAsItIsMade) {
    MoldPolylineForm::RememberedName = L"M1+";
    MoldPolylineForm::RememberedMaterial = L"木模";
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceBottom;
    MoldPolylineForm* form = Open();
    form->OnDrawButton(&form->PolygonButton(), nullptr);
    DrawSquare(-300, -200);
    ASSERT_EQ(PointPrompt(), L"指定起点[宽0.00][高0.00]");

    // Between the two polylines the user changes the open form.
    Edit(form, form->NameBox(), L"Q7+");
    Edit(form, form->MaterialBox(), L"钢模");
    bool on = true;
    form->OnCheckChanged(&form->FaceBox(2), &on);
    Edit(form, form->WidthBox(), L"300");
    Edit(form, form->HeightBox(), L"0.6");
    on = true;
    form->OnCheckChanged(&form->FaceBox(1), &on);
    EXPECT_EQ(PointAnswer(100, -200), L"指定起点[宽0.00][高0.00]") << "the run keeps its sizes";
    PointAnswer(300, -200);
    PointAnswer(300, 0);
    PointAnswer(100, 0);
    PointAnswer(104, -204);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());

    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 2u);
    struct Expected {
        const wchar_t* name;
        const wchar_t* material;
        const wchar_t* formula;
    };
    // The second: an area (the run's width 0) with top and bottom ticked, and no sides, as
    // the run's height is 0 too.
    const Expected expected[] = {{L"M1", L"木模", L"S"}, {L"Q7", L"钢模", L"S*2"}};
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(polylines[i]->Name(), expected[i].name) << i;
        EXPECT_EQ(polylines[i]->Material(), expected[i].material) << i;
        EXPECT_EQ(polylines[i]->Formula(), expected[i].formula) << i;
        EXPECT_EQ(polylines[i]->Width(), 0) << i;
        EXPECT_EQ(polylines[i]->Height(), 0) << i;
    }
    EXPECT_EQ(TextOf(form->NameBox()), L"Q8+");
}

// The rubber outline is drawn as wide as half the form's width as it is at each frame, and
// as a closed box of four corners in rectangle mode while one corner is fixed.
TEST_F(MoldForm, TheRubberOutlineFollowsTheFormsWidth) {
    MoldPolylineForm::RememberedWidth = 300;
    MoldPolylineForm* form = Open();
    const auto rubber = [&](double x, double y) {
        const int frames = ViewInputStandIn::FrameCount();
        MoveTo(PixelOf(x, y).x, PixelOf(x, y).y);
        EXPECT_TRUE(doctest::PumpUntil([&] { return ViewInputStandIn::FrameCount() > frames; }));
        const auto drawn = ViewInputStandIn::Frames().CallsOf("DrawPolyline");
        return drawn.empty() ? drawtest::Call{} : drawn.back();
    };
    struct Case {
        const wchar_t* width; // typed in the form's box while the run goes on
        double lineWidth;
    };
    // 9 mm halves to 4 (whole millimetres); 7 mm and less draws 4.
    const Case cases[] = {{nullptr, 150}, {L"0.5", 250}, {L"0.007", 4}, {L"0.009", 4}};
    for (bool rectangle : {false, true}) {
        form->OnDrawButton(rectangle ? &form->RectangleButton() : &form->PolygonButton(), nullptr);
        PointAnswer(0, 0);
        ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
        for (const Case& c : cases) {
            if (c.width) Edit(form, form->WidthBox(), c.width);
            const drawtest::Call drawn = rubber(200, 100);
            ASSERT_GE(drawn.args.size(), 3u);
            EXPECT_EQ(drawn.args[0], rectangle ? 4.0 : 2.0) << rectangle;
            EXPECT_EQ(drawn.args[1], c.lineWidth) << rectangle << " " << MoldPolylineForm::RememberedWidth;
            EXPECT_EQ(drawn.args[2], rectangle ? 1.0 : 0.0) << rectangle;
        }
        CancelPrompt();
        CancelPrompt();
        ASSERT_TRUE(WaitIdle());
        Edit(form, form->WidthBox(), L"0.3");
    }
    EXPECT_TRUE(Polylines().empty());
}

// A size of any size is the run's: 10^252 mm shows in full as far as the prompt keeps it,
// and the polyline takes what its record keeps (65535 mm). Nothing is said.
TEST_F(MoldForm, AHugeTypedSizeIsTheRunsAndThePolylineKeepsWhatItsRecordHolds) {
    Open();
    document_->RunCommand(&MoldPolylineForm::DrawMoldPolyline);
    ASSERT_EQ(PointPrompt(), L"指定起点[宽0.00][高0.00]");
    const std::size_t said = App().Prompts().size();
    // The typed text keeps 255 characters: W and 254 digits, 10^253 mm, 10^250 m.
    const std::wstring huge = L"1" + std::wstring(300, L'0');
    Type(L"W" + huge);
    const std::wstring prompt = PointPrompt();
    EXPECT_EQ(prompt.rfind(L"指定起点[宽", 0), 0u);
    EXPECT_GT(prompt.size(), 200u) << "the run takes it: its 250 digits are shown";
    EXPECT_LT(prompt.size(), 255u) << "only the shown text is cut";
    PointAnswer(-300, 0);
    PointAnswer(0, 0);
    CancelPrompt();
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    EXPECT_EQ(polylines[0]->Width(), 65535);
    EXPECT_EQ(MoldPolylineForm::RememberedWidth, 0) << "the form keeps its own";
    EXPECT_EQ(App().Prompts().size(), said);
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

// Every text typed at "指定起点" and "指定下一点" is read as a size (or "c"): "100,100" is none
// and changes nothing, the prompt asked again; only picks are points. A rectangle from the
// picked corners (100, 100) and (-100, -50), sized by "300*600" and then "W0.5" typed at its
// second corner.
TEST_F(MoldForm, TypedTextsAreSizesAndOnlyPicksArePoints) {
    MoldPolylineForm* form = Open();
    form->OnDrawButton(&form->RectangleButton(), nullptr);
    ASSERT_NE(WaitFor<sys::Tool_GetPoint>(), nullptr);
    Type(L"300*600");
    EXPECT_EQ(PointPrompt(), L"指定起点[宽0.30][高0.60]");
    Type(L"100,100");
    EXPECT_EQ(PointPrompt(), L"指定起点[宽0.30][高0.60]") << "no size, no point";
    EXPECT_EQ(PointAnswer(100, 100), L"指定起点[宽0.30][高0.60]");
    EXPECT_EQ(PointPrompt(), L"指定下一点[宽0.30][高0.60]");
    Type(L"-100,-50");
    EXPECT_EQ(PointPrompt(), L"指定下一点[宽0.30][高0.60]");
    Type(L"W0.5");
    EXPECT_EQ(PointAnswer(-100, -50), L"指定下一点[宽0.50][高0.60]");
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u);
    ASSERT_EQ(polylines[0]->Vertices().size(), 4u);
    EXPECT_TRUE(polylines[0]->IsClosed());
    EXPECT_EQ(polylines[0]->Vertices()[0].point.x, -100.0);
    EXPECT_EQ(polylines[0]->Vertices()[0].point.y, -50.0);
    EXPECT_EQ(polylines[0]->Vertices()[2].point.x, 100.0);
    EXPECT_EQ(polylines[0]->Width(), 500);
    EXPECT_EQ(polylines[0]->Height(), 600);
    EXPECT_EQ(TextOf(form->WidthBox()), L"0.0") << "the form keeps its own";
}

// The program registers its own classes at start-up and nothing else: a model saved and read
// again keeps the polylines drawn in it, with their fields.
TEST_F(MoldForm, ASavedModelKeepsItsPolylines) {
    namespace fs = std::filesystem;
    sys::RegisterBuiltinClasses();
    const fs::path project = fs::temp_directory_path() / ("quarnel-mold-" + std::to_string(getpid()));
    std::error_code ignored;
    fs::remove_all(project, ignored);
    ASSERT_TRUE(fs::create_directories(project / "楼层"));
    document_->SetProjectFolder(project.wstring().c_str());
    document_->SetProjectName(L"工程");

    MoldPolylineForm::RememberedName = L"M1+";
    MoldPolylineForm::RememberedMaterial = L"木模";
    MoldPolylineForm::RememberedHeight = 500;
    MoldPolylineForm::FaceFlags = MoldPolylineForm::kFaceBottom | MoldPolylineForm::kFaceSides;
    MoldPolylineForm* form = Open();
    form->OnDrawButton(&form->RectangleButton(), nullptr);
    PointAnswer(-300, -200);
    PointAnswer(300, 200);
    CancelPrompt();
    ASSERT_TRUE(WaitIdle());
    ASSERT_EQ(Polylines().size(), 1u);

    ASSERT_TRUE(document_->SaveModel());
    const std::wstring model = project.wstring() + L"/楼层/工程.raro";
    ASSERT_TRUE(document_->LoadModel(model.c_str(), nullptr, false));
    const auto polylines = Polylines();
    ASSERT_EQ(polylines.size(), 1u) << "the polyline was written and read back";
    const sys::ZrMoldPolyline& kept = *polylines[0];
    EXPECT_EQ(kept.Name(), L"M1");
    EXPECT_EQ(kept.Material(), L"木模");
    EXPECT_EQ(kept.Height(), 500);
    EXPECT_EQ(kept.Formula(), L"S+L*H");
    EXPECT_TRUE(kept.IsClosed());
    ASSERT_EQ(kept.Vertices().size(), 4u);
    EXPECT_EQ(kept.Vertices()[0].point.x, -300.0);
    EXPECT_EQ(kept.Vertices()[2].point.y, 200.0);
    fs::remove_all(project, ignored);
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
