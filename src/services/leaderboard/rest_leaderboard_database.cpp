/*
 * Turns each request on a list into HTTP calls through libcurl and the answers into replies.
 * Execute picks the method, Url builds the address with the token in it, and Send performs one
 * blocking transfer; the caller then checks that a reply came and, separately, that its status is
 * 2xx. Reads rebuild the order and the missing-row convention locally, and AddToScore repeats a
 * conditional read and write until no other writer comes between. Nothing is kept between calls
 * except the address, token and options set at construction, as every Send has its own curl
 * handle.
 */
#include "services/leaderboard/rest_leaderboard_database.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/log.h"
#include "services/leaderboard/database_key.h"
#include "services/leaderboard/score_change.h"

namespace cv {

namespace {

constexpr LogTag kLog{"leaderboard"};
// 8,388,608 bytes; a body of exactly that size is still accepted.
constexpr size_t kMaxReply = size_t{8} * 1024 * 1024;

// What the two callbacks gather during one transfer. tooLarge lets Send tell its own abort from
// other transfer errors.
struct Received {
    std::string body;
    std::string etag;
    bool tooLarge = false;
};

// libcurl calls this once for each piece of the body. Returning fewer bytes than were given makes
// it abort the transfer, and the size is checked before appending, so the body never grows past
// the limit.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    size_t bytes = size * count;
    if (received.body.size() + bytes > kMaxReply) {
        received.tooLarge = true;
        return 0;
    }
    received.body.append(data, bytes);
    return bytes;
}

// libcurl passes one header line at a time, with its line ending and without a closing zero. The
// name is matched in any case, and "ETag: abc" followed by CR LF stores "abc"; quotes stay,
// because the value goes back unchanged in if-match.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& received = *static_cast<Received*>(user);
    std::string_view line(data, size * count);
    constexpr std::string_view name = "etag:";
    if (line.size() > name.size()) {
        std::string head(line.substr(0, name.size()));
        std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
        if (head == name) {
            std::string_view value = line.substr(name.size());
            while (!value.empty() && (value.front() == ' ' || value.front() == '\t')) value.remove_prefix(1);
            while (!value.empty() && (value.back() == '\r' || value.back() == '\n' || value.back() == ' '))
                value.remove_suffix(1);
            received.etag = value;
        }
    }
    // The full size is returned for every line, since anything less would abort the transfer.
    return size * count;
}

