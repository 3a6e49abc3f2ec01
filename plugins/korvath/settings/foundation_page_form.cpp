#include "plugins/korvath/settings/foundation_page_form.h"

#include <algorithm>
#include <cwctype>
#include <exception>
#include <utility>

#include "platform/dialogs/message_box.h"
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

std::unique_ptr<CommonNode> Text(const std::wstring& text, int id)
{
    return std::make_unique<CommonTextNode>(text.c_str(), id);
}

std::unique_ptr<CommonNode> Byte(int value, int id)
{
    return std::make_unique<CommonUINT8Node>(static_cast<std::uint8_t>(value), id);
}

std::unique_ptr<CommonNode> Word(int value, int id)
{
    return std::make_unique<CommonUINT16Node>(static_cast<std::uint16_t>(value), id);
}

std::unique_ptr<CommonNode> Color(int value, int id)
{
    return std::make_unique<CommonUINT32Node>(static_cast<std::uint32_t>(value), id);
}

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kSplitPercent = 30;
constexpr int kSketchCharacters = 256;
constexpr int kStartDistanceSketch = 134;
constexpr int kDrawnBarsPicture = 190;
// "类型1" to "类型6" are the pictures 194 to 199; "纯色填充" (0) would be 193, which the
// module does not have, so the canvas keeps what it shows.
constexpr int kFillPictureBase = 193;
// The empty picture: a canvas that hides keeps no stale shapes.
constexpr const wchar_t* kEmptyPicture = L"<Document/>";

} // namespace

FoundationPageForm::FoundationPageForm()
{
    SetText(L"基础");
    grid_.SetFont(L"宋体", 10);
    split_.SetOrientation(1);
    split_.SetSplitPercent(kSplitPercent);
    AddChild(&split_);
    split_.AddChild(&grid_);
    split_.AddChild(&canvas_);
}

FoundationPageForm::~FoundationPageForm()
{
    ClearRows();
    canvas_.ReleaseDocument();
}

void FoundationPageForm::ClearRows()
{
    grid_.Clear();
    rows_.clear();
}

void FoundationPageForm::LoadPage()
{
    ClearRows();
    canvas_.SetDocument(nullptr, nullptr, kWhite, 0);
    shownPicture_ = 0;
    working_.Assign(FoundationOptionsOfModule());
    const FoundationOptions& s = working_;
    rows_.push_back(Text(FoundationPageFormTextOf(s.lapLength), 43));
    rows_.push_back(Byte(s.endJointThread.ToInt(), 83));
    rows_.push_back(std::make_unique<CommonNode>(44));
    auto hooks = std::make_unique<NodeArray>(85, true);
    hooks->Add(Text(FoundationPageFormTextOf(s.anchorHookLength), 85001));
    hooks->Add(Text(FoundationPageFormTextOf(s.verticalFaceHookLength), 85002));
    rows_.push_back(std::move(hooks));
    auto lengths = std::make_unique<NodeArray>(5, true);
    lengths->Add(Word(s.protrudeLength1.ToInt(), 50000001));
    lengths->Add(Word(s.protrudeLength2.ToInt(), 50000002));
    rows_.push_back(std::move(lengths));
    auto raft = std::make_unique<NodeArray>(67, true);
    raft->Add(Color(s.modelColor.ToInt(), 67001));
    raft->Add(Byte(s.modelFillType.ToInt(), 67002));
    raft->Add(Byte(s.modelTransparency.ToInt(), 67003));
    rows_.push_back(std::move(raft));
    auto pier = std::make_unique<NodeArray>(88, true);
    pier->Add(Color(s.pierColor.ToInt(), 88001));
    pier->Add(Byte(s.pierFillType.ToInt(), 88002));
    pier->Add(Byte(s.pierTransparency.ToInt(), 88003));
    pier->Add(Byte(s.pierBarMode.ToInt() != 0 ? 1 : 0, 88004));
    rows_.push_back(std::move(pier));
    auto footing = std::make_unique<NodeArray>(68, true);
    footing->Add(Color(s.footingColor, 68001));
    footing->Add(Byte(s.footingFillType, 68002));
    footing->Add(Byte(s.footingTransparency, 68003));
    rows_.push_back(std::move(footing));
    auto cap = std::make_unique<NodeArray>(69, true);
    cap->Add(Color(s.pileCapColor.ToInt(), 69001));
    cap->Add(Byte(s.pileCapFillType.ToInt(), 69002));
    cap->Add(Byte(s.pileCapTransparency.ToInt(), 69003));
    cap->Add(Byte(s.pileCapStirrup5d, 86));
    rows_.push_back(std::move(cap));
    auto strip = std::make_unique<NodeArray>(84, false);
    strip->Add(Byte(s.stripEndCover, 84001));
    strip->Add(Text(s.stripStartDistance, 84002));
    rows_.push_back(std::move(strip));
    auto mesh = std::make_unique<NodeArray>(62, false);
    const std::pair<const sys::Variant*, int> meshRows[] = {
        {&s.meshColorTopX, 620011},    {&s.meshColorTopY, 620012},    {&s.meshColorTopExtra, 62002},
        {&s.meshColorBottomX, 620031}, {&s.meshColorBottomY, 620032}, {&s.meshColorBottomExtra, 62004},
        {&s.meshColorMiddleX, 620051}, {&s.meshColorMiddleY, 620052}, {&s.pitBarColor, 62006},
        {&s.pierBarColor, 62007}};
    for (const auto& [value, id] : meshRows)
        mesh->Add(Color(value->ToInt(), id));
    rows_.push_back(std::move(mesh));
    auto fonts = std::make_unique<NodeArray>(73, true);
    fonts->Add(Word(s.fontSizeNumber.ToInt(), 730001));
    fonts->Add(Word(s.fontSizeLength.ToInt(), 730003));
    fonts->Add(Word(s.fontSizeJoint.ToInt(), 730002));
    fonts->Add(Word(s.fontSizeEnd.ToInt(), 730004));
    rows_.push_back(std::move(fonts));
    for (auto& row : rows_) {
        auto* group = dynamic_cast<NodeArray*>(row.get());
        for (int i = 0; group && i < group->GetChildCount(); ++i)
            if (auto* color = dynamic_cast<CommonUINT32Node*>(group->child(i)))
                color->Click = ui::MakeEventHandler(this, &FoundationPageForm::OnColorRowClick);
    }
    for (auto& row : rows_)
        grid_.AddProperty(row.get());
    grid_.SelectedPropertyChanged = ui::MakeEventHandler(this, &FoundationPageForm::OnSelectedRowChanged);
    grid_.PropertyValueChanged = ui::MakeEventHandler(this, &FoundationPageForm::OnRowValueChanged);
}

