// The device bridge as the online client reaches it. The HTTP layer's requests are answered
// by the device bridge once it offers them; until then they are logged and dropped.
#include "engine/log/Debug.h"
#include "game/online/NativeWrapper.h"
#include "game/online/NetworkController.h"

namespace cricket {

namespace {

class NativeWrapperBridge : public INativeWrapper {
public:
    std::string getLatestTokenID() override { return {}; }
    std::string GetContestScoreToken(const std::string&, int64_t, int) override { return {}; }
    std::string GetUserActiveId() override { return {}; }
    std::string GetCurrentModeName() override { return {}; }
    void OnApplicationFocus(bool) override {}
    void UpdateLevel(int) override { Unavailable("level report"); }
    void OnGameModeChanged(int) override {}
    void onMultiplayerRequest() override {}
    void OnFaceboookLogin(bool) override { Unavailable("social login"); }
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
