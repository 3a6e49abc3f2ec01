// The pieces every built-in command shares.
#include "tolvek/sys/document/command/command_context.h"

#include <cmath>
#include <cwchar>
#include <limits>

#include "platform/windows.h"
#include "tolvek/sys/app/app_instance.h"
#include "tolvek/sys/app/application.h"
#include "tolvek/sys/db/in_block_table.h"
#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/transaction.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/entity/entity.h"
#include "tolvek/sys/geometry/point2d.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/sys/prompt/prompt_result.h"

namespace sys {

CommandContext::CommandContext() {
    Application* app = AppInstance();
    sys::Document* document = app ? app->GetDocument() : nullptr;
    document_ = dynamic_cast<DocumentA*>(document);
    if (!document_) return;
    database_ = document_->GetInDatabase();
    editor_ = document_->GetEditor();
}

InBlockTable* CommandContext::CurrentFloor() const {
    if (!database_) return nullptr;
    const std::uint64_t floor = database_->CurrentFloorId();
    return floor ? dynamic_cast<InBlockTable*>(database_->Lookup(floor)) : nullptr;
}

InBlockTable* CommandContext::OpenCurrentFloor(Transaction& transaction) const {
    const std::uint64_t floor = database_ ? database_->CurrentFloorId() : 0;
    auto* open = floor ? dynamic_cast<InBlockTable*>(transaction.GetObject(floor, true)) : nullptr;
    if (!open) throw "err";
    return open;
}

std::uint64_t CommandContext::AddToFloor(Transaction& transaction, InBlockTable& floor,
                                         Entity& entity) const {
    const std::uint64_t handle = transaction.AddObject(&entity);
    if (!handle) throw "err";
    floor.AppendEntity(&entity);
    return handle;
}

std::uint32_t EditStamp() {
    return GetTickCount();
}

std::wstring BoundedPrompt(std::wstring text) {
    if (text.size() >= kPromptBufferChars) text.resize(kPromptBufferChars - 1);
    return text;
}

bool IsClearKey(const PromptResult& result) {
    return result.Status() == 3 && (result.Key() == VK_BACK || result.Key() == VK_DELETE);
}

std::wstring TrimSpaces(std::wstring_view text) {
    const std::size_t first = text.find_first_not_of(L' ');
    if (first == std::wstring_view::npos) return std::wstring();
    const std::size_t last = text.find_last_not_of(L' ');
    return std::wstring(text.substr(first, last - first + 1));
}

Point2d PlanPoint(const PromptPointResult& answer) {
    Point3d p;
    answer.GetPoint(p);
    return Point2d(p.x, p.y);
}

int TruncateToInt(double value) {
    if (std::isnan(value)) return 0;
    constexpr double kLow = static_cast<double>(std::numeric_limits<int>::min());
    constexpr double kHigh = static_cast<double>(std::numeric_limits<int>::max());
    if (value <= kLow) return std::numeric_limits<int>::min();
    if (value >= kHigh) return std::numeric_limits<int>::max();
    return static_cast<int>(value);
}

} // namespace sys
