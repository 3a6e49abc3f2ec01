// The view's input on a real window with injected input: characters that open the typing
// box (folded, or refused), a long typed value, Esc that drops it, the wheel that zooms about
// the cursor, the middle button that pans, and the cursor shapes.
#include <cmath>
#include <string>

#include "tolvek/sys/document/tests/prompt_fixture.h"
#include "tolvek/sys/document/tool/tool_base.h"
#include "tolvek/sys/document/tool/tool_get_point.h"
#include "tolvek/sys/pick/display_mode.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace {

using namespace prompttest;
using doctest::PumpFor;
using doctest::PumpUntil;
using sys::Point3d;

std::atomic<bool> g_done{false};
sys::PromptPointResult g_point;

void CmdTypedPoint() {
    sys::PromptPointResult r;
    doctest::DocumentTest::CurrentDocument()->GetEditor()->GetPointPlain(r, L"输入");
    g_point = r;
    g_done = true;
}

class ViewInput : public PromptTest {
protected:
    void SetUp() override {
        PromptTest::SetUp();
        g_done = false;
        g_point = sys::PromptPointResult();
        Register("VIEWTYPEDPOINT", &CmdTypedPoint);
        SetFocus(view_);
    }
    std::wstring BoxText() {
        wchar_t text[300] = {};
        GetWindowTextW(Doc().TypingBox(), text, 300);
        return text;
    }
    // Pumps until the view has been handed that many more characters.
    void Char(wchar_t c) {
        PlatformInjectChar(c, 0);
        PumpFor(20);
    }
};

TEST_F(ViewInput, PrintableCharactersOpenTheTypingBoxFolded) {
    struct Case {
        const char* name;
        wchar_t typed;
        bool opens;
        wchar_t shown;
    };
    const Case cases[] = {
        {"an ASCII digit", L'7', true, L'7'},          {"a full-width letter", L'\uFF2C', true, L'L'},
        {"a Chinese character", L'钢', true, L'钢'},   {"a space", L' ', false, 0},
        {"an ideographic space", L'\u3000', false, 0}, {"a control character", L'\x08', false, 0},
    };
    for (const Case& c : cases) {
        Doc().ShowTypingBox(false, 0);
        Char(c.typed);
        EXPECT_EQ(Doc().IsTyping(), c.opens) << c.name;
        if (c.opens) {
            EXPECT_EQ(BoxText(), std::wstring(1, c.shown)) << c.name;
            EXPECT_EQ(GetFocus(), Doc().TypingBox()) << c.name;
        }
    }
    // Esc drops what was typed and gives the view the focus back.
    Char(L'5');
    PressKey(VK_ESCAPE);
    ASSERT_TRUE(PumpUntil([&] { return !Doc().IsTyping(); }));
    EXPECT_EQ(GetFocus(), view_);
}

TEST_F(ViewInput, ALongTypedValueReachesThePromptWhole) {
    ASSERT_NE(StartAndWait<sys::Tool_GetPoint>("VIEWTYPEDPOINT"), nullptr);
    SetFocus(view_);
    const std::wstring text(255, L'7');
    TypeLine(text);
    ASSERT_TRUE(WaitForCommand(g_done));
    EXPECT_EQ(g_point.Status(), 2);
    EXPECT_EQ(g_point.TypedText(), text);
    EXPECT_FALSE(Doc().IsTyping());
}

// A tool that notes, when typed text reaches it, whether the typing box is still shown.
class TextNotingTool final : public sys::ToolBase {
public:
    void Activate() override {}
    bool Cancel() override { return true; }
    bool OnButtonDown(int, int, int) override { return false; }
    bool OnButtonUp(int, int, int) override { return false; }
    bool OnMouseMove(int, int, int) override { return false; }
    bool OnDoubleClick(int, int, int) override { return false; }
    void OnKey(int) override {}
    int CursorKind() override { return 0; }
    const void* TypeTag() override {
        static const char tag = 0;
        return &tag;
    }
    void OnText(const wchar_t* text) override {
        received = text;
        shownWhenHanded = document && document->IsTyping();
    }
    static inline std::wstring received;
    static inline bool shownWhenHanded = false;
};

