/*
 * Runs the canvas commands that place bar rows and corner bars, set hooks and bends, extend,
 * delete and measure. They ask for points and shapes through Prompts(), where 0 means the user
 * left, 1 a pick and 2 a typed text, and take typed text as a setting or a length. Those that edit
 * then change the canvas on its thread inside an undo record. BarCommandValues carries the last
 * bar notation, hook text and extension length from one run to the next, and the preview reads it
 * too, so a typed change shows at the next draw.
 */
#include "plugins/durvane/forms/erci_bar_commands.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cwchar>
#include <numbers>
#include <regex>

#include "platform/windows.h"
#include "plugins/durvane/common/count_notation_parsers.h"
#include "plugins/durvane/forms/form_erci_qqg.h"
#include "plugins/durvane/secondarywall/erci_ggq_quick.h"
#include "tolvek/sys/plugin/rebar_count_spec.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/fill_polygon.h"
#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/quickcanvas/quick_aligned_dimension.h"
#include "tolvek/ui/text/expression_evaluator.h"

namespace durvane {

namespace {

constexpr int kPreviewColour = 0xFF0000;
constexpr int kRangeColour = 0xFFFFFF;
constexpr double kLabelHeight = 50.0;
// Rows and layout ranges shorter than 100 mm are dropped.
constexpr double kShortestSquared = 10000.0;
// Typed arrow keys arrive as one character.
constexpr wchar_t kArrowUp = 24, kArrowDown = 25, kArrowRight = 26, kArrowLeft = 27;

// The installed prompts are looked up at each call, but a command that stores the reference keeps
// the same prompts for its whole run.
ErciCommandPrompts& Prompts() {
    static ErciCommandPrompts canvasOwn;
    ErciCommandPrompts* installed = InstalledErciPrompts();
    return installed != nullptr ? *installed : canvasOwn;
}

// Gives null for a null canvas or one of another class; the commands then return without asking
// anything.
ErciGGQ_Quick* Canvas(sys::QuickDraw* quick) {
    return dynamic_cast<ErciGGQ_Quick*>(quick);
}

// Expects digits only, as the patterns below capture them. The limit is applied after each digit,
// so the 64-bit product cannot overflow however long the text is: 99999999999 becomes 2147483647.
std::int32_t HeldNumber(const std::wstring& digits) {
    std::int64_t value = 0;
    for (wchar_t c : digits)
        value = std::min<std::int64_t>(value * 10 + (c - L'0'), INT32_MAX);
    return static_cast<std::int32_t>(value);
}

std::wstring SpecText(const sys::RebarSpacingSpec& spec) {
    wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity] = {};
    spec.Format(buffer, true);
    return buffer;
}

std::wstring CountText(std::int32_t count, const sys::RebarSpacingSpec& spec) {
    wchar_t grade[sys::GradeDiameter::kFormatCapacity] = {};
    spec.Spec().Format(grade, true);
    return std::to_wstring(count) + grade;
}

// The row end nearer the pick point: true for the start (strictly nearer), false for the end.
bool NearerStart(const ErCiXYJ& row, const sys::Point2d& pick) {
    sys::Point2d a, b;
    row.EndPoints(a, b);
    return pick.Subtract(a).LengthSquared() < pick.Subtract(b).LengthSquared();
}

ErciXYJ_Shape* PlacedRow(sys::QuickDraw::IShape* shape) {
    auto* row = dynamic_cast<ErciXYJ_Shape*>(shape);
    return row != nullptr && row->ShapeKind() == 0 ? row : nullptr;
}

// A new bar row on the canvas, one undo record (on the canvas's thread).
void AddRow(ErciGGQ_Quick& canvas, const ErCiXYJ& row) {
    canvas.RunOnCanvasThread([&] {
        // The new shape and the raised modify count lie between BeginRecord and EndRecord, so one
        // undo takes back the whole row.
        canvas.BeginRecord();
        ++canvas.modifyCount;
        auto shape = std::make_unique<ErciXYJ_Shape>(&canvas);
        shape->row = row;
        canvas.AddShape(shape.release());
        canvas.EndRecord();
        canvas.Redraw();
    });
}

// One recorded change of a row (on the canvas's thread).
template <class Change> void ChangeRow(ErciGGQ_Quick& canvas, ErciXYJ_Shape& row, Change change) {
    canvas.RunOnCanvasThread([&] {
        canvas.BeginRecord();
        // Must come before the change: the record needs the row as it was, or an undo would have
        // nothing older to bring back.
        canvas.RecordModify(&row);
        ++canvas.modifyCount;
        change(row.row);
        canvas.EndRecord();
        canvas.Redraw();
    });
}

// Halves go away from zero, so 2.5 gives 3 and -2.5 gives -3, and a hook's length does not depend
// on its sign.
double Round(double v) {
    return v < 0 ? -std::floor(-v + 0.5) : std::floor(v + 0.5);
}

// Zero counts as positive; the callers below test for 0 before they ask for a sign.
int Sign(std::int32_t v) {
    return v < 0 ? -1 : 1;
}

bool IsArrow(wchar_t c) {
    return c == kArrowUp || c == kArrowDown || c == kArrowRight || c == kArrowLeft;
}

} // namespace

