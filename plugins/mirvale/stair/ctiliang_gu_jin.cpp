#include "plugins/mirvale/stair/ctiliang_gu_jin.h"

#include <algorithm>
#include <numbers>
#include <new>

#include "plugins/mirvale/stair/cmirvale_sp.h"
#include "plugins/mirvale/stair/stair_bar_owner.h"
#include "tolvek/sys/draw/world_draw.h"
#include "tolvek/sys/entity/entity_clone.h"
#include "tolvek/sys/plugin/rebar_spacing_spec_stream.h"
#include "tolvek/sys/plugin/staged_read.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kFirstWithOffset = 3;

} // namespace

const sys::ClassDescriptor CTiLiang_GuJin::ClassDesc{"CTiLiang_GuJin", &sys::ZrRebar::ClassDesc,
                                                     &CTiLiang_GuJin::Create};

sys::HandledObject* CTiLiang_GuJin::Create() {
    return new (std::nothrow) CTiLiang_GuJin();
}

sys::HandledObject* CTiLiang_GuJin::Clone(sys::HandledObject* target) const {
    return sys::CloneWith(*this, target, [this](CTiLiang_GuJin& g) {
        g.ownerId_ = ownerId_;
        g.spec = spec;
        g.steps = steps;
        g.name = name;
        g.height = height;
        g.width = width;
        g.offset = offset;
        g.cover = cover;
        g.kind = kind;
    });
}

bool CTiLiang_GuJin::IsEqual(const sys::HandledObject* other) const {
    if (other == nullptr) return false;
    if (other == this) return true;
    if (other->GetClassDesc() != &ClassDesc || !sys::Entity::IsEqual(other)) return false;
    const auto& o = *static_cast<const CTiLiang_GuJin*>(other);
    return spec.diameterByte == o.spec.diameterByte && spec.word == o.spec.word && steps == o.steps &&
           cover == o.cover && offset == o.offset && height == o.height && width == o.width && kind == o.kind &&
           name == o.name;
}

void CTiLiang_GuJin::Write(sys::WriteStream* stream) const {
    sys::WriteStream& s = *stream;
    if (steps.size() > 0xFFFF) throw "err";
    s.WriteByte(kVersion);
    s.WriteUInt64(ownerId_);
    s.WriteInt32(height);
    s.WriteInt32(width);
    s.WriteInt32(cover);
    s.WriteVarInt(offset);
    sys::WriteSpacingSpec(s, spec);
    s.WriteWStringN(name.c_str(), static_cast<int>(name.size()));
    s.WriteByte(kind);
    s.WriteUInt16(static_cast<std::uint16_t>(steps.size()));
    for (std::int32_t step : steps) s.WriteInt32(step);
}

void CTiLiang_GuJin::Read(sys::ReadStream* stream) {
    sys::ReadStaged(*this, *stream, &CTiLiang_GuJin::ReadRecord);
}

void CTiLiang_GuJin::ReadRecord(sys::ReadStream& s) {
    const std::uint8_t version = s.ReadByte();
    if (version > kVersion) throw "err";
    ownerId_ = s.ReadUInt64();
    height = s.ReadInt32();
    width = s.ReadInt32();
    cover = s.ReadInt32();
    offset = version >= kFirstWithOffset ? s.ReadVarInt() : 0;
    spec = sys::ReadSpacingSpec(s);
    s.ReadWString(name);
    kind = s.ReadByte();
    std::vector<std::int32_t> read;
    for (int i = 0, n = s.ReadUInt16(); i < n; ++i) read.push_back(s.ReadInt32());
    steps = std::move(read);
}

int CTiLiang_GuJin::StraightLength() const {
    // A tie hooks the side bars across the beam: its width is its length, its height only the
    // level it lies at. A closed stirrup of no width is the single leg of an odd leg count,
    // standing the stirrup's height.
    if (kind >= kTieKinds) return width;
    if (width == 0) return height;
    return height == 0 ? width : 0;
}

