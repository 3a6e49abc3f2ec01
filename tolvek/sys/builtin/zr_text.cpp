// sys::ZrText: record, drawing, grip, properties and transformation of the text entity.
#include "tolvek/sys/builtin/zr_text.h"

#include <cmath>
#include <cwchar>
#include <limits>
#include <new>

#include "tolvek/sys/builtin/entity_pen.h"
#include "tolvek/sys/builtin/float_narrow.h"
#include "tolvek/sys/builtin/text_escapes.h"
#include "tolvek/sys/draw/draw_kinds.h"
#include "tolvek/sys/entity/entity_property_list.h"
#include "tolvek/sys/entity/grip_array.h"
#include "tolvek/sys/entity/variant.h"
#include "tolvek/sys/stream/read_stream.h"
#include "tolvek/sys/stream/record_block.h"
#include "tolvek/sys/stream/record_block_writer.h"
#include "tolvek/sys/stream/write_stream.h"

namespace sys {

namespace {

constexpr double kPi = 3.14159265358979323846;

const wchar_t kTextCategory[] = L"单行文字";
const wchar_t kHeightName[] = L"字高";
const wchar_t kAlignmentName[] = L"对齐方式";
const wchar_t kWidthName[] = L"宽度缩放";
const wchar_t kAngleName[] = L"旋转角度";
const wchar_t kAlignmentChoices[] = L"下左\n下中\n下右\n中左\n中间\n中右\n上左\n上中\n上右\n";
const wchar_t kEmptyText[] = L"空文本";

// The largest height or width factor the record's float holds: a typed "1e300" or "inf" would
// store infinity, which no drawing or extent can use.
constexpr double kMostFloat = static_cast<double>(std::numeric_limits<float>::max());

// The text key under which the view's in-place editor finds the text again.
constexpr std::uint64_t kTextKey = 1;

// Vertical word of an alignment character (下 0, 中 1, 上 2), -1 for anything else.
int VerticalOf(wchar_t c) {
    switch (c) {
    case L'下':
        return 0;
    case L'中':
        return 1;
    case L'上':
        return 2;
    default:
        return -1;
    }
}

// Horizontal word (左 0, 中 or 间 1, 右 2), -1 for anything else.
int HorizontalOf(wchar_t c) {
    switch (c) {
    case L'左':
        return 0;
    case L'中':
    case L'间':
        return 1;
    case L'右':
        return 2;
    default:
        return -1;
    }
}

} // namespace

const ClassDescriptor ZrText::ClassDesc = {"ZrText", &Entity::ClassDesc, &ZrText::Create};

ZrText::ZrText(const wchar_t* text, const Point2d& position, float height)
    : position_(position), height_(height) {
    SetText(text, -1);
}

ZrText::~ZrText() = default;

HandledObject* ZrText::Create() {
    // Without "()": every field has its initializer, and a value-initialisation would first
    // zero the whole object, which was most of the time a model read spent here.
    return new (std::nothrow) ZrText;
}

const ClassDescriptor* ZrText::GetClassDesc() const {
    return &ClassDesc;
}

HandledObject* ZrText::Clone(HandledObject* target) const {
    if (target == this) return target;
    target = CloneTarget(ClassDesc, target);
    Entity::Clone(target);
    auto* text = static_cast<ZrText*>(target);
    text->text_ = text_;
    text->position_ = position_;
    text->angle_ = angle_;
    text->height_ = height_;
    text->alignment_ = alignment_;
    text->widthFactor_ = widthFactor_;
    return target;
}

bool ZrText::IsEqual(const HandledObject* other) const {
    if (!Entity::IsEqual(other)) return false;
    const auto* text = static_cast<const ZrText*>(other);
    return text->text_ == text_ && text->position_.IsEqual(position_) && text->angle_ == angle_ &&
           text->height_ == height_ && text->alignment_ == alignment_ && text->widthFactor_ == widthFactor_;
}

void ZrText::Write(WriteStream* stream) const {
    const std::size_t length = text_.size() < kMaxLength ? text_.size() : kMaxLength;
    // The numbers before and after the text in a block each through the raw writer, as Read
    // takes them.
    RecordBlockWriter<5> head;
    head.Put(std::uint8_t{0});
    head.Put(ColorLayerWord());
    head.WriteTo(stream);
    stream->WriteWStringN(text_.c_str(), static_cast<int>(length));
    RecordBlockWriter<29> tail;
    tail.PutPoint2d(position_);
    tail.Put(angle_);
    tail.Put(height_);
    tail.Put(widthFactor_);
    tail.Put(alignment_);
    tail.WriteTo(stream);
}

// Everything is read before anything is stored, so a cut record leaves the text as it was.
void ZrText::Read(ReadStream* stream) {
    const RecordBlock<5> head(stream); // version byte, colour-layer word
    const auto colorLayer = head.At<std::uint32_t, 1>();
    std::wstring text;
    stream->ReadWString(text);
    // Position, angle, height, width factor and alignment: 29 bytes.
    const RecordBlock<29> tail(stream);
    const Point2d position = tail.Point2dAt<0>();
    const auto angle = tail.At<float, 16>();
    const auto height = tail.At<float, 20>();
    const auto widthFactor = tail.At<float, 24>();
    const auto alignment = tail.At<std::uint8_t, 28>();
    SetColorLayerWord(colorLayer);
    text_ = std::move(text);
    position_ = position;
    angle_ = angle;
    height_ = height;
    widthFactor_ = widthFactor;
    alignment_ = alignment;
}

const wchar_t* ZrText::ShownText() const {
    return text_.empty() ? kEmptyText : text_.c_str();
}

void ZrText::WorldDraw(sys::WorldDraw* draw, int colorMode) {
    if (!draw) return;
    if (colorMode != kColorModePen) SetEntityPen(draw, color_);
    draw->SetTextKey(kTextKey);
    draw->PushMatrix();
    draw->Translate(position_.x, position_.y, 0.0);
    if (angle_ != 0.0f) draw->Rotate(angle_, Point3d::ZAxis);
    draw->DrawText(Point3d::Origin, ShownText(), height_, 0.0f, alignment_, widthFactor_);
    draw->PopMatrix();
}

void ZrText::DrawInPenColor(sys::WorldDraw* draw, void*) {
    WorldDraw(draw, kColorModePen);
}

void ZrText::SetTextField(int, const wchar_t* text, int option) {
    SetText(text, option);
}

void ZrText::GetGrips(GripArray* grips) {
    if (!grips) return;
    grips->Add(std::make_unique<Grip>(position_.ToPoint3d(), 1));
}

void ZrText::MoveGrip(Grip* grip, const GripDragData& drag, bool, bool) {
    if (!grip || grip->Index() != 1) return;
    position_ = position_ + Point2d(drag.offset.x, drag.offset.y);
}

std::wstring ZrText::AlignmentText(int alignment) {
    static const wchar_t kVertical[] = {L'下', L'中', L'上', L'上'};
    static const wchar_t kHorizontal[] = {L'左', L'中', L'右', L'右'};
    const int h = alignment & 3;
    const int v = (alignment >> 2) & 3;
    if (h == 1 && v == 1) return L"中间";
    return {kVertical[v], kHorizontal[h]};
}

// Whole degrees rounded half away from zero, so that a text turned to -90 degrees by a
// mirror shows -90 (and applying that value turns it to 270, the same direction).
int ZrText::AngleDegrees(float angle) {
    double degrees = static_cast<double>(angle) * 180.0 / kPi;
    if (!std::isfinite(degrees)) return 0;
    // Far beyond any angle the program makes; folded so that the int conversion is sound.
    if (std::fabs(degrees) > 1e6) degrees = std::fmod(degrees, 360.0);
    return static_cast<int>(degrees < 0.0 ? degrees - 0.5 : degrees + 0.5);
}

void ZrText::GetProperties(EntityPropertyList* list) {
    if (!list) return;
    Entity::GetProperties(list);
    const Variant height = Variant::FromFloat(height_);
    list->Add(kTextCategory, kHeightName, &height, nullptr, nullptr);
    const Variant alignment = Variant::FromString(AlignmentText(alignment_).c_str());
    list->Add(kTextCategory, kAlignmentName, &alignment, nullptr, kAlignmentChoices);
    const Variant width = Variant::FromFloat(widthFactor_);
    list->Add(kTextCategory, kWidthName, &width, nullptr, nullptr);
    const Variant angle = Variant::FromInt(AngleDegrees(angle_));
    list->Add(kTextCategory, kAngleName, &angle, nullptr, nullptr);
}

bool ZrText::SetProperty(const wchar_t* name, Variant* value) {
    if (Entity::SetProperty(name, value)) return true;
    if (!name || !value) return false;
    if (std::wcscmp(name, kHeightName) == 0) {
        const double v = value->ToDouble();
        if (!(v > 0.0) || v > kMostFloat || v == static_cast<double>(height_)) return false;
        height_ = static_cast<float>(v);
        return true;
    }
    if (std::wcscmp(name, kWidthName) == 0) {
        const double v = value->ToDouble();
        if (!(v > 0.0) || !(v < 11.0) || v == static_cast<double>(widthFactor_)) return false;
        widthFactor_ = static_cast<float>(v);
        return true;
    }
    if (std::wcscmp(name, kAlignmentName) == 0) {
        const wchar_t* text = value->GetString();
        if (!text) return false;
        const int v = VerticalOf(text[0]);
        if (v < 0) return false;
        const int h = HorizontalOf(text[1]);
        if (h < 0) return false;
        alignment_ = static_cast<std::uint8_t>(h + 4 * v);
        return true;
    }
    if (std::wcscmp(name, kAngleName) == 0) {
        int n = value->ToInt();
        // Into 0..360 (360 itself stays), as adding or taking 360 until it fits would.
        if (n < 0) {
            n %= 360;
            if (n < 0) n += 360;
        } else if (n > 360) {
            n = (n - 1) % 360 + 1;
        }
        angle_ = static_cast<float>(n / 180.0 * kPi);
        return true;
    }
    return false;
}

void ZrText::TransformBy(const Matrix44& matrix) {
    position_ = matrix.TransformPoint2d(position_);
    const Point2d direction = matrix.TransformVector2d(Point2d().FromAngle(angle_));
    angle_ = static_cast<float>(std::atan2(direction.y, direction.x));
}

void ZrText::SetText(const wchar_t* text, int count) {
    text_ = DecodeTextEscapes(text, count);
}

} // namespace sys
