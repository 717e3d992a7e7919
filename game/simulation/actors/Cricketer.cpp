/*
 * Holds what the actors share: finding model parts by name, dressing them from player data,
 * states, a timer and straight-line runs. Awake finds the parts and adds the shadow; SetPlayerType
 * then creates the animation object, and until that has happened animation calls are skipped.
 * States go through SetStateTo, which tells derived classes through OnStateChanged. RunToTarget
 * only prepares a run; a derived class has to call RunStep each frame to move, and OnActionDone
 * marks the arrival.
 */
#include "game/simulation/actors/Cricketer.h"

#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/assets/Templates.h"
#include "engine/log/Debug.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "game/content/PlayerData.h"
#include "game/core/EventUtils.h"
#include "game/core/Globals.h"
#include "game/events/AssetInfoEvents.h"

namespace cricket {

using namespace GameEvents::Data::AssetInfo;

namespace {

// Falls back to default-built values, so part names and speeds can be read without a Globals
// instance.
const Globals* Tuning() {
    static Globals defaults;
    auto g = Globals::Instance();
    return g ? g.get() : &defaults;
}

// Searches depth first and starts with the object itself, so with duplicate names the first one
// met wins.
engine::GameObject* FindRec(engine::Transform* t, const std::string& name) {
    if (!t) return nullptr;
    if (t->gameObject()->name == name) return t->gameObject();
    for (auto* c : t->children())
        if (auto* f = FindRec(c, name)) return f;
    return nullptr;
}

}  // namespace

// An empty name gives null, so a part left blank in the settings counts as absent. The root itself
// can be the match.
engine::GameObject* FindInHierarchy(engine::GameObject* root, const std::string& name) {
    if (!root || name.empty()) return nullptr;
    return FindRec(root->transform(), name);
}

engine::MeshRenderer* KitRenderer(engine::GameObject* go) {
    return go ? go->GetComponent<engine::MeshRenderer>() : nullptr;
}

void Cricketer::Awake() {
    // Recorded before anything rescales the actor; ApplyProperties works out height differences
    // from it.
    baseScaleY_ = transform()->localScale().y;
    // This is virtual, so the derived class's full setup runs here, before the shadow exists.
    Initialize();
    // The blob shadow.
    if (auto* s = Spawn("CommonResources", "CommonResources/pfShadow", transform())) {
        shadowObject = s->transform();
        // OnEnable skips a shadow that does not exist yet, so its visibility is matched to the
        // component here.
        s->SetActive(enabled());
    }
}

void Cricketer::OnEnable() {
    if (shadowObject) shadowObject->gameObject()->SetActive(true);
}

void Cricketer::OnDisable() {
    if (shadowObject) shadowObject->gameObject()->SetActive(false);
}

void Cricketer::Initialize() { IntializeAccessories(); }

// Looks each part up once and keeps the pointer. Parts the model lacks stay null, so users have to
// check.
void Cricketer::IntializeAccessories() {
    const auto& n = Tuning()->playerAccesories;
    auto* root = gameObject();
    face = FindInHierarchy(root, n.face);
    cap = FindInHierarchy(root, n.cap);
    gloves = FindInHierarchy(root, n.gloves);
    helmet = FindInHierarchy(root, n.helmet);
    pads = FindInHierarchy(root, n.pad);
    body = FindInHierarchy(root, n.body);
    pant = FindInHierarchy(root, n.pant);
    hair = FindInHierarchy(root, n.hair);
    numPlate1 = FindInHierarchy(root, n.numPlate1);
    numPlate2 = FindInHierarchy(root, n.numPlate2);
    bat = FindInHierarchy(root, n.bat);
    hand = FindInHierarchy(root, n.hand);
    palm = FindInHierarchy(root, n.palm);
    auto point = [&](const std::string& name) -> engine::Transform* {
        auto* go = FindInHierarchy(root, name);
        // A joint must be a part below the actor: if the name matches the root it counts as
        // missing, so nothing is attached to the actor as if to a limb.
        return go && go != root ? go->transform() : nullptr;
    };
    rightWristPos = point(n.rightJoint);
    leftWristPos = point(n.leftJoint);
    leftKnee = point(n.leftKnee);
    rightKnee = point(n.rightKnee);
    head = point(n.head);
    bodyTransform = body ? body->transform() : nullptr;
    hasBeards = !n.beards.empty();
    beards.clear();
    // Missing beards are stored as null rather than skipped, because ApplyProperties compares the
    // list position with BeardType.
    for (const auto& b : n.beards) beards.push_back(FindInHierarchy(root, b));
    hasHairStyles = !n.hairStyles.empty();
    hairStyles.clear();
    for (const auto& h : n.hairStyles) hairStyles.push_back(FindInHierarchy(root, h));
}

// An unknown type becomes Fielder1, though the animation still receives the raw number. The object
// takes the type's name, which Runner uses to recognise its events. A new animation object is made
// each time, so side, style and mirroring have to be set after this call.
void Cricketer::SetPlayerType(int type) {
    auto t = FromInt<CricketerType>(type);
    _playerType = t ? *t : CricketerType::Fielder1;
    gameObject()->name = std::string(ToString(_playerType));
    _playerAnimationSys = std::make_unique<PlayerAnimation>(GetComponent<engine::Animator>());
    _playerAnimationSys->SetPlayerType(type);
}

void Cricketer::EnableShadows(bool isEnable) {
    if (shadowObject) shadowObject->gameObject()->SetActive(isEnable);
}

// Returns the body's material as the kit, or null when the model has no body renderer.
std::shared_ptr<engine::Material> Cricketer::GetJersy() const {
    auto* r = KitRenderer(body);
    return r ? r->sharedMaterialPtr() : nullptr;
}

void Cricketer::SetJersy(std::shared_ptr<engine::Material> material) {
    // The pads and helmet are made in EnableHelmetAndPads, so this has to run after it to colour
    // them.
    for (auto* go : {body, pant, cap, helmet, rightPad, leftPad}) {
        if (!go) continue;
        // A pad or helmet instance carries its renderer on itself or on its first part.
        auto* r = KitRenderer(go);
        if (!r) r = go->GetComponentInChildren<engine::MeshRenderer>(true);
        if (r) r->SetSharedMaterial(material);
    }
}

void Cricketer::HideJersyNumber() {
    if (numPlate1) numPlate1->SetActive(false);
    if (numPlate2) numPlate2->SetActive(false);
}

// Sets both the length of a run in RunToTarget and the turning rate in RunStep.
float Cricketer::GetRunningSpeed() const { return Tuning()->fielderRunSpeed; }

void Cricketer::Command(int commandType, const std::any& parameter) {
    auto type = FromInt<ActorCommandType>(commandType);
    try {
        // An unknown number is turned into a value no case matches, so it falls through to the log
        // at the end.
        switch (type ? *type : static_cast<ActorCommandType>(-1)) {
            case ActorCommandType::Position:
                transform()->SetPosition(std::any_cast<engine::Vector3>(parameter));
                return;
            case ActorCommandType::Orientation:
                transform()->SetEulerAngles(std::any_cast<engine::Vector3>(parameter));
                return;
            case ActorCommandType::LookAt:
                transform()->LookAt(std::any_cast<engine::Vector3>(parameter));
                return;
            case ActorCommandType::PlayerState:
                SetStateTo(std::any_cast<int>(parameter));
                return;
            case ActorCommandType::PlayerSubState:
                if (_playerAnimationSys)
                    _playerAnimationSys->SetSubState(std::any_cast<int>(parameter));
                return;
            case ActorCommandType::AnimationVariation:
                if (_playerAnimationSys)
                    _playerAnimationSys->SetVariation(std::any_cast<float>(parameter));
                return;
            case ActorCommandType::PlayerData:
                ApplyProperties(std::any_cast<std::shared_ptr<PlayerData>>(parameter));
                return;
            case ActorCommandType::JersyData:
                // Accepted and ignored, so it is not logged as unknown.
                return;
            case ActorCommandType::Run:
                RunToTarget(std::any_cast<engine::Vector3>(parameter), nullptr);
                return;
        }
    } catch (const std::bad_any_cast&) {
        engine::Debug::LogError("Cricketer : Actor Command " + std::to_string(commandType) +
                                " with a parameter of the wrong type");
        return;
    }
    engine::Debug::Log("Cricketer : Unknown Actor Command ... " + std::to_string(commandType));
}

// Unset vectors leave that part of the pose alone. The look-at comes after the orientation and so
// wins when both are given.
void Cricketer::Execute(const IGameCommand& command) {
    const auto* c = dynamic_cast<const GameCommands::PlayerCommand*>(&command);
    if (!c) return;
    if (!engine::IsUnset(c->position)) transform()->SetLocalPosition(c->position);
    if (!engine::IsUnset(c->orientation)) transform()->SetLocalEulerAngles(c->orientation);
    if (!engine::IsUnset(c->lookAt)) transform()->LookAt(c->lookAt);
    if (!_playerAnimationSys) return;
    // Goes straight to the animation: currentPlayerAction does not change and OnStateChanged is
    // not called.
    _playerAnimationSys->SetPlayerState(c->animState);
    if (c->variation >= 0.0f) {
        _playerAnimationSys->SetVariation(c->variation);
    } else {
        // A negative variation cycles through that many clips: repeated commands with -3 play 0,
        // 1, 2, then 0 again. The counter is shared by all such commands.
        const int n = static_cast<int>(std::fabs(c->variation));
        if (animationCounter >= n) animationCounter = 0;
        _playerAnimationSys->SetVariation(static_cast<float>(animationCounter));
        ++animationCounter;
    }
}

// The hook runs only on a real change, but the animation is told every time. The new state is
// stored first, so the hook sees it. The animation call comes last, so it would override a state
// set from inside the hook.
void Cricketer::SetStateTo(int state) {
    if (state != currentPlayerAction) {
        currentPlayerAction = state;
        OnStateChanged();
    }
    if (_playerAnimationSys) _playerAnimationSys->SetPlayerState(state);
}

// There is one timer per actor: starting another replaces the one that is running, along with its
// behaviour type.
void Cricketer::StartTimer(int type, float duration) {
    timer = duration;
    timerStarted = true;
    behaviourType = type;
    static const char* const kNames[] = {"Idle", "Catch", "Grab", "CatchFielderThrow"};
    // The range check keeps a type such as -1 or 4 from reading outside the names; it logs an
    // empty name.
    const char* name = type >= 0 && type < 4 ? kNames[type] : "";
    engine::Debug::LogError(std::string("Behavrtyp:") + name + "Duration" +
                            std::to_string(duration));
}

void Cricketer::UpdateActor() {
    if (timerStarted) {
        timer -= engine::Time::deltaTime;
        if (timer <= 0.0f) {
            // Cleared before OnTimerDone so that the hook can start a new timer without having it
            // cancelled here.
            timerStarted = false;
            timer = 0.0f;
            const int expired = behaviourType;
            OnTimerDone();
            // The type is reset only if the hook left it alone. If it started a timer, even for
            // the same type, that type stays.
            if (behaviourType == expired && !timerStarted) behaviourType = -1;
        }
    }
    // Follows the body sideways and in depth but keeps a fixed height, so the shadow stays on the
    // ground when the body leaves it.
    if (shadowObject && head && bodyTransform) {
        const engine::Vector3 b = bodyTransform->position();
        shadowObject->SetPosition({b.x, 0.01f, b.z});
    }
}

void Cricketer::RunToTarget(const engine::Vector3& targetPosition,
                            std::function<void(bool)> onRunCompleteCallback) {
    (void)onRunCompleteCallback;
    countDownTimer = 0.0f;
    runDestination = targetPosition;
    runStartPosition = transform()->position();
    const engine::Vector3 d = runDestination - runStartPosition;
    const float speed = GetRunningSpeed();
    // A run of 20 units at speed 5 lasts 4 s. A speed of zero gives zero, which RunStep treats as
    // already finished.
    runDuration = speed > 0.0f ? engine::Vec3::Magnitude(d) / speed : 0.0f;
    // A run to the actor's own position has no direction: it keeps its facing.
    runDirection = engine::Vec3::Normalize(d);
}

// Despite its name, countDownTimer counts up from 0 to 1 as the share of the run completed: with a
// 4 s run and a 0.02 s frame it grows by 0.005.
void Cricketer::RunStep() {
    const float dt = engine::Time::deltaTime;
    if (runDuration > 0.0f)
        countDownTimer += dt / runDuration;
    else
        countDownTimer = 1.0f;
    // Turns gradually towards the run, and keeps the facing when there is no direction.
    if (engine::Vec3::Magnitude(runDirection) > 0.0f) {
        const engine::Vector3 f = engine::Vec3::RotateTowards(transform()->forward(), runDirection,
                                                              dt * GetRunningSpeed() * 2.0f, 0.0f);
        if (engine::Vec3::Magnitude(f) > 0.0f) transform()->SetForward(f);
    }
    transform()->SetPosition(engine::Vec3::Lerp(runStartPosition, runDestination, countDownTimer));
    // The last step usually overshoots 1, so the actor is put exactly on the destination before
    // the hook runs. Nothing is reset here: further calls invoke OnActionDone again, so the caller
    // has to stop or tolerate that.
    if (countDownTimer >= 1.0f) {
        transform()->SetPosition(runDestination);
        OnActionDone();
    }
}

// The template is read right after the event, so the load has to answer within EventAsync. A
// failed load gives null, which callers check.
engine::GameObject* Cricketer::Spawn(const std::string& bundle, const std::string& path,
                                     engine::Transform* parent) {
    std::shared_ptr<engine::ObjectTemplate> tpl;
    EventAsync(LoadPrefabEvent(
        bundle, path, [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = std::move(t); }));
    if (!tpl) return nullptr;
    return engine::Instantiate(*tpl, parent);
}

void Cricketer::EnableHelmetAndPads() {
    if (head)
        if (auto* h = Spawn("PlayerModel", "Player/pfHelmet", head)) {
            // The new helmet replaces the model's own in the pointer, so SetJersy colours this
            // one. Hair is hidden only once the helmet exists.
            helmet = h;
            if (hair) hair->SetActive(false);
        }
    // Both knees are needed, so a model never gets a single pad; one loaded template makes the two
    // instances.
    if (leftKnee && rightKnee) {
        std::shared_ptr<engine::ObjectTemplate> tpl;
        EventAsync(LoadPrefabEvent("PlayerModel", "Player/pfPad",
                                   [&](std::shared_ptr<engine::ObjectTemplate> t) { tpl = t; }));
        if (tpl) {
            leftPad = engine::Instantiate(*tpl, leftKnee);
            rightPad = engine::Instantiate(*tpl, rightKnee);
        }
    }
}

void Cricketer::ShowDigit(engine::GameObject* plate, char digit) {
    // Characters that are not digits, such as a minus sign, leave the plate as it is.
    if (!plate || digit < '0' || digit > '9') return;
    tempNumberPlate = plate;
    std::shared_ptr<const engine::ImageData> image;
    EventAsync(LoadTextureEvent("PlayerModel", std::string("Player/number/N_") + digit,
                                [&](std::shared_ptr<const engine::ImageData> i) { image = i; }));
    auto* r = KitRenderer(plate);
    if (!image || !r) return;
    r->material()->mainTexture = engine::Texture2D::FromImage(*image);
}

void Cricketer::ApplyProperties(const std::shared_ptr<PlayerData>& playerData) {
    // Data for the player already shown is skipped, so changes made under the same ID are not
    // picked up.
    if (!playerData || playerData->ID == playerID) return;
    playerID = playerData->ID;
    char number[16];
    // Padded to two digits because there are two plates: 7 shows as 0 and 7, 18 as 1 and 8. Of a
    // longer number only the first two digits appear.
    std::snprintf(number, sizeof number, "%02d", playerData->JersyNo);
    const std::string text = number;
    if (numPlate1 && !text.empty()) ShowDigit(numPlate1, text[0]);
    if (numPlate2 && text.size() >= 2) ShowDigit(numPlate2, text[1]);
    if (auto* r = KitRenderer(face)) {
        // The face is tinted first and its material then handed to the hand and palm, so the skin
        // matches.
        r->material()->color = playerData->Skin();
        for (auto* part : {hand, palm})
            if (auto* pr = KitRenderer(part)) pr->SetSharedMaterial(r->sharedMaterialPtr());
    }
    // Height varies around the scale the actor was created with.
    const float s = Tuning()->playerScale;
    engine::Vector3 scale = transform()->localScale();
    // Computed from the recorded base scale rather than the current one, so changing players does
    // not add up. With both scales at 1.0, short gives 0.95 and long 1.05.
    switch (playerData->Height) {
        case PlayerHeight::Short:
            scale.y = s - baseScaleY_ / 20.0f;
            break;
        case PlayerHeight::Long:
            scale.y = s + baseScaleY_ / 20.0f;
            break;
        default:
            scale.y = s;
            break;
    }
    transform()->SetLocalScale(scale);
    // At most one beard is shown; a type outside the list, such as -1, hides them all.
    for (size_t i = 0; i < beards.size(); ++i)
        if (beards[i]) beards[i]->SetActive(static_cast<int>(i) == playerData->BeardType);
}

}  // namespace cricket
