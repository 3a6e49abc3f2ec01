// Schematic documents: what each element reads (defaults, colours, bad numbers), what is
// skipped, how malformed texts fail, the form's update interface, and a form bound to the
// document's values through the canvas: edited values and clicked check boxes reach it.
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "tolvek/sys/xml/xml_text.h"
#include "tolvek/ui/shape/shape_list_a.h"
#include "tolvek/ui/shape/tests/shape_fixture.h"
#include "tolvek/ui/shape/value_editor.h"

namespace {

using shapetest::FormValues;
using shapetest::Pump;
using shapetest::ShapeTest;
using shapetest::Type;
using ShapeListA = ui::ShapeListA;

class SchematicTest : public ShapeTest {
protected:
    // With no module and id 0 the third argument is the document's own text; with a module it
    // names the resource type instead, as the resource test does. The address of values_ goes
    // along as user data, so a test can change the values after loading and the callbacks see the
    // change.
    ui::ShapeControl::ManageShape* Load(const std::wstring& text) {
        return canvas_.LoadDocument(nullptr, 0, text.c_str(), &FormValues::GetValue, &FormValues::SetValue,
                                    &values_, 0xFFFFFF);
    }
    ShapeListA* List() { return dynamic_cast<ShapeListA*>(canvas_.GetDocument()); }
    // Null also when the shape at that place is of another class, so a test's null check doubles
    // as a check of the element's type. The index counts the shapes kept, not the elements
    // written.
    template <typename T> T* ShapeAt(int index) {
        ShapeListA* list = List();
        return list != nullptr ? dynamic_cast<T*>(list->GetAt(index)) : nullptr;
    }
    // Throws the reader's error text, or answers "".
    std::string LoadError(const std::wstring& text) {
        // Only a thrown const char* becomes a result; any other exception passes through and fails
        // the test. Returning std::string copies the text, so callers compare characters and not
        // pointers.
        try {
            Load(text);
        } catch (const char* error) {
            return error;
        }
        return "";
    }

    FormValues values_;
};

std::wstring Document(const std::wstring& body) {
    return L"<Document>" + body + L"</Document>";
}

// ---- reading the elements ----

TEST_F(SchematicTest, LineEndDefaultsToItsStartAndColourToWhite) {
    // No end point, colour or ID is given. The end must come out as (10, 5), the start just read,
    // and not as (0, 0), so the start has to be known before the end's default is settled.
    ASSERT_NE(Load(Document(L"<LINE SPx='10' SPy='5'/>")), nullptr);
    auto* line = ShapeAt<ShapeListA::Line>(0);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->start.X, 10);
    EXPECT_EQ(line->start.Y, 5);
    EXPECT_EQ(line->end.X, 10);
    EXPECT_EQ(line->end.Y, 5);
    EXPECT_EQ(line->colour, 0xFFFFFFu);
    EXPECT_EQ(line->id, 0);
    EXPECT_EQ(line->Kind(), 1);
}

TEST_F(SchematicTest, ColoursAreDecimalFirstThenHexadecimal) {
    struct Case {
        const wchar_t* text;
        std::uint32_t colour;
    };
    // The first character settles the base: a digit means decimal, and reading stops where a
    // character no longer fits. A hexadecimal colour that starts with a digit is thus cut: 248C85
    // gives 248, while C0C0C0 is read whole. Text with no digit of either kind, such as zz, gives
    // 0 and not the white of a missing attribute.
    const Case cases[] = {
        {L"212830", 0x033F5E}, // decimal digits all through
        {L"FF00", 0x00FF00},   // no leading digit: hexadecimal
        {L"0", 0},
        {L"FF00FF", 0xFF00FF},
        {L"C0C0C0", 0xC0C0C0},
        {L"248C85", 248}, // decimal up to the first letter
        {L"", 0xFFFFFF},  // an empty value is no attribute at all
        {L"zz", 0},
        {L"99999999999", 0x7FFFFFFF}, // beyond 32 bits: held at the end of the range
    };
    for (const Case& c : cases) {
        ASSERT_NE(Load(Document(std::wstring(L"<CIRCLE R='5' Color='") + c.text + L"'/>")), nullptr);
        auto* circle = ShapeAt<ShapeListA::Circle>(0);
        ASSERT_NE(circle, nullptr);
        EXPECT_EQ(circle->colour, c.colour) << std::string(c.text, c.text + std::wcslen(c.text));
    }
}

