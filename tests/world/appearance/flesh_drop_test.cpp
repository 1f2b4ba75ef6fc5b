/*
 * Dresses a small hand-made model through FleshDrop and reads the result back from its material,
 * its renderers and the active state of its parts. Three ways of dressing are covered:
 * LocalRefreshSet from the selected character, HumanoidRefreshSet from a unit's set, and the
 * outfit a non-player model puts on when activated. The material and parts keep their state
 * between refreshes, so many tests first put something there and then check whether it is replaced
 * or kept.
 */
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "state/AssetLookup.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "world/appearance/FleshDrop.h"

namespace {

// An empty handle reads as an empty name, which lets a table expect a property without a texture.
std::string TextureName(const engine::TextureHandle& texture) { return texture ? texture->name : std::string(); }

// The texture is passed by name. An empty one makes a definition that can match a look variant yet
// brings no texture of its own.
ItemDataRef Definition(int id, ItemTagEquip slot, std::string texture) {
    auto definition = std::make_shared<ItemData>();
    definition->id = id;
    definition->typeSlot = slot;
    definition->textureItem = std::move(texture);
    return definition;
}

}  // namespace

// A humanoid model with two beard and two hair variants and one look variant (a cloak part and mesh
// shown by definitions 500 and 501), over a content of two skins and two hair colours.
class Appearance : public GameSceneTest {
protected:
    // The data has to be filled before a dressing runs, because the default armour, the null
    // texture, the skins and the colours are taken from it. The model is built by hand, so the
    // expected names come from this fixture and not from the content pack.
    void SetUp() override {
        link->connected = false;
        Start();
        data().skins = {"skin_a", "skin_b"};
        data().hairColors = {"colour_0", "colour_1"};
        data().nullTexture = "texture_null";
        data().defaultArmor = "armor_default";
        data().defaultPants = "pants_default";

        engine::GameObject* model = scene->CreateObject("model");
        body = model->AddComponent<engine::Renderer>();
        look = model->AddComponent<FleshDrop>();
        look->characterRenderer = body;
        look->beards = scene->CreateObject("beards", model->transform());
        look->hairs = scene->CreateObject("hairs", model->transform());
        // Creation order gives the child index, so beard_01 is the variant for beard 1 and hair_01
        // the one for hair 1.
        for (const char* name : {"beard_00", "beard_01"}) Variant(look->beards.get(), name, beardVariants);
        for (const char* name : {"hair_00", "hair_01"}) Variant(look->hairs.get(), name, hairVariants);
        cloakPart = scene->CreateObject("cloak", model->transform());
        Equipment cloak;
        // Wearing either definition is enough to show the look variant; both need not be worn.
        cloak.config = {cloakArmour, cloakBare};
        cloak.hips = {cloakPart};
        cloak.model = "mesh_cloak";
        // The mesh name equals the variant's model name above, which ties this renderer to the
        // variant. It is shown by enabling the renderer, while the cloak part is shown by
        // activating its object.
        cloakMesh = scene->CreateObject("cloakMesh", model->transform())->AddComponent<engine::Renderer>(
            engine::RendererKind::Mesh, "mesh_cloak");
        look->equipment = {cloak};

        // The pointer is shared with the data, so a test can change the character through it and
        // the next LocalRefreshSet sees the change.
        selected = std::make_shared<CustomComponents::Character>("Ann", "skin_b");
        data().selectedCharacter = selected;
    }

    // The renderer is kept in the caller's list under the same index as the child, so a test can
    // check both the tint and the visibility of one variant.
    void Variant(engine::GameObject* holder, const char* name, std::vector<engine::Renderer*>& into) {
        engine::GameObject* variant = scene->CreateObject(name, holder->transform());
        into.push_back(variant->AddComponent<engine::Renderer>());
    }

    // Reads the body's material alone; beard and hair tints sit on the variants' own materials.
    std::string Property(const char* property) const { return TextureName(body->material.GetTexture(property)); }

    // These are member initialisers, so they exist before SetUp puts 500 and 501 into the cloak's
    // config. The definitions 100 and 101 belong to no variant and change textures only.
    ItemDataRef plainArmour = Definition(100, ItemTagEquip::EqArmor, "armor_100");
    ItemDataRef plainBoots = Definition(101, ItemTagEquip::EqBoots, "boots_101");
    ItemDataRef cloakArmour = Definition(500, ItemTagEquip::EqArmor, "armor_cloak");
    ItemDataRef cloakBare = Definition(501, ItemTagEquip::EqArmor, "");
    ItemDataRef helm = Definition(600, ItemTagEquip::EqHelm, "helm_600");

