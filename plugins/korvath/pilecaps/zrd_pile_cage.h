// ZrdPileCage: the cage-type pile cap (笼式承台): a rectangular block on a floor, turned by an
// angle, reinforced by a cage of X, Y and horizontal hoops (the horizontal ones inside or
// outside the others), with the height the pile heads reach into it. Its hoops are
// ZrdPileRectRebar entities whose ids it keeps in the order the calculation made them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/korvath/foundation/foundation_member.h"
#include "plugins/korvath/foundation/pile_cage_settings.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
struct Bound2d;
class PartitionObj;
} // namespace sys

namespace korvath {

class ZrdPileCage : public FoundationMember {
public:
    static constexpr int kVersion = 5;
    static constexpr int kMaxPileHead = 2000;

    static const sys::ClassDescriptor ClassDesc;

    // The preview that places a new cage (zrd_pile_cage_jig.h).
    class ZrdPileCageJig;

    PileCageSettings params;
    // 桩头高度 in mm; 0 takes the project's bottom cover.
    std::uint16_t pileHeadHeight = 0;

    ZrdPileCage();
    explicit ZrdPileCage(const PileCageSettings& record);
    ~ZrdPileCage() override;

    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override;
    // Into itself: unchanged; into another class: throws "ZrdPileCage err !".
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // A record cut short leaves the cage as it was; newer versions read as the current one.
    void Read(sys::ReadStream* stream) override;
    bool GetProperty(int key, void* out) const override;
    const wchar_t* DisplayName() const override { return L"承台基础"; }
    void WorldDraw(sys::WorldDraw* draw, int flags) override;
    void DrawInPenColor(sys::WorldDraw* draw, void* argument) override;
    void SetTextField(int field, const wchar_t* text, int option) override;
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& matrix) override;

    void ComputeRebar(sys::Transaction* transaction, const std::vector<sys::PartitionEdge>* edges,
                      sys::PartitionObj* partitions, int startTick) override;
    int CollectRebarIn(sys::HandledTableOnlyAdd* list, const sys::PartitionObj* partition) const override;
    void GetLabel(std::wstring* out) const override;
    int SupportedEdits() const override { return kEditNumber; }
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;

    // Appends P0, P1, P2, P3.
    void GetOutline(std::vector<sys::Point2d>* out) const;
    std::vector<sys::Point2d> Corners() const;
    sys::Bound2d PlanBox() const;
    // Angles above 6.2831 become 0.
    void SetAngle(double angle);
    void Elevations(int* top, int* bottom) const;
    std::vector<sys::Point2d> Footprint() const { return Corners(); }
    // The levels of the cage's box in whole millimetres, the bottom cut towards zero.
    void BoxLevels(double* top, double* bottom) const;
    std::wstring GradeText() const;
    void BuildSolid();

private:
    void ReadRecord(sys::ReadStream& s) override;
    void AddHoopSet(const sys::Point3d& base, sys::Transaction* transaction, const sys::Point2d& direction,
                    double sideA, double sideB, double distribution, int code);
};

} // namespace korvath
