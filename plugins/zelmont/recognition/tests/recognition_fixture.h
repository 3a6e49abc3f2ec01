// A drawing for the recognition tests: lines on a beam-line layer "梁", leaders on "引线",
// texts, and the window selection that holds them, on the floor of the geometry tests.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "plugins/zelmont/common/module_state.h"
#include "plugins/zelmont/recognition/recognition_layers.h"
#include "tolvek/sys/cad/cad_entity_list.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_polyline.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/prompt/prompt_cad_entitys_result.h"

namespace zelmont::testing {

class Drawing {
public:
    FloorFixture floor;
    std::vector<sys::CadEntry> entries;

    Drawing() {
        AddBeamLineLayer(L"梁");
        AddAnnotationLayer(L"引线");
    }
    ~Drawing() {
        Module().beamLineLayers.clear();
        Module().annotationLayers.clear();
    }

    void Line(sys::Point2d a, sys::Point2d b, const wchar_t* layer = L"梁") {
        auto line = std::make_unique<sys::CadLine>(a, b);
        line->SetLayerName(layer);
        Add(std::move(line));
    }
    // A beam drawn by its two edge lines along x, width apart, centred on y.
    void BeamLines(double x0, double x1, double y, double width) {
        Line({x0, y - width / 2}, {x1, y - width / 2});
        Line({x0, y + width / 2}, {x1, y + width / 2});
    }
    void Text(const wchar_t* text, sys::Point2d at, double height = 200) {
        auto t = std::make_unique<sys::CadText>(text, -1, at, height, 0.0, 1.0, 0);
        t->SetLayerName(L"文字");
        Add(std::move(t));
    }
    void Add(std::unique_ptr<sys::CadEntity> entity) {
        sys::CadEntry entry;
        entry.entity = std::move(entity);
        entries.push_back(std::move(entry));
    }
    // The window selection of everything drawn, with the identity matrix.
    sys::PromptCadEntitysResult Selection() {
        pointers_.clear();
        for (sys::CadEntry& e : entries)
            pointers_.push_back(&e);
        return sys::PromptCadEntitysResult(1, nullptr, 0, sys::Matrix44(), static_cast<int>(pointers_.size()),
                                           pointers_.data());
    }

private:
    std::vector<sys::CadEntry*> pointers_;
};

} // namespace zelmont::testing
