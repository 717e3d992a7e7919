"""Layouts of the contest screens: the contest home with its fixture panels, the leaderboards
and the prize claim with its winners pop-up and claim form."""
from ui_common import *  # noqa: F401,F403
from ui_online import match_search_panel  # noqa: E402


def vertical_list(name, r, spacing=8):
    return {"name": name, "components": [
        r, {"type": "VerticalLayoutGroup", "spacing": spacing, "childControlWidth": False,
            "childControlHeight": False, "childForceExpandWidth": False, "childForceExpandHeight": False}]}


def scrolled(name, content, r, height):
    # A masked vertical scroll view over a list that grows downwards.
    # Pivot on the top edge: the list grows downwards from there.
    content["components"][0] = {"type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                "anchoredPosition": [0, 0], "sizeDelta": [0, height]}
    content["components"].append({"type": "ContentSizeFitter", "verticalFit": "PreferredSize"})
    return {"name": name, "components": [
        r, {"type": "Image", "color": [10, 32, 21, 255]}, {"type": "RectMask2D"},
        {"type": "ScrollRect", "content": content["name"], "horizontal": False, "vertical": True,
         "movementType": "Clamped"}], "children": [content]}


def image(name, r, color, **extra):
    img = {"type": "Image", "color": color, "raycastTarget": False}
    img.update(extra)
    return {"name": name, "components": [r, img]}


def tab(name, label, y, on=False, group="Tabs"):
    t = toggle(name, label, rect((0, 1), (0, 1), (0, y), (200, 56), (0, 1)), on, group)
    t["children"][1] = text("Label", label, 20, CREAM, bold=True)
    return t


# ---- Contest home ---------------------------------------------------------------------------

def team_button(index):
    x = -172 if index == 0 else 172
    return {"name": "Team%d" % (index + 1), "components": [
        rect((0.5, 0.5), (0.5, 0.5), (x, 0), (320, 104)), {"type": "Image", "color": CREAM}, {"type": "Button"}],
        "children": [
            image("TeamGroup", rect((0, 0), (1, 0), (0, 0), (0, 12), (0.5, 0)), GOLD,
                  imageType="Filled", fillMethod="Horizontal", fillAmount=0),
            image("TeamFlag", rect((0, 0.5), (0, 0.5), (16, 6), (72, 48), (0, 0.5)), PRIMARY),
            text("TeamName", "TEAM", 22, DARK, "MiddleLeft", rect((0, 0.5), (1, 0.5), (104, 6), (-120, 48), (0, 0.5)),
                 bold=True),
            dict(text("TeamPrecentage", "0.0%", 20, PRIMARY, "MiddleRight",
                      rect((1, 1), (1, 1), (-12, -6), (120, 28), (1, 1)), bold=True), active=False)]}


def fixture_panel():
    change = button("ChangeDecision_matchID", "CHANGE VOTE (VIDEO)",
                    rect((0.5, 0), (0.5, 0), (0, 8), (320, 40), (0.5, 0)), primary=False, size=16)
    change["active"] = False
    return {"name": "FixturePanel", "active": False, "components": [
        {"type": "RectTransform", "sizeDelta": [680, 176]}, {"type": "Image", "color": PANEL}],
        "children": [
            {"name": "Teams", "components": [rect((0, 1), (1, 1), (0, -8), (0, 112), (0.5, 1))],
             "children": [team_button(0), team_button(1)]},
            text("Versus", "VS", 20, GOLD, "MiddleCenter", rect((0.5, 1), (0.5, 1), (0, -64), (40, 32), (0.5, 0.5)),
                 bold=True),
            change]}


def contest_home_screen():
    # Neither choice is made until the screen makes one.
    login_group = {"name": "LoginChoice", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 24), (520, 56)), {"type": "ToggleGroup", "allowSwitchOff": True}],
        "children": [
            toggle("FBToggle", "FACEBOOK", rect((0, 0.5), (0, 0.5), (0, 0), (250, 56), (0, 0.5)), False, "LoginChoice"),
            toggle("GuestToggle", "GUEST", rect((1, 0.5), (1, 0.5), (0, 0), (250, 56), (1, 0.5)), False,
                   "LoginChoice")]}
    for t in login_group["children"]:
        t["components"][1]["color"] = [22, 58, 39, 255]
    login_panel = {"name": "LoginPanel", "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, 40), (640, 360)), {"type": "Image", "color": PANEL}],
        "children": [
            text("Heading", "JOIN THE CONTEST", 28, GOLD, "UpperCenter", rect((0, 1), (1, 1), (0, -24), (-48, 40), (0.5, 1)),
                 bold=True),
            text("Hint", "Take part with Facebook, or as a guest on this device.", 20, CREAM, "UpperCenter",
                 rect((0, 1), (1, 1), (0, -76), (-64, 56), (0.5, 1))),
            login_group,
            button("LoggedInAsBtn", "CONTINUE", rect((0.5, 0), (0.5, 0), (0, 32), (360, 64), (0.5, 0)), size=24)]}
    tabs = {"name": "ContentTabs", "components": [rect((0, 1), (0, 1), (32, -120), (200, 272), (0, 1)),
                                                 {"type": "ToggleGroup"}],
            "children": [tab("RewardsImageToggle", "REWARDS", 0, True, "ContentTabs"),
                         tab("ContestDetailsToggle", "DETAILS", -72, False, "ContentTabs"),
                         tab("TandCToggle", "TERMS", -144, False, "ContentTabs"),
                         dict(tab("PredictionPanelToggle", "PREDICT", -216, False, "ContentTabs"), active=False)]}
    content = {"name": "ContentArea", "components": [
        rect((0, 1), (0, 1), (256, -120), (704, 464), (0, 1)), {"type": "Image", "color": PANEL}],
        "children": [
            text("ToggleHeader", "GET CHANCE TO WIN THESE REWARDS", 24, GOLD, "UpperLeft",
                 rect((0, 1), (1, 1), (0, -16), (-32, 36), (0.5, 1)), bold=True),
            # Dark until the contest's reward picture arrives (the screen turns it white then).
            {"name": "RewardsImage", "components": [rect((0.5, 0), (0.5, 0), (0, 16), (672, 384), (0.5, 0)),
                                                    {"type": "RawImage", "color": [10, 32, 21, 255],
                                                     "raycastTarget": False}],
             "children": [text("RewardsHint", "THE PRIZES OF THIS CONTEST ARE LISTED UNDER PRIZES IN THE LEADERBOARDS",
                               18, MUTED, "MiddleCenter", rect((0, 0), (1, 1), (0, 0), (-48, 0)))]},
            dict(text("ContestOrTCText", "", 20, CREAM, "UpperLeft", rect((0, 0), (1, 1), (0, -24), (-48, -88))),
                 active=False),
            dict(vertical_list("MainPredictionPanelParent", rect((0.5, 1), (0.5, 1), (0, -64), (680, 392), (0.5, 1)),
                               16), active=False)]}
    content["children"][3]["children"] = [fixture_panel()]
    side = {"name": "ContestSide", "components": [rect((1, 1), (1, 1), (-32, -120), (288, 464), (1, 1)),
                                                 {"type": "Image", "color": PANEL}],
            "children": [
                text("LoggedInText", "TOURNAMENT STARTS IN", 18, MUTED, "MiddleCenter",
                     rect((0, 1), (1, 1), (0, -20), (-24, 28), (0.5, 1)), bold=True),
                text("LoggedInTimerText", "--", 22, CREAM, "MiddleCenter",
                     rect((0, 1), (1, 1), (0, -56), (-16, 40), (0.5, 1)), bold=True),
                {"name": "NoOfPeopleJoined", "components": [rect((0, 1), (1, 1), (0, -120), (-24, 48), (0.5, 1))],
                 "children": [text("Count", "", 26, GOLD, "MiddleCenter", bold=True)]},
                dict(button("GoToContestLeaderBoards", "LEADERBOARDS",
                            rect((0.5, 0), (0.5, 0), (0, 24), (240, 64), (0.5, 0)), size=22))]}
    logged_in = {"name": "LoggedInPanel", "active": False, "components": [stretch()],
                 "children": [tabs, content, side]}
    bottom = [
        text("TimerText", "--", 30, CREAM, "MiddleLeft", rect((0, 0), (0, 0), (32, 56), (640, 48), (0, 0)), bold=True),
        button("NotifyMe", "NOTIFY ME", rect((1, 0), (1, 0), (-32, 48), (240, 64), (1, 0)), primary=False, size=22),
        text("FooterLoggedInText", "TOURNAMENT STARTS IN", 18, MUTED, "MiddleLeft",
             rect((0, 0), (0, 0), (32, 104), (640, 28), (0, 0)), bold=True),
        text("NoteText", "", 16, MUTED, "MiddleLeft", rect((0, 0), (1, 0), (32, 16), (-64, 28), (0, 0)))]
    s = screen("Pavilo.ContestRealTimeUI", "ContestRealTime", "ContestRealTime",
               [title_bar("CONTEST"), login_panel, logged_in] + bottom)
    s["active"] = False
    # The leaderboards button opens only once a contest is known.
    leader = s["children"][2]["children"][2]["children"][3]
    leader["components"][2]["interactable"] = False
    return s


