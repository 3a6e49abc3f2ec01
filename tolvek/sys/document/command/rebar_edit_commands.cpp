// The rebar editing commands "RebarExtend", "RebarCutof", "RebarJoin", "RebarExplode",
// "RebarMerge", "RebarComJoin", "RebarSetEnd" and "SetNumber". The library knows no member
// kind: each command selects members (kind of "ZrRebarOwner", not locked, with the command's
// bit in SupportedEdits) and hands the user's input to the member's own operation.
//
// Remembered values (process-wide, never stored; only the one command thread touches them):
// the extension length "100", the combined-join length "9000", the end text (empty) and the
// numbering pattern "1+#". "RebarCutof" and "RebarExplode" keep their typed text for one run.
// A remembered text is shown cut to the prompt's buffer but handed on whole.
//
// "AddGrip" also takes formwork polylines: a vertex is inserted where the outline was picked.
#include <cmath>
#include <cwchar>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "tolvek/sys/db/in_database.h"
#include "tolvek/sys/db/object_kinds.h"
#include "tolvek/sys/db/transaction_scope.h"
#include "tolvek/sys/document/command/builtin_commands.h"
#include "tolvek/sys/document/command/command_context.h"
#include "tolvek/sys/document/command/rebar_edit_filter.h"
#include "tolvek/sys/document/document_a.h"
#include "tolvek/sys/document/prompt/editor.h"
#include "tolvek/sys/entity/grip.h"
#include "tolvek/sys/formwork/zr_mold_polyline.h"
#include "tolvek/sys/geometry/bound3d.h"
#include "tolvek/sys/prompt/prompt_entity_result.h"
#include "tolvek/sys/prompt/prompt_entitys_result.h"
#include "tolvek/sys/prompt/prompt_point_result.h"
#include "tolvek/ui/text/text_string.h"

namespace sys {

namespace {

std::wstring g_extendLength = L"100";
std::wstring g_combineLength = L"9000";
std::wstring g_endText;
std::wstring g_numberPattern = L"1+#";

// A text handed to a member: null when it is empty.
const wchar_t* TextOrNull(const std::wstring& text) {
    return text.empty() ? nullptr : text.c_str();
}

// The prompt with ": " and the text after it when the text is not empty.
std::wstring WithText(const wchar_t* prompt, const std::wstring& text) {
    return BoundedPrompt(text.empty() ? std::wstring(prompt) : prompt + (L": " + text));
}

// The members of a selection opened for writing, in selection order.
std::vector<ZrRebarOwner*> OpenMembers(Transaction& transaction, const std::vector<std::uint64_t>& ids) {
    std::vector<ZrRebarOwner*> members;
    for (std::uint64_t id : ids)
        if (ZrRebarOwner* member = AsRebarOwner(transaction.GetObject(id, true))) members.push_back(member);
    return members;
}

// The hit test of a formwork polyline's segments, each tagged with the number of its start
// vertex.
void DrawPolylineEdges(WorldDraw* draw, Entity* entity) {
    if (draw && entity) static_cast<const ZrMoldPolyline*>(entity)->EnumerateEdges(draw);
}

// The selection loop of "RebarExplode", "RebarMerge", "RebarComJoin", "RebarSetEnd" and
// "SetNumber": typed text goes to onText, Backspace or Delete clears the text, a pick goes
// to onPick (false ends the loop), anything else ends it. The prompt is rebuilt each time.
template <typename Prompt, typename OnText, typename OnPick>
void SelectionLoop(const CommandContext& c, PromptFilter filter, std::wstring& text, Prompt prompt,
                   OnText onText, OnPick onPick) {
    for (;;) {
        PromptEntitysResult result;
        c.Editor().GetEntities(result, prompt().c_str(), filter);
        if (result.Status() == 2) {
            onText(result.TypedText());
        } else if (IsClearKey(result)) {
            text.clear();
        } else if (result.Status() == 1) {
            if (!onPick(result)) return;
        } else {
            return;
        }
    }
}

} // namespace

void __RebarExtend() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptPointResult first;
    editor.GetPointPlain(first, BoundedPrompt(L"指定延伸距离：" + g_extendLength).c_str());
    // A pick is the first point of a measured length; a typed text is the length itself.
    if (first.Status() == 1) {
        Point3d a;
        first.GetPoint(a);
        PromptPointResult second;
        editor.GetPointFrom(second, L"指定第二点", &a);
        if (second.Status() == 1) {
            Point3d b;
            second.GetPoint(b);
            const int length = TruncateToInt(std::hypot(b.x - a.x, b.y - a.y) + 0.5);
            if (length != 0) g_extendLength = std::to_wstring(length);
        }
    } else if (first.Status() == 2) {
        g_extendLength = first.TypedText();
    }
    const PromptFilter filter = RebarEditFilter(ZrRebarOwner::kEditExtend);
    for (;;) {
        PromptEntitysResult selected;
        editor.GetEntities(selected, BoundedPrompt(L"^选择对象：" + g_extendLength).c_str(), filter);
        if (selected.Status() == 2) {
            g_extendLength = selected.TypedText();
            continue;
        }
        if (selected.Status() != 1) return;
        TransactionScope transaction(c.Database());
        for (ZrRebarOwner* member : OpenMembers(*transaction.Get(), selected.Ids()))
            member->ExtendRebar(transaction.Get(), selected.Box(), g_extendLength.c_str());
        transaction.Commit();
    }
}