// Percent-encodes everything but unreserved characters, so a "/" becomes "%2F" and cannot add a
// path segment. The buffer is curl's own and has to go back through curl_free, which accepts null.
std::string Escaped(CURL* curl, std::string_view text) {
    char* escaped = curl_easy_escape(curl, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

// The hosted database orders a child's values: missing first, then false, true, numbers, texts, objects.
int KindRank(const nlohmann::json& score) {
    if (score.is_null()) return 0;
    if (score.is_boolean()) return score.get<bool>() ? 2 : 1;
    if (score.is_number()) return 3;
    if (score.is_string()) return 4;
    return 5;
}

// Different kinds compare by rank, so the number 900 comes before the text "1". Numbers compare as
// doubles, which lets 2 and 2.5 mix. Two values of any other equal rank are less in neither
// direction, and the caller settles the tie by key.
bool ScoreLess(const nlohmann::json& a, const nlohmann::json& b) {
    int ka = KindRank(a), kb = KindRank(b);
    if (ka != kb) return ka < kb;
    if (ka == 3) return a.get<double>() < b.get<double>();
    if (ka == 4) return a.get<std::string>() < b.get<std::string>();
    return false;
}

}  // namespace

// Trailing slashes are dropped because Url puts its own between the parts.
RestLeaderboardDatabase::RestLeaderboardDatabase(std::string url, std::string token, Options options)
    : LeaderboardDatabase(true), url_(std::move(url)), token_(std::move(token)), options_(options) {
    while (!url_.empty() && url_.back() == '/') url_.pop_back();
}

RestLeaderboardDatabase::~RestLeaderboardDatabase() {
    // Stopped while the address, the token and this class's Execute still exist; in the base
    // destructor they would already be gone.
    StopWorker();
}

// A null key addresses the whole list. Names are escaped twice, first into keys the database
// accepts and then for the URL. `query` must come already encoded: "limitToLast=5" with the token
// "t" ends as "?limitToLast=5&auth=t". The result holds the token, so it must stay out of
// messages.
std::string RestLeaderboardDatabase::Url(const std::string& list, const std::string* key, std::string query) const {
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    std::string url = url_ + "/" + Escaped(curl.get(), EscapeDatabaseKey(list));
    if (key) url += "/" + Escaped(curl.get(), EscapeDatabaseKey(*key));
    url += ".json";
    if (!token_.empty()) query += (query.empty() ? "" : "&") + std::string("auth=") + Escaped(curl.get(), token_);
    if (!query.empty()) url += "?" + query;
    return url;
}

// `ok` says only that a reply came: a 404 or a 412 also has it set, so callers must look at the
// status. A null body sends none, and a null ifMatch makes the request unconditional.
RestLeaderboardDatabase::Response RestLeaderboardDatabase::Send(const char* method, const std::string& url,
                                                                const std::string* body, bool wantEtag,
                                                                const std::string* ifMatch) const {
    Response response;
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), &curl_easy_cleanup);
    if (!curl) {
        response.error = "cannot start a request";
        return response;
    }
    Received received;
    curl_slist* headers = nullptr;
    headers = curl_slist_append(headers, "Content-Type: application/json");
    if (wantEtag) headers = curl_slist_append(headers, "X-Firebase-ETag: true");
    std::string match;
    if (ifMatch) {
        match = "if-match: " + *ifMatch;
        headers = curl_slist_append(headers, match.c_str());
    }
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, method);
    // Keeps a configured address from reaching curl's other protocols, such as file.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers);
    // Limits the whole transfer, connecting included, not each step of it.
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(options_.timeout.count()));
    // Keeps curl from using signals for its timeouts, which is needed when transfers run outside
    // the main thread.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received);
    curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &OnHeader);
    curl_easy_setopt(handle, CURLOPT_HEADERDATA, &received);
    if (body) {
        // curl keeps this pointer without copying, so the body must outlive the transfer.
        // CURLOPT_CUSTOMREQUEST still decides the verb, so PUT and PATCH go out with this as their
        // body.
        curl_easy_setopt(handle, CURLOPT_POSTFIELDS, body->c_str());
        curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE, static_cast<long>(body->size()));
    }
    CURLcode code = curl_easy_perform(handle);
    // curl uses the list during the transfer, so it is freed only afterwards, and before either
    // way out.
    curl_slist_free_all(headers);
    if (code != CURLE_OK) {
        // curl's own message names no URL, so the token cannot leak through it.
        response.error = received.tooLarge ? "the reply is too large" : curl_easy_strerror(code);
        return response;
    }
    response.ok = true;
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(received.body);
    response.etag = std::move(received.etag);
    return response;
}

DatabaseReply RestLeaderboardDatabase::Execute(const Request& request) {
    DatabaseReply reply;
    switch (request.op) {
        case Op::ReadTop:
            reply = ReadTop(request);
            break;
        case Op::ReadChild:
            reply = ReadChild(request);
            break;
        case Op::Write:
            reply = Change("PUT", request);
            break;
        case Op::Update:
            reply = Change("PATCH", request);
            break;
        case Op::Remove:
            reply = Change("DELETE", request);
            break;
        case Op::AddToScore:
            reply = AddToScore(request);
            break;
    }
    // Names the list and the error but not the address, which carries the token.
    if (!reply.ok) kLog.Warn("request on list {} failed: {}", request.list, reply.error);
    return reply;
}

DatabaseReply RestLeaderboardDatabase::ReadTop(const Request& request) const {
    // %22 is an encoded double quote. Rows come in ascending order, so the highest scores are the
    // last ones and limitToLast picks them.
    std::string query = "orderBy=%22score%22";
    if (request.limit >= 0) query += "&limitToLast=" + std::to_string(request.limit);
    Response response = Send("GET", Url(request.list, nullptr, query), nullptr, false, nullptr);
    if (!response.ok) return DatabaseReply::Fail(response.error);
    // Whole-number division leaves the status class: 204 gives 2 and passes, 304 gives 3 and
    // fails.
    if (response.status / 100 != 2) return DatabaseReply::Fail(fmt::format("answered {}", response.status));
    return ReadTopReply(response.body, request.limit);
}

