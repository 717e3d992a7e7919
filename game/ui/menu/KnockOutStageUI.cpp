/*
 * Builds and fills the bracket once per activation. OnEnable picks the layout from the selected
 * tournament, clones the boxes of the standard one and queues a request for the teams, whose
 * answer reaches OnNations. The order of listOfPrefabs ties the steps together: quarter-final
 * boxes are 0 to 3, semi-finals 4 and 5, the final 6, and both the triples given to Join and the
 * counter in OnNations rely on it. Coroutines draw the lines a moment later, and OnDisable stops
 * them before it empties the list.
 */
#include "game/ui/menu/KnockOutStageUI.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Layout.h"
#include "engine/ui/RectTransform.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Utils.h"
#include "game/events/ChallengeEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/ui/framework/UIUtil.h"

namespace cricket {

using namespace GameEvents::TournamentEvents;
using GameEvents::Data::TeamInfo::GetFlagData;
using GameEvents::Data::TeamInfo::GetTeamName;

namespace {
engine::GameObject* Find(engine::GameObject* root, const std::string& name) {
    return root ? Utils::FindChildGameObject(root->transform(), name, true) : nullptr;
}
engine::RectTransform* Rect(engine::GameObject* go) {
    return go ? dynamic_cast<engine::RectTransform*>(go->transform()) : nullptr;
}
void Show(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
// The lambda takes unsigned char because std::toupper is undefined for negative char values, which
// bytes of non-ASCII names can be.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}
// The lambda writes to a local, so this depends on EventAsync answering before it returns. Without
// an answer the name is empty.
std::string TeamName(int16_t team) {
    std::string name;
    EventAsync(GetTeamName(team, [&name](const std::string& n) { name = n; }));
    return name;
}
void DestroyChildren(engine::GameObject* go) {
    if (!go) return;
    auto* t = go->transform();
    // Backwards, because DestroyImmediate shortens the child list at once and a forward loop would
    // skip children.
    for (int i = t->childCount() - 1; i >= 0; --i)
        engine::DestroyImmediate(t->GetChild(i)->gameObject());
}
template <class C>
C* Get(engine::GameObject* go) {
    return go ? go->GetComponent<C>() : nullptr;
}
engine::Color Rgba(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f, 1.0f}; }
}  // namespace

void KnockOutStageUI::Awake() {
    engine::UIBehaviour::Awake();
    auto* go = gameObject();
    WorldCupPanel = Find(go, "WorldCupPanel");
    IPLPanel = Find(go, "IPLPanel");
    QuarterFinals = Find(go, "QuarterFinals");
    SemiFinals = Find(go, "SemiFinals");
    Finals = Find(go, "Finals");
    Prefab = Find(go, "Prefab");
    LineImage = Find(go, "LineImage");
    ArrowImage = Find(go, "ArrowImage");
    LinesParent = Find(go, "LinesParent");
    // Hidden templates give hidden clones, so Line switches each of its clones on, while OnEnable
    // shows Prefab for as long as it clones boxes.
    for (auto* t : {Prefab, LineImage, ArrowImage}) Show(t, false);
    teamFlagEvent = std::make_shared<GetFlagData>();
}

void KnockOutStageUI::OnEnable() {
    Show(Prefab, true);
    // Reset first, so the standard layout is used if nobody answers. The flag is read right below,
    // so the answer has to arrive within the EventAsync call.
    isIPL = false;
    EventAsync(GetSelectedTournamentEvent([this](std::shared_ptr<TournamentData> t) {
        isIPL = t && t->QuarterFinals == TournamentStageType::Playoffs_Knockout;
    }));
    if (isIPL) {
        Show(IPLPanel, true);
        Show(WorldCupPanel, false);
    } else {
        Show(WorldCupPanel, true);
        Show(IPLPanel, false);
        if (auto* g = QuarterFinals ? QuarterFinals->GetComponent<engine::VerticalLayoutGroup>()
                                    : nullptr)
            g->SetSpacing(25);
        if (auto* g = Finals ? Finals->GetComponent<engine::VerticalLayoutGroup>() : nullptr) {
            auto p = g->padding();
            p.bottom = 0;
            g->SetPadding(p);
        }
        auto* image = Prefab ? Prefab->GetComponent<engine::Image>() : nullptr;
        struct StageBoxes {
            engine::GameObject* container;
            int boxes;
            engine::Color tint;
        };
        for (const auto& s : {StageBoxes{QuarterFinals, 4, Rgba(1, 174, 240)},
                              StageBoxes{SemiFinals, 2, Rgba(0, 166, 80)},
                              StageBoxes{Finals, 1, Rgba(142, 198, 63)}}) {
            if (!s.container || !Prefab) continue;
            // The template is tinted before it is cloned, so each box comes out in the colour of
            // its stage.
            if (image) image->SetColor(s.tint);
            for (int i = 0; i < s.boxes; ++i)
                if (auto* box = engine::Instantiate(Prefab, s.container->transform()))
                    listOfPrefabs.push_back(box);
        }
        // With fewer boxes the fixed indices would point at the wrong box or past the end. The
        // triples are upper, lower and next box: 0 and 1 lead to semi-final 4, 2 and 3 to
        // semi-final 5, and 4 and 5 to the final 6.
        if (listOfPrefabs.size() == 7) {
            StartCoroutine(Join({0, 1, 4, 2, 3, 5}));
            StartCoroutine(Join({4, 5, 6}));
        }
    }
    // The answer is queued and may come after this object is gone, which the weak pointer detects.
    // After a mere deactivation the standard layout has no boxes left, so OnNations places
    // nothing.
    std::weak_ptr<int> alive = alive_;
    EventSync(std::make_shared<TournamentStageWiseNationsEvent>(
        [this, alive](std::vector<int16_t>* q, std::vector<int16_t>* s, std::vector<int16_t>* f) {
            if (!alive.expired()) OnNations(q, s, f);
        }));
    Show(Prefab, false);
}

void KnockOutStageUI::OnDisable() {
    // Before the list is cleared, since a Join still waiting would index into an empty vector.
    StopAllCoroutines();
    for (auto* box : listOfPrefabs)
        if (box) engine::DestroyImmediate(box);
    listOfPrefabs.clear();
    DestroyChildren(LinesParent);
}

// Takes the list by value, because the caller's temporary is gone once the coroutine suspends. The
// wait gives the layout groups time to place the new boxes, whose positions DrawConnector reads.
engine::Routine KnockOutStageUI::Join(std::vector<int> pairs) {
    co_await engine::WaitForSeconds(0.1f);
    for (size_t i = 0; i + 2 < pairs.size(); i += 3) {
        DrawConnector(listOfPrefabs[static_cast<size_t>(pairs[i])],
                      listOfPrefabs[static_cast<size_t>(pairs[i + 1])],
                      listOfPrefabs[static_cast<size_t>(pairs[i + 2])]);
    }
}

void KnockOutStageUI::Line(engine::GameObject* prefab, engine::Vector3 from, float length,
                           float thickness, float angle) {
    if (!prefab || !LinesParent) return;
    auto* line = engine::Instantiate(prefab, LinesParent->transform());
    if (!line) return;
    line->SetActive(true);
    auto* rt = Rect(line);
    if (!rt) return;
    rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt->SetPivot({0.0f, 0.5f});
    rt->SetSizeDelta({length / Scale, thickness});
    rt->SetPosition(from);
    rt->SetLocalEulerAngles({0.0f, 0.0f, angle});
}

// With U at (100, 400), L at (100, 200), R at (500, 300), boxes 160 wide and Scale 1, halfW is 80
// and each stub is 400 / 2 - 80 = 120 long, from x 180 to 300. The vertical join climbs 200 from
// (300, 200), and the arrow runs from (300, 300) to x 420, the left edge of R. This needs boxes of
// equal width and the upper one above the lower.
void KnockOutStageUI::DrawConnector(engine::GameObject* upper, engine::GameObject* lower,
                                    engine::GameObject* next) {
    auto *u = Rect(upper), *l = Rect(lower), *r = Rect(next);
    if (!u || !l || !r) return;
    auto* canvas = LinesParent ? LinesParent->GetComponentInParent<engine::Canvas>() : nullptr;
    Scale = canvas && canvas->scaleFactor() > 0.0f ? canvas->scaleFactor() : 1.0f;
    const engine::Vector3 U = u->position(), L = l->position(), R = r->position();
    const float halfW = u->rect().width * Scale / 2.0f;
    auto mid = [&](const engine::Vector3& b) { return std::abs(R.x - b.x) / 2.0f - halfW; };
    MidPoint = mid(U);
    XWidth = {halfW, mid(L)};
    const float drop = std::abs(U.y - L.y);
    Line(LineImage, {U.x + halfW, U.y, 0.0f}, mid(U), ImageWIdth, 0.0f);
    Line(LineImage, {L.x + halfW, L.y, 0.0f}, mid(L), ImageWIdth, 0.0f);
    // The vector from U straight down to L's height, its angle negated: 90 with L below U.
    const float angle = -std::atan2(L.y - U.y, 0.0f) * 180.0f / 3.14159265f;
    engine::Debug::Log("Angle" + std::to_string(angle));
    Line(LineImage, {L.x + halfW + mid(L), L.y, 0.0f}, drop, ImageWIdth, angle);
    Line(ArrowImage, {U.x + halfW + MidPoint, U.y - drop / 2.0f, 0.0f}, MidPoint, ArrowImageWidth,
         0.0f);
}

std::shared_ptr<engine::Sprite> KnockOutStageUI::Flag(int16_t team) {
    // Cleared first, so a team without flag data yields null and not the flag of the team before.
    // The one event object is refilled for each request, which works because the answer comes
    // within the call.
    teamFlag = nullptr;
    teamFlagEvent->teamIndex = team;
    teamFlagEvent->callBack = [this](std::shared_ptr<TeamFlagData> d) {
        if (d) teamFlag = UIUtil::SpriteOf(d->flagSprite);
    };
    EventAsync(*teamFlagEvent);
    return teamFlag;
}

void KnockOutStageUI::PlaceTeam(engine::GameObject* box, int16_t team, bool upper) {
    auto* holder = Find(box, upper ? "TeamA" : "TeamB");
    if (!holder) return;
    if (auto* t = holder->GetComponentInChildren<engine::Text>(true))
        t->SetText(Upper(TeamName(team)));
    auto flag = Flag(team);
    if (auto* img = holder->GetComponentInChildren<engine::Image>(true); img && flag) {
        img->SetSprite(flag);
        img->SetColor(engine::Color{1, 1, 1, 1});
    }
}

// Teams come in pairs: for the list {7, 9} and prefix IPLQ, entry 0 writes its name and VS to
// IPLQ0Text, entry 1 appends its name to that same text, and the flags go to IPLQ0 and IPLQ1. The
// even entry replaces the text, so names do not pile up when the panel is filled again.
void KnockOutStageUI::PlaceIPL(const std::vector<int16_t>* list, const char* prefix) {
    if (!list || !IPLPanel) return;
    for (size_t k = 0; k < list->size(); ++k) {
        const int16_t team = (*list)[k];
        const std::string name = TeamName(team);
        if (k % 2 == 0) {
            if (auto* t = Get<engine::Text>(Find(IPLPanel, prefix + std::to_string(k) + "Text")))
                t->SetText(name + "\n\n VS \n\n");
        } else if (auto* t =
                       Get<engine::Text>(Find(IPLPanel, prefix + std::to_string(k - 1) + "Text"))) {
            t->SetText(t->text() + name);
        }
        auto flag = Flag(team);
        if (auto* img = Get<engine::Image>(Find(IPLPanel, prefix + std::to_string(k)));
            img && flag) {
            img->SetSprite(flag);
            img->SetColor(engine::Color{1, 1, 1, 1});
        }
    }
}

void KnockOutStageUI::OnNations(const std::vector<int16_t>* quarters,
                                const std::vector<int16_t>* semis,
                                const std::vector<int16_t>* finals) {
    if (isIPL) {
        PlaceIPL(quarters, "IPLQ");
        PlaceIPL(semis, "IPLE");
        PlaceIPL(finals, "IPLF");
        return;
    }
    // One counter runs through all three lists: p / 2 is the box, and an even p the upper team.
    // Eight quarter-finalists use p 0 to 7, so the first semi-finalist gets p 8, the upper place
    // of box 4. Teams beyond the last box are counted but not placed.
    size_t p = 0;
    for (const auto* list : {quarters, semis, finals}) {
        if (!list) continue;
        for (int16_t team : *list) {
            if (p / 2 < listOfPrefabs.size()) PlaceTeam(listOfPrefabs[p / 2], team, p % 2 == 0);
            ++p;
        }
    }
}

}  // namespace cricket