TEST_F(SchematicTest, BadOrMissingNumbersTakeTheDefaults) {
    struct Case {
        const wchar_t* radius; // null: absent
        float expected;
    };
    // A number is read as far as it goes, so 12.5mm gives 12.5, and a leading blank is passed
    // over. What is not finite, by overflow (1e999) or by name (nan, -inf), falls back to 0. A
    // negative radius is kept as it is.
    const Case cases[] = {
        {nullptr, 0}, {L"abc", 0},  {L"", 0},    {L"12.5mm", 12.5f}, {L"1e999", 0},
        {L"nan", 0},  {L"-inf", 0}, {L"-3", -3}, {L" 7", 7},
    };
    for (const Case& c : cases) {
        const std::wstring attribute = c.radius != nullptr ? std::wstring(L" R='") + c.radius + L"'" : L"";
        ASSERT_NE(Load(Document(L"<ARC X='1' Y='2'" + attribute + L"/>")), nullptr);
        auto* arc = ShapeAt<ShapeListA::Arc>(0);
        ASSERT_NE(arc, nullptr);
        EXPECT_EQ(arc->radius, c.expected) << (c.radius != nullptr ? "given" : "absent");
        EXPECT_EQ(arc->startAngle, 0);
        EXPECT_EQ(arc->sweep, 0);
        EXPECT_EQ(arc->Kind(), 4);
    }
}

TEST_F(SchematicTest, IdsKeepSixteenBitsAndReadHexadecimal) {
    struct Case {
        const wchar_t* text;
        std::uint16_t id;
    };
    // Decimal unless 0x or 0X leads, unlike colours, which need no prefix. A value that is too
    // large wraps instead of being held at the limit: 70000 - 65536 leaves 4464. Text without a
    // digit gives 0, the same as no ID.
    const Case cases[] = {
        {L"1003", 1003}, {L"0x10", 16}, {L"0X1f", 31}, {L"70000", 70000 & 0xFFFF}, {L"x", 0}};
    for (const Case& c : cases) {
        ASSERT_NE(Load(Document(std::wstring(L"<LINE ID='") + c.text + L"'/>")), nullptr);
        auto* line = ShapeAt<ShapeListA::Line>(0);
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->id, c.id);
    }
}

TEST_F(SchematicTest, TextAndCheckDefaults) {
    // X='0' keeps the first two elements from being empty: this reader takes an element with
    // nothing in it as the end of its parent's children, and the element after it would then make
    // the text malformed.
    ASSERT_NE(
        Load(Document(L"<TEXT X='0'/><CHECK X='0'/><TEXT FontStyle='2' Align='17' Text='宽' Angle='0.5'/>")),
        nullptr);
    auto* text = ShapeAt<ShapeListA::Text>(0);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->height, 100);
    EXPECT_EQ(text->align, 0);
    EXPECT_EQ(text->text, L"");
    EXPECT_EQ(text->colour, 0xFFFFFFu);
    auto* check = ShapeAt<ShapeListA::Check>(1);
    ASSERT_NE(check, nullptr);
    EXPECT_EQ(check->height, 100);
    EXPECT_EQ(check->text, L"");
    auto* styled = ShapeAt<ShapeListA::Text>(2);
    ASSERT_NE(styled, nullptr);
    EXPECT_EQ(styled->fontStyle, 2);
    EXPECT_EQ(styled->align, 17);
    EXPECT_EQ(styled->text, L"宽");
    EXPECT_FLOAT_EQ(styled->angle, 0.5f);
    EXPECT_EQ(List()->Checks().size(), 1u);
}