// One instance serves the commands and the preview, so what is typed in one run is the starting
// value of the next.
ErciBarCommandValues& BarCommandValues() {
    static ErciBarCommandValues values;
    return values;
}

// Returns the pointer by reference: assigning to it installs other prompts, and assigning null
// brings back the canvas's own. The pointer is not owned, so the object must outlive each command
// that uses it.
ErciCommandPrompts*& InstalledErciPrompts() {
    static ErciCommandPrompts* installed = nullptr;
    return installed;
}

int AskErciPoint(ErciCommandPrompts& ask, sys::QuickDraw& canvas, const wchar_t* prompt,
                 sys::QuickDraw::DrawJig* jig, sys::Point2d* out, std::wstring* text) {
    std::wstring typed;
    const int status = jig != nullptr ? ask.GetPointWithJig(canvas, prompt, jig, out, &typed)
                                      : ask.GetPoint(canvas, prompt, out, &typed);
    // The caller's text changes only for a typed answer; after a pick or a cancel it still holds
    // what it held before the call.
    if (status == 2 && text != nullptr) *text = typed;
    return status;
}

// True only when all three answers are points. A typed text ends the sequence as a cancel does,
// and the points given so far stay written.
bool AskAlignedDimension(ErciCommandPrompts& ask, sys::QuickDraw& canvas, sys::Point2d* first,
                         sys::Point2d* second, sys::Point2d* third) {
    if (AskErciPoint(ask, canvas, L"指定第1点", nullptr, first) != 1) return false;
    std::wstring typed;
    if (ask.GetPointWithBase(canvas, L"指定第2点", *first, second, &typed) != 1) return false;
    sys::QuickAlignedDimensionJig jig(*first, *second);
    return AskErciPoint(ask, canvas, L"指定第3点", &jig, third) == 1;
}

