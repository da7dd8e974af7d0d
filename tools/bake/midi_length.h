#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace cv::bake {

// How long a standard MIDI file plays, in seconds, up to its last end-of-track (to the nearest eighth note),
// following its tempo changes. A tune loops on exactly this length. Throws std::runtime_error on a damaged file.
double MidiLengthSeconds(const std::vector<std::uint8_t>& file);
double MidiFileLengthSeconds(const std::string& path);

}  // namespace cv::bake
