#pragma once
#include <chrono>
#include <string>
#include <string_view>
#include <utility>

#include "services/leaderboard/leaderboard_database.h"

namespace cv {

// The leaderboards in a hosted JSON database spoken to over REST: "<url>/Level.json?orderBy="score"&
// limitToLast=50" reads a list's best, PUT, PATCH and DELETE change one row. A sum changes by
// compare-and-set: the row is read with its ETag and written back only if it has not changed since,
// trying again when another device came first (412). The access token rides in the query and never
// reaches the log.
class RestLeaderboardDatabase : public LeaderboardDatabase {
public:
    struct Options {
        std::chrono::milliseconds timeout{10000};
        int attempts = 8;  // compare-and-set tries before a change of a sum gives up
    };

    RestLeaderboardDatabase(std::string url, std::string token, Options options);
    RestLeaderboardDatabase(std::string url, std::string token)
        : RestLeaderboardDatabase(std::move(url), std::move(token), Options{}) {}
    ~RestLeaderboardDatabase() override;

    // A reply to the ordered read of a list: its rows in ascending score order, the best `limit` of them
    // (all when negative), or a failure when the body is not a list of rows.
    static DatabaseReply ReadTopReply(std::string_view body, int limit);

protected:
    DatabaseReply Execute(const Request& request) override;

private:
    struct Response {
        bool ok = false;  // a reply came
        long status = 0;
        std::string body;
        std::string etag;
        std::string error;
    };
    std::string Url(const std::string& list, const std::string* key, std::string query) const;
    Response Send(const char* method, const std::string& url, const std::string* body, bool wantEtag,
                  const std::string* ifMatch) const;
    DatabaseReply ReadTop(const Request& request) const;
    DatabaseReply ReadChild(const Request& request) const;
    DatabaseReply Change(const char* method, const Request& request) const;
    DatabaseReply AddToScore(const Request& request) const;

    std::string url_;
    std::string token_;
    Options options_;
};

}  // namespace cv
