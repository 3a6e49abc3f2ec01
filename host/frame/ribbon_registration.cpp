#include "host/frame/ribbon_registration.h"

#include "host/frame/r_button.h"
#include "host/frame/r_check_box.h"
#include "host/frame/r_combo_box.h"
#include "host/frame/r_separator.h"
#include "host/shell/app_f.h"
#include "platform/afx/ribbon_bar.h"

CMFCRibbonBar* HostRibbonBar = nullptr;

int PanelOrderKey(const RibbonPanelRecord& record) {
    if (!record.name.empty() && record.name[0] == L'柱')
        return 0;
    if (!record.name.empty() && record.name[0] == L'墙')
        return 1;
    return 100;
}

CMFCRibbonCategory* FindOrAddRibbonCategory(const wchar_t*, bool) { return nullptr; }
CMFCRibbonPanel* FindOrAddRibbonPanel(const wchar_t*, const wchar_t*, bool) { return nullptr; }
RibbonPanelRecord* FindOrAddRibbonItemList(AppF&, const wchar_t*, const wchar_t*) { return nullptr; }
void ShowRibbonCategoryRecord(RibbonCategoryRecord*) {}
void ActivateRibbonCategoryRecord(RibbonCategoryRecord*) {}

// Placeholders until the registration is in.
RButton* AppF::AddRibbonButton(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, const char*,
                               std::int32_t) {
    return nullptr;
}
RCheckBox* AppF::AddRibbonCheckBox(const wchar_t*, const wchar_t*, const wchar_t*, const char*) { return nullptr; }
RComboBox* AppF::AddRibbonComboBox(const wchar_t*, const wchar_t*, const wchar_t*, const wchar_t*, std::int32_t,
                                   std::int32_t*) {
    return nullptr;
}
void* AppF::AddRibbonSeparator(const wchar_t*, const wchar_t*) { return nullptr; }
