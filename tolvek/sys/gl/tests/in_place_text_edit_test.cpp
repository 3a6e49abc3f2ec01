// The in-place text editor: opening with its codes, layout by alignment, mouse positions
// through the text's transformation, keys and characters, the limits of the text, the
// clipboard, the write-back at commit, and its drawing through the screen context.
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/entity/keyed_text_fields.h"
#include "tolvek/sys/gl/in_place_text_edit.h"
#include "tolvek/sys/gl/tests/gl_fixture.h"
#include "tolvek/sys/shx/text_type.h"

namespace {

using namespace gltest;
using sys::GLContext;
using sys::InPlaceTextEdit;
using sys::Line3d;
using sys::Matrix44;
using sys::Point2d;
using sys::Point3d;

// An entity that draws two texts announced with the same key and records what it is given.
class TextEntity final : public sys::Entity {
public:
    struct Write {
        int field;
        std::wstring text;
        int option;
    };

    void WorldDraw(sys::WorldDraw* draw, int colorMode) override {
        ++draws;
        lastColorMode = colorMode;
        draw->SetTextKey(key);
        draw->DrawText(Point3d(-60, 20, 0), L"HHH", 16, 0, 0, 1);
        draw->SetTextKey(key);
        draw->DrawText(Point3d(-60, -30, 0), L"HHH", 16, 0, 0, 1);
    }
    void SetTextField(int field, const wchar_t* text, int option) override {
        writes.push_back({field, text != nullptr ? text : L"", option});
    }

    std::uint64_t key = 7;
    int draws = 0;
    int lastColorMode = -1;
    std::vector<Write> writes;
};

// An entity that takes the whole keys of its texts.
class WholeKeyEntity final : public sys::Entity, public sys::KeyedTextFields {
public:
    void SetTextField(int field, const wchar_t*, int) override { fields.push_back(field); }
    void SetTextFieldByKey(std::uint64_t key, const wchar_t*, int) override { keys.push_back(key); }

    std::vector<int> fields;
    std::vector<std::uint64_t> keys;
};

// A database whose one transaction hands out a copy of the entity for writing.
class OneEntityTransaction final : public sys::Transaction {
public:
    sys::HandledObject* GetObject(std::uint64_t handle, bool forWrite) override {
        ++gets;
        wroteFor = forWrite;
        return handle == wanted ? copy : nullptr;
    }
    std::uint64_t AddObject(sys::HandledObject*) override { return 0; }
    void Commit() override { ++commits; }

    std::uint64_t wanted = 0;
    sys::HandledObject* copy = nullptr;
    int gets = 0;
    int commits = 0;
    bool wroteFor = false;
};

class OneEntityDatabase final : public sys::Database {
public:
    sys::Transaction* BeginTransaction() override {
        ++begins;
        return &transaction;
    }
    std::uint64_t CurrentFloorId() override { return 0; }
    sys::HandledObject* GetObject(std::uint64_t) override { return nullptr; }
    std::uint64_t NextFloorId(std::uint64_t) override { return 0; }
    std::uint64_t PreviousFloorId(std::uint64_t) override { return 0; }
    sys::CadEntityTable* GetCadEntityTable(std::uint64_t) override { return nullptr; }
    std::int32_t BuildingCount() override { return 1; }
    sys::BuildingTable* GetBuilding(std::int32_t) override { return nullptr; }

    OneEntityTransaction transaction;
    int begins = 0;
};

// An editor on a one-line text at the origin of the model, 10 high, left and on the base line.
struct Opened {
    explicit Opened(const wchar_t* text, bool multiLine = false, std::uint32_t alignment = 0,
                    const Matrix44& matrix = Matrix44(), std::uint64_t key = 7)
        : edit(nullptr, &database, &entity, &entry, text, key, multiLine, matrix, 10.0f, alignment, 1.0f, 14.0f) {
        database.transaction.copy = &copy;
        database.transaction.wanted = entity.Handle();
    }

