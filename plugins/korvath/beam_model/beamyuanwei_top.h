// beamyuanwei_top: the top-middle in-situ annotation of a span, a text and the span's own
// top elevation.
#pragma once

#include <climits>
#include <cstdint>

#include "plugins/korvath/beam_model/beamyuanwei.h"

namespace korvath {

class beamyuanwei_top : public beamyuanwei {
public:
    // Millimetres relative to the top of the floor; INT_MAX = the beam's top applies.
    static constexpr std::int32_t kNotSet = INT_MAX;

    bool IsEmpty() const override { return beamyuanwei::IsEmpty() && elevation_ == kNotSet; }
    std::int32_t GetElevation() const { return elevation_; }
    void SetElevation(std::int32_t value) { elevation_ = value; }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);

    bool operator==(const beamyuanwei_top& other) const
    {
        return beamyuanwei::operator==(other) && elevation_ == other.elevation_;
    }

private:
    std::int32_t elevation_ = kNotSet;
};

} // namespace korvath
