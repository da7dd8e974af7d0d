#pragma once
#include <boost/describe/enum.hpp>

namespace cv {

// Which home button a progress icon flies into after a won level.
enum class IconHomeType {
    Normal = 0,
    MasterPass = 1,
    GoldenCup = 2,
    BoltRush = 3,
    MysticBrew = 4,
    Pumpkin = 5,
    SkyRise = 6,
    Race = 7
};
BOOST_DESCRIBE_ENUM(IconHomeType, Normal, MasterPass, GoldenCup, BoltRush, MysticBrew, Pumpkin, SkyRise, Race)

}  // namespace cv
