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
        "children": [{"name": "Flag", "components": [rect((0, 0.5), (0, 0.5), (8, 0), (48, 32), (0, 0.5)),
                                                      {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
                     text("Name", "", 22, DARK, "MiddleLeft", rect((0, 0), (1, 1), (28, 0), (-72, 0)))]}
    return screen("GroupSelectionUI", "GroupStage", "GroupStage", [
        title_bar("GROUP STAGE", coins=False), groups, block, entry,
        button("Next", "Fixtures", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)))])


PT_COLUMNS = [("S.No.", "#", 32), ("TeamFlag", "", 28), ("TeamName", "TEAM", 148), ("MatchesPlayed", "P", 48), ("MatchesWon", "W", 48),
              ("MatchesLost", "L", 48), ("MatchesTied", "T", 48), ("MatchesN/R", "NRR", 72), ("TeamPoints", "PTS", 56)]


def pt_row(name, header=False):
    kids, x = [], 8
    for col, caption, w in PT_COLUMNS:
        if col == "TeamFlag":
            flag_image = [] if header else [{"type": "Image", "color": PANEL, "raycastTarget": False,
                                             "preserveAspect": True}]
            kids.append({"name": col, "components": [rect((0, 0.5), (0, 0.5), (x, 0), (w, 20), (0, 0.5))] + flag_image})
            x += w + 4
            continue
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


def flag(n, x, size=40, anchor=(0, 0.5)):
    # Flags are 3:2.
    return {"name": n, "components": [rect(anchor, anchor, (x, 0), (size * 1.35, size * 0.9), (anchor[0], 0.5)),
                                      {"type": "Image", "color": PRIMARY, "raycastTarget": False}]}


def name_cell(n, x, w, align):
    return {"name": n, "components": [rect((0, 0.5), (0, 0.5), (x, 0), (w, 48), (0, 0.5))],
            "children": [text("Label", "", 22, DARK, align)]}


def knockout_stage():
    # The bracket: three stage columns of boxes joined by lines, or the fixed play-off panel.
    def column(name, x, spacing):
        return {"name": name, "components": [
            rect((0.5, 0.5), (0.5, 0.5), (x, -16), (300, 395)),
            {"type": "VerticalLayoutGroup", "spacing": spacing, "childAlignment": "MiddleCenter",
             "childControlWidth": False, "childControlHeight": False,
             "childForceExpandWidth": False, "childForceExpandHeight": False}]}

    def caption(name, label, x):
        return text(name, label, 16, MUTED, "MiddleCenter", rect((0.5, 1), (0.5, 1), (x, 0), (300, 24), (0.5, 1)),
                    bold=True)

    def team(name, y):
        return {"name": name, "components": [rect((0, 0.5), (1, 0.5), (0, y), (-16, 34))], "children": [
            {"name": "Flag", "components": [rect((0, 0.5), (0, 0.5), (0, 0), (36, 24), (0, 0.5)),
                                            {"type": "Image", "color": CREAM, "raycastTarget": False}]},
            text("Name", "", 20, DARK, "MiddleLeft", rect((0, 0), (1, 1), (20, 0), (-40, 0)), bold=True)]}
    box = {"name": "Prefab", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (300, 80), (0, 1)), {"type": "Image", "color": [1, 174, 240, 255]}],
        "children": [team("TeamA", 18), team("TeamB", -18)]}
    line = {"name": "LineImage", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 3)), {"type": "Image", "color": CREAM, "raycastTarget": False}]}
    arrow = {"name": "ArrowImage", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 0), (10, 20)), {"type": "Image", "color": GOLD, "raycastTarget": False}]}
    world = {"name": "WorldCupPanel", "components": [stretch()], "children": [
        caption("QuarterCaption", "QUARTER-FINALS", -420), caption("SemiCaption", "SEMI-FINALS", 0),
        caption("FinalCaption", "FINAL", 420),
        {"name": "LinesParent", "components": [stretch()]},
        column("QuarterFinals", -420, 25), column("SemiFinals", 0, 130), column("Finals", 420, 0), box]}

    def ipl_card(title, prefix, x, y):
        return {"name": prefix + "Card", "components": [rect((0.5, 0.5), (0.5, 0.5), (x, y), (340, 196)),
                                                         {"type": "Image", "color": CREAM}],
                "children": [text("Caption", title, 20, PRIMARY, "MiddleCenter",
                                  rect((0, 1), (1, 1), (0, -8), (0, 32), (0.5, 1)), bold=True),
                             flag(prefix + "0", 16, 64), flag(prefix + "1", -16, 64, (1, 0.5)),
                             text(prefix + "0Text", "", 20, DARK, "MiddleCenter",
                                  rect((0, 0), (1, 1), (0, -12), (-176, -40)), bold=True)]}
    ipl = {"name": "IPLPanel", "active": False, "components": [stretch()], "children": [
        ipl_card("QUALIFIER 1", "IPLQ", -420, 104), ipl_card("ELIMINATOR", "IPLQ2", -420, -112),
        ipl_card("QUALIFIER 2", "IPLE", 0, -4), ipl_card("FINAL", "IPLF", 420, -4)]}
    # The eliminator's card holds the quarter list's second pairing (slots 2 and 3).
    elim = ipl["children"][1]
    elim["name"] = "IPLEliminatorCard"
    elim["children"][1]["name"] = "IPLQ2"
    elim["children"][2]["name"] = "IPLQ3"
    elim["children"][3]["name"] = "IPLQ2Text"
    return {"name": "KnockOutStage", "active": False, "components": [
        rect((0.5, 1), (0.5, 1), (0, -168), (1216, 432), (0.5, 1)), {"type": "KnockOutStageUI"}],
        "children": [world, ipl, line, arrow]}


