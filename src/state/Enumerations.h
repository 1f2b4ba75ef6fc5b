/*
 * Gives each enumeration an EnumNames table that pairs its members with their texts. EnumText
 * searches the table by value to write a name, while EnumFromName and EnumFromText search it by
 * text to read one. Each search takes the first match, so names and values must stay unique within
 * an enumeration. A new member needs a table entry and a larger array size; without the entry it
 * would write as its number and its name would read as nothing.
 */
#pragma once

#include <array>

#include "state/EnumText.h"

// The game's enumerations with their name tables (members and values as the game data and the text
// forms use them; names are written letter for letter).

enum class AchivementType : int {
    // The numbers are part of the text form, because EnumFromText also takes digits: "8" reads as
    // Eat. Renumbering a member changes what such a text means.
    Item = 0, Damage = 1, Kill = 2, Quest = 3, Shoot = 4, Attack = 5, Block = 6,
    Roll = 7, Eat = 8, Gold = 9, Silver = 10, Bronze = 11, Ruby = 12, Death = 13,
};

enum class MailType : int { purchase = 0, administration = 1, service = 2, daily = 3 };

// The values run from 0 to 23 without a gap. Prefixes and case differ between members, and lookup
// is exact: "EqRing" reads as 12 but "eqring" as nothing.
enum class ItemTagEquip : int {
    None = 0, EqWeapon = 1, EqHelm = 2, EqArmor = 3, EqGloves = 4, EqPants = 5, EqBoots = 6,
    EqBelt = 7, EqBracer = 8, EqCloak = 9, EqConsumable = 10, EqNeck = 11, EqRing = 12, EqBag = 13,
    Value = 14,
    EqShield = 15,  // holds the crossbow
    BronzeCoin = 16, SilverCoin = 17, GoldCoin = 18, Consumable = 19, Rubies = 20,
    slot_vault_storage = 21, slot_vault_inventory = 22, slot_vault_consumable = 23,
};

// Member names repeat across enumerations with other values: Eat is 3 here and 8 in
// AchivementType, so a number means something only together with its type.
enum class ItemType : int {
    Coin = 0, Resource = 1, Equipment = 2, Eat = 3, Trash = 4, QuestItem = 5, Bottle = 6, Arrow = 7, LootBox = 8,
};

enum class Backpack : int { Main = 0, Resource = 1, Universal = 2 };

// Zero is Unlock, so a value-initialised QuestStatus is Unlock and not Lock.
enum class QuestStatus : int { Unlock = 0, Lock = 1, Endless = 2, Done = 3, Active = 4 };

// The values are sparse and not in ascending order, so they cannot serve as array indexes or loop
// bounds. Zero has no member: a zero value writes as "0", and the text "5" reads as a value
// without a name.
enum class UnitType : int {
    Passive = 1, Agressive = 2, Boss = 3, QuestManager = 999, QuestUnit = 200, Resource = 777, Neutral = 4,
};

enum class UnitFamily : int { Wolf = 0, Rabbit = 1, Bear = 2, Boar = 3, Deer = 4, Bandit = 5 };

// RegenerationHealth (4) and RegenerationHealthMultiplier (8) share a beginning, which is harmless
// because names are compared whole.
enum class CharacteristicType : int {
    Attack = 0, Defence = 1, Health = 2, Energy = 3, RegenerationHealth = 4, RegenerationEnergy = 5,
    CriticalChance = 6, CriticalMultipleer = 7, RegenerationHealthMultiplier = 8,
    RegenerationEnergyMultiplier = 9, MoveMultiplier = 10,
};

enum class Area : int { Ground = 0, Home = 1, Swamp = 2, River = 3, Road = 4 };

// This order differs from the name fields of DailyRewardData, where Es and De come before Cn and
// Pt. Choose a text by member, not by position: 3 is cn here, while the fourth name there is
// nameEs.
enum class Language : int { ru = 0, en = 1, fr = 2, cn = 3, pt = 4, es = 5, de = 6 };

