// The side-panel form "补充数据" of the supplementary formwork items.
#include "tolvek/sys/document/command/mold_polyline_form.h"

#include <algorithm>
#include <cmath>
#include <cwchar>
#include <optional>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/formwork/typed_mold_size.h"
#include "tolvek/sys/geometry/number_text.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

namespace {

// What a box hands over: at most this many characters.
constexpr int kBoxTextChars = 200;

// The index order is that of NameBox, HeightBox, WidthBox and MaterialBox (0 to 3), so a label
// moved here must move together with its accessor.
const wchar_t* const kLabelTexts[4] = {L"名称", L"高度", L"宽度", L"材质"};
const wchar_t* const kFaceTexts[3] = {L"底面", L"侧面", L"顶面"};
// Parallel to kFaceTexts: the same index picks the caption, the check box and the bit.
constexpr int kFaceBits[3] = {MoldPolylineForm::kFaceBottom, MoldPolylineForm::kFaceSides,
                              MoldPolylineForm::kFaceTop};

// Falls back to 96 when no device context is to be had or the reported value is not positive, so
// the result can always be used as a factor.
int PixelsPerInchY(HWND window) {
    HDC dc = GetDC(window);
    const int dpi = dc ? GetDeviceCaps(dc, LOGPIXELSY) : 96;
    if (dc) ReleaseDC(window, dc);
    return dpi > 0 ? dpi : 96;
}

// "宋体" 10 points, normal weight, GB2312: made once, on first use, and kept for the program.
HFONT FormFont(HWND window) {
    // Shared by all forms and sized by the resolution of the first window that asks; a creation
    // that failed leaves null and is tried again on the next call. At 96 pixels per inch the
    // height is 10 * 96 / 72, rounded to 13; the minus sign makes it the character height, not the
    // cell height.
    static HFONT font = nullptr;
    if (!font)
        font = CreateFontW(-MulDiv(10, PixelsPerInchY(window), 72), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                           GB2312_CHARSET, 0, 0, 0, 0, L"宋体");
    return font;
}

std::wstring ThousandthsText(int millimetres) {
    wchar_t text[kFormatThousandthsBufferSize];
    FormatThousandths(text, millimetres);
    return text;
}

} // namespace

MoldPolylineForm::MoldPolylineForm() {
    items_.SetText(L"补充量");
    AddChild(&items_);
    for (int i = 0; i < 4; ++i) {
        labels_[i].SetText(kLabelTexts[i]);
        items_.AddChild(&labels_[i]);
        items_.AddChild(&boxes_[i]);
    }
    faces_.SetText(L"表面");
    items_.AddChild(&faces_);
    for (int j = 0; j < 3; ++j) {
        checks_[j].SetText(kFaceTexts[j]);
        faces_.AddChild(&checks_[j]);
    }
    rectangle_.SetText(L"矩形");
    polygon_.SetText(L"多边形");
    items_.AddChild(&rectangle_);
    items_.AddChild(&polygon_);
}

MoldPolylineForm::~MoldPolylineForm() {
    // Only the form's own handle is cleared, so a form that goes away leaves the entry of another
    // open form alone.
    if (OpenWindow && OpenWindow == hwnd_) OpenWindow = nullptr;
}

LRESULT MoldPolylineForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_NOTIFY) {
        const auto* header = reinterpret_cast<const NMHDR*>(lParam);
        // AskFormForName puts the form's own handle in hwndFrom, which keeps a child control's
        // notification with the same code from counting the name. idFrom carries the output
        // pointer, null for the count at the end of a run; the sender waits in SendMessage, so its
        // text outlives the call.
        if (header && header->hwndFrom == hwnd_ && header->code == kNameNotify) {
            ui::String name;
            name.assign(RememberedName);
            auto* out = reinterpret_cast<ui::String*>(header->idFrom);
            // The name is counted on a copy; the remembered name and the box change together, and
            // only on success.
            if (name.IncrementNumber(out)) {
                RememberedName = name;
                NameBox().SetText(RememberedName.c_str());
            }
        }
    }
    // The open form is forgotten while its handle is still known (the control lets the
    // handle go when the last message comes).
    if (message == WM_DESTROY && OpenWindow == hwnd_) OpenWindow = nullptr;
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    // Runs after the base has handled the creation; loadedFor_ makes a second call for the same
    // window harmless.
    if (message == WM_CREATE) OnLoad();
    if (message == WM_NCDESTROY) {
        // The window is gone: the form goes with it. Its handle is let go first, so that the
        // destructor does not destroy the window a second time.
        hwnd_ = nullptr;
        // The form must therefore have been created with new, and nothing after this line may
        // touch a member: only the local result is returned.
        delete this;
    }
    return result;
}

