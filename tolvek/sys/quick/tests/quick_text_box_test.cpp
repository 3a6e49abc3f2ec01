// The in-place text box: layout, caret and hit positions, editing, keys, the clipboard with
// an injected Control key, commit and drawing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <optional>
#include <string>
#include <thread>

#include "platform/windows.h"
#include "platform/wm/inject.h"
#include "tolvek/sys/quick/quick_text_box.h"
#include "tolvek/sys/quick/tests/quick_test_support.h"

namespace {

using sys::Point2d;
using sys::Quick_TextBox;

// Drives a Quick_TextBox through its Command codes and checks the text, anchor, caret and answer
// that come back. A BoxSpec goes through MakeBox into a FoundText and from there into the box;
// Key, Type, Insert and Mouse then wrap the codes for input. A new box has its whole text
// selected, so a test that needs a bare caret presses an arrow key first. The test fonts, the
// clipboard and the Control key belong to the whole program, so the helpers load the fonts before
// a box is made and release Control when a scope ends.
struct BoxSpec {
    BoxSpec(std::wstring t, bool multi = false, int align = 0, double h = 10, double factor = 1,
            double p = 10)
        : text(std::move(t)), multiLine(multi), alignment(align), height(h), widthFactor(factor), pitch(p) {}

    std::wstring text;
    bool multiLine;
    int alignment;
    double height;
    double widthFactor;
    double pitch;
    sys::Matrix44 transform;
};

std::unique_ptr<Quick_TextBox> MakeBox(const BoxSpec& s, sys::QuickDraw::IShape* owner = nullptr,
                                       std::intptr_t tag = 0x42) {
    // The fonts have to be in the text style before the box measures its lines, since the expected
    // positions are computed from their advances.
    quicktest::LoadTestFonts();
    sys::quick::FoundText f;
    f.text = s.text;
    f.multiLine = s.multiLine;
    f.alignment = s.alignment;
    f.height = s.height;
    f.widthFactor = s.widthFactor;
    f.linePitch = s.pitch;
    f.transform = s.transform;
    return std::make_unique<Quick_TextBox>(owner, f, tag);
}

std::intptr_t Key(Quick_TextBox& b, int vk) {
    return b.Command(9, 0, vk);
}
std::intptr_t Type(Quick_TextBox& b, wchar_t c) {
    return b.Command(7, 0, c);
}
// The length travels in the second argument and the pointer in the third. Callers pass temporaries
// that die right after the call, so the box has to take the characters before Command returns.
std::intptr_t Insert(Quick_TextBox& b, const std::wstring& t) {
    return b.Command(8, static_cast<int>(t.size()), reinterpret_cast<std::intptr_t>(t.c_str()));
}
std::intptr_t Mouse(Quick_TextBox& b, int code, Point2d p) {
    return b.Command(code, 0, reinterpret_cast<std::intptr_t>(&p));
}

// The Control key held down through the null driver while the object lives.
class ControlHeld {
public:
    ControlHeld() { PlatformInjectKey(VK_CONTROL, TRUE, 0, 0); }
    ~ControlHeld() {
        PlatformInjectKey(VK_CONTROL, FALSE, 0, 0);
        GetAsyncKeyState(VK_CONTROL); // forget "pressed since the last call"
    }
    // A copy would release Control in its own destructor while the first object still counts on
    // the key being down.
    ControlHeld(const ControlHeld&) = delete;
    ControlHeld& operator=(const ControlHeld&) = delete;
};

// Puts the bytes on the clipboard as CF_TEXT, with or without a terminating zero.
void SetClipboardBytes(const std::string& bytes, bool terminate = true) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, bytes.size() + (terminate ? 1 : 0));
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), bytes.data(), bytes.size());
    GlobalUnlock(block);
    // Once this succeeds the clipboard owns the block, so it is not freed here.
    SetClipboardData(CF_TEXT, block);
    CloseClipboard();
}

std::optional<std::string> ClipboardBytes() {
    if (!OpenClipboard(nullptr)) return std::nullopt;
    std::optional<std::string> out;
    // Copies the bytes while the block is locked, because the handle stays the clipboard's and
    // must not be used after closing. The result stays empty when there is no CF_TEXT.
    if (HANDLE h = GetClipboardData(CF_TEXT)) out = std::string(static_cast<const char*>(GlobalLock(h)));
    if (out) GlobalUnlock(GetClipboardData(CF_TEXT));
    CloseClipboard();
    return out;
}

