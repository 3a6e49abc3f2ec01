/*
 * Runs the beam drawing panel: clicks and list choices become commands on the open document, and
 * the commands answer with messages sent to the panel's window. The state behind DrawBeamPanel
 * links the two sides and outlives the window. A draw stores the box's text there, RunPanelDraw
 * reads it, and the notation drawn comes back as a record that RebuildList adds to the history. A
 * pick sends back text, which the box takes if it parses. When the window is destroyed its text is
 * saved, and OnLoad puts it into the next panel's box.
 */
#include "plugins/korvath/entry/draw_beam_form.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/user/message.h"
#include "platform/user/subclass.h"
#include "plugins/korvath/beam/beam_query_codes.h"
#include "plugins/korvath/commands/draw/drawing_entities.h"
#include "plugins/korvath/commands/draw/notation_history.h"
#include "plugins/korvath/commands/draw/polyline_beam_drawing.h"
#include "plugins/korvath/common/host_access.h"
#include "plugins/korvath/common/transaction_scope.h"
#include "plugins/korvath/common/command_hints.h"
#include "plugins/korvath/entry/recognition_layers.h"
#include "plugins/korvath/recognition/recognition_commands.h"
#include "plugins/korvath/specs/notation_text.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/app/document.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/plugin/host_document.h"
#include "tolvek/sys/plugin/host_editor.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/ui/widgets/button.h"
#include "tolvek/ui/widgets/list_box.h"
#include "tolvek/ui/widgets/text_box.h"

namespace korvath {

namespace {

// These numbers are the item ids by which the dialog template's controls are looked up; the
// buttons' ids also come back as the argument of OnButton.
enum ControlId : int {
    kDrawGroup = 1060,
    kNotationBox = 1003,
    kPickNotation = 1058,
    kDraw = 1002,
    kDrawFormwork = 1004,
    kRecogniseGroup = 1085,
    kBeamLines = 1008,
    kLeaderLines = 1009,
    kHangerNotes = 1010,
    kRecognise = 1011,
    kRecogniseFormwork = 1012,
    kHistory = 1062,
};

// ReleaseItemWindows walks this list, so an item added to the enum belongs here too; otherwise its
// window stays hooked when the dialog ends.
constexpr int kAllItems[] = {kDrawGroup,    kNotationBox,    kPickNotation,      kDraw,
                             kDrawFormwork, kRecogniseGroup, kBeamLines,         kLeaderLines,
                             kHangerNotes,  kRecognise,      kRecogniseFormwork, kHistory};

// The box's text saved and kept, its terminator not counted.
constexpr int kBoxCapacity = 256;
// The draw text handed to the drawing step.
constexpr std::size_t kDrawTextCapacity = 255;
constexpr int kHintPickNotation = 18;
constexpr int kHintClear = 23;
constexpr int kSpace = 32;

sys::Document* PanelDocument() {
    return sys::OpenDocument();
}

// The notation with lines separated by "\r\n", with letters for the grades.
std::wstring EditText(const notation::BeamNotation& n) {
    return n.Format(false);
}

// SendMessageW returns after the window has handled the message, so callers may pass the address
// of a local text or record. A posted message would arrive after that local is gone. Without a
// panel nothing is sent.
void SendToPanel(UINT message, LPARAM lParam) {
    if (HWND panel = DrawBeamPanel().panel) SendMessageW(panel, message, 0, lParam);
}

} // namespace

DrawBeamPanelState& DrawBeamPanel() {
    static DrawBeamPanelState state;
    return state;
}

DrawBeamForm::DrawBeamForm() : ui::Form(sys::ModuleInstance(), kTemplateId) {}

DrawBeamForm::~DrawBeamForm() {
    // The comparison leaves the entry alone if another panel's window has been registered since.
    if (Hwnd() != nullptr && DrawBeamPanel().panel == Hwnd()) DrawBeamPanel().panel = nullptr;
    // Ended while this is still the panel, so that its own WM_DESTROY handling runs.
    if (Hwnd() != nullptr) DestroyWindow(Hwnd());
}

// The two private messages are answered here and do not reach the base form. Their pointers belong
// to the sender and hold only during the call, so whatever is kept must be copied.
LRESULT DrawBeamForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case kNotationTextMessage: {
        const auto* text = reinterpret_cast<const wchar_t*>(lParam);
        notation::BeamNotation parsed;
        // Text that does not parse leaves the box as it was; text that does is written back in the
        // layout EditText gives it, not as it was sent.
        if (text != nullptr && notation::ParseBeamNotation(text, &parsed)) {
            if (auto* box = dynamic_cast<ui::TextBox*>(GetControl(kNotationBox)))
                box->SetText(EditText(parsed).c_str());
        }
        return 0;
    }
    case kNotationRecordMessage:
        RebuildList(reinterpret_cast<const notation::BeamNotation*>(lParam));
        return 0;
    case WM_DESTROY:
        // The child windows still exist during WM_DESTROY, so the box can be read here; it must
        // happen before the base form handles the message.
        SaveBoxText();
        if (DrawBeamPanel().panel == Hwnd()) DrawBeamPanel().panel = nullptr;
        ReleaseItemWindows();
        break;
    default:
        break;
    }
    const LRESULT result = ui::Form::WndProc(message, wParam, lParam);
    if (message == WM_SIZE) OnSize(LOWORD(lParam), HIWORD(lParam));
    return result;
}

