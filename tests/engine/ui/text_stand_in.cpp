// The Text graphic is built with the renderer. Until it exists the UI tests link against this
// stand-in, which keeps the value and draws nothing; the build leaves it out once text.cpp is there.
#include "engine/ui/text.h"

namespace cv {

void Text::Set(std::string value) {
    value_ = std::move(value);
}
std::string Text::Plain() const {
    std::string out;
    bool inTag = false;
    for (char c : value_) {
        if (c == '<') inTag = true;
        if (!inTag) out.push_back(c);
        if (c == '>') inTag = false;
    }
    return out;
}
void Text::Draw(DrawList& list, const DrawState& state) const {}

}  // namespace cv
