/*
 * Presses the step buttons of the character creation screen and checks that the choice wraps at
 * both ends of its list. A press goes through the real button into the demo character, and the
 * tests then read the result in three places: the demo's index, the created character in the
 * shared data, and the preview model. The indexes are set directly first, so a test does not
 * depend on the choice the screen opened with.
 */
#include <string>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "world/appearance/DemoCharacter.h"
#include "world/appearance/FleshDrop.h"

namespace {

// An empty handle gives an empty name, so a missing texture fails a comparison instead of being
// dereferenced.
std::string TextureName(const engine::TextureHandle& texture) { return texture ? texture->name : std::string(); }

}  // namespace

// The creation screen shown, over a content of three skins and two hair colours.
class CreationPreview : public GameSceneTest {
protected:
    // The content lists are replaced before the screen is activated, so it opens on these counts:
    // the last skin is 2 and the last hair colour is 1.
    void SetUp() override {
        link->connected = false;
        Start();
        data().skins = {"skin_a", "skin_b", "skin_c"};
        data().hairColors = {"colour_0", "colour_1"};
        canvas().moduleCreateCharacter->SetActive(true);
        demo = canvas().createCharacterDemoCharacter.get();
        ASSERT_NE(demo, nullptr);
        ASSERT_TRUE(demo->gameObject()->activeInHierarchy()) << "the creation screen is shown";
    }

    // The name is looked up below the creation module. A failed ASSERT leaves this helper but not
    // the calling test, so the test goes on to its own checks.
    void Press(const std::string& name) const {
        engine::Transform* found = canvas().moduleCreateCharacter->transform()->Find(name);
        ASSERT_NE(found, nullptr) << "no step button " << name;
        auto* button = found->gameObject()->GetComponent<engine::Button>();
        ASSERT_NE(button, nullptr) << name;
        EXPECT_TRUE(button->Click()) << name;
    }

    CustomComponents::Character& created() const { return *data().createdCharacter; }

    DemoCharacter* demo = nullptr;
};

// With three skins, stepping back from 0 gives 2, and stepping on from 2 gives 0. The name has to
// reach the character, the preview's details and the material alike.
TEST_F(CreationPreview, PreviousFromTheFirstSkinGoesToTheLast) {
    demo->numSkin = 0;
    Press("buttonSkinPrevious");
    EXPECT_EQ(demo->numSkin, 2);
    EXPECT_EQ(created().skin.value_or("<none>"), "skin_c");
    EXPECT_EQ(demo->characterDetail->textureBody, "skin_c");
    EXPECT_EQ(TextureName(demo->characterDetail->characterRenderer->material.GetTexture("texture_skin")), "skin_c");
    Press("buttonSkinNext");
    EXPECT_EQ(demo->numSkin, 0) << "from the last skin, the next is the first";
    EXPECT_EQ(created().skin.value_or("<none>"), "skin_a");
}

TEST_F(CreationPreview, NextFromTheLastHairColourGoesToTheFirst) {
    demo->numHairColor = 1;
    Press("buttonHairColorNext");
    EXPECT_EQ(demo->numHairColor, 0);
    EXPECT_EQ(created().hairColor, 0);
    Press("buttonHairColorPrevious");
    EXPECT_EQ(demo->numHairColor, 1);
    EXPECT_EQ(created().hairColor, 1);
}

TEST_F(CreationPreview, HairAndBeardWrapAtTheirCountsAndTheChosenVariantIsShown) {
    // With fewer than two variants the first and last would be the same child, and the checks on a
    // hidden one below would have nothing to look at.
    ASSERT_GE(data().hairsCount, 2) << "the content pack has hair variants";
    ASSERT_GE(data().beardsCount, 2) << "the content pack has beard variants";
    demo->numHair = data().hairsCount - 1;
    Press("buttonHairNext");
    EXPECT_EQ(demo->numHair, 0);
    EXPECT_EQ(created().hair, 0);
    demo->numBeard = 0;
    Press("buttonBeardPrevious");
    EXPECT_EQ(demo->numBeard, data().beardsCount - 1);
    EXPECT_EQ(created().beard, data().beardsCount - 1);

    // The index is also the child's position under the holder: hair 0 shows child 0, and the last
    // beard shows child beardsCount - 1.
    engine::Transform* hairs = demo->characterDetail->hairs->transform();
    engine::Transform* beards = demo->characterDetail->beards->transform();
    EXPECT_TRUE(hairs->GetChild(0)->gameObject()->activeSelf());
    EXPECT_FALSE(hairs->GetChild(1)->gameObject()->activeSelf());
    EXPECT_TRUE(beards->GetChild(data().beardsCount - 1)->gameObject()->activeSelf());
    EXPECT_FALSE(beards->GetChild(0)->gameObject()->activeSelf());
}

// A step value that is not known must leave the index alone. The skin is set on the demo only, so
// finding skin_b on the created character shows that the current choice is written there.
TEST_F(CreationPreview, AnyOtherValueKeepsTheChoice) {
    demo->numSkin = 1;
    demo->numHairColor = 1;
    demo->ChangeSkin("x");
    demo->ChangeHairColor("");
    EXPECT_EQ(demo->numSkin, 1);
    EXPECT_EQ(demo->numHairColor, 1);
    EXPECT_EQ(created().skin.value_or("<none>"), "skin_b");
}
