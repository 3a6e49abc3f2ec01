// sys::ZrRebarOwner: the base of every structural member that owns and computes its
// reinforcement (the plug-ins' beams, columns, walls, slabs, footings, stairs ...). The
// library bodies are defaults that the plug-ins override.
//
// The 42 virtual operations in their binding order: the 23 of sys::Entity, then slots 23
// to 41 below. Host and plug-ins call each other's members through this table: add nothing
// in between. The rebar edit commands offer a member only when it is kind of the name
// "ZrRebarOwner", IsLocked is false and the command's bit is set in SupportedEdits.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/geometry/point3d.h"

namespace sys {

class HandledTableOnlyAdd;
class PartitionObj;
class Transaction;
struct PartitionEdge;

class ZrRebarOwner : public Entity {
public:
    // Bits of SupportedEdits, one per rebar edit command.
    static constexpr int kEditExtend = 0x1;   // "RebarExtend"
    static constexpr int kEditBreak = 0x2;    // "RebarCutof"
    static constexpr int kEditJoin = 0x4;     // "RebarJoin"
    static constexpr int kEditExplode = 0x8;  // "RebarExplode"
    static constexpr int kEditMerge = 0x10;   // "RebarMerge"
    static constexpr int kEditCombine = 0x20; // "RebarComJoin"
    static constexpr int kEditSetEnd = 0x40;  // "RebarSetEnd"
    static constexpr int kEditAddGrip = 0x80; // "AddGrip"
    static constexpr int kEditNumber = 0x100; // "SetNumber"

    // Name "ZrRebarOwner", parent "Entity", factory Create.
    static const ClassDescriptor ClassDesc;

    ZrRebarOwner() = default;
    ~ZrRebarOwner() override;

    // A new plain member, null when memory runs out.
    static HandledObject* Create();

    const ClassDescriptor* GetClassDesc() const override;
    // The rows of sys::Entity, then "锁定" (IsLocked as a bool) under "图元".
    void GetProperties(EntityPropertyList* list) override;
    // sys::Entity's edits first; then "锁定": SetLocked with the value as a bool, and when
    // the member's state then differs from the request the value is put back to the actual
    // state; true. Other names: false.
    bool SetProperty(const wchar_t* name, Variant* value) override;

    // 23: unless locked, clears the member's bars and creates new ones through the
    // transaction. Called by the calculation batch with the floor's shared partition edges
    // and its partition task (each null when the floor is not partitioned) and the tick
    // count at the start of the batch.
    virtual void ComputeRebar(Transaction* transaction, const std::vector<PartitionEdge>* edges,
                              PartitionObj* partitions, int startTick);
    // 24: appends the handles of its bars to the list (rebar list, printing); with a
    // partition, only the bars in its selected partition (a member that cannot tell lists
    // them all). The option is 0 wherever it is called.
    virtual int CollectRebar(HandledTableOnlyAdd* list, int option, const PartitionObj* partition);
    // 25: forgets its bars, handing their handles out when a list is given (used on copies).
    virtual void ClearRebar(std::vector<std::uint64_t>* handles);
    // 26: the member's label (number and notation); a commit compares it to flag members
    // whose label changed.
    virtual void GetLabel(std::wstring* out) const;
    // 27: locks or unlocks the bars against recomputation and rebar edits; true when the
    // state changed (the library body refuses: false).
    virtual bool SetLocked(bool locked);
    // 28
    virtual bool IsLocked() const;
    // 29: the floor's concrete grade for the member's family (see the body).
    virtual int ConcreteGrade() const;
    // 30: bit 0 set: not offered to the calculate command.
    virtual int IsCalcExcluded() const;
    // 31: contributes a layout drawing ("排布图") when printing.
    virtual bool ExportLayout(const wchar_t* name, void* context);
    // 32: the kEdit... bits of the edits the member supports.
    virtual int SupportedEdits() const;
    // 33-39: the rebar edits, each in the command's transaction with the member opened for
    // writing; box is the selection window or the single pick point.
    virtual void ExtendRebar(Transaction* transaction, const Bound3d& box, const wchar_t* length);
    virtual void BreakRebar(Transaction* transaction, const Point3d& point, const wchar_t* text);
    virtual void JoinRebar(Transaction* transaction, const Point3d& pick, ZrRebarOwner* other,
                           const Point3d& otherPick);
    virtual void ExplodeRebar(Transaction* transaction, const Bound3d& box, const wchar_t* text);
    virtual void MergeRebar(Transaction* transaction, const std::uint64_t* handles, int count, const Bound3d& box,
                            const wchar_t* text);
    virtual void CombineRebar(Transaction* transaction, bool reverse, const Bound3d& box, const wchar_t* length);
    virtual void SetRebarEnd(Transaction* transaction, const Bound3d& box, const wchar_t* text);
    // 40: inserts a vertex at the point and returns its grip, or null.
    virtual Grip* AddGrip(const Point3d& point);
    // 41: numbers the members of one class (this one first) by the pattern.
    virtual void SetNumber(const std::vector<ZrRebarOwner*>& members, const wchar_t* pattern);
};

} // namespace sys
