/*
 * Keeps two sets of bets: one answers whether a bet is a room, the other feeds the rooms info.
 * Load and Add both insert into them, so bets from a file and bets added by hand pile up until
 * Clear.
 */
#include "server/game/RoomTable.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

namespace cricket::server {

bool RoomTable::Load(const std::string& path, std::string* error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        if (error) *error = path + " is not a file";
        return false;
    }
    std::ifstream in(path);
    if (!in) {
        if (error) *error = "cannot read " + path;
        return false;
    }
    auto j = nlohmann::json::parse(in, nullptr, false);
    if (!j.is_object() || !j.contains("roomsData") || !j["roomsData"].is_array()) {
        if (error) *error = path + " is not a rooms table";
        return false;
    }
    std::vector<int64_t> bets;
    for (auto& row : j["roomsData"]) {
        if (!row.is_object() || !row.contains("betAmount") ||
            !row["betAmount"].is_number_integer() || row["betAmount"].get<int64_t>() < 0) {
            if (error) *error = path + ": a room without a bet of 0 or more";
            return false;
        }
        bets.push_back(row["betAmount"].get<int64_t>());
    }
    for (size_t i = 0; i < bets.size(); ++i) {
        known_.insert(bets[i]);
        // Row 0 is known but not listed: bets 0, 100, 500 make three known rooms and list 100 and
        // 500.
        if (i > 0) listed_.insert(bets[i]);
    }
    return true;
}

void RoomTable::Add(int64_t bet) {
    known_.insert(bet);
    listed_.insert(bet);
}

void RoomTable::Clear() {
    known_.clear();
    listed_.clear();
}

bool RoomTable::Exists(int64_t bet) const {
    // The sign is tested first, so a negative bet is refused even while no rooms are known.
    return bet >= 0 && (known_.empty() || known_.count(bet) > 0);
}

}  // namespace cricket::server