def fixtures_screen():
    rows = {"name": "TournamentFixturesPanel", "components": [
        rect((0.5, 1), (0.5, 1), (0, -176), (960, 416), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 8, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}
    row = {"name": "FixtureTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (960, 64), (0, 1)), {"type": "Image", "color": CREAM}],
        "children": [flag("TeamImage1", 16), name_cell("TeamName1", 72, 260, "MiddleLeft"),
                     text("Vs", "v", 22, MUTED, "MiddleCenter", rect((0, 0.5), (0, 0.5), (336, 0), (40, 48), (0, 0.5))),
                     name_cell("TeamName2", 384, 260, "MiddleRight"), flag("TeamImage2", 656),
                     button("StartTournamentMatchButton", "UPCOMING",
                            rect((1, 0.5), (1, 0.5), (-12, 0), (200, 52), (1, 0.5)), True, 22)]}
    # Play-off layout: a clipped list that the screen moves to the fixture to play.
    ipl_content = {"name": "IPLFixturesContent", "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, 0], "sizeDelta": [1040, 416]},
        {"type": "VerticalLayoutGroup", "spacing": 0, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False},
        {"type": "ContentSizeFitter", "verticalFit": "PreferredSize"}]}
    ipl_panel = {"name": "IPLFixturesPanel", "active": False, "components": [
        {"type": "RectTransform", "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1],
         "anchoredPosition": [0, -176], "sizeDelta": [1040, 416]},
        {"type": "RectMask2D"}], "children": [ipl_content]}
    # Rows of 72 with their card inset, no spacing: moved to the fixture to play, the list shows
    # the row before it whole at the top.
    ipl_row = {"name": "IPLFixtureTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (1040, 72), (0, 1))],
        "children": [{"name": "Card", "components": [
                         {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, -8]},
                         {"type": "Image", "color": CREAM, "raycastTarget": False}]},
                     {"name": "MatchStatus", "components": [rect((0, 0.5), (0, 0.5), (16, 0), (136, 48), (0, 0.5))],
                      "children": [text("Label", "", 20, PRIMARY, "MiddleLeft", bold=True)]},
                     flag("TeamImage1", 160), name_cell("TeamName1", 216, 236, "MiddleLeft"),
                     text("Vs", "v", 22, MUTED, "MiddleCenter", rect((0, 0.5), (0, 0.5), (456, 0), (40, 48), (0, 0.5))),
                     name_cell("TeamName2", 500, 236, "MiddleRight"), flag("TeamImage2", 744),
                     button("StartTournamentMatchButton", "UPCOMING",
                            rect((1, 0.5), (1, 0.5), (-12, 0), (200, 52), (1, 0.5)), True, 22)]}
    for r in (row, ipl_row):
        r["children"][-1]["components"][2]["interactable"] = False
    heading = {"name": "Heading", "components": [rect((0.5, 1), (0.5, 1), (0, -112), (1216, 48), (0.5, 1))],
               "children": [text("Label", "TOURNAMENT FIXTURES", 28, GOLD, "MiddleLeft", bold=True)]}
    start = button("Next", "START MATCH", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)), True, 24)
    start["active"] = False
    return screen("TournamentFixturesUI", "FixturesPanel", "FixturesPanel", [
        title_bar("FIXTURES", coins=False), heading, rows, ipl_panel, knockout_stage(), row, ipl_row,
        button("PointsTable", "Points table", rect((1, 0), (1, 0), (-32, 32), (240, 64), (1, 0)), False, 24),
        start,
        button("Menu", "Main menu", rect((0, 0), (0, 0), (32, 32), (240, 64), (0, 0)), False, 24)])


