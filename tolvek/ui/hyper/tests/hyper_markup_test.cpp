// Hyper-form markup (null driver, 96 dpi): a table of markup texts with the elements they make
// and where those are painted; the body's size, caption and font; font descriptions; element
// texts and check states by id; and hostile markup, which fails cleanly.
#include <cstring>

#include "tolvek/ui/hyper/tests/hyper_fixture.h"

namespace {

using hypertest::HyperTest;
using hypertest::TestForm;
using ui::HButton;
using ui::HEdit;
using ui::HyperForm;

// What one element must be. Coordinates -1 are not looked at; kTextSize asks for the text's
// own measured size (from the given corner).
struct ExpectedElement {
    // The kind packs class and button kind into one number: kButton + HButton::kPush means an
    // HButton, and the test subtracts kButton again to get the kind it compares.
    int kind; // 1 edit, else 100 + the button kind
    int id;
    const wchar_t* text;
    // Left and top are compared for every element. For buttons, right alone chooses how the far
    // corner is checked, so bottom counts only together with it; for edits neither is read.
    int left, top, right, bottom;
};
constexpr int kEdit = 1;
constexpr int kButton = 100;
constexpr int kTextSize = -2;

struct MarkupCase {
    const char* name;
    const wchar_t* markup;
    std::vector<ExpectedElement> elements;
};

class HyperMarkupTest : public HyperTest {};

TEST_F(HyperMarkupTest, MarkupMakesTheseElementsInThesePlaces) {
    // An edit's painted bounds begin two pixels left of and above its x and y, so x 100 and y 20
    // give 98 and 18. Buttons start exactly at theirs, and the markup spells the height attribute
    // heigth: y 60 with heigth 35 ends at 95.
    const MarkupCase cases[] = {
        {"one of each kind, in markup order",
         L"<body>"
         L"<edit id='1' x='100' y='20' width='120' text='KL1'/>"
         L"<button id='2' x='10' y='60' width='70' heigth='35' text='确定'/>"
         L"<lable id='3' x='10' y='110' text='浏览'/>"
         L"<check id='4' x='10' y='140' text='锚板'/>"
         L"<QRbutton id='5' x='200' y='60' width='64' heigth='64'/>"
         L"<Image id='6' x='300' y='60' width='50' heigth='40' text='pic'/>"
         L"</body>",
         {{kEdit, 1, L"KL1", 98, 18, -1, -1},
          {kButton + HButton::kPush, 2, L"确定", 10, 60, 80, 95},
          {kButton + HButton::kPlainText, 3, L"浏览", 10, 110, kTextSize, kTextSize},
          {kButton + HButton::kCheckBox, 4, L"锚板", 10, 140, kTextSize, kTextSize},
          {kButton + HButton::kQrCode, 5, L"", 200, 60, 264, 124},
          {kButton + HButton::kImage, 6, L"pic", 300, 60, 350, 100}}},
        {"names and attributes in any case; unknown names skipped",
         L"<BODY><EDIT ID='7' X='30' Y='40' TEXT='a'/><table x='1'/><Button Id='8' X='5' Y='5' WIDTH='20' "
         L"HEIGTH='10' TEXT='b'/><qrbutton id='9' x='0' y='200' width='32' heigth='32'/></BODY>",
         {{kEdit, 7, L"a", 28, 38, -1, -1},
          {kButton + HButton::kPush, 8, L"b", 5, 5, 25, 15},
          {kButton + HButton::kQrCode, 9, L"", 0, 200, 32, 232}}},
        {"a push button without a size is as large as its text",
         L"<body><button id='1' x='40' y='30' text='取消'/></body>",
         {{kButton + HButton::kPush, 1, L"取消", 40, 30, kTextSize, kTextSize}}},
        {"a check box without text keeps its square",
         L"<body><check id='3' x='12' y='14'/></body>",
         {{kButton + HButton::kCheckBox, 3, L"", 12, 14, kTextSize, kTextSize}}},
        {"children of elements are not elements",
         L"<body><edit id='1' x='10' y='10'><button id='2' x='1' y='1'/></edit></body>",
         {{kEdit, 1, L"", 8, 8, -1, -1}}},
    };
    for (const MarkupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases load into the same form_, so a window left by the case before is destroyed
        // first. IsWindow covers a handle that is set but whose window is already gone.
        if (form_.Hwnd() != nullptr && IsWindow(form_.Hwnd())) DestroyWindow(form_.Hwnd());
        ShowMarkup(c.markup);
        // A wrong count ends the test here, because the loop pairs elements with table rows by
        // position.
        ASSERT_EQ(form_.ElementCount(), static_cast<int>(c.elements.size()));
        for (std::size_t i = 0; i < c.elements.size(); ++i) {
            SCOPED_TRACE(i);
            const ExpectedElement& want = c.elements[i];
            HyperForm::Element* e = form_.GetElement(static_cast<int>(i));
            EXPECT_EQ(e->Id(), want.id);
            EXPECT_EQ(e->Owner(), &form_);
            const RECT got = Bounds(e);
            EXPECT_EQ(got.left, want.left);
            EXPECT_EQ(got.top, want.top);
            if (want.kind == kEdit) {
                // The cast proves the element's class and Kind() its number, 1 for an edit and 2
                // for a button of whatever button kind.
                auto* edit = dynamic_cast<HEdit*>(e);
                ASSERT_NE(edit, nullptr);
                EXPECT_EQ(e->Kind(), 1);
                EXPECT_EQ(edit->Text(), want.text);
                const int least = edit->Width();
                // The far corner of an edit is not in the table; its painted width only has to be
                // no smaller than the edit's own Width().
                EXPECT_GE(got.right - got.left, least);
                continue;
            }
            auto* button = dynamic_cast<HButton*>(e);
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(e->Kind(), 2);
            EXPECT_EQ(button->GetButtonKind(), want.kind - kButton);
            EXPECT_EQ(button->Text(), want.text);
            if (want.right == kTextSize) {
                // The expected size is measured with the button's own font and not written in the
                // table, since text extents depend on the fonts installed.
                const SIZE text = Extent(button->Font(), button->Text().empty() ? L"" : button->Text());
                TEXTMETRICW tm{};
                // A copied FontSpec starts without a cached font, so selecting through the copy
                // leaves the button's own font untouched. The previous font goes back into the
                // context before it is released.
                HyperForm::FontSpec copy(button->Font());
                HDC dc = GetDC(nullptr);
                HGDIOBJ old = copy.Select(dc);
                GetTextMetricsW(dc, &tm);
                SelectObject(dc, old);
                ReleaseDC(nullptr, dc);
                // Without text the height comes from the font's metrics, so an empty check box
                // still has a square to click.
                const int line = button->Text().empty() ? tm.tmHeight : text.cy;
                // A check box is a square as wide as the line is high, a gap of 3 pixels and the
                // text: a line of 16 and a text 30 wide make 49, and without text 19 remains.
                const int width = button->GetButtonKind() == HButton::kCheckBox
                                      ? line + 3 + (button->Text().empty() ? 0 : text.cx)
                                      : text.cx;
                EXPECT_EQ(got.right - got.left, width);
                EXPECT_EQ(got.bottom - got.top, line);
            } else if (want.right != -1) {
                EXPECT_EQ(got.right, want.right);
                EXPECT_EQ(got.bottom, want.bottom);
            }
        }
    }
}

TEST_F(HyperMarkupTest, ImageElementsAreDrawnByTheForm) {
    ShowMarkup(L"<body><Image id='6' x='30' y='40' width='50' heigth='20' text='logo'/></body>");
    ASSERT_FALSE(form_.images.empty());
    // The last recorded drawing is used, as the form may have been painted more than once. Its far
    // corner is x 30 + width 50 = 80 and y 40 + heigth 20 = 60.
    const TestForm::Image& image = form_.images.back();
    EXPECT_EQ(image.id, 6);
    EXPECT_EQ(image.text, L"logo");
    EXPECT_EQ(image.rect.left, 30);
    EXPECT_EQ(image.rect.top, 40);
    EXPECT_EQ(image.rect.right, 80);
    EXPECT_EQ(image.rect.bottom, 60);
    // The point lies inside 30..80 by 40..60, so its colour shows that the drawing reached the
    // pixels and not only the recorded list.
    EXPECT_EQ(PixelAt(50, 50), RGB(40, 160, 40));
}

TEST_F(HyperMarkupTest, BodySizeCaptionAndFont) {
    // A width alone keeps the height (96 dpi: unscaled).
    form_.LoadMarkup(
        L"<body width='300' text='封顶' font=\"family:'等线';size:12pt;\">"
        L"<lable id='3' x='1' y='1' text='浏览' font='size:9pt;'/><edit id='1' x='50' y='1'/></body>");
    // LoadMarkup sets the size without the form being shown; 320 is in no markup here, it is the
    // height the form had before.
    int w = 0;
    int h = 0;
    form_.GetSize(&w, &h);
    EXPECT_EQ(w, 300);
    EXPECT_EQ(h, 320);
    wchar_t caption[32] = {};
    form_.GetText(caption, 32);
    EXPECT_STREQ(caption, L"封顶");
    auto* lable = dynamic_cast<HButton*>(form_.GetElement(0));
    ASSERT_NE(lable, nullptr);
    EXPECT_EQ(lable->Font().family, L"等线"); // the body's family with the element's own size
    EXPECT_EQ(lable->Font().size, 9);
    EXPECT_TRUE(lable->Font().points);
    auto* edit = dynamic_cast<HEdit*>(form_.GetElement(1));
    // The edit has no font of its own, so both its text and its label take over the body's.
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->TextFont().family, L"等线");
    EXPECT_EQ(edit->TextFont().size, 12);
    EXPECT_EQ(edit->LabelFont().family, L"等线");