// The prompts from here on pass straight to the canvas. The commands call them through Prompts()
// and not on the canvas, so that an installed object can answer in their place.
int ErciCommandPrompts::GetPoint(sys::QuickDraw& canvas, const wchar_t* prompt, sys::Point2d* out,
                                 std::wstring* text) {
    return canvas.GetPoint(prompt, out, text);
}
int ErciCommandPrompts::GetPointWithBase(sys::QuickDraw& canvas, const wchar_t* prompt,
                                         const sys::Point2d& base, sys::Point2d* out, std::wstring* text) {
    return canvas.GetPointWithBase(prompt, base, out, text);
}
int ErciCommandPrompts::GetPointWithJig(sys::QuickDraw& canvas, const wchar_t* prompt,
                                        sys::QuickDraw::DrawJig* jig, sys::Point2d* out, std::wstring* text) {
    return canvas.GetPointWithJig(prompt, jig, out, text);
}
int ErciCommandPrompts::GetShape(sys::QuickDraw& canvas, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                                 sys::QuickDraw::IShape** out, sys::Point2d* point, std::wstring* text) {
    return canvas.GetShape(prompt, filter, out, point, text);
}
int ErciCommandPrompts::GetShapes(sys::QuickDraw& canvas, const wchar_t* prompt, sys::QuickDraw::Filter filter,
                                  std::vector<sys::QuickDraw::IShape*>* out, std::wstring* text, sys::Bound2d* box) {
    return canvas.GetShapes(prompt, filter, out, text, box);
}
sys::QuickDraw::IShape* ErciCommandPrompts::ShapeAt(sys::QuickDraw& canvas, const sys::Point2d& point,
                                                    sys::QuickDraw::Filter filter) {
    return canvas.ShapeAt(point, filter);
}
void ErciCommandPrompts::GetSelection(sys::QuickDraw& canvas, sys::QuickDraw::Filter filter,
                                      std::vector<sys::QuickDraw::IShape*>* out) {
    canvas.GetShapes(nullptr, filter, out, nullptr, nullptr);
}

bool IsPlacedRowShape(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<ErciGGQ_Shape*>(shape);
    return s != nullptr && s->ShapeKind() == 0;
}

// Wider than IsPlacedRowShape by kind 1: deletion accepts both kinds, while the hook, bend and
// extension commands need a row and take kind 0 only.
bool IsEditableShape(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<ErciGGQ_Shape*>(shape);
    return s != nullptr && (s->ShapeKind() == 0 || s->ShapeKind() == 1);
}

// ---- the preview ----

const sys::Point2d* CFZJin_Jig::BasePoint() {
    // Points into the jig itself, so when a command moves start or layoutStart the base moves
    // along. The fixed row and the corner bar have no base.
    if (mode == 0) return &start;
    if (mode == 1) return &layoutStart;
    return nullptr;
}

// A count other than 0 shows the number and the bar; 0 means spacing mode and shows the spacing
// notation.
std::wstring CFZJin_Jig::PromptSuffix() const {
    const ErciBarCommandValues& v = BarCommandValues();
    const std::int32_t count = mode == 3 ? v.cornerBarCount : v.barRowCount;
    const sys::RebarSpacingSpec& spec = mode == 3 ? v.cornerBarSpec : v.barRowSpec;
    return count != 0 ? CountText(count, spec) : SpecText(spec);
}

void CFZJin_Jig::CornerEnds(sys::Point2d& first, sys::Point2d& second) const {
    // The corner bar is one straight bar at 45 degrees, and its legs are the parts on either side
    // of start. With start at (0, 0), both legs 300 and turn 1, the ends are about (212, 212) and
    // (-212, -212); turn -1 mirrors them to (-212, 212) and (212, -212).
    const sys::Point2d v(turn * 0.707, 0.707);
    first = start.Add(v.Multiply(legB));
    second = start.Subtract(v.Multiply(legA));
}