# ---- Leaderboards ---------------------------------------------------------------------------

def cell(name, label_name, x, w, label, color=CREAM, align="MiddleCenter"):
    return {"name": name, "components": [rect((0, 0.5), (0, 0.5), (x, 0), (w, 48), (0, 0.5)),
                                         {"type": "Image", "color": [22, 58, 39, 255]}],
            "children": [text(label_name, label, 20, color, align, bold=label_name != "NameOfUser")]}


def leaderboard_row():
    pic = {"name": "ImageOfUser", "active": False, "components": [
        rect((0, 0.5), (0, 0.5), (8, 0), (40, 40), (0, 0.5))],
        "children": [image("Picture", stretch(), MUTED)]}
    name_cell = cell("ProfilePicAndUsernameBG", "NameOfUser", 104, 560, "", CREAM, "MiddleLeft")
    name_cell["children"][0]["components"][0] = rect((0, 0), (1, 1), (28, 0), (-72, 0))
    name_cell["children"].insert(0, pic)
    return {"name": "LeaderboardRow", "active": False, "components": [
        {"type": "RectTransform", "sizeDelta": [1120, 52]}],
        "children": [cell("RankNoBG", "RankOfUser", 0, 96, "0", GOLD), name_cell,
                     cell("ScoreBG", "ScoreOfUser", 672, 200, "0"),
                     cell("RewardBG", "RewardOfUser", 880, 240, "", GOLD)]}


