#pragma once
// What the websocket client asks of the device bridge and the game-server HTTP layer: the URL
// token, the user-active id and mode of the presence reports, the reports it hands over while
// the socket is closed, and the HTTP requests that enter through the network controller.
#include <cstdint>
#include <string>

#include "game/events/NetworkEvents.h"

namespace cricket {

class INativeWrapper {
public:
    virtual ~INativeWrapper() = default;

    // The opaque URL token of the device library (never logged).
    virtual std::string getLatestTokenID() = 0;
    // The opaque contest score token for the game id, the match id and the score.
    virtual std::string GetContestScoreToken(const std::string& gameId, int64_t matchId,
                                             int score) = 0;
    // The user-active id of the device login (empty until known).
    virtual std::string GetUserActiveId() = 0;
    // The current game mode text of the presence reports (empty until a mode is set).
    virtual std::string GetCurrentModeName() = 0;

    // Presence and level over HTTP, while the socket is closed.
    virtual void OnApplicationFocus(bool focus) = 0;
    virtual void UpdateLevel(int xp) = 0;
    virtual void OnGameModeChanged(int gameMode) = 0;

    // Logins.
    virtual void onMultiplayerRequest() = 0;
    virtual void OnFaceboookLogin(bool loggedIn) = 0;

    // Contest and search requests.
    virtual void OnSearchUser(const std::string& userId,
                              GameEvents::NetworkEvents::SearchMode searchMode) = 0;
    virtual void OnSubmitUserContactDetailsEvent(
        const std::string& rewardAmount, const std::string& emailId, const std::string& phoneNumber,
        const std::string& type, const std::string& rewarddate, const std::string& userID,
        const std::string& contestID) = 0;
    virtual void onGetContestLeaderboards(const std::string& userId,
                                          const std::string& contestId) = 0;
    virtual void OnRequestForMatchPredictionFixtures() = 0;
    virtual void OnRequestForContestDetails() = 0;
    virtual void OnRequestForContestRewards(const std::string& contestId) = 0;
};

}  // namespace cricket
