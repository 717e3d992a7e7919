#pragma once
#include <chrono>
#include <string_view>

namespace cricket {

// Local date and time without a zone, to the microsecond.
using LocalDateTime = std::chrono::local_time<std::chrono::microseconds>;

class GetDate {
public:
    static constexpr std::string_view Pattern = "yyyy-MM-dd HH:mm:ss.f";

    // Parses the text exactly with Pattern (or the given pattern); the device's current local
    // time when it does not parse. Pattern tokens: yyyy MM M dd d HH H mm m ss s f..fffffff;
    // any other character must match itself.
    static LocalDateTime GetCurrentTime(std::string_view text);
    static LocalDateTime GetCurrentTime(std::string_view text, std::string_view pattern);

    // Strict parse; false when the text does not match the pattern or names no valid date.
    static bool TryParseExact(std::string_view text, std::string_view pattern, LocalDateTime& out);
    static LocalDateTime Now();
};

}  // namespace cricket
