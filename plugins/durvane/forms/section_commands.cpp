#include "plugins/durvane/forms/section_commands.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "plugins/durvane/forms/erci_bar_commands.h"
#include "plugins/durvane/forms/wall_joint_choice.h"
#include "plugins/durvane/sections/section_form_logic.h"
#include "plugins/durvane/sections/section_part_hits.h"

namespace durvane {

namespace {

ErciCommandPrompts& Prompts() {
    static ErciCommandPrompts canvasPrompts;
    ErciCommandPrompts* installed = InstalledErciPrompts();
    return installed != nullptr ? *installed : canvasPrompts;
}

// A cursor far outside the int32 range (a zoomed-out view) gives no position rather than UB.
bool Truncated(double value, std::int32_t& out) {
    if (!std::isfinite(value) || value <= -2147483649.0 || value >= 2147483648.0) return false;
    out = static_cast<std::int32_t>(value);
    return true;
}

// The commands run on the canvas's command thread, while the window's thread draws the shapes
// and edits them (grips, in-place texts, undo): each change of the shapes, the counter and the
// undo record, and the drawing after it, is handed to the window's thread.
void RemoveAll(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& shapes) {
    canvas.RunOnCanvasThread([&] {
        ++canvas.changeCount;
        canvas.BeginRecord();
        for (sys::QuickDraw::IShape* shape : shapes) canvas.RemoveShape(shape);
        canvas.EndRecord();
        canvas.Redraw();
    });
}

void AddCoping(sys::QuickDraw* quick, const wchar_t* notation) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    CopingPreview jig(canvas, notation);
    sys::Point2d at;
    for (;;) {
        std::wstring typed;
        // A typed text is the notation.
        const int answer = AskErciPoint(Prompts(), *canvas, jig.notation.c_str(), &jig, &at, &typed);
        if (answer == 2) {
            if (!typed.empty()) jig.notation = typed;
            continue;
        }
        if (answer != 1) {
            // The preview shows on the live section: put back where the window draws it.
            canvas->RunOnCanvasThread([&] { jig.Reset(); });
            return;
        }
        break;
    }
    canvas->RunOnCanvasThread([&] {
        PlaceSectionPart(*canvas, jig, at);
        canvas->Redraw();
    });
}

// The sections chosen with a box, for the part commands; false unless the prompt chose some.
bool ChooseSections(PouMianTu_List& canvas, const wchar_t* prompt, std::vector<sys::QuickDraw::IShape*>& chosen,
                    sys::Bound2d& box) {
    box.SetEmpty();
    return Prompts().GetShapes(canvas, prompt, IsSectionDrawing, &chosen, nullptr, &box) == 1 && !chosen.empty();
}

using ShapeList = std::vector<sys::QuickDraw::IShape*>;

// A part command over the sections chosen with a box: the change runs on the window's thread,
// then the canvas is drawn again.
template <class Change> void ChangeChosenSections(sys::QuickDraw* quick, const wchar_t* prompt, Change change) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> chosen;
    sys::Bound2d box;
    if (!ChooseSections(*canvas, prompt, chosen, box)) return;
    canvas->RunOnCanvasThread([&] {
        change(*canvas, chosen, box);
        canvas->Redraw();
    });
}

} // namespace

bool IsSectionDrawing(sys::QuickDraw::IShape* shape) {
    auto* s = dynamic_cast<Q_TuYuan_Shape*>(shape);
    return s != nullptr && s->ShapeKind() == 1;
}

std::unique_ptr<Q_TuYuan> MakeSampleSection(PouMianTu_List& canvas, std::int32_t x, std::int32_t elevation) {
    std::int32_t bottom = 0, top = 0;
    if (!canvas.FloorAt(elevation, bottom, top)) return nullptr;
    auto item = std::make_unique<Q_TuYuan>();
    item->record.bottom = bottom;
    item->record.top = top;
    item->record.ResetLevels(canvas.floors);
    item->x = x;
    item->canvas = &canvas;
    return item;
}

void CShiYi_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT&) {
    std::int32_t elevation = 0;
    if (canvas == nullptr || !Truncated(cursor.x, x) || !Truncated(cursor.y, elevation)) return;
    if (!canvas->FloorAt(elevation, floorBottom, floorTop)) return;
    if (std::unique_ptr<Q_TuYuan> preview = MakeSampleSection(*canvas, x, elevation))
        preview->DrawSection(renderer, nullptr);
}

void CFuZhi_Jig::Draw(sys::QuickDraw::IRender* renderer, const sys::Point2d& cursor, const POINT&) {
    if (item == nullptr || !Truncated(cursor.x, item->x)) return;
    item->DrawSection(renderer, nullptr);
}

// One change of the canvas, in one undo record, over the chosen section items. The pick
// renderer is the hover search's too, so the search stops first.
void EditChosenSectionItems(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                            const std::function<void(Q_TuYuan&)>& edit) {
    canvas.StopHoverThread();
    ++canvas.changeCount;
    canvas.BeginRecord();
    for (sys::QuickDraw::IShape* shape : chosen)
        if (auto* item = dynamic_cast<Q_TuYuan*>(shape)) edit(*item);
    canvas.EndRecord();
}

