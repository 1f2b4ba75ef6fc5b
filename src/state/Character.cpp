/*
 * Holds the character's arithmetic on health and energy, the removal of stack counts, and the
 * building of two network messages. The setters change the public fields in place and report
 * nothing. The message builders only read the record: one hands its object to the caller's
 * emitter, the other returns it.
 */
#include "state/Character.h"

#include <nlohmann/json.hpp>

#include "state/NumberText.h"
#include "state/RecordTexts.h"
#include "state/SaturatingInt.h"

namespace CustomComponents {

// The skin stays absent here, and GetNetworkData sends an absent skin as an empty text.
Character::Character(std::string name_) : name(std::move(name_)) {}

Character::Character(std::string name_, std::string skin_) : name(std::move(name_)), skin(std::move(skin_)) {}

void Character::SetStatus(std::string_view) {}

void Character::SetHp(float value) {
    float sum = currentHp + value;
    // Only the top is clamped: at a maximum of 100, 95 plus 10 gives 100, while 100 minus 120
    // stays at -20.
    currentHp = sum >= maxHp ? maxHp : sum;
}

void Character::SetEnergy(float value) {
    float sum = currentEnergy + value;
    currentEnergy = sum >= maxEnergy ? maxEnergy : sum;
}

void Character::SetMaxHp(float value) {
    // The old maximum is needed for the difference, so this runs before the assignment below. With
    // 90 of 100, a new maximum of 80 leaves 70.
    if (value < maxHp) currentHp -= maxHp - value;
    maxHp = value;
}

void Character::SetMaxEnergy(float value) {
    if (value < maxEnergy) currentEnergy -= maxEnergy - value;
    maxEnergy = value;
}

engine::Quaternion Character::GetRotation() const { return engine::Quaternion::Euler(currentRotation); }

FormatStatus Character::RemoveItemInventory(const Item& item, std::string_view countText) {
    std::optional<int> amount;
    for (const std::shared_ptr<Item>& entry : *inventory) {
        if (!entry || entry->config != item.config || entry->count <= 1) continue;
        // The text is parsed once, at the first entry that needs it. A bad text therefore fails
        // before any count has changed, and goes unnoticed when no entry matches.
        if (!amount) {
            amount = NumberText::ParseInt(countText);
            if (!amount) return FormatStatus::Failure(countText);
        }
        // The amount is not shared out among the stacks: removing 3 from stacks of 5 and 8 leaves
        // 2 and 5.
        entry->count = SaturatingSub(entry->count, *amount);
    }
    return FormatStatus::Ok();
}

void Character::GetNetworkData(const MessageEmitter& emit) const {
    auto text = [](const std::optional<std::string>& value) { return value.value_or(std::string()); };
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message[RecordTexts::kName] = name;
    message[RecordTexts::kSkin] = text(skin);
    message[RecordTexts::kLocation] = location;
    message[RecordTexts::kEquipHead] = text(equipHead);
    message[RecordTexts::kEquipArmor] = text(equipArmor);
    message[RecordTexts::kEquipBoots] = text(equipBoots);
    message[RecordTexts::kEquipGloves] = text(equipGloves);
    message[RecordTexts::kEquipPants] = text(equipPants);
    message[RecordTexts::kEquipSword] = text(equipSword);
    // An empty emitter would throw when called, so without a connection the message is simply
    // dropped.
    if (emit) emit(RecordTexts::kEventCreateCharacter, message);
}

nlohmann::ordered_json Character::GetTransformFromNetwork() const {
    engine::Quaternion rotation = GetRotation();
    nlohmann::ordered_json message = nlohmann::ordered_json::object();
    message[RecordTexts::kPosX] = NumberText::FormatFloat(currentPosition.x);
    message[RecordTexts::kPosY] = NumberText::FormatFloat(currentPosition.y);
    message[RecordTexts::kPosZ] = NumberText::FormatFloat(currentPosition.z);
    message[RecordTexts::kRotX] = NumberText::FormatFloat(rotation.x);
    message[RecordTexts::kRotY] = NumberText::FormatFloat(rotation.y);
    message[RecordTexts::kRotZ] = NumberText::FormatFloat(rotation.z);
    return message;
}

}  // namespace CustomComponents
