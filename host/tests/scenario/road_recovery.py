"""The recovery road: a project left with a backup newer than its model (the program ended
before the user saved) asks "是否恢复文件？" when it is opened, in the box "文件恢复" over the
progress window "正在进行中，请稍候！": the question and its buttons are seen on top, and "否"
opens the project as it was saved.

A new project with an axis grid is saved and the program closed; the model's backup is then
made newer than the model, as the program's own backup leaves it when the work after the
last save was not saved. The program started again opens the project.
"""

import glob
import os
import shutil
import time

import steps

PROJECT = "新工程"
FLOOR = "1层"


def leave_newer_backup(folder):
    """The model's backup ("<name>.back" beside "<name>.raro") written after the model."""
    models = [p for p in glob.glob(os.path.join(folder, "**", "*"), recursive=True)
              if os.path.isfile(p) and os.path.splitext(p)[1].lower() == ".raro"]
    steps.expect(models, "no model file in %s: %r" % (folder, sorted(os.listdir(folder))))
    model = models[0]
    stem, ext = os.path.splitext(model)
    backup = stem + ".back" + ext[5:]
    shutil.copyfile(model, backup)
    later = time.time() + 60
    os.utime(backup, (later, later))
    return backup


def recovery_question_on_top(u):
    """The box is seen with its question and its buttons: it lies over the progress window."""
    window = u.wait_window("文件恢复", timeout=60)
    box = u.wait_placed(window)
    question = u.wait_text("是否恢复文件", region=box)
    x, y, w, h = box
    below = (x, question.y + question.height + 2, w, y + h - question.y - question.height - 2)
    for button in ("是", "否"):
        u.wait_for("the button %s below the question, not covered" % button,
                   lambda s: u.find_text(button, screen=s, region=below, every=True), timeout=10)
    u.shot(keep_as="recovery-question")
    steps.answer_message(u, "文件恢复", "否")


def run(road):
    u, program = road.user, road.program
    folder = os.path.join(road.path("projects"), PROJECT)
    header = "%s/%s.zaz" % (folder, PROJECT)
    window = steps.open_on_axis_grid(road, PROJECT, FLOOR)
    road.step("save", steps.save_project, u)
    steps.quit_without_saving(road, window)
    road.step("backup-left", leave_newer_backup, folder)

    program.start()
    road.step("started-again", steps.wait_main_window, u)
    steps.application_menu(u, "打开工程")
    steps.answer_file_dialog(u, header)
    road.step("recovery-question", recovery_question_on_top, u)
    window = road.step("opened", steps.wait_main_window, u, PROJECT)
    steps.quit_without_saving(road, window, "quit-again")
