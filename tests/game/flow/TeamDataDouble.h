/*
 * Answers team and player queries on the event bus from two sides held in memory, so innings code
 * can run without real team data. The constructor fills the sides under keys 1 and 2 and then
 * registers listeners that reply through the callback carried by each query. Several listeners
 * capture the object itself, so it must stay alive for as long as queries can still be raised.
 */
#pragma once
// Two fictional elevens answered to the innings engine's team and player queries.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/base/EventManager.h"
#include "game/content/PlayerData.h"
#include "game/content/TeamData.h"
#include "game/events/DataQueryEvents.h"

namespace cricket::flowtest {

using namespace GameEvents::Data::TeamInfo;

// The token is the key the listener is registered under; callers pass their own address.
template <class E, class F>
inline void Listen(const void* token, F&& f) {
    EventManager::Instance().AddListener<E>(
        EventManager::EventDelegate<E>::Bind(token, std::forward<F>(f)));
}

// Two fictional elevens answered to the innings engine's team queries.
class TeamDataDouble {
public:
    TeamDataDouble() {
        const char* first[] = {"Arlo Penwick", "Brann Oskey", "Cato Reldin", "Dario Vesk",
                               "Edric Lomm",   "Faro Quint",  "Gil Tarrow",  "Hob Menzel",
                               "Ivo Carrick",  "Jory Fane",   "Kael Brisk"};
        const char* second[] = {"Lorn Ashby", "Mace Dunley",  "Nib Harrow", "Olan Pike",
                                "Pell Voss",  "Quill Ardent", "Ros Vantry", "Saul Grebe",
                                "Tam Orrick", "Ulf Sarn",     "Vane Corby"};
        // Gives IDs 101 to 111 and 201 to 211, so an ID shows both side and batting position.
        for (int i = 0; i < 11; ++i) {
            teams[1].push_back(Make(101 + i, first[i], i));
            teams[2].push_back(Make(201 + i, second[i], i));
        }
        Listen<GetTeamPlayersData>(this, [this](GetTeamPlayersData& e) {
            if (!e.callBack) return;
            // A copy, so a receiver can reorder the list without changing the side, though the
            // players in it are shared. The pointer is good only during the callback.
            auto list = teams[e.teamIndex];
            e.callBack(&list);
        });
        Listen<GetTeamPlayerIDs>(this, [this](GetTeamPlayerIDs& e) {
            if (!e.callBack) return;
            std::vector<int> ids;
            for (auto& p : teams[e.teamIndex]) ids.push_back(p->ID);
            e.callBack(&ids);
        });
        Listen<GetTeamName>(this, [](GetTeamName& e) {
            if (e.callBack) e.callBack(e.teamIndex == 1 ? "Harbour Gulls" : "Northgate Owls");
        });
        Listen<GetTeamShortName>(this, [](GetTeamShortName& e) {
            if (e.callBack) e.callBack(e.teamIndex == 1 ? "HGU" : "NOW");
        });
        Listen<GetTeamJerseyData>(this, [](GetTeamJerseyData& e) {
            if (e.callBack) e.callBack(std::make_shared<TeamJerseyData>());
        });
        Listen<GetFlagData>(this, [](GetFlagData& e) {
            if (e.callBack) e.callBack(std::make_shared<TeamFlagData>());
        });
        Listen<GameEvents::Data::PlayerInfo::GetPlayerData>(
            this, [this](GameEvents::Data::PlayerInfo::GetPlayerData& e) {
                if (!e.callBack) return;
                GameEvents::Data::PlayerDataList list;
                // The answer follows the order of the requested IDs, and an unknown ID is left
                // out.
                for (int id : e.playerIds)
                    for (auto& [t, ps] : teams)
                        for (auto& p : ps)
                            if (p->ID == id) list.push_back(p);
                e.callBack(&list);
            });
    }
    std::map<int, std::vector<std::shared_ptr<PlayerData>>> teams;

private:
    static std::shared_ptr<PlayerData> Make(int id, const char* name, int order) {
        auto p = std::make_shared<PlayerData>();
        p->ID = id;
        p->PlayerName = name;
        // Order 4 keeps wicket, 7 to 10 are bowlers and the rest are batsmen.
        p->Type = order == 4   ? PlayerType::WicketKeeper
                  : order >= 7 ? PlayerType::Bowler
                               : PlayerType::Batsman;
        // Order 6 is a batsman who also bowls: even orders bowl off spin and odd ones pace.
        p->Bowling = order >= 6
                         ? (order % 2 ? BowlingStyle::RightArmPace : BowlingStyle::RightArmOffSpin)
                         : BowlingStyle::None;
        // Falls from 80 for the opener to 80 - 10 * 5 = 30 for the last man.
        p->BattingRating = 80.0f - static_cast<float>(order) * 5.0f;
        return p;
    }
};

}  // namespace cricket::flowtest
