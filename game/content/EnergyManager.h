#pragma once
// The player's energy: spent to play, regenerated in whole periods measured on the game
// clock, capped at the limit, and reported to the profile as the Energy statistic after every
// change.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cricket {

namespace GameEvents {
class UserProfileEvent;
}

class EnergyManager {
public:
    static constexpr const char* kTimeStampKey = "EnergyTimeStamp";
    // The earliest date, 0001-01-01 00:00:00, in seconds since 1970.
    static constexpr int64_t kEarliest = -62135596800;
    static constexpr int64_t kYear2000 = 946684800;

    // The game clock's current time in seconds since 1970 (the device's UTC clock while the
    // game clock has none).
    using Clock = std::function<std::optional<double>()>;
    // Replaces the game clock (tests); an empty clock restores it.
    static void SetClock(Clock clock);
    static std::optional<double> Now();

    explicit EnergyManager(int energyLeft);

    void Update();
    void AddEnergy(int amount);
    void ConsumeEnergy(int amount);
    double TimeSinceLastRegen() const;
    double GetTimeToRegen() const;
    void LoadTimeStampFromPrefs();
    void SaveCurrentTimeStamp();
    void CheckForEnergyRegen();

    int remainingEnergy() const { return remainingEnergy_; }
    // Seconds since 1970, with the fraction of the clock's time it was taken at.
    double periodStart() const { return energyRegenTimeStamp_; }

    // "MM/dd/yyyy HH:mm:ss", then ".fff" when the time has milliseconds, and its exact reverse.
    static std::string FormatTimeStamp(double seconds);
    static std::optional<double> ParseTimeStamp(const std::string& text);

private:
    static int Limit();
    static float RegenMinutes();
    void Report();
    // The clock's time as a period start, once the clock has one.
    bool StartPeriodNow();

    double energyRegenTimeStamp_ = static_cast<double>(kEarliest);
    int remainingEnergy_ = 0;
    std::shared_ptr<GameEvents::UserProfileEvent> profileEvent_;
    float secondTimer_ = 0.0f;
    // The stored text could not be read: the period starts when the clock is first known.
    bool startPending_ = false;
    bool warnedNoRegen_ = false;
};

}  // namespace cricket
