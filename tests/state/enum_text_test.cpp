/*
 * Pins the conversions between enum values and text. EnumText writes a member's name, or the
 * number when no member has the value; EnumFromText reads both forms, and EnumFromName reads names
 * only. The first tests fix sample values and edge cases, and the last one walks the EnumNames
 * tables in both directions.
 */
#include <gtest/gtest.h>

#include "state/Enumerations.h"

TEST(EnumText, MembersWriteTheirDeclaredNames) {
    EXPECT_EQ(EnumText(AchivementType::Kill), "Kill");
    EXPECT_EQ(EnumText(MailType::daily), "daily");
    EXPECT_EQ(EnumText(ItemTagEquip::slot_vault_consumable), "slot_vault_consumable");
    EXPECT_EQ(EnumText(UnitType::QuestManager), "QuestManager");
    EXPECT_EQ(EnumText(Language::pt), "pt");
    EXPECT_EQ(EnumText(ADS_REWARD_TYPE::ressurection), "ressurection");
    EXPECT_EQ(EnumText(CustomComponents::AIRole::SecondSupport), "SecondSupport");
}

TEST(EnumText, ValueWithoutMemberWritesItsNumber) {
    EXPECT_EQ(EnumText(static_cast<MailType>(7)), "7");
    EXPECT_EQ(EnumText(static_cast<UnitType>(0)), "0");
    // The number is written signed, so a negative value keeps its minus.
    EXPECT_EQ(EnumText(static_cast<AchivementType>(-3)), "-3");
}

TEST(EnumText, NamesReadLetterForLetterAndNumbersAsValues) {
    EXPECT_EQ(EnumFromText<AchivementType>("Death"), AchivementType::Death);
    EXPECT_EQ(EnumFromText<AchivementType>("2"), AchivementType::Kill);
    // Blanks around a number are skipped, whereas the blank in "Kill " below makes a name unknown.
    EXPECT_EQ(EnumFromText<AchivementType>(" 13 "), AchivementType::Death);
    // No member needs to have the number, so what EnumText writes for an unlisted value can be
    // read back.
    EXPECT_EQ(EnumFromText<MailType>("9"), static_cast<MailType>(9));
    EXPECT_EQ(EnumFromText<UnitType>("777"), UnitType::Resource);
    EXPECT_EQ(EnumFromText<AchivementType>("kill"), std::nullopt);
    EXPECT_EQ(EnumFromText<AchivementType>("Kill "), std::nullopt);
    EXPECT_EQ(EnumFromText<AchivementType>(""), std::nullopt);
    // Names only, where a number is not welcome (content files).
    EXPECT_EQ(EnumFromName<MailType>("1"), std::nullopt);
    EXPECT_EQ(EnumFromName<MailType>("service"), MailType::service);
}

TEST(EnumText, EveryTableNamesEachMemberOnceAndRoundTrips) {
    auto check = [](const auto& members) {
        for (const auto& [member, name] : members) {
            using E = std::decay_t<decltype(member)>;
            // Two entries sharing a name would fail here for one of them, since a name can give
            // only one member; two names for one value would fail on the next line.
            EXPECT_EQ(EnumFromName<E>(name), member) << name;
            EXPECT_EQ(EnumText(member), name);
        }
    };
    check(EnumNames<AchivementType>::members);
    check(EnumNames<MailType>::members);
    check(EnumNames<ItemTagEquip>::members);
    check(EnumNames<ItemType>::members);
    check(EnumNames<Backpack>::members);
    check(EnumNames<QuestStatus>::members);
    check(EnumNames<UnitType>::members);
    check(EnumNames<UnitFamily>::members);
    check(EnumNames<CharacteristicType>::members);
    check(EnumNames<Area>::members);
    check(EnumNames<Language>::members);
    check(EnumNames<ADS_REWARD_TYPE>::members);
    check(EnumNames<CustomComponents::Status>::members);
    check(EnumNames<CustomComponents::AIRole>::members);
}
