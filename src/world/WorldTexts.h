#pragma once

#include <string_view>

// Names the world shares with the scene and art data, matched exactly.
struct WorldTexts {
    // Animator parameters of the player's model.
    static constexpr std::string_view kMoveMultiplier = "move_multiplier";

    // Material texture properties of humanoid bodies.
    static constexpr std::string_view kTextureSkin = "texture_skin";

    // Unit names that tell the species apart, in the order they are compared.
    static constexpr std::string_view kRabbit = "Rabbit";
    static constexpr std::string_view kBear = "Bear";
    static constexpr std::string_view kDeer = "Deer";
    static constexpr std::string_view kWolf = "Wolf";
    static constexpr std::string_view kBoar = "Boar";
    static constexpr std::string_view kBandit = "Bandit";

    // Material texture properties of creature models.
    static constexpr std::string_view kCreatureSkin = "Texture2D_skin";
    static constexpr std::string_view kCreatureArmor = "Texture2D_armor";
    static constexpr std::string_view kCreaturePants = "Texture2D_pants";
    static constexpr std::string_view kCreatureGloves = "Texture2D_gloves";
    static constexpr std::string_view kCreatureBoots = "Texture2D_boots";

    // Resource nodes without an opening animation.
    static constexpr std::string_view kFlowerBlue = "flower_blue";
    static constexpr std::string_view kFlowerRed = "flower_red";

    // Tags of the roof probe, the walkable ground and the feet that sound on it.
    static constexpr std::string_view kTagHomeRoofProbe = "InteractiveHomeRoof";
    static constexpr std::string_view kTagGround = "InteractiveGround";
    static constexpr std::string_view kTagFoot = "Foot";

    // Tags of what the player can interact with, which name its interaction.
    static constexpr std::string_view kTagLoot = "Loot";
    static constexpr std::string_view kTagResource = "Resource";
    static constexpr std::string_view kTagChest = "Chest";
    static constexpr std::string_view kTagQuestNpc = "QuestNPC";
    static constexpr std::string_view kTagBarmanNpc = "BarmanNPC";
    static constexpr std::string_view kTagAuctionNpc = "AuctionNPC";
    static constexpr std::string_view kTagVendorNpc = "VendorNPC";
    static constexpr std::string_view kTagCraftNpc = "CraftNPC";
};
