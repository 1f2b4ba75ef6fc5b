/*
 * Delivers server messages about other players to a running game scene and checks the avatars that
 * result: how they appear, walk, speak, change their look and go away. A test sends a JSON event
 * by name with Deliver, lets time pass with Frame or RunFor, then reads the SyncCharacter that
 * Avatar or Avatars finds. The fixture has already entered the world as "Me", so other names stand
 * for remote players. An avatar pointer can be taken once the message that creates it has been
 * delivered, and it must not be used after the avatar is removed.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "GameSceneFixture.h"
#include "engine/render/Renderer.h"
#include "net/SyncCharacter.h"
#include "state/Item.h"
#include "state/ItemData.h"
#include "ui/ChatBox.h"
#include "world/appearance/FleshDrop.h"

using Json = nlohmann::ordered_json;

namespace {

// Builds one character record in the form the messages use, where numbers are sent as text too.
// Coordinates pass through an int, so 5.9f would become "5"; keep to whole numbers when a test
// compares positions. The roty of 45 is read back by the movement test.
Json Player(const std::string& name, float x, float z, const std::string& status = "base_move") {
    auto text = [](float v) { return std::to_string(static_cast<int>(v)); };
    return Json{{"name", name}, {"posx", text(x)}, {"posy", "0"},      {"posz", text(z)},
                {"rotx", "0"},  {"roty", "45"},    {"rotz", "0"},      {"skin", "skin_02"},
                {"hair", "1"},  {"beard", "2"},    {"hairColor", "1"}, {"status", status}};
}

// A single player still ends up inside an array, so one call with Ann gives {"characters": [Ann]}
// and not a bare object.
Json Update(std::initializer_list<Json> players) { return Json{{"characters", Json(players)}}; }

// An unset handle gives an empty name, so a missing texture shows up as a failed comparison
// instead of a null dereference.
std::string TextureName(const engine::TextureHandle& texture) { return texture ? texture->name : std::string(); }

}  // namespace

class RemotePlayers : public GameSceneTest {
protected:
    void SetUp() override {
        Start();
        AddGround();
        local = EnterWorldAs("Me");
    }
    // The character of "Me", kept so tests can check what a message does, or does not do, to the
    // local player.
    std::shared_ptr<CustomComponents::Character> local;
};

TEST_F(RemotePlayers, APlayerAppearsMovesTalksAndVanishes) {
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    SyncCharacter* ann = Avatar("Ann");
    ASSERT_NE(ann, nullptr);
    EXPECT_EQ(ann->character->skin, "skin_02");
    EXPECT_EQ(ann->character->hair, 1);
    // An update grants a life time of 20, while a join alone grants 0; the expiry tests below
    // depend on that difference.
    EXPECT_EQ(ann->lifeTime, 20);
    EXPECT_NEAR(ann->skin->transform()->position().x, 5, 1e-3) << "warped to where it was first seen";
    ASSERT_TRUE(ann->character->chatBox);
    EXPECT_FALSE(ann->character->chatBox->gameObject()->activeSelf()) << "a new bubble starts hidden";

    // The record takes the new position at once, but the avatar walks there over the following
    // frames. That is why currentPosition.x is 8 before any time has run, while the transform is
    // checked later, on its way from 5 to 8.
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 8, 5)})));
    EXPECT_FLOAT_EQ(ann->character->currentPosition.x, 8);
    EXPECT_FLOAT_EQ(ann->character->currentRotation.y, 45);
    RunFor(0.25f);
    const float x = ann->skin->transform()->position().x;
    EXPECT_GT(x, 5.1f) << "walking towards the reported position";
    EXPECT_GT(ann->animator->GetFloat("base_speed"), 0.2f);
    EXPECT_TRUE(ann->animator->GetBool("base_move"));
    RunFor(3);
    // Walking stops within kArrived of the target and not exactly on it, so that constant is the
    // tolerance here.
    EXPECT_NEAR(ann->skin->transform()->position().x, 8, SyncCharacter::kArrived);
    EXPECT_EQ(ann->animator->GetFloat("base_speed"), 0) << "arrived";

    ASSERT_TRUE(Deliver("chatMessage", Json{{"name", "Ann"}, {"msg", "hello there"}}));
    ChatBox* bubble = ann->character->chatBox.get();
    EXPECT_TRUE(bubble->gameObject()->activeSelf());
    EXPECT_EQ(bubble->message->text, "hello there");
    EXPECT_EQ(bubble->nickname->text, "Ann");
    EXPECT_EQ(bubble->timer, 8);

    ASSERT_TRUE(Deliver("disconnectCharacter", Json{{"name", "Ann"}}));
    // Run a frame before looking again, so that the removal has taken effect. From here on ann
    // must not be read.
    Frame();
    EXPECT_EQ(Avatar("Ann"), nullptr);
    EXPECT_TRUE(Avatars().empty());
    EXPECT_FALSE(local->chatBox) << "the local bubble was never touched";
}

TEST_F(RemotePlayers, TheLocalCharacterNeverGetsAnAvatarAndItsChatGoesToItsOwnBubble) {
    // Both messages that create avatars for other names are tried with the local name.
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Me", 1, 1)})));
    ASSERT_TRUE(Deliver("joinedCluster", Player("Me", 1, 1)));
    EXPECT_TRUE(Avatars().empty());

    // The local character has no bubble in this scene until one is assigned, so the test makes one
    // from the prefab for the chat line to land in.
    engine::GameObject* own = engine::Instantiate(canvas().chatBoxPrefab, canvas().moduleChatParent.get());
    local->chatBox = own->GetComponent<ChatBox>();
    ASSERT_TRUE(Deliver("chatMessage", Json{{"name", "Me"}, {"msg", "it's me"}}));
    EXPECT_EQ(local->chatBox->message->text, "it's me");
    ASSERT_TRUE(Deliver("disconnectCharacter", Json{{"name", "Me"}}));
    // Gives a removal the frame it would need, so the next check cannot pass merely because it
    // came too early.
    Frame();
    EXPECT_TRUE(local->chatBox) << "a disconnect for the local name removes nothing";
}

TEST_F(RemotePlayers, MessagesBeforeACharacterIsSelectedAreDropped) {
    // SetUp has already entered the world, so this leaves a running scene with no selected
    // character. Deliver is still expected to return true for each message: dropping one is not
    // reported through its result.
    data().selectedCharacter.reset();
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    ASSERT_TRUE(Deliver("joinedCluster", Player("Bob", 1, 1)));
    ASSERT_TRUE(Deliver("chatMessage", Json{{"name", "Ann"}, {"msg", "x"}}));
    ASSERT_TRUE(Deliver("disconnectCharacter", Json{{"name", "Ann"}}));
    EXPECT_TRUE(Avatars().empty());
    EXPECT_EQ(network().timerRefresh, 30) << "the update still postpones the alive check";
}

TEST_F(RemotePlayers, RepeatedUpdatesKeepOneEquipmentEntryPerItem) {
    const ItemDataRef& item = DefaultContent().items.front();
    // One entry of the equipment text: item id, durability and a third number, joined by colons
    // and closed by a comma. Id and durability come from a real content item, so the entry can be
    // resolved back to that same definition.
    const std::string equip = std::to_string(item->id) + ":" + std::to_string(item->durability) + ":1,";
    Json ann = Player("Ann", 5, 5);
    ann["inventoryEquip"] = equip;
    ASSERT_TRUE(Deliver("updateCharacters", Update({ann})));
    // The same list arrives three times. If each update added to the old entries the size would be
    // 3, so the expected 1 shows that the list is replaced or merged.
    ASSERT_TRUE(Deliver("updateCharacters", Update({ann})));
    ASSERT_TRUE(Deliver("updateCharacters", Update({ann})));
    ASSERT_EQ(Avatar("Ann")->character->inventoryEquip->size(), 1u);
    EXPECT_EQ(Avatar("Ann")->character->inventoryEquip->front()->config, item);
}

TEST_F(RemotePlayers, AnAvatarLivesThirtyToThirtyThreeSecondsAfterItsLastUpdate) {
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    // Moves the last update off the moment of creation, so the test measures from T and not from
    // the first appearance. T is at 1.5 seconds, so the two looks fall at 31.5 and 34.5. With
    // checks every three seconds from creation, the one at 33 lies between them and is where the
    // avatar goes.
    RunFor(1.5f);
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));  // T
    RunFor(30);
    EXPECT_NE(Avatar("Ann"), nullptr) << "still there at T + 30";
    RunFor(3);
    EXPECT_EQ(Avatar("Ann"), nullptr) << "gone by T + 33";
}

TEST_F(RemotePlayers, AJoinedPlayerWithoutAnUpdateGoesAtItsFirstCheck) {
    ASSERT_TRUE(Deliver("joinedCluster", Player("Bob", 4, 4)));
    SyncCharacter* bob = Avatar("Bob");
    ASSERT_NE(bob, nullptr);
    EXPECT_FLOAT_EQ(bob->character->currentPosition.x, 4);
    EXPECT_EQ(bob->lifeTime, 0);
    EXPECT_FALSE(bob->character->chatBox) << "joined avatars get no bubble";
    ASSERT_TRUE(Deliver("chatMessage", Json{{"name", "Bob"}, {"msg", "lost"}}));  // dropped, no bubble
    // Just past the first three-second check. Bob has a life time of 0 and received no update, so
    // that check removes him and the bob pointer is dead afterwards.
    RunFor(3.1f);
    EXPECT_EQ(Avatar("Bob"), nullptr);

    ASSERT_TRUE(Deliver("joinedCluster", Player("Cid", 4, 4)));
    // One second is still before the first check, so the update arrives in time to renew the life
    // time. The next three seconds then carry Cid past that check, to four seconds in all.
    RunFor(1);
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Cid", 6, 4)})));
    RunFor(3);
    ASSERT_NE(Avatar("Cid"), nullptr) << "updated before its first check: it stays";
    EXPECT_GT(Avatar("Cid")->skin->transform()->position().x, 4.5f);
}

TEST_F(RemotePlayers, TwoAvatarsOfOneNameMoveTogetherButOnlyTheFirstTalksOrLeaves) {
    ASSERT_TRUE(Deliver("joinedCluster", Player("Twin", 1, 1)));
    // A join does not look for an avatar that already has the name, so two joins give two avatars.
    // The update that follows refreshes both and adds no third.
    ASSERT_TRUE(Deliver("joinedCluster", Player("Twin", 2, 2)));
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Twin", 9, 9)})));
    std::vector<SyncCharacter*> twins = Avatars();
    ASSERT_EQ(twins.size(), 2u);
    for (SyncCharacter* twin : twins) EXPECT_EQ(twin->lifeTime, 20);

    // Give only the second a bubble: the chat line goes to the first, which has none, and is dropped.
    engine::GameObject* bubbleObject = engine::Instantiate(canvas().chatBoxPrefab, canvas().moduleChatParent.get());
    twins[1]->character->chatBox = bubbleObject->GetComponent<ChatBox>();
    ASSERT_TRUE(Deliver("chatMessage", Json{{"name", "Twin"}, {"msg", "one of us"}}));
    EXPECT_EQ(twins[1]->character->chatBox->message->text, "");

    ASSERT_TRUE(Deliver("disconnectCharacter", Json{{"name", "Twin"}}));
    Frame();
    ASSERT_EQ(Avatars().size(), 1u);
    // Compares pointers: the survivor is the second twin itself, so the disconnect took the first.
    EXPECT_EQ(Avatars().front(), twins[1]);
}

TEST_F(RemotePlayers, TheActivityAnimationFollowsTheReportedStatusAndStaysOnUnknownOnes) {
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    Frame();
    SyncCharacter* ann = Avatar("Ann");
    EXPECT_EQ(ann->status, "") << "a new avatar takes its status from the next update";
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5, "takeloot")})));
    Frame();
    EXPECT_TRUE(ann->animator->GetBool("takeloot"));
    EXPECT_FALSE(ann->animator->GetBool("base_move"));
    // This status is not one the avatar switches to, so the earlier takeloot flag has to stay set.
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5, "attack_r_fast_03")})));
    Frame();
    EXPECT_TRUE(ann->animator->GetBool("takeloot"));
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5, "takeresource")})));
    // A known status sets its own flag and clears the previous one, so the two activities are not
    // both on.
    Frame();
    EXPECT_TRUE(ann->animator->GetBool("takeresource"));
    EXPECT_FALSE(ann->animator->GetBool("takeloot"));
}

TEST_F(RemotePlayers, TheLookIsReappliedEveryThreeSecondsAndAHairColourOutOfRangeLeavesTheTint) {
    ASSERT_FALSE(data().hairColors.empty()) << "the content pack names hair colours";
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    SyncCharacter* ann = Avatar("Ann");
    FleshDrop* look = ann->flesh.get();
    ASSERT_NE(look, nullptr);
    engine::Renderer* body = look->characterRenderer.get();
    // One hair variant to tint.
    engine::GameObject* hair = scene->CreateObject("hair_01", look->hairs->transform());
    auto* hairRenderer = hair->AddComponent<engine::Renderer>();

    // Changed directly on the character, with no message, so the periodic look pass is what must
    // pick it up. The 3.1 seconds reach just past the first pass.
    ann->character->skin = data().skins.back();
    ann->character->hairColor = 0;
    RunFor(3.1f);
    EXPECT_EQ(TextureName(body->material.GetTexture("texture_skin")), data().skins.back());
    EXPECT_EQ(TextureName(hairRenderer->material.GetTexture("_BaseMap")), data().hairColors[0]);

    // Valid indexes end at size - 1. With four colours this gives 7, which must be skipped and not
    // used to index the list.
    ann->character->hairColor = static_cast<int>(data().hairColors.size()) + 3;
    // Puts back the life time an update would give, so that expiry cannot remove the avatar and
    // its renderers during the second wait.
    ann->lifeTime = 20;
    RunFor(3);
    EXPECT_EQ(TextureName(hairRenderer->material.GetTexture("_BaseMap")), data().hairColors[0])
        << "tint left as it was";
}

TEST_F(RemotePlayers, AWornItemOfAnUnknownIdIsPassedOverWhenTheAvatarIsRedressed) {
    data().defaultArmor = "armor_default";
    ASSERT_TRUE(Deliver("updateCharacters", Update({Player("Ann", 5, 5)})));
    SyncCharacter* ann = Avatar("Ann");
    FleshDrop* look = ann->flesh.get();
    ASSERT_NE(look, nullptr);
    engine::Renderer* body = look->characterRenderer.get();
    auto armour = std::make_shared<ItemData>();
    armour->id = 9100;
    armour->typeSlot = ItemTagEquip::EqArmor;
    armour->textureItem = "texture_armor_9100";
    engine::GameObject* cloak = scene->CreateObject("cloak", look->transform());
    // The variant lists the cloak among its hips objects. The cloak starts active, so finding it
    // inactive later shows that the look pass went through the variant.
    Equipment variant;
    variant.hips = {cloak};
    look->equipment = {variant};

    // As the inventory form keeps an id the content does not know: an item without a definition.
    ann->character->inventoryEquip->push_back(std::make_shared<Item>());
    // The real armour comes after the item without a definition. A pass that stopped at the first
    // item would never reach it, and the texture check below would fail.
    ann->character->inventoryEquip->push_back(std::make_shared<Item>(armour, 1));
    RunFor(3.1f);
    EXPECT_EQ(TextureName(body->material.GetTexture("texture_armor")), "texture_armor_9100");
    EXPECT_FALSE(cloak->activeSelf());

    // With nothing worn, the next pass must fall back to defaultArmor and not leave the old armour
    // texture in place.
    ann->character->inventoryEquip->clear();
    ann->lifeTime = 20;
    RunFor(3);
    EXPECT_EQ(TextureName(body->material.GetTexture("texture_armor")), "armor_default")
        << "the armour taken off on the next look";
}