    // A body with only a caption makes no elements; the size stays.
    form_.LoadMarkup(L"<body text='只有标题'/>");
    EXPECT_EQ(form_.ElementCount(), 0);
    form_.GetText(caption, 32);
    EXPECT_STREQ(caption, L"只有标题");
    form_.GetSize(&w, &h);
    EXPECT_EQ(w, 300);

    // Another root makes nothing; a text that is no element at all makes nothing either.
    form_.LoadMarkup(L"<Dialog text='x'><edit id='1'/></Dialog>");
    EXPECT_EQ(form_.ElementCount(), 0);
    form_.LoadMarkup(L"just words");
    EXPECT_EQ(form_.ElementCount(), 0);
    // A null text is accepted and makes no elements, whereas malformed markup makes LoadMarkup
    // throw.
    form_.LoadMarkup(nullptr);
    EXPECT_EQ(form_.ElementCount(), 0);
}

TEST_F(HyperMarkupTest, ShownMarkupFormsLoadAndScaleOnceAt96Dpi) {
    // The wall capping form: 300 x 180 from the markup, the load's scaling a no-op at 96 dpi.
    ShowMarkup(hypertest::kWallCappingMarkup);
    RECT window{};
    GetWindowRect(form_.Hwnd(), &window);
    EXPECT_EQ(window.right - window.left, 300);
    EXPECT_EQ(window.bottom - window.top, 180);
    EXPECT_EQ(form_.ElementCount(), 4);
    EXPECT_EQ(form_.GetElementText(6), L"确定");
    EXPECT_FALSE(form_.IsChecked(1));
    // GetElement takes the position in markup order, while GetElementText and IsChecked take the
    // id; this is the second element, whatever its id.
    auto* cover = dynamic_cast<HEdit*>(form_.GetElement(1));
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Label(), L"墙顶保护层:");
    EXPECT_EQ(cover->Border(), 1);
    EXPECT_EQ(Bounds(cover).left, 168);
    EXPECT_EQ(Bounds(cover).top, 38);

    DestroyWindow(form_.Hwnd());
    ShowMarkup(hypertest::kNewProjectMarkup);
    EXPECT_EQ(form_.ElementCount(), 5);
    auto* cancel = dynamic_cast<HButton*>(form_.GetElement(4));
    ASSERT_NE(cancel, nullptr);
    // A COLORREF holds blue in its high byte and red in its low one, so 0xB47800 is red 0x00,
    // green 0x78, blue 0xB4.
    EXPECT_EQ(cancel->BackColor(), static_cast<COLORREF>(0xB47800));
    EXPECT_EQ(cancel->ForeColor(), static_cast<COLORREF>(0xFFFFFF));
    auto* browse = dynamic_cast<HButton*>(form_.GetElement(2));
    ASSERT_NE(browse, nullptr);
    EXPECT_EQ(browse->ForeColor(), static_cast<COLORREF>(0xA6A6A6));
    EXPECT_EQ(browse->BackColor(), static_cast<COLORREF>(0xD77800));
}

