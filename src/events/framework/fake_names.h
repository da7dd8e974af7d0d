#pragma once
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cv {

class Component;
class Random;

// The pool of invented names the generated opponents take, from the data asset "NameStorage": name
// lists (each a JSON array of texts) and the length a name is cut below.
struct NameStorage {
    static constexpr std::string_view kPath = "NameStorage";

    int limitLenght = 0;  // names are cut to fewer characters than this; 0 or less = no cut
    std::vector<std::filesystem::path> USING_LIST;

    // The store in data/events/, or nothing (logged) when it is missing or does not read.
    static std::optional<NameStorage> Load(const std::filesystem::path& folder);
    // Every name of every list that reads, in list order; a list that does not read is skipped.
    std::vector<std::string> GetListNames() const;
    // A diagnostic: logs "loading" and then `count` generated names.
    void Generate(int count, Random& random) const;
};

// Names for generated opponents: a pool name with a number from 1000 to 9998 appended, cut to the
// store's limit, each different from the ones before it.
struct GenerateFakeUser {
    using Names = std::function<void(std::vector<std::string>)>;

    // Loads the name store and hands `count` names to `done` on a later frame, through a routine on
    // `host` (at once without one). A store that is missing or has no names calls nothing, and gives
    // false.
    static bool Generate(Component* host, int count, Random& random, Names done);
    static std::vector<std::string> CreatFakePlayer(const std::vector<std::string>& names, int count, int limit,
                                                    Random& random);
    // Removes characters at random positions until the name is shorter than `limit` (when limit > 0).
    static std::string ChangeNameDependLimit(std::string name, int limit, Random& random);
    // The folder the store and its lists are read from (data/events).
    static std::filesystem::path Folder();
};

}  // namespace cv
