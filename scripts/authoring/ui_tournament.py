#!/usr/bin/env python3
"""The tournament screens of the menu."""
from ui_common import *  # noqa: F401,F403


def group_stage_screen():
    # Up to four group columns side by side; each a panel with its name and its teams.
    groups = {"name": "Groups", "components": [
        rect((0.5, 1), (0.5, 1), (0, -128), (1216, 480), (0.5, 1)),
        {"type": "HorizontalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    block = {"name": "GroupTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (288, 480), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "VerticalLayoutGroup", "spacing": 8, "padding": {"left": 16, "right": 16, "top": 16, "bottom": 16},
         "childAlignment": "UpperCenter", "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": [{"name": "GroupName", "components": [rect((0, 1), (0, 1), (0, 0), (256, 48), (0, 1))],
                      "children": [text("Label", "GROUP", 28, GOLD, bold=True)]}]}
    entry = {"name": "TeamEntryTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (256, 56), (0, 1)), {"type": "Image", "color": CREAM}],
        "children": [{"name": "Flag", "components": [rect((0, 0.5), (0, 0.5), (8, 0), (40, 40), (0, 0.5)),
                                                      {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
                     text("Name", "", 22, DARK, "MiddleLeft", rect((0, 0), (1, 1), (28, 0), (-72, 0)))]}
    return screen("GroupSelectionUI", "GroupStage", "GroupStage", [
        title_bar("GROUP STAGE", coins=False), groups, block, entry,
        button("Next", "Fixtures", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])
