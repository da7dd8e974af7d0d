/*
 * Keeps one list's latest snapshot and answers ranks, ranges and random picks from it, while reads
 * and writes go to the database under the list's name. FetchData asks, Pump lets the answer in,
 * the callback parses the rows, and Store keeps them if they belong to the current fetch. The
 * snapshot ascends by score, so the best row is the last and ranks count from the back. Writes do
 * not touch the snapshot; a later fetch brings them in.
 */
#include "shop/leaderboard/leaderboard.h"

#include <algorithm>
#include <chrono>
#include <nlohmann/json.hpp>
#include <string_view>
#include <utility>

#include "core/prefs/device.h"
#include "platform/log.h"
#include "platform/random.h"
#include "services/leaderboard/leaderboard_service.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};

}  // namespace

// The shared pointer owns a cell holding this object's address, not the object itself. Callbacks
// keep weak pointers to it, so they can tell when the list is gone without keeping it alive.
Leaderboard::Leaderboard(std::string name, LeaderboardDatabase* database)
    : nameLB(std::move(name)), given_(database), self_(std::make_shared<Leaderboard*>(this)) {}

Leaderboard::~Leaderboard() = default;

// Once taken, the reference stays until Clear drops it; the next fetch or write then takes it
// again, the given database before the run's own.
void Leaderboard::CreatRef() {
    if (!database_) database_ = given_ ? given_ : &LeaderboardStore();
}

void Leaderboard::FetchLeaderBoard() {
    CreatRef();
    FetchData();
}

void Leaderboard::FetchData() {
    // The old snapshot goes even when a fetch is already under way, so IsReady stays false until
    // an answer is stored. A second call during a fetch sends no second request.
    data.reset();
    if (status == LB_Status::Fetching) return;
    CreatRef();
    // Status and number are set before the read is asked for, because Store refuses an answer that
    // does not match both.
    status = LB_Status::Fetching;
    uint64_t fetch = ++fetch_;
    std::weak_ptr<Leaderboard*> self = self_;
    database_->ReadTop(nameLB, kFetchLimit, [self, fetch](DatabaseReply reply) {
        auto list = self.lock();
        if (!list) return;
        std::vector<LeaderboardChild> children;
        if (reply.ok) {
            size_t skipped = 0;
            for (DatabaseChild& child : reply.children) {
                // The row is parsed before the JSON text is moved into the child.
                if (std::optional<LeaderboardRow> row = ParseLeaderboardRow(child.json))
                    children.push_back({std::move(child.key), std::move(child.json), std::move(*row)});
                else
                    ++skipped;
            }
            if (skipped) kLog.Warn("{} rows of {} do not read as rows and were skipped", skipped, (*list)->nameLB);
        } else {
            kLog.Warn("fetching {} failed: {}", (*list)->nameLB, reply.error);
        }
        (*list)->Store(fetch, reply.ok, std::move(children));
    });
}

void Leaderboard::Store(uint64_t fetch, bool ok, std::vector<LeaderboardChild> children) {
    // If fetch 1 is out, Clear raises the number to 2 and a new fetch takes 3; the late answer of
    // 1 then matches nothing, even though the status is Fetching again.
    if (fetch != fetch_ || status != LB_Status::Fetching) return;
    if (!ok) {
        data.reset();
        status = LB_Status::Failed;
        return;
    }
    // Keys and raw JSON are compared in order, so a mere change of places counts as a change. The
    // first success counts too, even with no rows. The size test comes first because std::equal
    // reads as many old rows as there are new ones.
    bool changed = !previous_ || previous_->size() != children.size() ||
                   !std::equal(children.begin(), children.end(), previous_->begin(),
                               [](const auto& a, const auto& b) { return a.key == b.key && a.json == b.json; });
    data = std::move(children);
    // This copy survives failed fetches and Clear, so the same rows coming back after a failure
    // tell the handlers nothing.
    previous_ = data;
    status = LB_Status::Successed;
    if (!changed) return;
    // A handler may add or remove handlers while it runs, which would break a loop over the member
    // itself. One removed during the round is still called in it.
    auto handlers = handlers_;
    for (auto& [owner, handler] : handlers) handler(*this);
}

