/*
 * Checks what happens when a foot touches the ground: a footstep at a volume set by its distance
 * from the player, a puff of dust, and a new location for the local character. Most tests call
 * OnTriggerEnter directly with the ground collider, and one lets the physics do it. Results are
 * read from the audio log, from the dust objects recorded by the template, and from the
 * character's location. The area, the game flag and the sound setting decide which of these
 * effects take place.
 */
#include <algorithm>
#include <optional>
#include <string>

#include "GameSceneFixture.h"
#include "TickWorld.h"
#include "engine/audio/AudioLog.h"
#include "engine/physics/BoxCollider.h"
#include "shell/ManagerSound.h"
#include "world/environment/SoundElement.h"

namespace {

// The model (unturned) and its proxy together, so that the model stays where it is put.
void PlacePlayer(engine::Vector3 position) {
    tickworld::PlacePlayer(position);
    tickworld::PlayerModel()->transform()->SetRotation(engine::Quaternion::identity());
    if (engine::GameObject* ghost = LocalPlayerMovement::instance->ghost.get()) ghost->transform()->SetPosition(position);
}

class SoundElementTest : public TickTest {
protected:
    void SetUp() override {
        EnterWorld();
        // A location other than the tile's map_03, so that a change to it can be seen.
        character().location = "map_06";
        PlacePlayer({0, 0, 0});
        // A map tile holds the ground's holder, which holds the ground collider.
        engine::GameObject* tile = scene->CreateObject("map_03");
        // The location comes from the tile's name, two levels above the collider, so this holder
        // in between is part of what is tested.
        engine::GameObject* holder = scene->CreateObject("Terrain", tile->transform());
        engine::GameObject* surface = scene->CreateObject("Surface", holder->transform());
        surface->tag = "InteractiveGround";
        ground = surface->AddComponent<engine::BoxCollider>();
        ground->isTrigger = true;
        ground->size = {40, 1, 40};
        // The log is shared, so sounds from entering the world must not count as steps.
        engine::AudioLog::Clear();
    }

    // A foot element at `position`, on the local player's model or on someone else's body.
    SoundElement* Foot(engine::Vector3 position, bool onLocalPlayer) {
        // The parent decides whose foot it is: under the player's model it belongs to the local
        // character, without a parent to someone else.
        engine::Transform* parent = onLocalPlayer ? tickworld::PlayerModel()->transform() : nullptr;
        engine::GameObject* foot = scene->CreateObject("Foot", parent);
        foot->tag = "Foot";
        foot->transform()->SetPosition(position);
        auto* element = foot->AddComponent<SoundElement>();
        // The template records each dust object it makes, so that the tests can count them and
        // read where they appeared.
        element->stepDust = engine::Template("StepDust", [this](engine::Scene& s) {
            engine::GameObject* dust = s.CreateObject("StepDust");
            dusts.push_back(dust);
            return dust;
        });
        return element;
    }

    // The footsteps heard, by volume.
    std::vector<float> Steps() const {
        std::vector<float> heard;
        const auto& clips = ManagerSound::instance->lightArmorFootStepAudioList;
        for (const auto& play : engine::AudioLog::plays()) {
            // Other sounds land in the same log; the footsteps are those played on channel1.
            if (play.objectName != "channel1") continue;
            EXPECT_NE(std::find(clips.begin(), clips.end(), play.clip), clips.end()) << "a footstep clip";
            heard.push_back(play.volume);
        }
        return heard;
    }

    // Clears the traces of the last step. Without putting the location back, a later case could
    // not tell a new write from an old one.
    void Reset() {
        engine::AudioLog::Clear();
        dusts.clear();
        character().location = "map_06";
    }

