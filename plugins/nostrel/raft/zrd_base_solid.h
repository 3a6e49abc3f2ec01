// A stored concrete solid of the foundation (基础砼量模板): the faces of one solid of the
// foundation model with its plan polygons and a name, made by "ADDTONG" from the selected
// foundation members. Its record is version 0 of "NOSTREL:ZrdBaseSolid".
#pragma once

#include <string>
#include <vector>

#include "plugins/nostrel/raft/raft_bar_area.h"
#include "plugins/nostrel/raft/raft_model_store.h"
#include "tolvek/sys/rebar/zr_rebar_owner.h"
#include "tolvek/sys/solid/solid_face.h"

namespace nostrel {

class ZrdBaseSolid final : public sys::ZrRebarOwner {
public:
    static constexpr int kRecordVersion = 0;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdBaseSolid() = default;
    // The faces with their loops and planes from the solid's faces.
    ZrdBaseSolid(const std::wstring& name, const std::vector<sys::SolidFace>& solidFaces,
                 const PlanPolygons& polygons);

    // Throws "ZrdBaseSolid err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is newer than this reader; the solid then
    // keeps what it held.
    void Read(sys::ReadStream* stream) override;

    const wchar_t* DisplayName() const override { return L"基础砼量模板"; }
    // In white: the plan polygons filled, the faces shaded in 3D, their edges while the
    // "砼量模型/动态实体" toggle is on.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // What a floor's loop asks for before it draws a solid in plan (a sys::DrawPrefetch): the
    // plan polygons' records, then their points.
    static void PrefetchDrawing(const sys::HandledObject& member, int renderMode, int step);
    int Layer() const override { return 4; }
    void GetLabel(std::wstring* out) const override { *out = name; }
    // 编号 only; the base rows are not offered.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    void TransformBy(const sys::Matrix44& m) override;

    // Whether the plan polygons overlap the given ones by a positive area (only touching is
    // no overlap); false when the clipping fails.
    bool OverlapsPolygons(const PlanPolygons& polygons) const;

    RaftModelFaces faces;
    PlanPolygons planPolygons;
    std::wstring name;

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace nostrel