void CFZJin_Jig::DrawLabels(sys::QuickDraw::IRender* r, const sys::Point2d& first,
                            const sys::Point2d& second) const {
    const sys::Point2d d = second.Subtract(first).Normalized();
    sys::Point2d p = d.Perpendicular();
    double a = d.Angle();
    // Keeps the labels from standing on their heads. A row drawn leftwards has the angle pi, so
    // the text turns by another pi and the perpendicular is negated to keep each label on its
    // side. The small margin makes a row drawn straight down turn and one drawn straight up stay,
    // so both read the same way.
    if (a < -std::numbers::pi / 2 + 0.0001 || a > std::numbers::pi / 2 + 0.0001) {
        p = p.Negated();
        a += std::numbers::pi;
    }
    const sys::Point2d m = sys::Point2d::MidPoint(first, second);
    auto text = [&](const std::wstring& t, const sys::Point2d& at, int alignment) {
        r->DrawText(t.c_str(), static_cast<int>(t.size()), at, kLabelHeight, a, alignment, 1.0);
    };
    text(PromptSuffix(), m.Subtract(p.Multiply(15)), 9);
    // Adding 0.5 before the cut rounds the length to the nearest whole number: 1234.6 shows as
    // 1235.
    text(std::to_wstring(static_cast<int>(second.Subtract(first).Length() + 0.5)), m.Add(p.Multiply(15)), 1);
    const ErciBarCommandValues& v = BarCommandValues();
    const std::int32_t count = mode == 3 ? v.cornerBarCount : v.barRowCount;
    const sys::RebarSpacingSpec& spec = mode == 3 ? v.cornerBarSpec : v.barRowSpec;
    std::wstring noted = note;
    // Only spacing mode adds the spacing to the note; with a count the number already stands in
    // the label above.
    if (count == 0) noted += L"@" + std::to_wstring(spec.Spacing());
    text(noted, m.Subtract(p.Multiply(75)), 9);
}

void CFZJin_Jig::Draw(sys::QuickDraw::IRender* r, const sys::Point2d& cursorWorld, const POINT&) {
    // The preview row is a hookless bar band 12 wide with its outline.
    auto band = [&](const sys::Point2d& a, const sys::Point2d& b) {
        r->SetColor(kPreviewColour);
        const sys::PolyVertex line[2] = {sys::PolyVertex(a), sys::PolyVertex(b)};
        sys::FillPolygon(r, line, 2, 0, 0, 5.0, 12.0, true);
        DrawLabels(r, a, b);
    };
    switch (mode) {
    case 0:
        band(start, cursorWorld);
        // Kept for the command: a typed length comes without a point, and its direction is taken
        // from where the cursor last was.
        cursor = cursorWorld;
        break;
    case 1:
        band(start, end);
        r->SetColor(kRangeColour);
        r->DrawLine(layoutStart, cursorWorld);
        cursor = cursorWorld;
        break;
    case 2:
        band(start, end);
        cursor = cursorWorld;
        break;
    default: {
        // In this mode the bar's middle follows the cursor, so start itself moves and the ends are
        // worked out anew at each draw.
        start = cursorWorld;
        sys::Point2d e1, e2;
        CornerEnds(e1, e2);
        band(e1, e2);
        break;
    }
    }
}

// ---- the commands ----

