"""Social layouts: the invitation pop-up and the age and gender prompt over the menu, the Play
Games screen, and the lobby's friend requests panel and social friends panel (placed by the
lobby's layout)."""
from ui_common import *  # noqa: F401,F403

ORANGE = [255, 128, 0, 255]
SOFT = [255, 255, 255, 30]


def invite_popup():
    window = {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 300)),
                                               {"type": "Image", "color": CREAM}],
              "children": [
                  text("Title", "MATCH INVITATION", 28, DARK, "UpperCenter",
                       rect((0, 1), (1, 1), (0, -24), (-48, 40), (0.5, 1)), bold=True),
                  text("PlayerName", "", 32, PRIMARY, "MiddleCenter", rect((0, 1), (1, 1), (0, -76), (-48, 48), (0.5, 1)),
                       bold=True),
                  text("Message", "wants to play a match with you", 22, DARK, "MiddleCenter",
                       rect((0, 1), (1, 1), (0, -128), (-48, 32), (0.5, 1))),
                  button("Accept", "Accept", rect((0.5, 0), (0.5, 0), (-120, 32), (220, 60), (0.5, 0)), True, 24),
                  button("Reject", "Reject", rect((0.5, 0), (0.5, 0), (120, 32), (220, 60), (0.5, 0)), True, 24)]}
    window["children"][-1]["components"][1]["color"] = MUTED
    panel = {"name": "FriendPopUpInvite", "active": False,
             "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 170]}], "children": [window]}
    # The last children of the menu canvas: screens are ordered among themselves, before these.
    return {"name": "FriendInvites", "components": [stretch(), {"type": "FriendInvitePopUp"}],
            "children": [panel]}


def age_prompt():
    field = {"name": "UsersAge", "components": [
        rect((0.5, 1), (0.5, 1), (0, -96), (240, 56), (0.5, 1)), {"type": "Image", "color": [255, 255, 255, 255]},
        {"type": "InputField", "textComponent": "Text", "placeholder": "Placeholder", "contentType": "IntegerNumber",
         "characterLimit": 3}],
        "children": [text("Placeholder", "Your age", 22, MUTED, "MiddleCenter"),
                     text("Text", "", 24, DARK, "MiddleCenter")]}
    genders = {"name": "Gender", "components": [rect((0.5, 1), (0.5, 1), (0, -176), (360, 56), (0.5, 1)),
                                                {"type": "ToggleGroup", "allowSwitchOff": True}],
               "children": [toggle("male", "Male", rect((0, 0.5), (0, 0.5), (0, 0), (170, 56), (0, 0.5)), group="Gender"),
                            toggle("female", "Female", rect((1, 0.5), (1, 0.5), (0, 0), (170, 56), (1, 0.5)),
                                   group="Gender")]}
    window = {"name": "Window", "components": [rect((0.5, 0.5), (0.5, 0.5), (0, 0), (560, 360)),
                                               {"type": "Image", "color": CREAM}],
              "children": [text("Title", "ABOUT YOU", 28, DARK, "UpperCenter",
                                rect((0, 1), (1, 1), (0, -24), (-48, 40), (0.5, 1)), bold=True),
                           field, genders,
                           button("Next", "Next", rect((0.5, 0), (0.5, 0), (0, 32), (220, 60), (0.5, 0)), True, 24)]}
    return {"name": "AgeAndGenderPrompt", "active": False,
            "components": [stretch(), {"type": "Image", "color": [0, 0, 0, 170]},
                           {"type": "StoringAgeAndGenderInfo"}],
            "children": [window]}


def gpgs_screen():
    card = lambda n, label, x: button(n, label, rect((0.5, 0.5), (0.5, 0.5), (x, -40), (320, 120)), False, 28)
    return screen("Pavilo.GPGSUI", "GPGS", "GPGS", [
        title_bar("PLAY GAMES", coins=False),
        {"name": "GpgsText", "components": [rect((0.5, 1), (0.5, 1), (0, -140), (1000, 48), (0.5, 1))],
         "children": [text("Label", "", 24, CREAM, "MiddleCenter")]},
        card("Achievements", "Achievements", -200), card("Leaderbords", "Leaderboards", 200)])


def column_list(name, r, spacing=6):
    return {"name": name, "components": [r, {"type": "VerticalLayoutGroup", "spacing": spacing,
                                             "childControlWidth": True, "childControlHeight": False,
                                             "childForceExpandWidth": True, "childForceExpandHeight": False}]}


def friend_requests_holder():
    # The lobby shows and hides "AllFriendRequests"; the component sits on its holder.
    def tab(name, label, x, on=False):
        t = toggle(name, label, stretch(), on, group="Tabs")
        t["children"][1] = text("Label", label, 20, CREAM, bold=True)
        return {"name": name + "Tab", "components": [rect((0, 1), (0, 1), (x, -72), (230, 52), (0, 1)),
                                                    {"type": "Image", "color": [0, 0, 0, 0]}],
                "children": [t]}
    decision = {"name": "Decision", "active": False, "components": [
        rect((1, 0.5), (1, 0.5), (-16, 0), (200, 44), (1, 0.5)), {"type": "Image", "color": ORANGE}],
        "children": [text("Label", "PENDING", 18, CREAM, bold=True)]}
    answer = {"name": "AcceptAndDecline", "active": False, "components": [
        rect((1, 0.5), (1, 0.5), (-16, 0), (400, 44), (1, 0.5))], "children": [
        button("Accept", "Accept", rect((0, 0.5), (0, 0.5), (0, 0), (250, 44), (0, 0.5)), True, 16),
        button("Decline", "Decline", rect((1, 0.5), (1, 0.5), (0, 0), (140, 44), (1, 0.5)), True, 18)]}
    answer["children"][1]["components"][1]["color"] = MUTED
    row = {"name": "FriendRequestTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (952, 72), (0, 1)), {"type": "Image", "color": PANEL}],
        "children": [
            {"name": "UserProfilePic", "components": [rect((0, 0.5), (0, 0.5), (12, 0), (56, 56), (0, 0.5))],
             "children": [{"name": "Picture", "components": [stretch(), {"type": "Image", "color": PRIMARY,
                                                                        "raycastTarget": False}]}]},
            text("NameOfUser", "Player", 22, CREAM, "MiddleLeft", rect((0, 0.5), (0, 0.5), (84, 0), (300, 56), (0, 0.5)),
                 bold=True),
            text("LevelOfThePlayer", "Level\n1", 16, GOLD, "MiddleCenter",
                 rect((0, 0.5), (0, 0.5), (392, 0), (90, 56), (0, 0.5))),
            answer, decision]}
    empty = {"name": "EmptyListMessagePanel", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, -40), (600, 80))], "children": [text("Text", "", 24, MUTED)]}
    loading = {"name": "FriendRequestsLoading", "active": False, "components": [
        rect((0, 0), (1, 1), (0, -50), (0, -100)), {"type": "Image", "color": [6, 23, 15, 200]}],
        "children": [text("Text", "LOADING...", 24, CREAM)]}
    panel = {"name": "AllFriendRequests", "active": False, "components": [
        rect((0.5, 0.5), (0.5, 0.5), (0, -40), (1000, 560)), {"type": "Image", "color": BG}],
        "children": [
            text("Title", "FRIEND REQUESTS", 28, CREAM, "UpperLeft", rect((0, 1), (1, 1), (24, -16), (-48, 40), (0, 1)),
                 bold=True),
            text("AcceptedCaption", "FRIENDS", 16, MUTED, "MiddleRight", rect((1, 1), (1, 1), (-72, -16), (120, 40), (1, 1))),
            text("OnlineGameFriends", "0", 28, GOLD, "MiddleRight", rect((1, 1), (1, 1), (-24, -16), (44, 40), (1, 1)),
                 bold=True),
            {"name": "Tabs", "components": [stretch(), {"type": "ToggleGroup"}], "children": [
                tab("RequestReceived", "RECEIVED", 24, True), tab("RequestSent", "SENT", 266),
                tab("MatchesHistory", "PLAYED WITH", 508)]},
            column_list("FriendRequestsContent", rect((0, 0), (1, 1), (0, -70), (-48, -180))),
            row, empty, loading]}
    return {"name": "FriendRequestsHolder", "components": [stretch(), {"type": "FriendRequests"}],
            "children": [panel]}


