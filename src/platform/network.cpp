/*
 * Runs pings and downloads on one worker thread and brings the results back to the caller's
 * thread. BeginPing and BeginDownload register a request under a fresh id and pass a Job to the
 * worker through submitted_; Run drives the jobs on a libcurl multi handle and leaves Answers in
 * answers_, which Pump moves into the requests. The mutex covers the lists that cross between the
 * threads and the stop flag; the request maps have no lock, so the Begin calls and Pump belong on
 * one thread. A dropped request leaves an expired weak pointer, which Pump passes to the worker as
 * a cancel.
 */
#include "platform/network.h"

#include <curl/curl.h>

#include <cstdlib>

#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"net"};

struct Address {
    std::string host;
    int port = 0;  // 0: try 443, then 80
    // The host is kept without its brackets; Prepare puts them back when it builds the URL.
    bool v6 = false;
};

// Refuses anything that could change what the connect does (paths, user names, queries): an address
// comes from the settings, which come from outside.
std::optional<Address> ParseAddress(std::string_view text) {
    Address address;
    std::string_view port;
    // "[::1]:8080" gives host "::1" and port "8080". After the bracket only a colon or the end of
    // the text may follow.
    if (text.starts_with('[')) {
        size_t close = text.find(']');
        if (close == std::string_view::npos) return std::nullopt;
        address.host = std::string(text.substr(1, close - 1));
        address.v6 = true;
        std::string_view rest = text.substr(close + 1);
        if (!rest.empty()) {
            if (rest[0] != ':') return std::nullopt;
            port = rest.substr(1);
        }
    } else if (size_t colon = text.find(':'); colon != std::string_view::npos) {
        if (text.find(':', colon + 1) != std::string_view::npos) {
            address.host = std::string(text);  // a bare IPv6 address
            address.v6 = true;
        } else {
            address.host = std::string(text.substr(0, colon));
            port = text.substr(colon + 1);
        }
    } else {
        address.host = std::string(text);
    }
    if (address.host.empty()) return std::nullopt;
    // Colons and the percent sign of a zone index are let through only in an IPv6 host.
    for (char c : address.host) {
        bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
                       c == '-' || c == '_' || (address.v6 && (c == ':' || c == '%'));
        if (!allowed) return std::nullopt;
    }
    // "host:" also comes in here: with no digits the number stays 0 and the range check refuses
    // it.
    if (!port.empty() || text.ends_with(':')) {
        int number = 0;
        for (char c : port) {
            // Testing the size before each new digit keeps the number below 655360, so a long run
            // of digits cannot overflow the int.
            if (c < '0' || c > '9' || number > 65535) return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number < 1 || number > 65535) return std::nullopt;
        address.port = number;
    }
    return address;
}

// Claims every byte as handled. Without a write function libcurl would write to standard output.
size_t Discard(char*, size_t size, size_t count, void*) {
    return size * count;
}

}  // namespace

// One message to Pump. A download may send several with done false, carrying only the byte count
// so far, and then one with done true; a ping sends just the last.
struct Network::Answer {
    uint64_t id = 0;
    bool ping = false;
    bool done = false;  // the last answer for this request
    bool ok = false;
    int time = -1;
    int64_t bytes = 0;
    long status = 0;
    std::string body;
    std::string error;
};

// The easy handle holds raw pointers to this object (private data, error buffer, write target), so
// a Job must stay at one address: it is passed on by unique_ptr and never moved itself.
struct Network::Job {
    uint64_t id = 0;
    bool ping = false;
    Address address;
    std::vector<int> ports;  // still to try, for a ping
    std::string url;
    DownloadOptions options;
    std::chrono::milliseconds timeout{0};
    CURL* easy = nullptr;
    std::string body;
    int64_t postedBytes = 0;
    bool tooLarge = false;
    char error[CURL_ERROR_SIZE] = {};

    ~Job() {
        // The handle must have left the multi handle by now; Run removes it before it lets a job
        // go.
        if (easy) curl_easy_cleanup(easy);
    }

