// FloorPane: the docking pane "楼层列表": a toolbar (the project settings, then one button
// per module category of the expanded menu layout) above the floor list (FloorView).
#pragma once

#include <memory>
#include <vector>

#include "host/project/floor_view.h"
#include "platform/afx/afxwinappex.h"
#include "platform/afx/tool_bar.h"
#include "platform/afx/tool_bar_button.h"

struct RibbonCategoryRecord;

// Toolbar command of the project settings.
constexpr UINT kCmdProjectSettings = 32801;

class FloorPane : public CDockablePane {
public:
    class FloorViewToolBar : public CMFCToolBar {
    public:
        // A text button of one module category: a click shows that category's panels in
        // ribbon category 1 and marks the button as selected.
        class Button : public CMFCToolBarButton {
        public:
            Button() = default;
            Button(UINT id, RibbonCategoryRecord* category);
            void CopyFrom(const CMFCToolBarButton& src) override;
            BOOL OnClick(CWnd* pWnd, BOOL bDelay = TRUE) override;
            void OnDraw(CDC* pDC, const RECT& rect, CMFCToolBarImages* pImages, BOOL bHorz = TRUE,
                        BOOL bCustomizeMode = FALSE, BOOL bHighlight = FALSE, BOOL bDrawBorder = TRUE,
                        BOOL bGrayDisabledButtons = TRUE) override;
            RibbonCategoryRecord* Category() const { return category_; }

        private:
            RibbonCategoryRecord* category_ = nullptr;
        };

        // The category buttons of the host's collected categories, ordered by the first
        // character of their names (轴 基 柱 梁 板 楼, then the others), each after a separator.
        void AddCategoryButtons(const std::vector<RibbonCategoryRecord*>& categories);
        // The button last clicked, or null.
        Button* SelectedButton() const { return selected_; }
        void SetSelectedButton(Button* button);

    private:
        Button* selected_ = nullptr;
    };

    FloorPane();
    // Tests give the floor list a host of their own.
    explicit FloorPane(FloorViewHost& host);

    // Refills the floor list (the buildings of the open project).
    void Reload();
    FloorView& View() { return view_; }
    FloorViewToolBar& ToolBar() { return toolBar_; }
    void AdjustLayout() override;

    // The sort key of a category name's first character.
    static int CategoryOrderKey(const RibbonCategoryRecord& category);

protected:
    afx_msg int OnCreate(LPCREATESTRUCTW lpCreateStruct);
    afx_msg void OnProjectSettings();
    DECLARE_MESSAGE_MAP()

private:
    FloorViewToolBar toolBar_;
    FloorView view_;
};
