// What the canvas paints: a schematic document with every kind of element, the value editor
// open on a live value, and the colour rules of the painting sink, read back as pixels.
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/controls/tests/golden_support/window_golden.h"
#include "tolvek/ui/control/form.h"
#include "tolvek/ui/shape/gdi_monitor.h"
#include "tolvek/ui/shape/shape.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_monitor.h"
#include "tolvek/ui/shape/shape_motion.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"
#include "tolvek/ui/shape/tests/test_shapes.h"
#include "tolvek/ui/shape/value_editor.h"

namespace {

using shapetest::FormValues;
using shapetest::Pump;
using shapetest::Type;

std::unique_ptr<windowgolden::Picture> Capture(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    RECT r{};
    GetWindowRect(window, &r);
    auto picture = std::make_unique<windowgolden::Picture>(r.right - r.left, r.bottom - r.top);
    windowgolden::Composite(*picture, window, POINT{r.left, r.top});
    return picture;
}

std::filesystem::path ActualDir() {
    std::error_code ec;
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return (ec ? std::filesystem::temp_directory_path() : exe.parent_path()) / "golden-actual";
}

void ExpectMatchesGolden(windowgolden::Picture& picture, const std::string& name) {
    windowgolden::ExpectMatchesGolden(picture, windowgolden::GoldenDirBeside(__FILE__), ActualDir(), name, 24,
                                      40);
}

// A bar section sketch: frame, centre line, a rounded outline, circle and arc, a live value,
// a title, two check boxes (one a single letter), a rotated text and a line in a decimal
// colour.
const wchar_t kSketch[] =
    L"<Document AllShow='True'>"
    L"<LWPOLYLINE Closed='True' Color='0'><Point X='0' Y='0'/><Point X='1200' Y='0'/>"
    L"<Point X='1200' Y='700'/><Point X='0' Y='700'/></LWPOLYLINE>"
    L"<LWPOLYLINE Closed='True' Width='12' Color='FF0000'><Point X='150' Y='150'/>"
    L"<Point X='550' Y='150' Bulge='0.4142'/><Point X='650' Y='250'/><Point X='650' Y='550'/>"
    L"<Point X='150' Y='550' Bulge='1'/></LWPOLYLINE>"
    L"<LINE SPx='50' SPy='350' EPx='750' EPy='350' Color='212830'/>"
    L"<CIRCLE X='400' Y='350' R='60' Color='FF'/>"
    L"<ARC X='400' Y='350' R='120' SA='0.5' EA='2' Color='8000'/>"
    L"<TEXT X='800' Y='550' Height='60' ID='1' Color='FF'/>"
    L"<TEXT X='800' Y='620' Height='50' Text='截面' FontStyle='1' Color='0'/>"
    L"<TEXT X='1100' Y='200' Height='40' Angle='1.5708' Text='竖向' Color='0'/>"
    L"<CHECK X='800' Y='300' Height='50' ID='2' Text='拉箍筋' Color='0'/>"
    L"<CHECK X='1100' Y='150' Height='50' ID='3' Text='A' Color='0'/>"
    L"<TEXT X='800' Y='420' Height='50' ID='4' Color='0'/>"
    L"</Document>";

class CanvasPaintTest : public shapetest::ShapeTest {
protected:
    void SetUp() override {
        ShapeTest::SetUp();
        values_.texts[1] = L"Φ12@150";
        values_.checks[2] = true;
        values_.checks[3] = false;
        ShowCanvas(420, 260);
    }
    ui::ShapeControl::ManageShape* Load(const wchar_t* text, std::uint32_t background = 0xFFFFFF) {
        ui::ShapeControl::ManageShape* document = canvas_.LoadDocument(
            nullptr, 0, text, &FormValues::GetValue, &FormValues::SetValue, &values_, background);
        Pump();
        return document;
    }