void SetJointsInBox(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                    const sys::Bound2d& box, std::int32_t kind, const std::wstring& lengthText) {
    EditChosenSectionItems(canvas, chosen, [&](Q_TuYuan& item) {
        // Recorded once, before its first change: a second copy in the record would bring the
        // first bar's joints back changed.
        bool recorded = false;
        for (const int bar : {1, 11, 12}) {
            const std::vector<SectionJointSpec*> hit = HitJoints(canvas, item, bar, box);
            if (hit.empty()) continue;
            if (!recorded) canvas.RecordModify(&item);
            recorded = true;
            for (SectionJointSpec* joints : hit) {
                std::int32_t& k = bar == 1 ? joints->rightKind : bar == 11 ? joints->leftKind : joints->middleKind;
                std::wstring& text = bar == 1 ? joints->rightText : bar == 11 ? joints->leftText : joints->middleText;
                k = kind;
                text = lengthText;
            }
        }
    });
}

void ClearPartsInBox(PouMianTu_List& canvas, const std::vector<sys::QuickDraw::IShape*>& chosen,
                     const sys::Bound2d& box) {
    EditChosenSectionItems(canvas, chosen, [&](Q_TuYuan& item) {
        const std::vector<QiangCopingSpec*> copings = HitCopings(canvas, item, box);
        if (!copings.empty()) canvas.RecordModify(&item);
        for (QiangCopingSpec* coping : copings) {
            coping->topBars.Clear();
            coping->bottomBars.Clear();
            coping->stirrup.Clear();
        }
        const std::vector<SectionStrengtheningBar*> parts = HitStrengtheningParts(canvas, item, box);
        if (!parts.empty() && copings.empty()) canvas.RecordModify(&item);
        for (SectionStrengtheningBar* part : parts) {
            part->upperText.clear();
            part->lowerText.clear();
            part->bendText.clear();
        }
    });
}

namespace qiang_pmt {

void CmdAddSampleSection(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    CShiYi_Jig jig(canvas);
    sys::Point2d at;
    if (AskErciPoint(Prompts(), *canvas, L"选择剖面图位置", &jig, &at) != 1) return;
    canvas->RunOnCanvasThread([&] {
        ++canvas->changeCount;
        std::int32_t x = 0, elevation = 0;
        canvas->BeginRecord();
        if (Truncated(at.x, x) && Truncated(at.y, elevation))
            if (std::unique_ptr<Q_TuYuan> item = MakeSampleSection(*canvas, x, elevation))
                canvas->AddShape(item.release()); // the canvas owns its shapes
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void CmdCopySection(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    sys::QuickDraw::IShape* picked = nullptr;
    sys::Point2d pickPoint;
    if (Prompts().GetShape(*canvas, L"选择要复制的剖面图", IsSectionDrawing, &picked, &pickPoint, nullptr) != 1 ||
        picked == nullptr)
        return;
    // The picked section is read where the window edits it.
    std::unique_ptr<sys::QuickDraw::IShape> clone;
    canvas->RunOnCanvasThread([&] { clone.reset(picked->Clone(nullptr)); });
    auto* copy = dynamic_cast<Q_TuYuan*>(clone.get());
    if (copy == nullptr) return;
    CFuZhi_Jig jig(copy);
    sys::Point2d at;
    std::int32_t x = 0;
    if (AskErciPoint(Prompts(), *canvas, L"选择剖面图位置", &jig, &at) != 1 || !Truncated(at.x, x)) return;
    canvas->RunOnCanvasThread([&] {
        ++canvas->changeCount;
        copy->x = x;
        canvas->BeginRecord();
        canvas->AddShape(clone.release());
        canvas->EndRecord();
        canvas->Redraw();
    });
}

void CmdDeleteSections(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> picked;
    Prompts().GetShapes(*canvas, L"选择要删除的剖面图", IsSectionDrawing, &picked, nullptr, nullptr);
    if (picked.empty()) return;
    RemoveAll(*canvas, picked);
}

void CmdDeleteSelected(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    std::vector<sys::QuickDraw::IShape*> selected;
    Prompts().GetSelection(*canvas, nullptr, &selected);
    if (selected.empty()) return;
    RemoveAll(*canvas, selected);
}

void CmdAddStrengtheningBars(sys::QuickDraw* quick) {
    auto* canvas = dynamic_cast<PouMianTu_List*>(quick);
    if (canvas == nullptr) return;
    StrengtheningPreview jig(canvas);
    sys::Point2d at;
    if (AskErciPoint(Prompts(), *canvas, L"选择放置区域，左键确定", &jig, &at) != 1) {
        canvas->RunOnCanvasThread([&] { jig.Reset(); });
        return;
    }
    canvas->RunOnCanvasThread([&] {
        PlaceSectionPart(*canvas, jig, at);
        canvas->Redraw();
    });
}

void CmdAddCopingBars(sys::QuickDraw* quick) {
    AddCoping(quick, L"2C16");
}

void CmdAddCopingBeam(sys::QuickDraw* quick) {
    AddCoping(quick, L"2C18;2C16;C8@200");
}

void CmdSetJoints(sys::QuickDraw* quick) {
    // The joint dialog writes the choice on the window's thread, which reads it there too.
    ChangeChosenSections(quick, L"选择接头", [](PouMianTu_List& canvas, const ShapeList& chosen, const sys::Bound2d& box) {
        const WallJointChoice& choice = ModuleJointChoice();
        SetJointsInBox(canvas, chosen, box, static_cast<std::int32_t>(choice.typeIndex) + 1, choice.lengthText);
    });
}

void CmdClearParts(sys::QuickDraw* quick) {
    ChangeChosenSections(quick, L"选择要删除的增强筋/压顶筋/压顶梁",
                         [](PouMianTu_List& canvas, const ShapeList& chosen, const sys::Bound2d& box) {
                             ClearPartsInBox(canvas, chosen, box);
                         });
}

} // namespace qiang_pmt

} // namespace durvane
