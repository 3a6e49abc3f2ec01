// The editor's entity prompts (one, several, the pre-selection and the automatic pick), the
// imported-drawing prompts and the parts prompt.
#include <algorithm>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/in_editor.h"
#include "tolvek/sys/document/prompt/prompt_event.h"
#include "tolvek/sys/document/prompt/prompt_text.h"
#include "tolvek/sys/document/tool/tool_get_cad_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity.h"
#include "tolvek/sys/document/tool/tool_get_entity_parts.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/pick/pick_pixel.h"
#include "tolvek/sys/prompt/prompt_cad_entity_result.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_parts_result.h"

namespace sys {

namespace {

// The window pixel of a model point, truncated; coordinates far outside every window are
// held at a bound rather than converted blindly.
POINT PixelOf(DocumentA& document, const Point3d& model) {
    Point3d pixel(-1.0e9, -1.0e9, 0.0);
    document.WorldToScreen(model, &pixel, 1);
    return POINT{static_cast<LONG>(TruncatePixel(pixel.x)), static_cast<LONG>(TruncatePixel(pixel.y))};
}

} // namespace

// ---- slot 3 ----

PromptEntityResult& InEditor::GetEntity(PromptEntityResult& out, const wchar_t* prompt, PromptFilter filter) {
    out = PromptEntityResult();
    Point3d at;
    if (ParseAutoPickPoint(prompt, &at)) {
        // No tool, no interaction, the selection not cleared first.
        PromptEntityResult result(0, nullptr, 0, at, 0);
        OnUiThread([&] {
            const POINT pixel = PixelOf(*document_, at);
            const RECT pickBox{pixel.x - 10, pixel.y - 10, pixel.x + 10, pixel.y + 10};
            if (document_->SelectAt(&pixel, &pickBox, 0, false, filter) && document_->SelectionCount() > 0)
                result = PromptEntityResult(1, nullptr, 0, at, document_->SelectedAt(0));
        });
        out = result;
        return out;
    }
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    Tool_GetEntity tool(false, prompt, event.Get(), filter);
    PromptEntityResult result;
    RunTool(tool, event.Get(), false, [&] {
        const int status = tool.Status() < 0 ? 0 : tool.Status();
        const std::uint64_t id = status > 0 && document_->SelectionCount() > 0 ? document_->SelectedAt(0) : 0;
        result = PromptEntityResult(status, tool.Typed(), tool.Key(), tool.PickPoint(), id);
    });
    out = result;
    return out;
}

// ---- slot 4 ----

PromptEntitysResult& InEditor::GetEntities(PromptEntitysResult& out, const wchar_t* prompt,
                                           PromptFilter filter) {
    out = PromptEntitysResult();
    if (IsUiThread()) return out;
    if (IsCurrentForm(prompt)) {
        // The pre-selection, also while the document stops the command.
        std::vector<std::uint64_t>& preSelection = document_->PreSelection();
        if (IsCurrentColorForm(prompt) && document_->PreSelectionColor() != 255) return out;
        if (!filter || preSelection.empty()) {
            out = PromptEntitysResult(preSelection.empty() ? 0 : 1, nullptr, 0, preSelection, Bound3d());
            return out;
        }
        std::vector<std::uint64_t> kept;
        InDatabase* database = document_->GetInDatabase();
        for (std::uint64_t id : preSelection) {
            HandledObject* object = database ? database->Lookup(id) : nullptr;
            if (object && object->IsKindOf(&Entity::ClassDesc) &&
                DocumentA::MatchesClassFilter(filter, static_cast<Entity*>(object)))
                kept.push_back(id);
        }
        // The status is read before the list is moved into the result: the order in which a
        // call's arguments are evaluated is unspecified.
        const int status = kept.empty() ? 0 : 1;
        out = PromptEntitysResult(status, nullptr, 0, std::move(kept), Bound3d());
        return out;
    }
    if (document_->IsAborting()) return out;
    // A later "current" in the same command finds nothing.
    document_->PreSelection().clear();
    document_->SetPreSelectionColor(0);
    PromptEvent event;
    if (!event.Get()) return out;
    Tool_GetEntity tool(true, prompt, event.Get(), filter);
    PromptEntitysResult result;
    RunTool(tool, event.Get(), false, [&] {
        if (tool.Status() <= 0) return;
        const bool withBox = tool.Mode() == Tool_GetEntity::kSeveralWithBox;
        result = PromptEntitysResult(tool.Status(), tool.Typed(), tool.Key(), document_->Selection(),
                                     withBox ? tool.RecordedBox() : Bound3d());
    });
    out = std::move(result);
    return out;
}

// ---- slots 5-7 ----

PromptCadEntitysResult& InEditor::GetCadEntitiesInBox(PromptCadEntitysResult& out, const Bound2d& box,
                                                      CadEntityFilter filter) {
    out = PromptCadEntitysResult();
    if (IsUiThread()) return out;
    PromptCadEntitysResult result;
    OnUiThread([&] {
        document_->ClearSelection(false);
        const Point3d corners[4] = {Point3d(box.min.x, box.min.y, 0.0), Point3d(box.max.x, box.min.y, 0.0),
                                    Point3d(box.max.x, box.max.y, 0.0), Point3d(box.min.x, box.max.y, 0.0)};
        RECT rect{0, 0, 0, 0};
        for (int i = 0; i < 4; ++i) {
            const POINT p = PixelOf(*document_, corners[i]);
            if (i == 0) {
                rect = RECT{p.x, p.y, p.x, p.y};
                continue;
            }
            rect.left = std::min(rect.left, p.x);
            rect.top = std::min(rect.top, p.y);
            rect.right = std::max(rect.right, p.x);
            rect.bottom = std::max(rect.bottom, p.y);
        }
        const POINT centre{static_cast<LONG>((static_cast<long long>(rect.left) + rect.right) / 2),
                           static_cast<LONG>((static_cast<long long>(rect.top) + rect.bottom) / 2)};
        if ((rect.right - rect.left > 1 || rect.bottom - rect.top > 1) &&
            document_->SelectCadEntities(&centre, &rect, 1, filter)) {
            int count = 0;
            Matrix44 matrix;
            CadEntry** picks = document_->TakeCadSelection(&count, &matrix);
            result = PromptCadEntitysResult(1, nullptr, 0, matrix, count, picks);
        }
    });
    out = result;
    return out;
}

PromptCadEntitysResult& InEditor::GetCadEntities(PromptCadEntitysResult& out, const wchar_t* prompt,
                                                 CadEntityFilter filter) {
    out = PromptCadEntitysResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    Tool_GetCadEntity tool(false, prompt, event.Get(), filter);
    PromptCadEntitysResult result;
    RunTool(tool, event.Get(), false, [&] {
        if (tool.Status() <= 0) return;
        int count = 0;
        Matrix44 matrix;
        CadEntry** picks = document_->TakeCadSelection(&count, &matrix);
        result = PromptCadEntitysResult(tool.Status(), tool.Typed(), tool.Key(), matrix, count, picks);
    });
    out = result;
    return out;
}

PromptCadEntityResult& InEditor::GetCadEntity(PromptCadEntityResult& out, const wchar_t* prompt,
                                              CadEntityFilter filter) {
    out = PromptCadEntityResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    Tool_GetCadEntity tool(true, prompt, event.Get(), filter);
    PromptCadEntityResult result;
    RunTool(tool, event.Get(), false, [&] {
        const int status = tool.Status() < 0 ? 0 : tool.Status();
        if (status <= 0) {
            result = PromptCadEntityResult(status, nullptr, 0, Matrix44(), tool.PickPoint(), nullptr);
            return;
        }
        int count = 0;
        Matrix44 matrix;
        CadEntry** picks = document_->TakeCadSelection(&count, &matrix);
        CadEntity* item = count > 0 && picks && picks[0] ? picks[0]->entity.get() : nullptr;
        result = PromptCadEntityResult(status, tool.Typed(), tool.Key(), item ? matrix : Matrix44(),
                                       tool.PickPoint(), item);
    });
    out = result;
    return out;
}

// ---- slot 16 ----

PromptPartsResult& InEditor::GetParts(PromptPartsResult& out, const wchar_t* prompt, int flags,
                                      CadEntityFilter filter) {
    out = PromptPartsResult();
    if (!CanPrompt()) return out;
    PromptEvent event;
    if (!event.Get()) return out;
    PromptPartsResult parts;
    Tool_GetEntityParts tool(prompt, event.Get(), &parts, flags, filter);
    PromptPartsResult result;
    RunTool(tool, event.Get(), false, [&] {
        result = parts;
        if (tool.Status() == 3) result.Set(3, nullptr, tool.Key());
    });
    out = std::move(result);
    return out;
}

} // namespace sys
