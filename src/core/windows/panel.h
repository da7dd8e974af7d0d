#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace cv {

class CanvasGroup;

// A large screen of its own (the daily-challenge calendar, the daily missions, the online-time gifts):
// made from the layout "panels/<type>", at most one of a type until it closes, destroyed when it does.
class Panel : public Component {
public:
    Node* close = nullptr;

    virtual void OnOpen();
    virtual void OnClose();
    virtual void PosInit() {}
    // Destroys the panel and lets its type be made again.
    void DeActive();
    bool Visible() const;
    // The type name the panel was made under.
    std::string typeName;

protected:
    // The pop of a panel that stays made between openings (the daily missions, the online gifts): `content`
    // shows, `zoom` grows from nothing with a bounce as `group` fades in over `seconds`, and the close button
    // springs in 2 s later; then `closable` runs.
    void PopIn(Node& content, Node& zoom, CanvasGroup& group, float seconds, std::function<void()> closable);
    // The way back: `group` stops taking presses, `zoom` shrinks and `group` fades out, then `content` hides.
    void PopOut(Node& content, Node& zoom, CanvasGroup& group, float seconds);
};

// Holds the panels, for the whole run: a scene change leaves them and their waits alone.
class PanelManager : public Component {
public:
    using Callback = std::function<void(Panel&)>;
    using Behaviour = std::function<Panel&(Node&)>;

    // The manager, once it has started.
    static PanelManager* Instance();
    // What a made layout becomes: the panel class for a type name, set by app/.
    static void RegisterPanel(const std::string& typeName, Behaviour behaviour);
    template <class T>
    static void Register(const std::string& typeName) {
        RegisterPanel(typeName, [](Node& node) -> Panel& { return node.Add<T>(); });
    }

    std::vector<Ref<Panel>> panels;
    std::vector<Ref<Panel>> stack;
    bool canBack = true;

    // Makes the panel of that type on a later frame and hands it to the callback, unless one of the type
    // exists or is being made (then nothing happens).
    static void Create(const std::string& typeName, Callback callback);
    static void RemoveInitPanel(const std::string& typeName);
    static bool IsInitialised(const std::string& typeName);

    void Register(Panel& panel);
    void DeRegister(Panel& panel);
    void OnPanelShown(Panel& panel);
    void OnPanelHidden(Panel& panel);
    Panel* GetPanel(int index) const;
    void SetBack(bool back) { canBack = back; }

    void OnStarted() override;
    void OnDestroyed() override;

private:
    static Routine Make(PanelManager* manager, std::string typeName, Callback callback);
};

}  // namespace cv
