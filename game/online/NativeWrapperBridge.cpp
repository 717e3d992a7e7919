// The device bridge as the online client reaches it.
#include "game/base/MatchConsts.h"
#include "game/online/NativeWrapper.h"
#include "game/online/NetworkController.h"

namespace cricket {

namespace {

// Stateless forwarder: each override fetches the shared NativeWrapper through W() and passes its
// arguments on. The client talks to the INativeWrapper interface, so another implementation can
// take this one's place without touching the client.
class NativeWrapperBridge : public INativeWrapper {
public:
    std::string getLatestTokenID() override { return W().getLatestTokenID(); }
    std::string GetContestScoreToken(const std::string& gameId, int64_t matchId,
                                     int score) override {
        // The wrapper takes the match id as decimal text, so 57 goes in as "57"; the score stays a
        // number.
        return W().GenerateEncryptedScore(gameId, std::to_string(matchId), score);
    }
    std::string GetUserActiveId() override { return W().userActiveId(); }
    std::string GetCurrentModeName() override { return W().currentGameMode(); }
    void OnApplicationFocus(bool focus) override { W().onApplicationFocus(focus); }
    void UpdateLevel(int xp) override { W().UpdateUserXp(xp); }
    void OnGameModeChanged(int gameMode) override {
        // Settings events carry the mode as a plain int. A number that FromInt cannot map falls
        // back to GameMode::None, so the wrapper is not handed an enum value that does not exist.
        W().OnGameModeChanged(FromInt<GameMode>(gameMode).value_or(GameMode::None));
    }
    // A multiplayer mode was chosen: the device login runs again when it failed.
    void onMultiplayerRequest() override {
        // In any other login status the call does nothing. That matters because NetworkController
        // may call this several times for one settings event.
        if (W().loginStatus() == HttpLoginStatus::LoggedOut) W().RequestHttpLogin();
    }
    void OnFaceboookLogin(bool loggedIn) override { W().OnFacebookLogin(loggedIn); }
    void OnSearchUser(const std::string& userIds,
                      GameEvents::NetworkEvents::SearchMode mode) override {
        W().OnSearchUser(userIds, mode);
    }
    void OnSubmitUserContactDetailsEvent(const std::string& rewardAmount,
                                         const std::string& emailId, const std::string& phoneNumber,
                                         const std::string& type, const std::string& rewarddate,
                                         const std::string& userID,
                                         const std::string& contestID) override {
        W().OnSubmitUserContactDetailsEvent(rewardAmount, emailId, phoneNumber, type, rewarddate,
                                            userID, contestID);
    }
    void onGetContestLeaderboards(const std::string& userId,
                                  const std::string& contestId) override {
        W().OnGetContestLeaderboards(userId, contestId);
    }
    void OnRequestForMatchPredictionFixtures() override {
        W().OnRequestForMatchPredictionFixtures();
    }
    void OnRequestForContestDetails() override { W().OnRequestForContestDetails(); }
    void OnRequestForContestRewards(const std::string& contestId) override {
        W().OnRequestForContestRewards(contestId);
    }

private:
    // Returned by reference and not stored, so the bridge has no lifetime tie to the wrapper.
    static NativeWrapper& W() { return NativeWrapper::Instance(); }
};

}  // namespace

std::shared_ptr<INativeWrapper> MakeNativeWrapperBridge() {
    // The class is local to this translation unit, so this function is how other code gets one.
    // The caller must hold the pointer as long as a client uses the bridge, since NetworkManager
    // takes it by plain reference.
    return std::make_shared<NativeWrapperBridge>();
}

}  // namespace cricket
