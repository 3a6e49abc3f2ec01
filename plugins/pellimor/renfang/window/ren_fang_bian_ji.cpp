/*
 * Edits the section of one door member on a detail built from it, and writes the result back on
 * confirmation. The form owns that detail through detail_, while currentEntry is the plain pointer
 * the base form works with; TakeDetail keeps the two in step. Row and canvas edits stay within the
 * form until CommitToMember looks the member up by its handle and assigns the detail in a
 * transaction. RecordDrawing uses the same canvas without a window being opened.
 */
#include "plugins/pellimor/renfang/window/ren_fang_bian_ji.h"

#include "plugins/pellimor/common/host_access.h"
#include "plugins/pellimor/detail/data_base_da_yang.h"
#include "plugins/pellimor/detail_editor/da_yang_shapes.h"
#include "plugins/pellimor/detail_editor/parent_shapedata.h"
#include "plugins/pellimor/renfang/crenfang_gou_jian.h"
#include "plugins/pellimor/renfang/ren_fang_da_yang.h"
#include "plugins/pellimor/renfang/window/door_canvas_mode.h"
#include "plugins/pellimor/renfang/window/door_drawing_tools.h"
#include "plugins/pellimor/renfang/window/door_window_size.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/db/database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/quick/vector_image.h"

namespace pellimor {
namespace {

constexpr int kRenFangBianJiImageAndText = 1;
constexpr int kRenFangBianJiTextRight = 0;
constexpr int kRenFangBianJiDrawingStrip = 179;
constexpr int kRenFangBianJiSideBySide = 1;

} // namespace

// The handle is kept rather than the reference, so the member is looked up again at commit and may
// be gone by then.
RenFang_BianJi::RenFang_BianJi(const CRenFangGouJian& member) : memberId(member.Handle()) {
    TakeDetail(member.BuildDetail());
    rememberedWidth = rememberedHeight = -1;
    SetText(L"人防大样编辑");
    SetStartPosition(2);
    SetBorderStyle(6);
    SetMaximizeBox(true);
    drawingToolBar.SetBounds(0, 0, 900, 24);
    drawingToolBar.SetImageSize(24, 24);
    AddDoorDrawingTools(drawingToolBar, *this);
    // Single selection with a rubber line on empty space, zoomed to the extents at the first paint.
    drawingPanel.SetAttachFlags(7);
    drawingToolBar.AddButton(L"确定", ui::MakeEventHandler(this, &RenFang_BianJi::OnConfirm), 17, kRenFangBianJiImageAndText,
                             kRenFangBianJiTextRight);
    rows.SetChangeHandler(ui::MakeEventHandler(this, &RenFang_BianJi::OnPropertyChanged));
    split.SetOrientation(kRenFangBianJiSideBySide);
    split.SetSplitPercent(20);
    split.AddChild(&rows.grid);
    split.AddChild(&drawingView);
    AddChild(&split);
}

RenFang_BianJi::~RenFang_BianJi() {
    // Destroying the window sends messages to the form while it still exists; with currentEntry
    // null, their handlers find no detail to work on.
    currentEntry = nullptr;
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

void RenFang_BianJi::TakeDetail(std::unique_ptr<DataBase_DaYang> detail) {
    // The assignment frees the former detail, so currentEntry must not be used until the next line
    // has set it again.
    detail_ = std::move(detail);
    currentEntry = detail_.get();
    editorCanvas.mode = DoorCanvasMode(detail_ != nullptr ? detail_->drawing.get() : nullptr);
}

void RenFang_BianJi::RecordDrawing(sys::VectorImage& image) {
    LoadDaYangShapes(editorCanvas, detail_ != nullptr ? detail_->drawing.get() : nullptr);
    // Shapes that are not Parent_Shapedata fail the cast and are left out of the picture.
    for (auto it = editorCanvas.ShapesBegin(); it.NotEqual(editorCanvas.ShapesEnd()); it.Next())
        if (auto* shape = dynamic_cast<Parent_Shapedata*>(it.Shape())) shape->AddToImage(&image);
}

void RenFang_BianJi::OnLoad() {
    SizeDoorDetailWindow(*this);
    drawingToolBar.LoadImageStrip(sys::ModuleInstance(), kRenFangBianJiDrawingStrip, 16, 16, RGB(255, 255, 255));
    Form_DaYang::OnLoad();
    ShowDetail(detail_.get(), true);
    // This class does not override ShowDetail as the library window does, so the rows have to be
    // filled separately.
    if (const RenFangDaYang* detail = DrawingAs<RenFangDaYang>(detail_.get())) rows.Show(*detail);
}

void RenFang_BianJi::OnSize(int width, int height) {
    if (height == 0) return;
    split.SetBounds(0, 0, width, height);
}

void RenFang_BianJi::OnPropertyChanged(ui::Control*, void*) {
    // The result of Apply is not needed, because there is no tree item to rename here.
    if (RenFangDaYang* detail = DrawingAs<RenFangDaYang>(currentEntry)) rows.Apply(*detail, editorCanvas);
}

bool RenFang_BianJi::CommitToMember() {
    // This comes first because it brings the canvas edits into the detail that is assigned to the
    // member below.
    SaveCurrentDetail();
    const RenFangDaYang* detail = DrawingAs<RenFangDaYang>(detail_.get());
    sys::Database* database = OpenDatabase();
    // Checked before the transaction begins, so this return leaves none open.
    if (detail == nullptr || database == nullptr || memberId == 0) return false;
    sys::Transaction* transaction = database->BeginTransaction();
    if (transaction == nullptr) return false;
    sys::HandledObject* object = transaction->GetObject(memberId, true);
    auto* member = dynamic_cast<CRenFangGouJian*>(object);
    // The cast gives null both for a missing object and for one of another class. The commit below
    // then closes a transaction in which nothing was changed.
    if (member != nullptr) {
        member->EraseRebar(transaction);
        member->AssignFromDetail(*detail);
        member->DetailToSection();
    }
    transaction->Commit();
    return member != nullptr;
}

void RenFang_BianJi::OnConfirm(ui::Control*, void*) {
    CommitToMember();
    CloseWithResult(1);
}

void OpenRenFangEditor(CRenFangGouJian& member) {
    sys::Editor* editor = sys::OpenEditor();
    if (editor == nullptr) return;
    // The form can live on the stack because the dialog is modal: the call returns after it has
    // closed.
    RenFang_BianJi form(member);
    editor->ShowDialog(&form);
}

} // namespace pellimor