void CmdPlaceBarRow(sys::QuickDraw* quick) {
    // Asks in turn for the start, the end and, in spacing mode, the layout range, and adds the row
    // only after the last answer. Leaving at any prompt places nothing, but a notation typed
    // before that stays in the command values.
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    Form_ErciQQG& form = *canvas->form;
    ErciCommandPrompts& ask = Prompts();
    ErciBarCommandValues& v = BarCommandValues();
    // The form's boxes are read, and its message shown, on the form's thread.
    std::uint8_t layers = 0;
    CFZJin_Jig jig;
    // The mask is tested right after this call, so the command relies on the lambda having run by
    // the time the call returns.
    canvas->RunOnCanvasThread([&] {
        layers = form.LayerMask();
        if (layers == 0)
            Form_ErciQQG::Messages()(form.Hwnd(), L"没有指定钢筋排数", L"无法放置", MB_ICONWARNING);
        else if (form.noteCombo != nullptr)
            jig.note = form.noteCombo->Text().substr(0, 19);
    });
    if (layers == 0) return;

    sys::Point2d start;
    for (;;) {
        std::wstring typed;
        const std::wstring prompt = L"指定钢筋起点" + jig.PromptSuffix();
        const int answer = AskErciPoint(ask, *canvas, prompt.c_str(), nullptr, &start, &typed);
        if (answer == 0) return;
        if (answer == 1) break;
        // A typed text replaces count and notation together, so an old count cannot survive beside
        // a new spacing. The loop then asks again with the new notation in the prompt.
        v.barRowCount = 0;
        v.barRowSpec = sys::RebarSpacingSpec();
        // The text is tried as a spacing notation first; only when that fails is it read as a
        // count and a bar.
        v.barRowSpec.AssignText(typed.c_str());
        if (!v.barRowSpec.IsValid()) {
            // The count before the first grade letter, the bar from it on: "C12" stays in
            // spacing mode with no spacing, "3xC14" is three C14.
            v.barRowSpec = sys::RebarSpacingSpec();
            std::wstring text = typed;
            int count = 0;
            sys::GradeDiameter spec;
            ParseCountAndGradeDiameter(text, count, spec);
            // A count below 0 would lay no bars yet draw one: spacing mode, as for 0.
            v.barRowCount = std::max(count, 0);
            if (spec.IsValid()) v.barRowSpec.SetSpec(spec.grade, spec.Diameter());
        }
    }

    jig.start = start;
    sys::Point2d end = start;
    // "a,b" here is the row's reach behind and ahead of the start, not a point.
    for (;;) {
        std::wstring typed;
        const int answer =
            ask.GetPointWithJig(*canvas, (L"指定钢筋终点" + jig.PromptSuffix()).c_str(), &jig, &end, &typed);
        if (answer == 0) return;
        if (answer != 2) break;
        const sys::Point2d dir = jig.cursor.Subtract(start).Normalized();
        static const std::wregex pair(L"(\\d+),(\\d+)");
        std::wsmatch m;
        if (std::regex_match(typed, m, pair)) {
            const std::int32_t a = HeldNumber(m[1].str()), b = HeldNumber(m[2].str());
            if (a != 0 && b != 1) {
                // The end is set before the start moves, because both reaches are measured from
                // the picked start. "300,2000" with the cursor to the right puts the end 2000 to
                // the right and the start 300 to the left, a row 2300 long.
                end = start.Add(dir.Multiply(b));
                start = start.Subtract(dir.Multiply(a));
                jig.start = start;
            }
            break;
        }
        // Any other text: its leading number, when not 0, is the row's length along the cursor's
        // side, behind the start when it is negative.
        if (const std::int32_t n = sys::ReadImeLeadingInt32(typed); n != 0) end = start.Add(dir.Multiply(n));
        break;
    }
    // A typed text that gives no end leaves the end on the start: too short, nothing placed.
    if (end.Subtract(start).LengthSquared() < kShortestSquared) return;
    jig.end = end;
    // The row is final from here, so the preview draws it between its two ends and the cursor no
    // longer stretches it.
    jig.mode = 2;

    // With a count no range is asked for, and both layout points stay on the row's start.
    sys::Point2d layoutStart = start, layoutEnd = start;
    if (v.barRowCount == 0) {
        std::wstring typed;
        const int first =
            AskErciPoint(ask, *canvas, L"指定布置起点", &jig, &layoutStart, &typed);
        if (first == 0) return;
        // A typed text that is no point: the layout starts where the row does.
        if (first == 2) layoutStart = start;
        jig.layoutStart = layoutStart;
        jig.mode = 1;
        layoutEnd = layoutStart;
        for (;;) {
            typed.clear();
            const int second =
                AskErciPoint(ask, *canvas, L"指定布置终点", &jig, &layoutEnd, &typed);
            if (second == 0) return;
            if (second != 2) break;
            // The number is a distance from the layout start towards the cursor: 1500 goes 1500
            // that way, -1500 the opposite way.
            if (const std::int32_t n = sys::ReadImeLeadingInt32(typed); n != 0)
                layoutEnd = layoutStart.Add(jig.cursor.Subtract(layoutStart).Normalized().Multiply(n));
            break;
        }
        // The comparison is strict, so a range of exactly 100 is kept: its square is 10000, which
        // is not below the limit.
        if (layoutEnd.Subtract(layoutStart).LengthSquared() < kShortestSquared) return;
    }

    ErCiXYJ row;
    row.FromPoints(start, end, layoutStart, layoutEnd, layers);
    row.count = v.barRowCount;
    row.spacing = v.barRowSpec;
    row.owner = form.wall;
    row.pattern = jig.note + L"[@]";
    AddRow(*canvas, row);
}

