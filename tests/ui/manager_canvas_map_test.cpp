/*
 * Checks that opening the map builds quest rows, and that closing it hides the windows at once but
 * destroys the rows half a second of game time later. The tests hold references to the rows and
 * advance the clock with RunFor to see on which side of that delay they vanish.
 */
#include <string>
#include <vector>

#include "GameSceneFixture.h"
#include "engine/core/Transform.h"

class MapScreen : public GameSceneTest {
protected:
    void SetUp() override {
        link->connected = false;
        Start();
        EnterWorld();
        character().activeQuests = {"100"};
    }

    // The quest rows under the map's row parent now.
    std::vector<engine::Ref<engine::GameObject>> Rows() const {
        std::vector<engine::Ref<engine::GameObject>> rows;
        const engine::Transform* parent = data().questInfosParent.get();
        for (int i = 0; i < parent->childCount(); ++i) rows.emplace_back(parent->GetChild(i)->gameObject());
        return rows;
    }
};

TEST_F(MapScreen, OpeningShowsTheMapWithARowPerActiveQuest) {
    canvas().ShowModuleMap();
    EXPECT_TRUE(canvas().moduleMap->activeSelf());
    EXPECT_EQ(Rows().size(), 1u);
}

TEST_F(MapScreen, ClosingHidesTheMapAndTheQuestWindowAndTheRowsGoHalfASecondOfGameTimeLater) {
    canvas().ShowModuleMap();
    canvas().questInformation->SetActive(true);
    const auto rows = Rows();
    ASSERT_EQ(rows.size(), 1u);
    canvas().CloseModuleMap();
    EXPECT_FALSE(canvas().moduleMap->activeSelf());
    EXPECT_FALSE(canvas().questInformation->activeSelf());
    // The list is emptied at once, while the row objects stay under their parent until the delay
    // ends.
    EXPECT_TRUE(data().questInfos.empty());

    RunFor(0.25f);
    EXPECT_TRUE(rows[0]) << "still there at 0.25 s";
    // 0.25 + 0.27 = 0.52 s since closing, just past the delay.
    RunFor(0.27f);
    EXPECT_FALSE(rows[0]) << "gone by 0.5 s";
}

TEST_F(MapScreen, ReopeningWithinHalfASecondShowsTheOldRowsBesideTheNewOnesForAWhile) {
    canvas().ShowModuleMap();
    const auto old = Rows();
    canvas().CloseModuleMap();
    RunFor(0.2f);
    canvas().ShowModuleMap();
    EXPECT_EQ(Rows().size(), 2u);
    // 0.2 + 0.35 = 0.55 s after the close, so the old row has expired.
    RunFor(0.35f);
    const auto left = Rows();
    EXPECT_FALSE(old[0]);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_NE(left[0].get(), nullptr) << "the new row stays";
}
