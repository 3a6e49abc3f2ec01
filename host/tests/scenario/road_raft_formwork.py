"""The raft's formwork road: a new project, 1层 made current, an axis grid, the family "基础"
and its "筏板基础"; the panel's "对角线" draws a raft B1 over the axis points 1/B and 3/A, 6000 ×
3000 with the panel's thickness 700. "计算模型" on the ribbon builds the floor's foundation
model and answers "模型已生成" in a box "模型"; "计算模板" over the raft, and the report
("查看报表") exported, lists B1 with the formwork its model gives.

Worked by hand from the raft's model faces and their formwork flags: the underside (a downward
face, formwork) 3.0 × 6.0 = 18.0 m²; the four sides (side faces, formwork less what touches
them, here nothing) 0.7 × (6.0 + 3.0 + 6.0 + 3.0) = 12.6 m²; the top (upward) none: 30.6 m².
"""

import steps
from road_raft import draw_raft, open_raft_panel

PROJECT = "新工程"
FLOOR = "1层"
RAFT = "B1"
TOTAL = 30.6
# The terms of the area formula, in metres: the underside and the four sides.
TERMS = sorted(["3.0*6.0", "0.7*(3.0+3.0+6.0+6.0)"])


def run(road):
    u = road.user
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("raft-panel", open_raft_panel, u, window)
    road.step("raft", draw_raft, u, window, lambda g: (g.point("1/B"), g.point("3/A")), snapped=True)
    road.step("model", build_model, u, window)
    steps.formwork_report(road, window, lambda g: g.box("1/B", "3/A", margin=40), "raft.xlsx", check, FLOOR)
    steps.quit_without_saving(road, window)


def build_model(u, window):
    """"计算模型" on the ribbon's 筏板基础编辑 group: the box "模型" says "模型已生成"."""
    steps.ribbon_button(u, "计算模型", panel="筏板基础编辑")
    u.wait_window("模型")
    u.wait_text("模型已生成")
    steps.answer_message(u, "模型", "确定")
    return True


def terms_of(formula):
    """The terms of a formula joined by "+" outside brackets, the lengths inside a term's
    brackets in order (the report lists the sides in the order of the faces)."""
    terms, depth, start = [], 0, 0
    for i, c in enumerate(formula):
        depth += {"(": 1, ")": -1}.get(c, 0)
        if c == "+" and depth == 0:
            terms.append(formula[start:i])
            start = i + 1
    terms.append(formula[start:])
    out = []
    for t in terms:
        if "(" in t and t.endswith(")"):
            head, inner = t[:-1].split("(", 1)
            t = head + "(" + "+".join(sorted(inner.split("+"))) + ")"
        out.append(t)
    return sorted(out)


def check(rows):
    formula, value = rows.get(RAFT, (None, None))
    steps.expect(formula is not None, "the workbook lists %s: %r" % (RAFT, rows))
    steps.expect(terms_of(formula) == TERMS, "the formula of %s: %r, not the terms %r" % (RAFT, formula, TERMS))
    steps.expect(abs((value or 0) - TOTAL) < 1e-6, "the formwork of %s: %r, not %r" % (RAFT, value, TOTAL))