void CmdPlaceCornerBar(sys::QuickDraw* quick) {
    // Repeats one prompt until a point is picked. Each typed text before that changes the bar, its
    // legs or its slope, and the preview takes the change over at once.
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr || canvas->form == nullptr) return;
    ErciCommandPrompts& ask = Prompts();
    ErciBarCommandValues& v = BarCommandValues();
    CFZJin_Jig jig;
    jig.mode = 3;
    jig.note = L"角筋";
    sys::Point2d at;
    for (;;) {
        std::wstring typed;
        const int answer =
            ask.GetPointWithJig(*canvas, (L"指定钢筋中点" + jig.PromptSuffix()).c_str(), &jig, &at, &typed);
        if (answer == 0) return;
        if (answer == 1) break;
        // "a,b" here is the two legs, not a point.
        static const std::wregex legs(L"(\\d+)[+,](\\d+)");
        std::wsmatch m;
        // The bar notation is tried before the lengths, because a text such as "2C14" also begins
        // with a number and would otherwise be taken for a length.
        if (sys::RebarCountSpec::FromText(typed.c_str()).IsValid()) {
            std::wstring text = typed;
            int count = v.cornerBarCount;
            sys::GradeDiameter spec;
            // count starts with the present value, so a text from which no count is read leaves
            // the number of bars as it is.
            ParseCountAndGradeDiameter(text, count, spec);
            // A corner bar of no bars is none: the count before the letter is taken above 0.
            if (count > 0) v.cornerBarCount = count;
            if (spec.IsValid()) v.cornerBarSpec.SetSpec(spec.grade, spec.Diameter());
        } else if (typed.size() != 1) {
            if (std::regex_search(typed, m, legs)) {
                // "300,500" makes legA 300 and legB 500; "300+500" does the same.
                jig.legA = HeldNumber(m[1].str());
                jig.legB = HeldNumber(m[2].str());
            } else if (const std::int32_t n = sys::ReadImeLeadingInt32(typed); n != 0) {
                // A single number is the whole length, shared by the two legs: 1000 gives 500
                // each. The division drops a remainder, so 1001 gives 500 each as well.
                jig.legA = jig.legB = n / 2;
            }
        } else if (IsArrow(typed[0])) {
            // One character is an arrow key or nothing, never a length.
            jig.turn = -jig.turn;
        }
    }
    jig.start = at;
    sys::Point2d e1, e2;
    // The same computation as in the preview, so the bar is placed where it was last drawn around
    // the picked point.
    jig.CornerEnds(e1, e2);
    ErCiXYJ row;
    std::uint8_t layers = 0;
    canvas->RunOnCanvasThread([&] { layers = canvas->form->LayerMask(); });
    // The layout range has no length, as both its points are the first end; the count set below
    // says how many bars there are.
    row.FromPoints(e1, e2, e1, e1, layers);
    row.count = v.cornerBarCount;
    row.spacing = v.cornerBarSpec;
    row.owner = canvas->form->wall;
    row.pattern = L"角筋[@]";
    AddRow(*canvas, row);
}

