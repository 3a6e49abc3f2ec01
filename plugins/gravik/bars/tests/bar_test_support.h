// Small fixtures of the slab bar tests: rectangular groups by their corners, stand-ins for
// the members a bar rests on (found by class name and outline, key 4), a slab on a floor,
// and stream helpers.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "plugins/gravik/bars/zsteel_classes.h"
#include "plugins/gravik/common/tests/slab_host.h"
#include "plugins/gravik/slab/gravik.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/stream/file_stream.h"

namespace gravik::testing {

// Bars along +x from x0 to x1, spread across y from 0 to width.
template <class Group = ZDJSteel>
Group BarsAlongX(int kindCode, const wchar_t* notation, double x0, double x1, double width, float ratio = 0.5f) {
    return Group(static_cast<std::uint8_t>(kindCode), notation, {x0, 0}, {x1, 0}, {x0, width}, {x1, width}, ratio);
}

class StubMember : public sys::Entity {
public:
    const sys::ClassDescriptor* desc;
    std::vector<sys::PolyVertex> outline;
    StubMember(const sys::ClassDescriptor* d, double x0, double y0, double x1, double y1)
        : desc(d), outline{{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}} {}
    const sys::ClassDescriptor* GetClassDesc() const override { return desc; }
    bool GetProperty(int key, void* out) const override {
        if (key != 4) return false;
        static_cast<std::vector<std::vector<sys::PolyVertex>>*>(out)->push_back(outline);
        return true;
    }
};

inline const sys::ClassDescriptor kWallDesc{"CQiangGouJian", &sys::Entity::ClassDesc, nullptr};
inline const sys::ClassDescriptor kBeamDesc{"ZrdFoucs", &sys::Entity::ClassDesc, nullptr};
inline const sys::ClassDescriptor kColumnDesc{"CZhuGouJian", &sys::Entity::ClassDesc, nullptr};

inline void AddMember(SlabHost& host, const sys::ClassDescriptor& desc, double x0, double y0, double x1, double y1) {
    host.database.Put(std::make_unique<StubMember>(&desc, x0, y0, x1, y1), SlabHost::kFloor);
}

inline std::uint64_t AddSlab(SlabHost& host, double x0, double y0, double x1, double y1, std::int32_t thickness) {
    const sys::Point2d points[] = {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
    auto slab = std::make_unique<Gravik>(points, 4, false);
    slab->SetThickness(thickness);
    return host.database.Put(std::move(slab), SlabHost::kFloor);
}

inline std::vector<std::uint8_t> Saved(const sys::HandledObject& object) {
    sys::FileStream s;
    object.Write(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

inline void Load(sys::HandledObject& object, const std::vector<std::uint8_t>& bytes) {
    sys::FileStream s;
    s.Write(bytes.data(), static_cast<int>(bytes.size()));
    s.Seek(0);
    object.Read(&s);
}

} // namespace gravik::testing
