// RAFTREBARJD: the angle of a raft's bars (and of its tie bars and chairs) from an edge of the
// raft's outline, or, after F1, from two points. RAFTREBARSNO: numbering picked raft rebar
// objects with the module's pattern, X objects, Y objects or both.
#pragma once

#include <string>

namespace sys {
class Database;
class Editor;
class Entity;
class WorldDraw;
} // namespace sys

namespace nostrel {

void RaftAngleCommand();
void RaftNumberCommand();

// The command's work once the document is known: whether a raft's angle was set.
bool RunRaftAngle(sys::Editor& editor, sys::Database& database);
// The number of objects numbered.
int RunRaftNumbering(sys::Editor& editor, sys::Database& database);

// Draws the raft's outline edges for a view pick: edge k (vertex k − 1 to k) answers k, the
// closing edge the vertex count.
void EdgeHitTest(sys::WorldDraw* draw, sys::Entity* entity);
// A text typed at the numbering prompt: a leading a, x or y (either case) sets the direction
// (0 both, 1 X, 2 Y); what follows, or the whole text when it starts otherwise, becomes the
// pattern.
void ApplyNumberTyping(const std::wstring& typed, int& direction, std::wstring& pattern);
// "选择钢筋编号[XY向 1+#]" and so on.
std::wstring NumberPrompt(int direction, const std::wstring& pattern);

} // namespace nostrel
