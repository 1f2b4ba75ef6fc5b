#include "world/creatures/Options.h"

#include <string_view>

#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/services/Log.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/creatures/Bandit.h"
#include "world/creatures/Bear.h"
#include "world/creatures/Boar.h"
#include "world/creatures/CreatureLists.h"
#include "world/creatures/Deer.h"
#include "world/creatures/Rabbit.h"
#include "world/creatures/Wolf.h"

namespace {

// Appends the object's species component to its list; a template without that component joins none.
template <typename Species>
void Join(const Options& options, std::vector<engine::Ref<Species>>& list) {
    if (Species* species = options.GetComponent<Species>())
        list.emplace_back(species);
    else
        engine::Log::Debug("creature '{}' has no component of its species", options.gameObject()->name);
}

}  // namespace

void Options::Start() {
    ai = GetComponent<IEnemyBehaviour>();
    skin = gameObject();
    if (!config) return;

    CreatureLists* data = CreatureLists::instance.get();
    const std::string_view name = config->nameUnit;
    using W = WorldTexts;
    if (name == W::kRabbit) {
        family = UnitFamily::Rabbit;
        if (data) Join(*this, data->AllRabbits());
    } else if (name == W::kBear) {
        family = UnitFamily::Bear;
        if (data) Join(*this, data->AllBears());
    } else if (name == W::kDeer) {
        family = UnitFamily::Deer;
        if (data) Join(*this, data->AllDeers());
    } else if (name == W::kWolf) {
        family = UnitFamily::Wolf;
        if (data) Join(*this, data->AllWolves());
    } else if (name == W::kBoar) {
        family = UnitFamily::Boar;
        if (data) Join(*this, data->AllBoars());
    } else if (name == W::kBandit) {
        family = UnitFamily::Bandit;
        if (data) Join(*this, data->AllBandits());
    }
    decay = config->decay;
}

void Options::Decay() {
    decay -= 0.5f;
    if (engine::GameObject* corpse = skin.get())
        corpse->transform()->SetPosition(transform()->position() - engine::Vector3(0, 0.01f, 0));
    if (decay < 0) engine::Destroy(gameObject());
}
