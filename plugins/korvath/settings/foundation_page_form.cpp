#include "plugins/korvath/settings/foundation_page_form.h"

#include <algorithm>
#include <cwctype>
#include <utility>

#include "platform/dialogs/message_box.h"
#include "plugins/korvath/common/leading_number.h"
#include "plugins/korvath/settings/common_text_node.h"
#include "plugins/korvath/settings/common_uint16_node.h"
#include "plugins/korvath/settings/common_uint32_node.h"
#include "plugins/korvath/settings/common_uint8_node.h"
#include "plugins/korvath/settings/foundation_option_variables.h"
#include "plugins/korvath/settings/foundation_settings_file.h"
#include "plugins/korvath/settings/node_array.h"
#include "plugins/korvath/settings/settings_row_store.h"
#include "plugins/korvath/settings/settings_xml_path.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"

namespace korvath {

namespace {

std::wstring FoundationPageFormTextOf(const sys::Variant& v)
{
    return v.GetString() ? v.GetString() : L"";
}

constexpr int kStartDistanceSketch = 134;
constexpr int kDrawnBarsPicture = 190;
// "类型1" to "类型6" are the pictures 194 to 199; "纯色填充" (0) would be 193, which the
// module does not have, so the canvas keeps what it shows.
constexpr int kFillPictureBase = 193;
} // namespace

FoundationPageForm::FoundationPageForm() : GridSketchPage(L"基础") {}

// The grid lets go of the rows while the page's handlers are still there to be told.
FoundationPageForm::~FoundationPageForm() { ClearRows(); }

void FoundationPageForm::LoadPage()
{
    ClearRows();
    ResetCanvas();
    shownPicture_ = 0;
    working_.Assign(FoundationOptionsOfModule());
    const FoundationOptions& s = working_;
    rows_.push_back(TextNode(FoundationPageFormTextOf(s.lapLength), 43));
    rows_.push_back(ByteNode(s.endJointThread.ToInt(), 83));
    rows_.push_back(std::make_unique<CommonNode>(44));
    auto hooks = std::make_unique<NodeArray>(85, true);
    hooks->Add(TextNode(FoundationPageFormTextOf(s.anchorHookLength), 85001));
    hooks->Add(TextNode(FoundationPageFormTextOf(s.verticalFaceHookLength), 85002));
    rows_.push_back(std::move(hooks));
    auto lengths = std::make_unique<NodeArray>(5, true);
    lengths->Add(WordNode(s.protrudeLength1.ToInt(), 50000001));
    lengths->Add(WordNode(s.protrudeLength2.ToInt(), 50000002));
    rows_.push_back(std::move(lengths));
    auto raft = std::make_unique<NodeArray>(67, true);
    raft->Add(ColorNode(s.modelColor.ToInt(), 67001));
    raft->Add(ByteNode(s.modelFillType.ToInt(), 67002));
    raft->Add(ByteNode(s.modelTransparency.ToInt(), 67003));
    rows_.push_back(std::move(raft));
    auto pier = std::make_unique<NodeArray>(88, true);
    pier->Add(ColorNode(s.pierColor.ToInt(), 88001));
    pier->Add(ByteNode(s.pierFillType.ToInt(), 88002));
    pier->Add(ByteNode(s.pierTransparency.ToInt(), 88003));
    pier->Add(ByteNode(s.pierBarMode.ToInt() != 0 ? 1 : 0, 88004));
    rows_.push_back(std::move(pier));
    auto footing = std::make_unique<NodeArray>(68, true);
    footing->Add(ColorNode(s.footingColor, 68001));
    footing->Add(ByteNode(s.footingFillType, 68002));
    footing->Add(ByteNode(s.footingTransparency, 68003));
    rows_.push_back(std::move(footing));
    auto cap = std::make_unique<NodeArray>(69, true);
    cap->Add(ColorNode(s.pileCapColor.ToInt(), 69001));
    cap->Add(ByteNode(s.pileCapFillType.ToInt(), 69002));
    cap->Add(ByteNode(s.pileCapTransparency.ToInt(), 69003));
    cap->Add(ByteNode(s.pileCapStirrup5d, 86));
    rows_.push_back(std::move(cap));
    auto strip = std::make_unique<NodeArray>(84, false);
    strip->Add(ByteNode(s.stripEndCover, 84001));
    strip->Add(TextNode(s.stripStartDistance, 84002));
    rows_.push_back(std::move(strip));
    auto mesh = std::make_unique<NodeArray>(62, false);
    const std::pair<const sys::Variant*, int> meshRows[] = {
        {&s.meshColorTopX, 620011},    {&s.meshColorTopY, 620012},    {&s.meshColorTopExtra, 62002},
        {&s.meshColorBottomX, 620031}, {&s.meshColorBottomY, 620032}, {&s.meshColorBottomExtra, 62004},
        {&s.meshColorMiddleX, 620051}, {&s.meshColorMiddleY, 620052}, {&s.pitBarColor, 62006},
        {&s.pierBarColor, 62007}};
    for (const auto& [value, id] : meshRows)
        mesh->Add(ColorNode(value->ToInt(), id));
    rows_.push_back(std::move(mesh));
    auto fonts = std::make_unique<NodeArray>(73, true);
    fonts->Add(WordNode(s.fontSizeNumber.ToInt(), 730001));
    fonts->Add(WordNode(s.fontSizeLength.ToInt(), 730003));
    fonts->Add(WordNode(s.fontSizeJoint.ToInt(), 730002));
    fonts->Add(WordNode(s.fontSizeEnd.ToInt(), 730004));
    rows_.push_back(std::move(fonts));
    ListRows();
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &FoundationPageForm::OnSelectedRowChanged);
    grid_.PropertyValueChanged = ui::MakeEventHandler(this, &FoundationPageForm::OnRowValueChanged);
}