struct FontCase {
    const wchar_t* text;
    const wchar_t* family;
    int size;
    bool points;
};

TEST(HyperFontSpec, FontDescriptions) {
    // A pair counts only with its closing semicolon: the 黑体 case keeps its family but stays at 12
    // points instead of 14. A number without pt, or with px, is in pixels. An unknown key is
    // skipped and reading goes on, but a semicolon inside quotes or a piece without a colon also
    // loses the size:9pt that follows. Size 0 leaves the default, and a number too large stops at
    // 32767.
    const FontCase cases[] = {
        {L"family:'等线';size:12pt;", L"等线", 12, true},
        {L"size:16;", L"宋体", 16, false},
        {L"size:0;", L"宋体", 12, true},
        {L"family:'黑体';size:14pt", L"黑体", 12, true}, // the last pair lacks its semicolon
        {L"size:'10.5pt';", L"宋体", 10, true},
        {L"size:10.5pt;", L"宋体", 12, true}, // unquoted, the value ends at the point
        {L"SIZE:9PT;", L"宋体", 9, true},
        {L"color:red;size:9pt;", L"宋体", 9, true},
        {L" family : '楷体' ; size : 20 ; ", L"楷体", 20, false},
        {L"size:20px;", L"宋体", 20, false},
        {L"family:'a;b';size:9pt;", L"宋体", 12, true},
        {L"9pt;size:9pt;", L"宋体", 12, true},
        {L"family:'仿宋'", L"宋体", 12, true},
        {L"size:99999999999999999999pt;", L"宋体", 32767, true},
        {L"", L"宋体", 12, true},
    };
    for (const FontCase& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(std::wstring(c.text)));
        // A new spec is needed for every case, because parsing replaces only what the text gives;
        // a shared one would carry the family of one case into the next.
        HyperForm::FontSpec spec;
        HyperForm::ParseFontSpec(spec, c.text);
        EXPECT_EQ(spec.family, c.family);
        EXPECT_EQ(spec.size, c.size);
        EXPECT_EQ(spec.points, c.points);
    }
}

