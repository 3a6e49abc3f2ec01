// WallSectionRecord: a wall section (墙剖面): a named vertical strip from a bottom to a top
// elevation, one level per floor it overlaps, each level with the wall's thickness, the bar
// notations of the right face, the left face and the middle layer, the ties, strengthening
// parts at its top, a coping and the joints of its vertical bars; the section as a whole with
// strengthening parts and a coping at its bottom and the end details of its vertical bars.
// Elevations are those of the section canvas's floor list (SectionFloor).
//
// Records (every reader throws "err" for a version above its own):
//   section, version 3: byte 3 | text name | var bottom | var top | int16 levels, each its
//     record | the two bottom parts | the bottom coping (section form) | six texts (right
//     bottom, left bottom, right top, left top, middle bottom, middle top); below 3 only
//     four, the fifth then copies the first and the sixth the third.
//   level, version 2: byte 2 | int16 thickness | right, left, middle notations (each byte 2,
//     then the horizontal and the vertical notation, 4 bytes each) | int16 layers | tie:
//     grade, diameter, uint16 across, uint16 along, byte pattern | the two top parts | coping
//     | int16 offset | joints
//   strengthening part, version 2: byte 2 | diameter byte | grade-and-spacing word | texts
//     upper, lower, bend
//   joints, version 3: byte 3 | int16 left height | int16 right height | texts left, right,
//     middle | int16 kinds left, right, middle; below 3 one text and one kind, copied to all
//     three.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "plugins/durvane/wall/qiang_coping_spec.h"
#include "plugins/durvane/wall/wall_records.h"
#include "tolvek/sys/plugin/rebar_spacing_spec.h"
#include "tolvek/sys/plugin/rebar_tie_spec.h"

namespace sys {
class ReadStream;
class WriteStream;
} // namespace sys

namespace durvane {

// A floor as the section operations see it, lowest first.
struct SectionFloor {
    std::wstring name;
    std::uint64_t floor = 0;
    std::int32_t floorBottom = 0;
    std::int32_t storeyHeight = 0;
};

// A strengthening part (加强筋); present only while upperText is not empty.
struct SectionStrengtheningBar {
    sys::RebarSpacingSpec spec = sys::RebarSpacingSpec::FromText(L"C12@200");
    std::wstring upperText;
    std::wstring lowerText;
    std::wstring bendText;

    bool operator==(const SectionStrengtheningBar& o) const {
        return spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word && upperText == o.upperText &&
               lowerText == o.lowerText && bendText == o.bendText;
    }
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

// The joints of a level's vertical bars; heights -1 until set.
struct SectionJointSpec {
    std::int32_t leftHeight = -1;
    std::int32_t rightHeight = -1;
    std::wstring leftText = L"100";
    std::wstring rightText = L"100";
    std::wstring middleText = L"100";
    std::int32_t leftKind = 1;
    std::int32_t rightKind = 1;
    std::int32_t middleKind = 1;

    bool operator==(const SectionJointSpec&) const = default;
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

struct WallSectionLevel {
    std::int32_t thickness = 200;
    QiangLayerSpec right = QiangLayerSpec::Default();
    QiangLayerSpec left = QiangLayerSpec::Default();
    QiangLayerSpec middle = QiangLayerSpec::Default();
    std::int32_t layers = 2;
    sys::RebarTieSpec ties = sys::RebarTieSpec::FromText(L"C6@600x600矩");
    std::array<SectionStrengtheningBar, 2> topParts;
    QiangCopingSpec coping;
    std::int32_t offset = 0;
    SectionJointSpec joints;

    // Joint heights above 0.67 of the storey become 0.66 of it; then a height of -1 takes a
    // quarter (left) or a half (right) of it.
    void ClampJoints(std::int32_t levelBottom, std::int32_t levelTop);

    bool operator==(const WallSectionLevel& o) const {
        return thickness == o.thickness && right == o.right && left == o.left && middle == o.middle &&
               layers == o.layers && ties.Equals(o.ties) && topParts == o.topParts && coping == o.coping &&
               offset == o.offset && joints == o.joints;
    }
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

struct WallSectionRecord {
    std::wstring name = L"WQ1";
    std::int32_t bottom = 0;
    std::int32_t top = 3000;
    std::vector<WallSectionLevel> levels;
    std::array<SectionStrengtheningBar, 2> bottomParts;
    QiangCopingSpec bottomCoping;
    std::wstring rightBottomText = L"200";
    std::wstring leftBottomText = L"200";
    std::wstring rightTopText = L"200";
    std::wstring leftTopText = L"200";
    std::wstring middleBottomText = L"200";
    std::wstring middleTopText = L"200";

    void Assign(const WallSectionRecord& other) { *this = other; }
    // Default levels, one per floor that [bottom, top) overlaps.
    void ResetLevels(const std::vector<SectionFloor>& floors);
    // New bottom; copies of the lowest level are put in front (or lowest levels removed) to
    // match the floors overlapped. The final level count.
    int SetBottom(std::int32_t value, const std::vector<SectionFloor>& floors);
    // New top; with kind 1 the levels follow at the top end as SetBottom does at the bottom.
    void SetTop(int kind, std::int32_t value, const std::vector<SectionFloor>& floors);
    // The range of level i on the floors; the outputs keep the caller's values where there is
    // none.
    void LevelRange(int level, const std::vector<SectionFloor>& floors, std::int32_t& levelBottom,
                    std::int32_t& levelTop) const;
    // The real elevation of bottom, from the host's floor bottoms.
    std::int32_t BottomElevation(const std::vector<SectionFloor>& floors) const;
    // The level that lies on the floor (0: the current one), or null.
    const WallSectionLevel* LevelOfFloor(std::uint64_t floor, const std::vector<SectionFloor>& floors) const;
    // x of level i's left face: x0, and for higher levels x0 + 2 x the offsets of levels 0..i.
    std::int32_t LevelX(int level, std::int32_t x0) const;
    // The largest thickness, at least 200.
    std::int32_t MaxThickness() const;

    bool operator==(const WallSectionRecord& o) const = default;
    void Write(sys::WriteStream& s) const;
    void Read(sys::ReadStream& s);
};

} // namespace durvane
