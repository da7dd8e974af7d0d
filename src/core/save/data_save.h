#pragma once
#include <algorithm>
#include <vector>

namespace cv {

// A list of saved items of one kind, for records that grow and shrink.
template <class T>
class DataSave {
public:
    virtual ~DataSave() = default;
    std::vector<T> dataList;

    virtual void AddData(T t) { dataList.push_back(std::move(t)); }
    // Removes the first equal item.
    virtual void RemoveData(const T& t) {
        auto found = std::find(dataList.begin(), dataList.end(), t);
        if (found != dataList.end()) dataList.erase(found);
    }
};

}  // namespace cv