enum class ADS_REWARD_TYPE : int {
    none = 0, rubies = 1, gold = 2, ressurection = 3, barman = 4, silver = 5, health = 6, energy = 7,
    resource = 8, upgrade = 9,
};

namespace CustomComponents {

// The fixed int underlying type lets EnumFromText cast a number without a member, such as 9, to a
// valid Status value; code that switches on a status can meet one.
enum class Status : int { ready = 0, invisible = 1, stunned = 2, death = 3 };

enum class AIRole : int { Fighter = 0, Support = 1, SecondSupport = 2, Boss = 3, Swarm = 4, Afk = 5, Death = 6 };

}  // namespace CustomComponents

template <>
struct EnumNames<AchivementType> {
    using E = AchivementType;
    // The size is written by hand. Too many entries fail to compile, but a size larger than the
    // list adds entries of value 0 with an empty name, and EnumFromName would then match an empty
    // text.
    static constexpr std::array<EnumMember<E>, 14> members{{
        {E::Item, "Item"}, {E::Damage, "Damage"}, {E::Kill, "Kill"}, {E::Quest, "Quest"},
        {E::Shoot, "Shoot"}, {E::Attack, "Attack"}, {E::Block, "Block"}, {E::Roll, "Roll"},
        {E::Eat, "Eat"}, {E::Gold, "Gold"}, {E::Silver, "Silver"}, {E::Bronze, "Bronze"},
        {E::Ruby, "Ruby"}, {E::Death, "Death"},
    }};
};

template <>
struct EnumNames<MailType> {
    using E = MailType;
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::purchase, "purchase"}, {E::administration, "administration"}, {E::service, "service"}, {E::daily, "daily"},
    }};
};

template <>
struct EnumNames<ItemTagEquip> {
    using E = ItemTagEquip;
    static constexpr std::array<EnumMember<E>, 24> members{{
        {E::None, "None"}, {E::EqWeapon, "EqWeapon"}, {E::EqHelm, "EqHelm"}, {E::EqArmor, "EqArmor"},
        {E::EqGloves, "EqGloves"}, {E::EqPants, "EqPants"}, {E::EqBoots, "EqBoots"}, {E::EqBelt, "EqBelt"},
        {E::EqBracer, "EqBracer"}, {E::EqCloak, "EqCloak"}, {E::EqConsumable, "EqConsumable"},
        {E::EqNeck, "EqNeck"}, {E::EqRing, "EqRing"}, {E::EqBag, "EqBag"}, {E::Value, "Value"},
        {E::EqShield, "EqShield"}, {E::BronzeCoin, "BronzeCoin"}, {E::SilverCoin, "SilverCoin"},
        {E::GoldCoin, "GoldCoin"}, {E::Consumable, "Consumable"}, {E::Rubies, "Rubies"},
        {E::slot_vault_storage, "slot_vault_storage"}, {E::slot_vault_inventory, "slot_vault_inventory"},
        {E::slot_vault_consumable, "slot_vault_consumable"},
    }};
};

template <>
struct EnumNames<ItemType> {
    using E = ItemType;
    static constexpr std::array<EnumMember<E>, 9> members{{
        {E::Coin, "Coin"}, {E::Resource, "Resource"}, {E::Equipment, "Equipment"}, {E::Eat, "Eat"},
        {E::Trash, "Trash"}, {E::QuestItem, "QuestItem"}, {E::Bottle, "Bottle"}, {E::Arrow, "Arrow"},
        {E::LootBox, "LootBox"},
    }};
};

template <>
struct EnumNames<Backpack> {
    using E = Backpack;
    static constexpr std::array<EnumMember<E>, 3> members{{
        {E::Main, "Main"}, {E::Resource, "Resource"}, {E::Universal, "Universal"},
    }};
};

template <>
struct EnumNames<QuestStatus> {
    using E = QuestStatus;
    static constexpr std::array<EnumMember<E>, 5> members{{
        {E::Unlock, "Unlock"}, {E::Lock, "Lock"}, {E::Endless, "Endless"}, {E::Done, "Done"}, {E::Active, "Active"},
    }};
};