void FoundationPageForm::OnSelectedRowChanged(ui::Control*, void* row)
{
    ShowRowDetail(GridEventRow(row));
}

void FoundationPageForm::OnRowValueChanged(ui::Control*, void* row)
{
    if (CommonNode* node = GridEventEditorRow(row)) ShowRowDetail(node);
}

void FoundationPageForm::ShowRowDetail(CommonNode* row)
{
    const bool pictureRow = row != nullptr && IsClickEditRow(*row);
    if (pictureRow) {
        ShowCanvas();
    } else if (canvas_.Hwnd() != nullptr && canvas_.IsVisible()) {
        HideCanvas();
        shownPicture_ = 0;
    }
    if (row == nullptr)
        return;
    row->ShowDetail();
    if (!pictureRow)
        return;
    int resource = 0;
    if (row->id() == 44) {
        resource = kStartDistanceSketch;
    } else if (auto* fill = dynamic_cast<CommonUINT8Node*>(row)) {
        const int type = fill->value();
        resource = row->id() == 68002 && type == 0 ? kDrawnBarsPicture : kFillPictureBase + type;
    }
    if (resource == 0 || resource == kFillPictureBase)
        return;
    const int shownBefore = shownPicture_;
    // The canvas draws the sketch as it loads, asking for its values.
    shownPicture_ = resource;
    if (!LoadSketch(resource, &FoundationPageForm::GetSketchValue, &FoundationPageForm::SetSketchValue, this))
        shownPicture_ = shownBefore;
}

int FoundationPageForm::GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer)
{
    auto* self = static_cast<FoundationPageForm*>(page);
    if (self == nullptr || self->shownPicture_ != kStartDistanceSketch || buffer == nullptr)
        return 0;
    return CopySketchText(self->GetStartDistanceText(id), buffer);
}

void FoundationPageForm::SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                                        ui::ShapeControl::ManageShape*)
{
    auto* self = static_cast<FoundationPageForm*>(page);
    if (self == nullptr || self->shownPicture_ != kStartDistanceSketch)
        return;
    self->SetStartDistanceText(id, text != nullptr ? text : L"");
    // The sketch shows what was stored (a refused entry comes back as the value kept).
    self->RedrawCanvas();
}

bool FoundationPageForm::ApplyPage()
{
    FoundationOptions& options = FoundationOptionsOfModule();
    options.Assign(working_);
    for (auto& row : rows_)
        StoreRowToSettings(*row, &options);
    const std::wstring path = filePath.empty() ? SettingsXmlPath(L"基础设置", nullptr) : filePath;
    const FoundationFileSave saved = path.empty() ? FoundationFileSave::kFailed : SaveFoundationOptionsFile(path, options);
    if (saved == FoundationFileSave::kSaved || saved == FoundationFileSave::kSavedDamagedKeptAside)
        return true;
    // The settings stay applied in memory; the user learns that the file does not hold them.
    if (sys::Application* app = sys::AppInstance())
        app->ShowMessage(L"基础设置文件保存失败，设置未写入文件。", L"基础", MB_OK | MB_ICONWARNING);
    return false;
}

const wchar_t* FoundationPageForm::StartDistanceName(int id)
{
    static const wchar_t* const kNames[] = {L"平面起步距", L"垂面起步距", L"垂面起步距终", L"斜面起步距", L"斜面起步距终"};
    return id >= 1 && id <= 5 ? kNames[id - 1] : L"起步距";
}

sys::Variant* FoundationPageForm::StartDistance(int id)
{
    switch (id) {
    case 1: return &working_.startDistanceFlat;
    case 2: return &working_.startDistanceVertical;
    case 3: return &working_.startDistanceVerticalEnd;
    case 4: return &working_.startDistanceSlope;
    case 5: return &working_.startDistanceSlopeEnd;
    default: return nullptr;
    }
}

std::wstring FoundationPageForm::GetStartDistanceText(int id) const
{
    sys::Variant* v = const_cast<FoundationPageForm*>(this)->StartDistance(id);
    if (!v)
        return L"";
    std::wstring text = v->GetString() ? v->GetString() : std::to_wstring(v->ToInt());
    if (text.size() > 99)
        text.resize(99);
    return text;
}

void FoundationPageForm::SetStartDistanceText(int id, const std::wstring& entry)
{
    sys::Variant* v = StartDistance(id);
    if (!v)
        return;
    // An entry of digits alone (or none) is a distance in millimetres, held to 10～300; any other
    // entry is a formula of the spacing ("S/2"), kept as typed without its outer blanks.
    const bool digits = std::all_of(entry.begin(), entry.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; });
    std::wstring stored;
    if (digits) {
        stored = std::to_wstring(std::clamp(LeadingInt(entry), 10, 300));
    } else {
        size_t first = 0;
        size_t last = entry.size();
        while (first < last && std::iswspace(entry[first]))
            ++first;
        while (last > first && std::iswspace(entry[last - 1]))
            --last;
        stored = entry.substr(first, std::min<size_t>(last - first, 14));
    }
    v->AssignString(stored.c_str());
}

} // namespace korvath
