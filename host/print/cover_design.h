#pragma once
// CoverDesign: the modal designer of the project's cover page ("楼层\封面.fm"). The dialog is
// the canvas's shape list; a tool button switches the canvas to placing one kind of shape,
// which goes on until Escape, Enter or a right click returns to selecting.

#include <memory>

#include "host/print/cover_shape.h"
#include "platform/afx/dialog_ex.h"
#include "platform/afx/tool_bar.h"
#include "tolvek/ui/shape/shape_control.h"
#include "tolvek/ui/shape/shape_list.h"
#include "tolvek/ui/shape/shape_motion.h"

namespace host::print {

class CoverDesign : public CDialogEx, public ui::ShapeControl::ShapeList {
public:
    static constexpr UINT kDialogId = 346;
    static constexpr UINT kToolBarId = 325;
    enum Command : int {
        kSave = 206,
        kPlaceText = 200, // kinds 0 to 5 follow in order
        kPlacePicture = 205,
        kDelete = 300,
        kBold = 400,
        kAlignLeft = 401,
        kAlignRight = 403,
        kFontUp = 404,
        kFontDown = 405,
        kFontDialog = 406,
        kPictureFile = 500,
        kPictureClipboard = 501,
    };

    // The default motion: selects one shape at a time and drags it or its grips; a right
    // click offers the edits of the selected shape.
    class Motion : public ui::ShapeControl::Motion {
    public:
        explicit Motion(CoverDesign& owner) : owner_(owner) {}
        void Begin() override {}
        void End() override {}
        bool OnMouseDown(int button, ui::PointF point) override;
        bool OnMouseUp(int, ui::PointF) override { return false; }
        bool OnMouseMove(int, ui::PointF) override { return false; }
        void OnDoubleClick(int button, ui::PointF point) override;
        void Draw(ui::ShapeControl::Monitor*) override {}
        void OnText(const wchar_t*) override {}

    private:
        CoverDesign& owner_;
    };

    // Places shapes of one kind: 0 text, 1 line, 2 rectangle, 3 weight table, 4 joint
    // table, 5 picture.
    class PlaceMotion : public ui::ShapeControl::Motion {
    public:
        explicit PlaceMotion(CoverDesign& owner) : owner_(owner) {}
        void SetKind(int k);
        int Kind() const { return kind; }
        void Begin() override;
        void End() override {}
        bool OnMouseDown(int button, ui::PointF point) override;
        bool OnMouseUp(int button, ui::PointF point) override;
        bool OnMouseMove(int keyState, ui::PointF point) override;
        void OnDoubleClick(int, ui::PointF) override {}
        void Draw(ui::ShapeControl::Monitor* monitor) override;
        void OnText(const wchar_t*) override {}

        // Pulls the point onto the first point's x or y when it is within 10 pixels of it.
        ui::PointF OrthoSnap(ui::PointF point) const;
        // Makes the shape spanned from the first point to this one; false (nothing made)
        // when the two are too close.
        bool CreateShape(ui::PointF second);

    private:
        CoverDesign& owner_;
        std::int32_t kind = 0;
        bool hasCursor_ = false;
        ui::PointF cursor_;
        int previewFont_ = 0;
        ui::PointF first_;
        bool hasFirst_ = false;
    };

    explicit CoverDesign(CWnd* owner = nullptr);
    ~CoverDesign() override;

    // ---- the shape list of the canvas ----
    int Count() override { return static_cast<int>(shapes.size()); }
    ui::ShapeControl::Shape* GetAt(int index) override;
    // Takes the shape (a cover shape; anything else is freed) and marks the page modified.
    void Add(ui::ShapeControl::Shape* shape) override;
    bool Query(void*) override { return true; }
    void DrawBackground(ui::ShapeControl::Monitor* monitor) override { DrawPage(monitor); }
    void DrawForeground(ui::ShapeControl::Monitor*) override {}
    void AddShape(std::unique_ptr<CoverShape> shape);
    // The white page and the corner marks of its margins.
    void DrawPage(ui::ShapeControl::Monitor* monitor);

    ui::ShapeControl& Canvas() { return canvas; }
    CMFCToolBar& ToolBar() { return toolBar; }
    CoverShapeList& Shapes() { return shapes; }
    PlaceMotion& Placing() { return placeMotion; }
    // The one selected cover shape, or null.
    CoverShape* Selected();
    void Repaint();

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* message) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class Motion;
    void FillToolBar();
    void Layout(int width, int height);
    void PlaceAndSize();
    void DeleteSelected();
    void ShowContextMenu();
    void ChooseFont(CoverText& text);
    void ChooseImageFile(CoverImage& image);
    // The clipboard's bitmap as the picture's PNG bytes; nothing without one.
    void ChooseImageClipboard(CoverImage& image);
    void OnClose();
    void Save();

    CMFCToolBar toolBar;
    ui::ShapeControl canvas;
    CoverShapeList shapes;
    Motion editMotion{*this};
    PlaceMotion placeMotion{*this};
    float margins[4] = {30, 30, 25, 25}; // left, right, top, bottom
    std::wstring projectFolder_;
};

// Runs the designer modally over the owner while a project is open; nothing without one.
void RunCoverDesign(CWnd* owner);

} // namespace host::print
