// The print dialog hands out printer DCs and information contexts for the printer and the
// settings it answers with.
#include <cstring>

#include "platform/print/tests/print_test_support.h"

namespace {

using namespace printtest;

int CALLBACK Accept(void*, UINT kind, void*) {
    return kind == PLATFORM_CDLG_PRINT ? 1 : -1;
}

struct DialogAnswers : ::testing::Test {
    StandIn standIn;
    void SetUp() override {
        // The tests below expect Plotter, the queue made with true, to be the default printer.
        standIn.system.queues = {MakeQueue("Office"), MakeQueue("Plotter", true)};
        PlatformSetCommonDialogHook(&Accept, nullptr);
    }
    void TearDown() override { PlatformSetCommonDialogHook(nullptr, nullptr); }
};

HGLOBAL Names(const std::wstring& device) {
    const std::wstring driver = L"winspool";
    const std::size_t head = sizeof(DEVNAMES) / sizeof(wchar_t);
    // GHND clears the memory, so the three extra characters are already the terminators of the
    // driver, the device and an empty output name.
    HGLOBAL memory = GlobalAlloc(GHND, (head + driver.size() + device.size() + 3) * sizeof(wchar_t));
    auto* names = static_cast<DEVNAMES*>(GlobalLock(memory));
    auto* text = reinterpret_cast<wchar_t*>(names);
    names->wDriverOffset = static_cast<WORD>(head);
    driver.copy(text + head, driver.size());
    // Offsets count characters, not bytes. With a 4-byte wchar_t the header takes 2, so "winspool"
    // starts at 2, "Office" at 11 and the empty output name at 18, the last of 19 characters.
    names->wDeviceOffset = static_cast<WORD>(head + driver.size() + 1);
    device.copy(text + names->wDeviceOffset, device.size());
    names->wOutputOffset = static_cast<WORD>(names->wDeviceOffset + device.size() + 1);
    GlobalUnlock(memory);
    return memory;
}

// Names paper and orientation alone in dmFields, so the other settings keep the printer's values.
HGLOBAL Devmode(short paper, short orientation) {
    HGLOBAL memory = GlobalAlloc(GHND, sizeof(DEVMODEW));
    auto* mode = static_cast<DEVMODEW*>(GlobalLock(memory));
    *mode = Mode(DM_PAPERSIZE | DM_ORIENTATION, paper, orientation);
    GlobalUnlock(memory);
    return memory;
}

TEST_F(DialogAnswers, ReturnsADcForTheChosenPrinterAndSettings) {
    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDC | PD_USEDEVMODECOPIES;
    pd.hDevNames = Names(L"Office");
    pd.hDevMode = Devmode(DMPAPER_A3, DMORIENT_LANDSCAPE);
    ASSERT_TRUE(PrintDlgW(&pd));
    ASSERT_NE(pd.hDC, nullptr);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, TECHNOLOGY), DT_RASPRINTER);
    // The long side of A3 lies across: 420 / 25.4 * 600 = 9921.3, and 297 / 25.4 * 600 = 7015.7
    // rounds to 7016 down.
    EXPECT_EQ(GetDeviceCaps(pd.hDC, HORZRES), 9921) << "A3 landscape at 600 dots per inch";
    EXPECT_EQ(GetDeviceCaps(pd.hDC, VERTRES), 7016);
    {
        auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset, L"Office");
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(names) + names->wDriverOffset, L"winspool");
        // Office was picked by name and is not the default printer, so DN_DEFAULTPRN must be
        // absent.
        EXPECT_EQ(names->wDefault, 0);
        GlobalUnlock(pd.hDevNames);
        auto* mode = static_cast<DEVMODEW*>(GlobalLock(pd.hDevMode));
        EXPECT_EQ(mode->dmPaperSize, DMPAPER_A3);
        // The input mode named no resolution, so this is the printer's own 600.
        EXPECT_EQ(mode->dmPrintQuality, 600);
        GlobalUnlock(pd.hDevMode);
    }
    DeleteDC(pd.hDC);

    // An information context answers the same and prints nothing.
    pd.Flags = PD_RETURNIC;
    // pd still holds the names and device mode of the first call, which is why the A3 landscape
    // width comes back and why the blocks are freed after this call.
    ASSERT_TRUE(PrintDlgW(&pd));
    ASSERT_NE(pd.hDC, nullptr);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, HORZRES), 9921);
    const DOCINFOW info = DocInfo(L"x", nullptr);
    // The device of an information context refuses StartDoc before it looks at the output or
    // changes the job's state.
    EXPECT_EQ(StartDocW(pd.hDC, &info), SP_ERROR);
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);

    // The default printer, without showing anything.
    PRINTDLGW def{};
    def.lStructSize = sizeof def;
    def.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    // PD_RETURNDEFAULT needs hDevNames and hDevMode to be null on entry, which clearing def
    // ensures.
    ASSERT_TRUE(PrintDlgW(&def));
    ASSERT_NE(def.hDC, nullptr);
    // A4 portrait, the default settings: 210 / 25.4 * 600 rounds to 4961.
    EXPECT_EQ(GetDeviceCaps(def.hDC, HORZRES), 4961);
    {
        auto* names = static_cast<DEVNAMES*>(GlobalLock(def.hDevNames));
        EXPECT_STREQ(reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset, L"Plotter");
        EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
        GlobalUnlock(def.hDevNames);
    }
    DeleteDC(def.hDC);
    GlobalFree(def.hDevMode);
    GlobalFree(def.hDevNames);
}

// A printer that has gone since the records were made: the default printer stands in.
TEST_F(DialogAnswers, AGonePrinterGivesTheDefault) {
    PRINTDLGW pd{};
    pd.lStructSize = sizeof pd;
    pd.Flags = PD_RETURNDC;
    pd.hDevNames = Names(L"Gone");
    ASSERT_TRUE(PrintDlgW(&pd));
    ASSERT_NE(pd.hDC, nullptr);
    auto* names = static_cast<DEVNAMES*>(GlobalLock(pd.hDevNames));
    // The answer must name the printer really used, not repeat the "Gone" that was passed in.
    EXPECT_STREQ(reinterpret_cast<const wchar_t*>(names) + names->wDeviceOffset, L"Plotter");
    GlobalUnlock(pd.hDevNames);
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevMode);
    GlobalFree(pd.hDevNames);
}

} // namespace