template <>
struct EnumNames<UnitType> {
    using E = UnitType;
    // Entries follow declaration order, not value: members[4] is QuestUnit (200), while Neutral,
    // whose value is 4, comes last. Look entries up by their first half, never by index.
    static constexpr std::array<EnumMember<E>, 7> members{{
        {E::Passive, "Passive"}, {E::Agressive, "Agressive"}, {E::Boss, "Boss"}, {E::QuestManager, "QuestManager"},
        {E::QuestUnit, "QuestUnit"}, {E::Resource, "Resource"}, {E::Neutral, "Neutral"},
    }};
};

template <>
struct EnumNames<UnitFamily> {
    using E = UnitFamily;
    static constexpr std::array<EnumMember<E>, 6> members{{
        {E::Wolf, "Wolf"}, {E::Rabbit, "Rabbit"}, {E::Bear, "Bear"}, {E::Boar, "Boar"}, {E::Deer, "Deer"},
        {E::Bandit, "Bandit"},
    }};
};

template <>
struct EnumNames<CharacteristicType> {
    using E = CharacteristicType;
    // The spelling here is what gets written and matched, CriticalMultipleer included; changing a
    // string makes texts holding the old one read as nothing.
    static constexpr std::array<EnumMember<E>, 11> members{{
        {E::Attack, "Attack"}, {E::Defence, "Defence"}, {E::Health, "Health"}, {E::Energy, "Energy"},
        {E::RegenerationHealth, "RegenerationHealth"}, {E::RegenerationEnergy, "RegenerationEnergy"},
        {E::CriticalChance, "CriticalChance"}, {E::CriticalMultipleer, "CriticalMultipleer"},
        {E::RegenerationHealthMultiplier, "RegenerationHealthMultiplier"},
        {E::RegenerationEnergyMultiplier, "RegenerationEnergyMultiplier"}, {E::MoveMultiplier, "MoveMultiplier"},
    }};
};

template <>
struct EnumNames<Area> {
    using E = Area;
    static constexpr std::array<EnumMember<E>, 5> members{{
        {E::Ground, "Ground"}, {E::Home, "Home"}, {E::Swamp, "Swamp"}, {E::River, "River"}, {E::Road, "Road"},
    }};
};

template <>
struct EnumNames<Language> {
    using E = Language;
    static constexpr std::array<EnumMember<E>, 7> members{{
        {E::ru, "ru"}, {E::en, "en"}, {E::fr, "fr"}, {E::cn, "cn"}, {E::pt, "pt"}, {E::es, "es"}, {E::de, "de"},
    }};
};

template <>
struct EnumNames<ADS_REWARD_TYPE> {
    using E = ADS_REWARD_TYPE;
    static constexpr std::array<EnumMember<E>, 10> members{{
        {E::none, "none"}, {E::rubies, "rubies"}, {E::gold, "gold"}, {E::ressurection, "ressurection"},
        {E::barman, "barman"}, {E::silver, "silver"}, {E::health, "health"}, {E::energy, "energy"},
        {E::resource, "resource"}, {E::upgrade, "upgrade"},
    }};
};

// The specialisation stands outside CustomComponents because EnumNames is a global template, and a
// specialisation must be declared in a namespace enclosing its template. Hence the qualified type
// name.
template <>
struct EnumNames<CustomComponents::Status> {
    using E = CustomComponents::Status;
    static constexpr std::array<EnumMember<E>, 4> members{{
        {E::ready, "ready"}, {E::invisible, "invisible"}, {E::stunned, "stunned"}, {E::death, "death"},
    }};
};

template <>
struct EnumNames<CustomComponents::AIRole> {
    using E = CustomComponents::AIRole;
    static constexpr std::array<EnumMember<E>, 7> members{{
        {E::Fighter, "Fighter"}, {E::Support, "Support"}, {E::SecondSupport, "SecondSupport"}, {E::Boss, "Boss"},
        {E::Swarm, "Swarm"}, {E::Afk, "Afk"}, {E::Death, "Death"},
    }};
};
