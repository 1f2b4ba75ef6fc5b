/*
 * Checks the per-kind name tables of an AssetRegistry: adding returns a shared handle that lookups
 * hand out again, and bad records are refused without changing the table.
 */
#include "engine/assets/AssetRegistry.h"

#include <gtest/gtest.h>

#include <limits>

using namespace engine;

TEST(AssetRegistryTest, NamesMapToOneSharedHandle) {
    AssetRegistry registry;
    SpriteHandle added = registry.sprites.Add({"icon_axe"});
    EXPECT_EQ(registry.sprites.Get("icon_axe"), added);
    EXPECT_EQ(registry.sprites.Find("icon_axe"), added);
    EXPECT_EQ(registry.sprites.Get("icon_axe")->name, "icon_axe");
    // Kinds are separate name spaces.
    EXPECT_FALSE(registry.textures.Contains("icon_axe"));
    registry.textures.Add({"icon_axe"});
    EXPECT_TRUE(registry.textures.Contains("icon_axe"));
}

TEST(AssetRegistryTest, UnknownNamesAreReportedWithKindAndName) {
    AssetRegistry registry;
    // Find reports a missing name with null, while Get throws, so callers choose by whether
    // absence is expected.
    EXPECT_EQ(registry.audioClips.Find("hit"), nullptr);
    try {
        registry.audioClips.Get("hit");
        // Without this the test would pass silently if nothing were thrown.
        FAIL() << "no error";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "unknown audio clip \"hit\"");
    }
}

TEST(AssetRegistryTest, BadRecordsAreRefusedAndChangeNothing) {
    AssetRegistry registry;
    registry.audioClips.Add({"hit", 0.5f});
    EXPECT_THROW(registry.audioClips.Add({"hit", 1.0f}), AssetError);
    // The duplicate did not overwrite: the length is still 0.5, not 1.
    EXPECT_FLOAT_EQ(registry.audioClips.Get("hit")->length, 0.5f);
    EXPECT_THROW(registry.audioClips.Add({"", 1.0f}), AssetError);
    EXPECT_THROW(registry.audioClips.Add({"neg", -1.0f}), AssetError);
    // NaN compares false with everything, so a plain check for a length below zero would let it
    // through.
    EXPECT_THROW(registry.audioClips.Add({"nan", std::numeric_limits<float>::quiet_NaN()}), AssetError);
    EXPECT_EQ(registry.audioClips.names(), std::vector<std::string>{"hit"});
}

TEST(AssetRegistryTest, HandlesOutliveClear) {
    AssetRegistry registry;
    SpriteHandle kept = registry.sprites.Add({"logo"});
    registry.Clear();
    EXPECT_EQ(registry.sprites.size(), 0u);
    // The handle shares ownership, so clearing the table drops the registry's reference and not
    // the asset.
    EXPECT_EQ(kept->name, "logo");
}