// ---- layout ----

TEST(QuickTextBox, LaysOutLinesByAlignment) {
    struct Line {
        float x, y, width;
        int first, count;
    };
    // Advance times height times width factor gives the widths: at height 10, B is 20, I 10 and W
    // 30. In the alignment, 1 centres, 2 is right, 4 middle and 8 top. Centred, WI is 40 wide and
    // starts at -20; right-aligned at factor 0.5, IB is 15 wide and starts at -15. Two lines of
    // pitch 15 are 30 high, so middle puts them between 15 and -15.
    const struct {
        const char* name;
        BoxSpec spec;
        std::vector<Line> lines;
        double left, bottom, right, top;
    } cases[] = {
        {"single line, left, base line", {L"BI"}, {{0, 0, 30, 0, 2}}, 0, 0, 30, 10},
        {"two lines, centre, middle",
         {L"B\nWI", true, 1 | 4, 10, 1, 15},
         {{-10, 0, 20, 0, 1}, {-20, -15, 40, 2, 2}},
         -20,
         -15,
         20,
         15},
        {"single line, right, top, narrowed",
         {L"IB", false, 2 | 8, 10, 0.5, 10},
         {{-15, -10, 15, 0, 2}},
         -15,
         -10,
         0,
         0},
        {"carriage returns add nothing", {L"B\rI"}, {{0, 0, 30, 0, 3}}, 0, 0, 30, 10},
        {"line feed in a single-line box is a character", {L"B\nB", false}, {{0, 0, 0, 0, 3}}, 0, 0, 0, 10},
    };
    for (const auto& c : cases) {
        auto box = MakeBox(c.spec);
        const auto& lines = box->Lines();
        ASSERT_EQ(lines.size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_FLOAT_EQ(lines[i].x, c.lines[i].x) << c.name << " line " << i;
            EXPECT_FLOAT_EQ(lines[i].y, c.lines[i].y) << c.name << " line " << i;
            // A width of 0 in the table means "not checked": the row with a line feed inside a
            // single line expects nothing of that character's width, nor of the left and right
            // edges below.
            if (c.lines[i].width != 0) {
                EXPECT_FLOAT_EQ(lines[i].width, c.lines[i].width) << c.name << " line " << i;
            }
            EXPECT_EQ(lines[i].first, c.lines[i].first) << c.name << " line " << i;
            EXPECT_EQ(lines[i].count, c.lines[i].count) << c.name << " line " << i;
        }
        if (c.lines[0].width != 0) {
            EXPECT_DOUBLE_EQ(box->TextBox().left, c.left) << c.name;
            EXPECT_DOUBLE_EQ(box->TextBox().right, c.right) << c.name;
        }
        EXPECT_DOUBLE_EQ(box->TextBox().bottom, c.bottom) << c.name;
        EXPECT_DOUBLE_EQ(box->TextBox().top, c.top) << c.name;
    }
}

TEST(QuickTextBox, FrameGrowsByAFloatTenthOfTheHeight) {
    auto box = MakeBox({L"BI"});
    // The margin is 10 * 0.1f, which is 1.0000000149 in double. A double 0.1 would give exactly 1
    // and fail here.
    EXPECT_DOUBLE_EQ(box->Frame().left, -1.0000000149011612);
    EXPECT_DOUBLE_EQ(box->Frame().top, 11.000000014901161);
}

TEST(QuickTextBox, LaysOutAtMost128Lines) {
    std::wstring text;
    for (int i = 0; i < 130; ++i)
        text += L"I\n";
    auto box = MakeBox({text, true});
    // 130 bars with their line feeds make 260 characters. The limit applies to the layout alone:
    // the text stays whole and the caret stands at 260, past the last line laid out.
    EXPECT_EQ(box->Lines().size(), 128u);
    EXPECT_EQ(box->Text(), text);
    EXPECT_EQ(box->Caret(), static_cast<int>(text.size()));
}

