/*
 * Answers each social request with success after writing it to a JSON lines file. The line is
 * written at once, while the callback and the change of state wait for OnNextFrame, so a caller
 * sees the order a real network would give. Callbacks may be empty.
 */
#include "services/notify/local_social.h"

#include "services/next_frame.h"
#include "services/service_links.h"

namespace cv {

JsonLinesFile& LocalSocial::File() {
    // Opened on first use, so the state folder is read from the links only then; later calls share
    // the same file object.
    if (!file_) file_ = std::make_unique<JsonLinesFile>(Links().stateFolder / kFileName);
    return *file_;
}

void LocalSocial::Init(std::function<void()> done) {
    File().Append({{"op", "init"}});
    Start(OnNextFrame([this, done] {
        // Set before the callback, which can then already rely on IsInitialized; until that frame
        // it stays false.
        initialized_ = true;
        if (done) done();
    }));
}

void LocalSocial::ActivateApp() {
    File().Append({{"op", "activate_app"}});
}

void LocalSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                           std::function<void(SocialResult)> done) {
    File().Append({{"op", "login"}, {"permissions", permissions}});
    Start(OnNextFrame([this, done] {
        loggedIn_ = true;
        // A default SocialResult is neither cancelled nor carries an error, so its Ok() is true.
        if (done) done({});
    }));
}

void LocalSocial::AppRequest(const std::string& message, const std::string& title,
                             std::function<void(SocialResult)> done) {
    File().Append({{"op", "app_request"}, {"message", message}, {"title", title}});
    // A game request changes no state here, so only the callback is captured.
    Start(OnNextFrame([done] {
        if (done) done({});
    }));
}

void LocalSocial::ShareLink(const std::string& link, const std::string& title, const std::string& description,
                            std::function<void(SocialResult)> done) {
    File().Append({{"op", "share_link"}, {"link", link}, {"title", title}, {"description", description}});
    Start(OnNextFrame([done] {
        if (done) done({});
    }));
}

}  // namespace cv
