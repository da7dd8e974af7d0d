/*
 * Checks that making a Window with no display to reach throws NoDisplay with a non-empty reason on
 * a single line. The display variables are removed only for the length of the test, which skips
 * where a window can be made regardless.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "engine/render/window.h"

namespace cv {
namespace {

// Sets environment variables for one test and puts them back afterwards.
class ScopedEnv {
public:
    void Unset(const char* name) {
        const char* value = std::getenv(name);
        // The value is copied before unsetenv, which may invalidate the pointer from getenv. Unset
        // a name once per object: a second call would record it as absent, and the destructor,
        // restoring in order, would leave it unset.
        saved_.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        unsetenv(name);
    }
    ~ScopedEnv() {
        for (auto& [name, value] : saved_) {
            if (value) {
                setenv(name.c_str(), value->c_str(), 1);
            } else {
                unsetenv(name.c_str());
            }
        }
    }

private:
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(Window, WithoutADisplayItSaysSoInOneLine) {
    ScopedEnv env;
    env.Unset("DISPLAY");
    env.Unset("WAYLAND_DISPLAY");
    env.Unset("SDL_VIDEODRIVER");
    try {
        Window window(Window::Options{});
        GTEST_SKIP() << "this machine has a display even without X or Wayland";
    } catch (const NoDisplay& e) {
        std::string message = e.what();
        EXPECT_EQ(message.rfind("Cindervale needs a display: ", 0), 0u) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos);
        EXPECT_GT(message.size(), std::string("Cindervale needs a display: ").size());
    }
}

}  // namespace
}  // namespace cv
