/*
 * Gets from the main menu into a career or live challenge by pressing the on-screen buttons, then
 * tells how it went. AtMenu is a state machine run once per menu frame: step 0 opens the screen,
 * step 1 picks the career challenge or a live series, step 2 picks a challenge inside that series,
 * and step 3 has nothing left to press. During the match the two bus handlers record the verdict
 * and the objectives, which Report turns into console lines. The mode given at construction
 * selects the branch in every step, so one object serves one kind of challenge.
 */
#include "app/autoplay/AutoPlayCareer.h"

#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "game/base/EventManager.h"
#include "game/base/GameConsts.h"
#include "game/core/EventUtils.h"
#include "game/core/SaveManager.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/ui/menu/CardWidgets.h"
#include "game/ui/menu/ChallengeScreens.h"

namespace cricket::app {

using namespace GameEvents;
using namespace GameEvents::ChallengeEvents;

namespace {

bool Career(int mode) { return mode == static_cast<int>(GameMode::CareerMode); }

const char* SaveKey(int mode) { return Career(mode) ? "S@d74yHp@ke4av5f" : "T3u1Zu@gj8vb0i"; }

// A null root, a missing child and a child without a text component all give an empty string, so
// callers can compare the result or build messages from it without checks of their own.
std::string TextUnder(engine::GameObject* root, const std::string& name) {
    auto* go = root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
    auto* t = go ? go->GetComponentInChildren<engine::Text>(true) : nullptr;
    return t ? t->text() : std::string();
}

// Newlines become spaces first, so that the second loop can fold mixed runs of both: "Win\n\n by
// 5" comes out as "Win by 5". A run at either end shrinks to one space and is not removed.
std::string OneLine(std::string s) {
    for (auto& c : s)
        if (c == '\n') c = ' ';
    std::string out;
    for (char c : s)
        if (!(c == ' ' && !out.empty() && out.back() == ' ')) out += c;
    return out;
}

// Serves the failure message for a series list with nothing to play: start, end and the
// countdown's own clock side by side let the reader tell whether the dates explain it.
std::string DatesOf(engine::GameObject* card) {
    auto* t = Utils::FindChildGameObject(card->transform(), "ExpireTimer", true);
    auto* c = t ? t->GetComponent<DateCountDown>() : nullptr;
    if (!c) return " (no countdown)";
    return " (" + std::to_string(c->startingDate) + " to " + std::to_string(c->endingDate) +
           " at " + std::to_string(DateCountDown::Clock()()) + ")";
}

}  // namespace

bool ChallengeAutoPlay::Handles(int gameMode) {
    return Career(gameMode) || gameMode == static_cast<int>(GameMode::LiveChallenges);
}

// The bus is given this object's own address, so the driver has to stay alive while its listeners
// are registered.
void ChallengeAutoPlay::Subscribe() {
    auto& bus = EventManager::Instance();
    bus.AddListener(this, &ChallengeAutoPlay::OnCompleted);
    bus.AddListener(this, &ChallengeAutoPlay::OnStar);
}

void ChallengeAutoPlay::OnCompleted(ChallengeCompletedEvent& e) {
    // The first verdict stands. A second completion event for the same match changes neither the
    // result nor the stars.
    if (decided_) return;
    decided_ = true;
    won_ = e.Success;
    stars_ = e.Success ? e.Stars : 0;
}

// Keeps the names of the objectives met, each once and in the order they were first heard; a star
// reported as failed leaves no trace.
void ChallengeAutoPlay::OnStar(StarChallengeCompletedEvent& e) {
    if (!e.Success) return;
    const std::string star(ToString(e.Star));
    for (const auto& m : met_)
        if (m == star) return;
    met_.push_back(star);
}

// Presses the first interactable button with exactly this name and stops there, since a press may
// change the very screen being searched. False means that no such button could be pressed.
bool ChallengeAutoPlay::PressNamed(const std::string& name) {
    for (auto* b : engine::FindObjectsOfType<engine::Button>(false)) {
        if (b->gameObject()->name != name || !b->IsInteractable()) continue;
        b->Press();
        return true;
    }
    return false;
}

// Energy regenerates over real minutes; the player of a run that was started again has waited.
void ChallengeAutoPlay::EnsureEnergy(int needed) {
    // The callback fills a local, so the answer must come before EventAsync returns; -1 left in
    // place means nobody answered, and then nothing is changed. The fraction is cut off before
    // subtracting: with 2 needed and 1.5 in hand, 2 - 1 = 1 is added, giving 2.5 and never less
    // than needed.
    float energy = -1.0f;
    EventAsync(Energy::GetTimeToRegen([&](float left, double) { energy = left; }));
    if (energy < 0.0f || energy >= static_cast<float>(needed)) return;
    engine::Debug::Log("Autoplay: short of energy; the player waits for it");
    EventAsync(UpdateEnergyEvent(needed - static_cast<int>(energy)));
}

// True means "carry on", also while waiting or after the last press; false comes with the reason
// in failure.
bool ChallengeAutoPlay::AtMenu(double dt, std::string& failure) {
    wait_ -= dt;
    // The pause gives a freshly opened screen time to fill before it is searched. After wait_ =
    // 1.5 and frames of 0.5 s, two calls return here and the third goes on, as 0.0 no longer
    // counts as waiting.
    if (wait_ > 0.0) return true;
    const bool career = Career(mode_);
    switch (step_) {
        case 0:
            EnsureEnergy(2);
            if (!PressNamed(career ? "Career" : "LiveMatchMaking")) {
                failure =
                    "the main menu has no " + std::string(career ? "Career" : "Live") + " button";
                return false;
            }
            engine::Debug::Log(std::string("Autoplay: the main menu's ") +
                               (career ? "Career" : "Live Challenges") + " button");
            step_ = 1;
            wait_ = 1.5;
            return true;
        case 1:
            if (career) {
                // The career screen has already chosen its challenge, so this branch goes from
                // step 1 straight to step 3; step 2 is for live series alone.
                auto* screen = engine::FindObjectOfType<Pavilo::CareerUI>(false);
                if (!screen || !screen->ChosenChallenge()) {
                    failure = "the career screen shows no challenge to play";
                    return false;
                }
                challengeId_ = *screen->ChosenChallenge();
                objectives_ = OneLine(TextUnder(screen->gameObject(), "ObjectivesHolder"));
                engine::Debug::Log("Autoplay: career challenge " + std::to_string(challengeId_) +
                                   ": " + objectives_);
                PressNamed("PlayChallengeWithEnergy");
                step_ = 3;
                return true;
            }
            {
                auto* screen = engine::FindObjectOfType<Pavilo::LiveMatchMakingUI>(false);
                auto* holder = screen ? screen->seriesPanelScrollViewContent : nullptr;
                engine::Button* card = nullptr;
                // Child 0 is passed over here and in step 2, and the failure text leaves it out of
                // its count. There, -1 cards means the screen or its list was not found, while 0
                // means the list holds nothing beyond that first child.
                for (int i = 1; holder && i < holder->childCount() && !card; ++i) {
                    auto* b = holder->GetChild(i)->gameObject()->GetComponent<engine::Button>();
                    if (b && b->gameObject()->activeSelf() && b->IsInteractable()) card = b;
                }
                if (!card) {
                    failure =
                        "the live challenges show no series open to play (" +
                        std::to_string(holder ? holder->childCount() - 1 : -1) + " cards" +
                        (holder && holder->childCount() > 1
                             ? ", the first: " +
                                   TextUnder(holder->GetChild(1)->gameObject(), "ExpireTimer") +
                                   DatesOf(holder->GetChild(1)->gameObject())
                             : std::string()) +
                        ")";
                    return false;
                }
                engine::Debug::Log("Autoplay: live series " + card->gameObject()->name + ": " +
                                   TextUnder(card->gameObject(), "Description"));
                card->Press();
                step_ = 2;
                wait_ = 1.0;
                return true;
            }
        case 2: {
            auto* screen = engine::FindObjectOfType<Pavilo::LiveMatchMakingUI>(false);
            auto* holder = screen ? screen->matchesPanelScrollViewContent : nullptr;
            engine::Button* play = nullptr;
            engine::GameObject* row = nullptr;
            // Pass 0 accepts only rows whose status reads PLAY, pass 1 any active row. With rows
            // DONE, PLAY, PLAY the second row is taken; with DONE, DONE the first, provided its
            // button can be pressed.
            for (int pass = 0; pass < 2 && !play; ++pass)
                for (int i = 1; holder && i < holder->childCount() && !play; ++i) {
                    auto* r = holder->GetChild(i)->gameObject();
                    if (!r->activeSelf()) continue;
                    // Still to play first; a completed one is replayed when none is left.
                    if (pass == 0 && TextUnder(r, "StatusText") != "PLAY") continue;
                    for (auto* b : r->GetComponentsInChildren<engine::Button>(false))
                        if (b->gameObject()->name == "PlayWithEnergy" && b->IsInteractable()) {
                            play = b;
                            row = r;
                        }
                }
            if (!play) {
                failure = "the live series shows no challenge to play";
                return false;
            }
            // The row's texts are read before the press, because the press may take the row's
            // screen away.
            challengeId_ = std::atoi(TextUnder(row, "ChallengeIndex(DonotDelete)").c_str());
            objectives_ = TextUnder(row, "Objective");
            engine::Debug::Log("Autoplay: live challenge " + std::to_string(challengeId_) + " (" +
                               TextUnder(row, "StatusText") + "): " + objectives_);
            play->Press();
            step_ = 3;
            return true;
        }
        default:
            return true;
    }
}

std::vector<std::string> ChallengeAutoPlay::Report() const {
    // A won career challenge 7 with no objectives reads "career challenge 7 won; objectives met:
    // none; stars 2". Without a completion event it says "undecided", which keeps a match that
    // never reported apart from a lost one.
    std::string met;
    for (const auto& m : met_) met += (met.empty() ? "" : ", ") + m;
    std::vector<std::string> out;
    const std::string kind = Career(mode_) ? "career" : "live";
    out.push_back(kind + " challenge " + std::to_string(challengeId_) + " " +
                  (!decided_ ? "undecided"
                   : won_    ? "won"
                             : "lost") +
                  "; objectives met: " + (met.empty() ? "none" : met) + "; stars " +
                  std::to_string(stars_));
    out.push_back("saved " + kind + " progress: " + SaveManager::GetString(SaveKey(mode_), ""));
    return out;
}

}  // namespace cricket::app