std::vector<float> CTiLiang_GuJin::ShapePoints(std::size_t j) const {
    // Section-plane coordinates as the band outline takes them: x, y and a bulge of 0.
    const float c = static_cast<float>(cover);
    const float w = static_cast<float>(width);
    const float h = static_cast<float>(height);
    const float o = static_cast<float>(offset);
    std::vector<std::pair<float, float>> p;
    if (kind >= kTieKinds) {
        // Over the outside of the stirrup's legs, its own diameter beyond each.
        const float d = static_cast<float>(spec.Spec().DiameterInt());
        p = {{-c + d, c + h}, {-c + d - w, c + h}};
    } else if (width == 0) {
        p = {{-c - o, c}, {-c - o, c + h}};
    } else if (height == 0) {
        p = {{-c, c + o}, {-c - w, c + o}};
    } else {
        // An inner stirrup stands among the legs across the beam, o from the first leg line.
        const float a = -c - o, b = -c - o - w;
        if (j % 2 == 0)
            p = {{b, c + h}, {a, c + h}, {a, c}, {b, c}, {b, c + h}};
        else
            p = {{b, c}, {b, c + h}, {a, c + h}, {a, c}, {b, c}};
    }
    std::vector<float> out;
    for (const auto& [x, y] : p) out.insert(out.end(), {x, y, 0.0f});
    return out;
}

void CTiLiang_GuJin::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (draw == nullptr) return;
    SetBarColour(draw, colorMode, 0, 255, 0);
    const CMirvale_SP* stair = FindOwnerStair(ownerId_);
    if (stair == nullptr) return;
    sys::Matrix44 m;
    if (!BeamFrameOfBar(*stair, Handle(), kind, m)) return;
    draw->PushMatrix();
    draw->MultMatrix(m);
    // The section plane stands across the beam, whose frame runs x along, y across from its
    // side and z up from its soffit. The shape's x are negative, so that −x is the distance
    // across and y the height: the plane's −x goes to y and its y to z, and with a turn (not a
    // mirror) its z then points back along the beam, so the stirrups step on by −z. A single
    // quarter turn about y would stand the width up and lay the height across the beam.
    draw->Rotate(-std::numbers::pi / 2, {0, 0, 1});
    draw->Rotate(std::numbers::pi / 2, {1, 0, 0});
    // The translations add up: each step runs on from the stirrup before.
    for (std::size_t j = 0; j < steps.size(); ++j) {
        draw->Translate(0, 0, -steps[j]);
        const std::vector<float> shape = ShapePoints(j);
        draw->DrawBandOutline(shape.data(), static_cast<int>(shape.size() / 3), 3, 3, 8.0f, 12.0f);
    }
    draw->PopMatrix();
}

sys::GradeDiameter* CTiLiang_GuJin::GetGradeDiameter(sys::GradeDiameter* out) const {
    if (out != nullptr) *out = spec.Spec();
    return out;
}

int CTiLiang_GuJin::GetCount(std::uint16_t* multiplier, int) const {
    if (multiplier != nullptr) *multiplier = 1;
    return static_cast<int>(steps.size());
}

void CTiLiang_GuJin::AppendDescription(std::wstring* text) const {
    if (text != nullptr) *text += name;
}

void CTiLiang_GuJin::DescribeShape(Perform* visitor, int, int) const {
    if (visitor == nullptr) return;
    const int straight = StraightLength();
    if (straight > 0) {
        visitor->StraightBar(static_cast<std::uint64_t>(straight), 1, 2, 90);
        return;
    }
    const auto big = static_cast<std::uint32_t>(std::max(height, width));
    const auto small = static_cast<std::uint32_t>(std::min(height, width));
    visitor->Stirrup(big, small, 2, 2, sys::ZrRebarBase::Perform::kStirrupRatio);
}

} // namespace mirvale
