// The cap editor's tool-bar commands. They run on the canvas's command thread and prompt
// there; every change they make to the canvas is handed to the window's thread, which also
// draws the shapes, and is one undo record of the canvas that adds 1 to its edit counter.
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/editor/form_zhu_mao.h"
#include "plugins/pellimor/caps/editor/zhu_mao_bar_shape.h"
#include "plugins/pellimor/caps/editor/zhu_mao_ce_shi_fu_shi_shape.h"
#include "plugins/pellimor/column/zhu_mao_zu_jian.h"
#include "tolvek/sys/quick/quick_action.h"

namespace pellimor {

namespace {

ZhuMao_Quick* CapCanvas(sys::QuickDraw* canvas) { return dynamic_cast<ZhuMao_Quick*>(canvas); }

// The change on the window's thread (here when the canvas has no window).
void OnUiThread(ZhuMao_Quick& canvas, const std::function<void()>& change) {
    if (Form_ZhuMao* form = canvas.Owner()) form->canvasHost.RunOnUiThread(change);
    else change();
}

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
    static std::wstring text = L"15d";
    return text;
}

std::wstring& BottomHookText() {
    static std::wstring text = L"Lae";
    return text;
}

void HookCommand(sys::QuickDraw* quick, const wchar_t* format, std::wstring& kept, bool top) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    for (;;) {
        std::wstring prompt(format);
        const std::size_t at = prompt.find(L"%s");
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
                canvas->RecordModify(radial);
                (top ? radial->bar.topHook : radial->bar.bottomHook) = kept;
            }
            canvas->EndRecord();
        });
    }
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
    if (canvas->GetPoint(L"指定切割起点", &p, nullptr) != 1) return;
    if (canvas->GetPointWithBase(L"指定切割终点", p, &q, nullptr) != 1) return;
    // STUB (the editor's drag previews): the side arrow of the cut's preview comes with the
    // three previews; until then the side is picked without one.
    if (canvas->GetPoint(L"指定保留一侧", &k, nullptr) != 1) return;
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        canvas->CountEdit();
        canvas->CutBars(p, q, k);
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void Form_ZhuMao::PanelHoopCommand(sys::QuickDraw* quick) {
    ZhuMao_Quick* canvas = CapCanvas(quick);
    if (canvas == nullptr) return;
    std::vector<sys::PolyVertex> points;
    sys::Point2d p;
    if (canvas->GetPoint(L"指定起点", &p, nullptr) != 1) return;
    points.emplace_back(p);
    while (canvas->GetPointWithBase(L"指定下一点", points.back().point, &p, nullptr) == 1) {
        // Shift keeps the new edge upright or level.
        if ((GetKeyState(VK_SHIFT) & 0x8000) != 0) {
            const sys::Point2d v = points.back().point;
            if (std::fabs(p.y - v.y) > std::fabs(p.x - v.x)) p.x = v.x;
            else p.y = v.y;
        }
        points.emplace_back(p);
    }
    OnUiThread(*canvas, [&] {
        canvas->BeginRecord();
        const CZhuMao_ZuJian* cap = canvas->Cap();
        if (points.size() >= 2 && cap != nullptr) {
            canvas->CountEdit();
            const ZhuMao_Data& data = canvas->GetData();
            auto shape = std::make_unique<ZhuMao_SpGu_Shape>(canvas);
            CZM_TBGuJin& bar = shape->bar;
            bar.name = L"水平筋";
            bar.gradeDiameter = data.panelHoops.Spec();
            bar.startHook = bar.endHook = 0;
            const int c = data.panelHoops.count;
            const int base = cap->TopLevel() + canvas->BottomCover() - data.panelHeight;
            const int range = data.panelHeight - canvas->BottomCover() - 50;
            if (c == 1) bar.layers.push_back(static_cast<std::int32_t>(base + range * 0.5));
            else
                for (int i = 0; i < c; ++i) bar.layers.push_back(base + i * (range / (c - 1)));
            bar.outlines.push_back(points);
            canvas->AddShape(shape.release());
        }
        canvas->EndRecord();
        canvas->Redraw();
    });
}

// STUB (the editor's drawing commands of main bars, radial bars and slope hoops, and the three
// drag previews): the buttons 主筋, 放射筋 and 倾角箍 start these, which until then ask nothing
// and change nothing.
void Form_ZhuMao::MainBarCommand(sys::QuickDraw*) {}
void Form_ZhuMao::RadialBarCommand(sys::QuickDraw*) {}
void Form_ZhuMao::SlopeHoopCommand(sys::QuickDraw*) {}

} // namespace pellimor
