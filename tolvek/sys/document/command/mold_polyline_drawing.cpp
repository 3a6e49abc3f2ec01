// The drawing command of the formwork form: formwork polylines drawn as rectangles or
// polygons, named from the form's running name, with the surface formula of the faces that
// count; and the sizes typed at its prompts.
#include <algorithm>
#include <cwchar>
#include <string>
#include <string_view>
#include <vector>

#include "platform/windows.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/command/mold_polyline_form.h"
#include "tolvek/sys/document/jig/draw_jig.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/color.h"
#include "tolvek/sys/formwork/typed_mold_size.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

namespace {

// The prompt texts are kept within a buffer of this many characters.
constexpr std::size_t kPromptChars = 255;
// A point within this distance of the start closes a polygon of three or more points.
constexpr double kCloseDistanceSquared = 100.0;

bool IsDigit(wchar_t c) {
    return c >= L'0' && c <= L'9';
}

// The number at `at` (digits, then a point and digits), which must start with a digit, as a
// size in metres; `at` moves past it. False, `at` unmoved, when no digit comes first.
bool ReadSize(std::wstring_view text, std::size_t& at, double& metres) {
    std::size_t end = at;
    while (end < text.size() && IsDigit(text[end])) ++end;
    if (end == at) return false;
    if (end < text.size() && text[end] == L'.') {
        ++end;
        while (end < text.size() && IsDigit(text[end])) ++end;
    }
    const std::wstring number(text.substr(at, end - at));
    metres = MoldSizeMetres(std::wcstod(number.c_str(), nullptr));
    at = end;
    return true;
}

void SkipSpaces(std::wstring_view text, std::size_t& at) {
    while (at < text.size() && text[at] == L' ') ++at;
}

// The point picked, in plan.
Point2d PickedPoint(const PromptPointResult& answer) {
    Point3d p;
    answer.GetPoint(p);
    return Point2d(p.x, p.y);
}

std::wstring SizePrompt(const wchar_t* head, double width, double height) {
    // A typed value may be of any size: the digits are printed in full and only the shown
    // text is cut.
    wchar_t w[400];
    wchar_t h[400];
    std::swprintf(w, sizeof w / sizeof w[0], L"%.*f", 2, width);
    std::swprintf(h, sizeof h / sizeof h[0], L"%.*f", 2, height);
    std::wstring text = std::wstring(head) + L"[宽" + w + L"][高" + h + L"]";
    if (text.size() >= kPromptChars) text.resize(kPromptChars - 1);
    return text;
}

// What a run takes from the form when it starts (on the UI thread, which writes the form's
// values): its width and height, which only sizes typed at its prompts change, and the way
// of drawing.
struct RunValues {
    double width = 0.0;  // metres
    double height = 0.0; // metres
    bool rectangle = false;
};

LRESULT ReadRunValues(LPARAM argument) {
    auto* values = reinterpret_cast<RunValues*>(argument);
    values->width = MoldPolylineForm::RememberedWidth / 1000.0;
    values->height = MoldPolylineForm::RememberedHeight / 1000.0;
    values->rectangle = MoldPolylineForm::RectangleMode;
    return 0;
}

// The name request to the open form (on the UI thread, which owns the form's window): out
// receives the next name and the marks "+" count; a null out counts the marks "++".
void AskFormForName(ui::String* out) {
    HWND form = MoldPolylineForm::OpenWindow;
    if (!form || !IsWindow(form)) return;
    NMHDR header{};
    header.hwndFrom = form;
    header.idFrom = reinterpret_cast<UINT_PTR>(out);
    header.code = MoldPolylineForm::kNameNotify;
    SendMessageW(form, WM_NOTIFY, header.idFrom, reinterpret_cast<LPARAM>(&header));
}

LRESULT CountRunNames(LPARAM) {
    AskFormForName(nullptr);
    return 0;
}

// What each polyline takes from the form as it is made: the user may change the open form
// between two polylines of a run.
struct PolylineValues {
    ui::String name;
    std::wstring material;
    int faces = 0;
};

LRESULT ReadPolylineValues(LPARAM argument) {
    auto* values = reinterpret_cast<PolylineValues*>(argument);
    AskFormForName(&values->name);
    values->material = MoldPolylineForm::RememberedMaterial;
    values->faces = MoldPolylineForm::FaceFlags;
    return 0;
}

// The surface formula of the faces that count, from the polyline's own width and height.
std::wstring SurfaceFormula(const ZrMoldPolyline& polyline, int faces) {
    const bool bottom = (faces & MoldPolylineForm::kFaceBottom) != 0;
    const bool top = (faces & MoldPolylineForm::kFaceTop) != 0;
    const bool sides = (faces & MoldPolylineForm::kFaceSides) != 0;
    const bool high = polyline.Height() > 0;
    std::wstring formula;
    if (polyline.Width() > 0) {
        if (bottom && top)
            formula = L"W*L*2";
        else if (bottom || top)
            formula = L"W*L";
        if (high && sides) formula += formula.empty() ? L"L*H*2" : L"+L*H*2";
    } else {
        if (polyline.IsClosed() && polyline.Area() != 0.0) {
            if (bottom && top)
                formula = L"S*2";
            else if (bottom || top)
                formula = L"S";
        }
        if (high && sides) formula += formula.empty() ? L"L*H" : L"+L*H";
    }
    return formula;
}

} // namespace

