// Small drawings of imported entities for the recognition tests: each test adds lines,
// polylines, circles and texts, and hands them on as a selection or as plain lists.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "plugins/korvath/common/tests/null_editor.h"
#include "plugins/pellimor/common/drawing_offset.h"
#include "plugins/pellimor/library/recognition_tolerances.h"
#include "plugins/pellimor/library/window/column_library_picks.h"
#include "tolvek/sys/cad/cad_circle.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace pellimor::testing {

// The open document's editor, measuring what each text draws: here the box the host would
// measure for it, given by the test (nothing for any other entity).
class MeasuringEditor final : public korvath::testing::NullEditor {
public:
    void MeasureDrawable(sys::Bound2d& out, sys::CadEntity* item) override {
        out = sys::Bound2d();
        for (const auto& [entity, box] : drawn)
            if (entity == item) out = box;
    }
    std::vector<std::pair<const sys::CadEntity*, sys::Bound2d>> drawn;
};

class ImportedDrawing {
public:
    ImportedDrawing() {
        ResetRecognitionTolerancesToInitial();
        CurrentDrawingOffset()->SetIdentity();
        LibraryPicks().steelSectionLayer.clear();
    }
    ~ImportedDrawing() { ResetRecognitionTolerancesToInitial(); }
    ImportedDrawing(const ImportedDrawing&) = delete;
    ImportedDrawing& operator=(const ImportedDrawing&) = delete;

    template <typename T> T* Add(std::unique_ptr<T> entity, const wchar_t* layer = L"0") {
        T* raw = entity.get();
        raw->SetLayerName(layer);
        entries_.emplace_back();
        entries_.back().entity = std::move(entity);
        return raw;
    }
    sys::CadPolyline* Poly(std::vector<sys::PolyVertex> v, bool closed, const wchar_t* layer = L"0") {
        return Add(std::make_unique<sys::CadPolyline>(v.data(), static_cast<int>(v.size()), closed, 0.0F), layer);
    }
    sys::CadLine* Line(sys::Point2d a, sys::Point2d b, const wchar_t* layer = L"0") {
        return Add(std::make_unique<sys::CadLine>(a, b), layer);
    }
    sys::CadCircle* Circle(sys::Point2d c, double r, const wchar_t* layer = L"0") {
        return Add(std::make_unique<sys::CadCircle>(c, r), layer);
    }
    const sys::CadText* Text(const wchar_t* s, sys::Point2d at, double height) {
        return Add(std::make_unique<sys::CadText>(s, -1, at, height, 0.0, 1.0, 0), L"文字");
    }
    sys::PromptCadEntitysResult Selection() {
        pointers_.clear();
        for (sys::CadEntry& e : entries_) pointers_.push_back(&e);
        return sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(pointers_.size()),
                                           pointers_.data());
    }
    // Every entity but the texts, in the order added.
    std::vector<const sys::CadEntity*> Geometry() const {
        std::vector<const sys::CadEntity*> out;
        for (const sys::CadEntry& e : entries_)
            if (!e.entity->HasTag("text")) out.push_back(e.entity.get());
        return out;
    }
    std::vector<const sys::CadText*> Texts() const {
        std::vector<const sys::CadText*> out;
        for (const sys::CadEntry& e : entries_)
            if (e.entity->HasTag("text")) out.push_back(static_cast<const sys::CadText*>(e.entity.get()));
        return out;
    }

    // A 600 x 600 column section drawn at k drawing units per millimetre with its lowest-left
    // corner at origin: the outline (layer "柱"), a hoop round the four corner bars (layer
    // "箍筋"), the corner bar dots (radius 12 mm) and below it the texts KZ1, -0.050~3.600,
    // C8@100/200 and 4C25 (150 mm high: the tolerances follow them).
    void Section(double k, sys::Point2d origin = {}) {
        const auto at = [&](double x, double y) { return origin + sys::Point2d(x * k, y * k); };
        SectionWithoutTexts(k, origin);
        Text(L"KZ1", at(0, -200), 150 * k);
        Text(L"-0.050~3.600", at(0, -400), 150 * k);
        Text(L"C8@100/200", at(0, -600), 150 * k);
        Text(L"4C25", at(300, -800), 150 * k);
    }

    // The same section's outline, hoop and bars alone.
    void SectionWithoutTexts(double k, sys::Point2d origin = {}) {
        const auto at = [&](double x, double y) { return origin + sys::Point2d(x * k, y * k); };
        Poly({sys::PolyVertex(at(0, 0)), sys::PolyVertex(at(600, 0)), sys::PolyVertex(at(600, 600)),
              sys::PolyVertex(at(0, 600))},
             true, L"柱");
        Poly({sys::PolyVertex(at(15, 15)), sys::PolyVertex(at(585, 15)), sys::PolyVertex(at(585, 585)),
              sys::PolyVertex(at(15, 585))},
             true, L"箍筋");
        for (const sys::Point2d& p : {at(40, 40), at(560, 40), at(560, 560), at(40, 560)}) Circle(p, 12 * k, L"钢筋");
    }

private:
    std::deque<sys::CadEntry> entries_;
    std::vector<sys::CadEntry*> pointers_;
};

} // namespace pellimor::testing