    FormValues values_;
};

TEST_F(CanvasPaintTest, SchematicDocument) {
    ASSERT_NE(Load(kSketch), nullptr);
    auto picture = Capture(canvas_.Hwnd());
    ExpectMatchesGolden(*picture, "schematic_document");
}

TEST_F(CanvasPaintTest, ValueBeingEdited) {
    ASSERT_NE(Load(kSketch), nullptr);
    ClickAt(Pixel(ui::PointF(830, 580)));
    ASSERT_TRUE(canvas_.IsEditingValue());
    Type(L"Φ14@1");
    // Part of the text selected with the mouse, from its start rightwards.
    Press(Pixel(ui::PointF(803, 580)));
    MovePointer(Pixel(ui::PointF(870, 580)));
    Release();
    ASSERT_TRUE(canvas_.IsEditingValue());
    EXPECT_EQ(canvas_.ValueEditor()->Anchor(), 0);
    EXPECT_GT(canvas_.ValueEditor()->Caret(), 0);
    EXPECT_LT(canvas_.ValueEditor()->Caret(), 5);
    auto picture = Capture(canvas_.Hwnd());
    ExpectMatchesGolden(*picture, "value_being_edited");
}

// A member sketch as the modules draw theirs, through the drawing sink's other operations:
// a bar with end hooks, dimensions with ticks and arrows, a check box, bulged arcs, fills.
class Sketch final : public ui::ShapeControl::Shape {
public:
    void Draw(ui::ShapeControl::Monitor* m) override {
        const ui::BulgeVertex bar[] = {{0, 0, 0}, {300, 0, 0}, {300, 200, 0}, {0, 200, 0}, {0, 20, 0}};
        m->DrawWidePolyline(bar, 5, 3, 3, 8, 0xFF0000, 12);
        const ui::PointF p1(0, 0), p2(300, 0), below(0, -60), p3(300, 200), right(360, 0);
        ui::ShapeControl::DimStyle ticks;
        ticks.lineColour = 0x0000C0;
        ticks.extColour = 0x0000C0;
        ticks.textColour = 0x000000;
        ticks.markKind = 1;
        ticks.markSize = 10;
        ticks.extGap = 5;
        ticks.textGap = 4;
        ticks.extBeyond = 8;
        ticks.lineBeyond = 8;
        const int font = m->GetFont(L"宋体", 24);
        m->DrawDimension(&p1, &p2, &below, 0, L"%d", font, &ticks);
        ui::ShapeControl::DimStyle arrows = ticks;
        arrows.markKind = 3;
        m->DrawDimension(&p2, &p3, &right, 1.5707964f, L"H=%d", font, &arrows);
        const ui::PointF box(420, 150);
        m->SetTextId(7);
        m->DrawCheckBox(&box, 30, true);
        const ui::PointF a(420, 0), b(520, 0);
        m->DrawBulgeArc(&a, &b, 0.6f, 0x008000, -2);
        const ui::PointF dot(470, 80);
        m->FillCircle(&dot, 12, 0x80FF8000);
        m->FillRect(400, -100, 140, 40, 0x400000FF);
        const ui::PointF label(470, -80);
        m->DrawString(L"L=300", &label, font, 0, 5, 0x000000, 0.8f);
        const ui::PointF poly[] = {{-80, 0}, {-40, 60}, {-80, 120}};
        m->DrawPolyline(poly, 3, 0x000000, 4, false);
    }
};

class SketchList final : public ui::ShapeControl::ShapeList {
public:
    int Count() override { return 2; }
    ui::ShapeControl::Shape* GetAt(int index) override {
        return index == 0 ? static_cast<ui::ShapeControl::Shape*>(&sketch) : index == 1 ? &segment : nullptr;
    }
    void Add(ui::ShapeControl::Shape*) override {}
    bool Query(void*) override { return false; }
    void DrawBackground(ui::ShapeControl::Monitor*) override {}
    void DrawForeground(ui::ShapeControl::Monitor*) override {}