bool MoldPolylineForm::ParseSizeText(const wchar_t* typed, double& width, double& height) {
    if (!typed) return false;
    const std::wstring folded = MoldSizeText(typed);
    const std::wstring_view text(folded);
    // "W300" or "h0.5": the number after the letter; what follows it is not read.
    const wchar_t letter = text.empty() ? 0 : text[0];
    std::size_t at = 1;
    if ((letter == L'W' || letter == L'w' || letter == L'H' || letter == L'h') && text.size() > 1 &&
        IsDigit(text[1])) {
        ReadSize(text, at, letter == L'W' || letter == L'w' ? width : height);
        return true;
    }
    // "300*600", "300 x 600": the width, then the height; both or neither taken.
    at = 0;
    double first = 0.0;
    double second = 0.0;
    if (!ReadSize(text, at, first)) return false;
    SkipSpaces(text, at);
    if (at == text.size() || (text[at] != L'*' && text[at] != L'x' && text[at] != L'X')) return false;
    ++at;
    SkipSpaces(text, at);
    if (!ReadSize(text, at, second)) return false;
    width = first;
    height = second;
    return true;
}

void MoldPolylineForm::DrawMoldPolyline() {
    // The fixed points and the moving point, red, as wide as half the form's width as it is
    // now (the jig draws on the UI thread, where the form changes it).
    class myJig final : public DrawJig {
    public:
        bool GetBasePoint(Point3d& out) override {
            if (points.size() < 2) return false;
            const Point2d& p = points[points.size() - 2];
            out = Point3d(p.x, p.y, 0.0);
            return true;
        }
        bool GetSecondBasePoint(Point3d& out) override {
            if (points.size() < 4) return false;
            out = Point3d(points.front().x, points.front().y, 0.0);
            return true;
        }
        void Draw(const JigCursor& cursor, WorldDraw* draw) override {
            if (points.empty()) return;
            points.back() = Point2d(cursor.point.x, cursor.point.y);
            if (!draw) return;
            draw->SetColor(255, 0, 0);
            const int width = MoldPolylineForm::RememberedWidth;
            const double lineWidth = width > 7 ? width / 2 : 4;
            if (rectangle && points.size() == 2) {
                const Bound2d box(points[0], points[1]);
                const Point2d corners[4] = {box.min, Point2d(box.max.x, box.min.y), box.max,
                                            Point2d(box.min.x, box.max.y)};
                draw->DrawPolyline(corners, 4, lineWidth, true);
            } else {
                draw->DrawPolyline(points.data(), static_cast<int>(points.size()), lineWidth, false);
            }
        }
        std::vector<Point2d> points;
        bool rectangle = false;
    };

    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    RunValues run;
    editor.RunOnUiThread(&ReadRunValues, reinterpret_cast<LPARAM>(&run));
    // The run's own width and height: a typed size changes them, not the form's.
    double width = run.width;
    double height = run.height;
    myJig jig;
    jig.rectangle = run.rectangle;
    int made = 0;

    for (;;) {
        PromptPointResult first;
        editor.GetPointPlain(first, SizePrompt(L"指定起点", width, height).c_str());
        // Every typed text sizes the run.
        if (first.Status() == 2) {
            ParseSizeText(first.TypedText().c_str(), width, height);
            continue;
        }
        if (first.Status() != 1) break;
        const Point2d start = PickedPoint(first);
        jig.points = {start, start};
        bool closed = false;
        for (;;) {
            PromptPointResult next;
            editor.GetPoint(next, SizePrompt(L"指定下一点", width, height).c_str(), &jig);
            if (next.Status() == 2) {
                const std::wstring typed = next.TypedText();
                if (typed == L"C" || typed == L"c") {
                    closed = true;
                    break;
                }
                ParseSizeText(typed.c_str(), width, height);
                continue;
            }
            if (next.Status() != 1) break;
            const Point2d p = PickedPoint(next);
            if (jig.rectangle && jig.points.size() == 2) {
                const Bound2d box(start, p);
                const Point2d corner(box.min.x, box.max.y);
                jig.points = {box.min, Point2d(box.max.x, box.min.y), box.max, corner, corner};
                closed = true;
                break;
            }
            if (jig.points.size() > 3 && p.Subtract(start).LengthSquared() <= kCloseDistanceSquared) {
                closed = true;
                break;
            }
            jig.points.back() = p;
            jig.points.push_back(p);
        }
        if (jig.points.size() < 3) continue;

        PolylineValues form;
        editor.RunOnUiThread(&ReadPolylineValues, reinterpret_cast<LPARAM>(&form));
        std::vector<Point2d> outline(jig.points.begin(), jig.points.end() - 1);
        ZrMoldPolyline polyline(outline.data(), static_cast<int>(outline.size()), 0, closed);
        polyline.SetName(form.name.c_str());
        polyline.SetMaterial(form.material.c_str());
        polyline.SetHeight(height);
        polyline.SetWidth(width);
        const std::wstring formula = SurfaceFormula(polyline, form.faces);
        polyline.SetAreaFormula(formula.c_str(), -1);
        polyline.SetColor(Color::FromRgb(255, 0, 0));

        TransactionScope transaction(c.Database());
        InBlockTable* floor = c.OpenCurrentFloor(*transaction.Get());
        c.AddToFloor(*transaction.Get(), *floor, polyline);
        transaction.Commit();
        ++made;
    }
    if (made > 0) editor.RunOnUiThread(&CountRunNames, 0);
}

} // namespace sys
