// Placing door members from the project's door details: the command the placement panel and
// "名称放置" start, and the preview that shows the member and its section while the end point
// is sought. A detail of kind 1 gives a sill, any other a lintel.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "tolvek/sys/document/jig/draw_jig.h"

namespace sys {
class PromptPointResult;
}

namespace pellimor {

class CRenFangGouJian;
class DataListEx;
class RenFangDaYang;

// The preview of a door member being placed: from its start point to the cursor, with its
// section (as the detail draws it) standing at the start; mirrored across the section's width
// until the user turns it, and a lintel's upside down.
class CMKDaYang_Jig final : public sys::DrawJig {
public:
    CMKDaYang_Jig(CRenFangGouJian* member, bool isLintel) : isLintel(isLintel), member(member) {}

    // The member's start.
    bool GetBasePoint(sys::Point3d& out) override;
    bool GetSecondBasePoint(sys::Point3d&) override { return false; }
    // The cursor moves the start until it is given, then the end; with the start given the
    // member and its section are drawn.
    void Draw(const sys::JigCursor& cursor, sys::WorldDraw* draw) override;

    bool mirror = true;
    bool isLintel = false;
    std::int32_t pointCount = 0;
    CRenFangGouJian* member = nullptr; // the command's
};

// A picked point becomes the start, then the end (1); left arrow, right arrow or space turns the
// mirror and any key asks again (2); anything else, a typed text too, ends the placement (0).
int EvaluatePlacementPick(const sys::PromptPointResult& answer, CMKDaYang_Jig& jig);

// "没有找到名称为%s的人防大样" with the name, whole however long it is.
std::wstring RenFangNotFoundMessage(const std::wstring& name);
// The detail of the list's first entry with exactly this name; null without a list or a match.
const RenFangDaYang* FindRenFangDetailByName(const DataListEx* list, const std::wstring& name);

using RenFangDetailLookup = std::function<const RenFangDaYang*(const std::wstring& name)>;

// The placement command on the document's editor: by name, the detail named by a picked text
// of the imported drawing (asked again until one is found), else the given detail. One member
// per pass, each stored on the current floor in a transaction of its own, its start and end
// swapped when mirrored and its elevation that of the support found; until the user cancels.
// Answers the number of members placed.
int PlaceRenFangMember(bool byName, const RenFangDaYang* detail, const RenFangDetailLookup& lookup);

} // namespace pellimor
