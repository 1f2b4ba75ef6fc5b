/*
 * Turns an NPC body into one that offers a service. AddNpcService looks the unit's prefab up in a
 * fixed table, and the row found decides both the tag and the component. Goods and recipes are
 * taken from the content during the call, so the content has to be loaded first.
 */
#include "scene/SceneNpcServices.h"

#include <string>
#include <string_view>

#include "economy/craft/CraftManager.h"
#include "economy/npc/BarmanManager.h"
#include "economy/npc/VaultManager.h"
#include "economy/npc/VendorManager.h"
#include "scene/SceneCraftParts.h"
#include "state/BuffData.h"
#include "state/ItemData.h"
#include "state/UnitData.h"
#include "world/WorldTexts.h"
#include "world/interaction/InteractionTexts.h"

namespace {

using W = WorldTexts;

enum class Service { None, Vendor, Barman, Craft, Vault };

// The NPC templates of the content and what each offers.
struct NpcKind {
    std::string_view prefab;
    std::string_view tag;
    Service service;
};
// A new service needs a value in Service, a row here and a case in the switch. The views point at
// constant text, so the table owns no strings.
constexpr NpcKind kNpcKinds[] = {
    {"npc_quest_giver", W::kTagQuestNpc, Service::None},
    {"npc_vendor", W::kTagVendorNpc, Service::Vendor},
    {"npc_barman", W::kTagBarmanNpc, Service::Barman},
    {"npc_craft_master", W::kTagCraftNpc, Service::Craft},
    {"npc_vault_keeper", InteractionTexts::kTagVaultNpc, Service::Vault},
};

}  // namespace

void AddNpcService(engine::GameObject& npc, const UnitData& unit, const ContentPack& content) {
    for (const NpcKind& kind : kNpcKinds) {
        // The prefab must match exactly, and the first matching row ends the search through the
        // return below.
        if (kind.prefab != unit.prefab) continue;
        npc.tag = std::string(kind.tag);
        switch (kind.service) {
            case Service::Vendor: {
                auto* vendor = npc.AddComponent<VendorManager>();
                // The null test comes first because the price is read through the reference. An
                // empty price keeps an item off the list.
                for (const ItemDataRef& item : content.items)
                    if (item && !item->price.empty()) vendor->itemList.push_back(item);
                break;
            }
            case Service::Barman: {
                auto* barman = npc.AddComponent<BarmanManager>();
                for (const BuffDataRef& food : content.allBuffs)
                    if (food && !food->price.empty()) barman->eatList.push_back(food);
                break;
            }
            case Service::Craft: {
                auto* master = npc.AddComponent<CraftManager>();
                // Recipes are taken unfiltered, unlike the priced goods above.
                master->recipeList = content.recipes;
                AttachCraftBar(npc, *master);
                break;
            }
            case Service::Vault:
                npc.AddComponent<VaultManager>();
                break;
            case Service::None:
                break;
        }
        return;
    }
}
