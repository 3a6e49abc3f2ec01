// Text placed in one of CF_TEXT, CF_OEMTEXT and CF_UNICODETEXT is read in the other two, with
// the exact bytes of code page 936, and the formats are listed placed ones first.
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "platform/user/tests/delaying_owner.h"
#include "platform/windows.h"

using cliptest::BlockOf;
using cliptest::BytesOf;

namespace {

using Bytes = std::vector<BYTE>;

// 8-bit text as it lies in a block (NULs included as written).
Bytes Narrow(const std::string& text) {
    // Adds no NUL of its own. Callers write it, as in std::string("a?b", 4), where the count of 4
    // takes in the literal's NUL.
    return Bytes(text.begin(), text.end());
}

// Wide text and its NUL as they lie in a CF_UNICODETEXT block.
Bytes WideBytes(const std::wstring& text) {
    // Zero-filled with room for one unit more than the text, so the unit left after the copy is
    // the NUL.
    Bytes out((text.size() + 1) * sizeof(wchar_t), 0);
    std::memcpy(out.data(), text.data(), text.size() * sizeof(wchar_t));
    return out;
}

// "钢筋 HRB400" in code page 936, and its NUL.
const std::string kClipboardTextRebar936("\xB8\xD6\xBD\xEE HRB400", 11);

class ClipboardText : public ::testing::Test {
protected:
    void SetUp() override {
        // Registering the same name again gives the same number, so each test sees one value.
        entity = RegisterClipboardFormatW(L"QUARNEL.EntityData");
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        CloseClipboard();
    }
    // Empties the clipboard and places the blocks, in order.
    void Put(const std::vector<std::pair<UINT, Bytes>>& blocks) {
        // Closed again at the end, so a test has to open the clipboard itself before it reads. A
        // failed ASSERT leaves Put, not the test that called it.
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        for (const auto& [format, bytes] : blocks)
            SetClipboardData(format, BlockOf(bytes));
        CloseClipboard();
    }
    UINT entity = 0;
};

} // namespace

TEST_F(ClipboardText, EachTextFormatIsReadInTheOthers) {
    struct Case {
        // Printed by SCOPED_TRACE with a failure, to tell which row it was.
        const char* what;
        std::vector<std::pair<UINT, Bytes>> placed;
        UINT asked;
        Bytes expected;
    };
    // ANSI and OEM are both code page 936 here, so their bytes are equal. In the row without whole
    // units, nine bytes hold two 4-byte units, a and b; the ninth byte is dropped and a NUL added,
    // which gives the three bytes "ab\0". In the last two rows both sources are placed with
    // different words, so the result shows which was used.
    const Case cases[] = {
        {"wide to ANSI", {{CF_UNICODETEXT, WideBytes(L"钢筋 HRB400")}}, CF_TEXT, Narrow(kClipboardTextRebar936 + '\0')},
        {"wide to OEM", {{CF_UNICODETEXT, WideBytes(L"钢筋 HRB400")}}, CF_OEMTEXT, Narrow(kClipboardTextRebar936 + '\0')},
        {"ANSI to wide", {{CF_TEXT, Narrow(kClipboardTextRebar936 + '\0')}}, CF_UNICODETEXT, WideBytes(L"钢筋 HRB400")},
        {"ANSI to OEM", {{CF_TEXT, Narrow(kClipboardTextRebar936 + '\0')}}, CF_OEMTEXT, Narrow(kClipboardTextRebar936 + '\0')},
        {"OEM to ANSI", {{CF_OEMTEXT, Narrow(kClipboardTextRebar936 + '\0')}}, CF_TEXT, Narrow(kClipboardTextRebar936 + '\0')},
        {"OEM to wide", {{CF_OEMTEXT, Narrow(kClipboardTextRebar936 + '\0')}}, CF_UNICODETEXT, WideBytes(L"钢筋 HRB400")},
        {"a character 936 lacks",
         {{CF_UNICODETEXT, WideBytes(L"a\u0E01b")}},
         CF_TEXT,
         Narrow(std::string("a?b", 4))},
        {"the text ends at its NUL",
         {{CF_TEXT, Narrow(std::string("ab\0zz", 5))}},
         CF_UNICODETEXT,
         WideBytes(L"ab")},
        {"a block without NUL or whole units",
         {{CF_UNICODETEXT, Bytes{'a', 0, 0, 0, 'b', 0, 0, 0, 'c'}}},
         CF_TEXT,
         Narrow(std::string("ab", 3))},
        {"a lead byte without its trail",
         {{CF_TEXT, Narrow(std::string("x\x81", 2))}},
         CF_UNICODETEXT,
         WideBytes(L"x\xFFFD")},
        {"empty text", {{CF_TEXT, Bytes{0}}}, CF_UNICODETEXT, WideBytes(L"")},
        {"a placed format is never made",
         {{CF_TEXT, Narrow(std::string("ansi", 5))}, {CF_UNICODETEXT, WideBytes(L"wide")}},
         CF_TEXT,
         Narrow(std::string("ansi", 5))},
        {"wide text is the source when there is a choice",
         {{CF_TEXT, Narrow(std::string("ansi", 5))}, {CF_UNICODETEXT, WideBytes(L"wide")}},
         CF_OEMTEXT,
         Narrow(std::string("wide", 5))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Put(c.placed);
        // Asked before anything has read the format, so a form that can be made has to count as
        // available already.
        EXPECT_TRUE(IsClipboardFormatAvailable(c.asked));
        ASSERT_TRUE(OpenClipboard(nullptr));
        const HANDLE block = GetClipboardData(c.asked);
        EXPECT_EQ(BytesOf(block), c.expected);
        // The made form is kept: a second request must return the same handle, or a pointer taken
        // from the first could go stale.
        EXPECT_EQ(GetClipboardData(c.asked), block); // made once
        // GlobalFree returns the handle when it refuses and null when it frees.
        EXPECT_EQ(GlobalFree(block), block);         // and the clipboard's
        CloseClipboard();
    }
}

TEST_F(ClipboardText, PlacingTextAgainRemakesTheOtherForms) {
    Put({{CF_UNICODETEXT, WideBytes(L"一")}});
    ASSERT_TRUE(OpenClipboard(nullptr));
    EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)), Narrow(std::string("\xD2\xBB", 3)));
    EmptyClipboard();
    SetClipboardData(CF_UNICODETEXT, BlockOf(WideBytes(L"二")));
    EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)), Narrow(std::string("\xB6\xFE", 3)));
    // No emptying this time. The CF_TEXT made from the previous text has to be dropped by the
    // placing itself, or the next line would still read \xB6\xFE.
    SetClipboardData(CF_UNICODETEXT, BlockOf(WideBytes(L"三")));
    EXPECT_EQ(BytesOf(GetClipboardData(CF_TEXT)), Narrow(std::string("\xC8\xFD", 3)));
    CloseClipboard();
}

