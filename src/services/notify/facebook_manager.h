#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "services/notify/social_service.h"

namespace cv {

// The social network's client: started with the app, which it reports as activated; it offers a
// login, a game request to friends and sharing the game's store link, for buttons to call.
class FacebookManager : public Component {
public:
    static constexpr std::string_view kStoreLink =
        "https://play.google.com/store/apps/details?id=com.cindervale.screws";

    // The network; the one on this node or its children when none is set.
    SocialService* social = nullptr;

    static FacebookManager* Instance();

    void Login();
    void Login(std::function<void(SocialResult)> callback);
    void AuthCallback(const SocialResult& result);
    void FacebookGameRequest();
    void ShareLink();
    void AppRequestCallbaack(const SocialResult& result);
    void ShareCallback(const SocialResult& result);
    void AppLinkCallback(const SocialResult&) {}

    void OnCreated() override;

private:
    bool Ready() const;
};

}  // namespace cv
