// The stored records of the three caps for the tests in the host, made the way a model file
// brings them: the caps' own fields around parameter records saved by the record fuzzer's
// seeds. Each cap is numbered "CT1", takes the project's cover and has no bars yet.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/classes/class_module_map.h"
#include "tolvek/sys/entity/class_descriptor.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/stream/file_stream.h"

namespace haldric::hosttest {

// A parameter record of a seed, without the seed's selector byte.
inline std::vector<char> SavedRecord(const char* name) {
    std::ifstream in(std::string(HALDRIC_SEEDS_DIR) + "/" + name, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!bytes.empty()) bytes.erase(bytes.begin());
    return bytes;
}

inline void Raw(sys::FileStream& s, const std::vector<char>& bytes) {
    if (!bytes.empty()) s.Write(bytes.data(), static_cast<int>(bytes.size()));
}

inline void Tail(sys::FileStream& s, bool placed, std::uint8_t locked, int lists) {
    s.WriteVarInt(0); // topOffset
    if (placed) {
        s.WritePoint2d({0, 0});
        s.WriteDouble(0);
    }
    s.WriteWString(L"CT1");
    s.WriteVarUInt(0); // the project's cover
    s.WriteByte(locked);
    for (int i = 0; i < lists; ++i) s.WriteUInt16(0);
    s.WriteByte(0);
    s.WriteUInt32(0x00FF0000);
}

inline std::vector<std::uint8_t> Bytes(sys::FileStream& s) { return {s.Data(), s.Data() + s.Size()}; }

// HALDRIC:CCTSZ_GouJian v8 of the isosceles seed at the origin.
inline std::vector<std::uint8_t> ThreePileRecord(std::uint8_t locked = 0) {
    sys::FileStream s;
    s.WriteByte(8);
    s.WriteByte(1);
    s.WriteByte(0);
    s.WriteInt32(0);
    Raw(s, SavedRecord("three_pile_isosceles"));
    Tail(s, true, locked, 2);
    return Bytes(s);
}

// HALDRIC:CCTLBX_GouJian v7 at the origin.
inline std::vector<std::uint8_t> HexagonalRecord() {
    sys::FileStream s;
    s.WriteByte(7);
    s.WriteByte(1);
    s.WriteByte(0);
    Raw(s, SavedRecord("hexagonal"));
    Tail(s, true, 0, 1);
    return Bytes(s);
}

// HALDRIC:CCTYX_GouJian v8 of the L-shaped seed.
inline std::vector<std::uint8_t> IrregularRecord() {
    sys::FileStream s;
    s.WriteByte(8);
    s.WriteByte(1);
    s.WriteByte(0);
    Raw(s, SavedRecord("irregular_l_shape"));
    Tail(s, false, 0, 1);
    return Bytes(s);
}

// A new cap of the loaded module's class of that name; null when no module registered it.
inline std::unique_ptr<sys::Entity> NewCap(const char* className) {
    for (const auto& [descriptor, module] : sys::GetClassModuleMap())
        if (std::string(descriptor->name) == className && descriptor->factory != nullptr)
            return std::unique_ptr<sys::Entity>(static_cast<sys::Entity*>(descriptor->factory()));
    return nullptr;
}

// The same read from the record.
// HALDRIC:CPaoDao_GouJian v4: a straight ramp 6000 long and 3000 wide over x from 0, its slope
// line along y = 1500 with two track points, the first `drop` below the floor's top; 200
// thick, the default bars, ties and chairs.
inline std::vector<std::uint8_t> RampRecord(std::int32_t drop) {
    sys::FileStream s;
    s.WriteByte(4);
    s.WriteWString(L"PDB_1");
    s.WriteWString(L"");
    s.WriteByte(0);
    s.WriteVarUInt(200);
    auto vertices = [&](std::initializer_list<std::pair<double, double>> points) {
        s.WriteUInt16(static_cast<std::uint16_t>(points.size()));
        for (const auto& [x, y] : points) {
            s.WriteDouble(x);
            s.WriteDouble(y);
            s.WriteFloat(0.0f);
        }
    };
    vertices({{0, 0}, {6000, 0}, {6000, 3000}, {0, 3000}});
    vertices({{0, 1500}, {6000, 1500}});
    s.WriteUInt16(2);
    for (int i = 0; i < 2; ++i) {
        s.WriteByte(3);
        s.WriteVarInt(i == 0 ? -drop : 0);
        s.WriteDouble(i);
        for (int k = 0; k < 2; ++k) {
            s.WriteByte(0);
            s.WriteUInt16(0);
        }
    }
    auto spec = [&](int diameter, int spacing) {
        s.WriteByte(static_cast<std::uint8_t>(diameter));
        s.WriteUInt16(static_cast<std::uint16_t>((3 << 12) | spacing));
    };
    spec(8, 200);  // 主筋1
    spec(12, 200); // 分布筋1
    spec(8, 200);  // 主筋2
    spec(12, 200); // 分布筋2
    s.WriteUInt16(0);
    s.WriteUInt32(0x00FFFF80);
    for (int k = 0; k < 2; ++k) {
        s.WriteByte(3);
        s.WriteByte(6);
        s.WriteUInt16(400);
        s.WriteUInt16(400);
        s.WriteByte(1);
    }
    return Bytes(s);
}

inline std::unique_ptr<sys::Entity> ReadCap(const char* className, const std::vector<std::uint8_t>& record) {
    std::unique_ptr<sys::Entity> cap = NewCap(className);
    if (cap == nullptr) return nullptr;
    sys::FileStream s;
    s.Write(record.data(), static_cast<int>(record.size()));
    s.Seek(0);
    cap->Read(&s);
    return cap;
}

} // namespace haldric::hosttest