TEST(HyperFontSpec, FontHeightFollowsTheUnit) {
    HDC dc = GetDC(nullptr);
    const int dpi = GetDeviceCaps(dc, LOGPIXELSX);
    HyperForm::FontSpec points;
    points.size = 12;
    HyperForm::FontSpec pixels;
    pixels.size = 16;
    pixels.points = false;
    // Only this first Select's result is kept: it is the font the context came with. The later
    // calls would return the test's own fonts, which must not stay selected at the end.
    HGDIOBJ old = points.Select(dc);
    ASSERT_NE(points.Cached(), nullptr);
    LOGFONTW lf{};
    GetObjectW(points.Cached(), sizeof lf, &lf);
    // A negative lfHeight asks for the character height, a positive one for the cell height. At 96
    // dpi, 12 points become -16 and 16 pixels become +16, so the sign tells the two units apart
    // even where the magnitudes agree.
    EXPECT_EQ(lf.lfHeight, -MulDiv(12, dpi, 72));
    EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
    pixels.Select(dc);
    GetObjectW(pixels.Cached(), sizeof lf, &lf);
    EXPECT_EQ(lf.lfHeight, MulDiv(16, dpi, 96));
    // Cached: the same font on every later use, copies start without one.
    const HFONT first = points.Cached();
    points.Select(dc);
    EXPECT_EQ(points.Cached(), first);
    HyperForm::FontSpec copy(points);
    EXPECT_EQ(copy.Cached(), nullptr);
    SelectObject(dc, old);
    ReleaseDC(nullptr, dc);
}