// Enter hands the typed text to the tool while the box still shows it, and only then hides
// the box and gives the view the focus back.
TEST_F(ViewInput, EnterHandsTheTextOnBeforeTheBoxCloses) {
    TextNotingTool::received.clear();
    TextNotingTool::shownWhenHanded = false;
    Doc().SetTool(new TextNotingTool()); // the document owns it
    SetFocus(view_);
    TypeLine(L"12");
    ASSERT_TRUE(PumpUntil([] { return !TextNotingTool::received.empty(); }));
    EXPECT_EQ(TextNotingTool::received, L"12");
    EXPECT_TRUE(TextNotingTool::shownWhenHanded);
    EXPECT_FALSE(Doc().IsTyping());
    EXPECT_EQ(GetFocus(), view_);
    Doc().SetTool(nullptr);
}

TEST_F(ViewInput, TheWheelZoomsAboutTheCursorAndBack) {
    const POINT at{200, 150};
    Point3d before;
    ASSERT_TRUE(Doc().ScreenToWorld(static_cast<float>(at.x), static_cast<float>(at.y), 0.5f, &before));
    const double scale = Doc().View()->scale;
    for (int i = 0; i < 5; ++i)
        Doc().OnMouseWheel(0, 120, at.x, at.y);
    EXPECT_NEAR(Doc().View()->scale, scale / std::pow(1.5, 5), 1e-12);
    for (int i = 0; i < 5; ++i)
        Doc().OnMouseWheel(0, -120, at.x, at.y);
    EXPECT_NEAR(Doc().View()->scale, scale, 1e-9);
    Point3d after;
    ASSERT_TRUE(Doc().ScreenToWorld(static_cast<float>(at.x), static_cast<float>(at.y), 0.5f, &after));
    EXPECT_NEAR(after.x, before.x, 1e-6);
    EXPECT_NEAR(after.y, before.y, 1e-6);
}

TEST_F(ViewInput, TheMiddleButtonPansTheView) {
    Doc().OnMouseDown(MK_MBUTTON, 100, 100);
    Doc().OnMouseMove(MK_MBUTTON, 130, 80);
    // 30 pixels right and 20 up at 2 mm a pixel.
    EXPECT_EQ(Doc().View()->matrix.m[3][0], 60.0);
    EXPECT_EQ(Doc().View()->matrix.m[3][1], 40.0);
    Doc().OnMouseUp(0, 130, 80);
}

TEST_F(ViewInput, TheCursorShowsWhatTheViewExpects) {
    HCURSOR ibeam = LoadCursorW(nullptr, IDC_IBEAM);
    Doc().UpdateCursor();
    HCURSOR cross = GetCursor();
    EXPECT_NE(cross, nullptr);
    EXPECT_NE(cross, ibeam);
    Char(L'1');
    ASSERT_TRUE(Doc().IsTyping());
    Doc().UpdateCursor();
    EXPECT_EQ(GetCursor(), ibeam);
    Doc().ShowTypingBox(false, 0);
    for (int kind = 0; kind < 3; ++kind) {
        HCURSOR made = sys::DocumentA::MakeCrossCursor(kind, 10);
        EXPECT_NE(made, nullptr) << kind;
        if (made) DestroyCursor(made);
    }
}

TEST_F(ViewInput, AMiddleDoubleClickLeavesTheWholeBuildingViewsAndZoomsToTheExtents) {
    AddLine<BeamLine>(Point3d(0, 0, 0), Point3d(10000, 0, 0));
    for (int mode : {sys::kDisplayBuilding, sys::kDisplayAllBuildings}) {
        ResetView();
        sys::StoreDisplayMode(mode);
        Doc().OnDoubleClick(MK_MBUTTON, 10, 10);
        EXPECT_EQ(sys::DocumentA::DisplayMode(), sys::kDisplayFloor) << mode;
        EXPECT_GT(Doc().View()->scale, kScale) << mode << ": the line's extent is fitted";
    }
    sys::StoreDisplayMode(sys::kDisplayFloor);
}

} // namespace
