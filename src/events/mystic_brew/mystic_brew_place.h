#pragma once

namespace cv {

class Node;

// Puts Zerevu Devi's manager under the main scene's events and connects what the lower floors ask of
// it: the result screen's elixir (last of the listeners) and the home entrance's "in event" question.
void PlaceMysticBrew(Node& events);

}  // namespace cv
