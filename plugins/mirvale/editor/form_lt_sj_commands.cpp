// The stair editor's editing commands: full-length top bars, straight anchorage and the
// flight type of picked flights. The pick waits on the canvas's command thread; the change is
// made on the window's thread, which also draws the shapes.
#include <memory>
#include <vector>

#include "plugins/mirvale/editor/cbiaozhu_jig2.h"
#include "plugins/mirvale/editor/cshape_lt_duan.h"
#include "plugins/mirvale/editor/form_lt_sj.h"
#include "plugins/mirvale/editor/lt_dm_bianji.h"
#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/staircalc/flight_type_change.h"

namespace mirvale {

namespace {

// Filter for the flight picks: it admits a CShape_LT whose Kind() is 0. A null shape fails the
// cast and is refused too.
bool IsFlightShape(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<CShape_LT*>(shape);
    return s != nullptr && s->Kind() == 0;
}

// Runs on the command thread and waits there for the user. It appends to picked without clearing
// it, so the caller passes an empty vector.
bool PickOnCanvas(CShapeQuick_SPLT& canvas, std::vector<CShape_LT_Duan*>* picked) {
    std::vector<sys::QuickDraw::IShape*> shapes;
    canvas.ClearSelection();
    const int answer = canvas.GetShapes(L"选择梯段", &IsFlightShape, &shapes, nullptr, nullptr);
    for (sys::QuickDraw::IShape* shape : shapes)
        if (auto* flight = dynamic_cast<CShape_LT_Duan*>(shape)) picked->push_back(flight);
    return answer != 0;
}

// The section is edited for one flight: a single pick.
bool PickOneOnCanvas(CShapeQuick_SPLT& canvas, std::vector<CShape_LT_Duan*>* picked) {
    sys::QuickDraw::IShape* shape = nullptr;
    canvas.ClearSelection();
    const int answer = canvas.GetShape(L"选择梯段", &IsFlightShape, &shape, nullptr, nullptr);
    if (auto* flight = dynamic_cast<CShape_LT_Duan*>(shape)) picked->push_back(flight);
    return answer != 0;
}

// The command's frame: the pick, then the change on the window's thread.
template <typename Change>
void RunOnPicked(sys::QuickDraw* canvas, Change change, bool one = false) {
    // A canvas of another class, or one with no form set, ends the command before the user is
    // asked to pick.
    auto* owner = dynamic_cast<CShapeQuick_SPLT*>(canvas);
    if (owner == nullptr || owner->form == nullptr) return;
    std::vector<CShape_LT_Duan*> picked;
    (one ? Form_LT_SJ::PickFlight() : Form_LT_SJ::PickFlights())(*owner, &picked);
    Form_LT_SJ& form = *owner->form;
    // The lambda refers to locals of this frame. That holds because RunOnWindowThread returns only
    // once the change has run.
    form.canvasHost.RunOnWindowThread([&] { change(form, picked); });
}

void CmdFullLength(sys::QuickDraw* canvas) {
    RunOnPicked(canvas, [](Form_LT_SJ& form, const auto& picked) { form.ToggleFullLengthTop(picked); });
}

void CmdStraightAnchor(sys::QuickDraw* canvas) {
    RunOnPicked(canvas, [](Form_LT_SJ& form, const auto& picked) { form.ToggleStraightAnchor(picked); });
}

void CmdSection(sys::QuickDraw* canvas) {
    RunOnPicked(canvas, [](Form_LT_SJ& form, const auto& picked) {
        // With no pick the change still runs and gets null, which EditSection accepts.
        form.EditSection(picked.empty() ? nullptr : picked.front());
    }, true);
}

void CmdFlightType(sys::QuickDraw* canvas) {
    RunOnPicked(canvas, [](Form_LT_SJ& form, const auto& picked) {
        form.ChangeFlightType(picked, form.chosenFlightType);
    });
}

// One change, one record: every picked flight (and its scissor partner) as it was.
template <typename Edit>
void EditPicked(Form_LT_SJ& form, const std::vector<CShape_LT_Duan*>& picked, Edit edit) {
    CShapeQuick_SPLT& canvas = form.canvas;
    // Counted once per command, however many flights were picked, and also when the list is empty.
    ++canvas.modifiedCount;
    canvas.BeginRecord();
    for (CShape_LT_Duan* flight : picked) {
        // The edits dereference assembly.flight without a check of their own, so a shape lacking
        // one is passed over here.
        if (flight == nullptr || !flight->assembly.flight) continue;
        // Must come before the edit, since the record has to hold the flight as it was.
        canvas.RecordModify(flight);
        edit(*flight);
        // Runs after the edit, because the partner receives a copy of the finished assembly, and
        // before EndRecord, because it adds the partner to the same record.
        form.SyncScissorPartner(*flight);
    }
    canvas.EndRecord();
}

} // namespace

LRESULT StairCanvasHost::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Attaches only a canvas that has no window yet, so a canvas already attached keeps its
    // window.
    if (message == WM_CREATE && canvas_.Window() == nullptr) canvas_.Attach(hwnd_, 3);
    if (message == kRunOnWindowThread) {
        (*reinterpret_cast<const std::function<void()>*>(lParam))();
        // lParam points at the sender's function object, which stays alive because SendMessageW
        // blocks until this return.
        return 1;
    }
    // The host's keys are not the canvas's: they do nothing here.
    if (message == WM_KEYDOWN) return 0;
    return Control::WndProc(message, wParam, lParam);
}