void DrawBeamForm::ReleaseItemWindows() {
    // The item wrappers were made by this module, which hooked their windows with its own
    // copy of the routing procedure. When the host's copy of the dialog procedure ends the
    // dialog it frees the wrappers but only unhooks its own copy, so the item windows would
    // route their last messages to freed wrappers. Unhooked here, they no longer do.
    for (const int id : kAllItems) {
        // Windows identifies a subclass by procedure and id together, so both must match the pair
        // used when the item was hooked.
        if (HWND item = GetDlgItem(Hwnd(), id)) RemoveWindowSubclass(item, &ui::Control::SubclassProc, 0);
    }
}

// Reads at most 256 characters plus the terminator; a panel without the box gives an empty text.
std::wstring DrawBeamForm::BoxText() {
    auto* box = dynamic_cast<ui::TextBox*>(GetControl(kNotationBox));
    if (box == nullptr) return {};
    wchar_t buffer[kBoxCapacity + 1] = {};
    box->GetText(buffer, kBoxCapacity + 1);
    return buffer;
}

void DrawBeamForm::SaveBoxText() {
    DrawBeamPanelState& state = DrawBeamPanel();
    state.drawText = BoxText();
    if (formwork) state.drawText = ShortNotationText(state.drawText);
    state.keptText = state.drawText;
}

void DrawBeamForm::OnLoad() {
    // Set before anything else, because the shortening of the kept text below and in SaveBoxText
    // depends on it.
    formwork = InFormworkEdition();
    SetText(L"绘制梁");
    DrawBeamPanel().panel = Hwnd();
    if (auto* list = dynamic_cast<ui::ListBox*>(GetControl(kHistory))) {
        list->DoubleClick = ui::MakeEventHandler(this, &DrawBeamForm::OnListDoubleClick);
        list->SelectedIndexChanged = ui::MakeEventHandler(this, &DrawBeamForm::OnSelectionChanged);
    }
    for (const int id : {kPickNotation, kDraw, kDrawFormwork, kBeamLines, kLeaderLines, kHangerNotes,
                         kRecognise, kRecogniseFormwork}) {
        if (auto* button = dynamic_cast<ui::Button*>(GetControl(id))) {
            button->Click = ui::MakeEventHandler(this, &DrawBeamForm::OnButton);
        }
    }
    DrawBeamPanelState& state = DrawBeamPanel();
    if (formwork) state.keptText = ShortNotationText(state.keptText);
    if (auto* box = dynamic_cast<ui::TextBox*>(GetControl(kNotationBox)))
        box->SetText(state.keptText.c_str());
    int width = 0;
    int height = 0;
    GetClientSize(&width, &height);
    OnSize(width, height);
    // There is no new record here; the call fills the new, empty list from the history that
    // earlier panels left in the shared state.
    RebuildList(nullptr);
    ui::Form::OnLoad();
}

// Sorting may put a new record anywhere, so the whole list is written again. Line i of the list
// must stay record i of the history, because ShowSelectedNotation uses the selected index
// directly. The history is updated even when the list control is absent.
void DrawBeamForm::RebuildList(const notation::BeamNotation* added) {
    auto* list = dynamic_cast<ui::ListBox*>(GetControl(kHistory));
    if (list != nullptr) list->Clear();
    std::vector<notation::BeamNotation>& history = DrawBeamPanel().history;
    AddToNotationHistory(history, added);
    if (list == nullptr) return;
    for (const notation::BeamNotation& n : history) {
        // One line per record: the parts separated by blanks.
        std::wstring line = n.FormatWith(L" ", 1, false);
        list->AddLines(line.c_str());
    }
}