    static size_t Receive(char* data, size_t size, size_t count, void* self) {
        auto* job = static_cast<Job*>(self);
        size_t length = size * count;
        // A body of exactly maxBytes still passes. The test comes before the append, so the body
        // never grows past the limit.
        if (static_cast<int64_t>(job->body.size() + length) > job->options.maxBytes) {
            job->tooLarge = true;
            return 0;  // stops the transfer
        }
        job->body.append(data, length);
        return length;
    }

    // Sets up the easy handle for the next attempt; false when there is nothing left to try.
    bool Prepare() {
        if (easy) curl_easy_cleanup(easy);
        easy = curl_easy_init();
        if (!easy) return false;
        curl_easy_setopt(easy, CURLOPT_PRIVATE, this);
        // Keeps libcurl from using signals for its timeouts, which does not work with threads.
        curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, error);
        curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // Clears the message of the attempt before, so a retry cannot report the first port's
        // error.
        error[0] = 0;
        if (ping) {
            if (ports.empty()) return false;
            int port = ports.front();
            ports.erase(ports.begin());
            std::string host = address.v6 ? "[" + address.host + "]" : address.host;
            // Plain http even for port 443: the connect then ends with the TCP handshake, and no
            // TLS time is counted.
            std::string target = fmt::format("http://{}:{}/", host, port);
            curl_easy_setopt(easy, CURLOPT_URL, target.c_str());
            curl_easy_setopt(easy, CURLOPT_CONNECT_ONLY, 1L);
            curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");  // the time to the address itself, not a proxy
            // The limit holds for each attempt, so a ping that tries two ports at 5 seconds each
            // can take 10.
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(timeout.count()));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Discard);
        } else {
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
            curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
            // A status of 400 or more ends as an error, so an error page never arrives as the
            // body.
            curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
            curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeout.count()));
            // Connecting gets 10 seconds at most: a 30 second download gives up on a dead host
            // after 10, a 4 second one after 4.
            curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                             static_cast<long>(std::min<int64_t>(options.timeout.count(), 10000)));
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, Receive);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
            curl_easy_setopt(easy, CURLOPT_USERAGENT, "Cindervale");
            curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
            // Loopback is never reached through a proxy.
            std::string noProxy = "localhost,127.0.0.1,::1";
            // Setting the option overrides the environment variable, so the user's own list is
            // joined in front.
            if (const char* own = std::getenv("no_proxy")) noProxy = std::string(own) + "," + noProxy;
            curl_easy_setopt(easy, CURLOPT_NOPROXY, noProxy.c_str());
        }
        return true;
    }
};

Network::Network() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    // Made before the thread starts, as Run reads it at once.
    multi_ = curl_multi_init();
    worker_ = std::thread([this] { Run(); });
}

Network::~Network() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
    // The worker uses the multi handle until it returns, so the join must come before the cleanup.
    // Requests still open get no answer.
    worker_.join();
    curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

std::shared_ptr<const PingRequest> Network::BeginPing(std::string_view address, std::chrono::milliseconds timeout) {
    auto request = std::make_shared<PingRequest>();
    request->address = std::string(address);
    uint64_t id = nextId_++;
    pings_[id] = request;
    // The request stays registered with no job behind it, so it counts as pending until its holder
    // drops it.
    if (mode == ServiceMode::Hang) return request;
    std::optional<Address> parsed = ParseAddress(address);
    if (mode == ServiceMode::Fail || !reachable || !parsed) {
        FailNextPump(id, !parsed ? "not an address" : "no network");
        // FailNextPump makes a download's answer; without this mark Pump would look up the id in
        // the wrong map and the ping would never end.
        failedHere_.back().ping = true;
        if (!parsed) kLog.Warn("ping: \"{}\" is not an address", address);
        return request;
    }
    auto job = std::make_unique<Job>();
    job->id = id;
    job->ping = true;
    job->address = *parsed;
    job->ports = parsed->port ? std::vector<int>{parsed->port} : std::vector<int>{443, 80};
    job->timeout = timeout;
    Submit(std::move(job));
    return request;
}

