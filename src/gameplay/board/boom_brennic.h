#pragma once
#include <optional>

#include "engine/physics/circle_collider.h"
#include "gameplay/board/level_data.h"
#include "gameplay/board/two_dimension_object.h"

namespace cv {

// A bomb on a plate: the first other plate it strikes loses, for half a second, every screw it touches;
// then the bomb is gone.
class BoomBrennic : public TwoDimensionObject {
public:
    static constexpr float kRadius = 0.3f;

    // Builds a bomb on a plate's body, so that it rides with the plate.
    static BoomBrennic& Create(Node& body);

    std::optional<cv::BoomBrennicData> boomBrennicData;
    CircleCollider* collider = nullptr;

    void SetBoomBrennicData(const cv::BoomBrennicData& data);
    cv::BoomBrennicData GetLatesetData();  // sic

private:
    void OnContact(const Contact& contact);
};

}  // namespace cv
