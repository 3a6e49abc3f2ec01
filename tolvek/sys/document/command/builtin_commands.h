// The thirty built-in commands that every document registers, in their registration order,
// and the functions behind them.
#pragma once

#include <array>

#include "tolvek/sys/app/application.h"
#include "tolvek/sys/document/jig/draw_3dim_jig.h"

namespace sys {

void __LockRebar();
void __UnlockRebar();
// "LockRebar" (true) and "UnlockRebar" (false).
void __SetRebarLock(bool lock);
void __PlacePartitionA();
void __PlacePartitionB();
void __AxisGridInput();
void __AxisGridOffset();
void __AxisGridMove();
// "AxisGridOffset" (false) and "AxisGridMove" (true).
void __AxisGridOffsetOrMove(bool move);
void __RebarExtend();
void __RebarCutof();
void __RebarJoin();
void __RebarExplode();
void __RebarMerge();
void __RebarComJoin();
void __RebarSetEnd();
void __AddGrip();
void __SetNumber();
void __DrawLine();
void __DrawCircle();
void __DrawText();
void __Offset();
void __CopyEntities();
void __MoveEntities();
void __RotateEntities();
void __MirrorEntities();
void __EraseEntities();
void __AlignEntities();
void __ToFront();
void __ToAfter();
// "ToFront" (true: drawn last) and "ToAfter" (false: drawn first).
void __ChangeDrawOrder(bool toFront);
// Loads a .NET assembly through the bridge; never run on the command thread.
void __NetLoad();

struct BuiltinCommand {
    const char* name;
    CommandFunction function;
};

inline constexpr std::array<BuiltinCommand, 30> kBuiltinCommands = {{
    {"DIM", &_Draw3DimJig::Implement},
    {"LockRebar", &__LockRebar},
    {"UnlockRebar", &__UnlockRebar},
    {"Partition", &__PlacePartitionA},
    {"PartitionRect", &__PlacePartitionB},
    {"AxisGridInput", &__AxisGridInput},
    {"AxisGridOffset", &__AxisGridOffset},
    {"AxisGridMove", &__AxisGridMove},
    {"RebarExtend", &__RebarExtend},
    {"RebarCutof", &__RebarCutof},
    {"RebarJoin", &__RebarJoin},
    {"RebarExplode", &__RebarExplode},
    {"RebarMerge", &__RebarMerge},
    {"RebarComJoin", &__RebarComJoin},
    {"RebarSetEnd", &__RebarSetEnd},
    {"AddGrip", &__AddGrip},
    {"SetNumber", &__SetNumber},
    {"Line", &__DrawLine},
    {"Circle", &__DrawCircle},
    {"Text", &__DrawText},
    {"Offset", &__Offset},
    {"Copy", &__CopyEntities},
    {"Move", &__MoveEntities},
    {"Rotate", &__RotateEntities},
    {"Mirror", &__MirrorEntities},
    {"Erase", &__EraseEntities},
    {"Align", &__AlignEntities},
    {"ToFront", &__ToFront},
    {"ToAfter", &__ToAfter},
    {"NetLoad", &__NetLoad},
}};

} // namespace sys
