/*
 * Checks the craft window: items are put into the player's inventories, a recipe is chosen, and
 * the requirement texts, item count and slider are read back. The largest order is the smallest
 * whole quotient of held by required amount over the recipe's requirements. The slider runs from 0
 * to that number and sets the craft button's count, which an item's stack size can hold down to
 * one. The last tests cover the list of recipe rows that the master fills.
 */
#include <gtest/gtest.h>

#include "CraftFixture.h"
#include "state/AssetLookup.h"

namespace {

// The last argument is the stack size: 50 stacks, while the tests below use 1 for a sword ordered
// singly and 0 for a kind that does not stack at all.
const ItemDataRef kOre = CraftTest::Definition(7001, "Ore", 50);
const ItemDataRef kWood = CraftTest::Definition(7002, "Wood", 50);
const ItemDataRef kHerb = CraftTest::Definition(7003, "Herb", 50);

}  // namespace

using ButtonCraftRows = CraftTest;

TEST_F(ButtonCraftRows, HeldAmountsCountBothInventoriesAndTheLeastShareSetsTheMaximum) {
    Hold(*live().inventoryResource, kOre, 3);
    Hold(*live().inventoryMain, kOre, 4);
    Hold(*live().inventoryResource, kWood, 3);
    Hold(*live().inventoryResource, kHerb, 0);
    Choose(Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}, {kWood, 1}}));

    EXPECT_EQ(TextOf(canvas().requiredItemCount1), "7/2");
    EXPECT_EQ(TextOf(canvas().requiredItemCount2), "3/1");
    EXPECT_EQ(TextOf(canvas().requiredItemCount3), "");
    // Ore: 3 + 4 = 7 held, 7 / 2 = 3 in whole numbers. Wood: 3 / 1 = 3. The smaller of the two is
    // 3.
    EXPECT_EQ(craftButton().createCountMax, 3);
    EXPECT_EQ(craftButton().createCount, 0);
    EXPECT_EQ(TextOf(canvas().craftItemCount), "0/3");
    EXPECT_EQ(slider().value(), 0);
    EXPECT_EQ(slider().maxValue(), 3);
    EXPECT_EQ(TextOf(canvas().craftItemName), "Iron bolts");
    EXPECT_EQ(craftButton().data, master->recipeList[0]);
}

// The two ore requirements are divided separately and not added up: 6 / 2 = 3 and 6 / 3 = 2, so
// the maximum is 2.
TEST_F(ButtonCraftRows, TwoRequirementsOfOneItemEachCountEverythingHeld) {
    Hold(*live().inventoryResource, kOre, 6);
    Choose(Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}, {kOre, 3}}));

    EXPECT_EQ(TextOf(canvas().requiredItemCount1), "6/2");
    EXPECT_EQ(TextOf(canvas().requiredItemCount2), "6/3");
    EXPECT_EQ(craftButton().createCountMax, 2);
}

TEST_F(ButtonCraftRows, TheMaximumIsTheWholeShareOfWhatIsHeld) {
    struct Case {
        int held;
        int max;
    };
    // Remainders are dropped: 5 held at 2 each gives 2, and 1 held gives 0.
    for (const Case c : {Case{5, 2}, Case{1, 0}, Case{0, 0}, Case{4, 2}}) {
        SCOPED_TRACE(c.held);
        // The cases share one inventory, so ore from the case before would add to this one.
        live().inventoryResource->clear();
        Hold(*live().inventoryResource, kOre, c.held);
        Choose(Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}}));
        EXPECT_EQ(craftButton().createCountMax, c.max);
        EXPECT_EQ(slider().maxValue(), c.max);
        EXPECT_EQ(slider().value(), 0);
    }
}

TEST_F(ButtonCraftRows, RequiredPlacesTheRecipeDoesNotFillShowTheDefaultPicture) {
    Hold(*live().inventoryResource, kOre, 2);
    Choose(Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 1}}));
    EXPECT_EQ(canvas().requiredItemIcon1->sprite, SpriteNamed(kOre->prefabItemIcon2D));
    // The recipe has one requirement, so places 2 and 3 fall back to the default picture instead
    // of keeping an earlier recipe's icons.
    EXPECT_EQ(canvas().requiredItemIcon2->sprite, canvas().craftItemDefault);
    EXPECT_EQ(canvas().requiredItemIcon3->sprite, canvas().craftItemDefault);
}