void __RebarCutof() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    const PromptFilter filter = RebarEditFilter(ZrRebarOwner::kEditBreak);
    std::wstring text;
    for (;;) {
        PromptPointResult answer;
        editor.GetPointPlain(answer, WithText(L"指定打断点", text).c_str());
        // A typed text is the command's text; only a pick is the break point.
        if (answer.Status() == 2) {
            text = answer.TypedText();
            continue;
        }
        if (IsClearKey(answer)) {
            text.clear();
            continue;
        }
        if (answer.Status() != 1) return;
        Point3d p;
        answer.GetPoint(p);
        // The member under the point, picked without interaction. A double printed with %f
        // takes at most 317 characters (sign, 309 digits, the point and 6 decimals), so two
        // of them and the frame fit; a point that does not print picks nothing.
        wchar_t pick[700];
        if (std::swprintf(pick, sizeof pick / sizeof pick[0], L"&Point(%f,%f,0)", p.x, p.y) < 0) continue;
        PromptEntityResult found;
        editor.GetEntity(found, pick, filter);
        if (found.Status() != 1 || found.EntityId() == 0) continue;
        TransactionScope transaction(c.Database());
        if (ZrRebarOwner* member = AsRebarOwner(transaction->GetObject(found.EntityId(), true)))
            member->BreakRebar(transaction.Get(), p, TextOrNull(text));
        transaction.Commit();
    }
}

void __RebarJoin() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptEntityResult first;
    editor.GetEntity(first, L"选择钢筋", RebarEditFilter(ZrRebarOwner::kEditJoin));
    if (first.Status() != 1) return;
    ZrRebarOwner* picked = AsRebarOwner(c.Database().GetObject(first.EntityId()));
    if (!picked) return;
    // The second member must be of the first one's class (or derived from it); it is not
    // tested for the lock or the edit.
    const std::string className = picked->ClassName();
    const char* const sameClass[] = {className.c_str(), nullptr};
    PromptEntityResult second;
    editor.GetEntity(second, L"选择另一根钢筋", sameClass);
    if (second.Status() != 1) return;

    TransactionScope transaction(c.Database());
    ZrRebarOwner* a = AsRebarOwner(transaction->GetObject(first.EntityId(), true));
    ZrRebarOwner* b = AsRebarOwner(transaction->GetObject(second.EntityId(), true));
    if (a && b) {
        Point3d pa, pb;
        first.GetPoint(pa);
        second.GetPoint(pb);
        a->JoinRebar(transaction.Get(), pa, b, pb);
    }
    transaction.Commit();
}

void __RebarExplode() {
    CommandContext c;
    if (!c.Valid()) return;
    std::wstring text;
    SelectionLoop(
        c, RebarEditFilter(ZrRebarOwner::kEditExplode), text, [&] { return WithText(L"^选择钢筋", text); },
        [&](const std::wstring& typed) { text = typed; },
        [&](const PromptEntitysResult& selected) {
            TransactionScope transaction(c.Database());
            for (ZrRebarOwner* member : OpenMembers(*transaction.Get(), selected.Ids()))
                member->ExplodeRebar(transaction.Get(), selected.Box(), TextOrNull(text));
            transaction.Commit();
            return false;
        });
}

void __RebarMerge() {
    CommandContext c;
    if (!c.Valid()) return;
    std::wstring text;
    SelectionLoop(
        c, RebarEditFilter(ZrRebarOwner::kEditMerge), text, [&] { return WithText(L"^选择钢筋", text); },
        [&](const std::wstring& typed) { text = typed; },
        [&](const PromptEntitysResult& selected) {
            TransactionScope transaction(c.Database());
            ZrRebarOwner* first = AsRebarOwner(transaction->GetObject(selected.At(0), true));
            if (first) {
                // The others of the first member's class (or derived from it), in selection
                // order; the first member is not in the list.
                const char* className = first->GetClassDesc()->name;
                std::vector<std::uint64_t> others;
                for (int i = 1; i < selected.Count(); ++i) {
                    const HandledObject* object = transaction->GetObject(selected.At(i), false);
                    if (object && object->IsKindOfName(className)) others.push_back(selected.At(i));
                }
                first->MergeRebar(transaction.Get(), others.data(), static_cast<int>(others.size()),
                                  selected.Box(), TextOrNull(text));
            }
            transaction.Commit();
            return false;
        });
}

