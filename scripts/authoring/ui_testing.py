#!/usr/bin/env python3
"""The challenge test scene's canvas: the match line, the current over, the objectives and tasks
of the challenge, the three toggle groups of a hand-made delivery and the auto-session row."""
from ui_common import *  # noqa: F401,F403

LEFT = 32
WIDTH = 1216


def chip(name, label, x, group, on, marker, width=112):
    return toggle(name, label, rect((0, 0.5), (0, 0.5), (x, 0), (width, 56), (0, 0.5)), on, group, [marker])


def chip_group(name, caption, y, chips, width=112):
    kids = [text("Caption", caption, 22, MUTED, "MiddleLeft", rect((0, 0.5), (0, 0.5), (0, 0), (184, 56), (0, 0.5)))]
    for i, (n, label, marker) in enumerate(chips):
        kids.append(chip(n, label, 192 + i * (width + 8), name, i == 0, marker, width))
    return {"name": name, "components": [rect((0, 1), (0, 1), (LEFT, y), (WIDTH, 56), (0, 1)),
                                         {"type": "ToggleGroup"}], "children": kids}


def line(name, value, y, size=22, color=CREAM, bold=False, x=24, width=560):
    return text(name, value, size, color, "MiddleLeft", rect((0, 1), (0, 1), (x, y), (width, 32), (0, 1)), bold)


def match_panel():
    ball = {"name": "PfBallData", "active": False, "components": [
        rect((0, 0.5), (0, 0.5), (0, 0), (56, 48), (0, 0.5)), {"type": "Image", "color": CREAM},
        {"type": "LayoutElement", "preferredWidth": 56, "preferredHeight": 48}],
        "children": [text("Text", "0", 22, DARK, bold=True)]}
    over = {"name": "CurrentOver", "components": [
        rect((0, 1), (0, 1), (24, -216), (560, 48), (0, 1)),
        {"type": "HorizontalLayoutGroup", "spacing": 8, "childControlWidth": False,
         "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": [ball]}
    kids = [
        line("TeamA", "", -16, 28, CREAM, True, width=260),
        text("Versus", "v", 22, MUTED, "MiddleCenter", rect((0, 1), (0, 1), (284, -16), (40, 32), (0, 1))),
        line("TeamB", "", -16, 28, CREAM, True, x=324, width=260),
        line("Runs", "0-0", -56, 36, GOLD, True, width=200),
        line("Overs", "0 / 0", -60, 22, CREAM, True, x=232, width=340),
        line("Batsman", "", -108, 22),
        line("Runner", "", -140, 22, MUTED),
        line("Bowler", "", -172, 22, MUTED),
        over]
    return {"name": "MatchPanel", "components": [rect((0, 1), (0, 1), (LEFT, -112), (600, 288), (0, 1)),
                                                 {"type": "Image", "color": PANEL}], "children": kids}


def challenge_panel():
    objectives = {"name": "Objectives", "components": [rect((0, 1), (0, 1), (24, -44), (552, 90), (0, 1))],
                  "children": [line("Objective%d" % (i + 1), "", -i * 30, 22, CREAM, x=0, width=552)
                               for i in range(3)]}
    task = {"name": "PfChallengeTask", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (552, 24), (0, 1)),
        {"type": "LayoutElement", "preferredWidth": 552, "preferredHeight": 24}],
        "children": [text("txtKey", "", 16, MUTED, "MiddleLeft", rect((0, 0.5), (0, 0.5), (0, 0), (440, 24), (0, 0.5))),
                     text("txtValue", "", 16, GOLD, "MiddleRight",
                          rect((1, 0.5), (1, 0.5), (0, 0), (104, 24), (1, 0.5)), bold=True)]}
    tasks = {"name": "ChallengeTasks", "components": [
        rect((0, 1), (0, 1), (24, -168), (552, 120), (0, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 0, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": [task]}
    kids = [line("Heading", "OBJECTIVES", -12, 16, MUTED, True),
            objectives,
            line("TasksHeading", "TASKS", -138, 16, MUTED, True),
            tasks]
    return {"name": "ChallengePanel", "components": [rect((1, 1), (1, 1), (-LEFT, -112), (600, 288), (1, 1)),
                                                     {"type": "Image", "color": PANEL}], "children": kids}


def delivery_rows():
    ball = [("Valid", "Valid", {"type": "Testing.BallValidity", "ballType": "Valid"}),
            ("Wide", "Wide", {"type": "Testing.BallValidity", "ballType": "Wide"}),
            ("NoBall", "No ball", {"type": "Testing.BallValidity", "ballType": "HighNoBall"})]
    runs = [("Runs%d" % r, str(r), {"type": "Testing.ScoreData", "score": r}) for r in (0, 1, 2, 3, 4, 6)]
    out = [("NotOut", "Not out", {"type": "Testing.WicketData", "wicketType": "None"}),
           ("Bowled", "Bowled", {"type": "Testing.WicketData", "wicketType": "Bowled"}),
           ("Caught", "Caught", {"type": "Testing.WicketData", "wicketType": "Caught"}),
           ("RunOut", "Run out", {"type": "Testing.WicketData", "wicketType": "Runout"})]
    return [chip_group("BallValidity", "BALL", -416, ball, 136),
            chip_group("RunsInBall", "RUNS", -480, runs),
            chip_group("WicketStatus", "WICKET", -544, out, 136)]


def auto_row():
    field = {"name": "DelayPerBall", "components": [
        rect((0, 0), (0, 0), (LEFT + 192, 32), (160, 56), (0, 0)), {"type": "Image", "color": CREAM},
        {"type": "InputField", "textComponent": "Text", "contentType": "DecimalNumber", "text": "0.5"}],
        "children": [text("Text", "0.5", 22, DARK, "MiddleCenter")]}
    return [text("DelayCaption", "DELAY (S)", 22, MUTED, "MiddleLeft",
                 rect((0, 0), (0, 0), (LEFT, 32), (184, 56), (0, 0))),
            field,
            button("AutoSession", "Auto session", rect((0, 0), (0, 0), (LEFT + 368, 32), (240, 56), (0, 0)),
                   primary=False, size=22),
            button("Play", "Bowl ball", rect((1, 0), (1, 0), (-LEFT, 32), (240, 56), (1, 0)), size=24)]


def challenge_test_ui():
    body = {"name": "ChallengeTestUI", "components": [stretch(), {"type": "Image", "color": BG},
                                                      {"type": "UnitTesting.ChallengeTestUI"}],
            "children": [title_bar("Challenge Test", back=False, coins=False), match_panel(), challenge_panel()]
            + delivery_rows() + auto_row()}
    return canvas_root("ChallengeTestCanvas", "Challenge test scene: deliveries entered by hand or simulated.",
                       ["ControlLayer.TestingMenuUIController"], [body, event_system()])