TEST(QuickTextBox, CaretPointsAndIndicesAtPoints) {
    auto box = MakeBox({L"B\nWI", true, 1 | 4, 10, 1, 15});
    // The line feed takes an index of its own: 1 is the end of the first line, after B at -10 +
    // 20, and 2 the start of the second. Index 3 lies after W, at -20 + 30.
    const struct {
        int index;
        Point2d at;
    } carets[] = {{0, {-10, 0}}, {1, {10, 0}}, {2, {-20, -15}}, {3, {10, -15}}, {4, {20, -15}}};
    for (const auto& c : carets) {
        const Point2d p = box->CaretPoint(c.index);
        EXPECT_DOUBLE_EQ(p.x, c.at.x) << c.index;
        EXPECT_DOUBLE_EQ(p.y, c.at.y) << c.index;
    }
    // The nearer side of a character wins. W runs from -20 to 10 with its middle at -5, so x = -6
    // gives 2 and x = 0 gives 3. A point below the text counts for the last line, and one past its
    // end gives that line's end.
    const struct {
        Point2d at;
        int index;
    } hits[] = {{{-12, 5}, 0}, {{5, 1}, 1}, {{11, -14}, 3}, {{-6, -14}, 2}, {{0, -100}, 3}, {{99, -100}, 4}};
    for (const auto& h : hits)
        EXPECT_EQ(box->IndexAt(h.at), h.index) << h.at.x << ", " << h.at.y;
    // A one-line box answers its length past the end.
    EXPECT_EQ(MakeBox({L"BI"})->IndexAt({99, 0}), 2);
}

// ---- editing ----

TEST(QuickTextBox, TypingAndKeys) {
    // The anchor starts at 0 and the caret at the end, so the first edit replaces everything, even
    // when the typed character itself is dropped. Character 3 is the exception: Windows sends it
    // for Ctrl+C, and treating it like the others would erase the text just copied.
    const struct {
        const char* name;
        std::wstring text;
        bool multiLine;
        std::function<void(Quick_TextBox&)> edit;
        std::wstring result;
        int anchor, caret;
    } cases[] = {
        {"a character replaces the whole selection", L"XY", false, [](auto& b) { Type(b, L'a'); }, L"a", 1,
         1},
        {"a dropped control character still replaces it", L"XY", false, [](auto& b) { Type(b, 1); }, L"", 0,
         0},
        {"character 3 is ignored", L"XY", false, [](auto& b) { Type(b, 3); }, L"XY", 0, 2},
        {"backspace deletes only the selection", L"XY", false, [](auto& b) { Type(b, 8); }, L"", 0, 0},
        {"backspace at the start does nothing", L"XY", false,
         [](auto& b) {
             Key(b, VK_LEFT);
             Type(b, 8);
         },
         L"XY", 0, 0},
        {"backspace before the caret", L"XY", false,
         [](auto& b) {
             // Right collapses the selection to its end, 2, and Left steps to 1, so backspace
             // removes the X and leaves the caret at 0.
             Key(b, VK_RIGHT);
             Key(b, VK_LEFT);
             Type(b, 8);
         },
         L"Y", 0, 0},
        {"line feeds dropped on one line", L"XY", false, [](auto& b) { Insert(b, L"a\nb"); }, L"ab", 2, 2},
        {"line feeds kept on several", L"XY", true, [](auto& b) { Insert(b, L"a\nb"); }, L"a\nb", 3, 3},
        {"carriage return and delete dropped", L"XY", false, [](auto& b) { Insert(b, L"a\r\x7f b"); }, L"a b",
         3, 3},
        {"delete key erases the selection", L"XY", false, [](auto& b) { Key(b, VK_DELETE); }, L"", 0, 0},
        {"delete key erases at the caret", L"XYZ", false,
         [](auto& b) {
             Key(b, VK_LEFT);
             Key(b, VK_RIGHT);
             Key(b, VK_DELETE);
         },
         L"XZ", 1, 1},
        {"insert at the caret", L"XY", false,
         [](auto& b) {
             Key(b, VK_LEFT);
             Key(b, VK_RIGHT);
             Insert(b, L"ab");
         },
         L"XabY", 3, 3},
    };
    for (const auto& c : cases) {
        auto box = MakeBox({c.text, c.multiLine});
        c.edit(*box);
        EXPECT_EQ(box->Text(), c.result) << c.name;
        EXPECT_EQ(box->Anchor(), c.anchor) << c.name;
        EXPECT_EQ(box->Caret(), c.caret) << c.name;
    }
}

