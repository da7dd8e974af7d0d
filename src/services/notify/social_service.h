#pragma once
#include <functional>
#include <string>
#include <vector>

namespace cv {

// What the social network answers to a login, a game request or a share.
struct SocialResult {
    bool cancelled = false;
    std::string error;
    bool Ok() const { return !cancelled && error.empty(); }
};

// The social network: started once, told when the app comes up, and asked for a login, a game request
// to friends or a shared link. Answers come on a later frame.
class SocialService {
public:
    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    virtual void Init(std::function<void()> done) = 0;
    virtual void ActivateApp() = 0;
    virtual bool IsLoggedIn() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          std::function<void(SocialResult)> done) = 0;
    virtual void AppRequest(const std::string& message, const std::string& title,
                            std::function<void(SocialResult)> done) = 0;
    virtual void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                           std::function<void(SocialResult)> done) = 0;
};

}  // namespace cv
