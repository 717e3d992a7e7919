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


PT_COLUMNS = [("S.No.", "#", 32), ("TeamName", "TEAM", 180), ("MatchesPlayed", "P", 48), ("MatchesWon", "W", 48),
              ("MatchesLost", "L", 48), ("MatchesTied", "T", 48), ("MatchesN/R", "NRR", 72), ("TeamPoints", "PTS", 56)]


def pt_row(name, header=False):
    kids, x = [], 8
    for col, caption, w in PT_COLUMNS:
        align = "MiddleLeft" if col == "TeamName" else "MiddleCenter"
        kids.append({"name": col, "components": [rect((0, 0.5), (0, 0.5), (x, 0), (w, 32), (0, 0.5))],
                     "children": [text("Label", caption if header else "", 16 if header else 20,
                                       MUTED if header else DARK, align, bold=header or col == "TeamPoints")]})
        x += w + 4
    return {"name": name, "active": header, "components": [
        rect((0, 1), (0, 1), (0, 0), (800, 34), (0, 1)), {"type": "Image", "color": PANEL if header else CREAM}],
        "children": kids}


def points_table_screen():
    content = {"name": "PointsTableContent", "components": [
        rect((0.5, 1), (0.5, 1), (0, -112), (1216, 560), (0.5, 1)),
        {"type": "GridLayoutGroup", "cellSize": [600, 272], "spacing": [16, 12],
         "constraint": "FixedColumnCount", "constraintCount": 2}]}
    rows = {"name": "Rows", "components": [
        rect((0, 1), (0, 1), (0, 0), (584, 200), (0, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 2, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    template = pt_row("PTTeamRowTemplate")
    template["active"] = False
    template["components"][0] = rect((0, 1), (0, 1), (0, 0), (584, 34), (0, 1))
    header = pt_row("Header", header=True)
    header["components"][0] = rect((0, 1), (0, 1), (0, 0), (584, 28), (0, 1))
    block = {"name": "PTGroupTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (600, 272), (0, 1)), {"type": "Image", "color": PANEL},
        {"type": "VerticalLayoutGroup", "spacing": 4, "padding": {"left": 8, "right": 8, "top": 8, "bottom": 8},
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "PTGroupSetter"}],
        "children": [{"name": "GroupName", "components": [rect((0, 1), (0, 1), (0, 0), (584, 32), (0, 1))],
                      "children": [text("Label", "GROUP", 22, GOLD, "MiddleLeft", bold=True)]},
                     {"name": "Padding", "components": [rect((0, 1), (0, 1), (0, 0), (584, 2), (0, 1)),
                                                        {"type": "Image", "color": GOLD}]},
                     header, rows, template]}
    return screen("TournamentPTPanelUI", "TournamentPTPanel", "TournamentPTPanel", [
        title_bar("POINTS TABLE", coins=False), content, block])


def fixtures_screen():
    rows = {"name": "TournamentFixturesPanel", "components": [
        rect((0.5, 1), (0.5, 1), (0, -176), (960, 416), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    flag = lambda n, x: {"name": n, "components": [rect((0, 0.5), (0, 0.5), (x, 0), (40, 40), (0, 0.5)),
                                                   {"type": "Image", "color": PRIMARY, "raycastTarget": False}]}
    row = {"name": "FixtureTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (960, 64), (0, 1)), {"type": "Image", "color": CREAM}],
        "children": [flag("TeamImage1", 16),
                     {"name": "TeamName1", "components": [rect((0, 0.5), (0, 0.5), (72, 0), (260, 48), (0, 0.5))],
                      "children": [text("Label", "", 22, DARK, "MiddleLeft")]},
                     text("Vs", "v", 22, MUTED, "MiddleCenter", rect((0, 0.5), (0, 0.5), (336, 0), (40, 48), (0, 0.5))),
                     {"name": "TeamName2", "components": [rect((0, 0.5), (0, 0.5), (384, 0), (260, 48), (0, 0.5))],
                      "children": [text("Label", "", 22, DARK, "MiddleRight")]},
                     flag("TeamImage2", 656),
                     button("StartTournamentMatchButton", "UPCOMING",
                            rect((1, 0.5), (1, 0.5), (-12, 0), (200, 52), (1, 0.5)), True, 22)]}
    heading = {"name": "Heading", "components": [rect((0.5, 1), (0.5, 1), (0, -112), (960, 48), (0.5, 1))],
               "children": [text("Label", "TOURNAMENT FIXTURES", 28, GOLD, "MiddleLeft", bold=True)]}
    return screen("TournamentFixturesUI", "FixturesPanel", "FixturesPanel", [
        title_bar("FIXTURES", coins=False), heading, rows, row,
        button("PointsTable", "Points table", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)), False, 24),
        button("Menu", "Main menu", rect((0, 0), (0, 0), (32, 32), (240, 64), (0, 0)), False, 24)])
