/*
 * Converts catalogue records into player values and derives star ratings and the skin colour from
 * them. FromJson separates fields that must read from those that may fall back to a default. Skin
 * relies on ParseHtmlColor leaving its output alone on failure.
 */
#include "game/content/PlayerData.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/log/Debug.h"
#include "engine/scene/Fields.h"

namespace cricket {

namespace {

// The limits are inclusive and tested from the top down: 75 gives 3, 74.9 gives 2, 64.9 gives 1.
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
    // Dropping the fraction does not shift the limits: ratings 80 and 69 average 74.5, cut to 74,
    // which is 2 stars either way.
    const int mean = static_cast<int>((BattingRating + BowlingRating) / 2.0f);
    if (mean >= 75) return 3;
    if (mean >= 65) return 2;
    return 1;
}

bool ParseHtmlColor(const std::string& text, engine::Color& out) {
    if (text.empty() || text[0] != '#') return false;
    const std::string hex = text.substr(1);
    int d[8];
    // Checks at most eight digits so `d` cannot overflow; longer strings are turned down by the
    // length switch.
    for (size_t i = 0; i < hex.size() && i < 8; ++i) {
        d[i] = HexDigit(hex[i]);
        if (d[i] < 0) return false;
    }
    float c[4] = {1, 1, 1, 1};
    switch (hex.size()) {
        case 3:
        case 4:
            // Multiplying by 17 doubles the digit: "8" gives 136, the same as "88", and "F" gives
            // 255. With three digits alpha keeps its preset 1.
            for (size_t i = 0; i < hex.size(); ++i) c[i] = static_cast<float>(d[i] * 17) / 255.0f;
            break;
        case 6:
        case 8:
            // Each pair is one byte, high digit first: "80" is 8 * 16 + 0 = 128, divided by 255.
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
    engine::FieldReader r(j);
    r("ID", p.ID)("PlayerName", p.PlayerName)("Country", p.Country);
    r("BattingRating", p.BattingRating)("BowlingRating", p.BowlingRating)("JersyNo", p.JersyNo);
    r("SkinColor", p.SkinColor)("BeardType", p.BeardType)("HairStyle", p.HairStyle);
    // Errors are collected by two separate readers so that a fault in the fields above rejects the
    // record, while one in the fields below only logs.
    if (!r.ok()) throw std::invalid_argument("fields not read: " + r.Errors());
    // Roles and styles by name (older files: by number); an unknown one keeps its default.
    engine::FieldReader e(j);
    e("Type", p.Type)("Batting", p.Batting)("Bowling", p.Bowling)("Height", p.Height);
    if (!e.ok())
        engine::Debug::LogWarning(
            engine::FieldsNotRead("PlayerData " + std::to_string(p.ID), e.Errors()));
    return p;
}

}  // namespace cricket
