// Fuzz target: the readers of bar end codes, beam bar joint lists and footing bar joint
// lists, and the joint field's typed text. A record that reads must save, read back and
// save again to the same bytes; one that does not read must fail with the stream's error.
// Typed text must parse and label inside the label's room.
// fuzz-link: korvath_members
//
// Input: the first byte chooses: 0 an end code, 1 a joint list, 2 a footing joint list,
// 3 joint text (UTF-8); the rest is the record or the text.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "plugins/korvath/bars/footing_joint.h"
#include "plugins/korvath/bars/rebar_joint.h"
#include "plugins/korvath/bars/rebar_shape_code.h"
#include "tolvek/sys/stream/file_stream.h"

namespace {

template <typename Value>
std::vector<std::uint8_t> Saved(const Value& value)
{
    sys::FileStream s;
    value.Save(&s);
    return std::vector<std::uint8_t>(s.Data(), s.Data() + s.Size());
}

struct ShapeCodeRecord {
    korvath::RebarShapeCode code;
    void Save(sys::WriteStream* s) const { code.Write(s); }
    void Load(sys::ReadStream* s) { code.Read(s); }
};

struct JointList {
    std::vector<korvath::RebarJoint> list;
    void Save(sys::WriteStream* s) const { korvath::WriteRebarJoints(list, s); }
    void Load(sys::ReadStream* s) { korvath::ReadRebarJoints(list, s); }
};

struct FootingJointList {
    std::vector<korvath::FootingJoint> list;
    void Save(sys::WriteStream* s) const { korvath::WriteFootingJoints(list, s); }
    void Load(sys::ReadStream* s) { korvath::ReadFootingJoints(list, s); }
};

// False when the record does not read.
template <typename Value>
bool Load(const std::uint8_t* data, std::size_t size, Value& value)
{
    sys::FileStream s;
    s.Write(data, static_cast<int>(size));
    s.Seek(0);
    try {
        value.Load(&s);
    } catch (const char*) {
        return false;
    }
    return true;
}

template <typename Value>
void RoundTrip(const std::uint8_t* data, std::size_t size)
{
    Value value;
    if (!Load(data, size, value)) return;
    const std::vector<std::uint8_t> first = Saved(value);
    Value again;
    if (!Load(first.data(), first.size(), again)) fuzz::Fail("bar_shape_joint_fuzz", "a saved record does not read back");
    if (Saved(again) != first) fuzz::Fail("bar_shape_joint_fuzz", "a saved record is saved back differently");
}

void TypedText(const std::uint8_t* data, std::size_t size)
{
    const std::wstring text = fuzz::WideFromUtf8(data, size);
    korvath::RebarJoint joint(1000, korvath::RebarJoint::kLap, 300);
    const int result = joint.ParseText(text, 1);
    if (result < 0 || result > 4) fuzz::Fail("bar_shape_joint_fuzz", "a parse result out of range");
    if (joint.length < 0) fuzz::Fail("bar_shape_joint_fuzz", "a typed length stored negative");
    wchar_t label[korvath::RebarJoint::kLabelCapacity];
    const int n = joint.FormatLabel(label, nullptr);
    if (n < 0 || n > korvath::RebarJoint::kLabelCapacity) fuzz::Fail("bar_shape_joint_fuzz", "a label too long");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0 || size > (1u << 20)) return 0;
    const std::uint8_t* rest = data + 1;
    const std::size_t n = size - 1;
    switch (data[0]) {
    case 0:
        RoundTrip<ShapeCodeRecord>(rest, n);
        break;
    case 1:
        RoundTrip<JointList>(rest, n);
        break;
    case 2:
        RoundTrip<FootingJointList>(rest, n);
        break;
    case 3:
        TypedText(rest, n);
        break;
    default:
        break;
    }
    return 0;
}
