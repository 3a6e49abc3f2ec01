"""The road tools/test drives on the optimised program that tools/run builds (the release
phase), and on the test build as every road: what a user who starts the program from
tools/run meets first when bringing in drawings. Every piece the program starts or loads
beside it takes part: the modules, the drawing exchange library "Ravazudo.dll", its DWG reader
(LibreDWG's WebAssembly build on Node.js) and its DXF reader process.

In "图纸管理" a real DWG made by another program (the fixtures' example_2018.dwg: lines,
polylines, arcs, texts, inserts of a sample drawing, and kinds the program leaves out) is
opened: the prompt line counts what was read and what was left out, and the viewer shows the
drawing. The fixtures hold no beams and no DWG writer is at hand here, so the beams come from
the structural drawing of the imported drawing's road, written by ezdxf: it is opened, cut
into a sheet, attached to the floor, its beams recognised and measured by "计算模板"; the
report's figures are that road's hand working (GB 50854), KL1 8.46 and KL2 7.00 m².
"""

import os
import shutil
import subprocess

import steps
import road_imported_drawing as drawing_road

HERE = os.path.dirname(os.path.abspath(__file__))
FIXTURE = "example_2018.dwg"


def fixtures_folder():
    """The drawings made by other programs, beside the repository (a work tree one folder
    further down finds them one more level up)."""
    top = os.path.abspath(os.path.join(HERE, "..", "..", ".."))
    for folder in (os.path.join(top, "..", "shared", "fixtures", "drawings"),
                   os.path.join(top, "..", "..", "shared", "fixtures", "drawings")):
        if os.path.isdir(folder):
            return os.path.abspath(folder)
    raise steps.ScenarioError("no fixtures folder beside %s" % top)


def lit_pixels(u, region, every=3):
    """How many pixels of the region are not black: the drawing's lines and texts."""
    screen = u.shot()
    x0, y0, w, h = region
    return sum(1 for y in range(y0, y0 + h, every) for x in range(x0, x0 + w, every)
               if screen.pixel(x, y) != (0, 0, 0))


def open_fixture(u, form, path):
    """The form's "打开", the fixture's path in the file dialog: the read is counted on the
    prompt line (its left-out kinds named), and the viewer shows the drawing."""
    u.click_text("打开", region=u.geometry(form))
    steps.answer_file_dialog(u, path)
    name = os.path.basename(path)
    steps.wait_status(u, "已读入")
    viewer = drawing_road.form_viewer(u, form)
    u.wait_for("the drawing %s in the viewer" % name, lambda s: lit_pixels(u, viewer) >= 40, timeout=60)


def run(road):
    u, program = road.user, road.program
    fixture = road.path(FIXTURE)
    shutil.copy(os.path.join(fixtures_folder(), FIXTURE), fixture)
    frame = road.path("frame.dxf")
    subprocess.run(["/usr/bin/python3", "-c", drawing_road.DRAWING, frame], check=True)
    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), drawing_road.PROJECT)
    road.step("floor-current", steps.make_floor_current, u, drawing_road.FLOOR)
    form = road.step("sheet-form", drawing_road.open_sheet_form, u)
    road.step("fixture-opened", open_fixture, u, form, fixture)
    road.step("drawing-opened", drawing_road.open_drawing, u, form, frame)
    road.step("sheet-cut", drawing_road.cut_sheet, u, form, drawing_road.SHEET)
    road.step("sheet-form-closed", drawing_road.close_window, u, form, "图纸管理", road.window_manager)
    road.step("sheet-attached", drawing_road.attach_floor_sheet, u, window, drawing_road.FLOOR,
              drawing_road.SHEET + ".dxf")
    view = road.step("beam-panel", drawing_road.open_beam_panel, u, window)
    road.step("beam-layer", drawing_road.pick_beam_layer, u, view)
    road.step("recognised", drawing_road.recognise_beams, u, view)
    road.step("formwork", drawing_road.compute_formwork, u, view)
    report = road.step("report", steps.open_report, u)
    road.step("report-floor", steps.report_floor, u, report, drawing_road.FLOOR)
    path = road.path("out", "release.xlsx")
    road.step("export", steps.export_report, u, report, path)
    rows = steps.read_report_workbook(path)
    for label, (formula, value) in drawing_road.FORMULAS.items():
        steps.expect_report_row(rows, label, formula, value, "the formwork of %s" % label, total=False)
    steps.expect(abs((rows.get("总计", (None, 0))[1] or 0) - drawing_road.TOTAL) < 1e-6,
                 "the report's total: %r, not %r (rows %r)" % (rows.get("总计"), drawing_road.TOTAL, rows))
    road.step("report-closed", steps.close_report, u, report)
    steps.quit_without_saving(road, window)
