// Energy on a fake game clock: whole periods, the cap, the period start and its stored text.
#include <gtest/gtest.h>

#include "EconomyFixture.h"
#include "game/content/EnergyManager.h"
#include "game/content/TimeUtils.h"

namespace cricket::economytest {
namespace {

constexpr int64_t kNow = 1798761600;  // 2027-01-01 00:00:00 UTC

class Energy : public Launches {
protected:
    void SetUp() override {
        Launches::SetUp();
        Launch(false);
        auto g = Globals::Instance();
        ASSERT_NE(g, nullptr);
        g->energyLimit = 10;
        g->energyRegenTime = 30.0f;
        EnergyManager::SetClock([this]() -> std::optional<double> { return clock; });
    }
    void StartedMinutesAgo(double minutes) {
        SaveManager::SetString(EnergyManager::kTimeStampKey,
                               EnergyManager::FormatTimeStamp(kNow - int64_t(minutes * 60)));
    }
    std::optional<double> clock = double(kNow);
};

TEST_F(Energy, RegeneratesWholePeriodsUpToTheLimit) {
    struct Case {
        double minutesAgo;
        int start, expected;
        bool periodRestarts;
    };
    const Case cases[] = {
        {95, 4, 7, true},             // three periods, the extra five minutes are lost
        {30, 4, 4, false},            // exactly one period is not yet enough
        {30 + 1.0 / 60, 4, 5, true},  // one second more is
        {120, 9, 10, true},           // four periods, capped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.minutesAgo);
        StartedMinutesAgo(c.minutesAgo);
        EnergyManager m(c.start);
        EXPECT_EQ(m.remainingEnergy(), c.expected);
        EXPECT_EQ(m.periodStart() == kNow, c.periodRestarts);
        if (c.periodRestarts) {
            EXPECT_EQ(SaveManager::GetString(EnergyManager::kTimeStampKey, ""),
                      "01/01/2027 00:00:00");
        }
    }
}

TEST_F(Energy, TimeStampTextRoundTripsAndOnlyItsOwnFormatIsRead) {
    EXPECT_EQ(EnergyManager::FormatTimeStamp(1797748329), "12/20/2026 06:32:09");
    EXPECT_EQ(EnergyManager::ParseTimeStamp("12/20/2026 06:32:09"), 1797748329);
    EXPECT_EQ(EnergyManager::FormatTimeStamp(1797748329.25), "12/20/2026 06:32:09.250");
    EXPECT_EQ(EnergyManager::ParseTimeStamp("12/20/2026 06:32:09.250"), 1797748329.25);
    EXPECT_EQ(EnergyManager::FormatTimeStamp(-62135596800.0), "01/01/0001 00:00:00");
    for (const char* bad : {"20/12/2026 06:32:09", "12/20/2026 6:32:09", "2026-12-20 06:32:09",
                            "12/20/2026 06:32:09 PM", "02/30/2026 00:00:00", "garbage",
                            "12/20/2026 06:32:09.25", "12/20/2026 06:32:09,250"})
        EXPECT_FALSE(EnergyManager::ParseTimeStamp(bad).has_value()) << bad;
}

// A period starts at the clock's time with its fraction, in memory and in the stored text, so a
// period measured across a restart is as long as one measured in one run.
TEST_F(Energy, ThePeriodStartKeepsTheClocksFractionAcrossARestart) {
    StartedMinutesAgo(95);
    clock = kNow + 0.75;
    EnergyManager m(4);
    ASSERT_EQ(m.remainingEnergy(), 7);
    EXPECT_EQ(m.periodStart(), kNow + 0.75);
    EXPECT_EQ(SaveManager::GetString(EnergyManager::kTimeStampKey, ""), "01/01/2027 00:00:00.750");
    clock = kNow + 1800.5;  // a quarter of a second short of a whole period
    m.CheckForEnergyRegen();
    EXPECT_EQ(m.remainingEnergy(), 7);
    EnergyManager restarted(7);
    EXPECT_EQ(restarted.periodStart(), kNow + 0.75);
    EXPECT_EQ(restarted.remainingEnergy(), 7);
    clock = kNow + 1800.8;
    restarted.CheckForEnergyRegen();
    EXPECT_EQ(restarted.remainingEnergy(), 8);
}

TEST_F(Energy, MissingTimeStampRefillsButAForeignOneStartsThePeriodNow) {
    EnergyManager fresh(2);
    EXPECT_EQ(fresh.remainingEnergy(), 10);

    SaveManager::SetString(EnergyManager::kTimeStampKey, "20.12.2026 06:32:09");
    EnergyManager foreign(2);
    EXPECT_EQ(foreign.remainingEnergy(), 2);
    EXPECT_EQ(foreign.periodStart(), kNow);
    EXPECT_EQ(SaveManager::GetString(EnergyManager::kTimeStampKey, ""), "01/01/2027 00:00:00");
}

TEST_F(Energy, ConsumingAtFullStartsAStoredPeriod) {
    StartedMinutesAgo(5);
    EnergyManager m(10);
    clock = double(kNow + 600);
    m.ConsumeEnergy(1);
    EXPECT_EQ(m.remainingEnergy(), 9);
    EXPECT_EQ(m.periodStart(), kNow + 600);
    EXPECT_EQ(SaveManager::GetString(EnergyManager::kTimeStampKey, ""), "01/01/2027 00:10:00");
    clock = double(kNow + 900);
    m.ConsumeEnergy(1);  // not at full: the period stays
    EXPECT_EQ(m.periodStart(), kNow + 600);
}

TEST_F(Energy, RefusedConsumptionReportsNothingAndZeroStillReports) {
    StartedMinutesAgo(5);
    EnergyManager m(2);
    struct Reports {
        int count = 0;
        void On(GameEvents::UserProfileEvent&) { ++count; }
    } reports;
    EventManager::Instance().AddListener(&reports, &Reports::On);
    m.ConsumeEnergy(3);
    EXPECT_EQ(reports.count, 0);
    EXPECT_EQ(m.remainingEnergy(), 2);
    m.ConsumeEnergy(0);
    EXPECT_EQ(reports.count, 1);
    EventManager::Instance().RemoveListener(&reports, &Reports::On);
}

TEST_F(Energy, NoClockNoPeriodAndABackwardClockRestartsThePeriod) {
    StartedMinutesAgo(95);
    clock.reset();
    EnergyManager m(4);
    EXPECT_EQ(m.remainingEnergy(), 4);
    clock = double(kNow - 7200);  // the clock went back behind the period start
    m.CheckForEnergyRegen();
    EXPECT_EQ(m.remainingEnergy(), 4);
    EXPECT_EQ(m.periodStart(), kNow - 7200);
    clock = double(kNow - 7200 + 31 * 60);
    m.CheckForEnergyRegen();
    EXPECT_EQ(m.remainingEnergy(), 5);
}

TEST_F(Energy, UntilTheGameClockHasATimeEnergyFollowsTheDeviceClock) {
    EnergyManager::SetClock({});
    TimeUtils* t = TimeUtils::Instance();
    ASSERT_FALSE(t->isTimeReceived) << "no time endpoint answered";
    const int64_t device = TimeUtils::DeviceUtcSeconds();
    EnergyManager fresh(0);  // a new profile: no period stored yet
    EXPECT_EQ(fresh.remainingEnergy(), 10) << "the first launch's full energy";
    EXPECT_NEAR(static_cast<double>(fresh.periodStart()), static_cast<double>(device), 5.0);
    fresh.ConsumeEnergy(1);
    EXPECT_EQ(fresh.remainingEnergy(), 9);

    // Once the clock has a time, it is the one energy follows.
    t->ApplyTime(static_cast<double>(fresh.periodStart() + 31 * 60));
    fresh.CheckForEnergyRegen();
    EXPECT_EQ(fresh.remainingEnergy(), 10);
}

TEST_F(Energy, ZeroPeriodMeansNoRegenerationWithAWarning) {
    Globals::Instance()->energyRegenTime = 0.0f;
    StartedMinutesAgo(95);
    engine::LogCapture log;
    EnergyManager m(3);
    m.CheckForEnergyRegen();
    EXPECT_EQ(m.remainingEnergy(), 3);
    EXPECT_EQ(log.Count("energyRegenTime is not above 0"), 1);
}

TEST_F(Energy, ChecksOncePerRealSecondWhileBelowTheLimit) {
    StartedMinutesAgo(29);
    EnergyManager m(4);
    clock = double(kNow + 61);
    for (int i = 0; i < 59; ++i) {
        engine::Time::unscaledDeltaTime = 1.0f / 60.0f;
        m.Update();
    }
    EXPECT_EQ(m.remainingEnergy(), 4);  // the second is not up yet
    m.Update();
    m.Update();
    EXPECT_EQ(m.remainingEnergy(), 5);
}

}  // namespace
}  // namespace cricket::economytest
