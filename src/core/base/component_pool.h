#pragma once
#include <deque>
#include <stdexcept>
#include <string>

#include "engine/scene/node.h"
#include "engine/scene/ref.h"
#include "engine/ui/layout.h"

namespace cv {

// Inactive copies of one object kept for reuse, so that things shown often (the pin that flies up for
// every collected screw) are not made and destroyed each time.
template <class T>
class ComponentPool {
public:
    // The layout each new copy is made from; it must carry a T.
    std::string objTemplate;
    // Where new copies go.
    Ref<Node> transform;

    // An active T: the oldest returned one, or a new copy.
    T* Get();
    // Deactivates the copy and queues it. Returning one twice queues it twice.
    void Return(T* obj);
    size_t Waiting() const { return objDeactive.size(); }

private:
    std::deque<Ref<T>> objDeactive;
};

template <class T>
T* ComponentPool<T>::Get() {
    T* component = nullptr;
    while (!component && !objDeactive.empty()) {
        component = objDeactive.front().TryGet();
        objDeactive.pop_front();
    }
    if (!component) {
        Node& copy = Layouts::Instantiate(objTemplate, *transform);
        component = copy.Get<T>();
        if (!component)
            throw std::logic_error("the pool's template '" + objTemplate + "' carries no " + TypeName(typeid(T)));
    }
    component->GetNode().SetActive(true);
    return component;
}

template <class T>
void ComponentPool<T>::Return(T* obj) {
    obj->GetNode().SetActive(false);
    objDeactive.emplace_back(obj);
}

}  // namespace cv
