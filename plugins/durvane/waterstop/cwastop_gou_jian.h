// CWaStop_GouJian: the water-stop steel plate (止水钢板), an upright steel strip along a line in
// plan, spanning the heights centre ± width / 2 above the floor's bottom. It carries no bars,
// has no grips and is not moved by transforms. Other members find plates by the class name
// and read their line (key 4), centre height (key 1) and half width (key 5).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"

namespace durvane {

// The values a new plate starts with; an edit of a plate's width or centre height sets them
// too. Not stored: they start again at 500 and 400 when the module loads.
struct WaterStopDefaults {
    std::int32_t centreHeight = 500;
    std::int32_t width = 400;
};
WaterStopDefaults& ModuleWaterStopDefaults();

class CWaStop_GouJian final : public sys::Entity {
public:
    static constexpr int kVersion = 2;
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    // The module defaults' centre height and width, no points.
    CWaStop_GouJian();

    // ---- sys::HandledObject ----
    // 1 centre height, 2 plan box, 3 box with the plate's heights, 4 the line as one open
    // outline (false without points), 5 half width.
    bool GetProperty(int key, void* out) const override;
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Versions 0 to 2, all alike; "err" above and when the data end early. A record that does
    // not read leaves the plate as it was.
    void Read(sys::ReadStream* stream) override;

    // ---- sys::Entity ----
    const wchar_t* DisplayName() const override { return L"止水钢板"; }
    // The plan only: the line in white, 20 wide, whatever the plate's colour.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // 构件名, 钢板宽(mm), 钢板中心高度(mm) under 止水钢板; no base rows.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;

    std::wstring name = L"ZsGb1";
    std::int32_t centreHeight = 500;
    std::int32_t width = 400;
    std::vector<sys::Point2d> points;
};

} // namespace durvane
