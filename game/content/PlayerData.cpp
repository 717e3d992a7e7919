#include "game/content/PlayerData.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace cricket {

namespace {

uint8_t Stars(float rating) {
    if (rating >= 75.0f) return 3;
    if (rating >= 65.0f) return 2;
    return 1;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

uint8_t PlayerData::GetBattingStarRatting() const { return Stars(BattingRating); }

uint8_t PlayerData::GetBowlingStarRatting() const { return Stars(BowlingRating); }

uint8_t PlayerData::GetAverageStarRatting() const {
    const int mean = static_cast<int>((BattingRating + BowlingRating) / 2.0f);
    if (mean >= 75) return 3;
    if (mean >= 65) return 2;
    return 1;
}

bool ParseHtmlColor(const std::string& text, engine::Color& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string hex = text.substr(1);
    int d[8];
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return false;
    }
    float c[4] = {1, 1, 1, 1};
    switch (hex.size()) {
        case 3:
        case 4:
            for (size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<float>(d[i] * 17) / 255.0f;
            break;
        case 6:
        case 8:
            for (size_t i = 0; i < hex.size() / 2; ++i)
                c[i] = static_cast<float>(d[2 * i] * 16 + d[2 * i + 1]) / 255.0f;
            break;
        default:
            return false;
    }
    out = engine::Color(c[0], c[1], c[2], c[3]);
    return true;
}

engine::Color PlayerData::Skin() const {
    engine::Color c(1.0f, 0.85f, 0.6f, 1.0f);
    ParseHtmlColor("#" + SkinColor, c);
    return c;
}

PlayerData PlayerData::FromJson(const nlohmann::json& j) {
    PlayerData p;
    if (!j.is_object()) return p;
    auto get = [&](const char* key, auto& field) {
        if (auto it = j.find(key); it != j.end() && !it->is_null()) it->get_to(field);
    };
    auto getEnum = [&](const char* key, auto& field) {
        if (auto it = j.find(key); it != j.end() && !it->is_null())
            field = static_cast<std::remove_reference_t<decltype(field)>>(it->get<int>());
    };
    get("ID", p.ID);
    get("PlayerName", p.PlayerName);
    getEnum("Type", p.Type);
    get("Country", p.Country);
    getEnum("Batting", p.Batting);
    getEnum("Bowling", p.Bowling);
    get("BattingRating", p.BattingRating);
    get("BowlingRating", p.BowlingRating);
    get("JersyNo", p.JersyNo);
    get("SkinColor", p.SkinColor);
    getEnum("Height", p.Height);
    get("BeardType", p.BeardType);
    get("HairStyle", p.HairStyle);
    return p;
}

}  // namespace cricket