RECT DrawBeamForm::ItemRect(int id) const {
    // Measured on the windows, in the panel's client frame: a wrapper made for a template
    // item does not know where its window lies.
    RECT r{};
    HWND item = GetDlgItem(Hwnd(), id);
    // An item without a window gives an all-zero rectangle.
    if (item == nullptr || !GetWindowRect(item, &r)) return RECT{};
    POINT corners[2] = {{r.left, r.top}, {r.right, r.bottom}};
    MapWindowPoints(nullptr, Hwnd(), corners, 2);
    return RECT{corners[0].x, corners[0].y, corners[1].x, corners[1].y};
}

void DrawBeamForm::PlaceItem(int id, int x, int width) {
    const RECT r = ItemRect(id);
    if (ui::Control* c = GetControl(id)) c->SetBounds(x, r.top, width, r.bottom - r.top);
}

void DrawBeamForm::OnSize(int width, int height) {
    // A size message can arrive before the template's items exist; there is nothing to lay out
    // then.
    if (Hwnd() == nullptr || GetDlgItem(Hwnd(), kNotationBox) == nullptr) return;
    const int w = std::max(width, kMinimumWidth);
    const RECT group = ItemRect(kDrawGroup);
    const int m1 = group.left;
    PlaceItem(kDrawGroup, m1, w - 2 * m1);
    // Margins are read from the items' own left edges and mirrored on the right. PlaceItem puts
    // these items back at the same left edge, so repeated resizing does not make the margins
    // drift.
    const int m = ItemRect(kNotationBox).left;
    PlaceItem(kNotationBox, m, w - 2 * m);
    // Three buttons with two gaps of 5: at width 150 and margin 10, b is (150 - 20 - 10) / 3 = 40,
    // and the buttons start at 10, 55 and 100, the last ending at 140.
    const int b = (w - 2 * m - 10) / 3;
    for (const auto& row : {std::array<int, 3>{kPickNotation, kDraw, kDrawFormwork},
                            std::array<int, 3>{kBeamLines, kLeaderLines, kHangerNotes}}) {
        for (int i = 0; i < 3; ++i)
            PlaceItem(row[static_cast<std::size_t>(i)], m + i * (b + 5), b);
    }
    // Two buttons with one gap of 5: the same width and margin give 125 / 2 = 62, the odd pixel
    // staying free at the right.
    const int b2 = (w - 2 * m - 5) / 2;
    PlaceItem(kRecognise, m, b2);
    PlaceItem(kRecogniseFormwork, m + b2 + 5, b2);
    const RECT list = ItemRect(kHistory);
    // The list takes the height left by the drawing group and 25 more: a client height of 600 and
    // a group of 200 give 375. The group's rectangle was measured before it was widened, but its
    // height has not changed.
    if (ui::Control* c = GetControl(kHistory))
        c->SetBounds(list.left, list.top, w - m, height - (group.bottom - group.top) - 25);
    const int m2 = ItemRect(kRecogniseGroup).left;
    PlaceItem(kRecogniseGroup, m2, w - 2 * m2);
}

void DrawBeamForm::StartDraw() {
    sys::Document* document = PanelDocument();
    if (document == nullptr) return;
    // RunPanelDraw takes no argument and reads this field, so it must be filled before the command
    // is started.
    DrawBeamPanel().drawText = BoxText();
    document->RunCommand(RunPanelDraw);
}

void DrawBeamForm::OnButton(ui::Control*, void* id) {
    sys::Document* document = PanelDocument();
    if (document == nullptr) return;
    // The control id travels as the value of the pointer; it is not an address to follow.
    switch (static_cast<int>(reinterpret_cast<std::intptr_t>(id))) {
    case kDraw:
        StartDraw();
        break;
    case kPickNotation:
        document->RunCommand(PickNotationForPanel);
        break;
    case kDrawFormwork:
        document->RunCommandByName("MBBDrawPT");
        break;
    case kRecogniseFormwork:
        document->RunCommandByName("MBAutoDraw");
        break;
    case kBeamLines:
        document->RunCommandThen(PickBeamLineLayers, PublishRecognitionLayers);
        break;
    case kLeaderLines:
        document->RunCommandThen(PickLeaderLineLayers, PublishRecognitionLayers);
        break;
    case kHangerNotes:
        document->RunCommandThen(PickHangerMarkLayers, PublishRecognitionLayers);
        break;
    case kRecognise:
        document->RunCommandThen(AutoRecognizeBeams, PublishRecognitionLayers);
        break;
    default:
        break;
    }
}

