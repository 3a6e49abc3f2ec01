// PileCageSettings: the parameter record of a cage pile cap (笼式承台): one block with bars
// in X and Y and horizontal bars. The cage pile cap streams it; the foundation settings keep
// one as the section "笼式承台".
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "plugins/korvath/specs/rebar_spec_n.h"

namespace sys {
class ReadStream;
class WriteStream;
class XmlNode;
} // namespace sys

namespace korvath {

class PileCageSettings {
public:
    static constexpr std::uint8_t kRaftBottomBarsBroken = 0x01;
    static constexpr std::uint8_t kOutside = 0x02;
    static constexpr std::uint8_t kRaftTopBarsBroken = 0x04;

    // Which bars a text names.
    static constexpr int kAll = 0;
    static constexpr int kX = 1;
    static constexpr int kY = 2;
    static constexpr int kHorizontal = 3;

    std::uint8_t flags = kRaftBottomBarsBroken;
    double x = 0.0;
    double y = 0.0;
    double length = 1400.0;
    double width = 1400.0;
    double height = 1400.0;
    double rotation = 0.0;
    std::wstring name = L"CTl-1";
    std::int32_t topOffset = 0;
    RebarSpecN barsX; // X向筋
    RebarSpecN barsY; // Y向筋
    RebarSpecN barsH; // 水平筋

    PileCageSettings();

    bool RaftBottomBarsBroken() const { return (flags & kRaftBottomBarsBroken) != 0; }
    void SetRaftBottomBarsBroken(bool on) { SetFlag(kRaftBottomBarsBroken, on); }
    bool RaftTopBarsBroken() const { return (flags & kRaftTopBarsBroken) != 0; }
    void SetRaftTopBarsBroken(bool on) { SetFlag(kRaftTopBarsBroken, on); }
    bool IsInside() const { return (flags & kOutside) == 0; }
    void SetInside(bool inside) { SetFlag(kOutside, !inside); }

    std::wstring BarsText(int which) const;
    void SetBarsText(std::wstring_view text, int which);
    // "1400x1400x1400".
    std::wstring SizeText() const;
    // The first three numbers of the text, no minimum; false, and nothing changed, for
    // fewer than three.
    bool SetSizeText(std::wstring_view text);

    void Assign(const PileCageSettings& other) { *this = other; }
    bool SameShape(const PileCageSettings& other) const;
    bool operator==(const PileCageSettings&) const = default;
    bool Equals(const PileCageSettings& other) const { return *this == other; }
    bool NotEquals(const PileCageSettings& other) const { return !(*this == other); }

    void Write(sys::WriteStream& stream) const;
    void Read(sys::ReadStream& stream);
    void WriteXml(sys::XmlNode& section) const;
    void ReadXml(const sys::XmlNode& section);

private:
    void SetFlag(std::uint8_t bit, bool on) { flags = on ? (flags | bit) : (flags & ~bit); }
};

} // namespace korvath
