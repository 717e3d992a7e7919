#pragma once
// Cards that list screens fill from their data: a multiplayer room (overs, prize, entry fee,
// players online) and a challenge series' countdown.
#include <ctime>
#include <functional>
#include <optional>
#include <string>

#include "engine/ui/UIBehaviour.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace cricket {

namespace Presentation {

class RoomInfo : public engine::UIBehaviour {
public:
    void ReadFields(const nlohmann::json& f) override;
    void Start() override;
    void SetRoomInfo(int bet, int reward, int overs);
    void SetPlayerOnline(int count);

    int betAmount = 100;
    int rewardAmount = 200;
    int overs = 3;
    int level = 1;
    engine::Button* playBtn = nullptr;
};

}  // namespace Presentation

class DateCountDown : public engine::UIBehaviour {
public:
    struct State {
        std::string text;
        bool interactable = false;
    };
    // What the card shows at local time t for a series from start to end (seconds).
    static State StateAt(std::time_t t, std::time_t start, std::time_t end);
    // "YYYY-MM-DD HH:MM:SS" (or with 'T'; seconds optional) as local time; none when malformed.
    static std::optional<std::time_t> ParseLocal(const std::string& text);
    // As ParseLocal, and a time of day alone ("HH:MM:SS", "HH:MM") as that time on the local
    // day of `now`: a series dated so runs every day.
    static std::optional<std::time_t> ParseLocalOn(const std::string& text, std::time_t now);
    // Whether the text is a time of day alone (a series that runs every day).
    static bool IsTimeOfDay(const std::string& text);
    // The device clock; tests put a clock of their own here.
    static std::function<std::time_t()>& Clock();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void SetData(const std::string& startText, const std::string& endText);
    void CalculateDateDiff();

    engine::Text* daysCountDown = nullptr;
    engine::Button* seriesButton = nullptr;
    std::time_t startingDate = 0;
    std::time_t endingDate = 0;

private:
    // Texts of a daily series, dated afresh on the day of each refresh; empty otherwise.
    std::string dailyStart_, dailyEnd_;
};

}  // namespace cricket
