/*
 * Reads the app token from the configuration, has the services root load its event tokens, and
 * starts the attribution service. On activation this runs as a routine that waits for the root;
 * StartManual skips the wait and the reading. A failed start is logged and does not reach the
 * caller.
 */
#include "services/attribution/adjust_access.h"

#include <random>

#include "engine/scene/world.h"
#include "platform/log.h"
#include "services/attribution/attribution_service.h"
#include "services/service_links.h"

namespace cv {
namespace {
constexpr LogTag kLog{"attribution"};

struct AdjustStatics {
    Ref<AdjustAccess> instance;
};
}  // namespace

AdjustAccess* AdjustAccess::Instance() {
    return World::Current().Statics<AdjustStatics>().instance.TryGet();
}

void AdjustAccess::OnCreated() {
    // The component created last becomes the instance, and Instance() gives null once that one is
    // gone.
    World::Current().Statics<AdjustStatics>().instance = Ref<AdjustAccess>(this);
}

void AdjustAccess::OnActivated() {
    if (!started_) Start(Init());
}

Routine AdjustAccess::Init() {
    // An unset servicesRoot also counts as not ready, so the routine goes on waiting until it is
    // connected and returns tokens.
    co_await Until([this] { return servicesRoot && servicesRoot() != nullptr; });
    Load(sdk::ConfigHandler::GetConfig());
    try {
        Attribution().Start(adjust.appToken);
        // Reached only if Start did not throw, so after a failure the next activation tries again.
        started_ = true;
    } catch (const std::exception& e) {
        kLog.Error("attribution did not start: {}", e.what());
    }
}

void AdjustAccess::Load(sdk::Config& config) {
    adjust.appToken = config.ids.GetID(sdk::EIDType::ADJUST_APP_TOKEN).GetValue();
    if (servicesRoot)
        if (AttributionTokens* tokens = servicesRoot()) tokens->Load(config);
}

void AdjustAccess::FetchConfigId() {
    Load(sdk::ConfigHandler::GetConfig());
}

void AdjustAccess::FillKey() {
    Load(sdk::ConfigHandler::GetConfig());
}

void AdjustAccess::StartManual() {
    // The desktop service takes nothing from the settings but the token; quiet means no log of its own.
    if (adjust.logLevel != "suppress") kLog.Info("attribution starts in {}", adjust.environment);
    try {
        Attribution().Start(adjust.appToken);
        started_ = true;
    } catch (const std::exception& e) {
        kLog.Error("attribution did not start: {}", e.what());
    }
}

std::string AdjustAccess::GenerateRandomString(int length) {
    static constexpr std::string_view kCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device device;
    // Both bounds are inclusive, hence the minus one: 62 characters give indexes 0 to 61.
    std::uniform_int_distribution<size_t> pick(0, kCharacters.size() - 1);
    std::string text;
    // A length of zero or below gives empty text.
    for (int i = 0; i < length; ++i) text += kCharacters[pick(device)];
    return text;
}

}  // namespace cv
