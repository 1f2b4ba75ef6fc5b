/*
 * Steps the choices of a preview look (skin, beard, hair and hair colour) and shows the result at
 * once. Each choice is an index that is stepped, written into the character being created and then
 * shown through the model's FleshDrop. The skin is handed to the model directly, while beard, hair
 * and hair colour are read back from the created character, so they must be written there first.
 */
#include "world/appearance/DemoCharacter.h"

#include "engine/math/Random.h"
#include "world/appearance/LookTextures.h"

namespace {

// One step of `number` among `count` choices (0 while there are none).
int Step(int number, int count, std::string_view value) {
    if (count <= 0) return 0;
    // With three choices, "+" takes 2 to 0 and "-" takes 0 to 2; "+" also brings a number past the
    // end back to 0.
    if (value == "+") return number + 1 >= count ? 0 : number + 1;
    if (value == "-") return number - 1 < 0 ? count - 1 : number - 1;
    return number;
}

int CountOf(const std::vector<AssetName>& list) { return static_cast<int>(list.size()); }

}  // namespace

void DemoCharacter::Awake() {
    const LookTextures* data = LookTextures::instance.get();
    if (!data) return;
    // These fixed ranges need not match the variant counts, because the "+" steps below wrap a
    // number past the last variant to 0.
    numHair = engine::Random::Range(0, 2);
    numHairColor = engine::Random::Range(0, CountOf(data->HairColors()));
    numBeard = engine::Random::Range(0, 2);
    numSkin = engine::Random::Range(0, CountOf(data->Skins()));
    ChangeSkin("+");
    ChangeBeard("+");
    ChangeHair("+");
    ChangeHairColor("+");
}

void DemoCharacter::ChangeSkin(std::string_view value) {
    LookTextures* data = LookTextures::instance.get();
    if (!data) return;
    const std::vector<AssetName>& skins = data->Skins();
    numSkin = Step(numSkin, CountOf(skins), value);
    // Step gives 0 for an empty list, so the index has to be tested before it is used.
    if (numSkin < 0 || numSkin >= CountOf(skins)) return;  // no skins configured
    const AssetName& skin = skins[static_cast<size_t>(numSkin)];
    if (CustomComponents::Character* created = data->LookOfCreated()) created->skin = skin;
    if (FleshDrop* look = characterDetail.get()) {
        look->textureBody = skin;
        look->RefreshTexture();
    }
}

void DemoCharacter::ChangeBeard(std::string_view value) {
    if (const LookTextures* data = LookTextures::instance.get())
        StepHairs(numBeard, data->BeardsCount(), &CustomComponents::Character::beard, value);
}

void DemoCharacter::ChangeHair(std::string_view value) {
    if (const LookTextures* data = LookTextures::instance.get())
        StepHairs(numHair, data->HairsCount(), &CustomComponents::Character::hair, value);
}

void DemoCharacter::ChangeHairColor(std::string_view value) {
    if (const LookTextures* data = LookTextures::instance.get())
        StepHairs(numHairColor, CountOf(data->HairColors()), &CustomComponents::Character::hairColor, value);
}

void DemoCharacter::StepHairs(int& number, int count, int CustomComponents::Character::*choice,
                              std::string_view value) {
    number = Step(number, count, value);
    if (LookTextures* data = LookTextures::instance.get())
        if (CustomComponents::Character* created = data->LookOfCreated()) created->*choice = number;
    // Without a created character the number still moves on, but RefreshHairs returns early and
    // the model keeps its hairs.
    if (FleshDrop* look = characterDetail.get()) look->RefreshHairs();
}