TEST_F(SchematicTest, PolylineVerticesAreItsChildrenWithMissingValuesZero) {
    ASSERT_NE(Load(Document(
                  L"<LWPOLYLINE Closed='TRUE' Width='2.5'>"
                  L"<Point X='1' Y='2' Bulge='1'/><Point Bulge='0'/><Vertex X='bad' Y='4'/></LWPOLYLINE>")),
              nullptr);
    // A Vertex child counts just as a Point does. Neither an absent X nor an unreadable one drops
    // the vertex: it stays in its place with 0 for that value, so later vertices keep their
    // indexes.
    auto* polyline = ShapeAt<ShapeListA::PolyLine>(0);
    ASSERT_NE(polyline, nullptr);
    EXPECT_TRUE(polyline->closed);
    EXPECT_EQ(polyline->width, 2.5f);
    ASSERT_EQ(polyline->vertices.size(), 3u);
    EXPECT_EQ(polyline->vertices[0].x, 1);
    EXPECT_EQ(polyline->vertices[0].bulge, 1);
    EXPECT_EQ(polyline->vertices[1].x, 0);
    EXPECT_EQ(polyline->vertices[1].y, 0);
    EXPECT_EQ(polyline->vertices[2].x, 0);
    EXPECT_EQ(polyline->vertices[2].y, 4);
}

TEST_F(SchematicTest, UnknownElementsAreSkippedAndNamesIgnoreCase) {
    ASSERT_NE(
        Load(Document(L"<Foo X='1'/><line SPx='3'/><Circle R='2'><Extra A='1'/></Circle><DIMENSION A='1'/>"
                      L"<check Text='a'/><Text Text='b'/><lwPolyLine Closed='false'/><aRc R='4'/>")),
        nullptr);
    ShapeListA* list = List();
    ASSERT_NE(list, nullptr);
    // Eight elements stand under the root. Foo and DIMENSION leave no gap in the list, and Extra
    // inside the circle adds nothing to it.
    ASSERT_EQ(list->Count(), 6);
    const int kinds[] = {1, 3, 6, 5, 2, 4};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(dynamic_cast<ShapeListA::MyShape*>(list->GetAt(i))->Kind(), kinds[i]) << i;
}

TEST_F(SchematicTest, OnlyUnknownElementsGiveAnEmptyListButADocument) {
    // A root with children counts as a document even if none of them becomes a shape. A root
    // without children gives null instead, as the test of empty documents shows.
    ui::ShapeControl::ManageShape* document = Load(Document(L"<Foo A='1'/><Bar B='2'/>"));
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(List()->Count(), 0);
}

// ---- malformed texts and empty documents ----

TEST_F(SchematicTest, MalformedTextsFailCleanlyAndKeepTheLoadedDocument) {
    ui::ShapeControl::ManageShape* before = Load(Document(L"<LINE SPx='1'/>"));
    ASSERT_NE(before, nullptr);
    // Kept for comparison: the same pointer after each failure shows that a load that throws has
    // neither replaced nor cleared what was there.
    ui::ShapeControl::ShapeList* list = canvas_.GetDocument();
    const wchar_t* const malformed[] = {
        L"<Document><LINE SPx='1'",
        L"<Document><LINE SPx='1/></Document>",
        L"<Document><LINE SPx=1/></Document>",
        L"<Document><LINE></CIRCLE></Document>",
        L"<Document><TEXT Text='&bogus;'/></Document>",
        L"<Document><LINE SPx='1' SPx</Document>",
        L"<Document>",
        // An element with nothing in it ends its parent's children: the closing tag must follow.
        L"<Document><LINE/><CIRCLE R='1'/></Document>",
        L"<Document><<LINE/></Document>",
    };
    for (const wchar_t* text : malformed) {
        EXPECT_EQ(LoadError(text), sys::kXmlError) << std::wstring(text).size();
        EXPECT_EQ(canvas_.GetDocument(), list);
    }
    // The document still answers its form.
    EXPECT_TRUE(before->SetLinePoint(0, 1, 4, 5));
}

