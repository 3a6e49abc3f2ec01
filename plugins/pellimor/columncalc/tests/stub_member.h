// A member of another module for the column's lookups: it answers its class name and the
// common property keys from what the test gives it.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include "plugins/pellimor/column/column_zones.h"
#include "plugins/pellimor/common/host_database_queries.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace pellimor::testing {

// A member of another module: its class name and what it answers by key.
class StubMember final : public sys::Entity {
public:
    // The class name lives in a descriptor of its own for each object, so one C++ type can pose as
    // many module classes; its base link to sys::Entity keeps it inside the entity class tree.
    explicit StubMember(const char* name) : descriptor_{name, &sys::Entity::ClassDesc, nullptr} {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &descriptor_; }

    // Order is {top, bottom}. An empty optional makes its key answer false with the caller's
    // buffer left as it was, which is how a test builds a member that does not know a key.
    std::optional<std::array<std::int32_t, 2>> topBottom; // key 1
    std::optional<sys::Bound2d> box;                      // key 2
    std::optional<std::int32_t> thickness;                // key 5
    OutlineList outlines;                                 // key 4
    std::optional<sys::Point3d> elevations;               // key 9 {top, slab bottom, pit bottom}
    // Not optional: key 18 answers for every stub, 0 unless a test sets it.
    std::int32_t wallTopOffset = 0;                       // key 18
    std::optional<std::uint8_t> supportFlag;              // key 118
    // The box answers key 13, depth and top answer key 114, and top is shared with key 117.
    struct Span {
        sys::Bound2d box;
        std::int32_t depth, top;
        std::vector<sys::PolyVertex> outline = {}; // key 4001
        std::int32_t bottomAt = 0;                 // key 117: top is `top`
    };
    std::vector<Span> spans; // keys 11, 13, 114
    std::int32_t seismic = 2, concrete = 35;

    // The key decides what out must point to, and nothing checks it: a caller that passes the
    // wrong type for a key gets its memory overwritten. On false nothing has been written.
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1:
            if (!topBottom) return false;
            // Writes two 32-bit integers, so the caller's buffer needs room for 8 bytes.
            std::memcpy(out, topBottom->data(), 8);
            return true;
        case 2:
            if (!box) return false;
            *static_cast<sys::Bound2d*>(out) = *box;
            return true;
        case 5:
            if (!thickness) return false;
            *static_cast<std::int32_t*>(out) = *thickness;
            return true;
        case 4:
            if (outlines.empty()) return false;
            *static_cast<OutlineList*>(out) = outlines;
            return true;
        case 9:
            if (!elevations) return false;
            *static_cast<sys::Point3d*>(out) = *elevations;
            return true;
        case 11:
            *static_cast<std::int32_t*>(out) = static_cast<std::int32_t>(spans.size());
            return true;
        case 13: {
            auto* q = static_cast<SpanBoundsQuery*>(out);
            // With three spans the indexes 0 to 2 answer; -1 and 3 return false.
            if (q->span < 0 || static_cast<std::size_t>(q->span) >= spans.size()) return false;
            *q->bounds = spans[static_cast<std::size_t>(q->span)].box;
            return true;
        }
        case 114: {
            auto* q = static_cast<SpanHeightQuery*>(out);
            if (q->span < 0 || static_cast<std::size_t>(q->span) >= spans.size()) return false;
            // The height is the span's depth and not a level: depth 600 with top 3000 means a
            // bottom at 2400.
            q->height = spans[static_cast<std::size_t>(q->span)].depth;
            q->top = spans[static_cast<std::size_t>(q->span)].top;
            return true;
        }
        case 4001: {
            auto* q = static_cast<BeamSpanOutlineQuery*>(out);
            if (q->span < 0 || static_cast<std::size_t>(q->span) >= spans.size()) return false;
            auto* list = static_cast<std::vector<sys::PolyVertex>*>(q->outline);
            const auto& o = spans[static_cast<std::size_t>(q->span)].outline;
            // Appends, so points already in the caller's list stay in front of the span's outline.
            list->insert(list->end(), o.begin(), o.end());
            return true;
        }
        case 117: {
            auto* q = static_cast<BeamSpanElevationQuery*>(out);
            if (q->span < 0 || static_cast<std::size_t>(q->span) >= spans.size()) return false;
            q->top = spans[static_cast<std::size_t>(q->span)].top;
            // Taken as set and not derived from depth: a span given only box, depth and top
            // answers 0 here.
            q->bottom = spans[static_cast<std::size_t>(q->span)].bottomAt;
            return true;
        }
        case 18:
            *static_cast<std::int32_t*>(out) = wallTopOffset;
            return true;
        case 118:
            if (!supportFlag) return false;
            *static_cast<std::uint8_t*>(out) = *supportFlag;
            return true;
        case 1001:
            *static_cast<std::int32_t*>(out) = seismic;
            return true;
        case 1002:
            *static_cast<std::int32_t*>(out) = concrete;
            return true;
        default:
            return false;
        }
    }

private:
    // GetClassDesc hands out this member's address, so the pointer is good only while the stub
    // lives and stays in place.
    sys::ClassDescriptor descriptor_;
};

// The outline of a square, counter-clockwise.
inline std::vector<sys::PolyVertex> Square(double x0, double y0, double size) {
    // Four points without a repeated first one; Square(50, 50, 100) runs (50, 50), (150, 50),
    // (150, 150), (50, 150).
    return {sys::PolyVertex(x0, y0), sys::PolyVertex(x0 + size, y0), sys::PolyVertex(x0 + size, y0 + size),
            sys::PolyVertex(x0, y0 + size)};
}

} // namespace pellimor::testing
