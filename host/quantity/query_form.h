// QueryForm: the modal rebar statistics "钢筋量统计" of chosen members, of the whole current
// building or of the floors chosen in the floor list: the steel weight by bar specification
// and member family (or floor) and the joint counts, on two tabs, each table copied to the
// clipboard as HTML or exported to an xlsx workbook. The statistics are computed once, when
// the form is made; the tables are in query_form_weight_table.h and query_form_join_table.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/afx/dialog_ex.h"
#include "platform/afx/tool_bar.h"

namespace ui {
class Control;
class DataGridView;
} // namespace ui

class QueryForm : public CDialogEx {
public:
    class WeightTable;
    class JoinTable;

    // The dialog template (resizable, no controls) and the toolbar resource.
    static constexpr UINT IDD = 346;
    static constexpr UINT kToolBarId = 325;
    static constexpr UINT kCopyTable = 32870;
    static constexpr UINT kExportExcel = 262;
    static constexpr int kTabControlId = 1;

    // What the form needs of the rest of the host: the floors chosen in the floor list
    // (bottom floor first) and the file to export to. The frame fills them in at start-up;
    // tests put doubles in.
    struct Services {
        void (*selectedFloorIds)(std::vector<std::uint64_t>& out) = nullptr;
        // The chosen path, or false when the user cancelled. initialFolder may be empty.
        bool (*askExportPath)(CWnd* owner, const wchar_t* defaultName, const wchar_t* initialFolder,
                              std::wstring* path) = nullptr;
    };
    static Services& HostServices();

    // handles and count: (handles, n) the chosen members, (null, 0) the whole building,
    // (null, 1) the floors selected in the floor list. Throws "err" without an open document.
    QueryForm(const std::uint64_t* handles, int count, CWnd* parent = nullptr);
    ~QueryForm() override;

    // The floors selected in the floor list; the list is left alone when none are selected.
    static void SelectedFloorIds(std::vector<std::uint64_t>& out);

    WeightTable& Weights() { return *weights_; }
    JoinTable& Joints() { return *joints_; }
    // The grid of a tab (0 weights, 1 joints); null before the window exists.
    ui::DataGridView* Grid(int tab) const;
    int CurrentTab() const;
    void SelectTab(int tab);

    // "复制表": the visible table as an HTML table in the "HTML Format" on the clipboard.
    // False when nothing was copied: no rows, or the clipboard could not be opened (told).
    bool CopyTable();
    // "导出Excel": asks for the file and writes the visible table. False when nothing was
    // written: no rows, cancelled, or the save failed (told).
    bool ExportExcel();

protected:
    BOOL OnInitDialog() override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void LayOut(int width, int height);
    void ShowTab(int tab, bool shown);

    CMFCToolBar toolBar_;
    HWND tabs_ = nullptr;
    std::unique_ptr<ui::Control> weightHost_;
    std::unique_ptr<ui::DataGridView> weightGrid_;
    std::unique_ptr<ui::Control> jointHost_;
    std::unique_ptr<ui::DataGridView> jointGrid_;
    HFONT tabFont_ = nullptr;
    std::unique_ptr<WeightTable> weights_;
    std::unique_ptr<JoinTable> joints_;
};
