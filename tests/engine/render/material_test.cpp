/*
 * Checks that a material keeps textures by property name, returns null for a name that was not
 * set, and drops one entry when null is set for it while leaving the others alone.
 */
#include "engine/render/Material.h"

#include <gtest/gtest.h>

#include <memory>

using namespace engine;

TEST(MaterialTest, TexturesAreKeptPerPropertyName) {
    Material material;
    auto skin = std::make_shared<const Texture>(Texture{"skin_2"});
    auto hair = std::make_shared<const Texture>(Texture{"hair_1"});
    material.SetTexture("_MainTex", skin);
    material.SetTexture("_HairTex", hair);
    // Compares pointers, so the material must hand back the same texture object and not an equal
    // copy.
    EXPECT_EQ(material.GetTexture("_MainTex"), skin);
    EXPECT_EQ(material.GetTexture("_HairTex"), hair);
    EXPECT_EQ(material.GetTexture("_BumpMap"), nullptr);

    material.SetTexture("_MainTex", nullptr);
    EXPECT_FALSE(material.HasTexture("_MainTex"));
    EXPECT_TRUE(material.HasTexture("_HairTex"));
}
