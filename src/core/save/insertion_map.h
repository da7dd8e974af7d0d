#pragma once
#include <utility>
#include <vector>

namespace cv {

// A small map that keeps its keys in the order they were added, as the stored records list them.
template <class K, class V>
struct InsertionMap {
    std::vector<std::pair<K, V>> entries;

    V* Find(const K& key) {
        for (auto& [k, v] : entries)
            if (k == key) return &v;
        return nullptr;
    }
    const V* Find(const K& key) const { return const_cast<InsertionMap*>(this)->Find(key); }
    bool Contains(const K& key) const { return Find(key) != nullptr; }
    // The value under `key`, added with a zero value when absent.
    V& operator[](const K& key) {
        if (V* found = Find(key)) return *found;
        return entries.emplace_back(key, V{}).second;
    }
    size_t size() const { return entries.size(); }
    bool operator==(const InsertionMap&) const = default;
};

}  // namespace cv