TEST_F(SchematicTest, DeepNestingIsRefusedNotOverflowed) {
    // The tags are never closed, so the text is malformed at any depth. What the 100000 levels add
    // is that the reader must give up with its usual error before the nesting exhausts the stack.
    std::wstring text = L"<Document><LWPOLYLINE>";
    for (int i = 0; i < 100000; ++i)
        text += L"<P>";
    EXPECT_EQ(LoadError(text), sys::kXmlError);
}

TEST_F(SchematicTest, EmptyDocumentsClearTheControl) {
    // None of these throws: a text without an element, a lone bracket, a declaration alone and a
    // root with no children all count as empty. The load answers null and clears the canvas,
    // whereas malformed text leaves it as it was.
    const wchar_t* const empty[] = {L"TEXT", L"", L"<", L"<Document/>", L"<Document></Document>", L"<?xml?>"};
    for (const wchar_t* text : empty) {
        // Fills the canvas again before each case; otherwise the null checks after the first would
        // prove nothing.
        ASSERT_NE(Load(Document(L"<LINE ID='0'/>")), nullptr);
        EXPECT_EQ(Load(text), nullptr);
        EXPECT_EQ(canvas_.GetDocument(), nullptr);
        EXPECT_EQ(canvas_.CurrentMotion(), nullptr);
    }
    // No text and no resource at all.
    EXPECT_EQ(canvas_.LoadDocument(nullptr, 0, nullptr, nullptr, nullptr, nullptr, 0), nullptr);
    EXPECT_EQ(canvas_.LoadDocument(nullptr, 4711, L"TEXT", nullptr, nullptr, nullptr, 0), nullptr);
}

TEST_F(SchematicTest, LoadingSetsTheYUpScrollModeAndTheDocumentsMotion) {
    ASSERT_NE(Load(Document(L"<LINE ID='0'/>")), nullptr);
    EXPECT_EQ(canvas_.Flags(), ui::ShapeControl::kYUp | ui::ShapeControl::kScrollMode);
    EXPECT_EQ(canvas_.CurrentMotion(), List()->DefaultMotion());
}

TEST_F(SchematicTest, DocumentsLoadFromTheModulesResourcesInCodePage936) {
    // A null name gives the handle of the running executable, so the resources used here have to
    // be linked into the test program.
    HINSTANCE module = GetModuleHandleW(nullptr);
    // Here the third argument is the resource type and the text comes from the resource's bytes.
    // The Chinese labels compared below match only if those bytes are decoded with the right code
    // page.
    ASSERT_NE(canvas_.LoadDocument(module, 401, L"TEXT", &FormValues::GetValue, &FormValues::SetValue,
                                   &values_, 0xFFFFFF),
              nullptr);
    ASSERT_EQ(List()->Count(), 4);
    auto* label = ShapeAt<ShapeListA::Text>(1);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text, L"箍筋");
    EXPECT_EQ(ShapeAt<ShapeListA::Check>(3)->text, L"拉箍筋");
    // An empty document, a missing resource and one of another type empty the canvas.
    for (int id : {402, 499}) {
        ASSERT_NE(Load(Document(L"<LINE ID='0'/>")), nullptr);
        EXPECT_EQ(canvas_.LoadDocument(module, id, L"TEXT", nullptr, nullptr, nullptr, 0xFFFFFF), nullptr)
            << id;
        EXPECT_EQ(canvas_.GetDocument(), nullptr) << id;
    }
    EXPECT_EQ(canvas_.LoadDocument(module, 401, L"PNG", nullptr, nullptr, nullptr, 0xFFFFFF), nullptr);
    // A resource that is cut short fails like any malformed text.
    ASSERT_NE(Load(Document(L"<LINE ID='0'/>")), nullptr);
    ui::ShapeControl::ShapeList* shown = canvas_.GetDocument();
    // LoadError takes texts only, so the resource needs a try of its own. Reaching ADD_FAILURE
    // means that nothing was thrown.
    try {
        canvas_.LoadDocument(module, 403, L"TEXT", nullptr, nullptr, nullptr, 0xFFFFFF);
        ADD_FAILURE() << "a cut resource loaded";
    } catch (const char* error) {
        EXPECT_STREQ(error, sys::kXmlError);
    }
    EXPECT_EQ(canvas_.GetDocument(), shown);
}

