/*
 * Builds the match scene in numbered loading steps and turns match events into profile statistics.
 * Step 0 reads the settings and creates the world root under which later steps hang their objects;
 * step 6 starts the session from those settings or from a saved match. During play, the ball data
 * and the batting side kept from earlier events decide which statistic is credited. Statistics can
 * be held back and are then credited together, at the latest when the match completes. Loaded
 * objects are announced by events, so other parts need no pointer to this mode.
 */
#include "game/modes/CricketMode.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RectTransform.h"
#include "game/base/EventManager.h"
#include "game/core/ControllerRegistry.h"
#include "game/core/EventUtils.h"
#include "game/core/GameManager.h"
#include "game/core/Globals.h"
#include "game/core/SaveManager.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/match/innings/BaseStats.h"
#include "game/match/innings/MatchRecords.h"
#include "game/match/innings/PlayerSession.h"
#include "game/match/innings/SessionManager.h"
#include "game/match/rules/BallData.h"
#include "game/simulation/CricketBall.h"
#include "game/simulation/actors/IActor.h"
#include "game/simulation/cameras/GameCameras.h"
#include "game/simulation/stadium/StadiumGenerator.h"

namespace cricket::GameLogic {

using namespace GameEvents;
using namespace GameEvents::InGameEvents;
using namespace GameEvents::Data::AssetInfo;

namespace {

// Scales stay at 1 when there is no Globals instance, so objects then keep their plain size.
struct Scales {
    float world = 1.0f, wickets = 1.0f, ball = 1.0f, player = 1.0f;
};
Scales ReadScales() {
    Scales s;
    if (auto g = Globals::Instance()) {
        s.world = g->worldScale;
        s.wickets = g->wicketsScale;
        s.ball = g->ballScale;
        s.player = g->playerScale;
    }
    return s;
}

// The actor class of each player type, in CricketerType order.
const char* ActorClass(CricketerType type) {
    switch (type) {
        case CricketerType::Umpire:
            return "Umpire";
        case CricketerType::Bowler:
            return "Bowler";
        case CricketerType::Batsman:
            return "Batsman";
        case CricketerType::Keeper:
            return "Keeper";
        case CricketerType::Runner:
            return "Runner";
        // Types not listed above share the Fielder class. The returned name is looked up by
        // AddComponentByName, so it has to match a component's name exactly.
        default:
            return "Fielder";
    }
}

}  // namespace

CricketMode::CricketMode() = default;
CricketMode::~CricketMode() = default;

void CricketMode::Initialize(GameMode mode) {
    BaseGameMode::Initialize(mode);
    // These paths are defaults. A derived mode may replace them after this call and before the
    // loading step that uses them, as PlayerChallengeMode does with its state controller.
    gameStateController = "States/GameStatesController";
    batsmanController = "Player/BatsmanAnimator";
    fielderController = "Player/FielderAnimator";
    umpireController = "Player/UmpireController";
    playerTemplatePath = "Player/pfPlayer";
    umpireTemplatePath = "Player/pfUmpire";
    // Both event objects are made once and refilled for each report. AddStat and
    // RaiseMatchCompleteEvents use them without a null check, so this must run before any
    // statistic is credited.
    profileEvent = std::make_shared<UserProfileEvent>();
    profileEventModeSpecific = std::make_shared<UserProfileGameModeEvent>();
}

void CricketMode::Release() {
    BaseGameMode::Release();
    stadiumGenerator.reset();
}

void CricketMode::RegisterEvents() {
    BaseGameMode::RegisterEvents();
    subscriptions_.Add(this, &CricketMode::OnBallCompleted);
    subscriptions_.Add(this, &CricketMode::OnProcessBallData);
    subscriptions_.Add(this, &CricketMode::OnTeamSessionStarted);
    subscriptions_.Add(this, &CricketMode::OnBallCrossedBoundary);
    subscriptions_.Add<MatchCompletedEvent>(this, &CricketMode::OnMatchComplete);
    subscriptions_.Add(this, &CricketMode::OnHattrick);
}

void CricketMode::UnRegisterEvents() {
    subscriptions_.Clear();
    BaseGameMode::UnRegisterEvents();
}

// ---- Set-up ---------------------------------------------------------------------------------

bool CricketMode::OnLoading(int index) {
    // The steps depend on their order: step 0 sets worldRoot, the teams and the saved match, and
    // steps 1 to 3 add the controllers, all before step 6 starts the session.
    switch (index) {
        case 0:
            CreateWorld();
            ReadSettings();
            CreateUI();
            return true;
        case 1:
            AddSceneController("CricketGameController");
            CreateTemplateUnderWorld("CommonResources/pfRealTimeShadows", "RealTimeShadows");
            CreateStumps();
            return true;
        case 2:
            for (const char* c : {"GratificationController", "PlayerController", "BallController",
                                  "SkillController", "FieldPresetController", "MiniMapController",
                                  "GameRulesController", "InputController"})
                AddSceneController(c);
            return true;
        case 3:
            for (const char* c : {"MarkerController", "MiniCatchController", "SessionsController",
                                  "CameraController", "RecorderController"})
                AddSceneController(c);
            return true;
        case 4:
            CreateCameras();
            InitializePlayers();
            return true;
        case 6:
            RaiseSessionManagerInitEvent();
            CreateStateMachine();
            OnCreateBall();
            return true;
        case 7:
            CreateGround();
            return true;
        // This step does work yet returns false, the same as index 5, which has no case. The
        // result therefore does not tell whether a step did anything.
        case 8:
            CreateTemplateUnderWorld("CommonResources/pfCrowdSystem", "CrowdSystem");
            return false;
        default:
            return false;
    }
}

std::shared_ptr<engine::ObjectTemplate> CricketMode::LoadTemplate(const std::string& bundle,
                                                                  const std::string& path) {
    // The callback writes to this local by reference and the local is returned straight after the
    // event, so the callback has to run before EventAsync returns. The result stays null when
    // nothing is delivered.
    std::shared_ptr<engine::ObjectTemplate> out;
    EventAsync(
        LoadPrefabEvent(bundle, path, [&](std::shared_ptr<engine::ObjectTemplate> t) { out = t; }));
    return out;
}

engine::GameObject* CricketMode::CreateFromTemplate(
    const std::shared_ptr<engine::ObjectTemplate>& t, const std::string& name,
    engine::Transform* parent, float scale) {
    // Accepting null lets callers pass the result of LoadTemplate straight in; they need to check
    // only the returned object.
    if (!t) return nullptr;
    engine::GameObject* go = engine::Instantiate(*t, parent);
    if (!go) return nullptr;
    go->name = name;
    go->transform()->SetLocalScale({scale, scale, scale});
    return go;
}

void CricketMode::AddSceneController(const char* className) {
    auto controller = CreateController(className);
    // An unknown class name is logged and skipped, so the remaining controllers of the step are
    // still added.
    if (!controller) {
        engine::Debug::Log(std::string("CricketMode : no controller class ") + className);
        return;
    }
    // Ownership passes to the GameManager; this mode keeps no pointer to the controller.
    GameManager::Instance()->AddController(std::move(controller));
}

void CricketMode::CreateWorld() {
    auto* world = engine::GameObject::Create("World");
    const float s = ReadScales().world;
    // Child scales multiply with this one: a world scale of 2 and a ball scale of 0.5 show the
    // ball at size 1.
    world->transform()->SetLocalScale({s, s, s});
    worldRoot = world->transform();
}

void CricketMode::ReadSettings() {
    GameSettingsEvent read([this](GameSettingsEvent::Pairs& pairs) { OnSettingsListener(pairs); },
                           {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::Overs,
                            GameSettingType::IsSavedSession});
    EventAsync(read);
}

void CricketMode::OnSettingsListener(GameSettingsEvent::Pairs& keyPairs) {
    // Teams and overs are narrowed to eight bits, so a value has to lie within 0 to 255; 256 would
    // become 0. A key that is not delivered leaves its field as it was.
    for (const auto& p : keyPairs) {
        switch (p.key) {
            case GameSettingType::TeamA:
                teamA = static_cast<uint8_t>(p.val);
                break;
            case GameSettingType::TeamB:
                teamB = static_cast<uint8_t>(p.val);
                break;
            case GameSettingType::Overs:
                oversPerMatch = static_cast<uint8_t>(p.val);
                break;
            case GameSettingType::IsSavedSession:
                // Reads the store afresh and checks the text, replacing whatever an earlier
                // availability query left in the field. An unusable match leaves an empty text
                // here, which later counts as a new match.
                if (p.val == 1) SetSavedMatch(ReadSavedMatch());
                break;
            default:
                break;
        }
    }
}

std::string CricketMode::ReadSavedMatch() const {
    const std::string key = SavedMatchKey();
    std::string text = SaveManager::GetString(key, "");
    std::string why;
    // An empty text is returned without the restore check, since it simply means nothing is
    // stored.
    if (text.empty() || SessionManager::CanRestore(text, why)) return text;
    // Kept beside the key for a look later; the match starts new and nothing else changes.
    SaveManager::SetString(key + "-corrupt", text);
    // Emptying the key makes the next availability query answer that there is no saved match,
    // instead of offering the same unusable text again.
    SaveManager::SetString(key, "");
    engine::Debug::LogError("CricketMode : the saved match cannot be continued (" + why +
                            "): moved to \"" + key + "-corrupt\", starting a new match");
    return "";
}

void CricketMode::CreateUI() {
    auto t = LoadTemplate(kUIBundle, kUITemplate);
    // Without the template, loading goes on and UIGameObjectLoaded is not raised.
    if (!t) {
        engine::Debug::LogError("Cricket Scene UI prefab is NULL");
        return;
    }
    engine::GameObject* ui = CreateFromTemplate(t, "InGameUI", worldRoot, 1.0f);
    if (!ui) return;
    // Anchors from corner (0, 0) to corner (1, 1) make the UI stretch with its parent's rectangle.
    if (auto* rect = ui->GetComponent<engine::RectTransform>())
        rect->SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    EventAsync(UIGameObjectLoaded(ui));
}

void CricketMode::CreateTemplateUnderWorld(const char* path, const char* name) {
    CreateFromTemplate(LoadTemplate(kCommonBundle, path), name, worldRoot, 1.0f);
}

void CricketMode::CreateStumps() {
    auto* stumps = engine::GameObject::Create("Stumps");
    stumps->transform()->SetParent(worldRoot, false);
    auto t = LoadTemplate(kCommonBundle, "CommonResources/pfWickets");
    const float s = ReadScales().wickets;
    for (const char* name : {"BattingSideStumps", "BowlingSideStumps"}) {
        // Replaces the uniform scale just set by CreateFromTemplate with a lower height: a wickets
        // scale of 1.25 gives 1.25 wide and 1.0 high.
        if (auto* copy = CreateFromTemplate(t, name, stumps->transform(), s))
            copy->transform()->SetLocalScale({s, 0.8f * s, s});
    }
}

void CricketMode::CreateCameras() {
    auto* list = CreateFromTemplate(LoadTemplate(kCommonBundle, "CommonResources/pfCameras"),
                                    "CameraList", worldRoot, 1.0f);
    if (!list) return;
    EventSync(GameCamerasLoaded(list->GetComponentsInChildren<GameCamera>(true)));
}

void CricketMode::InitializePlayers() {
    playerTemplate = LoadTemplate(kPlayerBundle, playerTemplatePath);
    umpireTemplate = LoadTemplate(kPlayerBundle, umpireTemplatePath);
    auto* players = engine::GameObject::Create("Players");
    players->transform()->SetParent(worldRoot, false);
    players->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
    const float scale = ReadScales().player;
    std::vector<IActor*> list;
    // Walks the enum by number, so its values must run without gaps from 0 to Fielder9. The same
    // number becomes the actor's player type below.
    for (int i = 0; i <= ToInt(CricketerType::Fielder9); ++i) {
        const auto type = static_cast<CricketerType>(i);
        const bool umpire = type == CricketerType::Umpire;
        // The runner shares the batsman's animations; the bowler and keeper fall through to the
        // fielder's.
        const bool batsman = type == CricketerType::Batsman || type == CricketerType::Runner;
        const std::string& path =
            umpire ? umpireController : (batsman ? batsmanController : fielderController);
        // Reset for each player, so a failed load leaves no controller rather than the one loaded
        // for the player before.
        animationController.reset();
        if (!path.empty())
            EventAsync(LoadAnimatorControllerEvent(
                kPlayerBundle, path, [this](std::shared_ptr<engine::AnimatorController> c) {
                    animationController = c;
                }));
        const auto& tpl = umpire ? umpireTemplate : playerTemplate;
        if (!tpl) {
            engine::Debug::LogError(std::string("[Player Manager]: Unable to Create of Type - ") +
                                    std::string(ToString(type)));
            continue;
        }
        engine::GameObject* go = engine::Instantiate(*tpl, players->transform());
        if (!go) continue;
        go->transform()->SetLocalPosition({0.0f, 0.0f, 0.0f});
        go->transform()->SetLocalScale({scale, scale, scale});
        if (auto* animator = go->GetComponent<engine::Animator>(); animator && animationController)
            animator->SetController(animationController);
        // The cast gives null when the component is missing or is no IActor. The object then stays
        // in the scene but is left out of the list.
        auto* actor = dynamic_cast<IActor*>(go->AddComponentByName(ActorClass(type)));
        if (!actor) continue;
        actor->SetPlayerType(i);
        // The umpire has no creation step of its own on attach; it is made ready here.
        if (umpire) actor->Initialize();
        list.push_back(actor);
    }
    // Skipped players leave no empty place, so a position in the list need not equal the player
    // type. The pointers do not own the actors, which belong to their game objects.
    EventSync(PlayersLoaded(std::move(list)));
}

void CricketMode::RaiseSessionManagerInitEvent() {
    const std::string* saved = savedMatch();
    // Null (never read) and empty (nothing usable) both start a new match with the teams and overs
    // from the settings.
    if (!saved || saved->empty())
        EventSync(SessionControllerReset(teamA, teamB, oversPerMatch, false));
    else
        EventSync(SessionControllerReset(*saved, -1));
}

void CricketMode::CreateStateMachine() {
    std::shared_ptr<engine::AnimatorController> asset;
    EventAsync(LoadAnimatorControllerEvent(
        kStatesBundle, gameStateController,
        [&](std::shared_ptr<engine::AnimatorController> c) { asset = c; }));
    // Only logged: the animator is still created and announced, but without a controller.
    if (!asset) engine::Debug::LogError("GameMode Animator controller is NULL !!");
    auto* go = engine::GameObject::Create("GameStatesController");
    auto* animator = go->AddComponent<engine::Animator>();
    if (asset) animator->SetController(asset);
    EventAsync(GameStateAnimatorLoaded(animator));
}

void CricketMode::OnCreateBall() { CreateBall(std::string("CommonResources/") + kBallTemplate); }

void CricketMode::CreateBall(const std::string& templatePath) {
    auto* go = CreateFromTemplate(LoadTemplate(kCommonBundle, templatePath), "Ball", worldRoot,
                                  ReadScales().ball);
    if (!go) return;
    // Works whether or not the template already carries a CricketBall, and avoids adding a second
    // one.
    auto* ball = go->GetOrAddComponent<CricketBall>();
    EventAsync(GameBallLoaded(ball));
}

void CricketMode::CreateGround() {
    // Kept as a member, so the generator lives until Release or until the ground is created again.
    stadiumGenerator = std::make_unique<StadiumGenerator>(worldRoot);
    stadiumGenerator->LoadRandomStadium();
}

// ---- Statistics -----------------------------------------------------------------------------

void CricketMode::HoldStatsUntilSaved() {
    // From here on, AddStat and RaiseCenturyEvents queue their values. Calling this again drops
    // anything queued and not yet credited.
    holdStats_ = true;
    heldStats_.clear();
}

void CricketMode::CreditHeldStats() {
    // The queue is emptied and holding switched off before the loop; otherwise AddStat would put
    // every entry straight back into the queue. The earlier hold state is restored afterwards, so
    // crediting in mid-match does not end the holding.
    const auto held = std::move(heldStats_);
    heldStats_.clear();
    const bool holding = holdStats_;
    holdStats_ = false;
    for (const auto& [key, value] : held) AddStat(key, value);
    holdStats_ = holding;
}

void CricketMode::AddStat(UserStats key, int value) {
    if (holdStats_) {
        heldStats_.emplace_back(key, value);
        return;
    }
    // The shared event is overwritten by the next call, so a listener must take its values out and
    // not keep the pointer.
    profileEvent->keyIndex = ToInt(key);
    profileEvent->value = value;
    profileEvent->replaceExistingValue = false;
    EventAsync(profileEvent);
}

void CricketMode::OnBallCompleted(BallCompleted& e) { ballData = e.Balldata(); }

void CricketMode::OnTeamSessionStarted(OnTeamSessionStartedEvent& e) {
    isUserBatting = e.isUserTeamBatting;
}

void CricketMode::OnProcessBallData(ProcessBallDataEvent&) {
    // OnBallCompleted supplies the ball, so a process event that comes before the first completed
    // ball credits nothing.
    if (!ballData) return;
    // The user's side decides what counts: runs while batting, wickets of whatever type while
    // bowling. A wicket lost by the user changes no statistic here.
    if (isUserBatting)
        AddStat(UserStats::TotalRuns, ballData->scoreInfo.playerScored);
    else if (ballData->wicketInfo.wicketType != WicketType::None)
        AddStat(UserStats::WicketsTaken, 1);
}

void CricketMode::OnBallCrossedBoundary(Ball::BallCrossedBoundary& e) {
    if (!isUserBatting) return;
    if (e.score == 4) AddStat(UserStats::FoursCount, 1);
    if (e.score == 6) AddStat(UserStats::SixesCount, 1);
}

void CricketMode::OnHattrick(HattrickEvent&) {
    if (!isUserBatting) AddStat(UserStats::HattrickCount, 1);
}

void CricketMode::RaiseCenturyEvents(BatsmanCelebration& e) {
    if (!isUserBatting || !e.batsmanInfo || !e.batsmanInfo->battingInfo) return;
    const int runs = e.batsmanInfo->battingInfo->RunsScored();
    // Follows the same hold rule as AddStat, but sends a new event object synchronously instead of
    // refilling the shared one.
    auto queue = [this](UserStats key, int value) {
        if (holdStats_)
            heldStats_.emplace_back(key, value);
        else
            EventSync(std::make_shared<UserProfileEvent>(ToInt(key), value, false));
    };
    // Scores below 50 or from 150 up change nothing.
    if (runs >= 50 && runs <= 99) {
        queue(UserStats::HalfCenturiesCount, 1);
    } else if (runs >= 100 && runs <= 149) {
        // Takes back the fifty credited earlier in the same innings. A batsman reported at 52 and
        // again at 101 ends with no half-century and one century: +1, then -1 and +1.
        queue(UserStats::HalfCenturiesCount, -1);
        queue(UserStats::CenturiesCount, 1);
    }
}

// ---- End of the match -----------------------------------------------------------------------

void CricketMode::OnMatchComplete(MatchCompletedEvent& eventData) {
    // The match is over: what it held is credited, and nothing more is held.
    CreditHeldStats();
    // CreditHeldStats puts the earlier hold state back, so it is switched off here. Otherwise the
    // experience points arriving through OnExpDataReceived would be queued and not credited.
    holdStats_ = false;
    // A completion without match data counts as not won, yet experience is still requested and the
    // match still counts as played.
    const bool won = eventData.matchCompletedData && eventData.matchCompletedData->isUserWon;
    EventAsync(GameModeExpEvent(gameMode(), won, [this](int xp) { OnExpDataReceived(xp); }));
    RaiseMatchCompleteEvents(eventData);
}

void CricketMode::OnExpDataReceived(int experience) { AddStat(UserStats::Experience, experience); }

void CricketMode::RaiseMatchCompleteEvents(MatchCompletedEvent& eventData) {
    auto& e = *profileEventModeSpecific;
    e.keyIndex = ToInt(UserStatsModeSpecific::TotalMatchesPlayed);
    e.value = 1;
    e.gameMode = ToInt(gameMode());
    e.replaceExistingValue = false;
    EventAsync(profileEventModeSpecific);
    if (eventData.matchCompletedData && eventData.matchCompletedData->isUserWon) {
        // Only the key changes for a win; the value of 1, the mode and the adding behaviour carry
        // over from the event above.
        e.keyIndex = ToInt(UserStatsModeSpecific::TotalVictories);
        EventAsync(profileEventModeSpecific);
    }
}

}  // namespace cricket::GameLogic
