#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "events/framework/event_links.h"
#include "platform/random.h"

namespace cv {

// The rows of a leaderboard event before the join: one per generated name, with pictures drawn below
// the profile's counts, and the player's slot last (filled by the join).
template <class Row>
std::vector<Row> OpponentRows(const std::vector<std::string>& names, const EventLinks* links, Random& random) {
    auto below = [&](const std::function<int()>& count) {
        int n = links ? EventLinks::Count(count) : 1;
        return static_cast<uint8_t>(std::clamp(random.Range(0, std::max(n, 1)), 0, 255));
    };
    std::vector<Row> rows(names.size() + 1);
    for (size_t i = 0; i < names.size(); ++i) {
        rows[i].name = names[i];
        rows[i].score = 0;
        rows[i].ava = below(links ? links->totalAva : nullptr);
        rows[i].frame = below(links ? links->totalFrame : nullptr);
        rows[i].flag = below(links ? links->totalFlag : nullptr);
    }
    return rows;
}

// The player's own row, from the profile: a country missing from the catalogue (-1) is the byte 255.
template <class Row>
void FillPlayerRow(Row& row, const EventPlayerInfo& player) {
    row.name = player.name;
    row.isPlayer = true;
    row.ava = static_cast<uint8_t>(player.ava);
    row.frame = static_cast<uint8_t>(player.frame);
    row.flag = static_cast<uint8_t>(player.flag);
}

// Highest score first; equal scores keep their order.
template <class Row>
void SortByScore(std::vector<Row>& rows) {
    // An insertion sort: stable, and the boards hold a few dozen rows that are nearly in order already.
    for (size_t i = 1; i < rows.size(); ++i) {
        for (size_t j = i; j > 0 && rows[j - 1].score < rows[j].score; --j) std::swap(rows[j - 1], rows[j]);
    }
}

template <class Row>
int RankOf(const std::vector<Row>& rows) {
    if (rows.empty()) return 1;
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].isPlayer) return static_cast<int>(i) + 1;
    return 0;
}

}  // namespace cv
