// The check-tree drop-down of the print forms and of the host's member display button: a
// captionless pop-up holding a tree with check boxes, opened under a button and closed as
// soon as it loses activation. Mode 0 shows the display filter of the member classes present,
// mode 1 the drawing print form's option word, mode 2 the rebar list's print categories.
#pragma once

#include <cstdint>
#include <vector>

#include "host/print/print_category.h"
#include "host/shell/app_f.h"
#include "platform/afx/wnd.h"
#include "platform/controls/commctrl_tree.h"

namespace host::print {

// Option bits of the drawing print form's word (its high half), as the tree shows them.
namespace print_option {
inline constexpr std::uint32_t kFoundation = 0x1, kFoundationBottom = 0x2, kFoundationTop = 0x4,
                               kFoundationMiddle = 0x8, kColumn = 0x10, kColumnDowel = 0x20, kColumnSplice = 0x40,
                               kWall = 0x80, kWallDowel = 0x100, kWallSplice = 0x200, kBeam = 0x400,
                               kBeamMarks = 0x800, kSlab = 0x1000, kSlabBottom = 0x2000, kSlabTop = 0x4000,
                               kSlabDistribution = 0x8000, kSlabChair = 0x10000;
}

// What a click on an option's box does to the word: the bit flips, and a splice and a dowel
// mark of one family exclude each other. uncheckNext/uncheckPrevious name the sibling item
// whose box is cleared with it.
struct PrintOptionClick {
    std::uint64_t word = 0;
    bool uncheckNext = false;
    bool uncheckPrevious = false;
};
PrintOptionClick ClickPrintOption(std::uint64_t word, std::uint32_t bit);

class ComponentsForm : public CWnd {
public:
    ComponentsForm() = default;
    ~ComponentsForm() override;

    // Each answers false when nothing was shown; the caller then deletes the form. On true
    // the caller releases it: the form lives until its window ends, and deletes itself then.
    bool ShowPrintOptions(CWnd* owner, std::uint64_t optionWord, const RECT& rect);
    bool ShowPrintCategories(CWnd* owner, std::vector<PrintCategory>* categoryList, const RECT& rect);
    // The display filter of ribbon button 32830: the nodes of the filter tree (the host's
    // registered categories unless given) whose classes are present, checked from their
    // state. Nothing without a current floor, without present classes, or right after the
    // last drop-down was closed by a click on the button itself (the button then closes it).
    bool ShowCategoryTree(CWnd* owner, const RECT& rect, std::vector<ComponentCategoryNode>* roots = nullptr);
    // The screen rectangle of ribbon button 32830, for the reopen rule above.
    static RECT& CategoryButton();
    static bool& ClosedByCategoryButton();

    int Mode() const { return mode; }
    std::uint64_t Options() const { return options; }
    HWND Tree() const { return tree; }
    // The box of an item; the tests click through these as the mouse does.
    static bool IsItemChecked(HWND tree, HTREEITEM item);
    static void SetItemChecked(HWND tree, HTREEITEM item, bool on);
    void OnItemClick(HTREEITEM item);
    // Mode 2: the box states into the flags; true when any changed.
    bool CopyChecksToCategories();

    static constexpr UINT kChanged = 0x400; // WM_USER, wParam 1

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    void PostNcDestroy() override;

private:
    bool Create(CWnd* owner, const RECT& rect);
    HTREEITEM AddItem(HTREEITEM parent, const wchar_t* text, bool check, LPARAM data);
    void FitToItems(const RECT& rect, int itemCount);
    void SendOptions();

    HWND tree = nullptr;
    int mode = 0;
    std::uint64_t options = 0;
    std::vector<PrintCategory>* categories = nullptr;
    void AddCategoryNodes(HTREEITEM parent, std::vector<ComponentCategoryNode>& nodes, const void* present);
    void OnCategoryClick(HTREEITEM item);
    CWnd* owner_ = nullptr;
    int itemCount_ = 0;
    bool closing_ = false;
    bool ownsSelf_ = false; // once shown, the window's end deletes the form
};

// The view's hook for ribbon button 32830: the display-filter drop-down at the rectangle.
bool ShowComponentsForm(CWnd* view, const RECT& screenRect);

} // namespace host::print
