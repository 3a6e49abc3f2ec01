// The members of a storey that the beam formwork module does not model itself: a column as
// the column module answers the beam module, a round column, and a flat slab. They draw their
// bodies into the formwork collector.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "plugins/zelmont/beam/tests/floor_fixture.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/formwork/mold_face.h"
#include "tolvek/sys/formwork/tests/formwork_test_support.h"
#include "tolvek/sys/geometry/bound2d.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace zelmont::testing {

// A column as the column module answers the beam module, from the floor base to its top,
// that draws its body into the formwork collector: formwork sides, top and bottom not.
class StoreyColumn final : public sys::Entity {
public:
    StoreyColumn(sys::Point2d centre, double side)
        : lo_{centre.x - side / 2, centre.y - side / 2, 0}, hi_{centre.x + side / 2, centre.y + side / 2,
                                                                3000} {}
    int grade = 30;
    const sys::ClassDescriptor* GetClassDesc() const override { return &kColumnClass; }
    const wchar_t* DisplayName() const override { return L"柱"; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 1: {
            auto* range = static_cast<std::int32_t*>(out);
            range[0] = static_cast<std::int32_t>(hi_.z);
            range[1] = static_cast<std::int32_t>(lo_.z);
            return true;
        }
        case 2:
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({lo_.x, lo_.y}, {hi_.x, hi_.y});
            return true;
        case 3:
            *static_cast<sys::Bound3d*>(out) = sys::Bound3d(lo_, hi_);
            return true;
        case 32: {
            struct Query {
                std::int32_t elevation;
                std::vector<std::vector<sys::PolyVertex>>* outlines;
            };
            static_cast<Query*>(out)->outlines->push_back(
                {sys::PolyVertex(lo_.x, lo_.y), sys::PolyVertex(hi_.x, lo_.y), sys::PolyVertex(hi_.x, hi_.y),
                 sys::PolyVertex(lo_.x, hi_.y)});
            return true;
        }
        case 1002:
            *static_cast<int*>(out) = grade;
            return true;
        default:
            return false;
        }
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        formworktest::DrawBox(draw, lo_, hi_, {.bottom = 0, .sides = sys::kMoldFaceFormwork, .top = 0});
    }

private:
    sys::Point3d lo_, hi_;
};

// A round column from the floor base to its top, drawn as the column module draws one: a
// cylinder, whose side is measured as circumference times height.
class RoundColumn final : public sys::Entity {
public:
    RoundColumn(sys::Point2d centre, double radius) : centre_(centre), radius_(radius) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &kColumnClass; }
    const wchar_t* DisplayName() const override { return L"柱"; }
    bool GetProperty(int key, void* out) const override {
        if (key != 2) return false;
        *static_cast<sys::Bound2d*>(out) =
            sys::Bound2d({centre_.x - radius_, centre_.y - radius_}, {centre_.x + radius_, centre_.y + radius_});
        return true;
    }
    void WorldDraw(sys::WorldDraw* draw, int) override { draw->DrawCylinder({centre_.x, centre_.y, 0}, radius_, 3000); }

private:
    sys::Point2d centre_;
    double radius_;
};

inline const sys::ClassDescriptor kWallClass{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
inline const sys::ClassDescriptor kColumnWallClass{"CGGQiangGj", &sys::Entity::ClassDesc, nullptr};
inline const sys::ClassDescriptor kSecondaryWallClass{"ErCiCGGQiangGj", &sys::Entity::ClassDesc, nullptr};

// A concrete wall of one of the wall module's classes (wall, column-wall or secondary-structure
// wall), a box between two plan corners and two elevations, answering the beam module as the
// wall module does (plan box, 3D box, outline, and the one part of a wall) and drawing its
// body with formwork sides.
class WallBox final : public sys::Entity {
public:
    WallBox(const sys::ClassDescriptor& desc, sys::Point3d lo, sys::Point3d hi)
        : desc_(desc), lo_(lo), hi_(hi) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &desc_; }
    const wchar_t* DisplayName() const override { return L"墙"; }
    bool GetProperty(int key, void* out) const override {
        switch (key) {
        case 2:
            *static_cast<sys::Bound2d*>(out) = sys::Bound2d({lo_.x, lo_.y}, {hi_.x, hi_.y});
            return true;
        case 3:
            *static_cast<sys::Bound3d*>(out) = sys::Bound3d(lo_, hi_);
            return true;
        case 4:
        case 16:
            static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(
                {sys::PolyVertex(lo_.x, lo_.y), sys::PolyVertex(hi_.x, lo_.y), sys::PolyVertex(hi_.x, hi_.y),
                 sys::PolyVertex(lo_.x, hi_.y)});
            return true;
        default:
            return false;
        }
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        formworktest::DrawBox(draw, lo_, hi_, {.bottom = 0, .sides = sys::kMoldFaceFormwork, .top = 0});
    }

private:
    const sys::ClassDescriptor& desc_;
    sys::Point3d lo_, hi_;
};

// Named as the slab module's class, so that the collector gives the columns and beams what
// they share with it.
inline const sys::ClassDescriptor kSlabClass{"Gravik", &sys::Entity::ClassDesc, nullptr};

// A flat slab: the prism of a counter-clockwise plan outline between two elevations, its
// edges and soffit formwork. The beam module never takes a slab for a neighbour, so it
// meets the beams only in the collector.
class StoreySlab final : public sys::Entity {
public:
    StoreySlab(std::vector<sys::Point2d> outline, double bottom, double top)
        : outline_(std::move(outline)), bottom_(bottom), top_(top) {}
    const sys::ClassDescriptor* GetClassDesc() const override { return &kSlabClass; }
    const wchar_t* DisplayName() const override { return L"板"; }
    bool GetProperty(int key, void* out) const override {
        if (key != 2) return false;
        *static_cast<sys::Bound2d*>(out) = sys::Bound2d(outline_.data(), static_cast<int>(outline_.size()));
        return true;
    }
    void WorldDraw(sys::WorldDraw* draw, int) override {
        const std::size_t n = outline_.size();
        for (std::size_t i = 0; i < n; ++i) {
            const sys::Point2d a = outline_[i];
            const sys::Point2d b = outline_[(i + 1) % n];
            const sys::Point2d d = (b - a).Normalized();
            const sys::Point3d quad[4] = {
                {a.x, a.y, bottom_}, {b.x, b.y, bottom_}, {b.x, b.y, top_}, {a.x, a.y, top_}};
            draw->SetNormal({d.y, -d.x, 0});
            draw->SetFaceFlags(sys::kMoldFaceFormwork);
            draw->DrawPolygon(quad, 4);
        }
        std::vector<sys::Point3d> ring;
        for (std::size_t i = n; i > 0; --i)
            ring.push_back({outline_[i - 1].x, outline_[i - 1].y, bottom_});
        draw->SetNormal({0, 0, -1});
        draw->SetFaceFlags(sys::kMoldFaceFormwork);
        draw->DrawPolygon(ring.data(), static_cast<int>(ring.size()));
        ring.clear();
        for (const sys::Point2d& p : outline_)
            ring.push_back({p.x, p.y, top_});
        draw->SetNormal({0, 0, 1});
        draw->SetFaceFlags(sys::kMoldFaceBodyEnd);
        draw->DrawPolygon(ring.data(), static_cast<int>(ring.size()));
    }

private:
    std::vector<sys::Point2d> outline_;
    double bottom_, top_;
};

} // namespace zelmont::testing
