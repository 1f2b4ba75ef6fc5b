#pragma once

namespace engine {
class GameObject;
}  // namespace engine

class Options;

// What combat code and the game state call on any creature. A species that does not support an
// operation does nothing for it.
class IEnemyBehaviour {
public:
    virtual ~IEnemyBehaviour() = default;

    virtual void Attack() {}
    virtual void Walk() {}
    virtual void Death() {}
    virtual void Run() {}
    virtual void TakeDamage(float damage, engine::GameObject* who) {
        (void)damage;
        (void)who;
    }
    virtual void Initialize() {}
    virtual Options* GetOptions() = 0;
    // The species' once-a-second behaviour, given by the one-second tick to every live creature.
    virtual void UpdateData() {}
    virtual void TakeStun() {}
};