void Leaderboard::AddNewUser(const std::string& id, const std::string& name, const std::string& country, int32_t score,
                             const std::string& extra, bool) {
    CreatRef();
    database_->Write(nameLB, id, WriteUserInfo(MakeLeaderboardRow(id, name, country, score, extra)));
}

void Leaderboard::UpdateUser(const std::string& id, const std::string& name, const std::string& country, int32_t score,
                             const std::string& extra) {
    CreatRef();
    // Existence is judged by the snapshot alone: a row below the fetched ones, or any row before a
    // fetch, is first written whole and then updated.
    if (!IsExistUser(id)) AddNewUser(id, name, country, score, extra);
    LeaderboardRow row = MakeLeaderboardRow(id, name, country, score, extra);
    // The four together, in one request: a reader never sees a row half changed.
    nlohmann::ordered_json members = {{"name", row.name}, {"country", row.country}, {"score", row.score}};
    members["extra"] = {{"ava", row.extra.ava}};
    // A name with invalid UTF-8 gets replacement characters; the default handler would throw here.
    database_->Update(nameLB, id, members.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
}

void Leaderboard::UpdateAddScoreAsync(const std::string& id, int64_t amount) {
    CreatRef();
    database_->AddToScore(nameLB, id, amount, std::nullopt);
}

void Leaderboard::AddScoreOrCreate(const std::string& id, int64_t amount, const LeaderboardRow& create) {
    CreatRef();
    database_->AddToScore(nameLB, id, amount, WriteUserInfo(create));
}

void Leaderboard::ReadUser(const std::string& id, std::function<void(bool, std::optional<std::string>)> done) {
    CreatRef();
    std::weak_ptr<Leaderboard*> self = self_;
    database_->ReadChild(nameLB, id, [self, done = std::move(done)](DatabaseReply reply) {
        if (self.expired() || !done) return;
        done(reply.ok, std::move(reply.value));
    });
}

// Works on a copy turned best first. With 5 rows, limit 2 and start 1 give the second and third
// best; a limit of -1, or one not below the row count, gives the whole list.
std::optional<std::vector<LeaderboardChild>> Leaderboard::GetData(int limit, int start) const {
    if (!data) return std::nullopt;
    std::vector<LeaderboardChild> descending(data->rbegin(), data->rend());
    if (limit == -1 || limit >= static_cast<int>(descending.size())) return descending;
    size_t from = static_cast<size_t>(std::clamp(start, 0, static_cast<int>(descending.size())));
    size_t to = std::min(descending.size(), from + static_cast<size_t>(std::max(limit, 0)));
    return std::vector<LeaderboardChild>(descending.begin() + static_cast<ptrdiff_t>(from),
                                         descending.begin() + static_cast<ptrdiff_t>(to));
}

// The pointer leads into the snapshot and is valid only until the next fetch or Clear.
const LeaderboardChild* Leaderboard::Find(const std::string& key) const {
    if (!data) return nullptr;
    auto it = std::find_if(data->begin(), data->end(), [&](const LeaderboardChild& c) { return c.key == key; });
    return it == data->end() ? nullptr : &*it;
}

std::optional<LeaderboardChild> Leaderboard::GetDataWihUserID(const std::string& key, bool) const {
    const LeaderboardChild* child = Find(key);
    if (!child) return std::nullopt;
    return *child;
}

int Leaderboard::GetRank(const std::string& key) const {
    const LeaderboardChild* child = Find(key);
    if (!child || !data) return -1;
    // With 5 rows the best lies at index 4 and gets rank 0, and index 0 gets rank 4.
    return static_cast<int>(data->size()) - 1 - static_cast<int>(child - data->data());
}

std::optional<LeaderboardChild> Leaderboard::GetDataAtIndex(int index, bool reverse) const {
    if (!data || index < 0 || index >= static_cast<int>(data->size())) return std::nullopt;
    size_t at = static_cast<size_t>(index);
    return reverse ? (*data)[data->size() - 1 - at] : (*data)[at];
}

bool Leaderboard::IsExistUser(const std::string& key) const {
    return Find(key) != nullptr;
}

void Leaderboard::DeleteUser(const std::string& key) {
    if (!IsExistUser(key)) return;
    CreatRef();
    database_->Remove(nameLB, key);
    // The snapshot is dropped at once, so the list is not ready again until this fetch has
    // answered.
    FetchData();
}

void Leaderboard::ClearScore(const std::string& key) {
    if (!IsExistUser(key)) return;
    CreatRef();
    database_->Update(nameLB, key, R"({"score":0})");
}

std::optional<LeaderboardChild> Leaderboard::GetRandomDataWihUserIndex(int index, bool reverse, Random& random) const {
    if (!data || data->empty()) return std::nullopt;
    int count = static_cast<int>(data->size());
    // A rank of -1 from GetRank lands here too and still gets a row.
    if (index < 0 || index >= count) {
        // The first 50 of the ascending order when reversed, else the last 50.
        int span = std::min(count, kFetchLimit);
        int pick = random.Range(0, span);
        // In a list of 50 or fewer the span is the whole list and both ways agree: with 30 rows,
        // pick 7 gives 7, or 30 - 30 + 7.
        const int at = reverse ? pick : count - span + pick;
        return (*data)[static_cast<size_t>(at)];
    }
    std::vector<LeaderboardChild> ordered(data->begin(), data->end());
    if (reverse) std::reverse(ordered.begin(), ordered.end());
    // These point into the ordered copy, which must not change from here on.
    std::vector<const LeaderboardChild*> near;
    // Up to 25 rows on either side are candidates, the row itself excluded. With 40 rows and index
    // 30, these are 31 to 39 and 5 to 29, 34 in all.
    for (int i = index + 1; i < count && i <= index + 25; ++i) near.push_back(&ordered[static_cast<size_t>(i)]);
    for (int i = std::max(0, index - 25); i < index; ++i) near.push_back(&ordered[static_cast<size_t>(i)]);
    // A list of one has no neighbours: the child itself is all there is.
    if (near.empty()) return ordered[static_cast<size_t>(index)];
    return *near[static_cast<size_t>(random.Range(0, static_cast<int>(near.size())))];
}

std::string Leaderboard::Push() const {
    if (!database_) return {};
    // Ascending in ASCII, and none of it is refused in a key.
    constexpr std::string_view kAlphabet = "-0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ_abcdefghijklmnopqrstuvwxyz";
    auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(Device::Now().time_since_epoch()).count();
    std::string key(20, '-');
    // The remainder is the lowest digit, so the eight places fill from the right: 130 is 2 * 64 +
    // 2 and ends in "11" after six dashes.
    for (int i = 7; i >= 0; --i) {
        key[static_cast<size_t>(i)] = kAlphabet[static_cast<size_t>(ms % 64)];
        ms /= 64;
    }
    Random& random = Device::Rand();
    for (size_t i = 8; i < key.size(); ++i) key[i] = kAlphabet[static_cast<size_t>(random.Range(0, 64))];
    return key;
}

void Leaderboard::Pump() {
    // Stored answers, and the change handlers they call, run inside this call.
    if (database_) database_->Pump();
}

void Leaderboard::Clear() {
    status = LB_Status::Failed;
    data.reset();
    // Raising the number makes an answer still on its way stale, while the Failed status lets a
    // new fetch start at once. Handlers stay registered.
    ++fetch_;
    database_ = nullptr;
}

void Leaderboard::AddEvent(const void* owner, ChangeHandler handler) {
    handlers_.emplace_back(owner, std::move(handler));
}

void Leaderboard::RemoveEvent(const void* owner) {
    // The owner is only compared, never followed, and all its handlers go together.
    std::erase_if(handlers_, [owner](const auto& entry) { return entry.first == owner; });
}

}  // namespace cv
