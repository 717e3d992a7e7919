#pragma once
// Advert network names a priority document may list (compared in lower case), and the
// placement lists it holds.
#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace cricket::AdNetworkNames {

inline constexpr std::array<std::string_view, 5> kAccepted = {"inmobi", "admob", "mobvista",
                                                              "engineads", "zedo"};
inline constexpr std::array<std::string_view, 3> kPlacements = {"Banner", "Interstitial",
                                                                "VideoAds"};

inline std::string Lower(std::string_view name) {
    std::string s(name);
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

inline bool IsAccepted(std::string_view name) {
    const std::string lower = Lower(name);
    return std::find(kAccepted.begin(), kAccepted.end(), lower) != kAccepted.end();
}

}  // namespace cricket::AdNetworkNames
