/*
 * Extends the single-flight record with a middle landing and an upper stepped part, and handles
 * its comparison, copying, storage, overall size and plan lines. Comparison, copying and storage
 * each let the base deal with its own part and then go through the same four fields, so a field
 * added to one has to be added to the others. The size setters split a total between the two
 * parts, while both drawing methods step through the lower treads, skip the landing and go on with
 * the upper ones.
 */
#include "plugins/mirvale/staircalc/mirvale_data_et.h"

#include "tolvek/sys/quick/quick_render.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/write_stream.h"

namespace mirvale {

namespace {

constexpr std::uint8_t kMirvaleDataEtVersion = 2;

} // namespace

MirvaleData_ET::MirvaleData_ET() {
    // Set in the body because a constructor's initialiser list cannot name a base class's member.
    stepCount = 10;
}

bool MirvaleData_ET::IsEqual(const MirvaleData_AT& other) const {
    const auto* et = dynamic_cast<const MirvaleData_ET*>(&other);
    return et != nullptr && MirvaleData_AT::IsEqual(other) && et->middleLandingLength == middleLandingLength &&
           et->upperLength == upperLength && et->upperStepCount == upperStepCount && et->upperHeight == upperHeight;
}

std::unique_ptr<MirvaleData_AT> MirvaleData_ET::Clone() const {
    auto copy = std::make_unique<MirvaleData_ET>();
    copy->CopyFrom(*this);
    copy->middleLandingLength = middleLandingLength;
    copy->upperStepCount = upperStepCount;
    copy->upperHeight = upperHeight;
    copy->upperLength = upperLength;
    return copy;
}

void MirvaleData_ET::Write(sys::WriteStream* stream) const {
    stream->WriteByte(kMirvaleDataEtVersion);
    MirvaleData_AT::Write(stream);
    // The landing goes out as a 32-bit float but upperLength as a double; Read has to keep the
    // same widths and order.
    stream->WriteFloat(static_cast<float>(middleLandingLength));
    stream->WriteInt32(upperStepCount);
    stream->WriteInt32(upperHeight);
    stream->WriteDouble(upperLength);
}

void MirvaleData_ET::Read(sys::ReadStream* stream) {
    // A newer record is refused before any field is changed. The thrown value is a plain string
    // literal, so a handler has to catch const char*.
    if (stream->ReadByte() > kMirvaleDataEtVersion) throw "err";
    MirvaleData_AT::Read(stream);
    middleLandingLength = stream->ReadFloat();
    upperStepCount = stream->ReadInt32();
    upperHeight = stream->ReadInt32();
    upperLength = stream->ReadDouble();
}

int MirvaleData_ET::TotalLength() const {
    return static_cast<int>(length + middleLandingLength + upperLength + 0.5);
}

void MirvaleData_ET::SetTotalLength(int value) {
    // The landing keeps its length and the parts share the rest equally: 6720 with a landing of
    // 560 gives 3080 each.
    length = upperLength = (value - middleLandingLength) * 0.5;
}

int MirvaleData_ET::TotalHeight() const {
    return height + upperHeight;
}

void MirvaleData_ET::SetTotalHeight(int value) {
    height = static_cast<std::int32_t>(value * 0.5);
    // Taking the remainder keeps the sum exact for odd totals: 3301 becomes 1650 and 1651.
    upperHeight = value - height;
}

int MirvaleData_ET::DrawTreadLines(sys::QuickDraw::IRender* render, const sys::Point2d& p, int w) const {
    // Without a renderer the call still answers with the upper part's step count, as it does after
    // drawing.
    if (render == nullptr) return upperStepCount;
    auto line = [&](double x) {
        const sys::Point2d a{p.x + x, p.y};
        const sys::Point2d b{p.x + x, p.y - w};
        render->DrawLine(a, b);
    };
    if (stepCount > 0) {
        const double bs1 = length / stepCount;
        for (int i = 1; i <= stepCount; ++i) line(i * bs1);
    }
    if (upperStepCount > 0) {
        const double bs2 = upperLength / upperStepCount;
        // The lower lines run from 1 to stepCount and these from 0, so both edges of the landing
        // are drawn and the flight's two outer ends are not.
        for (int j = 0; j < upperStepCount; ++j) line(middleLandingLength + length + j * bs2);
    }
    return upperStepCount;
}

} // namespace mirvale

#include "tolvek/sys/draw/world_draw.h"

namespace mirvale {

// The "上" and its arrow stand in the middle landing, sized by the upper part's tread.
void MirvaleData_ET::DrawPlan(sys::WorldDraw* draw, int w) const {
    // Written as !(upperLength > 0.0), the test also turns away a NaN.
    if (draw == nullptr || !HasGeometry() || upperStepCount <= 0 || !(upperLength > 0.0)) return;
    const float bs1 = static_cast<float>(length) / static_cast<float>(stepCount);
    const double bs2 = static_cast<float>(upperLength) / static_cast<float>(upperStepCount);
    const double L1 = length, Lm = middleLandingLength;
    const double T = L1 + Lm + upperLength;
    const double W = w;
    draw->DrawLine2d({0, 0}, {0, T});
    draw->DrawLine2d({W, 0}, {W, T});
    draw->DrawLine2d({0, 0}, {W, 0});
    draw->DrawLine2d({0, T}, {W, T});
    for (int i = 1; i <= stepCount; ++i) {
        const double y = static_cast<float>(i) * bs1;
        draw->DrawLine2d({0, y}, {W, y});
    }
    for (int j = 0; j < upperStepCount; ++j) {
        const double y = L1 + Lm + j * bs2;
        draw->DrawLine2d({0, y}, {W, y});
    }
    const double mid = W / 2.0;
    // The arrow spans 40 to 80 percent of the landing, 224 to 448 for a landing of 560.
    const double from = L1 + 0.4 * Lm, tip = L1 + 0.8 * Lm;
    draw->DrawText({mid, from, 0}, L"上", static_cast<float>(bs2), 0.0f, 9, 0.75f);
    draw->DrawLine2d({mid, from}, {mid, tip});
    draw->DrawLine2d({mid - bs2 / 2, tip - bs2 / 2}, {mid, tip});
    draw->DrawLine2d({mid + bs2 / 2, tip - bs2 / 2}, {mid, tip});
}

} // namespace mirvale