// ---- the update interface ----

TEST_F(SchematicTest, UpdateInterfaceChangesTaggedElements) {
    // Places in the list used below: the two lines are 0 and 1, the polyline 2, the text 3, the
    // check box 4, the circle 5 and the arc 6. Two IDs occur twice, to show which calls stop at
    // the first match.
    ui::ShapeControl::ManageShape* document = Load(Document(
        L"<LINE ID='7' SPx='1'/><LINE ID='7'/><LWPOLYLINE ID='8'><Point X='0'/><Point X='5'/></LWPOLYLINE>"
        L"<TEXT ID='0' Text='a'/><CHECK ID='9' Text='b'/>"
        L"<CIRCLE ID='1003'/><ARC ID='1003'/>"));
    ASSERT_NE(document, nullptr);

    // The second argument picks the point of the line: 1 is its end, 0 its start.
    EXPECT_TRUE(document->SetLinePoint(7, 1, 3, 4));
    EXPECT_TRUE(document->SetLinePoint(7, 0, -1, -2));
    auto* first = ShapeAt<ShapeListA::Line>(0);
    EXPECT_EQ(first->end.X, 3);
    EXPECT_EQ(first->end.Y, 4);
    EXPECT_EQ(first->start.X, -1);
    EXPECT_EQ(ShapeAt<ShapeListA::Line>(1)->end.X, 0); // only the first with the ID
    EXPECT_FALSE(document->SetLinePoint(8, 0, 1, 1));  // a polyline is no line

    auto* polyline = ShapeAt<ShapeListA::PolyLine>(2);
    EXPECT_TRUE(document->SetPolylineVertex(8, 1, 6, 7, 0.5f));
    EXPECT_EQ(polyline->vertices[1].x, 6);
    EXPECT_EQ(polyline->vertices[1].bulge, 0.5f);
    // The answer tells whether the polyline was found, not whether a vertex changed. With two
    // vertices the valid indexes are 0 and 1, so -1, 2 and 1000000 still answer true but must
    // neither write nor lengthen the list.
    for (int index : {-1, 2, 1000000}) {
        EXPECT_TRUE(document->SetPolylineVertex(8, index, 99, 99, 0));
        ASSERT_EQ(polyline->vertices.size(), 2u);
        EXPECT_NE(polyline->vertices[0].x, 99);
        EXPECT_NE(polyline->vertices[1].x, 99);
    }
    EXPECT_FALSE(document->SetPolylineVertex(77, 0, 1, 1, 0));

    // One call serves texts and check box labels alike. ID 0 is matched like any other number, and
    // an ID no element has is passed over in silence.
    document->SetText(0, L"new");
    document->SetText(9, L"label");
    document->SetText(555, L"nobody");
    EXPECT_EQ(ShapeAt<ShapeListA::Text>(3)->text, L"new");
    EXPECT_EQ(ShapeAt<ShapeListA::Check>(4)->text, L"label");

    // Unlike SetLinePoint, which stops at the first match, this reaches both shapes with the ID,
    // whatever their type.
    document->SetVisible(1003, false);
    EXPECT_TRUE(ShapeAt<ShapeListA::Circle>(5)->IsHidden());
    EXPECT_TRUE(ShapeAt<ShapeListA::Arc>(6)->IsHidden());
    EXPECT_FALSE(ShapeAt<ShapeListA::Line>(0)->IsHidden());
    document->SetVisible(1003, true);
    EXPECT_FALSE(ShapeAt<ShapeListA::Circle>(5)->IsHidden());
}

