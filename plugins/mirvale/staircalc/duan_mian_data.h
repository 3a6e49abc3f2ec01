// The cross-section of a flight across its width: the figures of its transverse bars
// (箍筋 in the user interface), each a path with a hook code at either end. When a flight
// holds figures, they replace its plain distribution bars.
#pragma once

#include <cstdint>
#include <vector>

#include "tolvek/sys/geometry/poly_vertex.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace mirvale {

// A section item; no data of its own.
class DY_Base {
public:
    virtual DY_Base* Clone(DY_Base* target) const = 0;
    virtual int TypeCode() const = 0;
    virtual void Write(sys::WriteStream* stream) const = 0;
    virtual void Read(sys::ReadStream* stream) = 0;

protected:
    ~DY_Base() = default;
};

// Hook codes: 0 none, 2 a 90° hook, 3 a 135° hook, 4 a 180° hook; a negative code keeps its sign.
class GuJin_Base : public DY_Base {
public:
    // Copies into target, or into a new figure (owned by the caller) when target is null.
    DY_Base* Clone(DY_Base* target) const override;
    int TypeCode() const override { return 1; }
    void Write(sys::WriteStream* stream) const override;
    void Read(sys::ReadStream* stream) override;
    virtual ~GuJin_Base() = default;

    bool IsEqual(const GuJin_Base& other) const;

    std::int8_t startHook = 0;
    std::int8_t endHook = 0;
    // Section coordinates: x across the flight from its left edge, y up from its soffit (mm).
    std::vector<sys::PolyVertex> path;
};

class DuanMianData {
public:
    void Write(sys::WriteStream* stream) const;
    // Appends the figures read; the list is not emptied first.
    void Read(sys::ReadStream* stream);

    bool IsEqual(const DuanMianData& other) const;

    std::vector<GuJin_Base> figures;
};

// The figures the stair editor offers for an empty section: two straight ones for the types
// AT to ET, two open boxes for the "a" and "b" types (type code above 20).
void DefaultFigures(int typeCode, int thickness, int width, std::vector<GuJin_Base>& out);

} // namespace mirvale
