// An editor double that answers every prompt with nothing and measures nothing: the base
// of the module's scripted editors, which override only what their tests drive. Adds no
// virtual operation of its own, so the editor's table of operations stays as it is.
#pragma once

#include <vector>

#include "tolvek/sys/document/editor.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace korvath::testing {

// Stands in for the interactive editor so that commands run without a user or a view. Prompts hand
// the caller's own result object straight back, untouched, so its status and contents are whatever
// they were before the call. The other operations return zero, false or null, or do nothing, and
// no state is kept between calls. A scripted editor fills in out in its override and returns that
// same reference.
class NullEditor : public sys::Editor {
public:
    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t*, sys::DrawJig*) override {
        return out;
    }
    sys::PromptPointResult& GetPointFrom(sys::PromptPointResult& out, const wchar_t*,
                                         const sys::Point3d*) override {
        return out;
    }
    sys::PromptPointResult& GetPointPlain(sys::PromptPointResult& out, const wchar_t*) override {
        return out;
    }
    sys::PromptEntityResult& GetEntity(sys::PromptEntityResult& out, const wchar_t*,
                                       sys::PromptFilter) override {
        return out;
    }
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t*,
                                          sys::PromptFilter) override {
        return out;
    }
    sys::PromptCadEntitysResult& GetCadEntitiesInBox(sys::PromptCadEntitysResult& out, const sys::Bound2d&,
                                                     sys::CadEntityFilter) override {
        return out;
    }
    sys::PromptCadEntitysResult& GetCadEntities(sys::PromptCadEntitysResult& out, const wchar_t*,
                                                sys::CadEntityFilter) override {
        return out;
    }
    sys::PromptCadEntityResult& GetCadEntity(sys::PromptCadEntityResult& out, const wchar_t*,
                                             sys::CadEntityFilter) override {
        return out;
    }
    // Returns at once without running the control, so code after the call sees 0 and whatever
    // state the control already had.
    LRESULT ShowDialog(ui::Control*) override { return 0; }
    LRESULT ShowPanel(ui::Control*) override { return 0; }
    // The matrix is left as passed in; a caller that needs defined values must initialise it
    // beforehand or have a derived editor write them.
    void GetViewMatrix(sys::Matrix44&) override {}
    void SetStandardView(int) override {}
    void SetViewRotation(const sys::Point2d&) override {}
    void MeasureDrawable(sys::Bound2d&, sys::CadEntity*) override {}
    // Unlike MeasureDrawable, which leaves its box alone, this one resets the box, so bounds left
    // from an earlier entity cannot pass for this one's.
    void MeasureEntity(sys::Bound3d& out, sys::Entity*) override { out.SetEmpty(); }
    void SetHidden(const std::vector<sys::Entity*>*) override {}
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t*, int,
                                     sys::CadEntityFilter) override {
        return out;
    }
    // The point vector is not cleared, so after false it still holds what the caller put there.
    bool QueryRegions(sys::RegionSet*, const sys::Point2d&, std::vector<sys::Point2d>&) override {
        return false;
    }
    bool FindRegion(const sys::Point2d&, std::vector<sys::Point2d>&, const char* const*) override {
        return false;
    }
    sys::RegionSet* BuildRegions(const char* const*) override { return nullptr; }
    // Nothing to release, because BuildRegions hands out only null. A derived editor that
    // allocates regions has to override both.
    void FreeRegions(sys::RegionSet*) override {}
    sys::PromptLineResult& GetLine(sys::PromptLineResult& out, const wchar_t*, int, sys::DrawJig*) override {
        return out;
    }
    sys::PromptLinesResult& GetLines(sys::PromptLinesResult& out, const wchar_t*, int,
                                     sys::DrawJig*) override {
        return out;
    }
    double MeasureText(const wchar_t*, float, float) override { return 0; }
    // The function is not called, so work handed over here does not happen; a test that depends on
    // its effects must override this.
    LRESULT RunOnUiThread(sys::ViewThreadFunction, LPARAM) override { return 0; }
    // Neither draws the entity nor touches the hit list; the 0 matches no hits being added.
    int PickInView(sys::EntityDrawFunction, sys::Entity*, const sys::Bound3d&,
                   std::vector<sys::DepthHit>&) override {
        return 0;
    }
    void HideDrawingLayer(const wchar_t*) override {}
    void DropCachedDrawing(sys::Entity*) override {}
};

} // namespace korvath::testing
