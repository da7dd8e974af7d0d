#pragma once

namespace cv {

class Node;

// Builds the Home scene on a content canvas: the screen of data/layouts/home/home.xml with the level
// path, Play, the counters, the feature buttons and the bottom bar given their behaviour, and the home
// controller over them. The path is set up when the scene starts.
Node& BuildHomeScene(Node& canvas);

}  // namespace cv
