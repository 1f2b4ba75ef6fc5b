#pragma once

#include <string_view>

// Names the humanoid models share with the art data, matched exactly.
struct AppearanceTexts {
    // Texture properties of the body material.
    static constexpr std::string_view kTextureSkin = "texture_skin";
    static constexpr std::string_view kTextureArmor = "texture_armor";
    static constexpr std::string_view kTexturePants = "texture_pants";
    static constexpr std::string_view kTextureGloves = "texture_gloves";
    static constexpr std::string_view kTextureBoots = "texture_boots";
    // The texture of a hair or beard variant's material.
    static constexpr std::string_view kBaseMap = "_BaseMap";
    // The variants without hair and without beard, never tinted.
    static constexpr std::string_view kNoHair = "hair_00";
    static constexpr std::string_view kNoBeard = "beard_00";
};
