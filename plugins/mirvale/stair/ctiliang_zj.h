// CTiLiang_ZJ: longitudinal bars of a stair beam (上部筋, 下部筋, their second rows), straight
// bars given as (start, end) pairs in the frame of beam `kind` % 10 (TL1 ... TL4), each with an
// optional leg turned down at either end. Kinds above 10 draw thinner and blue.
//
// Record (version 2): u8 2 | u64 owner | i32 startLeg | i32 endLeg | u8 grade, u8 diameter |
// counted text name | u8 kind | u16 n | n points (three doubles each).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point3d.h"
#include "tolvek/sys/rebar/zr_rebar.h"

namespace mirvale {

class CTiLiang_ZJ : public sys::ZrRebar {
public:
    static constexpr std::uint8_t kVersion = 2;
    // Name "CTiLiang_ZJ", parent "ZrRebar".
    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();

    CTiLiang_ZJ() = default;
    explicit CTiLiang_ZJ(std::uint64_t ownerId) : sys::ZrRebar(ownerId) {}

    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" for a newer version or a record cut short; the bar then stays as it was.
    void Read(sys::ReadStream* stream) override;
    // Magenta (red when selected), then DrawBars.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // Each pair as a tube with its legs, in the frame of its beam.
    virtual void DrawBars(sys::WorldDraw* draw, int colorMode) const;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // The pairs.
    int GetCount(std::uint16_t* multiplier, int) const override;
    void AppendDescription(std::wstring* text) const override;
    // The legs and the first bar's rounded length as a polyline of two to four records.
    void DescribeShape(Perform* visitor, int width, int height) const override;
    // Columns: 0x100 a leg or the length of every bar ("s…"/"e…" add a missing leg),
    // 0x400 grade and diameter, 0x500 the name.
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // The same first-bar length, grade and diameter, legs and name: the generators merge such
    // bars into one entity. Both need a pair.
    bool SameBar(const CTiLiang_ZJ& other) const;
    void AppendBars(const CTiLiang_ZJ& other);
    // The first bar's length, rounded; 0 without a pair.
    std::int64_t FirstBarLength() const;

    sys::GradeDiameter barSpec;
    std::int32_t startLeg = 0;
    std::int32_t endLeg = 0;
    std::wstring name;
    std::uint8_t kind = 0;
    std::vector<sys::Point3d> points;

protected:
    void CopyFieldsTo(CTiLiang_ZJ& target) const;
    bool FieldsEqual(const CTiLiang_ZJ& other) const;
    // The pairs as tubes in the current frame, with the tube sizes given.
    void DrawPairs(sys::WorldDraw* draw, double radius, double bend) const;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace mirvale