void MoldPolylineForm::OnSize(int a, int) {
    HFONT font = FormFont(hwnd_);
    HDC dc = GetDC(hwnd_);
    // These measures stand in when no device context is available.
    SIZE three{48, 16};
    if (dc) {
        HGDIOBJ old = SelectObject(dc, font);
        GetTextExtentPoint32W(dc, L"三个字", 3, &three);
        SelectObject(dc, old);
        ReleaseDC(hwnd_, dc);
    }
    const int tw = three.cx;
    const int th = three.cy;
    // With a = 300, tw = 48 and th = 16, b is 234: the box runs from 50 to 284 inside a group 290
    // wide.
    const int b = a - tw - 18;
    const int m = MulDiv(10, PixelsPerInchY(hwnd_), 96);
    for (int i = 0; i < 4; ++i) {
        const int row = 2 * (i + 1) * th;
        labels_[i].SetBounds(2, row, tw, th);
        boxes_[i].SetBounds(tw + 2, row - 4, b, th + 8);
        RECT format{4, 2, b - 4, th + 6};
        // The text area is inset by 4 pixels at the sides and 2 above and below; a box without a
        // window yet is passed over.
        if (boxes_[i].Hwnd())
            SendMessageW(boxes_[i].Hwnd(), EM_SETRECT, 0, reinterpret_cast<LPARAM>(&format));
    }
    faces_.SetBounds(5, 10 * th, a - 20, 4 * th);
    // At a = 300 and m = 10 each check box gets 90 pixels, and the third ends at 280, the width of
    // the face group.
    const int o = (a - 20 - m) / 3;
    for (int j = 0; j < 3; ++j)
        checks_[j].SetBounds(m + j * o, 2 * th, o, th);
    const int half = (a - 20) / 2 - 5;
    rectangle_.SetBounds(5, 15 * th + m, half, 2 * th);
    polygon_.SetBounds((a - 20) / 2 + 10, 15 * th + m, half, 2 * th);
    items_.SetBounds(5, th, a - 10, 17 * th + 2 * m);
}

void MoldPolylineForm::OnLoad() {
    if (!hwnd_ || loadedFor_ == hwnd_) return;
    // Set before the base call, so that a nested call for this window returns at once.
    loadedFor_ = hwnd_;
    ui::Form::OnLoad();
    SetText(L"补充数据");
    HFONT font = FormFont(hwnd_);
    for (ui::Control* control : std::initializer_list<ui::Control*>{&items_, &faces_, &rectangle_})
        control->SetFontHandle(font);
    for (int i = 0; i < 4; ++i) {
        labels_[i].SetFontHandle(font);
        boxes_[i].SetFontHandle(font);
    }
    for (ui::CheckBox& check : checks_)
        check.SetFontHandle(font);

    if (!RememberedName.empty()) NameBox().SetText(RememberedName.c_str());
    if (!RememberedMaterial.empty()) MaterialBox().SetText(RememberedMaterial.c_str());
    HeightBox().SetText(ThousandthsText(RememberedHeight).c_str());
    WidthBox().SetText(ThousandthsText(RememberedWidth).c_str());
    for (int j = 0; j < 3; ++j)
        checks_[j].SetChecked((FaceFlags & kFaceBits[j]) != 0);

    // Attached after the values are filled in, so that on a first load filling the controls does
    // not run the handlers.
    for (ui::TextBox& box : boxes_)
        box.EditFinished = ui::MakeEventHandler(this, &MoldPolylineForm::OnEditFinished);
    for (ui::CheckBox& check : checks_)
        check.CheckedChanged = ui::MakeEventHandler(this, &MoldPolylineForm::OnCheckChanged);
    rectangle_.Click = ui::MakeEventHandler(this, &MoldPolylineForm::OnDrawButton);
    polygon_.Click = ui::MakeEventHandler(this, &MoldPolylineForm::OnDrawButton);
    OpenWindow = hwnd_;
}

void MoldPolylineForm::OnEditFinished(ui::Control* sender, void*) {
    auto* box = static_cast<ui::TextBox*>(sender);
    wchar_t buffer[kBoxTextChars + 1] = {};
    box->GetText(buffer, kBoxTextChars + 1);
    const std::wstring text = TrimSpaces(buffer);
    if (box == &NameBox() || box == &MaterialBox()) {
        (box == &NameBox() ? RememberedName : RememberedMaterial) = text;
        box->SetText(text.c_str());
        return;
    }
    // A size beyond what the remembered int holds would wrap: the box keeps what it held.
    int& remembered = box == &HeightBox() ? RememberedHeight : RememberedWidth;
    // For example, "0.3" gives 0.3 metres and is remembered as 300. An empty result leaves the
    // remembered value as it was.
    if (const std::optional<int> millimetres =
            CutToMillimetres(MoldSizeMetres(ReadTypedDecimal(MoldSizeText(text)))))
        remembered = *millimetres;
    // Runs in either case, so a refused entry is replaced by the remembered size.
    box->SetText(ThousandthsText(remembered).c_str());
}

void MoldPolylineForm::OnCheckChanged(ui::Control* sender, bool* checked) {
    for (int j = 0; j < 3; ++j) {
        if (sender != &checks_[j]) continue;
        // With flags 5 (bottom and top), ticking the sides gives 7, and unticking the bottom then
        // gives 6. A null state counts as unticked. A running command reads the flags anew for
        // each polyline.
        if (checked && *checked)
            FaceFlags |= kFaceBits[j];
        else
            FaceFlags &= ~kFaceBits[j];
    }
}

void MoldPolylineForm::OnDrawButton(ui::Control* button, void*) {
    Application* app = AppInstance();
    Document* document = app ? app->GetDocument() : nullptr;
    Database* database = document ? document->GetDatabase() : nullptr;
    // Without a database or a current floor the click does nothing, and the drawing mode stays as
    // it was.
    if (!database || database->CurrentFloorId() == 0) return;
    // Must be set before the command starts, since the run reads it once at its beginning and
    // keeps it to the end.
    RectangleMode = button == &rectangle_;
    document->RunCommand(&MoldPolylineForm::DrawMoldPolyline);
}

} // namespace sys
