// The fixture of a module's tests that draw in the running host: the host on the display
// (HostOnDisplayTest) with a project's document on its view, clicks at model points that
// answer the view's prompts, the ribbon's buttons pressed as a user presses them, and what
// the running command waits for.
#pragma once

#include <functional>
#include <string>

#include "platform/windows.h"
#include "plugins/testing/host_on_display.h"

class CADView;
class CMFCRibbonBaseElement;
class CMFCRibbonCategory;

namespace sys {
class DocumentA;
class InDatabase;
class ToolBase;
} // namespace sys

namespace plugintest {

class DrawingInHostTest : public HostOnDisplayTest {
protected:
    // Model millimetres per pixel of the plan.
    static constexpr double kScale = 20.0;

    DrawingInHostTest(HostModule module, std::wstring projectName);

    void SetUp() override;
    // The project goes first, so that closing asks nothing.
    void TearDown() override;

    // A project's document on the frame's view, in a plan of kScale millimetres per pixel
    // with the model origin at the view's centre, without snapping; its folder is
    // root_/project.
    void OpenDocument();
    sys::DocumentA& Doc();
    sys::InDatabase& Db();

    // The screen point of a model point.
    POINT ScreenOf(double x, double y);
    // Clicks at a screen point until done holds: a click lost on a busy display (others'
    // windows and input share it) is given again after a while.
    bool ClickUntil(const std::function<POINT()>& where, const std::function<bool()>& done,
                    UINT button = VK_LBUTTON);
    // The status of the prompt the view waits on (-1 while it waits), or -2 for no prompt.
    static int PromptStatus(sys::ToolBase* tool);
    // A click in the plan that answers the waiting prompt.
    void ClickModel(double x, double y, UINT button = VK_LBUTTON);

    // Clicks the floor pane's button of a member family, which brings the family's ribbon
    // panels, until the ribbon shows the button with that caption.
    void ShowFamilyPanels(const wchar_t* family, const wchar_t* button);
    // The ribbon button with that caption and its category, or null.
    CMFCRibbonBaseElement* FindRibbonButton(const wchar_t* caption, CMFCRibbonCategory** where = nullptr);
    // Shows the category of the ribbon button with that caption and clicks the button until
    // done holds.
    void ClickRibbonButton(const wchar_t* caption, const std::function<bool()>& done);

    // Whether the running command waits at a point prompt or an entity pick with that text,
    // or (text null) at the annotation's drawing-entity selection.
    bool IsWaitingFor(const wchar_t* text);
    // Waits for that prompt; a failure names what the view waits for instead.
    bool WaitForPrompt(const wchar_t* text);
    // What the view waits for now, for a failure's message.
    std::string Waiting();
    // Escape at a prompt ends the running command; a key lost on a busy display is pressed
    // again after a while.
    bool EscapeEndsCommand();

    CADView* view_ = nullptr;

private:
    std::wstring projectName_;
};

} // namespace plugintest
