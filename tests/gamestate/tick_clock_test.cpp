#include "GameSceneFixture.h"

// Each tick counts a second of play while fewer than four play-time rewards were taken, so the play
// time counts the ticks.
class TickClockTest : public TickTest {
protected:
    float Ticks() const { return data().currentDayPlayTime; }
};

TEST_F(TickClockTest, FiresOnTheFrameThatTakesTheSumPastOneSecond) {
    EnterWorld();
    for (int i = 0; i < 4; ++i) Frame(0.25f);
    EXPECT_EQ(Ticks(), 0) << "a sum of exactly 1 s does not fire";
    Frame(0.25f);
    EXPECT_EQ(Ticks(), 1);
    EXPECT_EQ(ManagerData::questManagerUpdate, 0) << "the sum starts again from 0";
}

TEST_F(TickClockTest, ALongFrameFiresOnceAndDropsTheRest) {
    EnterWorld();
    Frame(1.7f);
    EXPECT_EQ(Ticks(), 1);
    Frame(0.5f);
    Frame(0.5f);
    EXPECT_EQ(Ticks(), 1) << "the 0.7 s past the second were dropped";
    Frame(0.1f);
    EXPECT_EQ(Ticks(), 2);
}

TEST_F(TickClockTest, RunsOnlyInTheWorld) {
    Frame(1.5f);
    Frame(1.5f);
    EXPECT_EQ(Ticks(), 0);
    EXPECT_EQ(ManagerData::questManagerUpdate, 0) << "the menu clock runs instead";
}

TEST_F(TickClockTest, GoesOnWhileThePlayerIsDead) {
    auto c = std::make_shared<CustomComponents::Character>("Fallen", DefaultContent().skins.at(0));
    c->currentHp = -5;
    EnterWorld(c);
    player().lockDeath = true;
    Tick();  // the characteristics refresh gives the record the player unit's regeneration
    Tick();
    EXPECT_EQ(Ticks(), 2);
    const UnitData& base = *DefaultContent().PlayerConfig;
    EXPECT_FLOAT_EQ(character().currentHp, -5 + base.regeneration * base.regenerationHealthMultiplierBase);
}
