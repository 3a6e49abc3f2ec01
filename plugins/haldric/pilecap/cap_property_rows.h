// What the caps' property lists share: the elevation rows' texts
// ("随层" or the offset in metres, then the actual elevation in brackets) and their edits, and
// the "连通"/"断开" choice of the raft-bar rows.
#pragma once

#include <optional>
#include <string>

namespace sys {
struct RebarSpacingSpec;
class EntityPropertyList;
class Variant;
} // namespace sys

namespace haldric {

void AnswerText(sys::Variant* value, const std::wstring& text);
std::wstring CapElevationText(int offset, int actual);
// The edit of "顶标高(m)" (shift 0) or "底标高(m)" (shift H) applied to topOffset; floorLevels
// is B + S. False, topOffset unchanged and the refusal said on the prompt line, only for a level
// that the cap's ints cannot hold.
bool EditCapElevation(const wchar_t* row, const std::wstring& text, int shift, int floorLevels, int& topOffset);
// The top offset such a text gives, in millimetres: without a "(", the metres at its front
// (none reads 0, so 随层 is the floor's top) times 1000 plus the shift, cut; with one, when the
// part before it still reads the row's offset (topOffset - shift) the level after it was
// edited: that level plus the shift less floorLevels; else the part before it plus the shift.
// Nothing for a number no double holds.
std::optional<double> TypedCapTop(const std::wstring& text, int shift, int floorLevels, int topOffset);
// The spec with its grade letter ("C18@150"); empty for no grade.
std::wstring SpacingSpecText(const sys::RebarSpacingSpec& spec);
// 0 for "连通", 1 for "断开", −1 for any other text.
int RaftCutFromText(const std::wstring& text);
const wchar_t* RaftCutText(int cut);
constexpr const wchar_t* kRaftCutChoices = L"连通\n断开\n";
constexpr const wchar_t* kCapElevationHint = L"距本层层顶标高(实际标高)";
constexpr const wchar_t* kCapCoverHint = L"支持格式：[0]按项目设置\n或数字范围[10,250]";

} // namespace haldric