void __RebarComJoin() {
    CommandContext c;
    if (!c.Valid()) return;
    bool reverse = false;
    SelectionLoop(
        c, RebarEditFilter(ZrRebarOwner::kEditCombine), g_combineLength,
        [&] {
            std::wstring prompt = reverse ? L"^选择钢筋[正向计算(L)]" : L"^选择钢筋[反向计算(R)]";
            if (!g_combineLength.empty()) prompt += L": " + g_combineLength;
            return BoundedPrompt(prompt);
        },
        [&](const std::wstring& typed) {
            const std::wstring text = TrimSpaces(typed);
            if (text == L"R" || text == L"r")
                reverse = true;
            else if (text == L"L" || text == L"l")
                reverse = false;
            else
                g_combineLength = text;
        },
        [&](const PromptEntitysResult& selected) {
            TransactionScope transaction(c.Database());
            for (ZrRebarOwner* member : OpenMembers(*transaction.Get(), selected.Ids()))
                member->CombineRebar(transaction.Get(), reverse, selected.Box(), TextOrNull(g_combineLength));
            transaction.Commit();
            return true;
        });
}

void __RebarSetEnd() {
    CommandContext c;
    if (!c.Valid()) return;
    SelectionLoop(
        c, RebarEditFilter(ZrRebarOwner::kEditSetEnd), g_endText,
        [&] { return WithText(L"^选择钢筋", g_endText); },
        [&](const std::wstring& typed) { g_endText = typed; },
        [&](const PromptEntitysResult& selected) {
            TransactionScope transaction(c.Database());
            for (ZrRebarOwner* member : OpenMembers(*transaction.Get(), selected.Ids()))
                member->SetRebarEnd(transaction.Get(), selected.Box(), TextOrNull(g_endText));
            transaction.Commit();
            return true;
        });
}

void __AddGrip() {
    CommandContext c;
    if (!c.Valid()) return;
    Editor& editor = c.Editor();
    PromptEntityResult picked;
    editor.GetEntity(picked, L"选择构件", AddGripFilter());
    if (picked.Status() != 1) return;
    Point3d point;
    picked.GetPoint(point);
    TransactionScope transaction(c.Database());
    HandledObject* object = transaction->GetObject(picked.EntityId(), true);
    std::unique_ptr<Grip> grip;
    if (object && object->IsKindOfName("ZrMoldPolyline")) {
        // The vertex goes into the segment under the pick point.
        auto* polyline = static_cast<ZrMoldPolyline*>(object);
        std::vector<DepthHit> hits;
        if (polyline->Vertices().size() >= 2 &&
            editor.PickInView(&DrawPolylineEdges, polyline, Bound3d(point), hits) == 1)
            grip = polyline->InsertVertexAt(static_cast<int>(hits[0].object), point);
    } else if (ZrRebarOwner* member = AsRebarOwner(object)) {
        grip.reset(member->AddGrip(point));
    }
    // The next mouse movement drags the new point.
    if (grip) c.Document().StartGripDrag(picked.EntityId(), grip.release());
    transaction.Commit();
}

void __SetNumber() {
    CommandContext c;
    if (!c.Valid()) return;
    SelectionLoop(
        c, RebarEditFilter(ZrRebarOwner::kEditNumber), g_numberPattern,
        [&] {
            return BoundedPrompt(L"选择构件：" + (g_numberPattern.empty() ? L"删除编号" : g_numberPattern));
        },
        [&](const std::wstring& typed) { g_numberPattern = TrimSpaces(typed); },
        [&](const PromptEntitysResult& selected) {
            TransactionScope transaction(c.Database());
            // Groups by the exact class name, in the order of each group's first member;
            // members in selection order.
            std::vector<std::vector<ZrRebarOwner*>> groups;
            std::map<std::string, std::size_t> groupOf;
            for (ZrRebarOwner* member : OpenMembers(*transaction.Get(), selected.Ids())) {
                const auto [it, added] = groupOf.emplace(member->GetClassDesc()->name, groups.size());
                if (added) groups.emplace_back();
                groups[it->second].push_back(member);
            }
            for (const auto& group : groups)
                group.front()->SetNumber(group, g_numberPattern.c_str());
            transaction.Commit();
            // The digit runs marked "++" count up for the next selection.
            ui::String pattern;
            pattern.assign(g_numberPattern);
            pattern.IncrementNumber(nullptr);
            g_numberPattern = pattern;
            return true;
        });
}

} // namespace sys
