#pragma once
#include <string>
#include <string_view>

namespace cv {

// A key as it may stand in one segment of a hosted database's path. Player ids and country names come
// from the device and from fetched rows, so any byte that could end the segment, start a query, or that
// the database refuses in a key (". $ # [ ] /", control characters) is written as "~" and two hex digits,
// as are "~" itself and the characters a URL reads specially. The mapping is reversible, so reading a
// list back gives the keys as they were written.
std::string EscapeDatabaseKey(std::string_view key);
std::string UnescapeDatabaseKey(std::string_view escaped);

}  // namespace cv
