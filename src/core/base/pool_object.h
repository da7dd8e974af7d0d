#pragma once
#include "core/base/component_pool.h"
#include "engine/scene/component.h"
#include "engine/scene/math.h"

namespace cv {

enum class PoolName { RopeSet = 0, Pillar = 1, HolderLock = 2, LockObject = 3, keyObject = 4, QuestPin = 5 };

// Base of the objects that go back to a pool of PoolManagerRope when they are done.
class PoolObject : public Component {
public:
    PoolName poolName = PoolName::RopeSet;

    void SetPoolName(PoolName name) { poolName = name; }
    void SetPos(Vec2 world) { GetNode().SetWorldPosition(world); }
    // Hands the object to the running PoolManagerRope under its pool name.
    virtual void Return();
};

// The pools of the gameplay scene. Only the Revez Ovede pin icons have one.
class PoolManagerRope : public Component {
public:
    // The last one created in this run.
    static PoolManagerRope* Instance();

    ComponentPool<PoolObject> questIconGameplay;

    // QuestPin objects go back to their pool; any other name leaves the object active and unpooled.
    void Return(PoolName name, PoolObject* obj);

    void OnCreated() override;
};

}  // namespace cv