void CmdSetEndHook(sys::QuickDraw* quick) {
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    static constexpr const wchar_t* kPrompts[4] = {L"指定箍筋的弯钩<135度勾>", L"指定箍筋的弯钩<180度勾>",
                                                   L"指定箍筋的弯钩<90度勾>", L"指定箍筋的弯钩<无勾>"};
    // Runs parallel to kPrompts, so the two must keep the same order: choice 0 asks for the
    // 135-degree hook and stores 2, choice 3 asks for none and stores 0.
    static constexpr std::uint8_t kKinds[4] = {2, 3, 1, 0};
    const std::int32_t choice = BarCommandValues().endHookChoice;
    if (choice < 0 || choice > 3) return;
    for (;;) {
        sys::QuickDraw::IShape* picked = nullptr;
        sys::Point2d at;
        const int answer =
            Prompts().GetShape(*canvas, kPrompts[choice], IsPlacedRowShape, &picked, &at, nullptr);
        // Anything but a pick ends the command, a typed text too. Until then each pick is an undo
        // record of its own.
        if (answer != 1) return;
        if (ErciXYJ_Shape* row = PlacedRow(picked))
            ChangeRow(*canvas, *row,
                      [&](ErCiXYJ& r) { (NearerStart(r, at) ? r.startHook : r.endHook) = kKinds[choice]; });
    }
}

// Reads one or two lengths, which may be written in terms of the bar diameter d. "5d,10d" is split
// into "5d" and "10d"; a text with a single number in it is evaluated whole. False means that an
// expression gave no usable number, and values may then already hold the first result.
bool ParseHookText(const std::wstring& text, double d, std::vector<std::int32_t>& values) {
    values.clear();
    static const std::wregex number(L"(-?\\d+(\\.\\d+)?)");
    std::vector<std::pair<std::size_t, std::size_t>> found; // position, length
    auto from = text.cbegin();
    std::wsmatch m;
    // The search stops at two numbers; whatever follows the second one stays part of the second
    // expression.
    while (found.size() < 2 && std::regex_search(from, text.cend(), m, number)) {
        found.emplace_back(static_cast<std::size_t>(m[0].first - text.cbegin()),
                           static_cast<std::size_t>(m.length(0)));
        from = m[0].second;
    }
    std::vector<std::wstring> expressions;
    if (found.size() == 2) {
        // Split after the first number, wherever it stands: cut at its length alone, a text
        // that does not begin with it ("L10d,5d") would lose its own digits to the second.
        std::size_t k = found[0].first + found[0].second;
        if (k < text.size() && text[k] == L'd') ++k;
        expressions.push_back(text.substr(0, k));
        // Skips one separator, but not a minus sign or a digit, which belong to the second number:
        // "5d-3d" gives "5d" and "-3d", not a difference.
        if (k < text.size() && text[k] != L'-' && !(text[k] >= L'0' && text[k] <= L'9')) ++k;
        expressions.push_back(k < text.size() ? text.substr(k) : std::wstring());
    } else {
        expressions.push_back(text);
    }
    sys::ExpressionVariables variables;
    sys::SetExpressionVariable(variables, "d", d);
    for (const std::wstring& e : expressions) {
        const double value = sys::EvaluateExpression(variables, e.c_str(), &sys::ExpressionBuiltinFunction);
        // The range is tested before the cast, since casting a double that does not fit into 32
        // bits is undefined. It also rules out the smallest 32-bit value, so std::abs on the
        // results cannot overflow.
        if (value == DBL_MAX || !std::isfinite(value) || std::fabs(value) > INT32_MAX) return false;
        values.push_back(static_cast<std::int32_t>(Round(value)));
    }
    return true;
}

