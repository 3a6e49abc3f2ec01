// The cap editor's tool-bar commands. They run on the canvas's command thread and prompt
// there; every change they make to the canvas is handed to the window's thread, which also
// draws the shapes, and is one undo record of the canvas that adds 1 to its edit counter.
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/editor/cap_editor_bar_building.h"
#include "plugins/pellimor/caps/editor/cap_editor_jigs.h"
#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "plugins/pellimor/rules/column_formulas.h"
#include "tolvek/sys/prompt/typed_leading_number.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {

namespace {

// Gives null when the canvas is of another kind; the commands below test for that and return
// before they prompt.
ZhuMao_Quick* CapCanvas(sys::QuickDraw* canvas) { return dynamic_cast<ZhuMao_Quick*>(canvas); }

// The change on the window's thread (here when the canvas has no window).
void OnUiThread(ZhuMao_Quick& canvas, const std::function<void()>& change) {
    // The changes passed in capture the command's local variables by reference, so this must not
    // return until the change has run. Handing it over without waiting would leave it reading
    // points and lists of a command that has already ended.
    if (Form_ZhuMao* form = canvas.Owner()) form->canvasHost.RunOnUiThread(change);
    else change();
}

// Accepts the kinds from kMainBar to kRadialBar as one range, so it depends on the order of those
// constants. The data shape's kind must stay outside the range, or the Delete key would remove it.
bool BarShapeFilter(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<ZhuMao_Shape*>(shape);
    return s != nullptr && s->Kind() >= ZhuMao_Shape::kMainBar && s->Kind() <= ZhuMao_Shape::kRadialBar;
}

bool RadialBarFilter(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<ZhuMao_Shape*>(shape);
    return s != nullptr && s->Kind() == ZhuMao_Shape::kRadialBar;
}

// The texts the hook commands give, kept while the module is loaded.
std::wstring& TopHookText() {
    // Returned by reference: HookCommand writes the typed text back through it, so the next run of
    // the same button offers the last text instead of 15d.
    static std::wstring text = L"15d";
    return text;
}

std::wstring& BottomHookText() {
    static std::wstring text = L"Lae";
    return text;
}

// One loop serves both ends of a radial bar. Answer 2 is a typed text and replaces the kept one,
// answer 1 is a pick and writes the kept text to the picked bars, and another answer ends the
// loop. Each pick is an undo record of its own, so undo takes back one pick at a time.
void HookCommand(sys::QuickDraw* quick, const wchar_t* format, std::wstring& kept, bool top) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    for (;;) {
        std::wstring prompt(format);
        const std::size_t at = prompt.find(L"%s");
        // The prompt is built again in each round, so a text typed a moment ago shows in the next
        // one: with Lae kept, <%s> becomes <Lae>.
        if (at != std::wstring::npos) prompt.replace(at, 2, kept);
        std::vector<sys::QuickDraw::IShape*> picked;
        std::wstring typed;
        const int answer = canvas->GetShapes(prompt.c_str(), &RadialBarFilter, &picked, &typed, nullptr);
        if (answer == 2) {
            kept = typed;
            continue;
        }
        if (answer != 1) break;
        OnUiThread(*canvas, [&] {
            canvas->BeginRecord();
            canvas->CountEdit();
            for (sys::QuickDraw::IShape* shape : picked) {
                auto* radial = dynamic_cast<ZhuMao_XieJin_Shape*>(shape);
                if (radial == nullptr) continue;
                // The record is told of the bar before its text changes; after the assignment the
                // old hook text would no longer be there to restore.
                canvas->RecordModify(radial);
                (top ? radial->bar.topHook : radial->bar.bottomHook) = kept;
            }
            canvas->EndRecord();
        });
    }
    // Runs once when the loop ends, also when nothing was picked.
    OnUiThread(*canvas, [&] { canvas->Redraw(); });
}

} // namespace

