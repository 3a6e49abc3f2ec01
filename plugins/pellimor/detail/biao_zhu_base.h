// BiaoZhu_Base: an annotation (标注) of a detail: an anchor, a leader path and a text.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "plugins/pellimor/detail/dy_base.h"
#include "tolvek/sys/geometry/point2d.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace pellimor {

class BiaoZhu_Base : public DY_Base {
public:
    static constexpr int kRecordVersion = 3;
    static constexpr int kModelRecordVersion = 2;

    void CloneInto(DY_Base& target) const override;
    std::unique_ptr<DY_Base> Clone() const override;
    int TypeCode() const override { return kAnnotationItem; }
    // u8 version 3; f32 anchor x, y; s16 leader count and f32 x, y per point; the text.
    // Version 2: one leader point, then the anchor, then the text; versions 0 and 1: nothing
    // after the version. The leader read is appended.
    void Read(sys::MemoryStream& stream) override;
    void Write(sys::MemoryStream& stream) const override;
    void ShiftOrigin(float dx, float dy) override;

    // The model-stream record: u8 version 2 (0 and 1 alike); f32 anchor x, y; s16 leader
    // count and f32 x, y per point; the text.
    void SaveToStream(sys::WriteStream& stream) const;
    void LoadFromStream(sys::ReadStream& stream);

    const std::vector<sys::Point2d>& Vertices() const { return leader_; }
    void SetVertices(const std::vector<sys::Point2d>& leader) { leader_ = leader; }
    // Appended when the leader is empty, else it replaces the first leader point.
    void SetFirstVertex(const sys::Point2d& p);
    const sys::Point2d& Anchor() const { return anchor_; }
    void SetAnchor(const sys::Point2d& p) { anchor_ = p; }
    const std::wstring& Text() const { return text_; }
    void SetText(const std::wstring& text) { text_ = text; }

    void Assign(const BiaoZhu_Base& other);
    // Equal leader counts, every leader point and the anchor within sqrt(0.001), equal texts
    // and equal values.
    bool IsSame(const BiaoZhu_Base& other) const;

    // Two values that travel with the annotation when it is copied or compared; neither
    // record stores them.
    std::int32_t value1 = 0;
    std::int32_t value2 = 0;

private:
    sys::Point2d anchor_;
    std::vector<sys::Point2d> leader_;
    std::wstring text_;
};

} // namespace pellimor
