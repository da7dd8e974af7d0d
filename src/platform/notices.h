#pragma once
#include <deque>
#include <optional>
#include <string>

namespace cv {

// The few failures that must reach the player: silence would pass lost progress off as saved.
// Everything else is only logged. The game shows these one at a time, in the order raised.
enum class NoticeKind {
    SaveUnreadable,  // the save was damaged, set aside, and the game started fresh
    SaveUnwritable,  // progress cannot be written just now; it is kept and tried again
};

struct Notice {
    NoticeKind kind;
    std::string text;
};

class Notices {
public:
    void Raise(NoticeKind kind, std::string text) { queue_.push_back({kind, std::move(text)}); }
    std::optional<Notice> Next() {
        if (queue_.empty()) return std::nullopt;
        Notice notice = std::move(queue_.front());
        queue_.pop_front();
        return notice;
    }
    bool Empty() const { return queue_.empty(); }
    size_t Count() const { return queue_.size(); }

private:
    std::deque<Notice> queue_;
};

}  // namespace cv
