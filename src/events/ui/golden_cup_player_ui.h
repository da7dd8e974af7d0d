#pragma once
#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace cv {

class Image;
class Node;
class Text;
struct ProgressEventPlayer;

// One row of an event's ranking: the player's avatar in its frame, the flag, the medal of the first
// three (or the rank number below them), the name and the score, and the marker of the player's own
// row. Names are what players typed, so they are drawn as they stand, never read as colour tags.
//
// Layout ids (events/player_row): "me" (optional), "ava", "frame", "flag", "rank-icon", "name", "score",
// "rank".
class GoldenCupPlayerUI : public Component {
public:
    Node* me = nullptr;
    Image* ava = nullptr;
    Image* frame = nullptr;
    Image* flag = nullptr;
    Image* rankIcon = nullptr;
    Text* name = nullptr;
    Text* score = nullptr;
    Text* rank = nullptr;

    static constexpr std::string_view kLayout = "events/player_row";
    // A row made from the shared layout under `parent`.
    static GoldenCupPlayerUI& Make(Node& parent);

    void OnCreated() override;
    // Finds the row's parts by id (once).
    void Bind();

    void SetPlayerInform(int rankValue, const ProgressEventPlayer& row, bool isMe);
    void SetRank(int rankValue);
    void SetInfo(const std::string& playerName, int scoreValue, int avaIndex, int frameIndex, int flagIndex, bool isMe);

private:
    bool bound_ = false;
};

}  // namespace cv
