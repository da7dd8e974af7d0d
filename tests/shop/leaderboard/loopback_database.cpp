/*
 * Serves a JSON store from an httplib server running on its own thread, so client code can be
 * tested over real HTTP. A request passes through Handle in a fixed order: count, delay, forced
 * failure, token, path checks, and only then the lock and the stored lists. Test threads reach the
 * same lists through Lists and SetRaw under that mutex, while the counters are atomic and can be
 * read without it.
 */
#include "loopback_database.h"

#include <algorithm>
#include <vector>

namespace cv::test {

namespace {

// Bytes are compared as unsigned char, so the bytes of a UTF-8 letter (0x80 and up) pass instead
// of turning negative and counting as control characters. "CÔTE" is accepted, "a.b" is not.
bool ValidKey(const std::string& key) {
    if (key.empty()) return false;
    for (unsigned char c : key)
        if (c < 0x20 || c == 0x7f || std::string_view(".$#[]/").find(static_cast<char>(c)) != std::string_view::npos)
            return false;
    return true;
}

// The tag depends on content alone: equal values dump to equal text and so hash alike. An absent
// row has a fixed tag of its own, which lets a client make a PUT conditional on the row not
// existing.
std::string Etag(const nlohmann::json& value) {
    return value.is_null() ? "null_etag" : std::to_string(std::hash<std::string>{}(value.dump()));
}

}  // namespace

LoopbackDatabase::LoopbackDatabase(std::string token) : token_(std::move(token)) {
    auto handle = [this](const httplib::Request& request, httplib::Response& response) { Handle(request, response); };
    server_.Get(".*", handle);
    server_.Put(".*", handle);
    server_.Patch(".*", handle);
    server_.Delete(".*", handle);
    // The port is bound before the thread starts, so Url() is right as soon as the constructor
    // returns. The wait below keeps a test from sending a request, or destroying the server,
    // before it is running.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

LoopbackDatabase::~LoopbackDatabase() {
    // Stopping makes listen_after_bind return; joining first would wait forever.
    server_.stop();
    thread_.join();
}

nlohmann::json LoopbackDatabase::Lists() {
    std::lock_guard lock(mutex_);
    return lists_;
}

// Skips ValidKey, so a test can store a row under a key that a request would be refused for.
void LoopbackDatabase::SetRaw(const std::string& list, const std::string& key, nlohmann::json value) {
    std::lock_guard lock(mutex_);
    lists_[list][key] = std::move(value);
}

void LoopbackDatabase::Handle(const httplib::Request& request, httplib::Response& response) {
    // Counted before any check, so refused and failed requests are included.
    ++requests_;
    if (int delay = delayMs.load()) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
    if (failing) {
        response.status = 500;
        response.set_content(R"({"error":"down"})", "application/json");
        return;
    }
    if (!token_.empty() && request.get_param_value("auth") != token_) {
        response.status = 401;
        response.set_content(R"({"error":"Permission denied"})", "application/json");
        return;
    }
    // "/List/key.json": the path arrives percent-decoded.
    std::string path = request.path;
    if (path.size() < 6 || path.substr(path.size() - 5) != ".json" || path[0] != '/') {
        response.status = 400;
        return;
    }
    // Takes off the leading slash and ".json": "/A/b.json" has 9 characters, so 3 are kept, "A/b".
    std::string inner = path.substr(1, path.size() - 6);
    std::vector<std::string> parts;
    // Empty parts are kept on purpose: "A/" splits into "A" and "", and ValidKey then refuses the
    // empty one.
    for (size_t from = 0;;) {
        size_t slash = inner.find('/', from);
        parts.push_back(inner.substr(from, slash - from));
        if (slash == std::string::npos) break;
        from = slash + 1;
    }
    if (parts.size() > 2 || !std::all_of(parts.begin(), parts.end(), ValidKey)) {
        ++refused_;
        response.status = 400;
        response.set_content(R"({"error":"Invalid path"})", "application/json");
        return;
    }
    // Taken after the delay, so slow replies do not hold each other up, and kept to the end, so
    // comparing a tag and writing the row are one step.
    std::lock_guard lock(mutex_);
    nlohmann::json& list = lists_[parts[0]];
    if (list.is_null()) list = nlohmann::json::object();
    bool isRow = parts.size() == 2;
    // Looks the value up afresh at each call, which matters once beforeConditionalPut may have
    // changed the row. An empty list reads as null.
    auto current = [&]() -> nlohmann::json {
        if (!isRow) return list.empty() ? nlohmann::json() : list;
        return list.contains(parts[1]) ? list[parts[1]] : nlohmann::json();
    };
    if (request.method == "GET") {
        nlohmann::json value = current();
        if (!isRow && request.has_param("orderBy")) {
            if (request.get_param_value("orderBy") != "\"score\"") {
                response.status = 400;
                return;
            }
            std::vector<std::pair<std::string, nlohmann::json>> all;
            for (auto& [key, row] : list.items()) all.emplace_back(key, row);
            // Rows without a numeric score sort lowest, so limitToLast drops them first.
            auto score = [](const nlohmann::json& row) {
                return row.is_object() && row.contains("score") && row["score"].is_number() ? row["score"].get<double>()
                                                                                            : -1e300;
            };
            // Equal scores are ordered by key. With a:5, b:5, c:9 and a limit of 2, a is dropped
            // and b and c stay.
            std::sort(all.begin(), all.end(), [&](const auto& a, const auto& b) {
                return score(a.second) != score(b.second) ? score(a.second) < score(b.second) : a.first < b.first;
            });
            if (request.has_param("limitToLast")) {
                size_t limit = std::stoul(request.get_param_value("limitToLast"));
                if (all.size() > limit) all.erase(all.begin(), all.end() - static_cast<ptrdiff_t>(limit));
            }
            // Replies are unordered: give the rows back shuffled by key hash.
            std::sort(all.begin(), all.end(), [](const auto& a, const auto& b) {
                return std::hash<std::string>{}(a.first) < std::hash<std::string>{}(b.first);
            });
            value = nlohmann::json::object();
            for (auto& [key, row] : all) value[key] = row;
            if (value.empty()) value = nullptr;
        }
        if (request.get_header_value("X-Firebase-ETag") == "true") response.set_header("ETag", Etag(value));
        response.set_content(value.dump(), "application/json");
        return;
    }
    if (!isRow) {
        response.status = 400;
        return;
    }
    if (request.method == "DELETE") {
        list.erase(parts[1]);
        response.set_content("null", "application/json");
        return;
    }
    // With exceptions turned off, bad text gives a discarded value that can be answered with a
    // 400.
    nlohmann::json body = nlohmann::json::parse(request.body, nullptr, false);
    if (body.is_discarded()) {
        response.status = 400;
        response.set_content(R"({"error":"Invalid data; couldn't parse JSON object"})", "application/json");
        return;
    }
    if (request.method == "PUT") {
        if (request.has_header("if-match")) {
            if (beforeConditionalPut) {
                // Moved out and cleared before it runs, so it fires once even if it sets a new
                // hook for the next PUT.
                auto once = std::move(beforeConditionalPut);
                beforeConditionalPut = nullptr;
                once(lists_);
            }
            // Read after the hook, so a row it changed no longer matches the client's tag. The 412
            // carries the present row and its tag, enough for the client to try again.
            nlohmann::json now = current();
            if (request.get_header_value("if-match") != Etag(now)) {
                ++conflicts_;
                response.status = 412;
                response.set_header("ETag", Etag(now));
                response.set_content(now.dump(), "application/json");
                return;
            }
        }
        list[parts[1]] = body;
    } else {
        if (!body.is_object()) {
            response.status = 400;
            return;
        }
        // PATCH merges: {"name":"Jo","score":4} patched with {"score":9} keeps the name. A row
        // that is absent or not an object starts out empty.
        nlohmann::json& row = list[parts[1]];
        if (!row.is_object()) row = nlohmann::json::object();
        for (auto& [member, value] : body.items()) row[member] = value;
    }
    response.set_content(list[parts[1]].dump(), "application/json");
}

}  // namespace cv::test