void CmdSetHooks(sys::QuickDraw* quick) {
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    ErciBarCommandValues& v = BarCommandValues();
    for (;;) {
        sys::QuickDraw::IShape* picked = nullptr;
        sys::Point2d at;
        std::wstring typed = v.hookText;
        const int answer = Prompts().GetShape(*canvas, (L"选择钢筋" + v.hookText).c_str(), IsPlacedRowShape,
                                              &picked, &at, &typed);
        if (answer == 0) return;
        if (answer == 2) {
            // The new text is stored unchecked and shown in the next prompt; it is parsed only
            // when a row is picked.
            v.hookText = typed;
            continue;
        }
        ErciXYJ_Shape* row = PlacedRow(picked);
        if (row == nullptr) continue;
        std::vector<std::int32_t> values;
        // d is the picked row's own diameter without its fraction, so the same text can give
        // different lengths on different rows. A text that does not parse leaves the row alone and
        // the prompt returns.
        if (!ParseHookText(v.hookText, std::floor(row->row.spacing.Spec().Diameter()), values)) continue;
        std::vector<ErCiBend> startList, endList;
        if (values.size() == 2) {
            // The first bend turns the same way in both lists and the second the opposite way.
            // "100,-50" gives the start 90 degrees over 100 and -90 over 50, and the end 90 over
            // 100 and 90 over 50.
            const std::int32_t a = values[0], b = values[1];
            if (a != 0) {
                startList.push_back({Sign(a) * 90, std::abs(a)});
                endList.push_back({Sign(a) * 90, std::abs(a)});
            }
            if (b != 0) {
                startList.push_back({Sign(b) * 90, std::abs(b)});
                endList.push_back({-Sign(b) * 90, std::abs(b)});
            }
        } else if (!values.empty() && values[0] != 0) {
            // A single length makes one bend, the same in both lists. For 0 the lists stay empty,
            // and picking a row then clears the bends at the nearer end.
            startList.push_back({Sign(values[0]) * 90, std::abs(values[0])});
            endList = startList;
        }
        ChangeRow(*canvas, *row, [&](ErCiXYJ& r) {
            // Only the end nearer the pick receives its list; the other end keeps its bends.
            if (NearerStart(r, at))
                r.startBends = startList;
            else
                r.endBends = endList;
        });
    }
}

void CmdExtendBar(sys::QuickDraw* quick) {
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    ErciBarCommandValues& v = BarCommandValues();
    for (;;) {
        // The answer text starts as the remembered length, so a pick without typing extends by
        // that length again.
        std::wstring text = std::to_wstring(v.extendLength);
        sys::QuickDraw::IShape* picked = nullptr;
        sys::Point2d at;
        const int answer =
            Prompts().GetShape(*canvas, (L"选择钢筋" + text).c_str(), IsPlacedRowShape, &picked, &at, &text);
        if (answer == 0) return;
        // The text's leading number; 0 (or none) keeps the last one and picks nothing.
        const std::int32_t n = sys::ReadImeLeadingInt32(text);
        if (n == 0) continue;
        v.extendLength = n;
        // A typed number only changes the remembered length; the row is changed by a later pick.
        ErciXYJ_Shape* row = answer == 1 ? PlacedRow(picked) : nullptr;
        if (row == nullptr) continue;
        const std::int32_t length = v.extendLength;
        // Each end moves outwards along the row: a length of 300 lowers alongStart by 300 or
        // raises alongEnd by 300. A negative length shortens the bar at that end.
        ChangeRow(*canvas, *row, [&](ErCiXYJ& r) {
            if (NearerStart(r, at))
                r.alongStart -= length;
            else
                r.alongEnd += length;
        });
    }
}

void CmdDeleteShapes(sys::QuickDraw* quick) {
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> selected;
    // The selection is gathered before the work on the canvas's thread begins, and all its shapes
    // go in one record, so one undo brings them back together.
    Prompts().GetSelection(*canvas, IsEditableShape, &selected);
    canvas->RunOnCanvasThread([&] {
        canvas->BeginRecord();
        // With nothing selected the modify count stays as it is, so an empty deletion does not
        // count as a change.
        if (!selected.empty()) {
            ++canvas->modifyCount;
            for (sys::QuickDraw::IShape* shape : selected)
                canvas->RemoveShape(shape);
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void CmdMeasure(sys::QuickDraw* quick) {
    ErciGGQ_Quick* canvas = Canvas(quick);
    if (canvas == nullptr) return;
    sys::Point2d first, second, third;
    // The answer and the three points are dropped: the dimension is seen only as the preview while
    // the third point is asked for, and nothing is added to the canvas.
    AskAlignedDimension(Prompts(), *canvas, &first, &second, &third);
}

} // namespace durvane