// ---- a form bound to the document's values ----

// A frame, a live value, a plain text and a check box, in document units with y up.
const wchar_t kForm[] = L"<Document AllShow='True'>"
                        L"<LWPOLYLINE Closed='True' Color='0'><Point X='0' Y='0'/><Point X='1000' Y='0'/>"
                        L"<Point X='1000' Y='600'/><Point X='0' Y='600'/></LWPOLYLINE>"
                        L"<TEXT X='100' Y='400' Height='60' ID='1' Color='FF'/>"
                        L"<TEXT X='100' Y='100' Height='50' Text='宽度' Color='0'/>"
                        L"<CHECK X='600' Y='100' Height='50' ID='2' Text='拉箍筋' Color='0'/>"
                        L"</Document>";

class SchematicFormTest : public SchematicTest {
protected:
    // The values are set before the load, so that the first frame of the form already finds 250
    // and a set box. Pump lets pending messages through before a test clicks.
    void SetUp() override {
        SchematicTest::SetUp();
        values_.texts[1] = L"250";
        values_.checks[2] = true;
        ShowCanvas(400, 300);
        document_ = Load(kForm);
        // A failure here ends SetUp, and the framework then skips the test body, so the tests can
        // use document_ without checking it.
        ASSERT_NE(document_, nullptr);
        Pump();
    }
    // A point inside the live value's text, and one on no text.
    POINT OnValue() { return Pixel(ui::PointF(130, 430)); }
    POINT OnNothing() { return Pixel(ui::PointF(800, 500)); }

    ui::ShapeControl::ManageShape* document_ = nullptr;
};

TEST_F(SchematicFormTest, AValueEditedInPlaceReachesTheForm) {
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    EXPECT_EQ(canvas_.ValueEditor()->Text(), L"250");
    EXPECT_EQ(canvas_.ValueEditor()->ValueId(), 1);
    // The whole text is selected: typing replaces it.
    Type(L"375");
    EXPECT_EQ(canvas_.ValueEditor()->Text(), L"375");
    // Typing changes the editor alone; the form hears nothing until the edit ends.
    EXPECT_TRUE(values_.told.empty());
    ClickAt(OnNothing());
    EXPECT_FALSE(canvas_.IsEditingValue());
    ASSERT_EQ(values_.told.size(), 1u);
    EXPECT_EQ(values_.told[0], L"1=375");
    EXPECT_EQ(values_.texts[1], L"375");
    EXPECT_EQ(values_.lastDocument, document_);
}

TEST_F(SchematicFormTest, BackspaceEnterAndEscapeWhileEditing) {
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    // Backspace deletes the selection; Enter and Escape do not end the edit.
    Type(L"\b12\r\x1b");
    EXPECT_TRUE(canvas_.IsEditingValue());
    EXPECT_EQ(canvas_.ValueEditor()->Text(), L"12");
    // The selection is gone by now, so this takes a single character: 12 becomes 1.
    Type(L"\b");
    EXPECT_EQ(canvas_.ValueEditor()->Text(), L"1");
    ClickAt(OnNothing());
    ASSERT_EQ(values_.told.size(), 1u);
    EXPECT_EQ(values_.told[0], L"1=1");
}