    engine::BoxCollider* ground = nullptr;
    std::vector<engine::GameObject*> dusts;
};

// The bands include their lower edge: 1.99 gives full volume, 2.0 already 0.8. At 10.99 the volume
// is still 0.1, and from 11 there is no sound, no dust and no new location.
TEST_F(SoundElementTest, TheVolumeFallsWithTheDistanceToThePlayerAndFromElevenNothingHappens) {
    struct Case {
        float distance;
        // Empty means that the step has no effect at all, which differs from a volume of 0.
        std::optional<float> volume;
    };
    const Case cases[] = {
        {0.0f, 1.0f},   {1.99f, 1.0f}, {2.0f, 0.8f},  {2.99f, 0.8f}, {3.0f, 0.6f},       {3.99f, 0.6f},
        {4.0f, 0.4f},   {4.99f, 0.4f}, {5.0f, 0.3f},  {5.99f, 0.3f}, {6.0f, 0.2f},       {7.99f, 0.2f},
        {8.0f, 0.1f},   {10.99f, 0.1f}, {11.0f, std::nullopt}, {30.0f, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("distance " + std::to_string(c.distance));
        Reset();
        SoundElement* foot = Foot({c.distance, 0, 0}, true);
        foot->OnTriggerEnter(*ground);
        if (c.volume) {
            ASSERT_EQ(Steps().size(), 1u);
            EXPECT_FLOAT_EQ(Steps()[0], *c.volume);
            ASSERT_EQ(dusts.size(), 1u);
            // Dust appears at the foot, not at the player, and unturned.
            EXPECT_EQ(dusts[0]->transform()->position(), engine::Vector3(c.distance, 0, 0));
            EXPECT_EQ(dusts[0]->transform()->rotation(), engine::Quaternion::identity());
            EXPECT_EQ(character().location, "map_03");
        } else {
            EXPECT_TRUE(Steps().empty());
            EXPECT_TRUE(dusts.empty());
            EXPECT_EQ(character().location, "map_06");
        }
        engine::Destroy(foot->gameObject());
    }
    // Asks the volume function directly, to pin the outer edge apart from the contact handling.
    EXPECT_EQ(SoundElement::FootstepVolume(10.99f), std::optional<float>(0.1f));
    EXPECT_EQ(SoundElement::FootstepVolume(11.0f), std::nullopt);
}

TEST_F(SoundElementTest, IndoorsStepsSoundWithoutDustAndInOtherAreasNothingHappens) {
    SoundElement* foot = Foot({1, 0, 0}, true);
    // Home keeps the sound and the location but drops the dust; the areas in the loop below drop
    // all three.
    live().area = Area::Home;
    foot->OnTriggerEnter(*ground);
    EXPECT_EQ(Steps(), std::vector<float>{1.0f});
    EXPECT_TRUE(dusts.empty());
    EXPECT_EQ(character().location, "map_03");

    for (Area area : {Area::Swamp, Area::River, Area::Road}) {
        SCOPED_TRACE(static_cast<int>(area));
        Reset();
        live().area = area;
        foot->OnTriggerEnter(*ground);
        EXPECT_TRUE(Steps().empty());
        EXPECT_TRUE(dusts.empty());
        EXPECT_EQ(character().location, "map_06");
    }
}

TEST_F(SoundElementTest, SomeoneElsesFeetSoundAndRaiseDustButLeaveTheLocalCharactersLocation) {
    SoundElement* foot = Foot({1, 0, 0}, false);
    foot->OnTriggerEnter(*ground);
    EXPECT_EQ(Steps(), std::vector<float>{1.0f});
    EXPECT_EQ(dusts.size(), 1u);
    // The foot is not under the player's model, so the location stays although the ground is the
    // same.
    EXPECT_EQ(character().location, "map_06");
}

TEST_F(SoundElementTest, OutsideTheWorldOrOffTheGroundNothingHappens) {
    SoundElement* foot = Foot({1, 0, 0}, true);
    engine::GameObject* wall = scene->CreateObject("Wall");
    auto* other = wall->AddComponent<engine::BoxCollider>();
    // Tried while the game is still running, so the untagged wall alone stops it; the second call
    // uses the real ground and is stopped by isGame alone.
    foot->OnTriggerEnter(*other);
    data().isGame = false;
    foot->OnTriggerEnter(*ground);
    EXPECT_TRUE(Steps().empty());
    EXPECT_TRUE(dusts.empty());
    EXPECT_EQ(character().location, "map_06");
}

TEST_F(SoundElementTest, AStepOnTheGroundByThePhysicsSetsTheLocation) {
    // Starting 10 above the ground makes the later move a fresh contact, which is what raises the
    // trigger event.
    PlacePlayer({0, 10, 0});  // off the ground at first
    SoundElement* foot = Foot({0, 10, 0}, true);
    // Foot adds no collider, and without one the physics would have nothing to report.
    foot->gameObject()->AddComponent<engine::BoxCollider>();
    RunFor(0.1f);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(character().location, "map_06");
    // The foot is a child of the model and lands with it at distance 0, hence the full volume of
    // 1.
    PlacePlayer({1, 0, 1});  // the foot comes down with the model
    RunFor(0.1f);
    EXPECT_EQ(Steps(), std::vector<float>{1.0f});
    EXPECT_EQ(character().location, "map_03");
}

TEST_F(SoundElementTest, WithSoundOffAFootGoesQuietAndNeverSetsTheLocation) {
    // Must come before the body is first activated, because the element reads the setting then.
    ManagerSettings::instance->globalSound = false;
    engine::GameObject* body = scene->CreateObject("Body");
    // Kept inactive while it is put together, so that the collider and the element wake as one
    // when the body is switched on.
    body->SetActive(false);
    body->transform()->SetParent(tickworld::PlayerModel()->transform());
    body->transform()->SetPosition({1, 0, 1});
    engine::GameObject* foot = scene->CreateObject("Foot", body->transform());
    foot->tag = "Foot";
    auto* box = foot->AddComponent<engine::BoxCollider>();
    auto* element = foot->AddComponent<SoundElement>();
    body->SetActive(true);  // first active with sound off

    EXPECT_FALSE(element->enabled());
    // The element switches off the collider beside it as well, so no contact is reported even
    // though the foot stands on the ground at (1, 0, 1). The location, which depends on the same
    // contact, therefore stays too.
    EXPECT_FALSE(box->enabled());
    RunFor(0.1f);
    EXPECT_TRUE(Steps().empty());
    EXPECT_EQ(character().location, "map_06");
}

}  // namespace
