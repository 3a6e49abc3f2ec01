/*
 * Drives the running host with synthetic mouse and key input and polls the view's current tool to
 * learn whether the input was answered. SetUp starts the host and OpenDocument puts a document on
 * its view; only after that may Doc, Db and the helpers built on them be used. The host's windows
 * live on the test's own thread, so the waits pump messages instead of sleeping. TearDown takes
 * the document away before the base fixture closes the host.
 */
#include "plugins/testing/drawing_in_host.h"

#include <cmath>
#include <memory>
#include <utility>

#include "host/frame/main_frame.h"
#include "host/shell/app_f.h"
#include "host/shell/application.h"
#include "host/view/cad_view.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/ribbon_lookup.h"
#include "plugins/testing/user_input.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/view_state.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_point.h"

namespace plugintest {

DrawingInHostTest::DrawingInHostTest(HostModule module, std::wstring projectName)
    : HostOnDisplayTest(std::move(module)), projectName_(std::move(projectName)) {}

void DrawingInHostTest::SetUp() {
    HostOnDisplayTest::SetUp();
    // A skip or fatal failure in the base only returns from the base's SetUp, and root_ may then
    // still be empty.
    if (IsSkipped() || HasFatalFailure()) return;
    std::filesystem::create_directories(root_ / "project");
}

void DrawingInHostTest::TearDown() {
    if (app_ != nullptr) {
        // theAppF holds a plain pointer to the document the view owns, so it is cleared before the
        // view drops that document.
        theAppF.document = nullptr;
        if (view_) view_->SetDocument(nullptr);
    }
    HostOnDisplayTest::TearDown();
}

void DrawingInHostTest::OpenDocument() {
    view_ = dynamic_cast<CADView*>(app_->Frame()->GetActiveView());
    // A failed ASSERT leaves only this function, not the calling test. The caller has to check
    // HasFatalFailure before it uses Doc or Db, which dereference view_.
    ASSERT_NE(view_, nullptr);
    view_->SetDocument(std::make_unique<sys::DocumentA>(view_->GetSafeHwnd()));
    theAppF.document = view_->Document();
    ASSERT_NE(theAppF.document, nullptr);
    ASSERT_NE(Doc().CurrentFloorId(), 0u);
    Doc().SetProjectFolder((root_ / "project").wstring().c_str());
    Doc().SetProjectName(projectName_.c_str());
    // With snapping on, a click could be pulled to nearby geometry instead of the model point
    // asked for.
    sys::DocumentA::SetSnapSwitch(false);
    *Doc().View() = sys::ViewState();
    Doc().View()->scale = kScale;
    Doc().Redraw();
    ::SetFocus(view_->GetSafeHwnd());
    PumpFor(200);
}

sys::DocumentA& DrawingInHostTest::Doc() {
    return *view_->Document();
}

sys::InDatabase& DrawingInHostTest::Db() {
    return *Doc().GetInDatabase();
}

POINT DrawingInHostTest::ScreenOf(double x, double y) {
    sys::Point3d window;
    Doc().WorldToScreen(sys::Point3d(x, y, 0), &window, 1);
    // Rounds to the nearest pixel, where a plain cast would cut off the fraction: 99.6 becomes
    // 100, not 99.
    POINT p{static_cast<LONG>(std::lround(window.x)), static_cast<LONG>(std::lround(window.y))};
    ::ClientToScreen(view_->GetSafeHwnd(), &p);
    return p;
}

bool DrawingInHostTest::ClickUntil(const std::function<POINT()>& where, const std::function<bool()>& done,
                                   UINT button) {
    // Up to three clicks are given, each followed by about three seconds of polling. `where` is
    // asked again for each click, so a target that has moved in the meantime is still hit.
    for (int attempt = 0; attempt < 3; ++attempt) {
        // A right button answers at its press: its release follows at once, before the next
        // prompt can take it.
        Click(where(), button, button == VK_LBUTTON);
        const ULONGLONG end = GetTickCount64() + 3000;
        while (GetTickCount64() < end) {
            if (done()) return true;
            PumpFor(20);
        }
    }
    return done();
}

// A null tool fails all three casts and gives -2, which keeps "no prompt" apart from the waiting
// status -1.
int DrawingInHostTest::PromptStatus(sys::ToolBase* tool) {
    if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool)) return point->Status();
    if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool)) return pick->Status();
    if (auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool)) return cad->Status();
    return -2;
}