    TextEntity entity;
    TextEntity copy; // what the transaction hands out for writing
    OneEntityDatabase database;
    std::int32_t entry = 2;
    InPlaceTextEdit edit;
};

std::wstring TextOf(const InPlaceTextEdit& e) {
    return std::wstring(e.Text(), static_cast<std::size_t>(e.Length()));
}

double Advance(wchar_t c, float height) {
    return GlobalTextType.CharAdvance(&c, height);
}

// Sets anchor and caret through the keys: collapse to 0, then Right and Shift+Right.
void Select(InPlaceTextEdit& e, int anchor, int caret) {
    e.OnCommand(InPlaceTextEdit::kSelectAll, false);
    e.OnCommand(InPlaceTextEdit::kLeft, false);
    for (int i = 0; i < anchor; ++i)
        e.OnCommand(InPlaceTextEdit::kRight, false);
    for (int i = anchor; i < caret; ++i)
        e.OnCommand(InPlaceTextEdit::kRight, true);
    for (int i = anchor; i > caret; --i)
        e.OnCommand(InPlaceTextEdit::kLeft, true);
    ASSERT_EQ(e.Anchor(), anchor);
    ASSERT_EQ(e.CaretIndex(), caret);
}

// A ray straight down onto the point of the text's plane (the identity transformation).
Line3d Down(double x, double y) {
    return Line3d(Point3d(x, y, 100), Point3d(0, 0, -1));
}

// ---- opening ---------------------------------------------------------------------------------

TEST(InPlaceTextEdit, OpeningDecodesCodesAndSelectsTheWholeText) {
    struct Case {
        const wchar_t* text;
        std::wstring want;
    } cases[] = {
        {L"%%130", std::wstring(1, wchar_t{130})},
        {L"2%%13225", L"2" + std::wstring(1, wchar_t{132}) + L"25"},
        {L"%%%1305", L"%" + std::wstring(1, wchar_t{130}) + L"5"},
        {L"a%%13", L"a%%13"},   // only two digits
        {L"%%1x0", L"%%1x0"},   // not three digits
        {L"", L""},
        {nullptr, L""},
    };
    for (const Case& c : cases) {
        Opened o(c.text);
        EXPECT_EQ(TextOf(o.edit), c.want) << (c.text ? c.text : L"(null)");
        EXPECT_EQ(o.edit.Anchor(), 0);
        EXPECT_EQ(o.edit.CaretIndex(), o.edit.Length());
    }
}

TEST(InPlaceTextEdit, OpeningReadsAtMostTheCapacity) {
    const std::wstring longText(40000, L'x');
    Opened o(longText.c_str());
    EXPECT_EQ(o.edit.Length(), InPlaceTextEdit::kMaxLength);
}

// ---- layout -----------------------------------------------------------------------------------

TEST(InPlaceTextEdit, LayoutPlacesLinesByAlignment) {
    LoadHostFonts();
    const double h = Advance(L'H', 10.0f), i = Advance(L'I', 10.0f);
    ASSERT_GT(h, 0.0);
    const double w1 = 4 * h, w2 = 2 * h + i; // "HHHH" and "HIH"
    struct Case {
        std::uint32_t alignment;
        double left, top, x2;
    } cases[] = {
        {0, 0, 28, 0},                        // left, base line: the last line on the origin
        {1, -w1 / 2, 28, -w2 / 2},            // centre
        {2, -w1, 28, -w2},                    // right
        {1 | 4, -w1 / 2, 14, -w2 / 2},        // centre, middle
        {2 | 8, -w1, 0, -w2},                 // right, top
    };
    for (const Case& c : cases) {
        Opened o(L"HHHH\nHIH", true, c.alignment);
        SCOPED_TRACE(c.alignment);
        ASSERT_EQ(o.edit.Lines().size(), 2u);
        EXPECT_NEAR(o.edit.BoxLeft(), c.left, 1e-6);
        EXPECT_NEAR(o.edit.BoxRight(), c.left + w1, 1e-6);
        EXPECT_NEAR(o.edit.BoxTop(), c.top, 1e-6);
        EXPECT_NEAR(o.edit.BoxBottom(), c.top - 28, 1e-6);
        EXPECT_NEAR(o.edit.FrameLeft(), c.left - 1, 1e-6);  // 0.1 of the height all round
        EXPECT_NEAR(o.edit.FrameTop(), c.top + 1, 1e-6);
        EXPECT_NEAR(o.edit.Lines()[0].baseline, c.top - 14, 1e-5);
        EXPECT_NEAR(o.edit.Lines()[1].baseline, c.top - 28, 1e-5);
        EXPECT_NEAR(o.edit.Lines()[1].x, c.x2, 1e-4);
        EXPECT_EQ(o.edit.Lines()[1].start, 5);
        EXPECT_EQ(o.edit.Lines()[1].count, 3);
    }
}

TEST(InPlaceTextEdit, OneLineTextMeasuresALineFeedAsACharacter) {
    LoadHostFonts();
    Opened o(L"HH\nH");
    ASSERT_EQ(o.edit.Lines().size(), 1u);
    EXPECT_EQ(o.edit.Lines()[0].count, 4);
}

TEST(InPlaceTextEdit, LinesAfterThe128thAreNotLaidOut) {
    LoadHostFonts();
    std::wstring text;
    for (int i = 0; i < 200; ++i)
        text += L"H\n";
    Opened o(text.c_str(), true);
    ASSERT_EQ(o.edit.Lines().size(), static_cast<std::size_t>(InPlaceTextEdit::kMaxLines));
    // Positions past the laid-out lines fall on the last one.
    const Point2d end = o.edit.CaretPoint(o.edit.Length());
    EXPECT_FLOAT_EQ(static_cast<float>(end.y), o.edit.Lines().back().baseline);
    EXPECT_TRUE(o.edit.OnCommand(InPlaceTextEdit::kRight, false)); // collapses the selection
    EXPECT_FALSE(o.edit.OnCommand(InPlaceTextEdit::kRight, false));
}

// ---- the mouse --------------------------------------------------------------------------------

TEST(InPlaceTextEdit, MouseHitsCharactersInsideTheFrameOnly) {
    LoadHostFonts();
    const double h = Advance(L'H', 10.0f);
    Opened o(L"HHHH");
    EXPECT_FALSE(o.edit.MouseDrag(Down(h, 5))) << "no press yet";
    EXPECT_FALSE(o.edit.MouseDown(Down(-5, 5))) << "left of the frame";
    EXPECT_FALSE(o.edit.MouseDown(Down(h, 16))) << "above the frame";
    EXPECT_FALSE(o.edit.MouseDown(Line3d(Point3d(0, 0, 5), Point3d(1, 0, 0)))) << "along the plane";
    // Just right of the middle of the second character: before the third.
    ASSERT_TRUE(o.edit.MouseDown(Down(1.6 * h, 5)));
    EXPECT_EQ(o.edit.Anchor(), 2);
    EXPECT_EQ(o.edit.CaretIndex(), 2);
    // The frame's border counts as inside; past the last character is the end.
    EXPECT_TRUE(o.edit.MouseDrag(Down(o.edit.FrameRight(), o.edit.FrameBottom())));
    EXPECT_EQ(o.edit.CaretIndex(), 4);
    EXPECT_FALSE(o.edit.MouseDrag(Down(o.edit.FrameRight(), 5))) << "the same character";
    EXPECT_EQ(o.edit.Anchor(), 2);
    EXPECT_TRUE(o.edit.MouseDrag(Down(0.2 * h, 5)));
    EXPECT_EQ(o.edit.CaretIndex(), 0);
}

TEST(InPlaceTextEdit, MouseWorksThroughTheTextsTransformation) {
    LoadHostFonts();
    const double h = Advance(L'H', 10.0f);
    // A text turned a quarter turn about Z and standing at (1000, 2000, 300).
    Matrix44 matrix = Matrix44::Multiply(Matrix44::Rotation(0, 0, 1, std::acos(0.0)),
                                         Matrix44::Translation(1000, 2000, 300));
    Opened o(L"HHHH", false, 0, matrix);
    // The local point (2.6 h, 5) lies at (1000 - 5, 2000 + 2.6 h) in the model.
    const Line3d ray(Point3d(995, 2000 + 2.6 * h, 900), Point3d(0, 0, -1));
    Point2d local;
    ASSERT_TRUE(o.edit.ToLocal(ray, &local));
    EXPECT_NEAR(local.x, 2.6 * h, 1e-6);
    EXPECT_NEAR(local.y, 5, 1e-6);
    ASSERT_TRUE(o.edit.MouseDown(ray));
    EXPECT_EQ(o.edit.CaretIndex(), 3);

    Point3d corners[4];
    o.edit.FrameCorners(corners);
    EXPECT_NEAR(corners[0].x, 1000 - o.edit.FrameBottom(), 1e-6);
    EXPECT_NEAR(corners[0].y, 2000 + o.edit.FrameLeft(), 1e-6);
    EXPECT_NEAR(corners[2].x, 1000 - o.edit.FrameTop(), 1e-6);
    EXPECT_NEAR(corners[2].y, 2000 + o.edit.FrameRight(), 1e-6);
    EXPECT_NEAR(corners[2].z, 300, 1e-9);
}

// ---- keys and characters ---------------------------------------------------------------------

TEST(InPlaceTextEdit, TypingReplacesTheWholeTextOfANewEditor) {
    LoadHostFonts();
    Opened o(L"KL-1");
    o.edit.OnChar(L'x');
    EXPECT_EQ(TextOf(o.edit), L"x");
    EXPECT_EQ(o.edit.CaretIndex(), 1);
    for (int code : {1, 7, 9, 31, -5}) // control codes other than 8, 10, 13 and 27 do nothing
        o.edit.OnChar(code);
    o.edit.OnChar(L'钢');
    EXPECT_EQ(TextOf(o.edit), L"x钢");
}

TEST(InPlaceTextEdit, CommandsOnASelectionOrTheCaret) {
    LoadHostFonts();
    struct Case {
        const char* name;
        int anchor, caret, code;
        bool shift;
        const wchar_t* text;
        int wantAnchor, wantCaret;
        bool consumed;
    } cases[] = {
        {"Backspace at 0", 0, 0, 8, false, L"abcd", 0, 0, false},
        {"Delete at the end", 4, 4, 46, false, L"abcd", 4, 4, false},
        {"Backspace", 2, 2, 8, false, L"acd", 1, 1, true},
        {"Delete", 2, 2, 46, false, L"abd", 2, 2, true},
        {"Backspace on a selection", 3, 1, 8, false, L"ad", 1, 1, true},
        {"Delete on a selection", 1, 3, 46, false, L"ad", 1, 1, true},
        {"Left at 0", 0, 0, 37, false, L"abcd", 0, 0, false},
        {"Right at the end", 4, 4, 39, false, L"abcd", 4, 4, false},
        {"Left", 2, 2, 37, false, L"abcd", 1, 1, true},
        {"Left collapses", 3, 1, 37, false, L"abcd", 1, 1, true},
        {"Right collapses", 3, 1, 39, false, L"abcd", 3, 3, true},
        {"Shift+Right extends", 1, 2, 39, true, L"abcd", 1, 3, true},
        {"Shift+Left extends", 3, 2, 37, true, L"abcd", 3, 1, true},
        {"Shift+Left at 0", 2, 0, 37, true, L"abcd", 2, 0, false},
        {"select all", 2, 2, -1, false, L"abcd", 0, 4, true},
        {"Enter in one line", 2, 2, 13, false, L"abcd", 2, 2, false},
        {"unknown", 2, 2, 99, false, L"abcd", 2, 2, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Opened o(L"abcd");
        Select(o.edit, c.anchor, c.caret);
        EXPECT_EQ(o.edit.OnCommand(c.code, c.shift), c.consumed);
        EXPECT_EQ(TextOf(o.edit), c.text);
        EXPECT_EQ(o.edit.Anchor(), c.wantAnchor);
        EXPECT_EQ(o.edit.CaretIndex(), c.wantCaret);
        // The lines follow the text.
        EXPECT_EQ(o.edit.Lines().back().start + o.edit.Lines().back().count, o.edit.Length());
    }
}

TEST(InPlaceTextEdit, EnterStartsALineOfAMultiLineText) {
    LoadHostFonts();
    Opened o(L"ab", true);
    Select(o.edit, 1, 1);
    EXPECT_TRUE(o.edit.OnCommand(13, false));
    EXPECT_EQ(TextOf(o.edit), L"a\nb");
    ASSERT_EQ(o.edit.Lines().size(), 2u);
    EXPECT_EQ(o.edit.CaretIndex(), 2);
    // The caret stands at the start of the second line.
    const Point2d caret = o.edit.CaretPoint(2);
    EXPECT_DOUBLE_EQ(caret.x, 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(caret.y), o.edit.Lines()[1].baseline);
    o.edit.OnChar(13); // through OnChar as well
    EXPECT_EQ(TextOf(o.edit), L"a\n\nb");
}

TEST(InPlaceTextEdit, EscapeRestoresTheOpenedTextAndCommitWritesNothing) {
    LoadHostFonts();
    Opened o(L"KL-1");
    o.edit.OnChar(L'Z');
    o.edit.OnChar(L'Z');
    EXPECT_FALSE(o.edit.OnCommand(27, false));
    EXPECT_EQ(TextOf(o.edit), L"KL-1");
    EXPECT_EQ(o.edit.CaretIndex(), 2);
    o.edit.Commit();
    EXPECT_EQ(o.entry, 0);
    EXPECT_EQ(o.database.begins, 0);
    EXPECT_TRUE(o.copy.writes.empty());
}

TEST(InPlaceTextEdit, EscapeOnAnEmptyTextGivesAnEmptyText) {
    LoadHostFonts();
    Opened o(L"");
    o.edit.OnChar(L'a');
    o.edit.OnChar(27);
    EXPECT_EQ(o.edit.Length(), 0);
    EXPECT_EQ(o.edit.CaretIndex(), 0);
}

// ---- limits -------------------------------------------------------------------------------------

TEST(InPlaceTextEdit, NothingIsInsertedBeyondTheCapacity) {
    LoadHostFonts();
    const std::wstring full(InPlaceTextEdit::kMaxLength - 1, L'x');
    Opened o(full.c_str());
    Select(o.edit, 10, 10);
    o.edit.OnChar(L'a'); // the last place
    EXPECT_EQ(o.edit.Length(), InPlaceTextEdit::kMaxLength);
    o.edit.OnChar(L'b');
    EXPECT_EQ(o.edit.Length(), InPlaceTextEdit::kMaxLength);
    EXPECT_EQ(o.edit.CaretIndex(), 11);
    // Replacing one character by two: the selection goes, nothing comes, and the lines are
    // those of the shorter text.
    Select(o.edit, 0, 1);
    const wchar_t two[] = L"yz";
    o.edit.Insert(two, 2);
    EXPECT_EQ(o.edit.Length(), InPlaceTextEdit::kMaxLength - 1);
    EXPECT_EQ(o.edit.Lines().back().count, o.edit.Length());
}

// ---- commit ------------------------------------------------------------------------------------

TEST(InPlaceTextEdit, CommitWritesAChangedTextOnceInOneTransaction) {
    LoadHostFonts();
    Opened o(L"2%%13225", false, 0, Matrix44(), 0x100000007ULL);
    Select(o.edit, 1, 2);
    for (wchar_t c : std::wstring(L"%%130"))
        o.edit.OnChar(c);
    o.edit.Commit();
    EXPECT_EQ(o.entry, 0);
    EXPECT_EQ(o.database.begins, 1);
    EXPECT_TRUE(o.database.transaction.wroteFor);
    EXPECT_EQ(o.database.transaction.commits, 1);
    ASSERT_EQ(o.copy.writes.size(), 1u);
    EXPECT_EQ(o.copy.writes[0].field, 7);
    EXPECT_EQ(o.copy.writes[0].text, L"2" + std::wstring(1, wchar_t{130}) + L"25");
    EXPECT_EQ(o.copy.writes[0].option, 4);
    EXPECT_TRUE(o.entity.writes.empty()) << "only the copy for writing is changed";
    EXPECT_EQ(o.edit.Length(), 0);
    o.edit.Commit();
    EXPECT_EQ(o.copy.writes.size(), 1u);
    EXPECT_EQ(o.database.begins, 1);
}

// An entity that takes keyed text fields gets the whole key; any other gets the low 32 bits
// through SetTextField, as before.
TEST(InPlaceTextEdit, CommitHandsTheWholeKeyOnlyToAnEntityThatTakesIt) {
    LoadHostFonts();
    {
        Opened o(L"A", false, 0, Matrix44(), 0x100000007ULL);
        o.edit.OnChar(L'B');
        o.edit.Commit();
        ASSERT_EQ(o.copy.writes.size(), 1u);
        EXPECT_EQ(o.copy.writes[0].field, 7);
    }
    Opened o(L"A", false, 0, Matrix44(), 0x100000007ULL);
    WholeKeyEntity keyed;
    o.database.transaction.copy = &keyed;
    o.edit.OnChar(L'B');
    o.edit.Commit();
    EXPECT_EQ(keyed.keys, (std::vector<std::uint64_t>{0x100000007ULL}));
    EXPECT_TRUE(keyed.fields.empty());
}

TEST(InPlaceTextEdit, CommitOfAnEntityTheDatabaseNoLongerHasWritesNothing) {
    LoadHostFonts();
    Opened o(L"A");
    o.database.transaction.copy = nullptr;
    o.edit.OnChar(L'B');
    o.edit.Commit();
    EXPECT_EQ(o.database.transaction.commits, 1) << "the level opened is closed";
    EXPECT_TRUE(o.copy.writes.empty());
}

// ---- the clipboard ------------------------------------------------------------------------------

class Clipboard : public ::testing::Test {
protected:
    void SetUp() override {
        if (!OpenClipboard(nullptr)) GTEST_SKIP() << "no clipboard";
        CloseClipboard();
        LoadHostFonts();
    }

    static void Put(const std::string& bytes, bool terminate) {
        ASSERT_TRUE(OpenClipboard(nullptr));
        EmptyClipboard();
        HGLOBAL block = GlobalAlloc(GMEM_DDESHARE, bytes.size() + (terminate ? 1 : 0));
        char* p = static_cast<char*>(GlobalLock(block));
        std::memcpy(p, bytes.data(), bytes.size());
        if (terminate) p[bytes.size()] = 0;
        GlobalUnlock(block);
        SetClipboardData(CF_TEXT, block);
        CloseClipboard();
    }

    static std::string Get() {
        std::string out;
        if (!OpenClipboard(nullptr)) return out;
        if (HANDLE block = GetClipboardData(CF_TEXT)) {
            const char* p = static_cast<const char*>(GlobalLock(block));
            out.assign(p, strnlen(p, GlobalSize(block)));
            GlobalUnlock(block);
        }
        CloseClipboard();
        return out;
    }
};

TEST_F(Clipboard, CopyTurnsGradeSymbolsIntoLetters) {
    Opened o(L"%%130%%139x");
    EXPECT_FALSE(o.edit.OnCommand(InPlaceTextEdit::kCopy, false));
    EXPECT_EQ(Get(), "AJx");
    EXPECT_EQ(TextOf(o.edit).size(), 3u);
    // Without a selection nothing is placed.
    Put("keep", true);
    Select(o.edit, 1, 1);
    o.edit.OnCommand(InPlaceTextEdit::kCopy, false);
    EXPECT_EQ(Get(), "keep");
}

TEST_F(Clipboard, CutTakesTheSelectionAway) {
    Opened o(L"钢筋KL");
    Select(o.edit, 0, 2);
    EXPECT_TRUE(o.edit.OnCommand(InPlaceTextEdit::kCut, false));
    EXPECT_EQ(Get(), "\xB8\xD6\xBD\xEE"); // GBK
    EXPECT_EQ(TextOf(o.edit), L"KL");
    Select(o.edit, 1, 1);
    EXPECT_FALSE(o.edit.OnCommand(InPlaceTextEdit::kCut, false)) << "no selection";
}

// A cut whose characters cannot go to the clipboard as ANSI text keeps them: the text would
// otherwise be gone from the drawing and absent from the clipboard.
TEST_F(Clipboard, ACutThatTheClipboardCannotTakeKeepsTheText) {
    Opened o(L"KL\u0E01");
    Put("before", true);
    Select(o.edit, 1, 3);
    EXPECT_FALSE(o.edit.OnCommand(InPlaceTextEdit::kCut, false));
    EXPECT_EQ(TextOf(o.edit), L"KL\u0E01");
    EXPECT_EQ(Get(), "before");
}

TEST_F(Clipboard, PasteTakesAtMost253Characters) {
    Opened o(L"ab");
    Select(o.edit, 1, 1);
    Put("\xB8\xD6\xBD\xEE", true);
    EXPECT_TRUE(o.edit.OnCommand(InPlaceTextEdit::kPaste, false));
    EXPECT_EQ(TextOf(o.edit), L"a钢筋b");
    EXPECT_EQ(o.edit.CaretIndex(), 3);

    Put(std::string(253, 'x'), true);
    EXPECT_TRUE(o.edit.Paste());
    EXPECT_EQ(o.edit.Length(), 4 + 253);
    Put(std::string(254, 'y'), true);
    EXPECT_FALSE(o.edit.Paste());
    Put(std::string(2000, 'y'), true);
    EXPECT_FALSE(o.edit.Paste());
    EXPECT_EQ(o.edit.Length(), 4 + 253);
}

// A block from another program that ends without a zero is read up to its size.
TEST_F(Clipboard, PasteReadsAnUnterminatedBlockWithinItsSize) {
    Opened o(L"");
    Put("KZ", false);
    EXPECT_TRUE(o.edit.Paste());
    EXPECT_EQ(TextOf(o.edit), L"KZ");
}

// ---- drawing ------------------------------------------------------------------------------------

// The entity drawn through the editor: its first text of the key shows the edited text with
// the white frame, the blue selection and the caret; its second text is its own, drawn in the
// entity's colour.
TEST(InPlaceTextEditDrawing, FirstTextOfTheKeyShowsTheEditor) {
    REQUIRE_GLX();
    LoadHostFonts();
    constexpr int kW = 161, kH = 121;
    GlView v(40, 40, kW, kH);
    ASSERT_TRUE(v.gl);
    // The first text stands at (-60, 20) with height 16.
    const Matrix44 at = Matrix44::Translation(-60, 20, 0);
    TextEntity entity;
    entity.SetColor(sys::Color::FromRgb(255, 0, 0));
    std::int32_t entry = 2;
    InPlaceTextEdit edit(nullptr, nullptr, &entity, &entry, L"HHHHH", 7, false, at, 16, 0, 1, 16);
    Select(edit, 0, 2);

    std::vector<std::uint32_t> image(static_cast<std::size_t>(kW) * kH);
    sys::ViewTransform view = PlanView(0, 0, 1);
    v.Frame(view, [&](GLContext& gl) {
        edit.DrawEntity(gl);
        gl.DrawHeld();
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        std::vector<GLubyte> rgba(image.size() * 4);
        glReadPixels(0, 0, kW, kH, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        for (std::size_t i = 0; i < image.size(); ++i)
            image[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    });
    EXPECT_EQ(entity.draws, 1);
    EXPECT_EQ(entity.lastColorMode, 1);
    // Model (x, y) is pixel (80 + x, 60 + y).
    auto pixel = [&](double x, double y) {
        return image[static_cast<std::size_t>(60 + std::lround(y)) * kW + static_cast<std::size_t>(80 + std::lround(x))];
    };
    auto count = [&](double x0, double y0, double x1, double y1, auto pred) {
        int n = 0;
        for (double y = y0; y <= y1; ++y)
            for (double x = x0; x <= x1; ++x)
                if (pred(pixel(x, y))) ++n;
        return n;
    };
    const double x0 = -60 + edit.FrameLeft(), x1 = -60 + edit.FrameRight();
    const double yb = 20 + edit.FrameBottom();
    // The frame's bottom edge is white along its length.
    EXPECT_GT(count(x0 + 2, yb - 1, x1 - 2, yb + 1, [](std::uint32_t p) { return p == kWhite; }),
              static_cast<int>(x1 - x0) - 6);
    // Blue over the two selected characters, none over the rest of the edited text.
    const double split = -60 + edit.CaretPoint(2).x;
    EXPECT_GT(count(-58, 22, split - 2, 34, [](std::uint32_t p) { return Blue(p) > 100 && Green(p) < 60; }), 50);
    EXPECT_EQ(count(split + 2, 22, x1 - 2, 34, [](std::uint32_t p) { return Blue(p) > 100 && Green(p) < 60; }), 0);
    // The edited text in red beside the selection, and the second text in red of its own.
    EXPECT_GT(count(split + 2, 21, x1 - 2, 35, [](std::uint32_t p) { return Red(p) > 200 && Blue(p) < 60; }), 20);
    EXPECT_GT(count(-60, -30, -10, -14, [](std::uint32_t p) { return Red(p) > 200 && Blue(p) < 60; }), 20);
    // Nothing of the editor below its frame.
    EXPECT_EQ(count(x0, -12, x1, yb - 3, [](std::uint32_t p) { return p != kBlack; }), 0);
}

} // namespace