TEST(QuickTextBox, ArrowsAndSelectAllAnswerWhetherSomethingChanged) {
    auto box = MakeBox({L"XY"});
    EXPECT_EQ(box->Command(6, 0, 0), 0) << "already all selected";
    EXPECT_EQ(Key(*box, VK_LEFT), 1);
    EXPECT_EQ(box->Caret(), 0);
    EXPECT_EQ(box->Anchor(), 0);
    EXPECT_EQ(Key(*box, VK_LEFT), 0);
    EXPECT_EQ(box->Command(6, 0, 0), 1);
    // Losing the selection counts as a change even though the caret ends at 2, the end of the
    // text. The second Right finds no selection and no room, so it answers 0.
    EXPECT_EQ(Key(*box, VK_RIGHT), 1);
    EXPECT_EQ(box->Caret(), 2);
    EXPECT_EQ(Key(*box, VK_RIGHT), 0);
    EXPECT_EQ(Key(*box, VK_DELETE), 0);
    EXPECT_EQ(Key(*box, VK_UP), 0);
    // Code 10 answers whether the box takes several lines.
    EXPECT_EQ(box->Command(10, 0, 0), 0);
    EXPECT_EQ(MakeBox({L"XY", true})->Command(10, 0, 0), 1);
    EXPECT_EQ(box->Command(11, 0, 0), 0);
}

// ---- mouse ----

TEST(QuickTextBox, MouseSelectsInsideTheFrameOnly) {
    BoxSpec spec{L"B\nWI", true, 0, 10, 1, 15};
    spec.transform = sys::Matrix44::Translation(100, 50, 0);
    auto box = MakeBox(spec);
    EXPECT_EQ(Mouse(*box, 5, {126, 55}), 0) << "no drag before a press";
    EXPECT_EQ(Mouse(*box, 4, {200, 200}), 0) << "outside";
    EXPECT_EQ(box->Anchor(), 0);
    EXPECT_EQ(box->Caret(), 4);
    // Mouse points are in world units and the box undoes its transform: (99.5, 70) becomes (-0.5,
    // 20), left of the text but within the frame's margin, so it hits index 0. The drag to (126,
    // 55) becomes (26, 5), past the middle of W at 15, so the caret goes to 3.
    ASSERT_EQ(Mouse(*box, 4, {99.5, 70}), 1);
    EXPECT_EQ(box->Anchor(), 0);
    EXPECT_EQ(box->Caret(), 0);
    EXPECT_EQ(Mouse(*box, 5, {126, 55}), 1);
    EXPECT_EQ(box->Caret(), 3);
    EXPECT_EQ(Mouse(*box, 5, {126, 55}), 0) << "not moved";
    EXPECT_EQ(Mouse(*box, 5, {300, 55}), 0) << "outside the frame";
    EXPECT_EQ(box->Caret(), 3);
    EXPECT_EQ(box->Command(4, 0, 0), 0) << "no point";

    // Selection boxes of the overlay: from the start of the first line to before the I.
    const Quick_TextBox::Overlay o = box->GetOverlay();
    ASSERT_EQ(o.selection.size(), 2u);
    // The overlay is in the box's own coordinates, without the translation by (100, 50). Each
    // selected line gets one rectangle, as high as the line pitch.
    EXPECT_DOUBLE_EQ(o.selection[0].left, 0);
    EXPECT_DOUBLE_EQ(o.selection[0].right, 20);
    EXPECT_DOUBLE_EQ(o.selection[0].bottom, 15);
    EXPECT_DOUBLE_EQ(o.selection[0].top, 30);
    EXPECT_DOUBLE_EQ(o.selection[1].left, 0);
    EXPECT_DOUBLE_EQ(o.selection[1].right, 30);
    EXPECT_DOUBLE_EQ(o.selection[1].bottom, 0);
    EXPECT_EQ(o.caretFrom, Point2d(30, 0));
    EXPECT_EQ(o.caretTo, Point2d(30, 15));
    EXPECT_DOUBLE_EQ(o.frame.right, 41.000000014901161);

    spec.transform = sys::Matrix44::Scaling(0, 1, 1); // a text that cannot be drawn
    // A zero x scale has no inverse, so no world point can be brought into the box. Without that,
    // (0, 0) would lie inside the frame and the press would answer 1.
    EXPECT_EQ(Mouse(*MakeBox(spec), 4, {0, 0}), 0);
}

