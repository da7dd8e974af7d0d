#pragma once
#include <boost/describe/enum.hpp>
#include <string>

namespace cv {

// The switchable content scenes, one shown at a time over the main scene.
enum class SceneName { None = 0, Loading = 1, Home = 2, Gameplay = 3 };
BOOST_DESCRIBE_ENUM(SceneName, None, Loading, Home, Gameplay)

// "Loading" for Loading; "None" for a value outside the list.
std::string SceneNameText(SceneName name);
// Where a scene is found: "Scenes/Home.scene".
std::string SceneAddress(std::string_view name);
std::string SceneAddress(SceneName name);

}  // namespace cv