TEST_F(HyperMarkupTest, TextsAndCheckStatesById) {
    // Ids 4 and 1 each occur twice, and 4 is shared by an edit and a push button, so the checks
    // below show which element a lookup by id reaches.
    ShowMarkup(
        L"<body><edit id='4' x='100' y='10' text='25'/><check id='1' x='10' y='40' Check='TRUE' text='a'/>"
        L"<check id='1' x='10' y='70' text='b'/><button id='4' x='10' y='100' text='确定'/></body>");
    // The last element with the id counts.
    EXPECT_EQ(form_.GetElementText(4), L"确定");
    EXPECT_TRUE(form_.SetElementText(4, L"好"));
    EXPECT_EQ(form_.GetElementText(4), L"好");
    // The edit with the same id keeps its text, so the write went to the last element only.
    EXPECT_EQ(dynamic_cast<HEdit*>(form_.GetElement(0))->Text(), L"25");
    // Null is stored as an empty text and still counts as success; only an id that no element has
    // gives false.
    EXPECT_TRUE(form_.SetElementText(4, nullptr));
    EXPECT_EQ(form_.GetElementText(4), L"");
    EXPECT_FALSE(form_.SetElementText(99, L"x"));
    EXPECT_EQ(form_.GetElementText(99), L"");

    EXPECT_FALSE(form_.IsChecked(1)); // the last check box with id 1
    EXPECT_FALSE(form_.IsChecked(4)); // an edit and a push button
    // The first box was already checked by its markup and the second was not; after the call both
    // are, and IsChecked, which reads the last one, turns true.
    form_.SetChecked(1, true);
    EXPECT_TRUE(dynamic_cast<HButton*>(form_.GetElement(1))->Checked());
    EXPECT_TRUE(dynamic_cast<HButton*>(form_.GetElement(2))->Checked());
    EXPECT_TRUE(form_.IsChecked(1));
    form_.SetChecked(4, true); // not a check box: nothing
    EXPECT_FALSE(dynamic_cast<HButton*>(form_.GetElement(3))->Checked());
}

