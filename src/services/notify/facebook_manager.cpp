/*
 * Connects the game to a social network service: OnCreated finds and starts it, and login, game
 * requests and link sharing pass through it. Requests and shares need a logged-in user and start a
 * login instead when there is none. Callbacks hold the manager by Ref, because an answer may come
 * after it has been destroyed.
 */
#include "services/notify/facebook_manager.h"

#include "engine/scene/node.h"
#include "engine/scene/world.h"
#include "platform/log.h"

namespace cv {

namespace {

constexpr LogTag kLog{"FacebookManager"};

// Kept with the world's statics and held by Ref, so Instance gives nothing once the manager is
// destroyed.
struct SocialStatics {
    Ref<FacebookManager> instance;
};

}  // namespace

FacebookManager* FacebookManager::Instance() {
    return World::Current().Statics<SocialStatics>().instance.TryGet();
}

void FacebookManager::OnCreated() {
    kLog.Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>INITTING FACEBOOK");
    // The manager created last replaces any earlier one.
    World::Current().Statics<SocialStatics>().instance = Ref<FacebookManager>(this);
    if (!social) {
        std::vector<SocialService*> found;
        GetNode().GetInChildren(found, true);
        if (!found.empty()) social = found.front();
    }
    if (!social) {
        kLog.Error("no social network");
        return;
    }
    if (social->IsInitialized()) {
        kLog.Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>INIT FACEBOOK");
        // Activation needs an initialized network: it happens at once here, and otherwise waits
        // for the Init callback below.
        social->ActivateApp();
        return;
    }
    kLog.Info("->>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>>NOT INIT FACEBOOK");
    Ref<FacebookManager> self(this);
    social->Init([self] {
        if (FacebookManager* manager = self.TryGet()) manager->social->ActivateApp();
    });
}

bool FacebookManager::Ready() const {
    if (social) return true;
    kLog.Error("no social network");
    return false;
}

void FacebookManager::Login() {
    Ref<FacebookManager> self(this);
    Login([self](const SocialResult& result) {
        if (FacebookManager* manager = self.TryGet()) manager->AuthCallback(result);
    });
}

void FacebookManager::Login(std::function<void(SocialResult)> callback) {
    // With no network the callback is dropped, so a caller must not count on being called.
    if (!Ready()) return;
    social->LogInWithReadPermissions({"public_profile", "email"}, std::move(callback));
}

void FacebookManager::AuthCallback(const SocialResult&) {
    // The outcome is read from the network's login state, not from the result passed in.
    if (social && !social->IsLoggedIn()) kLog.Info("User cancelled login");
}

void FacebookManager::FacebookGameRequest() {
    if (!Ready()) return;
    if (!social->IsLoggedIn()) {
        // The request is not kept for after the login; the player has to ask again.
        Login();
        return;
    }
    Ref<FacebookManager> self(this);
    social->AppRequest("This game is real!!", "Cindervale", [self](const SocialResult& result) {
        if (FacebookManager* manager = self.TryGet()) manager->AppRequestCallbaack(result);
    });
}

void FacebookManager::ShareLink() {
    if (!Ready()) return;
    if (!social->IsLoggedIn()) {
        // As with requests, this call ends with the login and shares nothing.
        Login();
        return;
    }
    std::string link(kStoreLink);
    Ref<FacebookManager> self(this);
    social->ShareLink(link, "Cindervale", "OMG This game is real now! Download now: " + link,
                      [self](const SocialResult& result) {
                          if (FacebookManager* manager = self.TryGet()) manager->ShareCallback(result);
                      });
}

void FacebookManager::AppRequestCallbaack(const SocialResult& result) {
    if (!result.Ok())
        kLog.Info("request Error: {}", result.error);
    else
        kLog.Info("request success!");
}

void FacebookManager::ShareCallback(const SocialResult& result) {
    if (!result.Ok())
        kLog.Info("ShareLink Error: {}", result.error);
    else
        kLog.Info("ShareLink success!");
}

}  // namespace cv
