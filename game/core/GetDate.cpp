/*
 * Turns text into a local date and time by walking a pattern and the text side by side, and falls
 * back to the device clock when they do not match. TryParseExact does the strict work, with
 * ReadNumber consuming the digits for each field; GetCurrentTime adds the fallback. No state is
 * kept between calls.
 */
#include "game/core/GetDate.h"

#include <cctype>
#include <ctime>

namespace cricket {
namespace {

// Reads between minDigits and maxDigits digits.
bool ReadNumber(std::string_view text, size_t& pos, int minDigits, int maxDigits, int& value,
                int* digitsRead = nullptr) {
    int n = 0;
    value = 0;
    // Stops at maxDigits even if more digits follow, which lets adjacent fields such as "HHmm"
    // split "1407" into 14 and 07. The position moves past the digits read even when there are too
    // few.
    while (n < maxDigits && pos < text.size() &&
           std::isdigit(static_cast<unsigned char>(text[pos]))) {
        value = value * 10 + (text[pos] - '0');
        ++pos;
        ++n;
    }
    if (digitsRead) *digitsRead = n;
    return n >= minDigits;
}

}  // namespace

// The output is assigned only on success, so a failed parse leaves the caller's value as it was.
bool GetDate::TryParseExact(std::string_view text, std::string_view pattern, LocalDateTime& out) {
    // Fields absent from the pattern keep these values: "HH:mm" with "14:07" gives 14:07 on 1
    // January of year 1.
    int year = 1, month = 1, day = 1, hour = 0, minute = 0, second = 0;
    int64_t micros = 0;
    size_t pos = 0;
    for (size_t i = 0; i < pattern.size();) {
        char c = pattern[i];
        // The run length sets the minimum digits: "MM" needs two, while "M" takes one or two.
        size_t run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c) ++run;
        bool ok = true;
        switch (c) {
            case 'y':
                if (run != 4) return false;
                ok = ReadNumber(text, pos, 4, 4, year);
                break;
            case 'M':
                if (run > 2) return false;
                ok = ReadNumber(text, pos, static_cast<int>(run), 2, month);
                break;
            case 'd':
                if (run > 2) return false;
                ok = ReadNumber(text, pos, static_cast<int>(run), 2, day);
                break;
            case 'H':
                if (run > 2) return false;
                ok = ReadNumber(text, pos, static_cast<int>(run), 2, hour);
                break;
            case 'm':
                if (run > 2) return false;
                ok = ReadNumber(text, pos, static_cast<int>(run), 2, minute);
                break;
            case 's':
                if (run > 2) return false;
                ok = ReadNumber(text, pos, static_cast<int>(run), 2, second);
                break;
            case 'f': {
                if (run > 7) return false;
                int v = 0;
                // A fraction needs exactly as many digits as the pattern has letters.
                ok = ReadNumber(text, pos, static_cast<int>(run), static_cast<int>(run), v);
                int64_t scaled = v;
                // Scales to microseconds: "f" with 5 becomes 500000, and "fffffff" with 1234567 is
                // cut to 123456.
                for (size_t k = run; k < 6; ++k) scaled *= 10;
                for (size_t k = 6; k < run; ++k) scaled /= 10;
                micros = scaled;
                break;
            }
            default:
                for (size_t k = 0; k < run; ++k) {
                    if (pos >= text.size() || text[pos] != c) return false;
                    ++pos;
                }
                break;
        }
        if (!ok) return false;
        i += run;
    }
    // Text left over after the pattern ends is a mismatch.
    if (pos != text.size()) return false;
    if (hour > 23 || minute > 59 || second > 59) return false;
    using namespace std::chrono;
    year_month_day ymd{std::chrono::year(year), std::chrono::month(static_cast<unsigned>(month)),
                       std::chrono::day(static_cast<unsigned>(day))};
    // Rejects dates the calendar lacks, such as month 13 or 30 February.
    if (!ymd.ok()) return false;
    out = local_days(ymd) + hours(hour) + minutes(minute) + seconds(second) + microseconds(micros);
    return true;
}

LocalDateTime GetDate::Now() {
    using namespace std::chrono;
    auto now = system_clock::now();
    std::time_t t = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&t, &local);
    // std::tm stops at whole seconds, so the fraction is taken from the clock reading itself.
    auto micros = duration_cast<microseconds>(now.time_since_epoch()) % seconds(1);
    // tm_year counts from 1900 and tm_mon from 0, so 124 and 0 mean January 2024.
    year_month_day ymd{std::chrono::year(local.tm_year + 1900),
                       std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                       std::chrono::day(static_cast<unsigned>(local.tm_mday))};
    return local_days(ymd) + hours(local.tm_hour) + minutes(local.tm_min) + seconds(local.tm_sec) +
           micros;
}

LocalDateTime GetDate::GetCurrentTime(std::string_view text) {
    return GetCurrentTime(text, Pattern);
}

LocalDateTime GetDate::GetCurrentTime(std::string_view text, std::string_view pattern) {
    LocalDateTime out;
    if (TryParseExact(text, pattern, out)) return out;
    // The result does not show that parsing failed; a caller that must know uses TryParseExact.
    return Now();
}

}  // namespace cricket
