// The beam edit commands, run on the document's command thread. Each change a user makes is
// one transaction, so one undo takes it back.
#pragma once

namespace korvath {

void BCONN();  // 连接: two spans into one, or two beams into one
void BBRK();   // 打断: one span into two, or one beam into two
void BDJIN();  // 吊筋: hanger bar marks
void BDGU();   // 吊箍: hanger stirrup marks
void BBZHU();  // 原位: in-situ notation from drawing texts
void BDUI();   // 边对齐: span edges onto lines, free ends onto supports
void BRegex(); // 匹配: copy a beam's notation to other beams
void BCite();  // 引用: share another beam's rebar, or end the sharing
void BCLR();   // 清空: drop the computed rebar
void BZH();    // 转换: straight span to arc and back

} // namespace korvath