TEST_F(HyperMarkupTest, OutOfRangeValuesAreTamed) {
    const std::wstring longText(10000, L'字');
    const std::wstring markup = L"<body>"
                                L"<edit id='70000' x='99999999999' y='-99999999999' Max='0' text='" +
                                longText +
                                L"'/>"
                                L"<button id='-1' x='5' y='5' ForeColor='FFFFFFFFFF' Backcolor='0x12345678' "
                                L"font='size:99999999pt;'/>"
                                L"<edit id='65534' Max='70000' Password='•x'/>"
                                L"</body>";
    // Loading must not throw on these values: each is brought into range on its own, and all three
    // elements are made.
    form_.LoadMarkup(markup.c_str());
    ASSERT_EQ(form_.ElementCount(), 3);
    auto* big = dynamic_cast<HEdit*>(form_.GetElement(0));
    // Ids 70000 and -1 both become 0, while 65534 further down is kept.
    EXPECT_EQ(big->Id(), 0);
    EXPECT_EQ(big->X(), 65535);
    EXPECT_EQ(big->Y(), -65535);
    // A Max of 0 and one of 70000 both end as 65535. The text is cut to 255 characters whatever
    // Max says.
    EXPECT_EQ(big->MaxLength(), 65535);
    EXPECT_EQ(big->Text().size(), 255u);
    auto* button = dynamic_cast<HButton*>(form_.GetElement(1));
    EXPECT_EQ(button->Id(), 0);
    // Only the top byte is checked: a colour must fit in 24 bits, as with the back colour, where
    // 0x12345678 keeps its low 24 bits, 0x345678.
    EXPECT_EQ(button->ForeColor() & ~0xFFFFFFu, 0u);
    EXPECT_EQ(button->BackColor(), static_cast<COLORREF>(0x345678));
    EXPECT_EQ(button->Font().size, 32767);
    auto* last = dynamic_cast<HEdit*>(form_.GetElement(2));
    EXPECT_EQ(last->Id(), 65534);
    EXPECT_EQ(last->MaxLength(), 65535);
    // Only the first character of the Password value is used.
    EXPECT_EQ(last->PasswordChar(), L'•');
    // Shown and painted without trouble.
    form_.ShowModeless(owner_);
    Repaint();
    // The clamped x of 65535 less the two pixels by which an edit's bounds begin earlier.
    EXPECT_EQ(Bounds(big).left, 65533);
}

TEST_F(HyperMarkupTest, MalformedMarkupFailsCleanly) {
    // 100000 elements nested in each other and never closed: the load has to end in the usual
    // exception and not exhaust the stack. The string must outlive the array below, which keeps a
    // pointer into it.
    const std::wstring deep = [] {
        std::wstring text = L"<body>";
        for (int i = 0; i < 100000; ++i)
            text += L"<edit>";
        return text;
    }();
    const wchar_t* cases[] = {
        L"<body><edit id='1'></body>",
        L"<body",
        L"<body x='1><edit/></body>",
        L"<body><edit/></bodyx>",
        L"<body x=1/>",
        L"<body><edit id=\"1\"/>",
        L"<body>&bogus;</body>",
        L"<body><edit id='1' x='",
        deep.c_str(),
    };
    for (const wchar_t* markup : cases) {
        // The trace is cut to 40 characters, as the deep text has over 600000.
        SCOPED_TRACE(::testing::PrintToString(std::wstring(markup).substr(0, 40)));
        // Every round first loads a good form and focuses its element; otherwise the checks after
        // the failure could not tell a cleared form from one that was empty all along.
        form_.LoadMarkup(L"<body><edit id='1' x='10' y='10' text='old'/></body>");
        ASSERT_EQ(form_.ElementCount(), 1);
        form_.SetFocusedElement(form_.GetElement(0));
        const char* thrown = nullptr;
        try {
            form_.LoadMarkup(markup);
        } catch (const char* text) {
            thrown = text;
        }
        ASSERT_NE(thrown, nullptr);
        EXPECT_STREQ(thrown, "错误");
        EXPECT_EQ(form_.ElementCount(), 0);
        // The focused element went with the old elements, so a focus left in place would point to
        // a deleted object.
        EXPECT_EQ(form_.FocusedElement(), nullptr);
        EXPECT_EQ(form_.GetElementText(1), L"");
    }
    // Nesting within the parser's limit is read; only the body's own children count.
    std::wstring nested = L"<body><edit id='1'>";
    // The 200 buttons are nested inside the edit, so the body has one child and one element is
    // made.
    for (int i = 0; i < 200; ++i)
        nested += L"<button id='2'>";
    for (int i = 0; i < 200; ++i)
        nested += L"</button>";
    nested += L"</edit></body>";
    form_.LoadMarkup(nested.c_str());
    EXPECT_EQ(form_.ElementCount(), 1);
}

} // namespace