def popup_window(name, title, body, buttons, size=(600, 360)):
    # A hidden pop-up over the dimmed screen: title, body, a row of buttons and a close button.
    row = [button(b, l, rect((0.5, 0), (0.5, 0), ((i - (len(buttons) - 1) / 2) * 256, 32), (240, 64), (0.5, 0)),
                  primary, 24) for i, (b, l, primary) in enumerate(buttons)]
    close = button("CloseButton", "Close", rect((1, 1), (1, 1), (-16, -16), (160, 56), (1, 1)), False, 22)
    return {"name": name, "active": False, "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 153]}],
            "children": [{"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), size),
                                                           {"type": "Image", "color": CREAM}],
                          "children": [text("Title", title, 28, DARK, "MiddleLeft",
                                            rect((0, 1), (1, 1), (32, -16), (-224, 56), (0, 1)), bold=True),
                                       body] + row + [close]}]}


def tournament_selection_screen():
    leagues = {"name": "TournamentLeaguesParent", "components": [
        rect((0.5, 1), (0.5, 1), (0, -168), (1216, 432), (0.5, 1)),
        {"type": "VerticalLayoutGroup", "spacing": 16, "childAlignment": "UpperCenter",
         "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}]}

    def slot(i):
        return {"name": "League%d" % (i + 1), "components": [
            rect((0, 1), (0, 1), (0, 0), (394, 200), (0, 1)), {"type": "Image", "color": CREAM}, {"type": "Button"}],
            "children": [
                text("Title", "Tournament", 28, DARK, "MiddleLeft", rect((0, 1), (1, 1), (24, -24), (-48, 48), (0, 1)),
                     bold=True),
                {"name": "Rule", "components": [rect((0, 1), (0, 1), (24, -80), (96, 4), (0, 1)),
                                                {"type": "Image", "color": GOLD, "raycastTarget": False}]},
                text("EntryFee", "", 20, DARK, "MiddleLeft", rect((0, 0), (1, 0), (24, 72), (-48, 32), (0, 0))),
                text("Hint", "Tap to play", 16, MUTED, "MiddleLeft", rect((0, 0), (1, 0), (24, 24), (-48, 32), (0, 0))),
                {"name": "ComingSoon", "active": False, "components": [
                    rect((1, 1), (1, 1), (-16, -96), (176, 32), (1, 1)),
                    {"type": "Image", "color": GOLD, "raycastTarget": False}],
                 "children": [text("Label", "COMING SOON", 16, DARK, bold=True)]}]}
    row = {"name": "TournamentLeaguePrefab", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (1216, 200), (0, 1)),
        {"type": "HorizontalLayoutGroup", "spacing": 17, "childControlWidth": False, "childControlHeight": False,
         "childForceExpandWidth": False, "childForceExpandHeight": False}],
        "children": [slot(i) for i in range(3)]}
    heading = text("Heading", "Choose a tournament", 28, GOLD, "MiddleLeft",
                   rect((0.5, 1), (0.5, 1), (0, -112), (1216, 48), (0.5, 1)), bold=True)
    fee = popup_window(
        "EntryFeePopUP", "ENTRY FEE",
        {"name": "UserWarningText", "components": [rect((0, 0), (1, 1), (0, 24), (-64, -200))],
         "children": [text("Label", "", 22, DARK)]},
        [("BuyCoins", "0", True), ("WatchVideo", "Watch video", False)])
    buy = fee["children"][0]["children"][2]
    buy["children"][0]["components"][0] = rect((0, 0), (1, 1), (-24, 0), (-64, 0))
    buy["children"][0]["components"][1]["fontStyle"] = "Bold"
    buy["children"].append(text("Unit", "COINS", 16, GOLD, "MiddleRight", rect((0, 0), (1, 1), (-16, 0), (-32, 0)),
                                bold=True))
    resume = popup_window(
        "TornamentMatchPopUP", "IN PROGRESS",
        text("Body", "Continue where you left off, or start this tournament again?", 22, DARK,
             r=rect((0, 0), (1, 1), (0, 24), (-64, -200))),
        [("Continue", "Continue", True), ("Newgame", "New game", False)], size=(600, 320))
    return screen("TournamentSelectionUI", "TournamentSelection", "TournamentSelection", [
        title_bar("TOURNAMENTS"), heading, leagues, row, resume, fee])