std::shared_ptr<const DownloadRequest> Network::BeginDownload(std::string_view url, DownloadOptions options) {
    auto request = std::make_shared<DownloadRequest>();
    request->url = std::string(url);
    uint64_t id = nextId_++;
    downloads_[id] = request;
    if (mode == ServiceMode::Hang) return request;
    bool web = url.starts_with("http://") || url.starts_with("https://");
    if (mode == ServiceMode::Fail || !reachable || !web) {
        FailNextPump(id, !web ? "only http and https can be downloaded" : "no network");
        if (!web) kLog.Warn("download: \"{}\" is not a web address", url);
        return request;
    }
    auto job = std::make_unique<Job>();
    job->id = id;
    job->url = std::string(url);
    job->options = options;
    Submit(std::move(job));
    return request;
}

void Network::FailNextPump(uint64_t id, std::string error) {
    Answer answer;
    answer.id = id;
    answer.done = true;
    answer.error = std::move(error);
    failedHere_.push_back(std::move(answer));
}

void Network::Submit(std::unique_ptr<Job> job) {
    {
        std::lock_guard lock(mutex_);
        submitted_.push_back(std::move(job));
    }
    // Ends the worker's poll early. If it is not polling just now, its next poll returns at once,
    // so the job is not left waiting.
    curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void Network::Pump() {
    std::vector<Answer> answers = std::move(failedHere_);
    failedHere_.clear();
    {
        std::lock_guard lock(mutex_);
        for (Answer& answer : answers_) answers.push_back(std::move(answer));
        answers_.clear();
    }
    for (Answer& answer : answers) {
        if (answer.ping) {
            auto found = pings_.find(answer.id);
            // The entry is gone when the request was dropped at an earlier pump and the worker had
            // answered before it saw the cancel.
            if (found == pings_.end()) continue;
            if (auto request = found->second.lock()) {
                request->done = answer.ok;
                request->failed = !answer.ok;
                request->time = answer.ok ? answer.time : -1;
                if (!answer.ok) kLog.Debug("ping {}: {}", request->address, answer.error);
            }
            pings_.erase(found);
            continue;
        }
        auto found = downloads_.find(answer.id);
        if (found == downloads_.end()) continue;
        if (auto request = found->second.lock()) {
            // A failed download's last answer carries 0, so the count falls back from whatever
            // progress had shown.
            request->bytes = answer.bytes;
            request->status = answer.status;
            if (answer.done) {
                request->done = true;
                request->ok = answer.ok;
                request->body = std::move(answer.body);
                request->error = std::move(answer.error);
                if (!answer.ok) kLog.Debug("download {}: {}", request->url, request->error);
            }
        }
        if (answer.done) downloads_.erase(found);
    }
    // Requests nobody holds any more are cancelled.
    std::vector<uint64_t> dropped;
    auto dropExpired = [&dropped](auto& requests) {
        std::erase_if(requests, [&dropped](const auto& entry) {
            if (!entry.second.expired()) return false;
            dropped.push_back(entry.first);
            return true;
        });
    };
    // This runs after the answers, so requests that ended in this pump are already out of the maps
    // and are not cancelled.
    dropExpired(pings_);
    dropExpired(downloads_);
    if (!dropped.empty()) {
        {
            std::lock_guard lock(mutex_);
            cancelled_.insert(cancelled_.end(), dropped.begin(), dropped.end());
        }
        curl_multi_wakeup(static_cast<CURLM*>(multi_));
    }
}

void Network::Run() {
    auto* multi = static_cast<CURLM*>(multi_);
    std::map<uint64_t, std::unique_ptr<Job>> running;
    std::vector<Answer> outgoing;

    auto finish = [&](Job& job, CURLcode code) {
        Answer answer;
        answer.id = job.id;
        answer.ping = job.ping;
        answer.done = true;
        if (job.ping) {
            if (code == CURLE_OK) {
                curl_off_t connect = 0, lookup = 0;
                curl_easy_getinfo(job.easy, CURLINFO_CONNECT_TIME_T, &connect);
                curl_easy_getinfo(job.easy, CURLINFO_NAMELOOKUP_TIME_T, &lookup);
                answer.ok = true;
                // Both times count from the start of the attempt, in microseconds; the difference
                // is the connect alone, rounded to milliseconds. 23700 less 3100 is 20600, which
                // gives 21.
                answer.time = static_cast<int>((connect - lookup + 500) / 1000);
            } else {
                answer.error = job.error[0] ? job.error : curl_easy_strerror(code);
            }
        } else {
            curl_easy_getinfo(job.easy, CURLINFO_RESPONSE_CODE, &answer.status);
            if (code == CURLE_OK) {
                answer.ok = true;
                answer.bytes = static_cast<int64_t>(job.body.size());
                answer.body = std::move(job.body);
            } else {
                // The size limit is checked first, because libcurl itself would only report a
                // failed write.
                answer.error = job.tooLarge ? fmt::format("more than {} bytes", job.options.maxBytes)
                                            : (job.error[0] ? job.error : curl_easy_strerror(code));
            }
        }
        outgoing.push_back(std::move(answer));
    };

    for (;;) {
        std::vector<std::unique_ptr<Job>> fresh;
        std::vector<uint64_t> cancelled;
        {
            std::lock_guard lock(mutex_);
            if (stopping_) break;
            fresh.swap(submitted_);
            cancelled.swap(cancelled_);
        }
        // New jobs go in before cancels are applied: a request begun and dropped within one pass
        // has its id in both lists, and its cancel must find the job.
        for (auto& job : fresh) {
            if (!job->Prepare()) {
                finish(*job, CURLE_FAILED_INIT);
                continue;
            }
            curl_multi_add_handle(multi, job->easy);
            running[job->id] = std::move(job);
        }
        for (uint64_t id : cancelled) {
            auto found = running.find(id);
            if (found == running.end()) continue;
            curl_multi_remove_handle(multi, found->second->easy);
            running.erase(found);
        }

        int active = 0;
        curl_multi_perform(multi, &active);
        int left = 0;
        while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
            if (message->msg != CURLMSG_DONE) continue;
            Job* job = nullptr;
            curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, reinterpret_cast<char**>(&job));
            // Read before the handle is removed, as the message does not outlive that call.
            CURLcode code = message->data.result;
            curl_multi_remove_handle(multi, message->easy_handle);
            // A refused 443 may still be an address that answers on 80.
            if (job->ping && code != CURLE_OK && !job->ports.empty() && job->Prepare()) {
                curl_multi_add_handle(multi, job->easy);
                continue;
            }
            finish(*job, code);
            running.erase(job->id);
        }
        // Finished jobs have left the map by now, so no progress can follow a last answer.
        for (auto& [id, job] : running) {
            int64_t bytes = static_cast<int64_t>(job->body.size());
            if (job->ping || bytes == job->postedBytes) continue;
            job->postedBytes = bytes;
            Answer progress;
            progress.id = id;
            progress.bytes = bytes;
            outgoing.push_back(std::move(progress));
        }
        if (!outgoing.empty()) {
            std::lock_guard lock(mutex_);
            for (Answer& answer : outgoing) answers_.push_back(std::move(answer));
            outgoing.clear();
        }
        // Network activity or a wakeup ends the wait sooner; the time is only the longest pause
        // between passes.
        curl_multi_poll(multi, nullptr, 0, running.empty() ? 1000 : 50, nullptr);
    }
    // The jobs free their handles when the map goes at the end of Run, so each is first taken off
    // the multi handle.
    for (auto& [id, job] : running) curl_multi_remove_handle(multi, job->easy);
}

}  // namespace cv