def fb_friends_panel():
    # One row per social friend; the row's "BG" is the click area the lobby routes.
    row = {"name": "Friend", "active": False, "components": [rect((0, 1), (0, 1), (0, 0), (344, 64), (0, 1))],
           "children": [
               {"name": "BG", "components": [stretch(), {"type": "Image", "color": PANEL}, {"type": "Button"}]},
               {"name": "DP", "components": [rect((0, 0.5), (0, 0.5), (8, 0), (48, 48), (0, 0.5)),
                                             {"type": "RawImage", "color": [60, 110, 80, 255], "raycastTarget": False}]},
               text("Name", "Friend", 20, CREAM, "MiddleLeft", rect((0, 0.5), (1, 0.5), (68, 0), (-220, 48), (0, 0.5)),
                    bold=True),
               {"name": "SentImage", "active": False, "components": [
                   rect((1, 0.5), (1, 0.5), (-150, 0), (10, 40), (1, 0.5)),
                   {"type": "Image", "color": GOLD, "raycastTarget": False}]},
               {"name": "ReceivedImage", "active": False, "components": [
                   rect((1, 0.5), (1, 0.5), (-136, 0), (10, 40), (1, 0.5)),
                   {"type": "Image", "color": PRIMARY, "raycastTarget": False}]},
               text("StatusText", "OFFLINE", 16, GOLD, "MiddleRight", rect((1, 0.5), (1, 0.5), (-12, 0), (120, 48), (1, 0.5)),
                    bold=True)]}
    challenge = button("ChallengeFriends", "NO FRIENDS ONLINE (0/0)",
                       rect((0, 1), (1, 1), (0, 0), (0, 56), (0.5, 1)), False, 18)
    return {"name": "FBFriendsList", "components": [
        rect((1, 0), (1, 1), (0, -48), (360, -96), (1, 0.5)), {"type": "Image", "color": BG},
        {"type": "FacebookFriendsListUI"}],
        "children": [challenge, column_list("FriendsContent", rect((0, 0), (1, 1), (0, -36), (-16, -72)), 4), row]}