TEST_F(SchematicFormTest, TheInputMethodWindowIsPlacedBelowTheEditedText) {
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    // Shift types nothing, so key messages reach the canvas while the edited text stays as it is.
    PlatformInjectKey(VK_SHIFT, TRUE, 0, 0);
    PlatformInjectKey(VK_SHIFT, FALSE, 0, 0);
    Pump();
    HIMC context = ImmGetContext(canvas_.Hwnd());
    ASSERT_NE(context, nullptr);
    COMPOSITIONFORM form{};
    ASSERT_TRUE(ImmGetCompositionWindow(context, &form));
    ImmReleaseContext(canvas_.Hwnd(), context);
    EXPECT_EQ(form.dwStyle, static_cast<DWORD>(CFS_FORCE_POSITION));
    // The text's lower left corner (the value is drawn above its anchor), 2 pixels lower.
    const ui::PointF base = canvas_.DocumentToScreen(canvas_.ValueEditor()->CaretBase());
    EXPECT_EQ(form.ptCurrentPos.x, static_cast<LONG>(base.X));
    EXPECT_EQ(form.ptCurrentPos.y, static_cast<LONG>(base.Y) + 2);
    // A second check that does not rely on the editor: (100, 400) is the anchor written in kForm.
    // Text layout may shift the box a little, hence the tolerances.
    const POINT anchor = Pixel(ui::PointF(100, 400));
    EXPECT_NEAR(form.ptCurrentPos.x, anchor.x, 2);
    EXPECT_NEAR(form.ptCurrentPos.y, anchor.y + 2, 3);
}

TEST_F(SchematicFormTest, AnUnchangedValueIsNotSentBack) {
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    // Typing replaces the selected 250 by the same digits. What counts is whether the text differs
    // at the end, not whether keys were pressed.
    Type(L"250");
    ClickAt(OnNothing());
    EXPECT_FALSE(canvas_.IsEditingValue());
    EXPECT_TRUE(values_.told.empty());
}

TEST_F(SchematicFormTest, LosingFocusCommitsTheEdit) {
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    Type(L"9");
    SetFocus(nullptr);
    Pump();
    EXPECT_FALSE(canvas_.IsEditingValue());
    ASSERT_EQ(values_.told.size(), 1u);
    EXPECT_EQ(values_.told[0], L"1=9");
}

TEST_F(SchematicFormTest, AValueWithoutATextIsShownAsQuestionMarksAndEditable) {
    values_.texts.erase(1);
    // The frame drawn in SetUp still shows 250. Painting again makes the shape ask for its value
    // and find none before the click lands.
    canvas_.OnPaint();
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    EXPECT_EQ(canvas_.ValueEditor()->Text(), L"??");
}

TEST_F(SchematicFormTest, PlainTextsAreNotEditable) {
    // The point lies inside the text anchored at (100, 100), which is 50 high. That text has no ID
    // and so no value of the form behind it.
    ClickAt(Pixel(ui::PointF(130, 125)));
    EXPECT_FALSE(canvas_.IsEditingValue());
    EXPECT_TRUE(values_.told.empty());
}

TEST_F(SchematicFormTest, ACheckBoxClickTellsTheFormTheOtherState) {
    const POINT onCheck = Pixel(ui::PointF(630, 125));
    ClickAt(onCheck);
    EXPECT_FALSE(canvas_.IsEditingValue());
    ASSERT_EQ(values_.told.size(), 1u);
    // The new state is sent, not the old one: SetUp set the box, so the first click sends null,
    // meaning off. The form stores that, and the second click turns the stored state round to
    // true.
    EXPECT_EQ(values_.told[0], L"2=null");
    EXPECT_FALSE(values_.checks[2]);
    ClickAt(onCheck);
    ASSERT_EQ(values_.told.size(), 2u);
    EXPECT_EQ(values_.told[1], L"2=true");
    EXPECT_TRUE(values_.checks[2]);
    // Beside the label nothing happens.
    ClickAt(Pixel(ui::PointF(590, 125)));
    EXPECT_EQ(values_.told.size(), 2u);
}

TEST_F(SchematicFormTest, HiddenValuesAreNotPicked) {
    document_->SetVisible(1, false);
    // The value must be gone from the drawn frame before the click, hence the redraw and the pump.
    document_->Redraw();
    Pump();
    ClickAt(OnValue());
    EXPECT_FALSE(canvas_.IsEditingValue());
}

