// Font enumeration through fontconfig, and fonts added from memory.
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <vector>

#include "platform/gdi/tests/canvas.h"

namespace {

// Fonts are listed through EnumFontFamiliesExW, and a font added from memory is checked by what it
// draws. enumerate() passes a Listing through the callback's parameter; collect() copies each font
// into it, so the tests can examine the entries after the enumeration has ended. The memory font
// tests draw the same letters before, during and after the font is added and compare the
// snapshots. The expectations name particular families, such as WenQuanYi Zen Hei and DejaVu Sans,
// so these have to be installed where the tests run.
struct Listed {
    ENUMLOGFONTEXW elf;
    NEWTEXTMETRICEXW ntm;
    DWORD type;
};

struct Listing {
    std::vector<Listed> fonts;
    int stopAfter = -1; // answer 0 on this call
};

// The callback is declared with the short structures but is handed the extended ones, so the casts
// recover the full name, script and signature. The entry is stored before the answer is chosen, so
// a listing told to stop after 2 does hold two fonts. With stopAfter at -1 the sizes never match
// and the enumeration runs to its end.
int CALLBACK collect(const LOGFONTW* lf, const TEXTMETRICW* tm, DWORD type, LPARAM param) {
    auto* l = reinterpret_cast<Listing*>(param);
    l->fonts.push_back(Listed{*reinterpret_cast<const ENUMLOGFONTEXW*>(lf),
                              *reinterpret_cast<const NEWTEXTMETRICEXW*>(tm), type});
    return static_cast<int>(l->fonts.size()) == l->stopAfter ? 0 : 1;
}

// Asks for the fonts of one face and character set; an empty face asks for all families. `answer`
// receives what the enumeration returned, which is the last value the callback gave.
Listing enumerate(const wchar_t* face, BYTE charset, int* answer = nullptr, int stopAfter = -1) {
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf{};
    lf.lfCharSet = charset;
    // Copies at most LF_FACESIZE - 1 characters into a zeroed structure, so the name stays
    // terminated even if it was cut.
    wcsncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
    Listing l;
    l.stopAfter = stopAfter;
    int r = EnumFontFamiliesExW(dc, &lf, collect, reinterpret_cast<LPARAM>(&l), 0);
    if (answer) *answer = r;
    DeleteDC(dc);
    return l;
}

// Compares names exactly, including case, so a test must spell the name as it is listed.
bool lists(const Listing& l, const std::wstring& name) {
    for (const Listed& f : l.fonts)
        if (name == f.elf.elfLogFont.lfFaceName) return true;
    return false;
}

// "宋体" is no installed font: it is listed with the CJK font that stands for it, in SimSun's cell.
TEST(FontEnum, SimSunsNameFindsTheInstalledCjkFont) {
    Listing l = enumerate(L"宋体", GB2312_CHARSET);
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(l.fonts.empty());
    for (const Listed& f : l.fonts) {
        const LOGFONTW& lf = f.elf.elfLogFont;
        EXPECT_STREQ(lf.lfFaceName, L"宋体");
        EXPECT_EQ(lf.lfCharSet, GB2312_CHARSET);
        // rfind from position 0 finds the name only at the very start, so this is a test for a
        // prefix; a style name may follow.
        EXPECT_EQ(std::wstring(f.elf.elfFullName).rfind(L"WenQuanYi Zen Hei", 0), 0u) << f.elf.elfFullName;
        EXPECT_STREQ(f.elf.elfScript, L"CHINESE_GB2312");
        EXPECT_EQ(f.type, static_cast<DWORD>(TRUETYPE_FONTTYPE));
        const NEWTEXTMETRICW& tm = f.ntm.ntmTm;
        EXPECT_EQ(tm.tmHeight, 16);
        // 16 * 220 / 256 is 13.75, which rounds to 14.
        EXPECT_EQ(tm.tmAscent, 14) << "SimSun's 220/256 of the cell";
        EXPECT_EQ(tm.tmCharSet, GB2312_CHARSET);
        EXPECT_GT(tm.ntmSizeEM, 0u);
        // Bit 18 of the first code page word stands for simplified Chinese.
        EXPECT_NE(f.ntm.ntmFontSig.fsCsb[0] & (1u << 18), 0u);
        EXPECT_NE(tm.ntmFlags & NTM_REGULAR, 0u);
    }
    // The English name too, and with every character set the font covers.
    Listing all = enumerate(L"simsun", DEFAULT_CHARSET);
    std::vector<BYTE> charsets;
    for (const Listed& f : all.fonts) {
        // The request was in lower case, so the lookup ignores case and the listing uses the
        // proper spelling.
        EXPECT_STREQ(f.elf.elfLogFont.lfFaceName, L"SimSun");
        charsets.push_back(f.elf.elfLogFont.lfCharSet);
    }
    EXPECT_NE(std::find(charsets.begin(), charsets.end(), ANSI_CHARSET), charsets.end());
    EXPECT_NE(std::find(charsets.begin(), charsets.end(), GB2312_CHARSET), charsets.end());
}

TEST(FontEnum, FamiliesByCharacterSet) {
    Listing all = enumerate(L"", DEFAULT_CHARSET);
    EXPECT_TRUE(lists(all, L"WenQuanYi Zen Hei"));
    EXPECT_TRUE(lists(all, L"DejaVu Sans"));
    EXPECT_TRUE(lists(all, L"宋体"));
    EXPECT_TRUE(lists(all, L"Arial"));
    EXPECT_FALSE(lists(all, L"MS Shell Dlg")) << "a substitute name is not a font";
    Listing chinese = enumerate(L"", GB2312_CHARSET);
    EXPECT_TRUE(lists(chinese, L"宋体"));
    EXPECT_FALSE(lists(chinese, L"DejaVu Sans")) << "no Chinese in it";
    for (const Listed& f : chinese.fonts)
        EXPECT_EQ(f.elf.elfLogFont.lfCharSet, GB2312_CHARSET);
    // One call per family and character set when no face is named.
    int dejaVu = 0;
    for (const Listed& f : all.fonts)
        dejaVu += std::wstring(f.elf.elfLogFont.lfFaceName) == L"DejaVu Sans" &&
                  f.elf.elfLogFont.lfCharSet == ANSI_CHARSET;
    // DejaVu Sans has more than one style, so a count of 1 shows that they were folded into one
    // entry for the character set.
    EXPECT_EQ(dejaVu, 1);
    // Named, every style: DejaVu Sans has a bold one.
    Listing styles = enumerate(L"DejaVu Sans", ANSI_CHARSET);
    bool bold = false;
    // The weight and the metrics flag must both say bold in the same entry.
    for (const Listed& f : styles.fonts)
        bold |= f.elf.elfLogFont.lfWeight == FW_BOLD && (f.ntm.ntmTm.ntmFlags & NTM_BOLD);
    EXPECT_TRUE(bold);
}

TEST(FontEnum, ACallbackAnsweringZeroEndsIt) {
    int answer = -1;
    Listing l = enumerate(L"", DEFAULT_CHARSET, &answer, 2);
    EXPECT_EQ(l.fonts.size(), 2u);
    EXPECT_EQ(answer, 0);
    Listing none = enumerate(L"No Such Face Anywhere", DEFAULT_CHARSET, &answer);
    EXPECT_TRUE(none.fonts.empty());
    // Nothing matched, so the callback did not run and the answer is 1. An empty result can thus
    // be told from a stopped enumeration, which gives 0.
    EXPECT_EQ(answer, 1);
    HDC dc = CreateCompatibleDC(nullptr);
    LOGFONTW lf{};
    // The parameter is 0 here, which collect() would use as a pointer. Both calls must therefore
    // be refused before the callback is reached.
    EXPECT_EQ(EnumFontFamiliesExW(dc, &lf, collect, 0, 1), 0) << "flags must be 0";
    EXPECT_EQ(EnumFontFamiliesExW(dc, nullptr, collect, 0, 0), 0);
    DeleteDC(dc);
}

// Reads the whole font file into memory. A file that cannot be opened gives an empty vector, which
// the size checks in the tests catch.
std::vector<char> dodiBytes() {
    std::ifstream in(GDI_DODI_FONT, std::ios::binary);
    return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

// What "ABC" looks like in the face "DODI" (the letters are rebar grade symbols in that font).
std::vector<std::uint32_t> dodiInk() {
    Canvas c(80, 30);
    // The font is created anew on each call, so the name is resolved against the fonts added at
    // that moment.
    HFONT f = CreateFontW(-20, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, 0, L"DODI");
    Selected font(c.dc, f);
    TextOutW(c.dc, 2, 2, L"ABC", 3);
    return c.Snapshot();
}

TEST(MemoryFont, DrawsOnlyWhileAddedAndIsNeverListed) {
    std::vector<char> bytes = dodiBytes();
    ASSERT_GT(bytes.size(), 100u) << GDI_DODI_FONT;
    // What the fallback font draws for the name, kept as the reference for the state without the
    // memory font.
    std::vector<std::uint32_t> before = dodiInk();

    DWORD count = 0;
    HANDLE h = AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &count);
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(count, 1u);
    std::fill(bytes.begin(), bytes.end(), 0); // the layer keeps its own copy
    std::vector<std::uint32_t> added = dodiInk();
    EXPECT_NE(added, before) << "the grade symbols replace the letters";
    EXPECT_FALSE(lists(enumerate(L"", DEFAULT_CHARSET), L"DODI")) << "private fonts are not enumerable";
    // Asking for the face by name must not reveal it either, although drawing with that name works
    // at this point.
    EXPECT_TRUE(enumerate(L"DODI", DEFAULT_CHARSET).fonts.empty());

    EXPECT_TRUE(RemoveFontMemResourceEx(h));
    // After removal the name falls back to the same font as before, so a glyph or face kept from
    // the added font would show here.
    EXPECT_EQ(dodiInk(), before);
    EXPECT_FALSE(RemoveFontMemResourceEx(h)) << "once only";
}

TEST(MemoryFont, TakingBackOneOfTwoKeepsTheOther) {
    std::vector<char> bytes = dodiBytes();
    ASSERT_GT(bytes.size(), 100u) << GDI_DODI_FONT;
    std::vector<std::uint32_t> before = dodiInk();
    DWORD count = 0;
    HANDLE first = AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &count);
    HANDLE second = AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), nullptr, &count);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    // Adding the same bytes twice gives two handles, each to be removed by itself.
    EXPECT_NE(first, second);
    std::vector<std::uint32_t> added = dodiInk();
    // If the font changed nothing, the comparison after the first removal would prove nothing.
    ASSERT_NE(added, before);
    EXPECT_TRUE(RemoveFontMemResourceEx(first));
    EXPECT_EQ(dodiInk(), added) << "the second copy still draws";
    EXPECT_TRUE(RemoveFontMemResourceEx(second));
    EXPECT_EQ(dodiInk(), before);
}

TEST(MemoryFont, RefusesWhatIsNoFont) {
    std::vector<char> junk(4096, 'x');
    DWORD count = 7;
    EXPECT_EQ(AddFontMemResourceEx(junk.data(), static_cast<DWORD>(junk.size()), nullptr, &count), nullptr);
    std::vector<char> bytes = dodiBytes();
    ASSERT_GT(bytes.size(), 200u);
    // The first 100 bytes begin like a real font, so the data has to be checked beyond its opening
    // bytes.
    EXPECT_EQ(AddFontMemResourceEx(bytes.data(), 100, nullptr, &count), nullptr) << "truncated";
    int reserved = 0;
    // The font is complete here; the reserved pointer alone causes the refusal, as it must be
    // null.
    EXPECT_EQ(AddFontMemResourceEx(bytes.data(), static_cast<DWORD>(bytes.size()), &reserved, &count),
              nullptr);
    EXPECT_EQ(AddFontMemResourceEx(nullptr, 10, nullptr, &count), nullptr);
    // A value that no add call returned must be answered with failure.
    EXPECT_FALSE(RemoveFontMemResourceEx(reinterpret_cast<HANDLE>(0x1234)));
}

} // namespace