def contest_match_search_panel():
    # The lobby's panel without its stakes: a contest match carries no bet.
    panel = match_search_panel()
    panel["children"] = [c for c in panel["children"] if c["name"] != "coinClubAnimPanel"]
    return panel


def leaderboards_screen():
    group = {"name": "Periods", "components": [rect((0, 1), (0, 1), (32, -112), (648, 56), (0, 1)),
                                              {"type": "ToggleGroup"}],
             "children": [toggle(n, l, rect((0, 0.5), (0, 0.5), (i * 216, 0), (200, 56), (0, 0.5)), i == 0, "Periods")
                          for i, (n, l) in enumerate([("DL", "DAILY"), ("WL", "WEEKLY"), ("ML", "MONTHLY")])]}
    for t in group["children"]:
        t["components"][1]["color"] = [31, 31, 31, 162]
    header = {"name": "Header", "components": [rect((0.5, 1), (0.5, 1), (0, -184), (1120, 32), (0.5, 1))],
              "children": [text("H" + str(i), l, 16, MUTED, "MiddleCenter",
                                rect((0, 0.5), (0, 0.5), (x, 0), (w, 32), (0, 0.5)), bold=True)
                           for i, (l, x, w) in enumerate([("RANK", 0, 96), ("PLAYER", 104, 560), ("SCORE", 672, 200),
                                                          ("PRIZE", 880, 240)])]}
    board = scrolled("LeaderBoardScroll", vertical_list("LeaderBoardContent", None, 4),
                     rect((0.5, 1), (0.5, 1), (0, -220), (1120, 336), (0.5, 1)), 336)
    own = dict(vertical_list("UserRank", rect((0.5, 0), (0.5, 0), (0, 96), (1120, 52), (0.5, 0)), 0), active=False)
    own["components"].insert(1, {"type": "Image", "color": [0, 0, 0, 0], "raycastTarget": False})
    timer = [text("TournamentsEndsText", "TOURNAMENT STARTS IN", 16, MUTED, "MiddleRight",
                  rect((1, 1), (1, 1), (-32, -108), (420, 24), (1, 1)), bold=True),
             text("TimerText", "--", 26, CREAM, "MiddleRight", rect((1, 1), (1, 1), (-32, -132), (420, 36), (1, 1)),
                  bold=True)]
    search = button("SearchOpponent", "PLAY", rect((1, 0), (1, 0), (-32, 24), (240, 64), (1, 0)), size=26)
    search["components"][2]["interactable"] = False
    cancel = dict(button("CancelSearch", "CANCEL", rect((1, 0), (1, 0), (-288, 24), (200, 64), (1, 0)),
                         primary=False, size=22), active=False)
    bottom = [button("RewardsInfo", "PRIZES", rect((0, 0), (0, 0), (32, 24), (200, 64), (0, 0)), primary=False, size=22),
              button("MyTeamButton", "MY TEAM", rect((0, 0), (0, 0), (248, 24), (200, 64), (0, 0)), primary=False,
                     size=22), cancel, search]
    empty = dict(text("EmptyPanelText", "NO RANKS YET: PLAY A CONTEST MATCH TO GET ONE.", 22, MUTED, "MiddleCenter",
                      rect((0.5, 1), (0.5, 1), (0, -360), (1000, 48), (0.5, 1))), active=False)
    loading = {"name": "LoadingPanel", "active": False, "components": [
        rect((0.5, 1), (0.5, 1), (0, -220), (1136, 336), (0.5, 1)), {"type": "Image", "color": [0, 0, 0, 150]}],
        "children": [text("Label", "LOADING...", 26, CREAM, bold=True)]}
    s = screen("Pavilo.ContestLeaderBoardsUI", "ContestLeaderBoards", "ContestLeaderBoards",
               [title_bar("LEADERBOARDS"), group, timer[0], timer[1], header, board, own, empty, loading,
                leaderboard_row()] + bottom + [contest_match_search_panel()],
               rowTemplate="LeaderboardRow", loadingPanel="LoadingPanel", emptyPanelText="EmptyPanelText",
               matchCountDown="MatchBeginCountDown", matchSearchingUI="MatchSearchPanel")
    s["active"] = False
    return s