void StairCanvasHost::RunOnWindowThread(const std::function<void()>& fn) {
    const HWND w = hwnd_;
    // Without a usable window there is no thread to send to, so the function runs on the caller's
    // thread. On the window's own thread it is called directly.
    if (w == nullptr || !IsWindow(w) || GetWindowThreadProcessId(w, nullptr) == GetCurrentThreadId()) {
        fn();
        return;
    }
    SendMessageW(w, kRunOnWindowThread, 0, reinterpret_cast<LPARAM>(&fn));
}

// Returns a reference to the static pointer, so assigning through it replaces the pick for later
// commands.
Form_LT_SJ::PickFunction& Form_LT_SJ::PickFlights() {
    static PickFunction function = &PickOnCanvas;
    return function;
}

Form_LT_SJ::PickFunction& Form_LT_SJ::PickFlight() {
    static PickFunction function = &PickOneOnCanvas;
    return function;
}

void Form_LT_SJ::ToggleFullLengthTop(const std::vector<CShape_LT_Duan*>& picked) {
    // Each flight flips from its own state, so a mixed selection stays mixed: true and false
    // become false and true.
    EditPicked(*this, picked, [](CShape_LT_Duan& f) { f.assembly.flight->fullLengthTop = !f.assembly.flight->fullLengthTop; });
    canvas.Redraw();
}

void Form_LT_SJ::ToggleStraightAnchor(const std::vector<CShape_LT_Duan*>& picked) {
    EditPicked(*this, picked, [](CShape_LT_Duan& f) { f.assembly.flight->straightAnchor = !f.assembly.flight->straightAnchor; });
    canvas.Redraw();
}

void Form_LT_SJ::ChangeFlightType(const std::vector<CShape_LT_Duan*>& picked, int typeCode) {
    EditPicked(*this, picked, [typeCode](CShape_LT_Duan& f) {
        // A null result leaves the flight alone. Otherwise the object behind assembly.flight is
        // replaced, and a pointer kept elsewhere, such as the section editor's, no longer matches
        // a flight on the canvas.
        std::unique_ptr<MirvaleData_AT> changed = mirvale::ChangeFlightType(*f.assembly.flight, typeCode);
        if (changed) f.assembly.flight = std::move(changed);
    });
    // A new type can alter the flight's geometry, so the shapes are placed again before drawing.
    // The two toggles skip this step.
    LayoutFlights();
    canvas.Redraw();
}

void Form_LT_SJ::SyncScissorPartner(CShape_LT_Duan& changed) {
    const CMirvale_SP* stair = ReadStair();
    if (stair == nullptr || stair->StairKind() != 2) return;
    const std::vector<CShape_LT_Duan*> flights = canvas.Flights();
    if (flights.empty()) return;
    const std::size_t a = static_cast<std::size_t>(changed.FlightIndex());
    // The index wraps at the end: with four flights, a change to index 3 gives (3 + 1) % 4 = 0,
    // the first flight. With a single flight the result is the changed flight itself, which the
    // next line filters out.
    CShape_LT_Duan* partner = flights[(a + 1) % flights.size()];
    if (partner == &changed) return;
    // Needs a record already open, which EditPicked provides. It precedes the assignment so that
    // undo can restore the partner as well.
    canvas.RecordModify(partner);
    partner->assembly = changed.assembly;
}

void Form_LT_SJ::OnFullLengthClick(ui::Control*, void*) { canvas.RunCommand(&CmdFullLength, true); }
void Form_LT_SJ::OnStraightAnchorClick(ui::Control*, void*) { canvas.RunCommand(&CmdStraightAnchor, true); }

void Form_LT_SJ::OnFlightTypeChosen(ui::Control*, void* args) {
    // Written here, on the window's thread, before the command that reads it starts.
    chosenFlightType = ToolDropDown::CommandId(args);
    canvas.RunCommand(&CmdFlightType, false);
}

void Form_LT_SJ::OnMeasureClick(ui::Control*, void*) { canvas.RunCommand(&CmdMeasure, true); }

void Form_LT_SJ::EditSection(CShape_LT_Duan* picked) {
    ++canvas.modifiedCount;
    canvas.BeginRecord();
    const CMirvale_SP* stair = ReadStair();
    if (picked != nullptr && picked->assembly.flight && stair != nullptr) {
        // Recorded now although nothing changes yet: the section is written later, when the
        // section editor commits, and that step touches no record of this canvas.
        canvas.RecordModify(picked);
        const int width = picked->FlightIndex() % 2 == 0 ? stair->width1 : stair->width2;
        // The editor keeps a raw pointer, and this check tells it whether the pointer still
        // belongs to a flight on the canvas. It only compares addresses and never dereferences f,
        // which may already be gone.
        SectionEditor().SetFlight(picked->assembly.flight.get(), width, [this](const MirvaleData_AT* f) {
            for (CShape_LT_Duan* shape : canvas.Flights())
                if (shape->assembly.flight.get() == f) return true;
            return false;
        });
        // Posted instead of shown directly, so this method returns and its record is closed before
        // the message loop opens the editor. Without a window the flight is handed over but
        // nothing is shown.
        if (Hwnd() != nullptr) PostMessageW(Hwnd(), kShowSectionEditor, 1, 0);
    }
    canvas.EndRecord();
    canvas.Redraw();
}

LRESULT Form_LT_SJ::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == kShowSectionEditor && wParam == 1) {
        SectionEditor().ShowModeless(Hwnd());
        return 1;
    }
    return Form::WndProc(message, wParam, lParam);
}

void Form_LT_SJ::OnSectionClick(ui::Control*, void*) { canvas.RunCommand(&CmdSection, true); }

} // namespace mirvale