// GDI+ measures at most 32 character ranges in a call, so the places of 45 digits have to be
// gathered over more than one. If the later ones were lost, clicks on the right part of the text
// would stop moving the caret.
TEST_F(SchematicFormTest, LongValuesAreLaidOutWholeForTheCaret) {
    // Longer than one measuring call of character ranges holds.
    values_.texts[1] = std::wstring(45, L'8');
    canvas_.ZoomExtents(); // the whole value on the canvas
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    // The box is relative to the text's anchor, so the anchor's x of 100 is added for each click
    // below.
    const Gdiplus::RectF box = canvas_.ValueEditor()->TextBox();
    ASSERT_GT(box.Width, 0);
    // Clicks across the text put the caret further right the further right they land.
    int last = -1;
    // Clicks land at tenths of the width, leaving out both edges. At i = 5 the click is in the
    // middle, and the caret should be within 2 of 45 * 5 / 10 = 22. Starting last at -1 lets even
    // a caret of 0 pass the first comparison.
    for (int i = 1; i <= 9; ++i) {
        const float x = 100 + box.X + box.Width * static_cast<float>(i) / 10;
        ClickAt(Pixel(ui::PointF(x, 430)));
        ASSERT_TRUE(canvas_.IsEditingValue()) << i;
        const int caret = canvas_.ValueEditor()->Caret();
        EXPECT_GT(caret, last) << i;
        EXPECT_NEAR(caret, 45 * i / 10, 2) << i;
        last = caret;
    }
    Type(L"x");
    // The clicks have dropped the selection, so x is inserted and replaces nothing: 45 + 1.
    EXPECT_EQ(canvas_.ValueEditor()->Text().size(), 46u);
}

// A form that answers an edited value by loading another document into the canvas: the old
// document and its shapes go while the edit is being committed.
struct ReloadingForm {
    ui::ShapeControl* canvas = nullptr;
    FormValues values;
    int reloads = 0;

    // Both callbacks get the form itself: each hands its values on.
    static int GetValue(std::uint16_t id, void* userData, wchar_t* buffer) {
        // The user data is a ReloadingForm here, but FormValues casts it to its own type, so the
        // address of the member has to be passed on and not the pointer received.
        return FormValues::GetValue(id, &static_cast<ReloadingForm*>(userData)->values, buffer);
    }
    static void SetValue(std::uint16_t id, const wchar_t* text, void* userData,
                         ui::ShapeControl::ManageShape* document) {
        auto* self = static_cast<ReloadingForm*>(userData);
        // Stored before the reload, because the new document asks for its values and has to find
        // the new one.
        FormValues::SetValue(id, text, &self->values, document);
        ++self->reloads;
        // This replaces the document the call came from, so the document argument is not used
        // after it. Passing self again keeps the new document bound to this form, and the next
        // answer reloads once more.
        self->canvas->LoadDocument(nullptr, 0, kForm, &ReloadingForm::GetValue, &ReloadingForm::SetValue, self,
                                   0xFFFFFF);
    }
};

TEST_F(SchematicFormTest, TheFormMayReplaceTheDocumentFromItsAnswer) {
    ReloadingForm form;
    form.canvas = &canvas_;
    form.values.texts[1] = L"5";
    form.values.checks[2] = false;
    // Callbacks get the form's own data, not the values of the fixture.
    ASSERT_NE(canvas_.LoadDocument(nullptr, 0, kForm, &ReloadingForm::GetValue, &ReloadingForm::SetValue, &form,
                                   0xFFFFFF),
              nullptr);
    ClickAt(OnValue());
    ASSERT_TRUE(canvas_.IsEditingValue());
    Type(L"6");
    // Ends the edit, which runs SetValue and so replaces the document while the canvas is still
    // dealing with this click.
    ClickAt(OnNothing());
    EXPECT_EQ(form.reloads, 1);
    EXPECT_EQ(form.values.texts[1], L"6");
    // This click meets the document loaded by the first answer, and shows that it can be picked
    // and is bound to the same form.
    ClickAt(Pixel(ui::PointF(630, 125)));
    EXPECT_EQ(form.reloads, 2);
    EXPECT_TRUE(form.values.checks[2]);
}

} // namespace
