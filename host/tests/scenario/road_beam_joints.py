"""Beams where they meet a secondary wall and the joint of a beam's two spans: a new project,
1层 made current, an axis grid; the family "柱墙" and its "放置柱墙" draw a concrete secondary
wall 200 wide centred on axis 2 from A to B (to the storey's top, 3000), then "绘制梁" draws
KL1 300x600 along A from 1 to 3 over the wall's end, KL2(2) 300x600 along B from 3 to 5 in
two spans picked 3/B-4/B and 4/B-5/B, and KL3 300x600 from 4/C to the joint of KL2's spans at
4/B. Then "拾取绘制" again: a notation typed with characters no part of a notation reads,
"K&L<4= 300x600", is taken as it stands, those characters passed over without a word: the
prompt moves on to the beam's first point; Esc there, with no span drawn, ends the command and
no beam is drawn from it. "计算模板" over all of them, and the report ("查看报表") exported.

By hand (GB 50854), in m². The wall is infill built under the beam once it is cast: the beam
keeps what the two share, the wall's end stops at the beam's side and under its soffit:
  Q1  faces 2*3.0*3.0 = 18.0 and ends 2*0.2*3.0 = 1.2, less what lies in KL1: its faces
      2*0.15*0.6 = 0.18 and its end 0.2*0.6 = 0.12: 18.900
  KL1 whole, 6.0 long: sides 2*6.0*0.6 = 7.2, soffit 6.0*0.3 = 1.8, ends 2*0.3*0.6 = 0.36,
      less the wall against its side 0.2*0.6 = 0.12: 9.240 (the soffit over the wall is
      formed before the wall is built and keeps its formwork)
KL2 runs through the joint of its spans as one beam and KL3 stops at its side:
  KL2 6.0 long: 7.2 + 1.8 + 0.36 less KL3's end on its side 0.3*0.6 = 0.18: 9.180
  KL3 3.0 - 0.15 = 2.85 long: sides 2*2.85*0.6 = 3.42, soffit 2.85*0.3 = 0.855, its free end
      at C 0.18: 4.455
41.775 in all.
"""

import road_secondary_wall
import steps

PROJECT = "新工程"
FLOOR = "1层"
BEAMS = [
    ("KL1 300x600", [("1/A", "3/A")]),
    ("KL2(2) 300x600", [("3/B", "4/B"), ("4/B", "5/B")]),
    ("KL3 300x600", [("4/C", "4/B")]),
]
EXPECTED = {"Q1": 18.9, "KL1": 9.24, "KL2": 9.18, "KL3": 4.455}
TOTAL = 41.775
UNREAD = "K&L<4= 300x600"


def refused_notation(u, window, typed, refusal):
    """"拾取绘制" of the pane 绘制梁 the beams were drawn with: `typed` at the notation's prompt
    is refused with `refusal` on the status bar, and the prompt comes again; Esc ends the
    command."""
    region = steps.view_region(u, window)
    u.click_text("拾取绘制", size=11)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "选择集中标注", away)
    u.type(typed)
    u.key("Return")
    steps.wait_status(u, refusal, timeout=20)
    u.shot(keep_as="notation-refused")
    steps.wait_prompt(u, "选择集中标注", away)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)


def notation_with_unread_characters(u, window, typed):
    """"拾取绘制" with `typed` at the notation's prompt: taken as it stands, nothing said, the
    prompt moving on to the beam's first point; Esc there ends the command with no beam."""
    region = steps.view_region(u, window)
    u.click_text("拾取绘制", size=11)
    away = (region[0] + region[2] // 2, region[1] + 20)
    steps.wait_prompt(u, "选择集中标注", away)
    u.type(typed)
    u.key("Return")
    steps.wait_prompt(u, "指定梁跨起点", away)
    u.shot(keep_as="notation-unread-characters")
    screen = u.shot()
    status = (0, screen.height - 40, screen.width, 40)
    steps.expect(not u.find_text("不能识别", screen=screen, region=status), "the prompt line refuses %r" % typed)
    u.key("Escape")
    u.move(*away)
    u.wait_no_text("指定梁跨起点", size=steps.PROMPT_SIZE)
    u.wait_no_text("选择集中标注", size=steps.PROMPT_SIZE)


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("secondary-wall", road_secondary_wall.draw_secondary_wall, u, window, "2/A", "2/B",
              whole=True)
    road.step("beams", steps.draw_beams, u, window, BEAMS)
    road.step("beams-seen", steps.expect_beams, u, window, BEAMS)
    road.step("notation-unread-characters", notation_with_unread_characters, u, window, UNREAD)
    steps.formwork_report(road, window, lambda g: g.box("1/A", "5/C", margin=40), "beam_joints.xlsx",
                          expect_rows, FLOOR)
    steps.quit_without_saving(road, window)


def expect_rows(rows):
    for label, value in EXPECTED.items():
        got = rows.get(label, (None, None))
        steps.expect(got[1] is not None and abs(got[1] - value) < 1e-6,
                     "the workbook's row of %s: %r, not %r" % (label, got, value))
    total = rows.get("总计", (None, None))
    steps.expect(total[1] is not None and abs(total[1] - TOTAL) < 1e-6,
                 "the workbook's total: %r, not %r" % (total, TOTAL))