void FoundationPageForm::OnSelectedRowChanged(ui::Control*, void* row)
{
    ShowRowDetail(static_cast<CommonNode*>(static_cast<ui::PropertyGrid::Property*>(row)));
}

void FoundationPageForm::OnRowValueChanged(ui::Control*, void* row)
{
    auto* node = static_cast<CommonNode*>(static_cast<ui::PropertyGrid::Property*>(row));
    if (node != nullptr && IsClickEditRow(*node))
        ShowRowDetail(node);
}

void FoundationPageForm::ShowRowDetail(CommonNode* row)
{
    const bool pictureRow = row != nullptr && IsClickEditRow(*row);
    if (canvas_.Hwnd() != nullptr) {
        if (pictureRow && !canvas_.IsVisible()) {
            canvas_.Show();
        } else if (!pictureRow && canvas_.IsVisible()) {
            canvas_.LoadDocument(nullptr, 0, kEmptyPicture, nullptr, nullptr, nullptr, kWhite);
            shownPicture_ = 0;
            canvas_.Hide();
        }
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
    try {
        canvas_.LoadDocument(sys::ModuleInstance(), resource, L"TEXT", &FoundationPageForm::GetSketchValue,
                             &FoundationPageForm::SetSketchValue, this, kWhite);
    } catch (const std::exception&) {
        // A picture that does not read leaves the canvas as it was: the page stays usable.
        shownPicture_ = shownBefore;
    }
}

int FoundationPageForm::GetSketchValue(std::uint16_t id, void* page, wchar_t* buffer)
{
    auto* self = static_cast<FoundationPageForm*>(page);
    if (self == nullptr || self->shownPicture_ != kStartDistanceSketch || buffer == nullptr)
        return 0;
    const std::wstring text = self->GetStartDistanceText(id);
    const std::size_t n = std::min<std::size_t>(text.size(), kSketchCharacters - 1);
    std::copy_n(text.begin(), n, buffer);
    buffer[n] = L'\0';
    return static_cast<int>(n);
}

void FoundationPageForm::SetSketchValue(std::uint16_t id, const wchar_t* text, void* page,
                                        ui::ShapeControl::ManageShape*)
{
    auto* self = static_cast<FoundationPageForm*>(page);
    if (self == nullptr || self->shownPicture_ != kStartDistanceSketch)
        return;
    self->SetStartDistanceText(id, text != nullptr ? text : L"");
    // The sketch shows what was stored (an entry of 5 comes back as 10).
    if (self->canvas_.Hwnd() != nullptr)
        self->canvas_.Invalidate();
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
    bool digits = true;
    for (wchar_t c : entry)
        digits = digits && c >= L'0' && c <= L'9';
    std::wstring stored;
    if (digits) {
        long long n = 0;
        for (wchar_t c : entry)
            n = std::min<long long>(n * 10 + (c - L'0'), 1000000);
        stored = std::to_wstring(std::clamp<long long>(n, 10, 300));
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

void FoundationPageForm::OnColorRowClick(ui::Control*, ui::PropertyGrid::Property* row)
{
    if (auto* color = dynamic_cast<CommonUINT32Node*>(static_cast<CommonNode*>(row)))
        color->ChooseColor(&grid_, Hwnd());
}

LRESULT FoundationPageForm::WndProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_DESTROY)
        ClearRows();
    return Form::WndProc(message, wParam, lParam);
}

void FoundationPageForm::OnSize(int width, int height)
{
    Form::OnSize(width, height);
    split_.SetBounds(0, 0, width, height);
}

} // namespace korvath
