// Printers: the catalog of a print system's queues, enumeration with and without a print
// server, printer handles, their descriptions and device modes, and what printer DCs answer
// to GetDeviceCaps.
#include <cstring>

#include "platform/print/printer_catalog.h"
#include "platform/print/tests/print_test_support.h"

namespace {

using namespace printtest;
using platform::print::CatalogOf;
using platform::print::kPdfPrinterName;

// Keeps the catalog's order, so the comparisons below check the order as well as the names.
std::vector<std::wstring> NamesOf(const platform::print::PrinterCatalog& catalog) {
    std::vector<std::wstring> names;
    for (const auto& p : catalog.printers)
        names.push_back(p.name);
    return names;
}

TEST(PrinterCatalog, TakesPlausibleQueuesOnceAndEndsWithThePdfPrinter) {
    // The queues given, the printers expected in order, and the expected default.
    struct Case {
        std::vector<Queue> queues;
        std::vector<std::wstring> names;
        std::wstring defaultName;
    };
    // The first case drops names with a space or a slash, the empty name, and office_laser as a
    // repeat of Office_Laser in another case. A queue called PDF stays beside the built-in
    // printer. The third case drops an overlong name, a tab and a hash sign.
    const Case cases[] = {
        {{MakeQueue("Office_Laser"), MakeQueue("HP-M402", true), MakeQueue("bad name"),
          MakeQueue("/etc/passwd"), MakeQueue(""), MakeQueue("PDF"), MakeQueue("office_laser")},
         {L"Office_Laser", L"HP-M402", L"PDF", kPdfPrinterName},
         L"HP-M402"},
        {{}, {kPdfPrinterName}, kPdfPrinterName},
        {{MakeQueue(std::string(5000, 'x')), MakeQueue("A"), MakeQueue("tab\tname"), MakeQueue("hash#")},
         {L"A", kPdfPrinterName},
         L"A"}, // without a default queue the first printer is the default
        {{MakeQueue("激光打印机", true)}, {L"激光打印机", kPdfPrinterName}, L"激光打印机"},
    };
    for (const Case& c : cases) {
        const auto catalog = CatalogOf(c.queues);
        EXPECT_EQ(NamesOf(catalog), c.names);
        EXPECT_EQ(catalog.defaultName, c.defaultName);
    }
    std::vector<Queue> many;
    // 300 queues go in, 256 are kept, and the PDF printer still gets its place after them: 257.
    for (int i = 0; i < 300; ++i)
        many.push_back(MakeQueue("q" + std::to_string(i)));
    EXPECT_EQ(CatalogOf(many).printers.size(), 257u) << "at most 256 queues, then the PDF printer";

    Queue longText = MakeQueue("Long", false, false, "iso_a3_297x420mm");
    // A queue's description of 1000 characters is cut to 255 in the printer's comment.
    longText.info = std::string(1000, 'i');
    const auto catalog = CatalogOf({longText});
    EXPECT_EQ(catalog.printers[0].comment.size(), 255u);
    EXPECT_EQ(catalog.printers[0].defaults.paper, DMPAPER_A3) << "the queue's default paper";
    EXPECT_NE(catalog.Find(L"LONG"), nullptr) << "names compare without regard to case";
    // The whole name has to match; the beginning of one finds nothing.
    EXPECT_EQ(catalog.Find(L"Lon"), nullptr);
}

// With no print server the PDF printer is there alone, and nothing fails.
TEST(Printers, WithoutAServerOnlyThePdfPrinter) {
    DWORD needed = 0, returned = 0;
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 5, nullptr, 0, &needed,
                               &returned));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    ASSERT_GT(needed, 0u);
    // The usual two calls: the first fails for want of a buffer and reports the bytes needed, the
    // second gets a buffer of just that size.
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 5, buffer.data(),
                              needed, &needed, &returned));
    ASSERT_EQ(returned, 1u);
    const auto* info = reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data());
    EXPECT_STREQ(info->pPrinterName, kPdfPrinterName);
    EXPECT_EQ(info->Attributes, static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_DEFAULT));

    // The PDF printer is local, so there are no connections to list. An empty result needs no
    // bytes and is a success even without a buffer.
    EXPECT_TRUE(EnumPrintersW(PRINTER_ENUM_CONNECTIONS, nullptr, 5, nullptr, 0, &needed, &returned));
    EXPECT_EQ(returned, 0u);
    EXPECT_EQ(needed, 0u);

    wchar_t name[64];
    // Goes in as the room in characters and comes back as the length used, with the terminating
    // zero counted.
    DWORD length = 64;
    ASSERT_TRUE(GetDefaultPrinterW(name, &length));
    EXPECT_STREQ(name, kPdfPrinterName);
    EXPECT_EQ(length, std::wcslen(kPdfPrinterName) + 1);
}