// ---- clipboard ----

TEST(QuickTextBox, PasteInsertsTheAnsiClipboardText) {
    SetClipboardBytes("ab");
    auto box = MakeBox({L"XY"});
    Key(*box, VK_LEFT);
    Key(*box, VK_RIGHT);
    // The V key alone inserts nothing; a letter is typed through code 7.
    EXPECT_EQ(Key(*box, 'V'), 0) << "without Control";
    EXPECT_EQ(box->Text(), L"XY");
    {
        ControlHeld control;
        EXPECT_EQ(Key(*box, 'V'), 1);
    }
    EXPECT_EQ(box->Text(), L"XabY");
    EXPECT_EQ(box->Caret(), 3);

    SetClipboardBytes("a\r\nb\xD6\xD0"); // 中 in code page 936
    // The whole XY is selected and replaced. This box has one line, so both the carriage return
    // and the line feed are dropped, and the two bytes after b become one character.
    auto single = MakeBox({L"XY"});
    {
        ControlHeld control;
        EXPECT_EQ(Key(*single, 'V'), 1);
    }
    EXPECT_EQ(single->Text(), L"ab\x4E2D");

    SetClipboardBytes("");
    {
        ControlHeld control;
        EXPECT_EQ(Key(*single, 'V'), 0);
    }
    EXPECT_EQ(single->Text(), L"ab\x4E2D");
}

TEST(QuickTextBox, PasteReadsNoFurtherThanAnUnterminatedBlock) {
    SetClipboardBytes(std::string(64, 'q'), false);
    auto box = MakeBox({L""});
    {
        ControlHeld control;
        EXPECT_EQ(Key(*box, 'V'), 1);
    }
    EXPECT_EQ(box->Text(), std::wstring(64, L'q'));
}

TEST(QuickTextBox, CopyTurnsGradeSymbolsIntoLetters) {
    SetClipboardBytes("old");
    // The literal is split because a hex escape takes every hex digit that follows: unsplit, \x84
    // and 20 would read as \x8420.
    auto box = MakeBox({L"2\x84"
                        L"20"});
    {
        ControlHeld control;
        // The answer is 0 although the copy worked, since the text in the box did not change.
        EXPECT_EQ(Key(*box, 'C'), 0);
    }
    EXPECT_EQ(ClipboardBytes(), "2C20");
    EXPECT_EQ(box->Text(), L"2\x84"
                           L"20");

    // A character without an ANSI form leaves the clipboard as it was.
    auto odd = MakeBox({L"a\x1F600"});
    {
        ControlHeld control;
        Key(*odd, 'C');
        Key(*odd, 'X');
    }
    // Still the result of the first copy, so the failed attempts neither emptied nor overwrote the
    // clipboard.
    EXPECT_EQ(ClipboardBytes(), "2C20");
    EXPECT_EQ(odd->Text(), L"a\x1F600") << "a cut that could not be copied keeps the text";
}