    engine::Renderer* body = nullptr;

public:  // the dressings of a table dress it
    // A protected member could not be reached here: a test is a class derived from the fixture,
    // and C++ lets it use protected members through its own type, not through the Appearance& that
    // the table's functions receive.
    FleshDrop* look = nullptr;

protected:
    engine::GameObject* cloakPart = nullptr;
    engine::Renderer* cloakMesh = nullptr;
    std::vector<engine::Renderer*> beardVariants, hairVariants;
    std::shared_ptr<CustomComponents::Character> selected;
};

// Worn items are applied in list order over the defaults, and the walk stops at the first match of
// a variant. With 100 then 500, armor_100 is written and then replaced by armor_cloak. With 500
// then 100, the walk ends at 500 and armor_100 is not written.
TEST_F(Appearance, WornItemsPutTheirTexturesAndTheLastWriteWins) {
    struct Case {
        const char* what;
        std::vector<ItemDataRef> worn;  // null: a worn item of an id the content does not know
        std::string armour;
        bool cloakShown;
    };
    const std::vector<Case> cases = {
        {"nothing worn", {}, "armor_default", false},
        {"an armour without a look variant", {plainArmour}, "armor_100", false},
        {"an armour of the variant", {cloakArmour}, "armor_cloak", true},
        {"a variant definition without a texture empties the property", {cloakBare}, "", true},
        {"the variant's match written after the plain armour", {plainArmour, cloakArmour}, "armor_cloak", true},
        {"an item after the variant's match is not looked at", {cloakArmour, plainArmour}, "armor_cloak", true},
        {"an item of an unknown id is passed over", {nullptr, plainArmour}, "armor_100", false},
    };
    // The cases share one model. The last one follows cases that showed the cloak, so it also
    // proves that a refresh hides the part and the mesh again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The character is shared by the cases, so what the previous one wore has to go first.
        selected->inventoryEquip->clear();
        for (const ItemDataRef& definition : c.worn) selected->inventoryEquip->push_back(std::make_shared<Item>(definition, 1));
        look->LocalRefreshSet();
        EXPECT_EQ(Property("texture_armor"), c.armour);
        EXPECT_EQ(cloakPart->activeSelf(), c.cloakShown);
        EXPECT_EQ(cloakMesh->enabled(), c.cloakShown);
        // No case wears trousers or changes the skin, so these two must come out the same whatever
        // the armour does.
        EXPECT_EQ(Property("texture_pants"), "pants_default");
        EXPECT_EQ(Property("texture_skin"), "skin_b");
    }
}

// A refresh has to start from the defaults and not from what the material holds; otherwise
// armor_100 would stay after the list is emptied.
TEST_F(Appearance, UnequippingTheArmourReturnsTheDefaultArmour) {
    selected->inventoryEquip->push_back(std::make_shared<Item>(plainArmour, 1));
    look->LocalRefreshSet();
    ASSERT_EQ(Property("texture_armor"), "armor_100");
    selected->inventoryEquip->clear();
    look->LocalRefreshSet();
    EXPECT_EQ(Property("texture_armor"), "armor_default");
}

