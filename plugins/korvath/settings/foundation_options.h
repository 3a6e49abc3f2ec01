// FoundationOptions: the project-wide foundation options of the module (lap length, start
// distances, hook lengths, protruding bar lengths, colours, fills and transparencies of
// the foundation members, text heights of bar-layout drawings, a few switches), stored as
// the section "基础工程设置" of the foundation settings file.
//
// Section layout (attribute values are decimal "%d" texts unless said otherwise):
//
//   基础工程设置  搭接长度 端部接头反丝(不启用|全部|仅分区) 承台箍口5D(启用|不启用)
//                平面起步距 斜面起步距 斜面起步距终 垂面起步距 垂面起步距终
//                甩筋长度1 甩筋长度2 (low 16 bits) 锚固弯钩长度 垂直面弯钩长度 ... 起步距
//     钢筋网颜色  面筋X 面筋Y 面加筋 底筋X 底筋Y 底加筋 中筋X 中筋Y 集水坑 下柱墩
//     排布图字体  编号规格 接头 长度 端部 (low 16 bits)
//     基础模型    颜色 类型 透明度
//     独立基础    颜色 类型 透明度
//     承台基础    颜色 类型 透明度
//     下柱墩      颜色 类型 透明度 模式(常规模式|放射筋模式)
//     条形基础    端部保护层
//
// A fill type is written "纯色填充" for 0 and "类型%d" otherwise. "起步距" (the strip-footing
// start distance) is written on the section element after its children.
#pragma once

#include <cstdint>
#include <string>

#include "plugins/korvath/specs/rebar_spec.h"
#include "tolvek/sys/entity/variant.h"

namespace sys {
class XmlNode;
} // namespace sys

namespace korvath {

class FoundationOptions {
public:
    // The protruding bar lengths are stored in 16 bits; the settings page holds typed values
    // to this so that the saved value is the shown one.
    static constexpr int kMaxProtrudeLength = 0xFFFF;

    // Every field at its default.
    FoundationOptions();

    // Copies every field (texts deep); the object stays where it is, so addresses that were
    // published of its variants stay valid.
    void Assign(const FoundationOptions& other);

    void WriteXml(sys::XmlNode& section) const;
    // Missing attributes take their reading defaults; a missing child element leaves its
    // fields as they were.
    void ReadXml(const sys::XmlNode& section);

    // The lap length of a bar in millimetres: lapLength evaluated with "d", "la" and "lae"
    // of the current floor's foundation concrete grade and seismic grade; 0 when the text
    // has a character outside 8 bits or does not evaluate.
    int LapLength(RebarSpec bar) const;
    int FlatStartDistance(int spacing) const;
    int VerticalStartDistance(int spacing) const;
    int StripStartDistance(int spacing) const;

    // Int variants hold a 32-bit int (type 22), text variants a wide text (type 8); after a
    // load, the protruding lengths hold a 16-bit unsigned value (type 18).
    sys::Variant protrudeLength1;      // 甩筋长度1, mm
    sys::Variant protrudeLength2;      // 甩筋长度2, mm
    sys::Variant meshColorTopX;
    sys::Variant meshColorTopY;
    sys::Variant meshColorTopExtra;
    sys::Variant meshColorBottomX;
    sys::Variant meshColorBottomY;
    sys::Variant meshColorBottomExtra;
    sys::Variant meshColorMiddleX;
    sys::Variant meshColorMiddleY;
    sys::Variant pitBarColor;
    sys::Variant pierBarColor;
    sys::Variant fontSizeNumber;
    sys::Variant fontSizeJoint;
    sys::Variant fontSizeLength;
    sys::Variant fontSizeEnd;
    sys::Variant modelColor;
    sys::Variant modelFillType;        // 0 solid fill, n > 0 pattern n
    sys::Variant modelTransparency;    // percent
    sys::Variant pierColor;
    sys::Variant pierFillType;
    sys::Variant pierTransparency;
    sys::Variant pierBarMode;          // 0 radial bars, 1 regular
    sys::Variant anchorHookLength;     // expression
    sys::Variant verticalFaceHookLength;
    std::uint8_t stripEndCover = 25;
    std::wstring stripStartDistance = L"min(S/2,75)";
    std::uint8_t pileCapStirrup5d = 1;
    std::int32_t footingColor = 226756;
    std::uint8_t footingFillType = 2;
    std::uint8_t footingTransparency = 50;
    sys::Variant pileCapColor;
    sys::Variant pileCapFillType;
    sys::Variant pileCapTransparency;
    sys::Variant lapLength;            // expression of d, la, lae
    sys::Variant endJointThread;       // 0 off, 1 all, 2 only at partitions
    sys::Variant startDistanceFlat;    // expressions of S (the spacing)
    sys::Variant startDistanceSlope;
    sys::Variant startDistanceSlopeEnd;
    sys::Variant startDistanceVertical;
    sys::Variant startDistanceVerticalEnd;
};

// The start distance of bars laid at `spacing`: the expression evaluated with "j" and "s"
// both the spacing, truncated; 25 when that is below 1 or fails.
int EvaluateStartDistance(int spacing, const wchar_t* expression);

// The cover, or when it is 0 the project's cover of member family 0.
int CoverOrProjectDefault(const std::int32_t* cover);

} // namespace korvath
