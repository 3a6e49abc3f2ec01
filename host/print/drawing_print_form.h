// PrintDrawingForm: prints the plan of the current floor inside a picked range on one sheet
// or on joined sheets, with a toolbar of the printer, paper, orientation, joining, colour and
// copies, and a preview of the joined page below it.
//
// The open project's document draws the range into the preview's page and onto the printed
// tiles; without a project they stay white. The printer "输出到DWG文件" exports the current
// floor's plan as a DWG file instead.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "host/print/drawing_print_layout.h"
#include "platform/afx/tool_bar.h"
#include "platform/afx/wnd.h"
#include "tolvek/sys/export/cad_context.h"
#include "tolvek/sys/geometry/bound2d.h"

namespace host::print {

class PrintDrawingForm : public CWnd {
public:
    static constexpr int kOutputBox = 255, kPaperBox = 256, kOrientationBox = 257, kColourBox = 258,
                         kJoiningBox = 259, kCopiesBox = 260, kPrintButton = 261, kMembersButton = 32801;
    static constexpr std::uint64_t kDefaultOptions = static_cast<std::uint64_t>(0x1491) << 32;
    static constexpr const wchar_t* kToDwg = L"输出到DWG文件";

    // The preview: the joined page fitted into the client area, grey around it.
    class Preview : public CWnd {
    public:
        explicit Preview(PrintDrawingForm& form) : form_(form) {}
        void Fit();
        void Paint(HDC target);
        float xScale = 1, yScale = 1, xOffset = 0, yOffset = 0;
        POINT last{0, 0};

    protected:
        LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    private:
        PrintDrawingForm& form_;
    };

    explicit PrintDrawingForm(const sys::Bound2d& range);
    ~PrintDrawingForm() override;

    // Creates and shows the window over the main window; false when it could not be made.
    bool Open(CWnd* view);
    void OnPrint();
    // The current floor's entities and partition outlines into a DWG file the user names.
    void ExportDwg();

    // The selections of the toolbar's boxes (-1: none).
    int Selection(int boxId) const;
    void Select(int boxId, int index); // as the user chooses, with the refit
    void SetCopiesText(const wchar_t* text);
    JoinedPage Page() const;
    CMFCToolBar& ToolBar() { return toolBar_; }
    Preview& PreviewWindow() { return *preview_; }
    std::uint64_t Options() const { return options_; }
    // The message boxes of the print command; the tests take them.
    std::function<void(const wchar_t*)> message;
    // Where the "Quarnel PDF" printer writes (tests); empty for its own choice.
    std::wstring outputFile;
    // The pages the last print command sent to the printer.
    int printedPages = 0;
    // The DWG writer (false when nothing was written) and the opening of the file's folder;
    // the tests take them.
    std::function<bool(const sys::CadRecordList&, const wchar_t*)> writeDwg;
    std::function<void(const std::wstring&)> openFolder;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void FillToolBar();
    void Layout(int width, int height);
    void OpenMemberOptions();
    void PrintTileOfRange(HDC printer, const PrintTile& tile, double scale, bool colour);
    std::wstring BoxText(int boxId) const;

    sys::Bound2d range_;
    std::uint64_t options_ = kDefaultOptions;
    CMFCToolBar toolBar_;
    std::unique_ptr<Preview> preview_;
    HWND mainWindow_ = nullptr;
};

// The computer-based-training hook of the thread while the export's "输出成功！" box shows:
// when the box is activated its OK button reads "打开文件夹" and its Cancel button "确定".
LRESULT CALLBACK RenameMessageBoxButtons(int code, WPARAM wParam, LPARAM lParam);

// The view's hook (the print-range command): shows a form over the range.
bool ShowDrawingPrintForm(const sys::Bound2d& range, CWnd* view);
// The form shown last, or null; closing destroys it.
PrintDrawingForm* ShownDrawingPrintForm();
void CloseDrawingPrintForm();

} // namespace host::print
