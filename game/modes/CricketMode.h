#pragma once
// The mode of every cricket match: builds the match scene in nine steps, starts or resumes the
// innings engine, turns match events into the player's statistics and records the match's end.
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/base/EventSubscriptions.h"
#include "game/events/FieldEvents.h"
#include "game/events/InMatchEvents.h"
#include "game/events/ProfileEvents.h"
#include "game/events/SettingsEvent.h"
#include "game/modes/BaseGameMode.h"

namespace engine {
class AnimatorController;
class GameObject;
class ObjectTemplate;
class Transform;
}  // namespace engine

namespace cricket {
class BallData;
class StadiumGenerator;
}  // namespace cricket

namespace cricket::GameLogic {

class CricketMode : public BaseGameMode {
public:
    static constexpr int kLoadingSteps = 9;
    static constexpr const char* kCommonBundle = "CommonResources";
    static constexpr const char* kPlayerBundle = "PlayerModel";
    static constexpr const char* kStatesBundle = "GameModeStateControllers";
    static constexpr const char* kUIBundle = "uiprefabs";
    static constexpr const char* kUITemplate = "UI Prefabs/InGameUI";
    static constexpr const char* kBallTemplate = "pfBall";

    CricketMode();
    ~CricketMode() override;

    void Initialize(GameMode mode) override;
    void RegisterEvents() override;
    void UnRegisterEvents() override;
    void Release() override;
    bool OnLoading(int index) override;
    int GetLoadingMaxIndex() override { return kLoadingSteps; }

    virtual void OnSettingsListener(GameEvents::GameSettingsEvent::Pairs& keyPairs);
    // The mode's saved match; one that cannot be restored is moved aside under the key with
    // "-corrupt" added (with an error line) and nothing is returned.
    std::string ReadSavedMatch() const;
    virtual void RaiseSessionManagerInitEvent();
    virtual void OnCreateBall();
    virtual void InitializePlayers();
    virtual void CreateGround();
    virtual void OnMatchComplete(GameEvents::InGameEvents::MatchCompletedEvent& eventData);
    virtual void OnExpDataReceived(int experience);
    virtual void RaiseMatchCompleteEvents(GameEvents::InGameEvents::MatchCompletedEvent& eventData);

    // Fifties and centuries of the user's batsmen; subscribed by the quick-play family only.
    void RaiseCenturyEvents(GameEvents::InGameEvents::BatsmanCelebration& e);

    std::string gameStateController = "States/GameStatesController";
    std::string batsmanController, fielderController, umpireController;
    std::string playerTemplatePath, umpireTemplatePath;

    engine::Transform* worldRoot = nullptr;
    std::shared_ptr<BallData> ballData;
    bool isUserBatting = false;
    std::shared_ptr<GameEvents::UserProfileEvent> profileEvent;
    std::shared_ptr<GameEvents::UserProfileGameModeEvent> profileEventModeSpecific;
    uint8_t teamA = 0, teamB = 0, oversPerMatch = 0;
    std::shared_ptr<engine::AnimatorController> animationController;
    std::shared_ptr<engine::ObjectTemplate> playerTemplate, umpireTemplate;
    std::unique_ptr<StadiumGenerator> stadiumGenerator;

protected:
    // Copies a template under `parent` with a name and a uniform local scale; null without a
    // template.
    static engine::GameObject* CreateFromTemplate(const std::shared_ptr<engine::ObjectTemplate>& t,
                                                  const std::string& name,
                                                  engine::Transform* parent, float scale);
    static std::shared_ptr<engine::ObjectTemplate> LoadTemplate(const std::string& bundle,
                                                                const std::string& path);
    // Makes the ball from `templatePath` (inside the common bundle) and announces it.
    void CreateBall(const std::string& templatePath);
    // Hands a new controller of the named class to the game manager; unknown names are skipped.
    static void AddSceneController(const char* className);
    // Adds `value` to one of the player's statistics; held back while statistics are held.
    void AddStat(UserStats key, int value);
    // A mode that saves its match after each over resumes a match cut off mid-over from that
    // over's start: the statistics of the balls since the last save are held and credited with
    // the next save (one preferences transaction), so a replayed ball is counted once. Set by
    // such a mode at every scene load; what a match left held then is dropped.
    void HoldStatsUntilSaved();
    void CreditHeldStats();

private:
    void CreateWorld();
    void ReadSettings();
    void CreateUI();
    void CreateStumps();
    void CreateCameras();
    void CreateStateMachine();
    void CreateTemplateUnderWorld(const char* path, const char* name);

    void OnBallCompleted(GameEvents::InGameEvents::BallCompleted& e);
    void OnProcessBallData(GameEvents::InGameEvents::ProcessBallDataEvent& e);
    void OnTeamSessionStarted(GameEvents::InGameEvents::OnTeamSessionStartedEvent& e);
    void OnBallCrossedBoundary(GameEvents::Ball::BallCrossedBoundary& e);
    void OnHattrick(GameEvents::InGameEvents::HattrickEvent& e);
    EventSubscriptions subscriptions_;
    bool holdStats_ = false;
    std::vector<std::pair<UserStats, int>> heldStats_;
};

}  // namespace cricket::GameLogic
