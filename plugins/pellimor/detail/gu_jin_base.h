// GuJin_Base: a stirrup or tie (箍筋) of a detail: its path (a tie has two vertices, a
// closed hoop repeats its first vertex at the end), the hook codes of its two ends, its
// notation, the bar dots it wraps and its kind. A hook code's absolute value is the hook
// (0 none, 2 90°, 3 135°, 4 180°), its sign the side it turns to.
#pragma once

#include <cstdint>
#include <vector>

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/geometry/poly_vertex.h"
#include "tolvek/sys/plugin/rebar_alt_dense_spacing_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

class GuJin_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 4;

    GuJin_Base() = default;
    // Kind 0; wrappedBars may be null.
    GuJin_Base(const sys::PolyVertex* path, int count, const sys::RebarAltDenseSpacingSpec& spec,
               int startHook, int endHook, const std::vector<std::int32_t>* wrappedBars);

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kStirrupItem; }
    // u8 version 4; u16 count; per vertex f32 x, y, bulge; the notation (u8 diameter, u8
    // second diameter, u16 grade and spacing, u16 normal spacing); s8 and s8 hooks; s16
    // count of wrapped bars and a var-uint each; u8 kind. Version 3 has no kind, version 2
    // the older 5-byte notation, versions 0 and 1 none.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;

    // The model-stream record: u8 version 4; s8 and s8 hooks; u16 count and 12 raw bytes per
    // vertex; the notation as raw 1, 1, 2 and 2 bytes; u16 count of wrapped bars, var-uints;
    // u8 kind. Older versions as in the file record.
    void SaveToStream(sys::WriteStream& stream) const;
    void LoadFromStream(sys::ReadStream& stream);

    int StartHook() const { return startHook_; }
    void SetStartHook(int code) { startHook_ = static_cast<std::int8_t>(code); }
    int EndHook() const { return endHook_; }
    void SetEndHook(int code) { endHook_ = static_cast<std::int8_t>(code); }
    const sys::PolyVertex& PathVertex(int i) const { return path_[static_cast<std::size_t>(i)]; }
    int PathVertexCount() const { return static_cast<int>(path_.size()); }
    const std::vector<sys::PolyVertex>& Path() const { return path_; }
    void SetPath(const std::vector<sys::PolyVertex>& path) { path_ = path; }
    std::vector<sys::PolyVertex>& MutablePath() { return path_; }
    const sys::RebarAltDenseSpacingSpec& GetSpec() const { return spec_; }
    void SetSpec(const sys::RebarAltDenseSpacingSpec& spec) { spec_ = spec; }
    void ClearSpec() { spec_.Clear(); }
    const std::vector<std::int32_t>& WrappedBars() const { return wrappedBars_; }
    void SetWrappedBars(const std::vector<std::int32_t>& bars) { wrappedBars_ = bars; }
    std::uint8_t Kind() const { return kind_; }
    void SetKind(std::uint8_t kind) { kind_ = kind; }

    void Assign(const GuJin_Base& other);
    // Equal counts and every vertex within 0.001; equal hooks, notation bytes, wrapped bars
    // and kind.
    bool IsSame(const GuJin_Base& other) const;

    // ---- shape operations ----
    // False only for an open straight tie of two vertices.
    bool IsHoop() const;
    // Three vertices whose first two bulges are 1 (within 0.01).
    bool IsCircle() const;
    // Replaces vertex i by an arc from its predecessor to its successor through it. An open
    // path changes only at inner vertices; a closed one is closed again afterwards.
    void ArcThroughVertex(int i);

private:
    std::int8_t startHook_ = 3;
    std::int8_t endHook_ = 3;
    std::vector<sys::PolyVertex> path_;
    sys::RebarAltDenseSpacingSpec spec_;
    std::vector<std::int32_t> wrappedBars_;
    std::uint8_t kind_ = 0;
};

} // namespace pellimor
