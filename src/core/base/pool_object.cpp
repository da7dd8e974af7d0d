/*
 * Routes a finished PoolObject to its pool through the PoolManagerRope stored in the current
 * World's statics; without a manager, PoolObject::Return does nothing.
 */
#include "core/base/pool_object.h"

#include "engine/scene/world.h"

namespace cv {

namespace {
struct PoolManagerStatics {
    Ref<PoolManagerRope> instance;
};
}  // namespace

void PoolObject::Return() {
    if (PoolManagerRope* pools = PoolManagerRope::Instance()) pools->Return(poolName, this);
}

PoolManagerRope* PoolManagerRope::Instance() {
    return World::Current().Statics<PoolManagerStatics>().instance.TryGet();
}

// Overwrites the earlier entry, so the latest manager created receives later returns.
void PoolManagerRope::OnCreated() {
    World::Current().Statics<PoolManagerStatics>().instance = Ref<PoolManagerRope>(this);
}

void PoolManagerRope::Return(PoolName name, PoolObject* obj) {
    if (name == PoolName::QuestPin) questIconGameplay.Return(obj);
}

}  // namespace cv
