// Print jobs: pages drawn with GDI, GDI+ and OpenGL on a printer DC become the pages of a PDF
// document, read back here as pixels and words; documents for queues reach the print system with their
// options; cancelled and failed jobs leave nothing behind and say so.
#include <GL/gl.h>

#include "platform/kernel/file_fault.h"
#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"

namespace {

using namespace printtest;
using platform::print::kPdfPrinterName;

// COLORREF values as GDI takes them. The read-back checks pass them through Pixel first, because
// rendered pages hold their channels in the opposite order.
constexpr COLORREF kTextRed = RGB(220, 0, 0);
constexpr COLORREF kTextBlue = RGB(0, 0, 220);
constexpr COLORREF kLineGreen = RGB(0, 160, 0);
constexpr COLORREF kPurple = RGB(128, 0, 255);

// A COLORREF keeps red in its low byte, while PagePixels holds 0x00RRGGBB, so red and blue trade
// places here: RGB(220, 0, 0) is 0x0000DC as a COLORREF and becomes 0xDC0000.
constexpr std::uint32_t Pixel(COLORREF c) {
    return (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

// The caller owns the font and must delete it. A negative height asks for the height of the
// characters themselves, a positive one for that of the line cell.
HFONT MakeFont(const wchar_t* face, int height) {
    return CreateFontW(height, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, face);
}

// Text in a colour at (x, y); answers its box in device pixels.
RECT PrintText(HDC dc, const wchar_t* face, const std::wstring& text, int x, int y, COLORREF color) {
    // On a 600 dpi page 240 units are 0.4 inch, which is 40 pixels once the page is read back at
    // 100 dpi.
    HFONT font = MakeFont(face, -240);
    HGDIOBJ old = SelectObject(dc, font);
    SetTextColor(dc, color);
    SetBkMode(dc, TRANSPARENT);
    EXPECT_TRUE(TextOutW(dc, x, y, text.c_str(), static_cast<int>(text.size())));
    SIZE size{};
    // The extent is that of the font selected in dc, so it has to be taken before the old font
    // goes back. The font can be deleted only after that, once dc no longer holds it.
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    SelectObject(dc, old);
    DeleteObject(font);
    return RECT{x, y, x + size.cx, y + size.cy};
}

// The pen is centred on the line, so a width of 60 reaches 30 device pixels to either side of it.
void DrawLine(HDC dc, int x0, int y0, int x1, int y1, int width, COLORREF color) {
    HPEN pen = CreatePen(PS_SOLID, width, color);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Gives dc a pixel format that OpenGL can draw with, which has to happen before wglCreateContext.
// False means that dc took no such format; the tests then stop with a message.
bool OffscreenGl(HDC dc) {
    PIXELFORMATDESCRIPTOR pfd{};
    pfd.nSize = sizeof pfd;
    pfd.nVersion = 1;
    pfd.dwFlags = PFD_SUPPORT_OPENGL | PFD_SUPPORT_GDI | PFD_DRAW_TO_BITMAP | PFD_DRAW_TO_WINDOW;
    pfd.iPixelType = PFD_TYPE_RGBA;
    pfd.cColorBits = 32;
    pfd.cDepthBits = 16;
    int format = ChoosePixelFormat(dc, &pfd);
    // Pixel formats are numbered from 1, so when no match is found the first one is tried.
    // DescribePixelFormat then replaces the wishes in pfd with what the format really offers, and
    // SetPixelFormat gets that description.
    if (format == 0) format = 1;
    if (!DescribePixelFormat(dc, format, sizeof pfd, &pfd)) return false;
    return SetPixelFormat(dc, format, &pfd) == TRUE;
}

// A teal picture with an orange square in its middle, drawn by OpenGL on dc (w x h pixels)
// and copied into its pixels when the context lets go of it.
void DrawGlPicture(HDC dc, int w, int h) {
    // A failed ASSERT returns from this helper alone and the calling test runs on, so a GL failure
    // is reported here and usually again by the caller's pixel checks.
    HGLRC rc = wglCreateContext(dc);
    ASSERT_NE(rc, nullptr);
    ASSERT_TRUE(wglMakeCurrent(dc, rc));
    glViewport(0, 0, w, h);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    // One GL unit is one pixel, with the origin at the bottom left. For 1200 x 1200 the square
    // runs from 300 to 900 both ways; being centred, it looks the same whichever way up the rows
    // are copied.
    glOrtho(0, w, 0, h, -1, 1);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glClearColor(0.0f, 0.5f, 0.5f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor3ub(255, 140, 0);
    glBegin(GL_QUADS);
    glVertex2i(w / 4, h / 4);
    glVertex2i(3 * w / 4, h / 4);
    glVertex2i(3 * w / 4, 3 * h / 4);
    glVertex2i(w / 4, 3 * h / 4);
    glEnd();
    glFinish();
    // This has to come before the caller's BitBlt or EndPage, which would otherwise take the
    // pixels without the GL picture in them. It also makes the context free to be deleted.
    ASSERT_TRUE(wglMakeCurrent(nullptr, nullptr));
    wglDeleteContext(rc);
}

// The colours of DrawGlPicture as read back, in 0x00RRGGBB. The clear value 0.5 is 127.5 of 255,
// so a channel may come out as 127 or 128; the checks allow for that with their tolerance.
constexpr std::uint32_t kTeal = 0x008080;
constexpr std::uint32_t kOrange = 0xFF8C00;

// Two pages to a PDF file: Chinese and Latin text, lines, a GDI+ picture and text, and an
// off-screen GL picture on an A4 page at 600 dots per inch; then the page turned to
// landscape for a second page with a filled rectangle. Read back at 100 dots per inch, one
// pixel there is six of the printer's.
TEST(PrintJob, TwoPagesOfEveryKindOfDrawingToAPdfFile) {
    const fs::path dir = ActualDir("two_pages");
    const fs::path pdf = dir / "打印.pdf";
    // No print quality is named, so the printer's default of 600 dpi holds, and every coordinate
    // below counts on it.
    const DEVMODEW portrait = Mode(DM_PAPERSIZE | DM_ORIENTATION, DMPAPER_A4, DMORIENT_PORTRAIT);
    PrinterDc printer(CreateDCW(L"WINSPOOL", kPdfPrinterName, nullptr, &portrait));
    ASSERT_NE(printer.dc, nullptr);
    const HDC dc = printer.dc;
    // A4 is 210 mm wide: 210 / 25.4 * 600 = 4960.6, rounded to 4961. A different resolution would
    // shift every sample point below, so the test stops here.
    ASSERT_EQ(GetDeviceCaps(dc, HORZRES), 4961);

    // The layer writes the wide name as UTF-8, the name the file system gets here.
    const std::wstring output = dir.wstring() + L"/打印.pdf";
    // DocInfo stores the bare pointers, so output must be a named string that outlives the
    // StartDocW call.
    const DOCINFOW info = DocInfo(L"钢筋料表", output.c_str());
    ASSERT_GT(StartDocW(dc, &info), 0);
    ASSERT_GT(StartPage(dc), 0);
    const RECT chinese = PrintText(dc, L"宋体", L"宋体打印测试", 600, 600, kTextRed);
    const RECT latin = PrintText(dc, L"Arial", L"Quarnel Print", 600, 1000, kTextBlue);
    DrawLine(dc, 600, 1500, 4300, 1500, 60, kLineGreen);
    DrawLine(dc, 4300, 1800, 4300, 4200, 60, RGB(0, 0, 0));
    {
        // GDI+ measures a printer page in hundredths of an inch.
        Gdiplus::Graphics g(dc);
        // The braces end the Graphics object before plain GDI draws on the same DC again.
        ASSERT_EQ(g.GetLastStatus(), Gdiplus::Ok);
        EXPECT_EQ(g.GetPageUnit(), Gdiplus::UnitDisplay);
        Gdiplus::Bitmap picture(2, 2, Gdiplus::PixelFormat32bppARGB);
        picture.SetPixel(0, 0, Gdiplus::Color(255, 255, 0, 0));
        picture.SetPixel(1, 0, Gdiplus::Color(255, 0, 200, 0));
        picture.SetPixel(0, 1, Gdiplus::Color(255, 0, 0, 255));
        picture.SetPixel(1, 1, Gdiplus::Color(255, 255, 255, 0));
        // Nearest neighbour keeps the four source pixels as four flat squares. Blending between
        // them would change the colours at the points sampled later.
        g.SetInterpolationMode(Gdiplus::InterpolationModeNearestNeighbor);
        // Hundredths of an inch are exactly the pixels of the 100 dpi read-back, so the picture
        // covers x 100 to 400 and y 350 to 650 there, and its quadrants have their centres at 175
        // and 325 by 425 and 575.
        EXPECT_EQ(g.DrawImage(&picture, Gdiplus::RectF(100, 350, 300, 300)), Gdiplus::Ok);
        // 24 points are a third of an inch, about 33 pixels at 100 dpi. Four full-width characters
        // from x = 100 therefore end near 233, inside the box that is searched below.
        Gdiplus::Font font(L"宋体", 24, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
        Gdiplus::SolidBrush magenta(Gdiplus::Color(255, 200, 0, 200));
        EXPECT_EQ(g.DrawString(L"钢筋料表", -1, &font, Gdiplus::PointF(100, 700), &magenta), Gdiplus::Ok);
    }
    {
        // The GL picture as a print form draws it: into a bitmap made for the printer, then
        // copied onto the page.
        HDC memory = CreateCompatibleDC(dc);
        // The bitmap is made from the printer's DC and not from memory: a new memory DC holds a
        // one-pixel monochrome bitmap, and a bitmap compatible with that would lose the colours.
        HBITMAP bitmap = CreateCompatibleBitmap(dc, 1200, 1200);
        HGDIOBJ old = SelectObject(memory, bitmap);
        // The bitmap is already selected at this point, so GL has 1200 x 1200 pixels to draw on.
        ASSERT_TRUE(OffscreenGl(memory)) << "no EGL for off-screen contexts";
        DrawGlPicture(memory, 1200, 1200);
        // Read back, this covers x 450 to 650 and y 350 to 550, with the orange square from (500,
        // 400) to (600, 500). The teal, orange and white samples below are chosen from these
        // numbers.
        EXPECT_TRUE(BitBlt(dc, 2700, 2100, 1200, 1200, memory, 0, 0, SRCCOPY));
        SelectObject(memory, old);
        DeleteObject(bitmap);
        DeleteDC(memory);
    }
    ASSERT_GT(EndPage(dc), 0);

    // ResetDCW belongs between EndPage and StartPage; inside a page it is refused. Only the
    // orientation is named, so paper and resolution stay and the width becomes the old height: 297
    // / 25.4 * 600 = 7015.7, or 7016.
    const DEVMODEW landscape = Mode(DM_ORIENTATION, 0, DMORIENT_LANDSCAPE);
    ASSERT_EQ(ResetDCW(dc, &landscape), dc);
    EXPECT_EQ(GetDeviceCaps(dc, HORZRES), 7016);
    ASSERT_GT(StartPage(dc), 0);
    const RECT second = PrintText(dc, L"宋体", L"第二页 Page 2", 600, 300, RGB(0, 0, 0));
    HBRUSH purple = CreateSolidBrush(kPurple);
    // Read back, the rectangle covers x 200 to 500 and y 200 to 400. The sample at (350, 300) is
    // inside it and the one at (190, 300) ten pixels to its left.
    const RECT box{1200, 1200, 3000, 2400};
    FillRect(dc, &box, purple);
    DeleteObject(purple);
    ASSERT_GT(EndPage(dc), 0);
    ASSERT_GT(EndDoc(dc), 0);

    ASSERT_TRUE(fs::exists(pdf));
    EXPECT_EQ(ReadAll(pdf).substr(0, 5), "%PDF-");
    // ActualDir emptied the folder, so the numbered page images found there come from this run and
    // their count is the document's page count.
    const std::vector<PagePixels> pages = RenderPages(pdf, dir / "page", 100);
    ASSERT_EQ(pages.size(), 2u);
    const PagePixels& one = pages[0];
    const PagePixels& two = pages[1];
    // 210 mm at 100 dpi are 826.8 pixels and 297 mm are 1169.3, so one pixel either way allows for
    // rounding in the PDF and in the renderer.
    EXPECT_NEAR(one.width, 827, 1);
    EXPECT_NEAR(one.height, 1169, 1);
    EXPECT_NEAR(two.width, 1169, 1);
    EXPECT_NEAR(two.height, 827, 1);

    // The words drawn are the document's own, on their pages: found and copied by a reader,
    // as pdftotext does.
    auto pageText = [&](int page) {
        const fs::path text = dir / ("page-" + std::to_string(page) + ".txt");
        EXPECT_EQ(printtest::Run({"pdftotext", "-f", std::to_string(page), "-l", std::to_string(page),
                                  pdf.string(), text.string()}),
                  0);
        return ReadAll(text);
    };
    const std::string words1 = pageText(1);
    const std::string words2 = pageText(2);
    EXPECT_NE(words1.find("宋体打印测试"), std::string::npos) << words1;
    EXPECT_NE(words1.find("Quarnel Print"), std::string::npos) << words1;
    EXPECT_NE(words2.find("第二页 Page 2"), std::string::npos) << words2;
    // The first page's words must not come back on the second, which is drawn on the same DC after
    // ResetDCW.
    EXPECT_EQ(words2.find("宋体打印测试"), std::string::npos) << words2;

    // From 600 dpi to 100 dpi. Left and top round down, right and bottom round up, so that no
    // pixel the text touches is cut off: a right edge of 2041 becomes 341, not 340.
    auto scaled = [](const RECT& r) {
        return RECT{r.left / 6, r.top / 6, (r.right + 5) / 6, (r.bottom + 5) / 6};
    };
    // A tolerance of 60 in each channel takes the solid ink and the darker edge pixels. Paler edge
    // pixels, blended with the white page, are left out, so the checks below ask for a minimum and
    // not an exact number.
    auto count = [](const PagePixels& page, const RECT& r, std::uint32_t colour) {
        return page.Count(r.left, r.top, r.right, r.bottom,
                          [&](std::uint32_t p) { return Near(p, colour, 60); });
    };
    // Text: the glyphs' ink in the text's colour within its box, none of it elsewhere.
    const RECT chineseBox = scaled(chinese);
    const RECT latinBox = scaled(latin);
    EXPECT_GT(count(one, chineseBox, Pixel(kTextRed)), 300) << "Chinese text";
    EXPECT_GT(count(one, latinBox, Pixel(kTextBlue)), 150) << "Latin text";
    EXPECT_EQ(count(one, RECT{0, 0, 827, 90}, Pixel(kTextRed)), 0) << "nothing red above the text";
    // GDI+ text at (1, 7) inches, 24 points high.
    EXPECT_GT(count(one, RECT{100, 700, 260, 745}, 0xC800C8), 200) << "GDI+ text";
    // Lines: 10 pixels thick here.
    for (int x : {110, 400, 700})
        EXPECT_TRUE(Near(one.At(x, 250), Pixel(kLineGreen), 30)) << "green line at " << x;
    // The green line is centred on 1500 / 6 = 250 and covers about y 245 to 255, so 235 must be
    // paper again. This catches a pen drawn too wide.
    EXPECT_TRUE(Near(one.At(400, 235), 0xFFFFFF, 10)) << "white beside the line";
    // The black line runs from y = 300 to 700 at x = 4300 / 6, about 716; the samples stay ten
    // pixels inside its ends.
    for (int y : {310, 500, 690})
        EXPECT_TRUE(Near(one.At(716, y), 0, 30)) << "black line at " << y;
    // The GDI+ picture's four quadrants in 300 x 300 hundredths of an inch.
    EXPECT_TRUE(Near(one.At(175, 425), 0xFF0000, 20));
    EXPECT_TRUE(Near(one.At(325, 425), 0x00C800, 20));
    EXPECT_TRUE(Near(one.At(175, 575), 0x0000FF, 20));
    EXPECT_TRUE(Near(one.At(325, 575), 0xFFFF00, 20));
    // The GL picture: teal around an orange middle.
    EXPECT_TRUE(Near(one.At(460, 360), kTeal, 20));
    EXPECT_TRUE(Near(one.At(640, 540), kTeal, 20));
    EXPECT_TRUE(Near(one.At(550, 450), kOrange, 20));
    EXPECT_TRUE(Near(one.At(440, 450), 0xFFFFFF, 10)) << "white left of the GL picture";
    // The purple rectangle belongs to page two. The tolerance of 40 also keeps out this page's
    // magenta text: (200, 0, 200) is 72 away from purple in red and 55 in blue.
    EXPECT_EQ(
        one.Count(0, 0, one.width, one.height, [](std::uint32_t p) { return Near(p, Pixel(kPurple), 40); }),
        0);

    // The second page holds its own drawing alone.
    EXPECT_GT(count(two, scaled(second), 0), 300) << "black text on the second page";
    EXPECT_TRUE(Near(two.At(350, 300), Pixel(kPurple), 20));
    EXPECT_TRUE(Near(two.At(190, 300), 0xFFFFFF, 10));
    // The box of page one's Chinese text is searched on page two, where red ink would mean that
    // the first page's drawing was carried over.
    EXPECT_EQ(count(two, chineseBox, Pixel(kTextRed)), 0);
    EXPECT_EQ(two.Count(0, 0, two.width, two.height, [](std::uint32_t p) { return Near(p, kOrange, 30); }),
              0);
}

// OpenGL straight on the printer page (the off-screen kind, copied into the page).
TEST(PrintJob, OpenGlDrawsOnThePrinterPage) {
    const fs::path dir = ActualDir("gl_page");
    const fs::path pdf = dir / "gl.pdf";
    // At 100 dpi the page is 827 pixels wide, as 210 / 25.4 * 100 = 826.8. The orientation passed
    // as 0 has no effect, because its bit is not among the fields.
    const DEVMODEW mode = Mode(DM_PRINTQUALITY | DM_PAPERSIZE, DMPAPER_A4, 0, 100);
    PrinterDc printer(CreateDCW(nullptr, kPdfPrinterName, nullptr, &mode));
    ASSERT_NE(printer.dc, nullptr);
    const std::wstring output = pdf.wstring();
    const DOCINFOW info = DocInfo(L"GL", output.c_str());
    ASSERT_GT(StartDocW(printer.dc, &info), 0);
    ASSERT_GT(StartPage(printer.dc), 0);
    const int w = GetDeviceCaps(printer.dc, HORZRES), h = GetDeviceCaps(printer.dc, VERTRES);
    ASSERT_EQ(w, 827);
    ASSERT_TRUE(OffscreenGl(printer.dc)) << "no EGL for off-screen contexts";
    // The picture reaches the page when the GL context is released inside this call, so it has to
    // be complete before EndPage.
    DrawGlPicture(printer.dc, w, h);
    ASSERT_GT(EndPage(printer.dc), 0);
    ASSERT_GT(EndDoc(printer.dc), 0);
    // At 50 dpi the page is about 413 pixels wide and the orange square starts a quarter of the
    // way in, near x = 103, so (30, 30) lies in the teal border.
    const std::vector<PagePixels> pages = RenderPages(pdf, dir / "page", 50);
    ASSERT_EQ(pages.size(), 1u);
    EXPECT_TRUE(Near(pages[0].At(30, 30), kTeal, 20));
    EXPECT_TRUE(Near(pages[0].At(pages[0].width / 2, pages[0].height / 2), kOrange, 20));
}

// Needs a started document. Page i gets one line at y = 10 + 20 * i, so no page is blank. A failed
// ASSERT only leaves this helper, and the caller then sees the failure in its own EndDoc or page
// checks.
void PrintPages(HDC dc, int pages) {
    for (int i = 0; i < pages; ++i) {
        ASSERT_GT(StartPage(dc), 0);
        DrawLine(dc, 10, 10 + i * 20, 200, 10 + i * 20, 5, RGB(0, 0, 0));
        ASSERT_GT(EndPage(dc), 0);
    }
}

struct QueueJobs : ::testing::Test {
    StandIn standIn;
    fs::path spool;
    std::string oldTmp;
    void SetUp() override {
        standIn.system.queues = {MakeQueue("Office", true)};
        spool = ActualDir(::testing::UnitTest::GetInstance()->current_test_info()->name());
        const char* tmp = std::getenv("TMPDIR");
        // The value is copied before setenv runs, which may invalidate the pointer getenv
        // returned.
        oldTmp = tmp ? tmp : "";
        setenv("TMPDIR", spool.c_str(), 1);
    }
    void TearDown() override {
        if (oldTmp.empty())
            unsetenv("TMPDIR");
        else
            setenv("TMPDIR", oldTmp.c_str(), 1);
    }
    // Looks at the whole folder, so a test has to ask before it writes files of its own there.
    bool SpoolEmpty() const { return fs::is_empty(spool); }
};

TEST_F(QueueJobs, DocumentsReachTheQueueWithTheirOptions) {
    // Mode fills neither copies nor colour. Their bits are set here and their values follow below,
    // since a field counts only when its bit is set.
    DEVMODEW mode = Mode(DM_PAPERSIZE | DM_ORIENTATION | DM_PRINTQUALITY | DM_COPIES | DM_COLOR, DMPAPER_A3,
                         DMORIENT_LANDSCAPE, 100);
    mode.dmCopies = 3;
    mode.dmColor = DMCOLOR_MONOCHROME;
    PrinterDc printer(CreateDCW(L"Generic PDF", L"Office", nullptr, &mode));
    ASSERT_NE(printer.dc, nullptr);
    const DOCINFOW info = DocInfo(L"我的图纸", nullptr);
    const int job = StartDocW(printer.dc, &info);
    ASSERT_GT(job, 0);
    PrintPages(printer.dc, 2);
    ASSERT_GT(EndDoc(printer.dc), 0);

    ASSERT_EQ(standIn.system.sent.size(), 1u);
    const Submission& s = standIn.system.sent[0];
    EXPECT_EQ(s.queue, "Office");
    EXPECT_EQ(s.title, "我的图纸");
    EXPECT_EQ(s.Option("media"), "iso_a3_297x420mm");
    EXPECT_EQ(s.Option("copies"), "3");
    EXPECT_EQ(s.Option("print-color-mode"), "monochrome");
    EXPECT_EQ(s.document.substr(0, 5), "%PDF-");
    EXPECT_TRUE(SpoolEmpty()) << "the spool file goes once it is printed";

    const fs::path copy = spool / "sent.pdf";
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // pdftoppm opens it.
    std::ofstream(copy, std::ios::binary) << s.document;
    const std::vector<PagePixels> pages = RenderPages(copy, spool / "sent", 10);
    ASSERT_EQ(pages.size(), 2u);
    EXPECT_GT(pages[0].width, pages[0].height) << "A3 landscape";

    // The next job has a new id.
    ASSERT_GT(StartDocW(printer.dc, &info), job);
    // Ending a document without pages is a success, yet nothing is submitted: the list still holds
    // just the first job.
    EXPECT_GT(EndDoc(printer.dc), 0);
    EXPECT_EQ(standIn.system.sent.size(), 1u) << "a document without pages is not printed";
}

TEST_F(QueueJobs, ARefusedDocumentFails) {
    // The refusal comes only when the finished document is submitted. StartDocW and the pages
    // therefore succeed, and EndDoc is the call that reports it; the spool file has to go in this
    // case too.
    standIn.system.refuse = true;
    const DEVMODEW mode = Mode(DM_PRINTQUALITY, 0, 0, 72);
    PrinterDc printer(CreateDCW(nullptr, L"Office", nullptr, &mode));
    const DOCINFOW info = DocInfo(L"x", nullptr);
    ASSERT_GT(StartDocW(printer.dc, &info), 0);
    PrintPages(printer.dc, 1);
    EXPECT_EQ(EndDoc(printer.dc), SP_ERROR);
    EXPECT_TRUE(SpoolEmpty());
}

// However a job is cancelled, the file it was to replace stays as it was and nothing else is
// left in its folder.
TEST(PrintJob, CancelledJobsLeaveNothing) {
    enum class Way { AbortDoc, AbortProc, DeleteDc, AbortProcEndsTheJob };
    // Static, because an abort procedure is a plain function pointer: its lambda cannot capture,
    // but it can use a static variable.
    static HDC abortedDc = nullptr;
    const struct {
        Way way;
        const char* name;
    } cases[] = {{Way::AbortDoc, "AbortDoc"},
                 {Way::AbortProc, "abort procedure"},
                 {Way::DeleteDc, "DeleteDC"},
                 {Way::AbortProcEndsTheJob, "abort procedure calling AbortDoc"}};
    for (const auto& c : cases) {
        const fs::path dir = ActualDir("cancelled");
        const fs::path target = dir / "out.pdf";
        std::ofstream(target) << "old";
        const DEVMODEW mode = Mode(DM_PRINTQUALITY, 0, 0, 72);
        // A bare handle and not a PrinterDc, because DeleteDC is one of the ways to cancel and has
        // to run before the folder is checked.
        HDC dc = CreateDCW(nullptr, kPdfPrinterName, nullptr, &mode);
        ASSERT_NE(dc, nullptr);
        const std::wstring output = target.wstring();
        const DOCINFOW info = DocInfo(L"cancelled", output.c_str());
        ASSERT_GT(StartDocW(dc, &info), 0);
        PrintPages(dc, 1);
        // Each case cancels with one page finished and a second one open.
        ASSERT_GT(StartPage(dc), 0);
        switch (c.way) {
        case Way::AbortDoc:
            EXPECT_GT(AbortDoc(dc), 0);
            EXPECT_EQ(EndPage(dc), SP_ERROR) << "no job any more";
            break;
        case Way::AbortProc:
            // EndPage asks the procedure, and FALSE cancels the job. EndPage reports SP_APPABORT,
            // and the EndDoc that follows finds no job left.
            SetAbortProc(dc, [](HDC, int) -> BOOL { return FALSE; });
            EXPECT_EQ(EndPage(dc), SP_APPABORT);
            EXPECT_EQ(EndDoc(dc), SP_ERROR);
            break;
        case Way::AbortProcEndsTheJob:
            abortedDc = dc;
            // Here the job is ended from inside EndPage's own callback, which then answers TRUE,
            // to go on. EndPage has to cope with the job being gone and still report the abort.
            SetAbortProc(dc, [](HDC hdc, int) -> BOOL {
                AbortDoc(abortedDc);
                return hdc == abortedDc;
            });
            EXPECT_EQ(EndPage(dc), SP_APPABORT);
            break;
        // Nothing is called here: deleting the DC below, with its document and page still open, is
        // the cancellation.
        case Way::DeleteDc:
            break;
        }
        EXPECT_TRUE(DeleteDC(dc));
        EXPECT_EQ(ReadAll(target), "old") << c.name;
        // One entry is the old out.pdf itself; a second would be a partly written file left
        // behind.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1) << c.name;
    }
}

// The file fault is global to the program, so it is cleared on any way out of the scope; otherwise
// it would hit the tests that follow.
struct FaultGuard {
    ~FaultGuard() { PlatformSetFileFault(0, 0, 0); }
};

// A document that cannot be written is a failed job, with the reason, and the file it was to
// replace stays.
TEST(PrintJob, FailedWritesFailTheJob) {
    // The kind of file operation that fails, the error it fails with, and the budget handed on
    // with it. The same error must be what GetLastError gives at the end.
    const struct {
        DWORD ops;
        DWORD error;
        ULONGLONG budget;
    } cases[] = {
        {PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 0},      {PLATFORM_FAULT_WRITE, ERROR_DISK_FULL, 2000},
        {PLATFORM_FAULT_FLUSH, ERROR_WRITE_FAULT, 0},    {PLATFORM_FAULT_MOVE, ERROR_ACCESS_DENIED, 0},
        {PLATFORM_FAULT_CREATE, ERROR_ACCESS_DENIED, 0},
    };
    for (const auto& c : cases) {
        const fs::path dir = ActualDir("failed");
        const fs::path target = dir / "out.pdf";
        std::ofstream(target) << "old";
        const DEVMODEW mode = Mode(DM_PRINTQUALITY, 0, 0, 72);
        PrinterDc printer(CreateDCW(nullptr, kPdfPrinterName, nullptr, &mode));
        const std::wstring output = target.wstring();
        const DOCINFOW info = DocInfo(L"failing", output.c_str());
        // Declared after printer and so destroyed before it: the fault is off by the time the DC
        // is deleted.
        FaultGuard guard;
        PlatformSetFileFault(c.ops, c.error, c.budget);
        SetLastError(0);
        int result = StartDocW(printer.dc, &info);
        // The failure may show at the start, in a page or only at the end, and each of these is
        // accepted. After the first failing call no further print call is made, so its last error
        // is not overwritten.
        for (int page = 0; page < 3 && result > 0; ++page) {
            result = StartPage(printer.dc);
            if (result > 0) {
                DrawLine(printer.dc, 0, page * 50, 500, 600, 9, RGB(page * 90, 0, 0));
                result = EndPage(printer.dc);
            }
        }
        if (result > 0) result = EndDoc(printer.dc);
        EXPECT_LE(result, 0) << "fault " << c.ops << " budget " << c.budget;
        EXPECT_EQ(GetLastError(), c.error) << "fault " << c.ops << " budget " << c.budget;
        PlatformSetFileFault(0, 0, 0);
        EXPECT_EQ(ReadAll(target), "old");
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
    }
}

// What the save dialog's hook should answer, and what it was asked: 1 chooses path, 0 cancels.
// proposed and owner are filled in by AnswerSave.
struct SaveAnswer {
    int answer = 1;
    std::wstring path;
    std::wstring proposed;
    HWND owner = nullptr;
};

// Stands in for the user at the save dialog. It handles only the save kind and answers -1 for
// others without touching their record.
int CALLBACK AnswerSave(void* context, UINT kind, void* record) {
    auto* a = static_cast<SaveAnswer*>(context);
    if (kind != PLATFORM_CDLG_SAVE) return -1;
    auto* ofn = static_cast<OPENFILENAMEW*>(record);
    // Read first, because lpstrFile carries the proposed name in and the chosen path out.
    a->proposed = ofn->lpstrFile;
    a->owner = ofn->hwndOwner;
    if (a->answer == 1) {
        a->path.copy(ofn->lpstrFile, a->path.size());
        // wstring::copy writes no terminating zero, so it is added here.
        ofn->lpstrFile[a->path.size()] = 0;
    }
    return a->answer;
}

// Without an output file the PDF printer asks where to save, proposing the document's name.
TEST(PrintJob, ThePdfPrinterAsksWhereToSave) {
    const fs::path dir = ActualDir("asked");
    SaveAnswer answer;
    answer.path = (dir / "chosen.pdf").wstring();
    // The hook keeps the address of a local variable, so it is taken out again at the end of the
    // test.
    PlatformSetCommonDialogHook(&AnswerSave, &answer);
    const DEVMODEW mode = Mode(DM_PRINTQUALITY, 0, 0, 72);
    PrinterDc printer(CreateDCW(nullptr, kPdfPrinterName, nullptr, &mode));
    // The slash and the colon cannot stand in a file name; each becomes an underscore in the
    // proposal, and .pdf is added.
    const DOCINFOW info = DocInfo(L"图纸/1:首层", nullptr);
    EXPECT_GT(StartDocW(printer.dc, &info), 0);
    PrintPages(printer.dc, 1);
    EXPECT_GT(EndDoc(printer.dc), 0);
    EXPECT_EQ(answer.proposed, L"图纸_1_首层.pdf");
    EXPECT_EQ(ReadAll(dir / "chosen.pdf").substr(0, 5), "%PDF-");
    EXPECT_EQ(answer.owner, nullptr) << "no window of the program is active";

    // The question belongs to the window that prints: left unowned it would fall behind the
    // program's windows when they are activated, and the program would wait on it unseen.
    HWND printing = CreateWindowExW(0, L"STATIC", L"报表", WS_POPUP | WS_VISIBLE, 0, 0, 100, 100, nullptr,
                                    nullptr, nullptr, nullptr);
    ASSERT_NE(printing, nullptr);
    SetActiveWindow(printing);
    EXPECT_GT(StartDocW(printer.dc, &info), 0);
    PrintPages(printer.dc, 1);
    EXPECT_GT(EndDoc(printer.dc), 0);
    EXPECT_EQ(answer.owner, printing);
    DestroyWindow(printing);

    // Now the user cancels. StartDocW fails with ERROR_CANCELLED, which lets a program tell this
    // from a real error.
    answer.answer = 0;
    SetLastError(0);
    EXPECT_EQ(StartDocW(printer.dc, &info), SP_ERROR);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CANCELLED));
    PlatformSetCommonDialogHook(nullptr, nullptr);
}

// An information context measures as the printer does and draws nothing.
TEST(PrintJob, InformationContextsMeasureButPrintNothing) {
    PrinterDc ic(CreateICW(nullptr, kPdfPrinterName, nullptr, nullptr));
    ASSERT_NE(ic.dc, nullptr);
    const DOCINFOW info = DocInfo(L"counting", nullptr);
    EXPECT_EQ(StartDocW(ic.dc, &info), SP_ERROR);
    EXPECT_EQ(StartPage(ic.dc), SP_ERROR);
    Gdiplus::Graphics g(ic.dc);
    Gdiplus::Font font(L"宋体", 10, Gdiplus::FontStyleRegular, Gdiplus::UnitPoint);
    Gdiplus::RectF bounds;
    ASSERT_EQ(g.MeasureString(L"钢筋", -1, &font, Gdiplus::PointF(0, 0), &bounds), Gdiplus::Ok);
    // Two 10-point characters are about 28 hundredths of an inch wide.
    EXPECT_GT(bounds.Width, 20);
    EXPECT_LT(bounds.Width, 45);
    Gdiplus::SolidBrush black(Gdiplus::Color(255, 0, 0, 0));
    // Drawing on the information context reports success although there is no page to receive it;
    // only starting a document or a page fails.
    EXPECT_EQ(g.DrawString(L"钢筋", -1, &font, Gdiplus::PointF(0, 0), &black), Gdiplus::Ok);
    EXPECT_TRUE(TextOutW(ic.dc, 0, 0, L"x", 1));
}

TEST(PrintJob, CallsOutOfTurnFail) {
    const fs::path dir = ActualDir("out_of_turn");
    const DEVMODEW mode = Mode(DM_PRINTQUALITY, 0, 0, 72);
    PrinterDc printer(CreateDCW(nullptr, kPdfPrinterName, nullptr, &mode));
    const HDC dc = printer.dc;
    // Without a document, each of the calls that continue or end one is refused.
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    EXPECT_EQ(EndPage(dc), SP_ERROR);
    EXPECT_EQ(EndDoc(dc), SP_ERROR);
    EXPECT_EQ(AbortDoc(dc), SP_ERROR);
    const std::wstring output = (dir / "a.pdf").wstring();
    const DOCINFOW info = DocInfo(L"a", output.c_str());
    ASSERT_GT(StartDocW(dc, &info), 0);
    // A refused call must leave the running job as it was: the page can still be started after
    // this one, and the document ends normally.
    EXPECT_EQ(StartDocW(dc, &info), SP_ERROR) << "one document at a time";
    ASSERT_GT(StartPage(dc), 0);
    EXPECT_EQ(StartPage(dc), SP_ERROR);
    const DEVMODEW landscape = Mode(DM_ORIENTATION, 0, DMORIENT_LANDSCAPE);
    EXPECT_EQ(ResetDCW(dc, &landscape), nullptr) << "not inside a page";
    // EndDoc ends the page it is in.
    EXPECT_GT(EndDoc(dc), 0);
    // One page shows that the refused second StartPage added none and that EndDoc kept the page
    // that was still open.
    EXPECT_EQ(RenderPages(dir / "a.pdf", dir / "a", 10).size(), 1u);

    // A memory DC that does not come from a printer is no target for a document or a new device
    // mode.
    HDC memory = CreateCompatibleDC(nullptr);
    SetLastError(0);
    EXPECT_EQ(StartDocW(memory, &info), SP_ERROR);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
    EXPECT_EQ(ResetDCW(memory, &landscape), nullptr);
    DeleteDC(memory);
    EXPECT_EQ(CreateDCW(L"DISPLAY", nullptr, nullptr, nullptr), nullptr);
}

} // namespace