// Three queues the tests below rely on, in this order: Office with A3 as its paper, Plotter as the
// default, and Remote_HP as the only remote one. The built-in PDF printer comes after them as the
// fourth.
struct WithQueues : ::testing::Test {
    StandIn standIn;
    void SetUp() override {
        standIn.system.queues = {MakeQueue("Office", false, false, "A3"), MakeQueue("Plotter", true),
                                 MakeQueue("Remote_HP", false, true)};
    }
};

// The printer names that EnumPrintersW gives for these flags, in order. They are copied into
// strings because the records point into a buffer that ends with this function.
std::vector<std::wstring> Enumerate(DWORD flags, DWORD level) {
    DWORD needed = 0, returned = 0;
    EnumPrintersW(flags, nullptr, level, nullptr, 0, &needed, &returned);
    // One byte more than needed, so that data() is a real pointer even when nothing is listed; the
    // call is still told the exact size.
    std::vector<BYTE> buffer(needed + 1);
    EXPECT_TRUE(EnumPrintersW(flags, nullptr, level, buffer.data(), needed, &needed, &returned));
    std::vector<std::wstring> names;
    for (DWORD i = 0; i < returned; ++i) {
        // Records of different levels differ in size, so the buffer has to be indexed as the type
        // of its own level. The default branch is level 5.
        switch (level) {
        case 2:
            names.push_back(reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data())[i].pPrinterName);
            break;
        case 4:
            names.push_back(reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data())[i].pPrinterName);
            break;
        default:
            names.push_back(reinterpret_cast<const PRINTER_INFO_5W*>(buffer.data())[i].pPrinterName);
            break;
        }
    }
    return names;
}

TEST_F(WithQueues, EnumerationFollowsTheFlags) {
    struct Case {
        DWORD flags;
        std::vector<std::wstring> names;
    };
    // LOCAL leaves out the remote queue and CONNECTIONS gives it alone; the PDF printer counts as
    // local. DEFAULT gives one printer, NAME without a server gives them all, and no flags at all
    // is an empty success.
    const Case cases[] = {
        {PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS,
         {L"Office", L"Plotter", L"Remote_HP", kPdfPrinterName}},
        {PRINTER_ENUM_LOCAL, {L"Office", L"Plotter", kPdfPrinterName}},
        {PRINTER_ENUM_CONNECTIONS, {L"Remote_HP"}},
        {PRINTER_ENUM_DEFAULT, {L"Plotter"}},
        {PRINTER_ENUM_NAME, {L"Office", L"Plotter", L"Remote_HP", kPdfPrinterName}},
        {0, {}},
    };
    for (const Case& c : cases)
        for (DWORD level : {2u, 4u, 5u})
            EXPECT_EQ(Enumerate(c.flags, level), c.names) << "flags " << c.flags << " level " << level;

    DWORD needed = 0, returned = 0;
    // Level 3 is not offered, and the printers of another server cannot be listed. server is an
    // array because the parameter is not const.
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 3, nullptr, 0, &needed, &returned));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_LEVEL));
    wchar_t server[] = L"\\\\print-server";
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_NAME, server, 5, nullptr, 0, &needed, &returned));
}

