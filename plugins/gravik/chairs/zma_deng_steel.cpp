/*
 * Describes the list shape of chairs and hooks for both chair classes, and loads, saves, draws and
 * lists the single chair bar stored in a model. The bar computes nothing about the slab: height,
 * count and description are plain stored values that Read fills in and the label and list methods
 * return. Its shape goes through DescribeChairShape, which chair groups call too, so a change
 * there affects both.
 */
#include "plugins/gravik/chairs/zma_deng_steel.h"

#include <algorithm>
#include <new>

#include "tolvek/sys/plugin/stored_spec_text.h"
#include "plugins/gravik/settings/slab_project_settings.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/entity_copy.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace gravik {

void DescribeChairShape(sys::ZrRebarBase::Perform& visitor, const std::wstring& type, sys::GradeDiameter bar,
                        int height) {
    if (type == L"马凳") {
        // Diameter 8 gives 80, raised to 100; diameter 12 gives 120.
        const int leg = std::max(100, static_cast<int>(10 * bar.Diameter()));
        const int values[4] = {leg, height, leg, 0};
        visitor.Special(values, 2);
        return;
    }
    // A deduction larger than the thickness makes the height negative. It is held at 0, because
    // the cast to an unsigned 64-bit number would turn it into a huge length.
    visitor.StraightBar(static_cast<std::uint64_t>(height < 0 ? 0 : height), type == L"S钩" ? -2 : 2, 2, 100);
}

const sys::ClassDescriptor ZMaDengSteel::ClassDesc{"ZMaDengSteel", &sys::ZrRebar::ClassDesc, &ZMaDengSteel::Create};

sys::HandledObject* ZMaDengSteel::Create() {
    return new (std::nothrow) ZMaDengSteel();
}

// Fields are copied by hand, so a new one has to be added here as well as in IsEqual, Write and
// Read.
sys::HandledObject* ZMaDengSteel::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](ZMaDengSteel& o) {
        o.ownerId_ = ownerId_;
        o.position = position;
        o.type = type;
        o.bar = bar;
        o.height = height;
        o.description = description;
        o.count = count;
    });
}

bool ZMaDengSteel::IsEqual(const sys::HandledObject* other) const {
    return sys::EqualAs(this, other, [this](const ZMaDengSteel& o) {
        // The owner id is copied and compared but is not part of the record, so Read leaves it
        // unchanged.
        return ownerId_ == o.ownerId_ && type == o.type && bar.grade == o.bar.grade &&
               bar.diameter == o.bar.diameter && height == o.height && count == o.count &&
               position.x == o.position.x && position.y == o.position.y && position.z == o.position.z &&
               description == o.description;
    });
}

void ZMaDengSteel::Write(sys::WriteStream* s) const {
    s->WriteByte(kVersion);
    s->WriteWString(type.c_str());
    s->WriteWString(sys::StoredSpecText(bar).c_str());
    // Stored in 16 bits, so a height must lie between -32768 and 32767 to come back unchanged; the
    // count has 32.
    s->WriteInt16(static_cast<std::int16_t>(height));
    s->WriteInt32(count);
    s->WriteWString(description.c_str());
    s->WriteUInt64(GetColor().Value());
    s->WriteDouble(position.x);
    s->WriteDouble(position.y);
    s->WriteDouble(position.z);
}

// All values go into locals first and reach the members only after the last read, so a record that
// breaks off leaves the bar as it was.
void ZMaDengSteel::Read(sys::ReadStream* s) {
    const std::uint8_t version = s->ReadByte();
    if (version > kVersion) throw "err";
    std::wstring readType, barText, readDescription;
    s->ReadWString(readType);
    s->ReadWString(barText);
    const std::int16_t readHeight = s->ReadInt16();
    const std::int32_t readCount = s->ReadInt32();
    s->ReadWString(readDescription);
    const std::uint64_t colour = s->ReadUInt64();
    // Version 0 records have no position, so the bar then keeps the one it has.
    sys::Point3d readPosition = position;
    if (version >= 1) {
        readPosition.x = s->ReadDouble();
        readPosition.y = s->ReadDouble();
        readPosition.z = s->ReadDouble();
    }
    type = std::move(readType);
    bar = sys::GradeDiameter::FromText(barText.c_str());
    height = readHeight;
    count = readCount;
    description = std::move(readDescription);
    // The record holds 64 bits for the colour, of which the low 32 are used.
    SetColor(sys::Color(static_cast<std::uint32_t>(colour)));
    position = readPosition;
}

std::wstring ZMaDengSteel::LabelText() const {
    return type + std::to_wstring(height) + L"高 " + std::to_wstring(count) + L"个";
}

// Mode 2 draws in red, all others in cyan; the colour read from the record is not consulted here.
void ZMaDengSteel::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    if (colorMode == 2) draw->SetColor(255, 0, 0);
    else draw->SetColor(0, 255, 255);
    draw->DrawText(position, LabelText().c_str(), static_cast<float>(ModuleSlabProjectSettings().TextHeight + 20), 0.0f,
                   1, 0.7f);
}

sys::GradeDiameter* ZMaDengSteel::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = bar;
    return out;
}

// The stored number is the total, so the multiplier is 1.
int ZMaDengSteel::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return count;
}

// The text comes ready-made from the record, since this class has no spacings to build it from.
void ZMaDengSteel::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += description;
}

void ZMaDengSteel::DescribeShape(Perform* visitor, int, int) const {
    if (visitor != nullptr) DescribeChairShape(*visitor, type, bar, height);
}

} // namespace gravik