// Works on the text alone, without a request. With scores a 5, b 9, c 7 and a limit of 2, the rows
// sort to a, c, b, then a is dropped from the front and c, b are returned.
DatabaseReply RestLeaderboardDatabase::ReadTopReply(std::string_view body, int limit) {
    auto value = nlohmann::ordered_json::parse(body, nullptr, false);
    if (value.is_discarded()) return DatabaseReply::Fail("the reply is not JSON");
    // An empty list is null; anything else that is not an object of rows is not a list.
    if (!value.is_null() && !value.is_object()) return DatabaseReply::Fail("the reply is not a list");
    struct Entry {
        nlohmann::json score;
        DatabaseChild child;
    };
    std::vector<Entry> entries;
    if (value.is_object()) {
        for (const auto& [key, row] : value.items()) {
            nlohmann::json score;
            // A row without a score keeps null, which sorts first, so the limit drops such rows
            // before any scored one.
            if (row.is_object() && row.contains("score")) score = row["score"];
            // The key is unescaped before the sort, so ties are settled by the key as callers know
            // it.
            entries.push_back({score, {UnescapeDatabaseKey(key), row.dump()}});
        }
    }
    // The reply's order means nothing: order as the query did.
    std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        if (ScoreLess(a.score, b.score)) return true;
        if (ScoreLess(b.score, a.score)) return false;
        return a.child.key < b.child.key;
    });
    // The size check keeps end() - limit inside the vector when the list is shorter than the
    // limit.
    if (limit >= 0 && entries.size() > static_cast<size_t>(limit))
        entries.erase(entries.begin(), entries.end() - limit);
    DatabaseReply reply = DatabaseReply::Done();
    for (Entry& entry : entries) reply.children.push_back(std::move(entry.child));
    return reply;
}

DatabaseReply RestLeaderboardDatabase::ReadChild(const Request& request) const {
    Response response = Send("GET", Url(request.list, &request.key, {}), nullptr, false, nullptr);
    if (!response.ok) return DatabaseReply::Fail(response.error);
    if (response.status / 100 != 2) return DatabaseReply::Fail(fmt::format("answered {}", response.status));
    if (!nlohmann::json::accept(response.body)) return DatabaseReply::Fail("the reply is not JSON");
    DatabaseReply reply = DatabaseReply::Done();
    // A body of null means that nothing is stored at the key: the read succeeds and the reply has
    // no value.
    if (response.body != "null") reply.value = response.body;
    return reply;
}

DatabaseReply RestLeaderboardDatabase::Change(const char* method, const Request& request) const {
    const std::string* body = request.op == Op::Remove ? nullptr : &request.json;
    // Checked before anything is sent, so a malformed row never reaches the database. A removal
    // has no body to check.
    if (body && !nlohmann::json::accept(*body)) return DatabaseReply::Fail("the row is not JSON");
    Response response = Send(method, Url(request.list, &request.key, {}), body, false, nullptr);
    if (!response.ok) return DatabaseReply::Fail(response.error);
    if (response.status / 100 != 2) return DatabaseReply::Fail(fmt::format("answered {}", response.status));
    return DatabaseReply::Done();
}

// Each round computes the sum from a fresh read. Adding 5 to a 10 prepares 15; if another device
// has stored 12 meanwhile, the write answers 412, and the next round reads 12 and writes 17.
DatabaseReply RestLeaderboardDatabase::AddToScore(const Request& request) const {
    std::string url = Url(request.list, &request.key, {});
    for (int attempt = 0; attempt < options_.attempts; ++attempt) {
        Response read = Send("GET", url, nullptr, true, nullptr);
        if (!read.ok) return DatabaseReply::Fail(read.error);
        if (read.status / 100 != 2) return DatabaseReply::Fail(fmt::format("answered {}", read.status));
        // Without an ETag the write could not be made conditional and might overwrite another
        // device's sum.
        if (read.etag.empty()) return DatabaseReply::Fail("the reply has no ETag");
        std::optional<std::string> current;
        if (read.body != "null") current = read.body;
        std::optional<std::string> changed = ChangedScoreRow(current, request.amount, request.create);
        // Nothing to write counts as success, and the reply carries the row as it was read.
        if (!changed) return DatabaseReply::Done(current);
        Response write = Send("PUT", url, &*changed, false, &read.etag);
        // Not tried again, since a write that timed out may already have been applied, and a
        // second one could add the amount twice.
        if (!write.ok) return DatabaseReply::Fail(write.error);
        // Another device changed the row since it was read: read it again and redo the sum.
        if (write.status == 412) continue;
        if (write.status / 100 != 2) return DatabaseReply::Fail(fmt::format("answered {}", write.status));
        return DatabaseReply::Done(changed);
    }
    return DatabaseReply::Fail("the row kept changing under the sum");
}

}  // namespace cv