TEST_F(ButtonCraftRows, TheSliderSetsTheCountOfAStackingItem) {
    Hold(*live().inventoryResource, kOre, 10);
    Choose(Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}}));
    // 10 ore at 2 each allows 5, so 4 is taken as it is.
    slider().SetValue(4);
    EXPECT_EQ(craftButton().createCount, 4);
    EXPECT_EQ(TextOf(canvas().craftItemCount), "4/5");
    slider().SetValue(9);  // the slider stops at the maximum
    EXPECT_EQ(craftButton().createCount, 5);
    EXPECT_EQ(TextOf(canvas().craftItemCount), "5/5");
}

TEST_F(ButtonCraftRows, AnItemThatDoesNotStackIsOrderedOneAtATime) {
    Hold(*live().inventoryResource, kOre, 10);
    Choose(Recipe(Definition(7101, "Iron sword", 1), {{kOre, 2}}));
    // The ore would again be enough for 5, but the stack size of 1 holds the count at one, and the
    // text says so instead of giving a share.
    slider().SetValue(3);
    EXPECT_EQ(craftButton().createCount, 1);
    EXPECT_EQ(TextOf(canvas().craftItemCount), "1 MAX");
}

TEST_F(ButtonCraftRows, WithoutTheResourcesAnUnstackableKindSaysSoInEveryLanguage) {
    for (const Language language : {Language::en, Language::ru, Language::de}) {
        SetLanguage(language);
        Choose(Recipe(Definition(7102, "Relic", 0), {{kOre, 2}}));
        // Set by hand past what is possible, as no ore is held; ChangeCreateCount has to bring it
        // back to 0.
        craftButton().createCount = 3;
        craftButton().ChangeCreateCount();
        EXPECT_EQ(craftButton().createCount, 0);
        // The same Russian text, "not enough resources", is expected under each of the three
        // languages.
        EXPECT_EQ(TextOf(canvas().craftItemCount), "Недостаточно ресурсов");
    }
}

TEST_F(ButtonCraftRows, FourRecipesGiveFourRowsTheFirstShownAndAListOf720) {
    const RecipeDataRef first = Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}});
    master->recipeList = {first, Recipe(Definition(7101, "Iron sword", 1), {{kOre, 1}}),
                          Recipe(Definition(7102, "Relic", 0), {{kWood, 1}}),
                          Recipe(Definition(7103, "Potion", 10), {{kHerb, 3}})};
    canvas().ShowCraftModule(true);
    master->LoadRecipeList();
    // The rows are counted after a frame has run on the loaded list.
    Frame();

    engine::Transform* rows = canvas().buttonCraftParent.get();
    ASSERT_EQ(rows->childCount(), 4);
    EXPECT_EQ(rows->GetChild(3)->gameObject()->GetComponent<ButtonCraft>()->name->text, "Potion");
    // The first recipe is shown without a tap.
    EXPECT_EQ(TextOf(canvas().craftItemName), "Iron bolts");
    EXPECT_EQ(craftButton().data, first);
    // 720 for four rows comes to 180 for each.
    EXPECT_EQ(rows->gameObject()->GetComponent<engine::RectTransform>()->sizeDelta.y, 720);

    // A tap on the last row shows its recipe.
    EXPECT_TRUE(rows->GetChild(3)->gameObject()->GetComponent<engine::Button>()->Click());
    EXPECT_EQ(TextOf(canvas().craftItemName), "Potion");
}

TEST_F(ButtonCraftRows, ALockedMasterLeavesTheRowsAsTheyAre) {
    master->recipeList = {Recipe(Definition(7100, "Iron bolts", 50), {{kOre, 2}})};
    master->LoadRecipeList();
    Frame();
    // Locked once the first list is up, so the second load, with two recipes, has to leave the
    // single row in place.
    master->lockNPC = true;
    master->recipeList.push_back(master->recipeList[0]);
    master->LoadRecipeList();
    Frame();
    EXPECT_EQ(canvas().buttonCraftParent->childCount(), 1);
}