// Level 2 carries everything inside the caller's buffer: texts and the device mode.
TEST_F(WithQueues, LevelTwoRecordsLiveInTheBuffer) {
    DWORD needed = 0, returned = 0;
    EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, nullptr, 0, &needed, &returned);
    // Exactly the size asked for, so that a call with one byte less must fail, and fail without
    // handing out part of the list.
    std::vector<BYTE> buffer(needed);
    EXPECT_FALSE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer.data(),
                               needed - 1, &needed, &returned))
        << "one byte short";
    EXPECT_EQ(returned, 0u);
    ASSERT_TRUE(EnumPrintersW(PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS, nullptr, 2, buffer.data(),
                              needed, &needed, &returned));
    ASSERT_EQ(returned, 4u);
    const BYTE* begin = buffer.data();
    const BYTE* end = begin + buffer.size();
    // True when the whole block lies after the array of records and before the end of the buffer.
    // The lower bound also catches a text written over the records themselves.
    auto inside = [&](const void* p, std::size_t size) {
        const auto* b = static_cast<const BYTE*>(p);
        return b >= begin + returned * sizeof(PRINTER_INFO_2W) && b + size <= end;
    };
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(begin);
    for (DWORD i = 0; i < returned; ++i) {
        const PRINTER_INFO_2W& p = info[i];
        for (LPWSTR text : {p.pPrinterName, p.pPortName, p.pDriverName, p.pComment, p.pLocation, p.pDatatype})
            EXPECT_TRUE(inside(text, (std::wcslen(text) + 1) * sizeof(wchar_t)));
        // An ASSERT, since the next lines read through this pointer.
        ASSERT_TRUE(inside(p.pDevMode, sizeof(DEVMODEW)));
        EXPECT_EQ(p.pDevMode->dmSize, sizeof(DEVMODEW));
        EXPECT_EQ(p.pDevMode->dmDriverExtra, 0);
    }
    EXPECT_STREQ(info[0].pComment, L"Office info");
    EXPECT_STREQ(info[0].pLocation, L"Room 3");
    EXPECT_STREQ(info[0].pDriverName, L"Generic PDF");
    EXPECT_EQ(info[0].pDevMode->dmPaperSize, DMPAPER_A3);
    EXPECT_EQ(info[0].pDevMode->dmDeviceName[0], u'O');
    // Plotter is the default and local; the remote queue at index 2 has the network attribute
    // alone.
    EXPECT_EQ(info[1].Attributes, static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL | PRINTER_ATTRIBUTE_DEFAULT));
    EXPECT_EQ(info[2].Attributes, static_cast<DWORD>(PRINTER_ATTRIBUTE_NETWORK));
    // A queue that names no paper gets A4, and 600 dpi is the quality a device mode starts with.
    EXPECT_EQ(info[1].pDevMode->dmPaperSize, DMPAPER_A4);
    EXPECT_EQ(info[1].pDevMode->dmPrintQuality, 600);
}

// The printer DC of a print form: open the printer, copy its level-2 device mode, change the
// paper, copies, colour and orientation, and make an information context with it.
HDC FormPrinterDc(const wchar_t* name, short paper, short copies, short color, short orientation, bool ic) {
    // Null when the printer is unknown or its record cannot be read; otherwise the caller owns the
    // DC. The name is copied because OpenPrinterW takes a writable string.
    HANDLE printer = nullptr;
    std::wstring printerName = name;
    if (!OpenPrinterW(printerName.data(), &printer, nullptr)) return nullptr;
    DWORD needed = 0;
    GetPrinterW(printer, 2, nullptr, 0, &needed);
    std::vector<BYTE> buffer(needed);
    if (!GetPrinterW(printer, 2, buffer.data(), needed, &needed)) {
        ClosePrinter(printer);
        return nullptr;
    }
    // The handle can go already: the record, its texts and its device mode are all inside buffer,
    // which has to last until the DC is made.
    ClosePrinter(printer);
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    // A device mode may be followed by private driver data, which the copy has to include.
    const std::size_t modeSize = info->pDevMode->dmSize + info->pDevMode->dmDriverExtra;
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, modeSize);
    auto* mode = static_cast<DEVMODEW*>(GlobalLock(memory));
    std::memcpy(mode, info->pDevMode, modeSize);
    // Only values are changed here, not dmFields, so this relies on the printer's own device mode
    // already naming these four fields.
    mode->dmPaperSize = paper;
    mode->dmCopies = copies;
    mode->dmColor = color;
    mode->dmOrientation = orientation;
    HDC dc = ic ? CreateICW(info->pDriverName, info->pPrinterName, nullptr, mode)
                : CreateDCW(info->pDriverName, info->pPrinterName, nullptr, mode);
    // The device mode is released as soon as the DC exists, so the DC must not depend on this
    // memory afterwards.
    GlobalUnlock(memory);
    GlobalFree(memory);
    return dc;
}

