#pragma once
#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/scene/ref.h"

namespace cv {

// A callback passed along a message: the listener runs it when it has done its own work.
using Action = std::function<void()>;

// The string-keyed message bus through which the parts of the game talk. A sender names a key and
// passes up to three arguments; every listener registered under that key with exactly those parameter
// types is called at once, in the order of registration. A sender never learns whether anyone listened.
//
// Four tables, one per number of parameters, never meet: the same key may have listeners of no
// parameter and of one. An entry of a table holds listeners of one parameter-type list only:
// registering (or removing) a listener of other types replaces (or empties) it. Lists are immutable
// values, so a send works on the list as it was when the send began; a listener removed during a send
// is still called in it while its owner lives. A listener's error ends the send and reaches the
// sender: the bus catches nothing.
//
// The tables belong to the running world, so a new run starts with none.
class MessageSystem {
public:
    // A handler bound to its owner. Two listeners are equal when both owner and handler are.
    template <class... Args>
    struct Listener {
        const Object* owner = nullptr;
        std::shared_ptr<Life> life;
        std::array<unsigned char, 2 * sizeof(void*)> handler{};  // the member function, for equality
        std::function<void(Args...)> call;

        bool operator==(const Listener& other) const { return owner == other.owner && handler == other.handler; }
    };

    // The method is taken as one deduced type, so an overloaded name does not compile: deducing the
    // parameters from the owner's type instead would quietly pick the overload of no parameter (a
    // window's `Show()` over its `Show(pack)`). Name the overload with a cast, or give it its own name.
    template <class O, class Method>
    static void StartListening(std::string_view key, O* owner, Method method) {
        using Args = typename HandlerOf<O, Method>::Args;
        [&]<class... A>(std::tuple<A...>*) {
            Register<A...>(key, Bind<A...>(owner, method));
        }(static_cast<Args*>(nullptr));
    }
    template <class O, class Method>
    static void StopListening(std::string_view key, O* owner, Method method) {
        using Args = typename HandlerOf<O, Method>::Args;
        [&]<class... A>(std::tuple<A...>*) {
            Unregister<A...>(key, Bind<A...>(owner, method));
        }(static_cast<Args*>(nullptr));
    }

    template <class... Args>
    static void TriggerEvent(std::string_view key, Args... args);

    // Listeners held in all tables, for the driver's stats.
    static size_t ListenerCount();

    template <class... Args>
    static void Register(std::string_view key, Listener<Args...> listener);
    template <class... Args>
    static void Unregister(std::string_view key, const Listener<Args...>& listener);

private:
    // A listener is a member function of the owner (or of a base of it) that returns nothing.
    template <class O, class Method>
    struct HandlerOf {
        static_assert(sizeof(Method) == 0, "a listener is a void member function of its owner");
    };
    template <class O, class C, class... Params>
    struct HandlerOf<O, void (C::*)(Params...)> {
        static_assert(std::is_base_of_v<C, O>, "a listener is a member function of its owner");
        using Args = std::tuple<std::decay_t<Params>...>;
    };

    struct Entry {
        std::type_index types = typeid(void);
        std::shared_ptr<const void> list;  // a std::vector<Listener<Args...>> of those types
        size_t count = 0;
    };
    using Table = std::map<std::string, Entry, std::less<>>;
    struct Tables {
        std::array<Table, 4> byArity;
    };
    static Tables& State();

    template <class... Args>
    using List = std::vector<Listener<Args...>>;

    template <class... Args, class O, class Method>
    static Listener<Args...> Bind(O* owner, Method method) {
        static_assert(std::is_base_of_v<Object, O>, "a listener's owner is a game object");
        static_assert(sizeof...(Args) <= 3, "messages carry at most three arguments");
        Listener<Args...> listener;
        listener.owner = owner;
        listener.life = owner->LifeToken();
        static_assert(sizeof(Method) <= sizeof(listener.handler));
        std::memcpy(listener.handler.data(), &method, sizeof(Method));
        listener.call = [owner, method](Args&&... args) { (owner->*method)(std::forward<Args>(args)...); };
        return listener;
    }

    // The entry's list read as listeners of these types; an entry of other types reads as empty.
    template <class... Args>
    static const List<Args...>* Read(const Entry& entry) {
        if (!entry.list || entry.types != std::type_index(typeid(std::tuple<Args...>))) return nullptr;
        return static_cast<const List<Args...>*>(entry.list.get());
    }
    template <class... Args>
    static void Store(Entry& entry, List<Args...> list) {
        entry.types = typeid(std::tuple<Args...>);
        entry.count = list.size();
        entry.list = std::make_shared<const List<Args...>>(std::move(list));
    }
};

template <class... Args>
void MessageSystem::Register(std::string_view key, Listener<Args...> listener) {
    Table& table = State().byArity[sizeof...(Args)];
    auto it = table.find(key);
    if (it == table.end()) it = table.emplace(std::string(key), Entry{}).first;
    List<Args...> next;
    if (const List<Args...>* current = Read<Args...>(it->second)) next = *current;
    next.push_back(std::move(listener));
    Store<Args...>(it->second, std::move(next));
}

template <class... Args>
void MessageSystem::Unregister(std::string_view key, const Listener<Args...>& listener) {
    Table& table = State().byArity[sizeof...(Args)];
    auto it = table.find(key);
    if (it == table.end()) return;
    List<Args...> next;
    if (const List<Args...>* current = Read<Args...>(it->second)) next = *current;
    // The last registration that equals it goes.
    for (auto last = next.rbegin(); last != next.rend(); ++last) {
        if (*last == listener) {
            next.erase(std::next(last).base());
            break;
        }
    }
    Store<Args...>(it->second, std::move(next));
}

// The arguments are taken by value: their decayed types name the listeners' table.
template <class... Args>
void MessageSystem::TriggerEvent(std::string_view key, Args... args) {  // NOLINT(performance-unnecessary-value-param)
    static_assert(sizeof...(Args) <= 3, "messages carry at most three arguments");
    const Table& table = State().byArity[sizeof...(Args)];
    auto it = table.find(key);
    if (it == table.end()) return;
    // Holding the list keeps it whole while listeners register and remove.
    std::shared_ptr<const void> hold = it->second.list;
    const auto* list = Read<std::decay_t<Args>...>(it->second);
    if (!list) return;
    for (const auto& listener : *list) {
        if (listener.life->alive) listener.call(args...);
    }
}

}  // namespace cv
