// CZM_QJGuJin: one hoop of a sloped cap: one plan outline at one level. The owner id names
// the column that carries the cap.
//
// Record (version 3): u8 3 | u64 ownerId | name (counted UTF-8) | var-int elevation | u8
// grade, u8 diameter | i8 start hook, i8 end hook (from version 3; older records keep 2 and
// 2) | the outline (cap outline record).
//
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/caps/cap_bar.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/poly_vertex.h"

namespace pellimor {

class ZhuMao_Quick;
class ZhuMao_Shape;

class CZM_QJGuJin final : public CapBar {
public:
    static constexpr int kRecordVersion = 3;
    static const sys::ClassDescriptor ClassDesc;

    CZM_QJGuJin() = default;
    explicit CZM_QJGuJin(std::uint64_t owner) : CapBar(owner) {}

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    // The outline compared exactly.
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // "err" above version 3; a record that does not read leaves the hoop as it was.
    void Read(sys::ReadStream* stream) override;
    void Assign(const CZM_QJGuJin& other) { other.Clone(this); }

    // In red in colour mode 2, else in the class's own colour (not the entity's).
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    void DescribeShape(Perform* visitor, int width, int height) const override;

    sys::GradeDiameter* GetGradeDiameter(sys::GradeDiameter* out) const override;
    // Sets the multiplier to 1; one hoop.
    int GetCount(std::uint16_t* multiplier, int) const override;
    bool ApplyListEdit(int code, const wchar_t* text) override;

    // The hoop seen from the side: from its smallest to its largest x at its elevation.
    void ElevationLine(sys::Point2d* first, sys::Point2d* second) const;
    // The cap editor's cut by the line P-Q, keeping the side of S: the outline ends the editor's
    // side cover short of the first edge the line meets (a closed hoop opens).
    // The change goes on the sketch's open undo record.
    void CutAtLine(const sys::Point2d& p, const sys::Point2d& q, const sys::Point2d& s, ZhuMao_Quick* sketch,
                   ZhuMao_Shape* shape);

    sys::GradeDiameter gradeDiameter;
    std::int32_t elevation = 0;
    std::int8_t startHook = 2;
    std::int8_t endHook = 2;
    std::vector<sys::PolyVertex> outline;

private:
    void ReadRecord(sys::ReadStream& stream);
};

} // namespace pellimor