TEST_F(ClipboardText, PlacedFormatsAreListedFirstThenTheMadeOnes) {
    struct Case {
        std::vector<UINT> placed;
        std::vector<UINT> listed;
    };
    // Placed formats keep the order of placing; the made ones follow as CF_TEXT, CF_OEMTEXT,
    // CF_UNICODETEXT, less those placed. With CF_OEMTEXT and entity placed, CF_TEXT and
    // CF_UNICODETEXT are added. Without any text format nothing is made.
    const Case cases[] = {
        {{entity, CF_UNICODETEXT}, {entity, CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT}},
        {{CF_OEMTEXT, entity}, {CF_OEMTEXT, entity, CF_TEXT, CF_UNICODETEXT}},
        {{CF_UNICODETEXT, CF_TEXT}, {CF_UNICODETEXT, CF_TEXT, CF_OEMTEXT}},
        {{entity}, {entity}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<UINT, Bytes>> blocks;
        // The same bytes serve for each format, as the test looks at the list and not at the
        // contents.
        for (UINT f : c.placed)
            blocks.emplace_back(f, WideBytes(L"x"));
        Put(blocks);
        ASSERT_TRUE(OpenClipboard(nullptr));
        std::vector<UINT> listed;
        // Each call takes the format before it and returns 0 at the end. The longest list expected
        // has 4 entries; the limit of 16 stops an enumeration that runs in circles.
        for (UINT f = EnumClipboardFormats(0); f != 0 && listed.size() < 16; f = EnumClipboardFormats(f))
            listed.push_back(f);
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS)); // the end, not a failure
        EXPECT_EQ(listed, c.listed);
        CloseClipboard();
        // The clipboard is closed by now, and availability still has to agree with the list, for
        // formats present and absent alike.
        for (UINT f : {UINT{CF_TEXT}, UINT{CF_OEMTEXT}, UINT{CF_UNICODETEXT}, entity}) {
            const bool expected = std::find(c.listed.begin(), c.listed.end(), f) != c.listed.end();
            EXPECT_EQ(IsClipboardFormatAvailable(f) != FALSE, expected) << f;
        }
    }
    // The result is 0 as at the end of a list; the last error is what tells the two apart.
    EXPECT_EQ(EnumClipboardFormats(0), 0u); // not open
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_CLIPBOARD_NOT_OPEN));
}
