#pragma once
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "services/native/native_ad_view.h"

namespace cv {

class Node;

// The native ad view of the desktop build: the game's own ads, drawn from its layout and marked as
// house ads. Each fetch shows the next of the layout's creatives (its children "creative-1", ...) a
// moment later. It reads the run's ad mode as each fetch begins: failing, the load fails; hanging, the
// fetch never answers.
class HouseNativeAd : public Component, public NativeAdView {
public:
    static constexpr float kAnswerSeconds = 0.3f;
    // What one house impression is worth: nothing is paid, but the reports carry a value.
    static constexpr int64_t kPaidMicros = 1500;

    std::string layout = "ads_ui/native_ad";
    // Off, as the game's slots ask for their ads themselves.
    bool autoFetch = false;
    bool hidden = false;
    int fetches = 0;

    void OnCreated() override;
    void OnActivated() override;

    void SetAutoFetch(bool on) override { autoFetch = on; }
    void Fetch() override;
    void HideAd() override;
    void UnHideAd() override;
    void SetHandlers(Handlers handlers) override { handlers_ = std::move(handlers); }
    void ClearHandlers() override { handlers_ = {}; }

    // The creative now drawn, or nothing before the first load.
    Node* Shown() const;
    bool Loading() const { return loading_; }

private:
    static Routine Answer(Ref<HouseNativeAd> self);
    void Loaded();
    void Clicked();

    Node* view_ = nullptr;
    std::vector<Node*> creatives_;
    int shown_ = -1;
    bool loading_ = false;
    Handlers handlers_;
};

}  // namespace cv