TEST_F(Appearance, EachDressingStartsFromItsOwnBaseTextures) {
    struct Case {
        const char* what;
        // A plain function pointer takes only lambdas without captures, so the fixture is handed
        // in as an argument.
        void (*dress)(Appearance&);
        std::string armour, pants;
    };
    const std::vector<Case> cases = {
        {"the selected character", [](Appearance& t) { t.look->LocalRefreshSet(); }, "armor_default",
         "pants_default"},
        {"a random look", [](Appearance& t) { t.look->HumanoidRefreshSet(EquipmentSetConfig()); }, "texture_null",
         "texture_null"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old textures are put back for each case, so a texture_null found afterwards was
        // written by that dressing and is not left over from the one before.
        body->material.SetTexture("texture_gloves", TextureNamed("gloves_old"));
        body->material.SetTexture("texture_boots", TextureNamed("boots_old"));
        c.dress(*this);
        EXPECT_EQ(Property("texture_armor"), c.armour);
        EXPECT_EQ(Property("texture_pants"), c.pants);
        EXPECT_EQ(Property("texture_gloves"), "texture_null");
        EXPECT_EQ(Property("texture_boots"), "texture_null");
    }
}

// The name is in neither entry of the skins. The refresh then leaves the property as it was, where
// gloves and boots would be reset to the null texture.
TEST_F(Appearance, ASkinNamedInNoTextureKeepsTheBodySkin) {
    body->material.SetTexture("texture_skin", TextureNamed("skin_before"));
    selected->skin = "skin_unknown";
    look->LocalRefreshSet();
    EXPECT_EQ(Property("texture_skin"), "skin_before");
}

// Beard 0 is a variant like the others for visibility, but it is left out of the tint. Tinting
// does not depend on visibility, so beard 1 gets colour_1 while hidden.
TEST_F(Appearance, BeardZeroShowsTheBareVariantAndTintsTheOthers) {
    selected->beard = 0;
    selected->hair = 1;
    selected->hairColor = 1;
    look->LocalRefreshSet();
    EXPECT_TRUE(beardVariants[0]->gameObject()->activeSelf());
    EXPECT_FALSE(beardVariants[1]->gameObject()->activeSelf());
    EXPECT_EQ(TextureName(beardVariants[0]->material.GetTexture("_BaseMap")), "") << "the bare variant is never tinted";
    EXPECT_EQ(TextureName(beardVariants[1]->material.GetTexture("_BaseMap")), "colour_1") << "hidden, still tinted";
    EXPECT_FALSE(hairVariants[0]->gameObject()->activeSelf());
    EXPECT_TRUE(hairVariants[1]->gameObject()->activeSelf());
    EXPECT_EQ(TextureName(hairVariants[1]->material.GetTexture("_BaseMap")), "colour_1");
}

// Two colours make 0 and 1 the valid indexes; 2 is one past the end and -1 lies before the start.
// Neither may clear the tint or read outside the list, so colour_0 from the first refresh stays.
TEST_F(Appearance, AHairColourOutsideTheColoursLeavesTheTint) {
    selected->hairColor = 0;
    look->LocalRefreshSet();
    ASSERT_EQ(TextureName(hairVariants[1]->material.GetTexture("_BaseMap")), "colour_0");
    for (int outside : {2, -1}) {
        selected->hairColor = outside;
        look->LocalRefreshSet();
        EXPECT_EQ(TextureName(hairVariants[1]->material.GetTexture("_BaseMap")), "colour_0") << outside;
    }
}

// The set holds a helm that matches a variant of its own, yet that variant stays hidden, while the
// cloak armour in the same set shows its part and the boots bring their texture.
TEST_F(Appearance, AUnitWearsItsSetButNotItsHelm) {
    Equipment helmet;
    engine::GameObject* helmPart = scene->CreateObject("helm", look->gameObject()->transform());
    helmet.config = {helm};
    helmet.hips = {helmPart};
    look->equipment.push_back(helmet);
    EquipmentSetConfig set(helm, cloakArmour, nullptr, nullptr, plainBoots, nullptr);
    look->HumanoidRefreshSet(set);
    EXPECT_FALSE(helmPart->activeSelf());
    EXPECT_TRUE(cloakPart->activeSelf());
    EXPECT_EQ(Property("texture_armor"), "armor_cloak");
    EXPECT_EQ(Property("texture_boots"), "boots_101");
    // The set names no skin, so either of the two content skins is accepted.
    const std::string skin = Property("texture_skin");
    EXPECT_TRUE(skin == "skin_a" || skin == "skin_b") << skin;
}

// No refresh is called here; activating the object has to put the outfit on by itself, from the
// texture names stored on the component.
TEST_F(Appearance, ANonPlayerModelPutsOnItsOutfitWhenFirstActive) {
    engine::GameObject* npc = scene->CreateObject("npc");
    // The object is inactive while the component is added and its fields are filled. On an active
    // object the outfit could be put on before the names are there.
    npc->SetActive(false);
    auto* npcBody = npc->AddComponent<engine::Renderer>();
    auto* npcLook = npc->AddComponent<FleshDrop>();
    npcLook->characterRenderer = npcBody;
    npcLook->npc = true;
    npcLook->textureArmor = "armor_npc";
    npcLook->texturePants = "pants_npc";
    npcLook->textureGloves = "gloves_npc";
    npcLook->textureBoots = "boots_npc";
    npcLook->textureBody = "skin_npc";
    npc->SetActive(true);
    EXPECT_EQ(TextureName(npcBody->material.GetTexture("texture_armor")), "armor_npc");
    EXPECT_EQ(TextureName(npcBody->material.GetTexture("texture_pants")), "pants_npc");
    EXPECT_EQ(TextureName(npcBody->material.GetTexture("texture_gloves")), "gloves_npc");
    EXPECT_EQ(TextureName(npcBody->material.GetTexture("texture_boots")), "boots_npc");
    EXPECT_EQ(TextureName(npcBody->material.GetTexture("texture_skin")), "skin_npc");
}