def marker(name, label, color, r, active=False):
    node = text(name, label, 14, color, "MiddleCenter", r, bold=True)
    if not active:
        node["active"] = False
    return node


def user_row_template():
    # One user of a list or a search: level, name, picture, the markers and the row's action.
    invite = button("InviteButton", "", rect((1, 0.5), (1, 0.5), (-12, 0), (150, 44), (1, 0.5)), True, 16)
    # The button's own face is clear: only the "INVITE" badge shows that the user can be invited.
    invite["components"][1]["color"] = [0, 0, 0, 0]
    invite["children"] = [{"name": "InviteImage", "components": [stretch(), {"type": "Image", "color": PRIMARY,
                                                                            "raycastTarget": False}],
                           "children": [text("Label", "INVITE", 16, CREAM, bold=True)]},
                          marker("Waiting", "WAITING...", GOLD, stretch())]
    add = button("SendFriendRequestButton", "ADD FRIEND", rect((1, 0.5), (1, 0.5), (-12, 0), (170, 44), (1, 0.5)),
                 False, 16)
    add["active"] = False
    return {"name": "UserRowTemplate", "active": False, "components": [
        rect((0, 1), (0, 1), (0, 0), (860, 64), (0, 1)), {"type": "Image", "color": BG}],
        "children": [
            {"name": "UserImage", "components": [rect((0, 0.5), (0, 0.5), (8, 0), (48, 48), (0, 0.5))],
             "children": [{"name": "Picture", "components": [stretch(), {"type": "Image", "color": PRIMARY,
                                                                        "raycastTarget": False}]}]},
            {"name": "LevelTextBg", "components": [rect((0, 0.5), (0, 0.5), (64, 0), (70, 48), (0, 0.5)),
                                                   {"type": "Image", "color": PANEL, "raycastTarget": False}],
             "children": [text("Text", "Level\n1", 14, GOLD, bold=True)]},
            {"name": "UserNameBG", "components": [rect((0, 0.5), (1, 0.5), (146, 0), (-480, 48), (0, 0.5))],
             "children": [text("Text", "Player", 22, CREAM, "MiddleLeft", bold=True)]},
            marker("InMatchText", "IN MATCH", GOLD, rect((1, 0.5), (1, 0.5), (-176, 0), (110, 44), (1, 0.5))),
            marker("Offline", "OFFLINE", MUTED, rect((1, 0.5), (1, 0.5), (-176, 0), (110, 44), (1, 0.5))),
            marker("totalMatches", "", MUTED, rect((0, 0), (0, 0), (0, 0), (0, 0))),
            marker("totalMatchesRuns", "", MUTED, rect((0, 0), (0, 0), (0, 0), (0, 0))),
            invite, add]}


