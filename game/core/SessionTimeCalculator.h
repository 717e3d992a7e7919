#pragma once
// Reports each active period (focus gained to focus lost) to the statistics server, in
// production builds on devices that hold a device token.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/routine/Routine.h"
#include "game/core/SingleTon.h"

namespace cricket {

struct SessionTimeStamp {
    int64_t activeTime = 0;
    int64_t inactiveTime = 0;
    std::string networkName;
    std::string userDeviceId;
    std::string ToJson() const;
};

class SessionTimeCalculator : public SingleTon<SessionTimeCalculator> {
public:
    static constexpr const char* kReportPath = "/GSGameServer/user/userActive/inactiveTime/";
    // Built-in resource holding the statistics server's base address.
    static constexpr const char* kServerSetting = "CommonResources/StatisticsServer";

    std::string deviceToken;
    int64_t startTime = 0;
    int64_t endTime = 0;
    bool shouldSendLog = false;
    std::string timeUrl;

    void SetBuildType(bool isProductionBuild) { shouldSendLog = isProductionBuild; }
    void Awake() override;
    void Start() override;
    void OnApplicationFocus(bool focus) override;

    // Milliseconds since 1970 (UTC); replaceable so tests can step the clock.
    static int64_t NowMs();
    static std::function<int64_t()> clock;

private:
    static engine::Routine Post(std::string json, std::string url);
};

}  // namespace cricket
