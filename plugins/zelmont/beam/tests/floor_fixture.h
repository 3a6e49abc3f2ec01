// A floor for the geometry and solid tests: base 0, height 3000, beams of C30, with fake
// columns (class CZhuGouJian) that answer their section outline, box, range and grade the
// way the column module does, and beam formwork members placed on it.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugins/korvath/common/tests/host_doubles.h"
#include "plugins/zelmont/beam/beam_form_neighbour_list.h"
#include "plugins/zelmont/beam/zrd_mb_fouces.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"

namespace zelmont::testing {

inline const sys::ClassDescriptor kColumnClass{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

// A square column of the given side about its centre, from -1000 to 4000.
class FakeColumn final : public sys::Entity {
public:
    FakeColumn(sys::Point2d centre, double side, int grade) : grade_(grade) {
        const double h = side / 2;
        outline_ = {{centre.x - h, centre.y - h},
                    {centre.x + h, centre.y - h},
                    {centre.x + h, centre.y + h},
                    {centre.x - h, centre.y + h}};
    }
    const sys::ClassDescriptor* GetClassDesc() const override { return &kColumnClass; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = 4000;
            range[1] = -1000;
            return true;
        }
        case 2:
            *static_cast<sys::Bound2d*>(out) = Plan();
            return true;
        case 3: {
            const sys::Bound2d p = Plan();
            *static_cast<sys::Bound3d*>(out) =
                sys::Bound3d({p.min.x, p.min.y, -1000}, {p.max.x, p.max.y, 4000});
            return true;
        }
        case 32: {
            struct Query {
                std::int32_t elevation;
                std::vector<std::vector<sys::PolyVertex>>* outlines;
            };
            auto* q = static_cast<Query*>(out);
            std::vector<sys::PolyVertex> polygon;
            for (const sys::Point2d& p : outline_)
                polygon.push_back(sys::PolyVertex(p));
            q->outlines->push_back(polygon);
            return true;
        }
        case 1002:
            *static_cast<int*>(out) = grade_;
            return true;
        default:
            return false;
        }
    }

private:
    sys::Bound2d Plan() const { return sys::Bound2d(outline_.data(), static_cast<int>(outline_.size())); }
    std::vector<sys::Point2d> outline_;
    int grade_;
};

class FloorFixture {
public:
    korvath::testing::HostFixture host;
    std::vector<std::unique_ptr<sys::Entity>> entities;

    FloorFixture() {
        host.floor.storeyHeight = 3000;
        host.floor.bottomElevation = 0;
        ClearBeamFormNeighbours();
    }
    ~FloorFixture() { ClearBeamFormNeighbours(); }

    // Stores the entity under a new handle and lists it on the floor.
    template <typename T> T* Add(std::unique_ptr<T> entity) {
        T* raw = entity.get();
        host.database.AddObject(raw);
        raw->SetBlockHandle(10);
        host.floor.entities.push_back(raw->Handle());
        entities.push_back(std::move(entity));
        return raw;
    }

    FakeColumn* Column(sys::Point2d centre, int grade, double side = 600) {
        return Add(std::make_unique<FakeColumn>(centre, side, grade));
    }

    // A member of one straight span with the given notation.
    ZrdMBFouces* Beam(sys::Point2d a, sys::Point2d b, const wchar_t* notation = L"KL1 300x600") {
        auto beam = std::make_unique<ZrdMBFouces>();
        beam->ParseNotation(notation);
        beam->AddSpan(a, b, true);
        return Add(std::move(beam));
    }
};

} // namespace zelmont::testing
