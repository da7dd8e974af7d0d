#pragma once
#include <string>

namespace cv {

// The message window with a line of text: the window is asked for first and the text is sent once it
// exists, so the line shows over any screen.
void ShowEventMessage(std::string text);

// Whether the device is online; otherwise the message window says a connection is needed.
bool EventConnectionOrMessage();

}  // namespace cv
