/*
 * Reads the room table from a JSON asset and answers per-room values by index. Each entry is
 * checked as a whole when it is read, so the accessors only have to deal with an index out of
 * range or a table that is absent. The member accessors go through Room for the range check, and
 * the free functions add the null-table case with the same fallback values.
 */
#include "game/content/LobbyRoomInfo.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace cricket {

std::shared_ptr<LobbyRoomInfo> LobbyRoomInfo::Load() {
    auto asset = engine::Assets::Load<engine::JsonAsset>(kBundle, kPath);
    if (!asset) {
        engine::Debug::LogWarning(std::string("LobbyRoomInfo: ") + kPath + " is missing");
        return nullptr;
    }
    return FromJson(asset->json, kPath);
}

std::shared_ptr<LobbyRoomInfo> LobbyRoomInfo::FromJson(const nlohmann::json& j,
                                                       const std::string& from) {
    // `find` is called only on an object; for anything else the end iterator stands in and the
    // test below rejects it before looking at the iterator.
    const auto rooms = j.is_object() ? j.find("roomsData") : j.end();
    if (!j.is_object() || rooms == j.end() || !rooms->is_array()) {
        engine::Debug::LogWarning("LobbyRoomInfo: " + from + " holds no \"roomsData\" array");
        return nullptr;
    }
    auto info = std::make_shared<LobbyRoomInfo>();
    for (size_t i = 0; i < rooms->size(); ++i) {
        // Declared inside the loop so each room starts from the member defaults and no value
        // carries over from the entry before.
        RoomData room;
        const auto& r = (*rooms)[i];
        bool ok = r.is_object();
        if (ok) {
            engine::FieldReader f(r);
            f("betAmount", room.betAmount)("rewardAmount", room.rewardAmount)("overs", room.overs)(
                "minimumLevel", room.minimumLevel)("xpMultiplayer", room.xpMultiplayer);
            // One failed read or range check rejects the entire room. Overs of 1 and 50 both pass,
            // 0 and 51 do not; zero stakes, rewards and experience factors are accepted.
            ok = f.ok() && room.betAmount >= 0 && room.rewardAmount >= 0 && room.overs >= 1 &&
                 room.overs <= 50 && room.minimumLevel >= 1 && std::isfinite(room.xpMultiplayer) &&
                 room.xpMultiplayer >= 0;
        }
        if (!ok) {
            // Left out, so the rooms after it keep their indices one lower: the whole table's
            // numbering is the asset's, and a bad entry is a data fault to mend there.
            engine::Debug::LogWarning("LobbyRoomInfo: room " + std::to_string(i) + " of " + from +
                                      " is not a valid room; left out");
            continue;
        }
        info->roomsData.push_back(room);
    }
    return info;
}

// The negative test must precede the cast, which would turn -1 into a huge index. The pointer
// leads into `roomsData`, so it is valid only while that vector is unchanged.
const LobbyRoomInfo::RoomData* LobbyRoomInfo::Room(int roomId) const {
    if (roomId < 0 || roomId >= static_cast<int>(roomsData.size())) return nullptr;
    return &roomsData[static_cast<size_t>(roomId)];
}

int LobbyRoomInfo::GetBetAmount(int roomId) const {
    const auto* r = Room(roomId);
    return r ? r->betAmount : 0;
}
// The fallbacks here differ from the RoomData defaults: an unknown room answers reward 10, 3 overs
// and factor 1, while a fresh RoomData holds 20, 1 and 10.
int LobbyRoomInfo::GetRewardAmount(int roomId) const {
    const auto* r = Room(roomId);
    return r ? r->rewardAmount : 10;
}
int LobbyRoomInfo::GetOvers(int roomId) const {
    const auto* r = Room(roomId);
    return r ? r->overs : 3;
}
float LobbyRoomInfo::GetXPMultiplayer(int roomId) const {
    const auto* r = Room(roomId);
    return r ? r->xpMultiplayer : 1.0f;
}

// These repeat the member fallbacks by hand, so a changed fallback has to be changed in both
// places.
int GetBetAmount(const LobbyRoomInfo* info, int roomId) {
    return info ? info->GetBetAmount(roomId) : 0;
}
int GetRewardAmount(const LobbyRoomInfo* info, int roomId) {
    return info ? info->GetRewardAmount(roomId) : 10;
}
int GetOvers(const LobbyRoomInfo* info, int roomId) { return info ? info->GetOvers(roomId) : 3; }
float GetXPMultiplayer(const LobbyRoomInfo* info, int roomId) {
    return info ? info->GetXPMultiplayer(roomId) : 1.0f;
}

}  // namespace cricket