# ---- Prize claim ----------------------------------------------------------------------------

def date_row():
    winners = {"name": "WinnersBtnPanel", "active": False, "components": [
        rect((0, 0.5), (1, 0.5), (0, 0), (-96, 48))],
        "children": [text("WinnersText", "", 14, CREAM, "MiddleLeft", rect((0, 0.5), (1, 0.5), (0, 0), (-96, 48), (0, 0.5))),
                     button("WinnersBtn", "VIEW", rect((1, 0.5), (1, 0.5), (0, 0), (88, 44), (1, 0.5)), size=18)]}
    winners["components"][0] = rect((0, 0.5), (1, 0.5), (116, 0), (-124, 48), (0, 0.5))
    prize = {"name": "PrizeDetailsPanel", "active": False, "components": [
        rect((0, 0.5), (1, 0.5), (116, 0), (-124, 48), (0, 0.5))],
        "children": [text("PrizeText", "", 22, GOLD, "MiddleLeft", bold=True)]}
    soon = {"name": "ComingSoonPanel", "active": False, "components": [
        rect((0, 0.5), (1, 0.5), (116, 0), (-124, 48), (0, 0.5))],
        "children": [text("SoonText", "COMING SOON", 18, MUTED, "MiddleLeft", bold=True)]}
    return {"name": "DateRow", "active": False, "components": [
        {"type": "RectTransform", "sizeDelta": [384, 56]}, {"type": "Image", "color": [22, 58, 39, 255]}],
        "children": [text("DayText", "Day", 20, CREAM, "MiddleLeft", rect((0, 0.5), (0, 0.5), (12, 0), (100, 48), (0, 0.5)),
                          bold=True), winners, prize, soon]}


def winner_row():
    pic = {"name": "ProfilePic", "active": False, "components": [rect((0, 0.5), (0, 0.5), (64, 0), (32, 32), (0, 0.5))],
           "children": [image("Picture", stretch(), MUTED)]}
    return {"name": "WinnerRow", "active": False, "components": [
        {"type": "RectTransform", "sizeDelta": [576, 40]}, {"type": "Image", "color": [226, 224, 205, 255]}],
        "children": [text("Rank", "", 20, DARK, "MiddleCenter", rect((0, 0.5), (0, 0.5), (8, 0), (48, 36), (0, 0.5)), True),
                     pic,
                     text("UserName", "", 20, DARK, "MiddleLeft", rect((0, 0.5), (0, 0.5), (108, 0), (300, 36), (0, 0.5))),
                     text("TypeOfRewardText", "", 20, PRIMARY, "MiddleRight",
                          rect((1, 0.5), (1, 0.5), (-12, 0), (150, 36), (1, 0.5)), True)]}


