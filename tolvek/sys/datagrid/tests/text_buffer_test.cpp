// The cell-text buffer: lent and owned texts, growth, formatting and resets.
#include <gtest/gtest.h>

#include <string>

#include "tolvek/sys/datagrid/text_buffer.h"

namespace {

using Buffer = sys::DataGridView::TextBuffer;

// Checks the cell-text buffer through its public methods, each test starting from a fresh one.
// Growth is checked through Capacity and content through Of, which takes exactly Length characters
// from Text and so does not depend on the terminating zero. Lending, appending and resetting are
// also run in sequence, because each changes what the next call finds.
std::wstring Of(const Buffer& b) {
    return std::wstring(b.Text(), static_cast<std::size_t>(b.Length()));
}

TEST(TextBuffer, StartsEmptyAndAnswersAnEmptyText) {
    Buffer b;
    EXPECT_EQ(0, b.Length());
    EXPECT_EQ(0, b.Capacity());
    // Text must answer a readable pointer even though no buffer has been allocated yet.
    ASSERT_NE(nullptr, b.Text());
    EXPECT_STREQ(L"", b.Text());
}

TEST(TextBuffer, GrowsToFiftyThenDoublesAndAtLeastToWhatIsNeeded) {
    struct Case {
        std::vector<int> appends; // counts of characters appended one after another
        int capacity;
    };
    // Capacity includes the terminating zero. In {49, 1} the first append needs 50 and gets 50;
    // the second needs 51, so the size doubles to 100. In {10, 300} the need of 311 exceeds the
    // doubled 100 and is taken as it is.
    const Case cases[] = {
        {{1}, 50},       {{49}, 50},   {{50}, 51}, // 50 characters need 51 with the 0
        {{30, 30}, 100}, {{120}, 121}, {{49, 1}, 100}, {{49, 1, 60}, 200}, {{10, 300}, 311},
    };
    for (const Case& c : cases) {
        Buffer b;
        std::wstring expected;
        for (int n : c.appends) {
            const std::wstring part(static_cast<std::size_t>(n), L'x');
            EXPECT_EQ(static_cast<int>(expected.size()) + n, b.Append(part.c_str(), n));
            expected += part;
        }
        EXPECT_EQ(c.capacity, b.Capacity()) << c.appends.size() << " appends";
        EXPECT_EQ(expected, Of(b));
        EXPECT_EQ(L'\0', b.Text()[b.Length()]);
    }
}

TEST(TextBuffer, NegativeLengthsAreCountedToTheTerminatingZero) {
    Buffer b;
    EXPECT_EQ(5, b.Append(L"楼层梁板柱", -1));
    EXPECT_EQ(7, b.Append(L"AB", -1));
    EXPECT_EQ(L"楼层梁板柱AB", Of(b));
    Buffer lent;
    lent.SetReference(L"模板", -1);
    EXPECT_EQ(2, lent.Length());
}

TEST(TextBuffer, ALentTextIsAnsweredUntilSomethingIsAppended) {
    Buffer b;
    b.Append(L"owned", -1);
    const wchar_t* documentText = L"document's own";
    // The length covers only "document's", though the lent string runs on.
    b.SetReference(documentText, 10);
    EXPECT_EQ(documentText, b.Text()) << "the lent pointer itself, not a copy";
    EXPECT_EQ(10, b.Length());
    EXPECT_TRUE(b.IsBorrowed());
    // Appending drops the lent text and starts on the (emptied) owned buffer.
    EXPECT_EQ(3, b.Append(L"new", 3));
    EXPECT_FALSE(b.IsBorrowed());
    EXPECT_EQ(L"new", Of(b));
}

TEST(TextBuffer, FormatAppendsAndCutsAtTheLocalBuffer) {
    Buffer b;
    b.Append(L"L=", -1);
    // Two characters are already there and "120×2.5" adds seven: the answer is the total length,
    // not the part added.
    EXPECT_EQ(9, b.Format(L"%d×%.1f", 120, 2.5));
    EXPECT_EQ(L"L=120×2.5", Of(b));
    Buffer longer;
    const std::wstring many(400, L'y');
    longer.Format(L"%ls", many.c_str());
    EXPECT_EQ(254, longer.Length()) << "what fitted in 255 characters with the 0";
}

TEST(TextBuffer, ResetAndFreeEmptyIt) {
    Buffer b;
    b.Append(L"abc", 3);
    b.Reset();
    EXPECT_EQ(0, b.Length());
    EXPECT_STREQ(L"", b.Text());
    EXPECT_EQ(50, b.Capacity()) << "Reset keeps the buffer";
    b.SetReference(L"lent", -1);
    b.Reset();
    EXPECT_FALSE(b.IsBorrowed());
    b.Append(L"z", 1);
    b.Free();
    EXPECT_EQ(0, b.Capacity());
    EXPECT_STREQ(L"", b.Text());
}

} // namespace