void DrawingInHostTest::ClickModel(double x, double y, UINT button) {
    sys::ToolBase* waiting = Doc().CurrentTool();
    // The click counts as answered once another tool is current or the old one has left status -1.
    // The tool comparison must stay first: it keeps PromptStatus from touching a tool that was
    // replaced and may be gone. With no prompt waiting, the status is -2 and the first click is
    // enough.
    EXPECT_TRUE(ClickUntil([&] { return ScreenOf(x, y); },
                           [&] { return Doc().CurrentTool() != waiting || PromptStatus(waiting) != -1; }, button))
        << "the click at " << x << ", " << y << " answered nothing";
}

void DrawingInHostTest::ShowFamilyPanels(const wchar_t* family, const wchar_t* button) {
    ASSERT_GE(FloorPaneButton(*app_->Frame(), family), 0) << "no family button";
    // The family's panels come with the click.
    ASSERT_TRUE(ClickFloorPaneButton(*app_->Frame(), family, [&] { return FindRibbonButton(button) != nullptr; }))
        << "not laid out";
}

CMFCRibbonBaseElement* DrawingInHostTest::FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where) {
    return plugintest::FindRibbonButton(*app_->Frame(), caption, where);
}

void DrawingInHostTest::ClickRibbonButton(const wchar_t* caption, const std::function<bool()>& done) {
    ASSERT_TRUE(PumpUntil([&] { return FindRibbonButton(caption) != nullptr; })) << "no such ribbon button";
    CMFCRibbonCategory* category = nullptr;
    CMFCRibbonBaseElement* element = FindRibbonButton(caption, &category);
    CMFCRibbonBar& ribbon = app_->Frame()->Ribbon();
    // Activating the category and recalculating the layout give the element its rectangle; the
    // width check below stops the test before it clicks at an empty one.
    ribbon.SetActiveCategory(category);
    ribbon.RecalcLayout();
    ::RedrawWindow(ribbon.GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpFor(200);
    ASSERT_GT(element->GetRect().right, element->GetRect().left) << "not laid out";
    EXPECT_TRUE(ClickUntil([&] { return ScreenCentre(ribbon.GetSafeHwnd(), element->GetRect()); }, done))
        << "the ribbon button did nothing";
}

bool DrawingInHostTest::IsWaitingFor(const wchar_t* text) {
    sys::ToolBase* tool = Doc().CurrentTool();
    if (text == nullptr) {
        auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool);
        return cad != nullptr && cad->Status() == -1;
    }
    // Building a wstring makes this a comparison of characters, not of pointers.
    if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool))
        return point->Status() == -1 && std::wstring(point->PromptText()) == text;
    if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool)) return pick->Status() == -1 && pick->PromptText() == text;
    return false;
}

bool DrawingInHostTest::WaitForPrompt(const wchar_t* text) {
    const bool seen = PumpUntil([&] { return IsWaitingFor(text); });
    // Pumps a little longer even after the prompt was seen, so messages still queued are handled
    // before the caller's next input.
    PumpFor(50);
    if (!seen) ADD_FAILURE() << "waiting: " << Waiting();
    return seen;
}

std::string DrawingInHostTest::Waiting() {
    sys::ToolBase* tool = Doc().CurrentTool();
    std::string what = Doc().IsCommandRunning() ? "a command runs; " : "no command; ";
    std::wstring text;
    if (auto* point = dynamic_cast<sys::Tool_GetPoint*>(tool))
        text = L"point prompt " + std::wstring(point->PromptText()) + L" status " + std::to_wstring(point->Status());
    else if (auto* pick = dynamic_cast<sys::Tool_GetEntity*>(tool))
        text = L"pick " + pick->PromptText() + L" status " + std::to_wstring(pick->Status());
    else if (auto* cad = dynamic_cast<sys::Tool_GetCadEntity*>(tool))
        text = L"drawing pick status " + std::to_wstring(cad->Status());
    else
        text = tool == nullptr ? L"no tool" : L"another tool";
    // Encodes the text as UTF-8 for the failure message. Characters from U+0800 to U+FFFF take
    // three bytes: 点 (U+70B9) becomes E7 82 B9.
    for (wchar_t c : text) {
        if (c < 0x80) {
            what += static_cast<char>(c);
        } else {
            what += static_cast<char>(0xE0 | (c >> 12));
            what += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            what += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return what;
}

bool DrawingInHostTest::EscapeEndsCommand() {
    // With no command running the loop is skipped and the result is true, without a key being
    // pressed. Otherwise Escape is pressed up to three times, with about three seconds for each to
    // take effect.
    for (int attempt = 0; attempt < 3 && Doc().IsCommandRunning(); ++attempt) {
        PressKey(VK_ESCAPE);
        const ULONGLONG end = GetTickCount64() + 3000;
        while (Doc().IsCommandRunning() && GetTickCount64() < end) PumpFor(20);
    }
    return !Doc().IsCommandRunning();
}

} // namespace plugintest