TEST(QuickTextBox, CutTakesTheSelectionOnlyOnceTheClipboardHasIt) {
    auto box = MakeBox({L"XYZ"});
    Key(*box, VK_LEFT);
    {
        ControlHeld control;
        Key(*box, 'X'); // nothing selected: nothing happens
    }
    EXPECT_EQ(box->Text(), L"XYZ");
    box->Command(6, 0, 0);

    // Another thread holds the clipboard open.
    std::promise<void> opened, release;
    // The first promise tells this thread that the clipboard is taken, the second tells the holder
    // to let go. Its wait is bounded, so the holder ends even if the release never comes.
    std::thread holder([&] {
        OpenClipboard(nullptr);
        opened.set_value();
        release.get_future().wait_for(std::chrono::seconds(10));
        CloseClipboard();
    });
    // EXPECT, not ASSERT: returning here would destroy a thread that has not been joined, which
    // ends the whole program.
    EXPECT_EQ(opened.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
    {
        ControlHeld control;
        EXPECT_EQ(Key(*box, 'X'), 0);
    }
    EXPECT_EQ(box->Text(), L"XYZ");
    release.set_value();
    // Joining makes sure the clipboard is closed again before the next cut tries to open it.
    holder.join();

    {
        ControlHeld control;
        // A cut answers 0 whether it worked or not, so only the text and the clipboard tell the
        // two apart.
        EXPECT_EQ(Key(*box, 'X'), 0);
    }
    EXPECT_EQ(box->Text(), L"");
    EXPECT_EQ(ClipboardBytes(), "XYZ");
}

// ---- commit and drawing ----

TEST(QuickTextBox, CommitsOnlyAChangedText) {
    quicktest::TextShape shape(L"XY", 0x42);
    // A made-up address is enough: the shape only stores the canvas pointer, and the test compares
    // it.
    auto* canvas = reinterpret_cast<sys::QuickDraw*>(std::uintptr_t{0x1000});
    auto box = MakeBox({L"XY"}, &shape);
    EXPECT_EQ(box->Command(2, 0, 0), reinterpret_cast<std::intptr_t>(&shape));
    EXPECT_EQ(box->Command(3, 0, reinterpret_cast<std::intptr_t>(canvas)), 0);
    EXPECT_TRUE(shape.applied.empty());

    // Edited and typed back: no change.
    Type(*box, L'Q');
    // Q has replaced XY. Left goes before it, the insert makes XYQ with the caret at 2, and Delete
    // removes the Q. The commit therefore has to compare texts; a flag set by any edit would
    // report a change here.
    Key(*box, VK_LEFT);
    Insert(*box, L"XY");
    Key(*box, VK_DELETE);
    ASSERT_EQ(box->Text(), L"XY");
    EXPECT_EQ(box->Command(3, 0, reinterpret_cast<std::intptr_t>(canvas)), 0);
    EXPECT_TRUE(shape.applied.empty());

    Type(*box, L'Z');
    EXPECT_EQ(box->Command(3, 0, reinterpret_cast<std::intptr_t>(canvas)), 1);
    ASSERT_EQ(shape.applied.size(), 1u);
    EXPECT_EQ(shape.applied[0].tag, 0x42u);
    EXPECT_EQ(shape.applied[0].text, L"XYZ");
    EXPECT_EQ(shape.applied[0].canvas, canvas);

    // Abandoned: deleted without a commit, the shape hears nothing.
    auto abandoned = MakeBox({L"XY"}, &shape);
    Type(*abandoned, L'W');
    abandoned.reset();
    EXPECT_EQ(shape.applied.size(), 1u);
}

TEST(QuickTextBox, DrawLetsTheOwnerDrawHighlightedWithTheBoxSet) {
    quicktest::TextShape shape(L"XY", 0x42);
    auto box = MakeBox({L"XY"}, &shape);
    quicktest::RecordingRender r;
    EXPECT_EQ(box->Command(1, 0, reinterpret_cast<std::intptr_t>(&r)), 0);
    // The renderer receives the box as an ITextBox pointer, and a cast to a base can change the
    // address, so the expected value goes through the same cast.
    const auto self = reinterpret_cast<std::intptr_t>(static_cast<sys::QuickDraw::ITextBox*>(box.get()));
    // The box announces itself before the owner draws and withdraws with 0 afterwards, so the
    // renderer is not left with a pointer to a box that may be deleted. The colour is set before
    // the shape's own calls.
    const std::vector<quicktest::Call> want = {
        {"Command", 8, self}, {"SetColor", 0xFFFFFF}, {"SetTextKey", 0x42}, {"DrawText"}, {"Command", 8, 0}};
    EXPECT_EQ(r.calls, want);
    EXPECT_EQ(shape.drawnHighlighted, std::vector<bool>{true});
    EXPECT_EQ(box->Command(1, 0, 0), 0);
    auto ownerless = MakeBox({L"XY"});
    // The edit makes the text differ from the original, so the 0 from the commit below comes from
    // the missing owner and not from an unchanged text.
    Type(*ownerless, L'q');
    EXPECT_EQ(ownerless->Command(1, 0, reinterpret_cast<std::intptr_t>(&r)), 0);
    EXPECT_EQ(ownerless->Command(3, 0, 0), 0) << "no owner to apply it to";
}

} // namespace
