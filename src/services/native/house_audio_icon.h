#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "services/native/audio_icon_service.h"

namespace cv {

// The audio icon ad network of the desktop build: a speaker icon marked as a house ad, shown on its
// place while a short "audio ad" runs (it plays no sound), then an impression worth a little. A
// placement's next ad is ready a moment after the last one ended. It reads the run's ad mode as each
// start and show begins: failing, the start fails and nothing loads; hanging, the start never answers.
class HouseAudioIcon : public Component, public AudioIconService {
public:
    static constexpr float kLoadSeconds = 2;
    static constexpr float kPlaySeconds = 10;
    static constexpr double kPayable = 0.002;

    std::string layout = "ads_ui/audio_icon";

    bool IsInitialized() const override { return initialized_; }
    void SetLogLevelNone() override { logLevelNone = true; }
    void Initialize(std::string_view appKey) override;
    void AddStartHandlers(const Object& owner, std::function<void()> success,
                          std::function<void(int code, std::string message)> failure) override;
    void RemoveStartHandlers(const Object& owner) override;

    void CreateIconAd(std::string_view placementId) override;
    bool PlacementExists(std::string_view placementId) const override;
    bool IsAdPlaying(std::string_view placementId) const override;
    bool IsAdAvailable(std::string_view placementId) const override;
    void LinkIconToRect(std::string_view placementId, Node& rect) override;
    void ShowAd(std::string_view placementId) override;
    void RemoveAd(std::string_view placementId) override;
    void AddPlacementHandlers(std::string_view placementId, const Object& owner, PlacementHandlers handlers) override;
    void RemovePlacementHandlers(std::string_view placementId, const Object& owner) override;

    void OnApplicationPause(bool paused) override { paused_ = paused; }

    bool logLevelNone = false;
    // Start-up handlers now registered, for the tests of who cleans up after a failed start.
    size_t StartHandlerCount() const { return startHandlers_.size(); }
    size_t PlacementHandlerCount(std::string_view placementId) const;
    // The icon now on screen for the placement, or nothing.
    Node* Icon(std::string_view placementId) const;

private:
    struct StartHandler {
        const Object* owner;
        std::shared_ptr<Life> life;
        std::function<void()> success;
        std::function<void(int, std::string)> failure;
    };
    struct Placement {
        bool available = false;
        bool playing = false;
        int shows = 0;
        Ref<Node> rect;
        Ref<Node> icon;
        struct Owned {
            const Object* owner;
            std::shared_ptr<Life> life;
            PlacementHandlers handlers;
        };
        std::vector<Owned> handlers;
    };

    static Routine AnswerStart(Ref<HouseAudioIcon> self, std::string appKey);
    static Routine LoadAd(Ref<HouseAudioIcon> self, std::string placementId);
    static Routine Play(Ref<HouseAudioIcon> self, std::string placementId, int show);
    void Stop(Placement& placement);
    std::vector<PlacementHandlers> HandlersOf(const Placement& placement) const;
    Placement* Find(std::string_view placementId);
    const Placement* Find(std::string_view placementId) const;

    std::vector<StartHandler> startHandlers_;
    std::map<std::string, Placement, std::less<>> placements_;
    bool initialized_ = false;
    bool starting_ = false;
    bool paused_ = false;
};

}  // namespace cv
