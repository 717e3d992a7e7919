// The device bridge as the online client reaches it. The contest and search requests are not
// built yet: they are logged and dropped.
#include "engine/log/Debug.h"
#include "game/core/base/MatchConsts.h"
#include "game/online/NativeWrapper.h"
#include "game/online/NetworkController.h"

namespace cricket {

namespace {

class NativeWrapperBridge : public INativeWrapper {
public:
    std::string getLatestTokenID() override { return W().getLatestTokenID(); }
    std::string GetContestScoreToken(const std::string& gameId, int64_t matchId,
                                     int score) override {
        return W().GenerateEncryptedScore(gameId, std::to_string(matchId), score);
    }
    std::string GetUserActiveId() override { return W().userActiveId(); }
    std::string GetCurrentModeName() override { return W().currentGameMode(); }
    void OnApplicationFocus(bool focus) override { W().onApplicationFocus(focus); }
    void UpdateLevel(int xp) override { W().UpdateUserXp(xp); }
    void OnGameModeChanged(int gameMode) override {
        W().OnGameModeChanged(FromInt<GameMode>(gameMode).value_or(GameMode::None));
    }
    // A multiplayer mode was chosen: the device login runs again when it failed.
    void onMultiplayerRequest() override {
        if (W().loginStatus() == HttpLoginStatus::LoggedOut) W().RequestHttpLogin();
    }
    void OnFaceboookLogin(bool loggedIn) override { W().OnFacebookLogin(loggedIn); }
    void OnSearchUser(const std::string&, GameEvents::NetworkEvents::SearchMode) override {
        Unavailable("user search");
    }
    void OnSubmitUserContactDetailsEvent(const std::string&, const std::string&, const std::string&,
                                         const std::string&, const std::string&, const std::string&,
                                         const std::string&) override {
        Unavailable("prize claim");
    }
    void onGetContestLeaderboards(const std::string&, const std::string&) override {
        Unavailable("contest leaderboards");
    }
    void OnRequestForMatchPredictionFixtures() override { Unavailable("prediction fixtures"); }
    void OnRequestForContestDetails() override { Unavailable("contest details"); }
    void OnRequestForContestRewards(const std::string&) override { Unavailable("contest rewards"); }

private:
    static NativeWrapper& W() { return NativeWrapper::Instance(); }
    static void Unavailable(const char* what) {
        engine::Debug::LogWarning(std::string("NativeWrapper : no ") + what +
                                  " request on this build");
    }
};

}  // namespace

std::shared_ptr<INativeWrapper> MakeNativeWrapperBridge() {
    return std::make_shared<NativeWrapperBridge>();
}

}  // namespace cricket
