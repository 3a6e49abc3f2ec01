// Where a module's items stand in the running host's ribbon: a button by its caption, a
// panel by its name, and the floor pane's category buttons that bring a module category's
// panels into the ribbon.
#pragma once

#include <functional>

#include "platform/windows.h"

class CMainFrame;
class CMFCRibbonBaseElement;
class CMFCRibbonCategory;
class CMFCRibbonPanel;

namespace plugintest {

// The ribbon element with that caption, searched in every category, and its category; null
// when there is none.
CMFCRibbonBaseElement* FindRibbonButton(CMainFrame& frame, const wchar_t* caption,
                                        CMFCRibbonCategory** where = nullptr);
// The ribbon panel of that name, searched in every category, or null.
CMFCRibbonPanel* FindRibbonPanel(CMainFrame& frame, const wchar_t* name);
// The index of the floor pane's button with that text, or -1.
int FloorPaneButton(CMainFrame& frame, const wchar_t* text);
// Clicks the floor pane's button with that text until shown holds, waiting up to three
// seconds after each click: a click lost on a busy display is given again, three times in
// all. False when there is no such button or it is not laid out.
bool ClickFloorPaneButton(CMainFrame& frame, const wchar_t* text, const std::function<bool()>& shown);

} // namespace plugintest
