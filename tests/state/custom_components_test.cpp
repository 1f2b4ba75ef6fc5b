/*
 * Builds a scene whose one object carries the component and a PrefabCreator, fills an account
 * record beside it, and runs two frames before checking both. The scene sits in its own block so
 * that it is destroyed before the closing clock reset, and the next test starts from a fresh
 * clock.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/time/Time.h"
#include "state/Account.h"
#include "state/Character.h"
#include "state/CustomComponents.h"
#include "state/PrefabCreator.h"

// The component shares its name with the namespace of the records; both stay reachable.
TEST(CustomComponents, TheComponentAndTheRecordsOfItsNamespaceLiveSideBySide) {
    engine::Time::Reset();
    {
        engine::Scene scene;
        engine::GameObject* holder = scene.CreateObject("holder");
        auto* component = holder->AddComponent<CustomComponents::CustomComponents>();
        auto* creator = holder->AddComponent<PrefabCreator>();
        auto character = std::make_shared<CustomComponents::Character>("Ann");
        CustomComponents::Account account;
        account.AddCharacter(character);
        scene.RunFrame(0.02f);
        scene.RunFrame(0.02f);
        // The qualified name must resolve to the component type here, while Character and Account
        // resolve to records.
        EXPECT_EQ(holder->GetComponent<CustomComponents::CustomComponents>(), component);
        EXPECT_EQ(holder->GetComponent<PrefabCreator>(), creator);
        EXPECT_EQ(account.characters->size(), 1u);
        EXPECT_TRUE(holder->activeSelf());
    }
    engine::Time::Reset();
}
