// The column pier under a raft (下柱墩): a downward thickening below a column, an inverted
// truncated pyramid whose bottom is a length × width rectangle and whose four slopes rise,
// each with its own run, to the raft bottom depth millimetres higher. Its record is version
// 5 of "NOSTREL:ZrdZD".
//
// The pier lays no bars itself: the raft calculation asks it for its bar layers, its length
// expressions and its solid.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "plugins/nostrel/raft/rebar_layer_spec.h"
#include "plugins/nostrel/raft/zrd_base.h"
#include "tolvek/sys/entity/grade_diameter.h"
#include "tolvek/sys/geometry/point2d.h"

namespace nostrel {

class ZrdZD final : public ZrdBase {
public:
    static constexpr int kRecordVersion = 5;
    // Bits of ZrdBase::flags that are the pier's own.
    static constexpr std::uint8_t kHorizontalInside = 0x04;   // 水平筋 在内
    static constexpr std::uint8_t kRaftBarsContinuous = 0x08; // 筏板底筋 连接
    using Corners = std::array<sys::Point2d, 4>;

    static const sys::ClassDescriptor ClassDesc;
    static sys::HandledObject* Create();
    const sys::ClassDescriptor* GetClassDesc() const override { return &ClassDesc; }

    ZrdZD();

    // Throws "ZrdZD err !" for a target of another class.
    sys::HandledObject* Clone(sys::HandledObject* target) const override;
    bool IsEqual(const sys::HandledObject* other) const override;
    void Write(sys::WriteStream* stream) const override;
    // Throws "err" when the record ends early or is newer than this reader; the pier then
    // keeps what it held.
    void Read(sys::ReadStream* stream) override;
    void ComputeRebar(sys::Transaction*, const std::vector<sys::PartitionEdge>*, sys::PartitionObj*,
                      int) override {}

    const wchar_t* DisplayName() const override { return L"下柱墩"; }
    // Its model (filled in 3D and for the formwork), or in plan its outlines and name.
    void WorldDraw(sys::WorldDraw* draw, int colorMode) override;
    // The outlines (or the model's plan edges) and the name in the pen colour, on the export
    // layers "下柱墩边线" and "下柱墩名称"; nothing unless bit 0 of the options is set.
    void DrawInPenColor(sys::WorldDraw* draw, void* options) override;
    int MemberKind() const override { return 3; }
    const wchar_t* MemberName() const override { return number.c_str(); }
    void GetLabel(std::wstring* out) const override { *out = number; }
    int SupportedEdits() const override { return 0x100; }
    // The numbering command: the selection in rows or columns, each named by the pattern.
    void SetNumber(const std::vector<sys::ZrRebarOwner*>& members, const wchar_t* pattern) override;
    int ConcreteGrade() const override;
    bool CutsRaftBottomBars() const override { return (flags & kRaftBarsContinuous) == 0; }
    // "柱墩-1 3000*3000*300 [锁]" for one pier, "柱墩-1(3个) 3000*3000*300 " for three.
    int FormatGroupLabel(wchar_t* out, const int* count) const override;
    bool SameGroupAs(const ZrdBase* other) const override;
    void AppendModelError(std::wstring* text, int stage) const override;
    // 1 {top, bottom} of the model, 2 the top outline's plan box, 3 the box, 4 the top
    // outline and (with any slope) the bottom rectangle, 9 the model's heights at a plan
    // point, 1001 the floor's seismic grade, 1002 the concrete grade.
    bool GetProperty(int key, void* out) const override;
    // Keys 1-4 a slope's run ("=v" all four, "J<angle>" by angle), 5 length, 6 width, 7 the
    // number; nothing on a locked pier.
    void SetTextField(int field, const wchar_t* text, int option) override;
    void TransformBy(const sys::Matrix44& m) override;
    // The property pane (the formwork edition stops after 砼强度). An edit answers with what
    // was stored; a size that is not three positive numbers is refused and changes nothing.
    void GetProperties(sys::EntityPropertyList* list) override;
    bool SetProperty(const wchar_t* name, sys::Variant* value) override;
    // "3000x3000x300": length, width, depth.
    std::wstring FormatSize() const;
    // The first three runs of digits of the text, each held to 100..60000; false, the pier
    // unchanged, for a text of fewer.
    bool ParseSize(const wchar_t* text);
    // "C30", or "默认[C30]" with the floor's foundation grade while the pier has none.
    std::wstring FormatConcreteGrade() const;