def claim_form():
    def field(name, label, y, text_name, content):
        return {"name": name + "Row", "components": [rect((0.5, 1), (0.5, 1), (0, y), (520, 56), (0.5, 1))],
                "children": [
                    text(name + "Label", label, 18, DARK, "MiddleLeft", rect((0, 0.5), (0, 0.5), (0, 0), (150, 56), (0, 0.5))),
                    {"name": name, "components": [rect((1, 0.5), (1, 0.5), (0, 0), (360, 52), (1, 0.5)),
                                                  {"type": "Image", "color": [255, 255, 255, 255]},
                                                  {"type": "InputField", "textComponent": text_name,
                                                   "placeholder": "Placeholder", "contentType": content}],
                     "children": [text(text_name, "", 20, DARK, "MiddleLeft", rect((0, 0), (1, 1), (0, 0), (-24, 0))),
                                  text("Placeholder", label.lower(), 20, MUTED, "MiddleLeft",
                                       rect((0, 0), (1, 1), (0, 0), (-24, 0)))]}]}
    email = field("EmailIdIF", "E-MAIL", -72, "EmailText", "EmailAddress")
    phone = field("PhoneNumberIF", "PHONE", -136, "PhoneNumberIfText", "IntegerNumber")
    userdet = {"name": "Userdet", "components": [stretch()], "children": [
        text("FormTitle", "CLAIM YOUR PRIZE", 26, DARK, "UpperCenter", rect((0, 1), (1, 1), (0, -16), (-32, 36), (0.5, 1)),
             bold=True),
        email, phone,
        button("SubmitUserContactDetails", "SUBMIT", rect((0.5, 0), (0.5, 0), (0, 24), (220, 56), (0.5, 0)), size=22)]}
    thanks = {"name": "FeedbackRequestPanel", "active": False, "components": [stretch()], "children": [
        text("Thanks", "Thank you! We will reach you about your prize.", 22, DARK, "MiddleCenter",
             rect((0, 0), (1, 1), (0, 24), (-48, -48)))]}
    return {"name": "UserInfoPanel", "active": False, "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 120]}],
            "children": [{"name": "FormWindow", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (600, 300)),
                                                               {"type": "Image", "color": CREAM}],
                          "children": [userdet, thanks,
                                       button("CloseUserContactDetails", "X",
                                              rect((1, 1), (1, 1), (-8, -8), (56, 56), (1, 1)), primary=False, size=22)]}]}


def rewards_screen():
    cols = []
    for i, (n, label) in enumerate([("Daily", "DAILY"), ("Weekly", "WEEKLY"), ("Mega", "MEGA")]):
        x = 32 + i * 416
        col = {"name": n + "Column", "components": [rect((0, 1), (0, 1), (x, -120), (384, 496), (0, 1)),
                                                    {"type": "Image", "color": PANEL}],
               "children": [text(n + "Title", label, 24, GOLD, "UpperCenter", rect((0, 1), (1, 1), (0, -12), (0, 32), (0.5, 1)),
                                 bold=True)]}
        content = vertical_list(n + "RewardContent", None, 6)
        content["children"] = [date_row()]
        col["children"].append(scrolled(n + "Scroll", content, rect((0, 0), (1, 1), (0, -24), (0, -56)), 440))
        cols.append(col)
    winners = vertical_list("WinnersContent", None, 4)
    winners["children"] = [winner_row()]
    claim = dict(button("ClaimBtn", "CLAIM", rect((0.5, 0.5), (0.5, 0.5), (0, 0), (200, 52)), size=22))
    popup = {"name": "ParentRewardPopUp", "active": False, "components": [
        stretch(), {"type": "Image", "color": [0, 0, 0, 153]}],
        "children": [{"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (640, 400)),
                                                       {"type": "Image", "color": CREAM}],
                      "children": [
                          {"name": "Header", "components": [rect((0, 1), (1, 1), (0, -16), (-96, 36), (0.5, 1))],
                           "children": [text("HeaderText", "Winners", 24, DARK, "MiddleCenter", bold=True)]},
                          scrolled("WinnersScroll", winners, rect((0.5, 1), (0.5, 1), (0, -64), (592, 240), (0.5, 1)),
                                   240),
                          {"name": "ClaimButtonPanel", "active": False,
                           "components": [rect((0.5, 0), (0.5, 0), (0, 16), (240, 64), (0.5, 0))],
                           "children": [claim]},
                          button("CloseButton", "X", rect((1, 1), (1, 1), (-8, -8), (56, 56), (1, 1)), primary=False,
                                 size=22)]},
                     claim_form()]}
    popup["children"][0]["children"][1]["components"][1]["color"] = [236, 234, 218, 255]
    s = screen("Pavilo.ContestRewardsUI", "ContestRewards", "ContestRewards",
               [title_bar("PRIZES")] + cols + [popup],
               RewardContent=["DailyRewardContent", "WeeklyRewardContent", "MegaRewardContent"])
    s["active"] = False
    return s


def contest_screens():
    return [contest_home_screen(), leaderboards_screen(), rewards_screen()]
