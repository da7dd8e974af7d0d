#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/preferences.h"

namespace cv::sweep {

// The six ways a stored key or a remote value is damaged, in the order the sweep runs them.
enum class Damage { Missing, Empty, Cut, WrongType, Negative, Huge };
inline constexpr Damage kDamages[] = {Damage::Missing,   Damage::Empty,    Damage::Cut,
                                      Damage::WrongType, Damage::Negative, Damage::Huge};

std::string_view DamageName(Damage damage);

// A stored value so damaged; nothing for Missing (the key is deleted). Records (JSON texts) are damaged
// within: cut through the middle, every number made negative or as large as a stored integer goes.
std::optional<PreferenceValue> DamagedStored(const PreferenceValue& value, Damage damage);

// A remote value's text so damaged; nothing for Missing (the body lacks the key).
std::optional<std::string> DamagedRemote(const std::string& text, Damage damage);

}  // namespace cv::sweep