def search_results():
    return {"name": "SearchResults", "active": False, "components": [
        rect((0, 1), (1, 1), (0, -120), (-64, 568), (0.5, 1)), {"type": "Image", "color": PANEL}],
        "children": [
            button("BackScreen", "Back", rect((0, 1), (0, 1), (16, -16), (160, 48), (0, 1)), False, 20),
            text("ResultsTitle", "Results for ...", 24, CREAM, "MiddleLeft", rect((0, 1), (1, 1), (196, -16), (-212, 48), (0, 1)),
                 bold=True),
            column_list("searchResultsContent", rect((0, 0), (1, 1), (0, -40), (-32, -112)), 4),
            {"name": "NoResultFoundPanel", "active": False, "components": [
                rect((0.5, 0.5), (0.5, 0.5), (0, 0), (800, 80))], "children": [text("Text", "", 22, MUTED)]},
            user_row_template()]}


def lobby_friends_parts():
    # The lobby's friends features: replacements of its placeholders, by name.
    # Hidden until the lobby's "ChallengeFriends" button opens it.
    fb = fb_friends_panel()
    fb["active"] = False
    return {"AllFriendRequests": friend_requests_holder(), "SearchResults": search_results(), "FBFriendsList": fb}


def find_node(node, name):
    if node.get("name") == name:
        return node
    for c in node.get("children", []):
        found = find_node(c, name)
        if found:
            return found
    return None


def with_lobby_friends(lobby):
    # The lobby screen carries the component of its friends features beside its own, and its
    # list holder the counts of the two lists.
    lobby["components"].append({"type": "LobbyFriends", "userRowTemplate": "UserRowTemplate"})
    holder = find_node(lobby, "ListHolder")
    if holder:
        counts = [("OnlineGFCaption", "FRIENDS ONLINE", 16, 140), ("OnlineGF", "0", 160, 40),
                  ("TotalGFCaption", "OF", 204, 28), ("TotalGF", "0", 236, 40),
                  ("OnlineGPCaption", "PLAYERS ONLINE", 320, 140), ("OnlineGP", "0", 464, 60)]
        for name, label, x, w in counts:
            caption = name.endswith("Caption")
            holder["children"].append(text(name, label, 14 if caption else 20, MUTED if caption else GOLD,
                                           "MiddleLeft", rect((0, 0), (0, 0), (x, 8), (w, 28), (0, 0)),
                                           bold=not caption))
        find_node(holder, "UserDetailsContent")["components"][0] = rect((0, 1), (1, 1), (0, -16), (-32, 480), (0.5, 1))
    return lobby
