// CPDB_LaGou and CPDB_MaDeng: the ramp slab's tie bars (拉勾) and chairs (马凳) as a count
// of equal pieces of one grade and diameter under the text of their grid; no geometry. Both
// share one stored record.
#pragma once

#include <cstdint>
#include <string>

#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace haldric {

class CPDB_LaGou : public sys::ZrRebar {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    static constexpr std::uint8_t kVersion = 2;

    CPDB_LaGou() = default;
    // The spec's bar, and its grid as "400x400矩".
    CPDB_LaGou(std::uint64_t ownerId, const sys::RebarTieSpec& spec);

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void Write(sys::WriteStream* stream) const override;
    // A version above 3, or a record cut short, throws "err" and changes nothing.
    void Read(sys::ReadStream* stream) override;
    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Only the colour (red in colour mode 2): ties and chairs have no body to draw.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void AppendDescription(std::wstring* text) const override;
    int GetCount(std::uint16_t* multiplier, int) const override;
    int Kind() const override { return 2; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Column 1 the length (1 mm and more), 4 grade and diameter, 5 the grid text, 6 the count
    // (1 to 65535); a length or count that is no number or out of range is refused on the
    // prompt line and the bar keeps its own.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    std::int32_t tieCount = 0;
    std::int32_t tieLength = 0; // a chair's height
    sys::GradeDiameter gradeDiameter;
    std::wstring sizeText;
};

class CPDB_MaDeng final : public CPDB_LaGou {
public:
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CPDB_MaDeng() = default;
    CPDB_MaDeng(std::uint64_t ownerId, const sys::RebarTieSpec& spec) : CPDB_LaGou(ownerId, spec) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    void DescribeShape(Perform* visitor, int width, int height) const override;
};

} // namespace haldric
