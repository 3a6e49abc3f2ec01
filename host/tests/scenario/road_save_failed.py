"""The failed-save road: a save whose model file cannot be put in place says so in the model's
one box, and the project stays open. A project is made; its model file (楼层/<name>.raro) is
then, outside the program, taken away and a folder holding a file put in its place, which no
file can be renamed over. 保存 from the application menu shows the box "保存文件" saying
"保存文件失败!" and "校验不成功!"; answered, no second box follows, the program still shows the project, and the folder is as
it was.
"""

import os
import time

import steps

PROJECT = "新工程"
CAPTION = "保存文件"


def model_made_a_folder(folder):
    model = os.path.join(folder, "楼层", PROJECT + ".raro")
    steps.expect(os.path.isfile(model), "no model file %s after the project was made" % model)
    os.remove(model)
    os.makedirs(model)
    with open(os.path.join(model, "占位.txt"), "w", encoding="utf-8") as f:
        f.write("not a model\n")
    return model


def save_told(u):
    steps.application_menu(u, "保存")
    steps.expect_message(u, CAPTION, ["保存文件失败", "校验不成功"], keep_as="save-failed")
    # A second box would come at once, before the main window takes the input again.
    time.sleep(1.0)
    steps.expect(not u.windows(CAPTION), "a second box %r followed the model's" % CAPTION)


def run(road):
    u, program = road.user, road.program
    folder = os.path.join(road.path("projects"), PROJECT)
    program.start()
    road.step("started", steps.wait_main_window, u)
    window = road.step("new-project", steps.new_project, u, road.path("projects"), PROJECT)
    model = road.step("model-made-a-folder", model_made_a_folder, folder)
    road.step("save-failed", save_told, u)
    road.step("project-still-open", steps.wait_main_window, u, PROJECT)
    steps.expect(os.listdir(model) == ["占位.txt"], "the folder in the model's place changed: %r" % os.listdir(model))
    steps.expect(os.path.isdir(model), "the folder in the model's place went")
    steps.quit_without_saving(road, window)
