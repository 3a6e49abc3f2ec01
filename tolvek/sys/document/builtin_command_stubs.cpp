// Interim bodies of the built-in commands: the names are registered and run, each body
// arrives with its command (drawing, entity editing, rebar editing, partitions, axis grids,
// the dimension jig, the .NET bridge) and then replaces its line here.
#include "tolvek/sys/document/builtin_commands.h"

namespace sys {

void _Draw3DimJig::Implement() {}
void __LockRebar() {}
void __UnlockRebar() {}
void __PlacePartitionA() {}
void __PlacePartitionB() {}
void __AxisGridInput() {}
void __AxisGridOffset() {}
void __AxisGridMove() {}
void __RebarExtend() {}
void __RebarCutof() {}
void __RebarJoin() {}
void __RebarExplode() {}
void __RebarMerge() {}
void __RebarComJoin() {}
void __RebarSetEnd() {}
void __AddGrip() {}
void __SetNumber() {}
void __DrawLine() {}
void __DrawCircle() {}
void __DrawText() {}
void __Offset() {}
void __CopyEntities() {}
void __MoveEntities() {}
void __RotateEntities() {}
void __MirrorEntities() {}
void __EraseEntities() {}
void __AlignEntities() {}
void __ToFront() {}
void __ToAfter() {}

} // namespace sys