void Form_ZhuMao::DeleteCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    // Without a prompt this takes the selection as it stood when the command started.
    std::vector<sys::QuickDraw::IShape*> picked;
    const int answer = canvas->GetShapes(nullptr, &BarShapeFilter, &picked, nullptr, nullptr);
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        // The record is opened and closed in either case, but the edit counter moves only for a
        // real pick. Delete with just the data shape selected therefore leaves the counter alone,
        // and closing the window asks nothing.
        if (answer == 1) {
            canvas->CountEdit();
            for (sys::QuickDraw::IShape* shape : picked) canvas->RemoveShape(shape);
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void Form_ZhuMao::TopHookCommand(sys::QuickDraw* canvas) {
    HookCommand(canvas, L"选择放射筋,上弯钩<%s>", TopHookText(), true);
}

void Form_ZhuMao::BottomHookCommand(sys::QuickDraw* canvas) {
    HookCommand(canvas, L"选择放射筋,下弯钩<%s>", BottomHookText(), false);
}

void Form_ZhuMao::CutCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    sys::Point2d p, q, k;
    // Each of the three prompts must give a point. A typed text or a cancel ends the command here,
    // before a record is opened or an edit counted.
    if (canvas->GetPoint(L"指定切割起点", &p, nullptr) != 1) return;
    if (canvas->GetPointWithBase(L"指定切割终点", p, &q, nullptr) != 1) return;
    CFZ_QuYu_Jig jig;
    jig.vertices = {sys::PolyVertex(p), sys::PolyVertex(q)};
    if (canvas->GetPointWithJig(L"指定保留一侧", &jig, &k, nullptr) != 1) return;
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        canvas->CountEdit();
        // The line runs through p and q, and k only tells which side stays. With p (900,-400), q
        // (900,1000) and k (0,300), bar parts beyond x = 900 go and the cut ends lie on the line.
        canvas->CutBars(p, q, k);
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// The hoop outline's points: the first, then more while points are picked (Shift keeps an
// edge upright or level); the preview follows the cursor.
static std::vector<sys::PolyVertex> PickHoopOutline(ZhuMao_Quick& canvas, int withHooks) {
    CFZ_SPGu_QJGu_Jig jig;
    jig.withHooks = withHooks;
    sys::Point2d p;
    // Without a first point the list is empty. The callers want at least two points, so they then
    // add no shape and count no edit.
    if (canvas.GetPointWithJig(L"指定起点", &jig, &p, nullptr) != 1) return {};
    jig.vertices.emplace_back(p);
    // Whatever is not a point ends the outline and keeps the points so far. They are appended to
    // the jig's own list, which is how the preview comes to include them and how ShiftSnapped
    // finds the edge's earlier point.
    while (canvas.GetPointWithJig(L"指定下一点", &jig, &p, nullptr) == 1)
        jig.vertices.emplace_back(ShiftSnapped(p, jig.vertices, (GetKeyState(VK_SHIFT) & 0x8000) != 0));
    return jig.vertices;
}

void Form_ZhuMao::PanelHoopCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    const std::vector<sys::PolyVertex> points = PickHoopOutline(*canvas, 0);
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        const CZhuMao_ZuJian* cap = canvas->Cap();
        if (points.size() >= 2 && cap != nullptr) {
            canvas->CountEdit();
            auto shape = std::make_unique<ZhuMao_SpGu_Shape>(canvas);
            CZM_TBGuJin& bar = shape->bar;
            bar.name = L"水平筋";
            bar.gradeDiameter = cap->data.panelHoops.Spec();
            bar.startHook = bar.endHook = 0;
            // The layers run from the bottom cover above the panel's underside to 50 below the
            // cap's top level. With top level 0, panel height 300, cover 50 and 3 hoops, base is
            // -250, range 200 and the step 100, giving -250, -150 and -50. A single hoop goes to
            // the middle, -150, which also keeps c - 1 from dividing by zero; a count of 0 gives
            // no layers. The step is a whole number: 4 hoops step by 66 and end at -52.
            const int c = cap->data.panelHoops.count;
            const int base = cap->TopLevel() + canvas->BottomCover() - cap->data.panelHeight;
            const int range = cap->data.panelHeight - canvas->BottomCover() - 50;
            if (c == 1) bar.layers.push_back(static_cast<std::int32_t>(base + range * 0.5));
            else
                for (int i = 0; i < c; ++i) bar.layers.push_back(base + i * (range / (c - 1)));
            // One outline is stored for the whole set, and the layers say at which levels it
            // repeats.
            bar.outlines.push_back(points);
            canvas->AddShape(shape.release());
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void Form_ZhuMao::SlopeHoopCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    const std::vector<sys::PolyVertex> points = PickHoopOutline(*canvas, 1);
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        const CZhuMao_ZuJian* cap = canvas->Cap();
        CapFace face;
        // The first point alone decides the face; later points may lie elsewhere. Off the faces,
        // as inside the column, FindFace fails, nothing is added and the counter stays.
        if (points.size() >= 2 && cap != nullptr && canvas->FindFace(points.front().point, face)) {
            canvas->CountEdit();
            double bottom = 0, top = 0;
            const double run =
                SlopeAtPoint(canvas->GetCeShiData(), cap->TopLevel(), points.front().point, &bottom, &top);
            auto shape = std::make_unique<ZhuMao_XieGu_Shape>(canvas);
            CZM_QJGuJin& bar = shape->bar;
            bar.name = L"环";
            bar.gradeDiameter = cap->data.slopeHoops.gradeDiameter;
            // The hoop gets a single elevation, worked out at the first point from the face's
            // slope there, and the whole outline takes it.
            bar.elevation = SlopeHoopElevation(face, points.front().point, bottom, top, run, canvas->SideCover());
            bar.outline = points;
            canvas->AddShape(shape.release());
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// Grade, diameter and spacing of new main bars, kept while the module is loaded.
static sys::RebarSpacingSpec& MainBarSpec() {
    static sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C8@200");
    return spec;
}

void Form_ZhuMao::MainBarCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    // The cap is tested before the prompts because the change at the end reads its levels and
    // thicknesses without testing again.
    if (canvas == nullptr || canvas->Cap() == nullptr) return;
    auto specText = [] {
        wchar_t buffer[sys::RebarSpacingSpec::kFormatCapacity + 8] = {};
        MainBarSpec().Format(buffer, true);
        return std::wstring(buffer);
    };
    CFZ_SPJin_Jig jig;
    sys::Point2d s, f, r, a;
    std::wstring typed;
    for (;;) {
        typed.clear();
        // A typed text is the bars' notation, taken when it is a valid one.
        const int answer = canvas->GetPoint((L"指定钢筋起点" + specText()).c_str(), &s, &typed);
        if (answer == 1) break;
        if (answer != 2) return;
        // An invalid notation leaves the kept one unchanged and the start is asked again. A valid
        // one shows in the next prompt and stays for later runs of the command.
        const sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(typed.c_str());
        if (spec.IsValid()) MainBarSpec() = spec;
    }
    jig.barStart = s;
    // The notation is fixed from here on. Texts typed at the later prompts are lengths, so they do
    // not change it.
    jig.spec = MainBarSpec();
    jig.mode = 0;
    // A typed text that gives no length asks for the end again.
    int answer = 0;
    for (;;) {
        typed.clear();
        answer = canvas->GetPointWithJig((L"指定钢筋终点" + specText()).c_str(), &jig, &f, &typed);
        // A typed length can move both ends. With the start at (-300,300) and the cursor to its
        // right, "300,900" puts s at (-600,300) and f at (600,300), a bar of 1200. That is why the
        // jig is given its start again below.
        if (answer != 2 || TypedMainBarEnd(typed, jig.Cursor(), s, f)) break;
    }
    if (answer == 0) return;
    jig.barStart = s;
    // Compares squares: a bar shorter than 100 ends the command without a shape or an edit. The
    // spread is held to the same limit further down.
    if ((f - s).LengthSquared() < 10000) return;
    jig.barEnd = f;
    jig.mode = 2;
    // A typed text gives no point: the start is asked again.
    do {
        answer = canvas->GetPointWithJig(L"指定布置起点", &jig, &r, nullptr);
    } while (answer == 2);
    if (answer != 1) return;
    // The preview's stages are modes 0, 2 and 1, in that order. The points a stage draws from are
    // set before the mode changes, since the preview follows the cursor as soon as the next prompt
    // starts.
    jig.arrangeStart = r;
    jig.mode = 1;
    typed.clear();
    // A typed text is the spread's length towards the cursor, the whole number at its start;
    // one that gives none (0) asks again.
    for (;;) {
        typed.clear();
        answer = canvas->GetPointWithJig(L"指定布置终点", &jig, &a, &typed);
        if (answer != 2) break;
        const std::int32_t length = sys::ReadTypedLeadingInt32(typed.c_str());
        if (length == 0) continue;
        // Only the direction comes from the cursor. From r (300,200) with the cursor straight
        // below, "300mm" reads as 300 and gives a (300,-100).
        a = r + (jig.Cursor() - r).Normalized() * length;
        break;
    }
    if (answer == 0) return;
    if ((a - r).LengthSquared() < 10000) return;
    OnUiThread(*canvas, [&] {
        const CZhuMao_ZuJian* cap = canvas->Cap();
        MainBarFrame frame;
        frame.spec = jig.spec;
        frame.capTop = cap->TopLevel();
        frame.bottomCover = canvas->BottomCover();
        frame.topCover = canvas->TopCover();
        frame.slabThickness = cap->data.slabThickness;
        frame.panelHeight = cap->data.panelHeight;
        auto shape = std::make_unique<ZhuMao_Sp_Shape>(canvas);
        // Fills both the bar and the shape's t from the same four points, so the two must be taken
        // from one call.
        shape->bar = NewMainBar(s, f, r, a, frame, &shape->t);
        canvas->BeginRecord();
        canvas->CountEdit();
        canvas->AddShape(shape.release());
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void Form_ZhuMao::RadialBarCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr || canvas->Cap() == nullptr) return;
    // A copy: a notation typed here lasts for this run alone and leaves the cap's own unchanged,
    // unlike the main bars' notation, which is kept.
    RebarCountOrSpacingSpec spec = canvas->Cap()->data.radialBars;
    CFZ_QuYu_Jig jig;
    jig.canvas = canvas;
    sys::Point2d p;
    for (;;) {
        wchar_t buffer[RebarCountOrSpacingSpec::kFormatCapacity + 8] = {};
        spec.Format(buffer, true);
        std::wstring typed;
        // A typed text is the bars' notation for this run, taken when it parses.
        const int answer =
            canvas->GetPointWithJig((std::wstring(L"指定放置区域") + buffer).c_str(), &jig, &p, &typed);
        if (answer == 1) break;
        if (answer != 2) return;
        // Parsed into a separate value, so a text that fails cannot leave the current notation
        // half overwritten; the prompt then simply comes again.
        RebarCountOrSpacingSpec parsed;
        if (parsed.Parse(typed.c_str()) != nullptr) spec = parsed;
    }
    OnUiThread(*canvas, [&] {
        CapFace face;
        // Returns before the record is opened, so a click off the faces leaves no empty record and
        // no counted edit.
        if (!canvas->FindFace(p, face)) return;
        const CZhuMao_ZuJian* cap = canvas->Cap();
        const ZhuMao_CeShi_FuShi_Shape& data = canvas->GetCeShiData();
        RadialFrame frame;
        frame.spec = spec;
        // Looked up after the prompts because a typed notation can change the grade and the
        // diameter it depends on.
        frame.lae = QueryLae(canvas->SeismicGrade(), canvas->ConcreteGrade(), spec.gradeDiameter.grade,
                             spec.gradeDiameter.DiameterInt());
        frame.roundingThreshold = GetCountRoundingThreshold();
        frame.sideCover = canvas->SideCover();
        frame.topCover = canvas->TopCover();
        frame.slabThickness = cap->data.slabThickness;
        frame.editedPanelHeight = data.parameters.panelHeight;
        frame.capTop = cap->TopLevel();
        frame.anchorage = cap->data.radialAnchorage;
        double bottom = 0, top = 0;
        const double run = SlopeAtPoint(data, cap->TopLevel(), p, &bottom, &top);
        canvas->BeginRecord();
        canvas->CountEdit();
        // Each bar becomes a shape of its own, so it can be picked or deleted alone, yet they
        // share one record: 8C12 adds eight shapes, counts one edit and goes with one undo.
        for (CZM_XieJin& bar : RadialBarsOnFace(face, bottom, top, run, frame)) {
            auto shape = std::make_unique<ZhuMao_XieJin_Shape>(canvas);
            shape->bar.Assign(bar);
            canvas->AddShape(shape.release());
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

} // namespace pellimor
