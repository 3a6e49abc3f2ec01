// A floor's imported drawing for a module's tests: texts, lines or any drawing entities, as
// the floor's drawing table gives them to the module that reads them, moved by the drawing's
// offset. Header only, so that a module's own tests can use it without the host.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "tolvek/sys/cad/cad_entity.h"
#include "tolvek/sys/cad/cad_line.h"
#include "tolvek/sys/cad/cad_text.h"
#include "tolvek/sys/db/cad_entity_table.h"
#include "tolvek/sys/geometry/matrix44.h"
#include "tolvek/sys/geometry/point2d.h"

namespace plugintest {

class ImportedDrawing : public sys::CadEntityTable {
public:
    // The entries in order; a null one is a hidden entry.
    std::vector<std::unique_ptr<sys::CadEntity>> items;
    // The translation by minus the drawing's insertion point (identity: inserted at the origin).
    sys::Matrix44 offset;

    // A text of that height at the point, unrotated and of full width.
    void Text(const wchar_t* text, double x, double y, double height = 300) {
        items.push_back(std::make_unique<sys::CadText>(text, -1, sys::Point2d(x, y), height, 0, 1, 0));
    }
    void Line(sys::Point2d a, sys::Point2d b) { items.push_back(std::make_unique<sys::CadLine>(a, b)); }

    std::int32_t Count() override { return static_cast<std::int32_t>(items.size()); }
    sys::CadEntity* At(std::int32_t n) override { return items[static_cast<std::size_t>(n)].get(); }
    sys::Matrix44* Offset(sys::Matrix44* out) override {
        *out = offset;
        return out;
    }
};

} // namespace plugintest