TEST_F(WithQueues, PrinterContextsAnswerThePage) {
    struct Case {
        short paper, orientation;
        int horzRes, vertRes, horzSize, vertSize;
    };
    // Pixels are millimetres / 25.4 * 600, rounded: A3 landscape has 420 / 25.4 * 600 = 9921.3, so
    // 9921. Letter is 8.5 x 11 inches, giving 5100 x 6600 pixels and, in whole millimetres, 216 x
    // 279.
    const Case cases[] = {
        {DMPAPER_A4, DMORIENT_PORTRAIT, 4961, 7016, 210, 297},
        {DMPAPER_A4, DMORIENT_LANDSCAPE, 7016, 4961, 297, 210},
        {DMPAPER_A3, DMORIENT_LANDSCAPE, 9921, 7016, 420, 297},
        {DMPAPER_LETTER, DMORIENT_PORTRAIT, 5100, 6600, 216, 279},
    };
    for (const Case& c : cases) {
        for (bool ic : {true, false}) {
            PrinterDc p(FormPrinterDc(L"Plotter", c.paper, 3, DMCOLOR_COLOR, c.orientation, ic));
            ASSERT_NE(p.dc, nullptr);
            EXPECT_EQ(GetDeviceCaps(p.dc, TECHNOLOGY), DT_RASPRINTER);
            EXPECT_EQ(GetDeviceCaps(p.dc, HORZRES), c.horzRes);
            EXPECT_EQ(GetDeviceCaps(p.dc, VERTRES), c.vertRes);
            // The physical page equals the printable one and the offset is 0, so these printers
            // have no unprintable margin.
            EXPECT_EQ(GetDeviceCaps(p.dc, PHYSICALWIDTH), c.horzRes);
            EXPECT_EQ(GetDeviceCaps(p.dc, PHYSICALHEIGHT), c.vertRes);
            EXPECT_EQ(GetDeviceCaps(p.dc, PHYSICALOFFSETX), 0);
            EXPECT_EQ(GetDeviceCaps(p.dc, HORZSIZE), c.horzSize);
            EXPECT_EQ(GetDeviceCaps(p.dc, VERTSIZE), c.vertSize);
            EXPECT_EQ(GetDeviceCaps(p.dc, LOGPIXELSX), 600);
            EXPECT_EQ(GetDeviceCaps(p.dc, LOGPIXELSY), 600);
            EXPECT_TRUE(GetDeviceCaps(p.dc, RASTERCAPS) & RC_STRETCHBLT);
            // A page of about 8.27 inches is 826 hundredths wide.
            if (c.paper == DMPAPER_A4 && c.orientation == DMORIENT_PORTRAIT) {
                // 4961 * 100 / 600 is 826.8, and the conversion to int cuts it down instead of
                // rounding.
                EXPECT_EQ(static_cast<int>(static_cast<float>(GetDeviceCaps(p.dc, HORZRES)) * 100.0f /
                                           static_cast<float>(GetDeviceCaps(p.dc, LOGPIXELSX))),
                          826);
            }
            // A memory DC made for the printer answers for the printer.
            HDC memory = CreateCompatibleDC(p.dc);
            EXPECT_EQ(GetDeviceCaps(memory, LOGPIXELSX), 600);
            EXPECT_EQ(GetDeviceCaps(memory, HORZRES), c.horzRes);
            DeleteDC(memory);
        }
    }
    SetLastError(0);
    // The helper already fails at OpenPrinterW; the next line takes the same unknown name straight
    // to CreateDCW.
    EXPECT_EQ(FormPrinterDc(L"Gone", DMPAPER_A4, 1, DMCOLOR_COLOR, DMORIENT_PORTRAIT, true), nullptr);
    EXPECT_EQ(CreateDCW(L"WINSPOOL", L"Gone", nullptr, nullptr), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
    PrinterDc byName(CreateDCW(nullptr, L"plotter", nullptr, nullptr));
    EXPECT_NE(byName.dc, nullptr) << "names compare without regard to case";
}

// The resolution follows the device mode's print quality and y resolution, within what the
// printers take; each axis keeps its own resolution when the page turns.
TEST_F(WithQueues, ResolutionFromTheDeviceMode) {
    struct Case {
        DWORD fields;
        short orientation, quality, yResolution;
        int dpiX, dpiY, horzRes, vertRes;
    };
    // Both resolutions and the orientation. Paper is not named in these cases, so the queue's
    // default, A4, applies.
    const DWORD both = DM_PRINTQUALITY | DM_YRESOLUTION | DM_ORIENTATION;
    // In the landscape case the 600 dpi stay with the long edge, which now runs across: 297 mm at
    // 600 dpi are 7016 and 210 mm at 300 dpi are 2480. Quality without a y resolution sets both
    // axes, draft stands for 150 dpi, and a value whose bit is missing is ignored.
    const Case cases[] = {
        {both, DMORIENT_PORTRAIT, 300, 300, 300, 300, 2480, 3508},
        {both, DMORIENT_PORTRAIT, 300, 600, 300, 600, 2480, 7016},
        {both, DMORIENT_LANDSCAPE, 300, 600, 600, 300, 7016, 2480},
        {both, DMORIENT_PORTRAIT, 1200, 1200, 600, 600, 4961, 7016}, // the most a printer takes
        {both, DMORIENT_PORTRAIT, 10, 10, 72, 72, 595, 842},         // the least
        {DM_PRINTQUALITY, DMORIENT_PORTRAIT, DMRES_DRAFT, 0, 150, 150, 1240, 1754},
        {DM_PRINTQUALITY, DMORIENT_PORTRAIT, 200, 0, 200, 200, 1654, 2339},
        {DM_YRESOLUTION, DMORIENT_PORTRAIT, 300, 300, 600, 300, 4961, 3508}, // quality without its bit
        {0, DMORIENT_LANDSCAPE, 300, 300, 600, 600, 4961, 7016},             // nothing named: defaults
    };
    for (const Case& c : cases) {
        const DEVMODEW mode = Mode(c.fields, DMPAPER_A4, c.orientation, c.quality, c.yResolution);
        PrinterDc p(CreateICW(nullptr, L"Plotter", nullptr, &mode));
        ASSERT_NE(p.dc, nullptr);
        EXPECT_EQ(GetDeviceCaps(p.dc, LOGPIXELSX), c.dpiX) << c.quality << "x" << c.yResolution;
        EXPECT_EQ(GetDeviceCaps(p.dc, LOGPIXELSY), c.dpiY) << c.quality << "x" << c.yResolution;
        EXPECT_EQ(GetDeviceCaps(p.dc, HORZRES), c.horzRes) << c.quality << "x" << c.yResolution;
        EXPECT_EQ(GetDeviceCaps(p.dc, VERTRES), c.vertRes) << c.quality << "x" << c.yResolution;
    }
    DEVMODEW shortMode = Mode(DM_PAPERSIZE, DMPAPER_A3, 0);
    // The structure itself is full size; the refusal goes by the size it states.
    shortMode.dmSize = 64;
    EXPECT_EQ(CreateICW(nullptr, L"Plotter", nullptr, &shortMode), nullptr)
        << "a device mode too short to hold its fields";
}

TEST_F(WithQueues, DocumentPropertiesTakesOnlyTheNamedFields) {
    HANDLE printer = nullptr;
    wchar_t name[] = L"Office";
    ASSERT_TRUE(OpenPrinterW(name, &printer, nullptr));
    // With no flags the call only tells how large a device mode buffer has to be.
    EXPECT_EQ(DocumentPropertiesW(nullptr, printer, name, nullptr, nullptr, 0),
              static_cast<LONG>(sizeof(DEVMODEW)));

    DEVMODEW out{};
    ASSERT_EQ(DocumentPropertiesW(nullptr, printer, name, &out, nullptr, DM_OUT_BUFFER), IDOK);
    EXPECT_EQ(out.dmPaperSize, DMPAPER_A3) << "the queue's default paper";
    EXPECT_EQ(out.dmOrientation, DMORIENT_PORTRAIT);
    EXPECT_EQ(out.dmCopies, 1);
    EXPECT_EQ(out.dmColor, DMCOLOR_COLOR);
    EXPECT_EQ(out.dmFields & (DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR),
              static_cast<DWORD>(DM_ORIENTATION | DM_PAPERSIZE | DM_COPIES | DM_COLOR));
    // The form name is 16-bit text, unlike the wchar_t texts in the printer records.
    EXPECT_EQ(std::u16string(out.dmFormName), u"A3");

    struct Case {
        DWORD fields;
        short paper, orientation, copies, color;
        short wantPaper, wantOrientation, wantCopies, wantColor;
    };
    // The outcome starts from Office's defaults: A3, portrait, one copy, colour (2). The first
    // case leaves copies and colour alone because they are not named. Paper 999, orientation 7 and
    // 0 copies keep the default, while 20000 copies are brought down to 9999.
    const Case cases[] = {
        {DM_PAPERSIZE | DM_ORIENTATION, DMPAPER_A4, DMORIENT_LANDSCAPE, 5, 1, DMPAPER_A4, DMORIENT_LANDSCAPE,
         1, 2},
        {DM_COPIES | DM_COLOR, DMPAPER_A4, DMORIENT_LANDSCAPE, 5, 1, DMPAPER_A3, DMORIENT_PORTRAIT, 5, 1},
        {DM_PAPERSIZE | DM_COPIES, 999, 1, 0, 1, DMPAPER_A3, DMORIENT_PORTRAIT, 1,
         2}, // values it does not know
        {DM_COPIES | DM_ORIENTATION, DMPAPER_A4, 7, 20000, 1, DMPAPER_A3, DMORIENT_PORTRAIT, 9999, 2},
    };
    for (const Case& c : cases) {
        // Starting from a filled device mode keeps its size and version valid, so that only the
        // fields under test differ.
        DEVMODEW in = out;
        in.dmFields = c.fields;
        in.dmPaperSize = c.paper;
        in.dmOrientation = c.orientation;
        in.dmCopies = c.copies;
        in.dmColor = c.color;
        DEVMODEW result{};
        ASSERT_EQ(DocumentPropertiesW(nullptr, printer, name, &result, &in, DM_IN_BUFFER | DM_OUT_BUFFER),
                  IDOK);
        EXPECT_EQ(result.dmPaperSize, c.wantPaper);
        EXPECT_EQ(result.dmOrientation, c.wantOrientation);
        EXPECT_EQ(result.dmCopies, c.wantCopies);
        EXPECT_EQ(result.dmColor, c.wantColor);
    }
    // Announcing an input without giving one is an error, and so is asking for the settings
    // dialog, which is not supported.
    EXPECT_LT(DocumentPropertiesW(nullptr, printer, name, &out, nullptr, DM_IN_BUFFER | DM_OUT_BUFFER), 0);
    EXPECT_LT(DocumentPropertiesW(nullptr, printer, name, &out, &out, DM_IN_PROMPT | DM_OUT_BUFFER), 0);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));

    EXPECT_TRUE(ClosePrinter(printer));
    EXPECT_FALSE(ClosePrinter(printer)) << "a closed handle";
    // The name is still good here, but it does not make up for a handle that has been closed.
    EXPECT_LT(DocumentPropertiesW(nullptr, printer, name, &out, nullptr, DM_OUT_BUFFER), 0);
}

