// The ribbon registration of module items: finding or making ribbon categories and panels,
// the per-category lists in which the items of plug-in categories are kept until the user
// shows that category, and showing such a list in ribbon category 1. AppF's four ribbon
// operations are implemented here too (ribbon_registration.cpp).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "host/frame/rb_element.h"
#include "platform/types.h"

class AppF;
class CMFCRibbonBar;
class CMFCRibbonCategory;
class CMFCRibbonPanel;

// The main frame's ribbon bar; the main frame sets it when it creates the bar.
extern CMFCRibbonBar* HostRibbonBar;

// The items of one panel of a module category, in registration order. The record owns the
// elements it made (listed ones and the sub-items of its group buttons); the ribbon gets
// clones of them.
struct RibbonPanelRecord {
    std::wstring name;
    std::vector<RBElement*> elements;
    std::vector<std::unique_ptr<RBElement>> owned;
    // The module that registered each owned element (the host's own have no entry).
    std::map<const RBElement*, std::string> makers;
};

struct RibbonCategoryRecord {
    std::wstring name;
    std::vector<std::unique_ptr<RibbonPanelRecord>> panels;
};

// 0 for a panel name beginning with '柱', 1 for '墙', 100 otherwise.
int PanelOrderKey(const RibbonPanelRecord& record);

// Null name: ribbon category 1. Else the first category of that exact name, made (after
// the others) when missing and create is set; null without a ribbon.
CMFCRibbonCategory* FindOrAddRibbonCategory(const wchar_t* name, bool create);
// The first panel of that exact name in the category (found or made as above), appended
// when missing and create is set; null for a null category name.
CMFCRibbonPanel* FindOrAddRibbonPanel(const wchar_t* category, const wchar_t* panel, bool create);
// The record of that category and panel in app's lists, made when missing; a new panel
// whose name begins with '墙' re-sorts the category's panels by PanelOrderKey (stable).
RibbonPanelRecord* FindOrAddRibbonItemList(AppF& app, const wchar_t* category, const wchar_t* panel);
// Appends a panel per panel record to ribbon category 1, its user data the record, filled
// with clones of the listed elements; then lays the ribbon out again.
void ShowRibbonCategoryRecord(RibbonCategoryRecord* record);
// What the floor pane's category button does: activates ribbon category 1, removes the
// module panels it shows (from the last backwards; meeting one of this record ends the
// click) and shows the record.
void ActivateRibbonCategoryRecord(RibbonCategoryRecord* record);
// Takes the elements the module registered out of app's lists (and out of their group
// buttons); their callbacks and values lived in the module. A panel record left empty goes,
// and so does the ribbon's showing of every panel record that lost elements; a category
// record left empty goes only while no frame shows the ribbon, whose floor pane may still
// have a button for it.
void ForgetModuleRibbonItems(AppF& app, const std::string& module);
