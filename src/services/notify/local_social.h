#pragma once
#include <filesystem>
#include <string>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "services/json_lines_file.h"
#include "services/notify/social_service.h"

namespace cv {

// The social network of the desktop build: everything asked of it is written, one JSON line each, to
// "social.jsonl" beside the log, and answered a frame later as done. Nothing leaves the machine.
class LocalSocial : public Component, public SocialService {
public:
    static constexpr std::string_view kFileName = "social.jsonl";

    bool IsInitialized() const override { return initialized_; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    bool IsLoggedIn() const override { return loggedIn_; }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  std::function<void(SocialResult)> done) override;
    void AppRequest(const std::string& message, const std::string& title,
                    std::function<void(SocialResult)> done) override;
    void ShareLink(const std::string& link, const std::string& title, const std::string& description,
                   std::function<void(SocialResult)> done) override;

private:
    JsonLinesFile& File();

    std::unique_ptr<JsonLinesFile> file_;
    bool initialized_ = false;
    bool loggedIn_ = false;
};

}  // namespace cv
