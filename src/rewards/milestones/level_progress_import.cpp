/*
 * Turns a text table of milestones into records, and writes such records out as JSON. Text is
 * taken apart from the outside in: lines, then comma fields, then reward tokens, then the three
 * parts of a token, whose code is mapped to a reward kind. The inner steps throw
 * std::invalid_argument without knowing where they are, and the line loop catches it and adds the
 * line number. The pieces are string views into the caller's text, which must stay alive during
 * the parse.
 */
#include "rewards/milestones/level_progress_import.h"

#include <fmt/format.h>

#include <boost/describe/enum_to_string.hpp>
#include <cctype>
#include <stdexcept>
#include <string>

#include "core/util/sheet_text.h"
#include "platform/log.h"

namespace cv {

namespace {

using sheet::Split;
using sheet::Trim;

constexpr LogTag kLog{"LevelProgressManger"};

// The runs of non-space characters; a text of spaces alone gives one empty word, as a split does.
std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) words.push_back(text.substr(start, i - start));
    }
    // Reward refuses the empty word for not having three parts, so a line such as "20," is an
    // error and not a milestone without rewards.
    if (words.empty()) words.emplace_back();
    return words;
}

int Integer(std::string_view text, std::string_view what) {
    return sheet::Integer(text, what, "is not a whole number");
}

bool IsSkin(BrennicRewardType kind) {
    return kind == BrennicRewardType::SkinScrew || kind == BrennicRewardType::SkinBoard ||
           kind == BrennicRewardType::SkinBackGround;
}

BrennicRewardData Reward(std::string_view token) {
    std::vector<std::string_view> parts = Split(token, '_');
    if (parts.size() != 3) throw std::invalid_argument(fmt::format("the reward \"{}\" is not code_icon_value", token));
    std::string_view code = Trim(parts[0]);
    size_t dot = code.find('.');
    BrennicRewardData reward;
    // Without a dot, find gives npos and substr takes the whole code.
    reward.rewardType = RewardKindOfCode(Integer(code.substr(0, dot), "the code"));
    // The icon field must be a whole number even when a fraction in the code replaces it below.
    reward.idIcon = Integer(parts[1], "the icon");
    reward.value = Integer(parts[2], "the value");
    // A code such as 15.3 names the icon itself: the fraction's digits, counted from 1.
    if (dot != std::string_view::npos) {
        // The fraction is read as a whole number and not as a decimal: 15.1 gives icon 0, while
        // 15.10 gives icon 9.
        std::string_view fraction = code.substr(dot + 1);
        if (fraction.empty() || fraction.find_first_not_of("0123456789") != std::string_view::npos)
            throw std::invalid_argument(fmt::format("the code \"{}\" is not a number", code));
        reward.idIcon = Integer(fraction, "the code") - 1;
    }
    return reward;
}

LevelProgressInfor Milestone(std::string_view line) {
    std::vector<std::string_view> fields = Split(line, ',');
    if (fields.size() < 2) throw std::invalid_argument("wants a level, a comma and the rewards");
    LevelProgressInfor milestone;
    milestone.levelTarget = Integer(fields[0], "the level");
    // The bonus starts on, and a skin anywhere in the list turns it off; later rewards do not turn
    // it back on.
    milestone.reward.hasGiftRandom = true;
    for (std::string_view token : Words(Trim(fields[1]))) {
        BrennicRewardData reward = Reward(token);
        if (IsSkin(reward.rewardType)) {
            // A skin is sold, not given: no bonus beside it.
            milestone.reward.mustBuyCanReceive = true;
            milestone.reward.hasGiftRandom = false;
        }
        milestone.reward.reward.push_back(reward);
    }
    return milestone;
}

}  // namespace

// An unlisted code is logged but not refused, so the parse goes on: 13 gives the kind numbered 14.
BrennicRewardType RewardKindOfCode(int code) {
    if (code >= 1 && code <= 10) return static_cast<BrennicRewardType>(code);
    if (code == 11) return BrennicRewardType::star;
    if (code == 12) return BrennicRewardType::Ticket;
    kLog.Error("loi id {}", code);
    return static_cast<BrennicRewardType>(code + 1);
}

std::vector<LevelProgressInfor> ParseLevelProgressText(std::string_view text) {
    std::vector<LevelProgressInfor> milestones;
    std::vector<std::string_view> lines = Split(text, '\n');
    for (size_t i = 0; i < lines.size(); ++i) {
        // Blank lines are skipped but still counted, so the number in an error matches the line in
        // the text.
        if (Trim(lines[i]).empty()) continue;
        try {
            milestones.push_back(Milestone(lines[i]));
        } catch (const std::invalid_argument& e) {
            throw std::invalid_argument(fmt::format("line {}: {}", i + 1, e.what()));
        }
    }
    return milestones;
}

nlohmann::ordered_json LevelProgressVersionJson(const std::vector<LevelProgressInfor>& milestones) {
    nlohmann::ordered_json rows = nlohmann::ordered_json::array();
    for (const LevelProgressInfor& milestone : milestones) {
        const RewardGiftData& gift = milestone.reward;
        nlohmann::ordered_json reward;
        // The holder and the flags are written only when they differ from none or false, so a
        // reader must take a missing key as that default.
        if (gift.giftHolder != GiftHolder::None)
            reward["holder"] = boost::describe::enum_to_string(gift.giftHolder, "");
        if (gift.allowX2) reward["x2"] = true;
        if (gift.mustBuyCanReceive) reward["mustBuy"] = true;
        if (gift.hasGiftRandom) reward["random"] = true;
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const BrennicRewardData& item : gift.reward) {
            // A value without a described enumerator gives null here and is written as its number,
            // so it is not lost. The token "1_0_100" becomes kind "Coin" with value 100 and no
            // icon key, since its icon is 0.
            const char* kind = boost::describe::enum_to_string(item.rewardType, nullptr);
            nlohmann::ordered_json row;
            row["kind"] =
                kind ? nlohmann::ordered_json(kind) : nlohmann::ordered_json(static_cast<int>(item.rewardType));
            row["value"] = item.value;
            if (item.idIcon != 0) row["icon"] = item.idIcon;
            list.push_back(std::move(row));
        }
        reward["rewards"] = std::move(list);
        // Braced pairs that begin with a string build a JSON object, not a nested array.
        rows.push_back({{"levelTarget", milestone.levelTarget}, {"reward", std::move(reward)}});
    }
    return {{"rewards", std::move(rows)}};
}

}  // namespace cv
