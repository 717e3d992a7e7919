#pragma once
// The rooms of real-time matches: stake, reward, overs, the level that opens the room and the
// experience factor, by room index, from the asset "CommonResources/LobbyInfo". An index outside
// the table, or no table, answers the fallback values.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "game/events/NetworkEvents.h"

namespace cricket {

class LobbyRoomInfo {
public:
    static constexpr const char* kBundle = "CommonResources";
    static constexpr const char* kPath = "CommonResources/LobbyInfo";

    struct RoomData {
        int betAmount = 10;
        int rewardAmount = 20;
        int overs = 1;
        int minimumLevel = 1;
        float xpMultiplayer = 10.0f;
        LobbyRoomData ToEventData() const {
            return {betAmount, rewardAmount, overs, minimumLevel, xpMultiplayer};
        }
    };

    // Null (logged) when the asset is missing or not a table of rooms; a room with a bad
    // member is left out with a log line.
    static std::shared_ptr<LobbyRoomInfo> Load();
    static std::shared_ptr<LobbyRoomInfo> FromJson(const nlohmann::json& j,
                                                   const std::string& from);

    int GetBetAmount(int roomId) const;
    int GetRewardAmount(int roomId) const;
    int GetOvers(int roomId) const;
    float GetXPMultiplayer(int roomId) const;
    const RoomData* Room(int roomId) const;

    std::vector<RoomData> roomsData;
};

// The accessors over a table that may be missing.
int GetBetAmount(const LobbyRoomInfo* info, int roomId);
int GetRewardAmount(const LobbyRoomInfo* info, int roomId);
int GetOvers(const LobbyRoomInfo* info, int roomId);
float GetXPMultiplayer(const LobbyRoomInfo* info, int roomId);

}  // namespace cricket