void DrawBeamForm::ShowSelectedNotation() {
    auto* list = dynamic_cast<ui::ListBox*>(GetControl(kHistory));
    if (list == nullptr) return;
    const int index = list->GetSelectedIndex();
    const std::vector<notation::BeamNotation>& history = DrawBeamPanel().history;
    // No selection comes as a negative index; the upper bound guards against a list and history
    // that differ in length.
    if (index < 0 || static_cast<std::size_t>(index) >= history.size()) return;
    if (auto* box = dynamic_cast<ui::TextBox*>(GetControl(kNotationBox)))
        box->SetText(EditText(history[static_cast<std::size_t>(index)]).c_str());
}

void DrawBeamForm::OnSelectionChanged(ui::Control*, void*) {
    ShowSelectedNotation();
}

void DrawBeamForm::OnListDoubleClick(ui::Control*, void*) {
    if (PanelDocument() == nullptr) return;
    // StartDraw reads the box, so the chosen notation must be put there first, or the previous
    // text would be drawn.
    ShowSelectedNotation();
    StartDraw();
}

void RunPanelDraw() {
    std::wstring text = DrawBeamPanel().drawText;
    // The box can deliver 256 characters, one more than the drawing step is given, so a full box
    // loses its last one.
    if (text.size() > kDrawTextCapacity) text.resize(kDrawTextCapacity);
    // The text goes in by address and is parsed afterwards, so a change made by the drawing step
    // reaches the history as well. If the step returns false, nothing is recorded.
    if (!DrawBeamAlongPolyline(&text)) return;
    notation::BeamNotation drawn;
    if (notation::ParseBeamNotation(text, &drawn))
        SendToPanel(DrawBeamForm::kNotationRecordMessage, reinterpret_cast<LPARAM>(&drawn));
}

// Alternates between two ways of picking: a beam of the model, or texts of the drawing. Space
// switches to the other and asks again; any other answer ends the loop, whether or not something
// was picked.
void PickNotationForPanel() {
    ShowCommandHint(kHintPickNotation);
    sys::Editor* editor = sys::OpenEditor();
    bool beamMode = true;
    while (editor != nullptr) {
        if (beamMode) {
            // The null entry marks the end of the class list.
            static constexpr const char* kBeams[] = {"ZrdFoucs", nullptr};
            sys::PromptEntityResult answer;
            editor->GetEntity(answer, L"请选择梁构件", kBeams);
            if (answer.Status() == 3 && answer.Key() == kSpace) {
                beamMode = false;
                continue;
            }
            if (answer.Status() == 1) {
                TransactionScope scope(nullptr);
                auto* beam = scope.Get() != nullptr
                                 ? static_cast<sys::Entity*>(scope.Get()->GetObject(answer.EntityId(), false))
                                 : nullptr;
                notation::BeamNotation found;
                // A beam that cannot be opened or does not give its notation sends nothing, and
                // the box keeps its text.
                if (beam != nullptr && beam->GetProperty(kBeamNotation, &found)) {
                    const std::wstring text = EditText(found);
                    SendToPanel(DrawBeamForm::kNotationTextMessage, reinterpret_cast<LPARAM>(text.c_str()));
                }
            }
            break;
        }
        sys::PromptCadEntitysResult answer;
        editor->GetCadEntities(answer, L"选择集中标注", IsDrawingTextEntity);
        if (answer.Status() == 3 && answer.Key() == kSpace) {
            beamMode = true;
            continue;
        }
        if (answer.Status() == 1) {
            std::wstring text;
            JoinCadTexts(answer, &text);
            // The joined texts are normalized before sending, since the panel drops whatever does
            // not parse as a notation.
            NormalizeNotationText(text);
            SendToPanel(DrawBeamForm::kNotationTextMessage, reinterpret_cast<LPARAM>(text.c_str()));
        }
        break;
    }
    // Reached on every way out of the loop, also when there was no editor to ask.
    ShowCommandHint(kHintClear);
}

} // namespace korvath
