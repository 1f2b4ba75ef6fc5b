/*
 * Checks what creatures are built from and how a spawned fighter behaves. The template tests
 * instantiate a prefab directly and inspect the fresh object without running a frame, so they see
 * its parts in their initial state. The spawn tests go through a SpawnPoint placed near the player
 * instead: one frame lets the point create its unit, a second lets the unit start, and after that
 * its outfit and its sword are checked against the player and the shared data.
 */
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CombatFixture.h"
#include "DefaultContent.h"
#include "TickWorld.h"
#include "engine/animation/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/Instantiate.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/TrailRenderer.h"
#include "gamestate/ManagerData.h"
#include "state/ContentPack.h"
#include "world/appearance/FleshDrop.h"
#include "world/creatures/AIWeaponTrigger.h"
#include "world/creatures/Bandit.h"
#include "world/map/SpawnPoint.h"
#include "world/map/UnitTemplates.h"

namespace {

class CreaturePartsTest : public CombatTest {
protected:
    // Gives null for an unknown prefab, so that the caller's assertion reports it. The new object
    // stays in the scene until the caller destroys it.
    engine::GameObject* Made(const std::string& prefab) {
        const engine::Template* made = UnitTemplates::Find(prefab);
        return made ? engine::Instantiate(*made) : nullptr;
    }
    // An unset texture gives an empty string, so a comparison fails with a readable message
    // instead of dereferencing null.
    static std::string Texture(const engine::Renderer& body, const char* property) {
        const engine::TextureHandle texture = body.material.GetTexture(property);
        return texture ? texture->name : std::string();
    }
};

TEST_F(CreaturePartsTest, EachCreatureAnimatesWhatItsSpeciesSetsAndHidesItsTargetMarker) {
    struct Case {
        const char* prefab;
        std::vector<const char*> has;
        std::vector<const char*> lacks;
    };
    // Shared by both bandits. Fighters have "death" where the animals that animate have "die",
    // which is why "die" is among the names they must lack.
    const std::vector<const char*> fighter = {"attack", "aim_move", "base_move", "takedamage", "death",
                                              "block", "stun", "attack_fail", "base_speed", "other_state_num",
                                              "Horizontal", "Vertical", "inaim"};
    // Names in `has` must exist and names in `lacks` must not; a name in neither list is left
    // open. For the boar and the zombie `has` is empty, so just the absence of "walk" and "die" is
    // tested.
    const std::vector<Case> cases = {
        {"unit_wolf", {"walk", "run", "eat", "howl", "idle", "attack", "die"}, {"block"}},
        {"unit_bear", {"walk", "run", "eat", "attack", "die"}, {"howl", "idle"}},
        {"unit_deer", {"walk", "run", "eat", "die"}, {"attack", "idle"}},
        {"unit_rabbit", {"walk", "run", "eat", "idle", "die"}, {"attack", "howl"}},
        {"unit_boar", {}, {"walk", "die"}},
        {"unit_zombie", {}, {"walk", "die"}},
        {"unit_bandit", fighter, {"walk", "die"}},
        {"unit_bandit_chief", fighter, {"walk", "die"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefab);
        engine::GameObject* made = Made(c.prefab);
        ASSERT_NE(made, nullptr);
        auto* options = made->GetComponent<Options>();
        ASSERT_NE(options, nullptr);
        ASSERT_TRUE(options->animator);
        // The options must refer to the animator on the creature's own root, not to one on a child
        // or on another instance.
        EXPECT_EQ(options->animator.get(), made->GetComponent<engine::Animator>());
        for (const char* name : c.has) EXPECT_TRUE(options->animator->HasParameter(name)) << name;
        for (const char* name : c.lacks) EXPECT_FALSE(options->animator->HasParameter(name)) << name;

        ASSERT_TRUE(options->selectSprite);
        EXPECT_FALSE(options->selectSprite->activeSelf());
        // As a child of the root the marker moves with the creature, and it starts switched off.
        EXPECT_EQ(options->selectSprite->transform()->parent(), made->transform());
        auto* marker = options->selectSprite->GetComponent<engine::Renderer>();
        ASSERT_NE(marker, nullptr);
        EXPECT_EQ(marker->kind, engine::RendererKind::Plane);
        // Removes each creature before the next is made, so that the eight do not pile up in the
        // scene.
        engine::Destroy(made);
    }
}

TEST_F(CreaturePartsTest, TheFighterTemplateCarriesItsSwordTriggerHipsLimbsMarkersAndEffects) {
    engine::GameObject* made = Made("unit_bandit");
    ASSERT_NE(made, nullptr);
    auto* options = made->GetComponent<Options>();
    auto* fighter = made->GetComponent<Bandit>();
    ASSERT_NE(fighter, nullptr);
    EXPECT_FLOAT_EQ(fighter->agroTimer, 2.01f);
    EXPECT_GT(fighter->timeEvade, 0);

    engine::GameObject* edge = options->attackCollider.get();
    ASSERT_NE(edge, nullptr);
    // The options and the fighter both refer to the sword's edge. It has to be one object, so that
    // switching it through either reference has the same effect.
    EXPECT_EQ(fighter->attackCollider.get(), edge);
    EXPECT_FALSE(edge->activeSelf()) << "off until a swing's hit window";
    ASSERT_NE(edge->GetComponent<AIWeaponTrigger>(), nullptr);
    // Instantiating must redirect this reference to the new creature's own Options; one left on
    // the template would fail here.
    EXPECT_EQ(edge->GetComponent<AIWeaponTrigger>()->options.get(), options);
    ASSERT_NE(edge->GetComponent<engine::BoxCollider>(), nullptr);
    EXPECT_TRUE(edge->GetComponent<engine::BoxCollider>()->isTrigger);
    // The trail exists from the start with its component disabled, while the edge above is off as
    // a whole object.
    ASSERT_TRUE(fighter->swordTrail);
    EXPECT_FALSE(fighter->swordTrail->enabled());

    ASSERT_TRUE(fighter->hips);
    EXPECT_NE(fighter->hips->GetComponent<engine::CapsuleCollider>(), nullptr);
    EXPECT_NE(fighter->hips->tag, "Enemy") << "the hips are no second target";
    ASSERT_TRUE(fighter->orientation[0]);
    ASSERT_TRUE(fighter->orientation[1]);
    // Positions are local, so the signs mean in front of and behind the fighter whichever way it
    // faces.
    EXPECT_GT(fighter->orientation[0]->transform()->localPosition().z, 0) << "the lunge point is in front";
    EXPECT_LT(fighter->orientation[1]->transform()->localPosition().z, 0) << "the kick slides it back";
    // The three references are taken by address to avoid copying them. Each must be assigned yet
    // inactive, so an effect is ready without showing.
    for (const auto* effect : {&fighter->effectBlock, &fighter->effectKick, &fighter->effectStun}) {
        ASSERT_TRUE(*effect);
        EXPECT_FALSE((*effect)->gameObject()->activeSelf());
    }
    // Kept out of the loop because this field refers to the object itself and the others to a
    // component on one.
    ASSERT_TRUE(fighter->effectSword);
    EXPECT_FALSE(fighter->effectSword->activeSelf());

    FleshDrop* look = fighter->DropComponent.get();
    ASSERT_NE(look, nullptr);
    EXPECT_EQ(look->characterRenderer.get(), options->model.get());
    using F = FleshDrop;
    // Pointers to members let one loop read nine fields of the same component. These are parts on
    // the body and must carry their own renderer, while the nine prefabs below just have to be
    // set.
    for (auto bone : {&F::hipsHead, &F::hipsLeftArm, &F::hipsLeftForeArm, &F::hipsLeftLegDown, &F::hipsLeftLegUp,
                      &F::hispRightArm, &F::hipsRightForeArm, &F::hipsRightLegDown, &F::hipsRightLegUp}) {
        ASSERT_TRUE(look->*bone);
        EXPECT_NE((look->*bone)->GetComponent<engine::Renderer>(), nullptr);
    }
    for (auto limb : {&F::prefHead, &F::prefLeftArm, &F::prefLeftForeArm, &F::prefLeftLegDown, &F::prefLeftLegUp,
                      &F::prefRightArm, &F::prefRightForeArm, &F::prefRightLegDown, &F::prefRightLegUp})
        EXPECT_TRUE(look->*limb);
}

TEST_F(CreaturePartsTest, ASpawnedFighterIsDressedInItsUnitsOutfitWhenItRegisters) {
    const UnitDataRef unit = DefaultContent().FindUnit(16);
    ASSERT_TRUE(unit);
    // The name is checked first, so that a change in the content under id 16 fails here and not
    // later as a puzzling texture mismatch.
    ASSERT_EQ(unit->nameUnit, "Bandit");
    // 20 units from the player is near enough for a point to create its unit as it starts; the
    // world build test sees that happen at 29.
    const engine::Vector3 at = tickworld::PlayerModel()->transform()->position() + engine::Vector3(0, 0, 20);
    SpawnPoint* point = tickworld::AddSpawnPoint(*scene, unit, at, "bandit here");
    Frame();
    ASSERT_TRUE(point->UnitObject);
    auto* fighter = point->UnitObject->GetComponent<Bandit>();
    ASSERT_NE(fighter, nullptr);
    // The unit came into being during the frame before. It needs one of its own to register itself
    // and put on its outfit.
    Frame();
    const auto& listed = data().allBandits;
    // Searches the list instead of taking its first entry, since other bandits may be registered
    // as well.
    EXPECT_TRUE(std::any_of(listed.begin(), listed.end(), [fighter](const auto& entry) { return entry == fighter; }));
    const engine::Renderer& body = *fighter->DropComponent->characterRenderer;
    // All four pieces are textures on the material of one body renderer, each under its own
    // property, so dressing one slot must leave the others in place.
    EXPECT_EQ(Texture(body, "texture_armor"), "texture_armor_leather");
    EXPECT_EQ(Texture(body, "texture_pants"), "texture_pants_leather");
    EXPECT_EQ(Texture(body, "texture_boots"), "texture_boots_leather");
    EXPECT_EQ(Texture(body, "texture_gloves"), "texture_gloves_leather");
}

TEST_F(CreaturePartsTest, ASpawnedFightersSwordHurtsThePlayersBodyOncePerSwing) {
    const UnitDataRef unit = DefaultContent().FindUnit(16);
    ASSERT_TRUE(unit);
    // A known health and no armour make the expected loss exactly the unit's attack value.
    character().currentHp = 100;
    character().currentArmor = 0;
    // The player's model follows its proxy, so the body is placed where the proxy already stands;
    // elsewhere it would be drawn away before the swing lands.
    const engine::Vector3 stand = player().ghost->transform()->position();
    tickworld::PlacePlayer(stand);
    SpawnPoint* point = tickworld::AddSpawnPoint(*scene, unit, stand + engine::Vector3(0, 0, 1.5f), "bandit near");
    Frame();
    ASSERT_TRUE(point->UnitObject);
    auto* fighter = point->UnitObject->GetComponent<Bandit>();
    Frame();
    // Facing, activity and target are set by hand, so the swing does not wait for the creature to
    // notice the player. Attack() comes last because it needs them in place.
    fighter->transform()->LookAt(stand);
    fighter->GetOptions()->isActive = true;
    fighter->atargetObj = tickworld::PlayerModel();
    fighter->Attack();
    ASSERT_TRUE(fighter->GetOptions()->isAttack);
    RunFor(1.0f);
    // One second covers the whole swing. A single hit leaves 100 minus the attack value, and a hit
    // counted twice would take it off twice. The edge being inactive again shows that the hit
    // window has closed.
    EXPECT_FLOAT_EQ(character().currentHp, 100 - unit->attack);
    EXPECT_TRUE(fighter->GetOptions()->attackPermanentEnd);
    EXPECT_FALSE(fighter->attackCollider->activeSelf());
    const float hit = character().currentHp;
    RunFor(1.0f);
    // Compares with "at least" because health may rise in this second; it must not fall.
    EXPECT_GE(character().currentHp, hit) << "one hit a swing";
}

}  // namespace
