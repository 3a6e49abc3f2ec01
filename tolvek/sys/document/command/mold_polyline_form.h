// sys::MoldPolylineForm: the side-panel form "补充数据" in which the user sets up
// supplementary formwork items ("补充量") - a name, a height, a width, a material and the
// faces that count - and starts drawing them as formwork polylines, as a rectangle or as a
// polygon. Its values are process-wide: they outlive the form and are never stored.
//
// The form deletes itself when its window is destroyed. The drawing command talks to the open
// form only through WM_NOTIFY code 100 (kNameNotify) sent to its window: with an output text
// in idFrom the form hands out the next name and counts the marks "+" of the remembered name;
// with none, it counts the marks "++".
#pragma once

#include <string>

#include "tolvek/ui/control/form.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/check_box.h"
#include "tolvek/ui/widgets/group_box.h"
#include "tolvek/ui/widgets/label.h"
#include "tolvek/ui/widgets/text_box.h"

namespace sys {

class MoldPolylineForm final : public ui::Form {
public:
    // The notification code of the name requests.
    static constexpr UINT kNameNotify = 100;
    // Bits of FaceFlags.
    static constexpr int kFaceBottom = 1; // "底面"
    static constexpr int kFaceSides = 2;  // "侧面"
    static constexpr int kFaceTop = 4;    // "顶面"

    // ---- the process-wide values (UI thread; the command reads them through it) ----
    // The name of the next polyline: digit runs followed by "+" count per polyline, by "++"
    // per run of the command.
    static inline std::wstring RememberedName;
    static inline std::wstring RememberedMaterial;
    static inline int RememberedHeight = 0; // mm
    static inline int RememberedWidth = 0;  // mm
    static inline int FaceFlags = 0;
    // The last drawing button pressed was "矩形".
    static inline bool RectangleMode = false;
    // The open form's window; null while no form is open.
    static inline HWND OpenWindow = nullptr;

    // The controls: the group "补充量" holding the labels and boxes "名称", "高度", "宽度",
    // "材质", the group "表面" with the check boxes "底面", "侧面", "顶面", and the buttons "矩形"
    // and "多边形".
    MoldPolylineForm();
    ~MoldPolylineForm() override;

    // WM_NCDESTROY: the open window is cleared and the form deleted (after the base has seen
    // the message). WM_NOTIFY code 100 from its own window: the name request. WM_CREATE:
    // OnLoad, since the host's side panel makes the window docked, which runs no OnLoad.
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Lays the controls out for the width; the height follows from the font.
    void OnSize(int width, int height) override;
    // Caption, font, the remembered values into the controls, the handlers; the window
    // becomes the open window. Once per window, however the window was made.
    void OnLoad() override;

    // EditFinished of the four boxes: the trimmed text becomes the remembered value (height
    // and width read as metres to the millimetre, or as millimetres from 100 on, and shown in
    // metres). A height or width that is no number or below 0 is refused in a message box
    // naming the box, the text and the range, the box showing the remembered value again; a
    // rounding is said on the prompt line.
    void OnEditFinished(ui::Control* box, void*);
    // The check-state change of the three check boxes: their face bits.
    void OnCheckChanged(ui::Control* box, bool* checked);
    // Click of "矩形" and "多边形": the drawing command starts (with a current floor).
    void OnDrawButton(ui::Control* button, void*);

    // The command that draws the polylines (command thread).
    static void DrawMoldPolyline();
    // A size typed at the drawing prompts: "W300", "h0.5" (the width or the height) or
    // "300*600" / "0.3x0.6" (width and height), "。" read as ".", numbers of 100 and more
    // read as millimetres; the values change only when the text is one of these (true).
    static bool ParseSizeText(const wchar_t* text, double& widthMetres, double& heightMetres);

    // The controls, for the host and the tests.
    ui::TextBox& NameBox() { return boxes_[0]; }
    ui::TextBox& HeightBox() { return boxes_[1]; }
    ui::TextBox& WidthBox() { return boxes_[2]; }
    ui::TextBox& MaterialBox() { return boxes_[3]; }
    ui::CheckBox& FaceBox(int i) { return checks_[i]; }
    ui::Button& RectangleButton() { return rectangle_; }
    ui::Button& PolygonButton() { return polygon_; }

private:
    // The window that OnLoad last ran for.
    HWND loadedFor_ = nullptr;
    ui::GroupBox items_;
    ui::Label labels_[4];
    ui::TextBox boxes_[4];
    ui::GroupBox faces_;
    ui::CheckBox checks_[3];
    ui::Button rectangle_;
    ui::Button polygon_;
};

} // namespace sys
