// A scripted editor for the floor list's command tests.
#pragma once

#include <string>
#include <vector>

#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"

namespace floortest {

// Answers entity and point prompts with the test's results, in order, and records the
// prompts and the views asked for. A prompt without an answer left gets status 0.
class ScriptedEditor final : public sys::Editor {
public:
    // Read by index and never erased, so a test may append more answers between commands and the
    // next prompt takes them up.
    std::vector<sys::PromptEntitysResult> answers;
    // A queue apart from the entity answers: order holds within each queue, and nothing ties a
    // point to the entity prompt before it.
    std::vector<sys::PromptPointResult> points;
    // One log for GetEntities and GetPoint together, in call order; the other prompt methods add
    // nothing to it.
    std::vector<std::wstring> prompts;
    std::vector<int> views;
    // One entry per GetPoint call, null when the command passed no jig. The pointers are not
    // owned, so an entry can be dereferenced only while the caller's jig is alive.
    std::vector<sys::DrawJig*> jigs;

    // The filter is ignored: a scripted answer is handed over even if its entities would not pass
    // it.
    sys::PromptEntitysResult& GetEntities(sys::PromptEntitysResult& out, const wchar_t* prompt,
                                          sys::PromptFilter) override {
        // The text is copied into a std::wstring, so the prompt must not be null. It is logged
        // before the answer is chosen, so a prompt that finds no answer left still shows in the
        // log.
        prompts.push_back(prompt);
        // With two answers, calls one and two take indexes 0 and 1; a third gets a fresh default
        // result and the index stays at 2. The assignment also clears whatever the caller's object
        // held before.
        out = answersUsed_ < answers.size() ? answers[answersUsed_++] : sys::PromptEntitysResult{};
        return out;
    }
    void SetStandardView(int number) override { views.push_back(number); }

    sys::PromptPointResult& GetPoint(sys::PromptPointResult& out, const wchar_t* prompt,
                                     sys::DrawJig* jig) override {
        prompts.push_back(prompt);
        jigs.push_back(jig);
        out = pointsUsed_ < points.size() ? points[pointsUsed_++] : sys::PromptPointResult{};
        return out;
    }
    // Unscripted, like the prompts below that just return their argument: the caller gets its own
    // object back unchanged, no scripted point is used up and nothing is logged.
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
    LRESULT ShowDialog(ui::Control*) override { return 0; }
    LRESULT ShowPanel(ui::Control*) override { return 0; }
    void GetViewMatrix(sys::Matrix44&) override {}
    void SetViewRotation(const sys::Point2d&) override {}
    // The box stays as the caller set it, so a command that measures sees its own starting bounds.
    void MeasureDrawable(sys::Bound2d&, sys::CadEntity*) override {}
    void MeasureEntity(sys::Bound3d&, sys::Entity*) override {}
    void SetHidden(const std::vector<sys::Entity*>*) override {}
    sys::PromptPartsResult& GetParts(sys::PromptPartsResult& out, const wchar_t*, int,
                                     sys::CadEntityFilter) override {
        return out;
    }
    bool QueryRegions(sys::RegionSet*, const sys::Point2d&, std::vector<sys::Point2d>&) override {
        return false;
    }
    bool FindRegion(const sys::Point2d&, std::vector<sys::Point2d>&, const char* const*) override {
        return false;
    }
    // Null means no regions were built, which is why FreeRegions has nothing to release.
    sys::RegionSet* BuildRegions(const char* const*) override { return nullptr; }
    void FreeRegions(sys::RegionSet*) override {}
    sys::PromptLineResult& GetLine(sys::PromptLineResult& out, const wchar_t*, int, sys::DrawJig*) override {
        return out;
    }
    sys::PromptLinesResult& GetLines(sys::PromptLinesResult& out, const wchar_t*, int,
                                     sys::DrawJig*) override {
        return out;
    }
    double MeasureText(const wchar_t*, float, float) override { return 0; }
    // The function passed in is not run; work that a command hands to the UI thread does not
    // happen under this editor.
    LRESULT RunOnUiThread(sys::ViewThreadFunction, LPARAM) override { return 0; }
    int PickInView(sys::EntityDrawFunction, sys::Entity*, const sys::Bound3d&,
                   std::vector<sys::DepthHit>&) override {
        return 0;
    }
    void HideDrawingLayer(const wchar_t*) override {}
    void DropCachedDrawing(sys::Entity*) override {}

private:
    // Neither index is ever reset, so a test that clears or replaces a list continues from the old
    // position; a fresh script needs a new editor.
    std::size_t answersUsed_ = 0;
    std::size_t pointsUsed_ = 0;
};

} // namespace floortest