TEST_F(WithQueues, OpeningPrinters) {
    // Starts as something other than null, to show that a failed open clears it.
    HANDLE printer = reinterpret_cast<HANDLE>(1);
    wchar_t gone[] = L"Gone";
    EXPECT_FALSE(OpenPrinterW(gone, &printer, nullptr));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
    EXPECT_EQ(printer, nullptr);

    // The opener's device mode becomes the handle's settings.
    DEVMODEW landscape = Mode(DM_ORIENTATION, 0, DMORIENT_LANDSCAPE);
    PRINTER_DEFAULTSW defaults{nullptr, &landscape, PRINTER_ACCESS_USE};
    // Opened in lower case, the printer still reports its name in the catalog's own spelling
    // below.
    wchar_t pdf[] = L"quarnel pdf";
    ASSERT_TRUE(OpenPrinterW(pdf, &printer, &defaults));
    DWORD needed = 0;
    EXPECT_FALSE(GetPrinterW(printer, 2, nullptr, 0, &needed));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    std::vector<BYTE> buffer(needed);
    ASSERT_TRUE(GetPrinterW(printer, 2, buffer.data(), needed, &needed));
    const auto* info = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
    EXPECT_STREQ(info->pPrinterName, kPdfPrinterName);
    EXPECT_STREQ(info->pPortName, L"FILE:");
    EXPECT_EQ(info->pDevMode->dmOrientation, DMORIENT_LANDSCAPE);
    // Local but not the default, because the Plotter queue holds that place in this fixture.
    EXPECT_EQ(info->Attributes, static_cast<DWORD>(PRINTER_ATTRIBUTE_LOCAL));
    // The buffer is large enough, so the failure is about level 1 itself.
    EXPECT_FALSE(GetPrinterW(printer, 1, buffer.data(), needed, &needed));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_LEVEL));
    EXPECT_TRUE(ClosePrinter(printer));

    wchar_t shortName[4];
    DWORD length = 4;
    EXPECT_FALSE(GetDefaultPrinterW(shortName, &length));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
    // When the buffer is too small, length comes back as the room needed: seven letters and the
    // zero.
    EXPECT_EQ(length, 8u) << "\"Plotter\" and its zero";
}

} // namespace
