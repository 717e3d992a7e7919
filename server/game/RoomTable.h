#pragma once
// The bets of the game's rooms, as the server knows them: from the game's rooms table file
// (its "roomsData" rows, row 0 being the friends' room) and from bets given on the command
// line. Requests for a bet that is no room are refused; with no rooms known every bet of 0 or
// more is one.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace cricket::server {

class RoomTable {
public:
    // Reads the "betAmount" of every row of the file; false with `error` set when the file
    // does not read as a rooms table (the bets read before stay out).
    bool Load(const std::string& path, std::string* error);
    // A bet listed in rooms info besides the rooms of the file.
    void Add(int64_t bet);
    void Clear();

    bool Exists(int64_t bet) const;
    // Bets counted in "roomsinfo": the rooms the lobby lists (rows 1 on) and the added ones.
    const std::set<int64_t>& Listed() const { return listed_; }

private:
    std::set<int64_t> known_;
    std::set<int64_t> listed_;
};

}  // namespace cricket::server