    Sketch sketch;
    shapetest::Segment segment{"grip", {420, 250}, {540, 250}, nullptr};
};

// A motion that shows a prompt beside the cursor.
class PromptMotion final : public ui::ShapeControl::Motion {
public:
    void Begin() override { SetPrompt(L"指定插入点"); }
    void End() override {}
    bool OnMouseDown(int, ui::PointF) override { return false; }
    bool OnMouseUp(int, ui::PointF) override { return false; }
    bool OnMouseMove(int, ui::PointF) override { return false; }
    void OnDoubleClick(int, ui::PointF) override {}
    void Draw(ui::ShapeControl::Monitor*) override {}
    void OnText(const wchar_t*) override {}
};

TEST_F(CanvasPaintTest, SketchWithGripsAndPrompt) {
    SketchList list;
    PromptMotion motion;
    canvas_.SetDocument(&list, &motion, 0xFFFFFF, ui::ShapeControl::kYUp);
    canvas_.ZoomExtents();
    const float at[4] = {480, 250, 480, 250};
    ASSERT_NE(canvas_.Select(at, true, false, true, nullptr), nullptr);
    MovePointer(POINT{60, 40});
    canvas_.OnPaint();
    auto picture = Capture(canvas_.Hwnd());
    ExpectMatchesGolden(*picture, "sketch_with_grips_and_prompt");
    canvas_.ReleaseDocument();
}

// The colour of a wide bar's middle pixel, for the colour rules of the sink.
TEST_F(CanvasPaintTest, ColourRules) {
    struct Case {
        const wchar_t* colour;
        std::uint32_t background;
        std::uint32_t pixel; // 0xRRGGBB
    };
    const Case cases[] = {
        {L"212830", 0xFFFFFF, 0x033F5E}, // read as a decimal number
        {L"FF00", 0xFFFFFF, 0x00FF00},   {L"0", 0xFFFFFF, 0x000000},
        {L"FFFFFF", 0xFFFFFF, 0x000000}, // the background's own colour is drawn inverted
        {L"FFFFFF", 0x000000, 0xFFFFFF}, {L"FF", 0x000000, 0x0000FF},
    };
    for (const Case& c : cases) {
        const std::wstring text = std::wstring(L"<Document><LWPOLYLINE Width='40' Color='") + c.colour +
                                  L"'><Point X='0' Y='0'/><Point X='600' Y='0'/></LWPOLYLINE>"
                                  L"<LINE SPx='0' SPy='-200' EPx='600' EPy='200' Color='1'/></Document>";
        ASSERT_NE(Load(text.c_str(), c.background), nullptr);
        auto picture = Capture(canvas_.Hwnd());
        const POINT middle = Pixel(ui::PointF(150, 0));
        const std::uint32_t got = picture->At(middle.x, middle.y) & 0xFFFFFF;
        EXPECT_EQ(got, c.pixel) << std::hex << "colour " << std::string(c.colour, c.colour + wcslen(c.colour))
                                << " on " << c.background;
    }
}

// A canvas made while its window is still hidden and has no size yet (as a pop-up's canvas is:
// made with the pop-up, laid out when it shows) draws once the window shows at its size: a frame
// must reach the window as it is when the frame is drawn, not as it was when the canvas was made.
class HiddenCanvasTest : public shapetest::ShapeTest {};

TEST_F(HiddenCanvasTest, ACanvasMadeInAHiddenWindowDrawsOnceTheWindowShows) {
    shapetest::SegmentList list;
    list.shapes.push_back(std::make_unique<shapetest::Segment>("diagonal", ui::PointF(0, 0), ui::PointF(300, 200),
                                                               nullptr));
    ui::ShapeControl inner;
    ui::Form popup;
    popup.SetBorderStyle(0);
    inner.SetBounds(0, 0, 0, 0);
    popup.AddChild(&inner);
    popup.Load = ui::EventHandler(&inner, [&inner, &list](ui::Control*, void*) {
        inner.SetDocument(&list, nullptr, 0xFFFFFF, 0);
    });
    popup.ShowPopup(owner_, 150, 150, 300, 200);
    ASSERT_NE(inner.Hwnd(), nullptr);
    inner.SetBounds(0, 0, 300, 200);
    Pump();
    auto picture = Capture(inner.Hwnd());
    // The canvas is white with the diagonal in black: in its lower right quarter, far from any
    // size it had before, mostly white pixels and a line's worth of dark ones.
    int white = 0;
    int dark = 0;
    for (int y = picture->Height() / 2; y < picture->Height(); ++y)
        for (int x = picture->Width() / 2; x < picture->Width(); ++x) {
            const std::uint32_t p = picture->At(x, y) & 0xFFFFFF;
            if (p == 0xFFFFFF) ++white;
            if ((p & 0xFF) < 0x40 && ((p >> 8) & 0xFF) < 0x40 && ((p >> 16) & 0xFF) < 0x40) ++dark;
        }
    const int quarter = (picture->Width() / 2) * (picture->Height() / 2);
    EXPECT_GT(white, quarter * 9 / 10);
    EXPECT_GT(dark, 100);
    if (IsWindow(popup.Hwnd())) DestroyWindow(popup.Hwnd());
}

} // namespace
