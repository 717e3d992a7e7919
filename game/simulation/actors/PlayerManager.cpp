/*
 * Keeps a table of actors indexed by CricketerType and steers them through generic commands, typed
 * casts and events. SetActors fills the table and hooks up the callbacks; SetPlayerUtils then
 * supplies the standing positions, and ResetPlayers uses them to put bowler, batsmen and keeper
 * back in place. The nine fielders are placed separately, from an event or from a stored preset.
 * Kits are made by tinting a white base texture and are handed out as copied materials, so the two
 * teams never share one. Absent actors are tolerated throughout: lookups give null and the step
 * for that actor is skipped.
 */
#include "game/simulation/actors/PlayerManager.h"

#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/ApplicationEvents.h"
#include "game/events/AssetInfoEvents.h"
#include "game/events/DataQueryEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/simulation/actors/Batsman.h"
#include "game/simulation/actors/Bowler.h"
#include "game/simulation/actors/FieldPresetController.h"
#include "game/simulation/actors/KitTexture.h"
#include "game/simulation/actors/Umpire.h"

namespace cricket {

using namespace GameEvents;

namespace {
// Falls back to a default-built Globals when no instance exists, so the caller can dereference the
// result without a test.
const Globals* Tuning() {
    static Globals defaults;
    auto g = Globals::Instance();
    return g ? g.get() : &defaults;
}
std::shared_ptr<engine::Texture2D> FromImage(const std::shared_ptr<const engine::ImageData>& i) {
    return i ? engine::Texture2D::FromImage(*i) : nullptr;
}
}  // namespace

// The room for 11 matches the fielding side: bowler, keeper and nine fielders. Both grid requests
// write their result straight into a member through a captured reference, so the manager must
// still exist when a load answers. An asset of another type leaves the grid null, because the
// dynamic cast fails.
PlayerManager::PlayerManager() {
    activePlayers.reserve(11);
    tossEventObj = std::make_shared<UI::InGame::UIInGameEvent>();
    subscriptions_.Add(this, &PlayerManager::OnApplyFieldPreset);
    auto grid = [](const char* path, std::shared_ptr<CatchGrid>& out) {
        EventAsync(Data::AssetInfo::LoadScriptableObjectEvent(
            "CommonResources", path, [&out](std::shared_ptr<engine::DataAsset> a) {
                out = std::dynamic_pointer_cast<CatchGrid>(a);
            }));
    };
    grid(CatchGrid::kFielderPath, catchesGrid);
    grid(CatchGrid::kKeeperPath, keeperCatchesGrid);
}

PlayerManager::~PlayerManager() { Release(); }

// Ends the event subscriptions and nothing else; actors and kits stay as they are. It is public,
// so listening can stop before destruction.
void PlayerManager::Release() { subscriptions_.Clear(); }

// The number is the table slot: with 14 slots, 0 to 13 are looked up, while -1 or 14 gives null.
// An empty slot gives null too.
IActor* PlayerManager::GetActor(int type) const {
    return type >= 0 && type < kActorCount ? allActors[static_cast<size_t>(type)] : nullptr;
}
IActor* PlayerManager::GetActor(CricketerType type) const { return GetActor(ToInt(type)); }

// This and the next four lookups give null both for an empty slot and for an actor of another
// class, so callers need just one test.
Batsman* PlayerManager::striker() const {
    return dynamic_cast<Batsman*>(GetActor(CricketerType::Batsman));
}
Runner* PlayerManager::nonStriker() const {
    return dynamic_cast<Runner*>(GetActor(CricketerType::Runner));
}
Bowler* PlayerManager::bowler() const {
    return dynamic_cast<Bowler*>(GetActor(CricketerType::Bowler));
}
Keeper* PlayerManager::keeper() const {
    return dynamic_cast<Keeper*>(GetActor(CricketerType::Keeper));
}
Umpire* PlayerManager::umpire() const {
    return dynamic_cast<Umpire*>(GetActor(CricketerType::Umpire));
}

// Fills or, with null, empties one slot. The forced-stop callback, the entry in activePlayers and
// the parking position are set up only by SetActors.
void PlayerManager::SetActor(CricketerType type, IActor* actor) {
    const int t = ToInt(type);
    if (t >= 0 && t < kActorCount) allActors[static_cast<size_t>(t)] = actor;
}

// Registers each actor under the type it reports. Null entries and types outside the table are
// skipped, and of two actors with the same type the later one keeps the slot.
void PlayerManager::SetActors(const std::vector<IActor*>& actors) {
    for (IActor* a : actors) {
        if (!a) continue;
        const int t = a->GetActorType();
        if (t < 0 || t >= kActorCount) continue;
        allActors[static_cast<size_t>(t)] = a;
    }
    // Runs over the table, not the argument, so an actor that lost its slot to a later one gets no
    // callback here.
    for (IActor* a : allActors) {
        if (!a) continue;
        if (auto* f = dynamic_cast<Fielder*>(a); f && IsFieldingTeamType(f->playerType())) {
            // The callback holds this manager's address, so the manager must outlive any call the
            // fielder makes through it.
            f->SetForceStopCallback([this] { OnFielderStoppedForcely(); });
            activePlayers.push_back(f);
        }
        // Parks everyone away from the centre until a reset or a field setting gives a real
        // position.
        a->Command(ToInt(ActorCommandType::Position), engine::Vector3{-100, 0, -100});
    }
    if (Umpire* u = umpire())
        u->UmpireAnimationDone = [this](FielderActionType) { raiseUIEvent(); };
}

// Sends the one event object made in the constructor, so repeated calls allocate nothing.
void PlayerManager::raiseUIEvent() { EventSync(tossEventObj); }

// The parameter travels as std::any, which remembers its exact type: an actor reading a float will
// not get one from an int. Callers must pass the type the command expects.
void PlayerManager::Command(CricketerType type, ActorCommandType commandType,
                            const std::any& parameter) {
    if (IActor* a = GetActor(type)) a->Command(ToInt(commandType), parameter);
}

void PlayerManager::SetPlayerAnimationValues(CricketerType playerType, int playerState,
                                             int subState) {
    Command(playerType, ActorCommandType::PlayerState, playerState);
    Command(playerType, ActorCommandType::PlayerSubState, subState);
}

// Puts an actor in a resting pose: position first, then state, with sub state and variation
// cleared so nothing of the last action carries over. Sub state is sent as the int 0 and variation
// as 0.0f, because std::any does not convert between them.
void PlayerManager::ResetPlayerToIdle(IActor* actor, const engine::Vector3& position,
                                      int playerState) {
    if (!actor) return;
    actor->Command(ToInt(ActorCommandType::Position), position);
    actor->Command(ToInt(ActorCommandType::PlayerState), playerState);
    actor->Command(ToInt(ActorCommandType::PlayerSubState), 0);
    actor->Command(ToInt(ActorCommandType::AnimationVariation), 0.0f);
}

void PlayerManager::OnGameStateChanged(InGameStateType state,
                                       const std::vector<std::shared_ptr<IGameCommand>>& commands) {
    // Stored before the commands run, and read later by ResetPlayers to leave the batsmen where
    // they are during the intro.
    currentState = state;
    for (const auto& c : commands) {
        if (!c) continue;
        if (c->GetCommandType() == GameCommandType::Umpire) {
            if (IActor* u = GetActor(CricketerType::Umpire)) u->Execute(*c);
        } else if (c->GetCommandType() == GameCommandType::Player) {
            // The command type alone does not prove the class, so the cast is checked and a
            // mismatch is skipped.
            const auto* p = dynamic_cast<const GameCommands::PlayerCommand*>(c.get());
            if (!p) continue;
            if (IActor* a = GetActor(p->playerType)) a->Execute(*c);
        }
    }
}

// Lets the striker take drag input from the bowler's run-up until batting is ready, and only while
// the user bats. Other states leave the listener unchanged.
void PlayerManager::OnFSMState(GamePlayStateType stateType) {
    Batsman* s = striker();
    if (!s || !isUserBatting) return;
    if (stateType == GamePlayStateType::BowlerRun) s->AddDragListener();
    if (stateType == GamePlayStateType::BattingReady) s->RemoveDragListener();
}

// Replaces the position source and applies it at once. With null, ResetPlayers returns without
// moving anybody.
void PlayerManager::SetPlayerUtils(std::shared_ptr<DefaultUtils> paramters) {
    playerUtils = std::move(paramters);
    ResetPlayers();
}

void PlayerManager::ResetBowlerDirection() {
    if (Bowler* b = bowler()) b->transform()->SetForward({0, 0, 1});
}

// Restores the standing positions, run states and sides of bowler, batsmen and keeper. The
// bowler's style and side are read first because the keeper's position depends on the style and
// the batsmen's sides depend on the side. Without a bowler, right-arm pace from the left is
// assumed.
void PlayerManager::ResetPlayers() {
    if (!playerUtils) return;
    Bowler* b = bowler();
    const BowlingStyle style = b ? b->Style() : BowlingStyle::RightArmPace;
    const PlayerSide bowlerSide = b ? b->playerSide() : PlayerSide::Left;
    if (b) {
        ResetPlayerToIdle(b, playerUtils->GetBowlerPosition(style, bowlerSide),
                          ToInt(FielderActionType::BowlingIdle));
        ResetBowlerDirection();
        b->ResetFieldingParameters();
    }
    const engine::Vector3 keeperEnd = playerUtils->GetStumpsPosition(WicketSide::KeeperEnd);
    for (Fielder* f : activePlayers) f->keeperEndPosition = keeperEnd;
    // During the batsman intro the run states and sides are still reset, but neither batsman is
    // moved or given an idle pose.
    const bool intro = currentState == InGameStateType::BatsmanIntro;
    if (Batsman* s = striker()) {
        s->runState = RunState::None;
        s->standingSide = WicketSide::KeeperEnd;
        // The striker takes the bowler's side and the runner the opposite one: with the bowler on
        // the right, the striker's side is Right and the runner's is Left.
        s->SetSide(bowlerSide == PlayerSide::Right ? PlayerSide::Right : PlayerSide::Left);
        s->SwitchBat(s->Style() == BattingStyle::LeftHand ? PlayerSide::Left : PlayerSide::Right);
        if (!intro) {
            ResetPlayerToIdle(s, playerUtils->GetBatsmanPosition(s->Style()),
                              ToInt(BatsmanActionType::Idle));
            // Turned only after being moved, since the direction to the far stumps depends on
            // where he stands.
            s->transform()->LookAt(playerUtils->GetStumpsPosition(WicketSide::BowlerEnd));
            s->SetDefaultBatsmanZ();
        }
    }
    if (Runner* r = nonStriker()) {
        r->runState = RunState::None;
        r->standingSide = WicketSide::BowlerEnd;
        const PlayerSide side =
            bowlerSide == PlayerSide::Right ? PlayerSide::Left : PlayerSide::Right;
        r->SetSide(side);
        if (!intro)
            ResetPlayerToIdle(r, playerUtils->GetRunnerPosition(side),
                              ToInt(BatsmanActionType::RunnerIdle));
    }
    if (Keeper* k = keeper()) {
        ResetPlayerToIdle(k, playerUtils->GetKeeperPosition(style),
                          ToInt(FielderActionType::KeeperIdle));
        k->transform()->LookAt({0, 0, 0});
        k->ResetFieldingParameters();
    }
    // Taken from the utilities only while unset; a value already there is kept.
    if (!presetSettings) presetSettings = &playerUtils->GetFieldingPresets();
    // The nine fielders are not moved in this method; they are placed by OnApplyFieldPreset when
    // an ApplyFielderPositionsEvent arrives.
    EventAsync(RequestFielderPositions());
}

// The side must be set before the reset, which reads it back to work out all the positions.
void PlayerManager::ChangeBowlerSide(PlayerSide side) {
    if (Bowler* b = bowler()) b->SetSide(side);
    ResetPlayers();
}

// Scales positions by the boundary radius and flips them left to right for a left-handed striker.
// With radius 76, a point (0.5, 0.25) becomes x 38, z 19, or x -38, z 19 for a left-hander.
// Without a striker the right-handed layout is used.
void PlayerManager::OnApplyFieldPreset(ApplyFielderPositionsEvent& e) {
    if (!e.preset) return;
    Batsman* s = striker();
    const float m = s && s->Style() == BattingStyle::LeftHand ? -1.0f : 1.0f;
    const float r = e.boundaryRadius;
    for (int i = 0; i < 9; ++i) {
        // Fielder types are consecutive, so adding the index to Fielder1 walks through all nine. A
        // missing fielder is skipped without shifting the others to different points.
        auto* f = dynamic_cast<Fielder*>(GetActor(ToInt(CricketerType::Fielder1) + i));
        if (!f) continue;
        const engine::Vector2 p = e.preset->fielderPosition[static_cast<size_t>(i)];
        ResetPlayerToIdle(f, {m * r * p.x, 0, r * p.y}, ToInt(FielderActionType::Idle));
        f->transform()->LookAt({0, 0, 0});
        f->ResetFieldingParameters();
    }
}

// Unlike the event path, this takes the stored positions as they are, with no scaling and no
// mirroring. A preset shorter than nine moves only as many fielders as it has entries; an unknown
// type moves none.
void PlayerManager::ApplyFieldingPreset(int type) {
    if (!presetSettings) return;
    const auto* preset = presetSettings->GetPreset(type);
    if (!preset) return;
    for (size_t i = 0; i < 9 && i < preset->size(); ++i) {
        auto* f =
            dynamic_cast<Fielder*>(GetActor(ToInt(CricketerType::Fielder1) + static_cast<int>(i)));
        if (!f) continue;
        ResetPlayerToIdle(f, (*preset)[i], ToInt(FielderActionType::Idle));
        f->transform()->LookAt({0, 0, 0});
        f->ResetFieldingParameters();
    }
}

// Clears the other batsman from the scene by moving him to z -1000, so the one entering is seen
// alone. If the id belongs to neither, both stay put.
void PlayerManager::OnBatsmanEnter(int batsmanID) {
    Batsman* s = striker();
    Runner* r = nonStriker();
    if (!s || !r) return;
    if (s->PlayerID() == batsmanID)
        r->Command(ToInt(ActorCommandType::Position), engine::Vector3{0, 0, -1000});
    else if (r->PlayerID() == batsmanID)
        s->Command(ToInt(ActorCommandType::Position), engine::Vector3{0, 0, -1000});
}

void PlayerManager::ShowUmpireDecision(bool isReset) {
    Umpire* u = umpire();
    if (!u) return;
    if (isReset)
        u->ResetUmpire();
    else
        u->ShowUmpireActions();
}

void PlayerManager::ShowBat(bool isEnable) {
    if (Batsman* s = striker()) s->ShowBat(isEnable);
    if (Runner* r = nonStriker()) r->ShowBat(isEnable);
}

void PlayerManager::EnableBlobShadowsForAllPlayers(bool isEnable) {
    for (IActor* a : allActors)
        if (a) a->EnableShadows(isEnable);
}

bool PlayerManager::IsBattingTeamPlayerType(CricketerType t) {
    return t == CricketerType::Batsman || t == CricketerType::Runner;
}

// The range 5 to 13 covers the nine fielders by number, so renumbering CricketerType would require
// changing it.
bool PlayerManager::IsFieldingTeamType(CricketerType t) {
    const int v = ToInt(t);
    return t == CricketerType::Bowler || t == CricketerType::Keeper || (v >= 5 && v <= 13);
}

std::shared_ptr<engine::Texture2D> PlayerManager::CreateJersy(
    const std::shared_ptr<engine::Texture2D>& whiteJersy,
    const std::shared_ptr<engine::Texture2D>& pattern, const engine::Color& mainColor,
    const engine::Color& patterColor, const engine::Color& pantColor,
    const engine::Color& hatColor) {
    const auto& k = Tuning()->playerAccesories;
    // The keys are tried in the order listed, so a pattern pixel within tolerance of both the main
    // and the pant key gets the main colour. The ignore colour is tested before all of them.
    return KitTexture::Create(whiteJersy, pattern, k.jersyIgnoreColor,
                              {{k.jersyMainColor, mainColor},
                               {k.jersyPatternColor, patterColor},
                               {k.jersyHatColor, hatColor},
                               {k.jersyPantColor, pantColor}});
}

// Without team data the white base is returned unchanged. The hat takes the same colour as the
// shirt, since jerseyMat is passed for both.
std::shared_ptr<engine::Texture2D> PlayerManager::TeamKit(
    const std::shared_ptr<engine::Texture2D>& white, const TeamJerseyData* team) const {
    if (!team) return white;
    std::shared_ptr<engine::Texture2D> kit;
    if (team->patternTex)
        kit = CreateJersy(white, FromImage(team->patternTex), team->jerseyMat, team->patternColor,
                          team->pantColor, team->jerseyMat);
    else if (team->nationTex)
        kit = FromImage(team->nationTex);
    else
        kit = white;
    // Reached with a null kit when tinting failed, for instance because base and pattern differ in
    // pixel count; the nation texture then stands in. Without one the result stays null.
    if (!kit && team->nationTex) kit = FromImage(team->nationTex);
    return kit;
}

void PlayerManager::HideJersyNumber() {
    for (IActor* a : allActors)
        if (auto* c = dynamic_cast<Cricketer*>(a)) c->HideJersyNumber();
}

// Copies the batting material and changes only the texture of the copy; writing to the original
// would put the fielding shirt on the batsmen too. Each side shares one material, and actors that
// are not Cricketers are left alone.
void PlayerManager::DressFielding(const std::shared_ptr<engine::Material>& battingMaterial) {
    auto fielding = std::make_shared<engine::Material>(*battingMaterial);
    fielding->mainTexture = teamBJersy;
    for (IActor* a : allActors) {
        auto* c = dynamic_cast<Cricketer*>(a);
        if (!c) continue;
        c->SetJersy(IsBattingTeamPlayerType(c->playerType()) ? battingMaterial : fielding);
    }
}

// Builds both kits on the first successful call and merely swaps them on later ones, as the sides
// change over. The arguments therefore matter only the first time: if X bats first, teamAJersy
// holds X's kit, and after the next call it holds the other side's. The striker must be registered
// and wear a textured material, or nothing is changed.
void PlayerManager::SetTeamJersy(const std::shared_ptr<TeamJerseyData>& batting,
                                 const std::shared_ptr<TeamJerseyData>& bowling) {
    Batsman* s = striker();
    auto material = s ? s->GetJersy() : nullptr;
    auto white = material ? material->mainTexture : nullptr;
    if (!white) {
        engine::Debug::LogError("Default Jersy not found ... ");
        return;
    }
    // The callback writes to this local, which is read right after the call, so the answer must
    // come before EventAsync returns. With no answer the mode stays 0.
    int mode = 0;
    EventAsync(GameSettingsEvent(
        [&](GameSettingsEvent::Pairs& p) {
            if (!p.empty()) mode = p[0].val;
        },
        {GameSettingType::GameMode}));
    isTestMatch = mode == ToInt(GameMode::TestMatch);
    // Test matches keep their present shirts, without numbers. Returning here also leaves
    // kitsBuilt_ and the stored kits untouched.
    if (isTestMatch) {
        HideJersyNumber();
        return;
    }
    if (!kitsBuilt_) {
        teamAJersy = TeamKit(white, batting.get());
        // The side in the field first changes its shirt when the two look alike.
        const TeamJerseyData bowlingKit =
            bowling ? (batting ? KitAgainst(*bowling, *batting) : *bowling) : TeamJerseyData{};
        teamBJersy = TeamKit(white, bowling ? &bowlingKit : nullptr);
        // Applied once, at building time, so it reverses which side starts in which kit; later
        // swaps then alternate from there.
        if (exchangeJersy) std::swap(teamAJersy, teamBJersy);
        kitsBuilt_ = true;
    } else {
        std::swap(teamAJersy, teamBJersy);
    }
    // The striker's own material carries the batting kit; the white base stays with it for
    // later innings.
    auto battingMaterial = std::make_shared<engine::Material>(*material);
    battingMaterial->mainTexture = teamAJersy;
    DressFielding(battingMaterial);
}

// Dresses the first two fielders for the toss, one in each team's kit. The team ids come from the
// settings, then the jersey data for each; a team without data gets the plain white base.
void PlayerManager::OnTossGameStateEnter() {
    int teamA = -1, teamB = -1, mode = 0;
    EventAsync(GameSettingsEvent(
        [&](GameSettingsEvent::Pairs& p) {
            for (auto& kv : p) {
                if (kv.key == GameSettingType::TeamA) teamA = kv.val;
                if (kv.key == GameSettingType::TeamB) teamB = kv.val;
                if (kv.key == GameSettingType::GameMode) mode = kv.val;
            }
        },
        {GameSettingType::TeamA, GameSettingType::TeamB, GameSettingType::GameMode}));
    std::shared_ptr<TeamJerseyData> a, b;
    EventAsync(Data::TeamInfo::GetTeamJerseyData(
        teamA, [&](std::shared_ptr<TeamJerseyData> d) { a = d; }));
    EventAsync(Data::TeamInfo::GetTeamJerseyData(
        teamB, [&](std::shared_ptr<TeamJerseyData> d) { b = d; }));
    // Set before the test match exit below, so it holds in that mode as well. It is false for the
    // two real-time modes and true otherwise.
    if (Umpire* u = umpire())
        u->playTossOnce = mode != ToInt(GameMode::RealTimeMultiplayer) &&
                          mode != ToInt(GameMode::ContestRealTime);
    if (mode == ToInt(GameMode::TestMatch)) return;
    IActor* f1 = GetActor(CricketerType::Fielder1);
    IActor* f2 = GetActor(CricketerType::Fielder2);
    auto material = f1 ? f1->GetJersy() : nullptr;
    auto white = material ? material->mainTexture : nullptr;
    if (!white) {
        engine::Debug::LogError("Default Jersy not found ... ");
        return;
    }
    // Each fielder gets his own copy of the material, so the two textures cannot overwrite each
    // other and the white original stays intact.
    auto kitA = std::make_shared<engine::Material>(*material);
    kitA->mainTexture = TeamKit(white, a.get());
    f1->SetJersy(kitA);
    if (f2) {
        auto kitB = std::make_shared<engine::Material>(*material);
        // The second team's kit is adjusted only when both teams' data are present; the first
        // team's never is.
        const TeamJerseyData changed = b ? (a ? KitAgainst(*b, *a) : *b) : TeamJerseyData{};
        kitB->mainTexture = TeamKit(white, b ? &changed : nullptr);
        f2->SetJersy(kitB);
    }
}

// Decides who controls the striker and which bats are carried. The flag is stored even if a
// batsman is missing, but everything else needs both. User batting gives equipped bats, a
// multiplayer opponent the bat from the record, and a computer side the default bats.
void PlayerManager::ActivateAIPlayers(bool userBatting, bool isMultiplayer) {
    isUserBatting = userBatting;
    Batsman* s = striker();
    Runner* r = nonStriker();
    if (!s || !r) return;
    EventSync(std::make_shared<BatsmanTransformEvent>(s->transform()));
    s->SetAsAIPlayer(!userBatting);
    if (userBatting) {
        s->SetPlayerWithEquipBat();
        r->SetPlayerWithEquipBat();
    } else if (isMultiplayer) {
        // The opponent's bat, from the online record; the default bat when there is none.
        int opponentBat = Runner::kDefaultBatId;
        EventAsync(MySocialDetailsEvent([&](std::shared_ptr<SocialUserDetails> me) {
            if (me) opponentBat = me->opponentBatId;
        }));
        // Takes effect because isUserBatting was set to false above; ForceEquippedBatId ignores
        // the call while the user bats.
        ForceEquippedBatId(opponentBat);
    } else {
        s->SetPlayerWithDefaultBat();
        r->SetPlayerWithDefaultBat();
    }
}

// Gives both batsmen the same bat, but never replaces the user's own choice.
void PlayerManager::ForceEquippedBatId(int id) {
    if (isUserBatting) return;
    if (Batsman* s = striker()) s->OnBatIDListener(id);
    if (Runner* r = nonStriker()) r->OnBatIDListener(id);
}

void PlayerManager::SetMultiplayerMode() {
    if (Batsman* s = striker()) s->EnableMultiplayerMode();
}

}  // namespace cricket
