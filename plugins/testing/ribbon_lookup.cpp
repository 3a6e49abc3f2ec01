/*
 * The ribbon lookups walk the categories in order and stop at the first exact match. The floor
 * pane's buttons are found by index instead. ClickFloorPaneButton turns that index into a
 * rectangle, a screen point and an injected click, then pumps messages so that the host can react
 * before shown is asked again.
 */
#include "plugins/testing/ribbon_lookup.h"

#include <vector>

#include "host/frame/main_frame.h"
#include "host/project/floor_pane.h"
#include "platform/afx/ribbon_bar.h"
#include "platform/afx/ribbon_category.h"
#include "platform/afx/ribbon_panel.h"
#include "plugins/testing/message_pump.h"
#include "plugins/testing/user_input.h"

namespace plugintest {

CMFCRibbonBaseElement* FindRibbonButton(CMainFrame& frame, const wchar_t* caption, CMFCRibbonCategory** where) {
    CMFCRibbonBar& ribbon = frame.Ribbon();
    for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
        CMFCRibbonCategory* category = ribbon.GetCategory(i);
        std::vector<CMFCRibbonBaseElement*> elements;
        category->GetElements(elements);
        for (CMFCRibbonBaseElement* element : elements) {
            if (element == nullptr || element->GetText() != caption) continue;
            // Written only on a match: when null is returned, the caller's pointer keeps its old
            // value.
            if (where != nullptr) *where = category;
            return element;
        }
    }
    return nullptr;
}

CMFCRibbonPanel* FindRibbonPanel(CMainFrame& frame, const wchar_t* name) {
    CMFCRibbonBar& ribbon = frame.Ribbon();
    for (int i = 0; i < ribbon.GetCategoryCount(); ++i) {
        CMFCRibbonCategory* category = ribbon.GetCategory(i);
        for (int p = 0; p < category->GetPanelCount(); ++p) {
            if (category->GetPanel(p)->GetName() == name) return category->GetPanel(p);
        }
    }
    return nullptr;
}

int FloorPaneButton(CMainFrame& frame, const wchar_t* text) {
    FloorPane* floors = frame.GetFloorPane();
    if (floors == nullptr) return -1;
    CMFCToolBar& bar = floors->ToolBar();
    // The loop runs to the end, so of several buttons with the same text the last one is taken.
    int index = -1;
    for (int i = 0; i < bar.GetCount(); ++i)
        if (bar.GetButtonText(i) == text) index = i;
    return index;
}

bool ClickFloorPaneButton(CMainFrame& frame, const wchar_t* text, const std::function<bool()>& shown) {
    const int index = FloorPaneButton(frame, text);
    if (index < 0) return false;
    CMFCToolBar& bar = frame.GetFloorPane()->ToolBar();
    RECT r{};
    bar.GetItemRect(index, &r);
    if (r.right <= r.left) return false;
    // shown is asked before the first click too, so nothing is clicked when it already holds. The
    // true below means that the button was there to click, not that shown came to hold.
    for (int attempt = 0; attempt < 3 && !shown(); ++attempt) {
        Click(ScreenCentre(bar.GetSafeHwnd(), r));
        const ULONGLONG end = GetTickCount64() + 3000;
        while (!shown() && GetTickCount64() < end) PumpFor(50);
    }
    return true;
}

} // namespace plugintest