    // The top outline where the slopes meet the raft bottom, and the bottom rectangle.
    void ComputeOutline(Corners* top, Corners* bottom) const;
    // The corners moved outwards by the four slopes' runs (side 0 −y, 1 +x, 2 +y, 3 −x).
    void WidenBySlopes(const Corners& in, Corners* out) const;
    void GetPlanOutline(std::vector<sys::Point2d>* out) const override;
    // A slope's run from the text: "J" or "j" and an angle in degrees (88 is no slope, one
    // below 30 counts as 30) over depth, else the number at the start of the text (0 for
    // none), cut to whole millimetres. Nothing for a run that the 16-bit width cannot hold
    // (below 0 or above 65535), which would wrap to another slope.
    std::optional<int> ParseSlopeWidth(const wchar_t* text) const;
    // What a refused slope text is said with on the prompt line.
    static std::wstring SlopeWidthRefusal(const wchar_t* text);
    void SetAllSlopeWidths(int value);
    // Keeps a mirrored pier mirrored.
    void SetRotation(double angle);
    double Rotation() const { return xAxis.Angle(); }
    // The plan direction of the pier's X bars (x) or Y bars: its own axes.
    void LayerDirection(sys::Point2d* out, bool x) const {
        if (out != nullptr) *out = (x ? xAxis : yAxis).Normalized();
    }
    bool Mirrored() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x < 0; }

    // The bar specification of a family: 14, 15 radial, 16 X, 17 Y, 18, 19 horizontal along x
    // and y; each with its fallback in the pier, and for X and Y then the bottom bars of the
    // raft the last calculation found holding the pier.
    void GetRebarParam(std::uint32_t* out, int param) const override;
    // The family's bars found in the pier's layers and its fallbacks inside the pier (the
    // radial and horizontal bars fall back on the X and Y bars as GetRebarParam answers them).
    sys::RebarAltSpacingSpec LayerSpec(int param) const;
    // GetRebarParam as a spec.
    sys::RebarAltSpacingSpec ResolvedSpec(int param) const;
    // Of the X and Y bars, each taken at its larger diameter, the thicker.
    sys::RebarAltSpacingSpec ThickerMeshBar() const;
    // Whether the radial spacing less 10 is below every slope's run.
    bool RadialSpacingFitsSlopes() const;
    // The pier's length texts for a bar, in mm (d, la and lae known; 0 when a text does not
    // evaluate): the X/Y bars' anchorage and hook, the horizontal bars' hook, and the radial
    // bars' top hook, bottom hook and anchorage.
    int AnchorageLength(const sys::GradeDiameter& bar) const;
    int HookLength(const sys::GradeDiameter& bar) const;
    int HorizontalHookLength(const sys::GradeDiameter& bar) const;
    int RadialTopHookLength(const sys::GradeDiameter& bar) const;
    int RadialBottomHookLength(const sys::GradeDiameter& bar) const;
    int RadialAnchorageLength(const sys::GradeDiameter& bar) const;
    bool HorizontalBarsInside() const { return (flags & kHorizontalInside) != 0; }
    // The X (16) or Y (17) bars from a notation: one XY layer when the other direction
    // carries the same bars.
    void SetBarsFromText(const wchar_t* text, int param);

    std::vector<RebarLayerSpec> rebarLayers;
    std::wstring number = L"柱墩-1+";
    std::uint16_t length = 3000;
    std::uint16_t width = 3000;
    std::uint16_t depth = 300;
    std::uint8_t bottomCover = 0;
    sys::Point2d xAxis{1, 0};
    sys::Point2d yAxis{0, 1};
    sys::Point2d insertPoint{0, 0};
    std::array<std::uint16_t, 4> slopeWidth{300, 300, 300, 300};
    std::wstring anchorage = L"Lae";
    std::wstring hook = L"0";
    std::wstring horizontalHook = L"200";
    std::wstring radialTopHook = L"30*d";
    std::wstring radialBottomHook = L"300";
    std::wstring radialAnchorage = L"Lae";
    std::uint8_t concreteGrade = 0; // 0: the floor's grade for foundations

private:
    void ReadRecord(sys::ReadStream& s);
};

} // namespace nostrel
