// RenFang_BianJi ("人防大样编辑"): the modal window in which the section of one placed door
// member is edited: the detail the member builds, in a drawing view with its tools beside
// the detail's property rows. "确定" writes the edited detail back into the member (its bars
// erased, its elevation offset back to the floor's) in one transaction; closing the window
// any other way leaves the member as it was.
//
// The layout drawing also uses it without a window: a member's sized detail is loaded into
// its drawing view and every shape records itself into a vector picture (RecordDrawing).
#pragma once

#include <cstdint>
#include <memory>

#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/form_da_yang.h"
#include "plugins/pellimor/renfang/window/door_detail_rows.h"
#include "plugins/pellimor/renfang/window/door_library_panel.h"
#include "tolvek/ui/split/split_container.h"
#include "tolvek/ui/toolbar/tool_bar.h"

namespace sys {
class VectorImage;
}

namespace pellimor {

class CRenFangGouJian;

class RenFang_BianJi final : public Form_DaYang {
public:
    // Takes the member's detail (BuildDetail) as the one it edits; makes no window.
    explicit RenFang_BianJi(const CRenFangGouJian& member);
    ~RenFang_BianJi() override;
    RenFang_BianJi(const RenFang_BianJi&) = delete;
    RenFang_BianJi& operator=(const RenFang_BianJi&) = delete;

    // 60 % × 70 % of the main window's client area, the detail zoomed to its extents in the
    // view and its values in the rows.
    void OnLoad() override;
    void OnSize(int width, int height) override;
    std::unique_ptr<DaYang> NewDetail() override { return nullptr; }
    void ResetView(bool) override {}
    bool IsSingleDetailEditor() const override { return true; }

    // The detail edited from now on; the one held before is freed. Null keeps none.
    void TakeDetail(std::unique_ptr<DataBase_DaYang> detail);
    DataBase_DaYang* Detail() const { return detail_.get(); }
    // The detail loaded into the drawing view and every shape of it recorded into image.
    void RecordDrawing(sys::VectorImage& image);

    // "确定": the view into the detail, the detail into the member, closed with 1. False
    // (and nothing changed) when the member is gone.
    bool CommitToMember();
    void OnConfirm(ui::Control* sender, void* args);
    // A row accepted a new value.
    void OnPropertyChanged(ui::Control* sender, void* args);

    std::uint64_t memberId = 0;
    ui::ToolBar drawingToolBar;
    DoorLibraryPanel drawingView{drawingToolBar, drawingPanel};
    DoorDetailRows rows;
    ui::SplitContainer split;

private:
    std::unique_ptr<DataBase_DaYang> detail_;
};

// A door member's double click: the door detail editor on the member, modal through the
// document's editor.
void OpenRenFangEditor(CRenFangGouJian& member);

} // namespace pellimor
