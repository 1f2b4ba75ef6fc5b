/*
 * Turns a content directory of JSON files into one ContentPack, or into a message about the first
 * fault met. A builder reads the files in dependency order, keeps a map from id to definition for
 * the kinds that others refer to, and replaces ids by shared handles from those maps. Kinds with
 * ids are read in two passes: definitions are first declared empty, then filled in place, so a
 * handle taken early still leads to the final data. Faults travel as exceptions up to Load, which
 * turns them into the result's text, so a half-built pack is never handed out.
 */
#include "state/ContentLoader.h"

#include <map>
#include <vector>

#include "state/ContentJson.h"
#include "state/ContentRecord.h"
#include "state/NumberText.h"
#include "state/WorldContentLoader.h"

namespace {

namespace fs = std::filesystem;

// Each name serves both to open the file and to head its messages, as in "items.json: expected a
// list of records".
constexpr const char* kBuffsFile = "buffs.json";
constexpr const char* kItemsFile = "items.json";
constexpr const char* kQuestsFile = "quests.json";
constexpr const char* kUnitsFile = "units.json";
constexpr const char* kRecipesFile = "recipes.json";
constexpr const char* kAchievementsFile = "achievements.json";
constexpr const char* kDailyRewardsFile = "daily_rewards.json";
constexpr const char* kMicroRewardsFile = "micro_rewards.json";
constexpr const char* kPurchasesFile = "purchases.json";
constexpr const char* kSkinsFile = "skins.json";
constexpr const char* kHairColorsFile = "hair_colors.json";
constexpr const char* kRolesFile = "roles.json";
constexpr const char* kMarketFile = "market.json";

// The play-time rewards are granted by index, one after 5, 15, 30 and 60 minutes.
constexpr size_t kMicroRewardCount = 4;
// Both ends are allowed. The refusal in LoadDailyRewards spells out "1 to 30" as text, so a change
// here needs a change there.
constexpr int kFirstDailyRewardDay = 1;
constexpr int kLastDailyRewardDay = 30;

std::string Entry(size_t index) { return ContentEntryName(index); }

// Gives the name a record goes by in messages once its id is read: kind "item" and id 12 make
// "item 12".
std::string Named(std::string_view kind, int id) { return std::string(kind) + " " + NumberText::FormatInt(id); }

// The readers below use size() and list[i] without looking at the value's type. A JSON null has
// size 0 and would pass as an empty list, and an object with fields would fail at the indexing
// with a message that names no file. An empty list is accepted.
const nlohmann::json& ExpectList(const nlohmann::json& value, const std::string& file) {
    if (!value.is_array()) throw ContentError(file + ": expected a list of records");
    return value;
}

// Appends a language suffix to the base, so "name" reads the fields "nameRu" to "namePt". The
// seven outputs are all strings, so the compiler cannot catch two passed in the wrong order: keep
// to ru, en, fr, es, de, cn, pt.
void ReadLanguages(ContentRecord& r, const std::string& base, std::string& ru, std::string& en, std::string& fr,
                   std::string& es, std::string& de, std::string& cn, std::string& pt) {
    r.Read(base + "Ru", ru);
    r.Read(base + "En", en);
    r.Read(base + "Fr", fr);
    r.Read(base + "Es", es);
    r.Read(base + "De", de);
    r.Read(base + "Cn", cn);
    r.Read(base + "Pt", pt);
}

// Decides which slot tags count as money. Price entries accept no other tag, and an item of type
// Coin must have one of these as its slot.
bool IsCoin(ItemTagEquip tag) {
    return tag == ItemTagEquip::BronzeCoin || tag == ItemTagEquip::SilverCoin || tag == ItemTagEquip::GoldCoin ||
           tag == ItemTagEquip::Rubies;
}

// Builds one pack. The id maps, the kept quest list and the pack under construction are shared by
// the Load methods, and the later ones rely on what earlier ones left there.
class PackBuilder {
public:
    explicit PackBuilder(fs::path directory) : directory_(std::move(directory)) {}

    // The order matters: buffs come before the items that activate them, items before everything
    // that hands out or requires an item, units before the roles and the world, and bundles before
    // the market. A step moved ahead of the one that fills its map would find valid ids unknown. A
    // fault leaves by exception, so the pack is returned only when every step succeeded.
    std::shared_ptr<ContentPack> Build() {
        LoadBuffs();
        LoadItems();
        LoadQuests();
        LoadUnits();
        LoadRecipes();
        LoadAchievements();
        LoadDailyRewards();
        LoadMicroRewards();
        LoadPurchases();
        pack_->skins = LoadNames(kSkinsFile);
        pack_->hairColors = LoadNames(kHairColorsFile);
        LoadRoles();
        LoadMarket();
        // The lookup answers an unknown id with an empty handle and leaves it to the world reader
        // what to do about it. Using at() instead would throw std::out_of_range, which Load does
        // not catch.
        pack_->world = ReadWorldContent(directory_, [this](int id) -> UnitDataRef {
            auto found = units_.find(id);
            return found == units_.end() ? nullptr : found->second;
        });
        return pack_;
    }

private:
    // First pass over a list of records with ids: one definition per id, in file order; a repeated id
    // is refused because lookups by id would then depend on which copy a reader takes.
    template <typename T>
    std::vector<std::shared_ptr<T>> Declare(const nlohmann::json& list, const std::string& file, std::string_view kind,
                                            std::map<int, std::shared_ptr<T>>& byId,
                                            std::string_view idField = "id") {
        // Runs parallel to the list: declared[i] belongs to list[i], and the second pass pairs
        // them by index. The same object also sits in byId, so a handle taken from there before
        // the record is filled ends up at the complete definition.
        std::vector<std::shared_ptr<T>> declared;
        for (size_t i = 0; i < list.size(); ++i) {
            ContentRecord r(list[i], file, Entry(i));
            int id = r.RequiredInt(idField);
            // Until the id is read, a fault can only be reported by position; from here on
            // messages use the kind and id.
            r.SetRecord(Named(kind, id));
            auto definition = std::make_shared<T>();
            // When the id is taken, emplace leaves the map as it was and returns false in second,
            // so the earlier definition stays and the newcomer is refused.
            if (!byId.emplace(id, definition).second) r.Fail(idField, "another " + std::string(kind) + " has this id");
            declared.push_back(definition);
        }
        return declared;
    }

    // Resolves an item id to its shared definition. A required field must be present and yield an
    // id; an optional one that yields none gives an empty handle. The predicate tests against
    // items_, which at() then relies on, so this may be called only once LoadItems has declared
    // the items.
    ItemDataRef ItemRef(ContentRecord& r, std::string_view field, bool required) {
        if (required && !r.Field(field)) r.Fail(field, "missing");
        auto id = r.ReadReference(field, "item", [this](int wanted) { return items_.count(wanted) > 0; });
        if (!id) {
            if (required) r.Fail(field, "missing");
            return nullptr;
        }
        return items_.at(*id);
    }

    // Used for a buff's price and for an item's price and sale price. A Price starts as None,
    // which is not a coin, so an entry whose type is never set is refused.
    void ReadPrices(ContentRecord& r, std::string_view field, std::vector<Price>& out) {
        r.ForEach(field, [&](ContentRecord& e) {
            Price price;
            e.ReadEnum("coinType", price.coinType);
            if (!IsCoin(price.coinType)) e.Fail("coinType", "must be BronzeCoin, SilverCoin, GoldCoin or Rubies");
            e.Read("coinCount", price.coinCount);
            out.push_back(price);
        });
    }

    // Reads the rows of a drop table, for items and units alike. The dropped item is required but
    // may still be unfilled at this point, since only its handle is stored.
    void ReadDrops(ContentRecord& r, std::string_view field, std::vector<ItemsDropped>& out) {
        r.ForEach(field, [&](ContentRecord& e) {
            ItemsDropped drop;
            drop.DropConfigItem = ItemRef(e, "DropConfigItem", true);
            // Id 0 stands for no quest and passes without a lookup. Any other id must be in
            // quests_, which LoadItems fills before the first drop row is read.
            auto knownQuest = [this](int id) { return id == 0 || quests_.count(id) > 0; };
            if (auto quest = e.ReadReference("questId", "quest", knownQuest)) drop.questId = *quest;
            e.Read("DropChanceItem", drop.DropChanceItem);
            e.Read("DropCountMin", drop.DropCountMin);
            e.Read("DropCountMax", drop.DropCountMax);
            out.push_back(std::move(drop));
        });
    }

    // Shared by quest objectives and rewards. Unlike in drop rows and recipe ingredients, the item
    // is optional here, so code that uses these entries must be ready for an empty handle beside a
    // count.
    void ReadStacks(ContentRecord& r, std::string_view field, std::vector<Quest>& out) {
        r.ForEach(field, [&](ContentRecord& e) {
            Quest entry;
            entry.item = ItemRef(e, "item", false);
            e.Read("count", entry.count);
            out.push_back(std::move(entry));
        });
    }

    // Buffs refer to no other kind, so they can be loaded first. The other kinds with ids follow
    // the same pattern: parse, expect a list, declare, then walk the list and the declarations
    // together.
    void LoadBuffs() {
        const nlohmann::json list = ReadContentJson(directory_, kBuffsFile);
        ExpectList(list, kBuffsFile);
        auto declared = Declare(list, kBuffsFile, "buff", buffs_);
        for (size_t i = 0; i < list.size(); ++i) {
            BuffData& b = *declared[i];
            ContentRecord r(list[i], kBuffsFile, Entry(i));
            b.id = r.RequiredInt("id");
            r.SetRecord(Named("buff", b.id));
            r.Read("nameBuff", b.nameBuff);
            ReadLanguages(r, "description", b.descriptionRu, b.descriptionEn, b.descriptionFr, b.descriptionEs,
                          b.descriptionDe, b.descriptionCn, b.descriptionPt);
            r.Read("minDuratation", b.minDuratation);
            r.Read("maxDuratation", b.maxDuratation);
            r.Read("premiumDuratation", b.premiumDuratation);
            r.Read("addHealth", b.addHealth);
            r.Read("addArmor", b.addArmor);
            r.Read("addAttack", b.addAttack);
            r.Read("addEnergy", b.addEnergy);
            r.Read("addWeight", b.addWeight);
            r.Read("addRegeneration", b.addRegeneration);
            r.Read("addRegenerationEnergy", b.addRegenerationEnergy);
            r.Read("restoreHealth", b.restoreHealth);
            r.Read("restoreEnergy", b.restoreEnergy);
            r.Read("addCriticalChance", b.addCriticalChance);
            r.Read("addCriticalMultipleer", b.addCriticalMultipleer);
            r.Read("regenerationEnergyMultiplier", b.regenerationEnergyMultiplier);
            r.Read("regenerationHealthMultiplier", b.regenerationHealthMultiplier);
            r.Read("moveMultiplier", b.moveMultiplier);
            r.Read("stack", b.stack);
            // Tested on the definition and not on the JSON, so whatever value stands there after
            // the read, written or default, has to be 1 or more.
            if (b.stack < 1) r.Fail("stack", "must be at least 1");
            r.Read("count", b.count);
            r.Read("icon", b.icon);
            ReadPrices(r, "price", b.price);
            r.Read("description", b.description);
            // This takes no list of names, so what counts as known is what the calls above asked
            // for. A new field has to be read before this line.
            r.RefuseUnknownFields();
            pack_->allBuffs.push_back(declared[i]);
        }
    }

    // Declares all items before filling any, because a drop row may name an item further down the
    // file. If the first record drops the ninth, the handle goes to a definition that is still
    // empty and gets its data when the loop reaches the ninth record. Buffs must be loaded
    // already, for activateBuff.
    void LoadItems() {
        const nlohmann::json list = ReadContentJson(directory_, kItemsFile);
        ExpectList(list, kItemsFile);
        auto declared = Declare(list, kItemsFile, "item", items_);
        // Drop rows may name quests, which are read after the items: know their ids first.
        const nlohmann::json questList = ReadContentJson(directory_, kQuestsFile);
        ExpectList(questList, kQuestsFile);
        // Kept together with the parsed list for LoadQuests, which fills these same objects.
        // Declaring the quests there a second time would refuse every id as a repeat, since
        // quests_ already holds them.
        questDefinitions_ = Declare(questList, kQuestsFile, "quest", quests_);
        questList_ = questList;

        for (size_t i = 0; i < list.size(); ++i) {
            ItemData& d = *declared[i];
            ContentRecord r(list[i], kItemsFile, Entry(i));
            d.id = r.RequiredInt("id");
            r.SetRecord(Named("item", d.id));
            ReadLanguages(r, "name", d.nameRu, d.nameEn, d.nameFr, d.nameEs, d.nameDe, d.nameCn, d.namePt);
            ReadLanguages(r, "description", d.descriptionRu, d.descriptionEn, d.descriptionFr, d.descriptionEs,
                          d.descriptionDe, d.descriptionCn, d.descriptionPt);
            r.Read("addAttack", d.addAttack);
            r.Read("addArmor", d.addArmor);
            r.Read("addHealth", d.addHealth);
            r.Read("addEnergy", d.addEnergy);
            r.Read("addRegeneration", d.addRegeneration);
            r.Read("addRegenerationEnergy", d.addRegenerationEnergy);
            r.Read("regenerationEnergyMultiplier", d.regenerationEnergyMultiplier);
            r.Read("regenerationHealthMultiplier", d.regenerationHealthMultiplier);
            r.Read("criticalChance", d.criticalChance);
            r.Read("criticalMultiplier", d.criticalMultiplier);
            r.Read("moveMultiplier", d.moveMultiplier);
            r.Read("durability", d.durability);
            r.Read("mainInventorySlots", d.mainInventorySlots);
            r.Read("secondInventorySlots", d.secondInventorySlots);
            r.Read("dropInventoryChance", d.dropInventoryChance);
            ReadPrices(r, "price", d.price);
            ReadPrices(r, "salePrice", d.salePrice);
            r.Read("stack", d.stack);
            if (d.stack < 1) r.Fail("stack", "must be at least 1");
            r.Read("prefabItem3D", d.prefabItem3D);
            r.Read("prefabItemIcon2D", d.prefabItemIcon2D);
            r.Read("textureItem", d.textureItem);
            r.Read("InfoName", d.InfoName);
            if (auto buff = r.ReadReference("activateBuff", "buff", [this](int id) { return buffs_.count(id) > 0; }))
                d.activateBuff = buffs_.at(*buff);
            r.Read("InfoStats", d.InfoStats);
            r.Read("takeSound", d.takeSound);
            r.ReadEnum("typeItem", d.typeItem);
            r.ReadEnum("typeSlot", d.typeSlot);
            // The slot, not the item type, tells which coin it is, so an item of type Coin needs
            // one of the four coin tags.
            if (d.typeItem == ItemType::Coin && !IsCoin(d.typeSlot))
                r.Fail("typeSlot", "a coin's slot must be BronzeCoin, SilverCoin, GoldCoin or Rubies");
            // Quick use of any consumable but bolts applies this buff.
            if (d.typeSlot == ItemTagEquip::Consumable && d.typeItem != ItemType::Arrow && !d.activateBuff)
                r.Fail("activateBuff", "missing: a consumable other than bolts needs one");
            r.ReadEnum("backpackStorage", d.backpackStorage);
            ReadDrops(r, "dropList", d.dropList);
            r.RefuseUnknownFields();
            pack_->items.push_back(declared[i]);
        }
        // Has to wait for the end of the loop: a chain through later items can be followed only
        // when every drop list is filled.
        RefuseDropLoops();
    }

    // Drop lists that lead back to an item they started from would keep their definitions alive
    // forever (and a loot roll would never end); the item where such a loop closes is refused.
    void RefuseDropLoops() {
        // Open marks an item on the path being followed, Done one whose drops were all explored
        // without finding a loop. Meeting an Open item means the path has come back to it; meeting
        // a Done one only means that several paths lead there.
        enum class Mark { Open, Done };
        std::map<const ItemData*, Mark> marks;
        // Follows drops depth first and returns the item where a loop closes, or null. With item 5
        // dropping 7 and 7 dropping 5, the walk opens 5, opens 7, finds 5 still Open and returns
        // it up through both calls. An item that drops itself is found one step earlier. It is a
        // std::function because a lambda held in an auto variable could not call itself by name.
        std::function<const ItemData*(const ItemData&)> loopAt = [&](const ItemData& item) -> const ItemData* {
            auto [it, fresh] = marks.emplace(&item, Mark::Open);
            if (!fresh) return it->second == Mark::Open ? &item : nullptr;
            for (const ItemsDropped& drop : item.dropList)
                if (drop.DropConfigItem)
                    if (const ItemData* loop = loopAt(*drop.DropConfigItem)) return loop;
            // Set only after all drops returned null. Marking the item Done any earlier would hide
            // a loop that runs back to it.
            marks[&item] = Mark::Done;
            return nullptr;
        };
        // Every item serves as a start, since no single one need lead to all the others. Items
        // already Done return at once, so no drop list is walked twice.
        for (const ItemDataRef& item : pack_->items)
            if (const ItemData* loop = loopAt(*item)) {
                std::string message = std::string(kItemsFile) + ": " + Named("item", loop->id) +
                                      ": field \"dropList\": its drops lead back to item " +
                                      NumberText::FormatInt(loop->id);
                // Goes through items_ because its handles are not const, unlike ItemDataRef. It
                // must come before the throw, as nothing can reach the definitions to break their
                // cycle once the builder is gone.
                for (auto& [id, definition] : items_) definition->dropList.clear();  // let the loop go
                throw ContentError(message);
            }
    }

    // Second pass over the quests. LoadItems must have run, as it parsed the file and declared the
    // definitions. Ids in completedQuests may name quests further down the file, because quests_
    // already holds them all.
    void LoadQuests() {
        const nlohmann::json& list = questList_;
        for (size_t i = 0; i < list.size(); ++i) {
            QuestData& q = *questDefinitions_[i];
            ContentRecord r(list[i], kQuestsFile, Entry(i));
            q.id = r.RequiredInt("id");
            r.SetRecord(Named("quest", q.id));
            r.ReadEnum("status", q.status);
            r.Read("completedQuests", q.completedQuests);
            // The ids were read as plain numbers, so each is looked up here. The index in the
            // message counts from 0: a bad second id is reported as "completedQuests[1]".
            for (size_t k = 0; k < q.completedQuests.size(); ++k)
                if (!quests_.count(q.completedQuests[k]))
                    r.Fail("completedQuests[" + NumberText::FormatInt(static_cast<long long>(k)) + "]",
                           "no quest has id " + NumberText::FormatInt(q.completedQuests[k]));
            ReadLanguages(r, "name", q.nameRu, q.nameEn, q.nameFr, q.nameEs, q.nameDe, q.nameCn, q.namePt);
            ReadLanguages(r, "description", q.descriptionRu, q.descriptionEn, q.descriptionFr, q.descriptionEs,
                          q.descriptionDe, q.descriptionCn, q.descriptionPt);
            ReadStacks(r, "objectives", q.objectives);
            ReadStacks(r, "rewards", q.rewards);
            r.RefuseUnknownFields();
            pack_->allQuests.push_back(questDefinitions_[i]);
        }
    }

    // Equipment names items, and drop rows name items and quests, so both kinds must be declared
    // by now. The map filled here later serves the roles and the world reader.
    void LoadUnits() {
        const nlohmann::json list = ReadContentJson(directory_, kUnitsFile);
        ExpectList(list, kUnitsFile);
        auto declared = Declare(list, kUnitsFile, "unit", units_);
        for (size_t i = 0; i < list.size(); ++i) {
            UnitData& u = *declared[i];
            ContentRecord r(list[i], kUnitsFile, Entry(i));
            u.id = r.RequiredInt("id");
            r.SetRecord(Named("unit", u.id));
            r.Read("nameUnit", u.nameUnit);
            r.Read("health", u.health);
            r.Read("defence", u.defence);
            r.Read("attack", u.attack);
            r.Read("energy", u.energy);
            r.Read("hunger", u.hunger);
            r.Read("decay", u.decay);
            r.Read("resistance", u.resistance);
            r.Read("criticalChanceBase", u.criticalChanceBase);
            r.Read("criticalMultipleerBase", u.criticalMultipleerBase);
            r.Read("regenerationHealthMultiplierBase", u.regenerationHealthMultiplierBase);
            r.Read("regenerationEnergyMultiplierBase", u.regenerationEnergyMultiplierBase);
            r.Read("moveMultiplierBase", u.moveMultiplierBase);
            r.Read("regeneration", u.regeneration);
            r.Read("regenerationEnergy", u.regenerationEnergy);
            r.Read("walkSpeed", u.walkSpeed);
            r.Read("runSpeed", u.runSpeed);
            r.Read("attackSpeed", u.attackSpeed);
            r.Read("rotationSpeed", u.rotationSpeed);
            r.Read("respawnTime", u.respawnTime);
            r.Read("radius", u.radius);
            r.Read("prefab", u.prefab);
            r.ReadEnum("typeUnit", u.typeUnit);
            if (const nlohmann::json* set = r.Field("UnitSet")) {
                // The nested object gets a reader of its own, with a prefix that places its fields
                // under "UnitSet.", and its own check for unknown fields. Each piece is optional
                // and otherwise stays an empty handle.
                ContentRecord e(*set, kUnitsFile, Named("unit", u.id), "UnitSet.");
                u.UnitSet = EquipmentSetConfig(ItemRef(e, "Helm", false), ItemRef(e, "Armor", false),
                                               ItemRef(e, "Pants", false), ItemRef(e, "Gloves", false),
                                               ItemRef(e, "Boots", false), ItemRef(e, "Weapon", false));
                e.RefuseUnknownFields();
            }
            r.Read("UnitSkinTexture", u.UnitSkinTexture);
            ReadDrops(r, "DropTable", u.DropTable);
            r.RefuseUnknownFields();
            pack_->units.push_back(declared[i]);
        }
    }

    // Recipes have no id, so there is nothing to declare: each is built and filled in one pass,
    // and messages name it by position throughout. The created item and each ingredient must name
    // an item.
    void LoadRecipes() {
        const nlohmann::json list = ReadContentJson(directory_, kRecipesFile);
        ExpectList(list, kRecipesFile);
        for (size_t i = 0; i < list.size(); ++i) {
            auto recipe = std::make_shared<RecipeData>();
            ContentRecord r(list[i], kRecipesFile, Entry(i));
            recipe->createItem = ItemRef(r, "createItem", true);
            r.Read("createItemCount", recipe->createItemCount);
            r.Read("createTimeDefault", recipe->createTimeDefault);
            r.Read("createTimeAdd", recipe->createTimeAdd);
            r.ForEach("requiredItems", [&](ContentRecord& e) {
                CustomComponents::ResourceForCraft resource;
                resource.item = ItemRef(e, "item", true);
                e.Read("count", resource.count);
                recipe->requiredItems.push_back(std::move(resource));
            });
            r.RefuseUnknownFields();
            pack_->recipes.push_back(std::move(recipe));
        }
    }

    void LoadAchievements() {
        const nlohmann::json list = ReadContentJson(directory_, kAchievementsFile);
        ExpectList(list, kAchievementsFile);
        // Local, because nothing else in the loading looks up achievements by id; Declare needs it
        // to notice repeated ids.
        std::map<int, std::shared_ptr<AchiveData>> byId;
        auto declared = Declare(list, kAchievementsFile, "achievement", byId);
        for (size_t i = 0; i < list.size(); ++i) {
            AchiveData& a = *declared[i];
            ContentRecord r(list[i], kAchievementsFile, Entry(i));
            a.id = r.RequiredInt("id");
            r.SetRecord(Named("achievement", a.id));
            r.ReadEnum("achivementType", a.achivementType);
            r.Read("needId", a.needId);
            r.Read("needCount", a.needCount);
            r.Read("icon", a.icon);
            ReadLanguages(r, "name", a.nameRu, a.nameEn, a.nameFr, a.nameEs, a.nameDe, a.nameCn, a.namePt);
            ReadLanguages(r, "description", a.descriptionRu, a.descriptionEn, a.descriptionFr, a.descriptionEs,
                          a.descriptionDe, a.descriptionCn, a.descriptionPt);
            r.RefuseUnknownFields();
            pack_->allAchivements.push_back(declared[i]);
        }
    }

    // Declare refuses repeated ids and the range check keeps them within 1 to 30, so at most 30
    // days get through. They are kept in file order, which need not be day order.
    void LoadDailyRewards() {
        const nlohmann::json list = ReadContentJson(directory_, kDailyRewardsFile);
        ExpectList(list, kDailyRewardsFile);
        std::map<int, std::shared_ptr<DailyRewardData>> byId;
        auto declared = Declare(list, kDailyRewardsFile, "day", byId);
        for (size_t i = 0; i < list.size(); ++i) {
            DailyRewardData& d = *declared[i];
            ContentRecord r(list[i], kDailyRewardsFile, Entry(i));
            d.id = r.RequiredInt("id");
            r.SetRecord(Named("day", d.id));
            // Days are claimed one after another from day 1, and the strip holds a month of them.
            if (d.id < kFirstDailyRewardDay || d.id > kLastDailyRewardDay) r.Fail("id", "must be a day from 1 to 30");
            ReadLanguages(r, "name", d.nameRu, d.nameEn, d.nameFr, d.nameEs, d.nameDe, d.nameCn, d.namePt);
            d.item = ItemRef(r, "item", true);
            r.Read("count", d.count);
            r.RefuseUnknownFields();
            pack_->dailyRewards30Days.push_back(declared[i]);
        }
    }

    void LoadMicroRewards() {
        const nlohmann::json list = ReadContentJson(directory_, kMicroRewardsFile);
        ExpectList(list, kMicroRewardsFile);
        // The entries have no id and count by position, so a list of any other length is refused
        // before an entry is read.
        if (list.size() != kMicroRewardCount)
            throw ContentError(std::string(kMicroRewardsFile) + ": expected " +
                               NumberText::FormatInt(kMicroRewardCount) + " entries, found " +
                               NumberText::FormatInt(static_cast<long long>(list.size())));
        for (size_t i = 0; i < list.size(); ++i) {
            ContentRecord r(list[i], kMicroRewardsFile, Entry(i));
            ItemDataRef definition = ItemRef(r, "item", true);
            int count = 0;
            r.Read("count", count);
            // A stack of its own on the shared definition. It has to exist before the next read,
            // which writes the mail type straight into it.
            auto reward = std::make_shared<Item>(definition, count);
            r.ReadEnum("mailType", reward->mailType);
            r.RefuseUnknownFields();
            pack_->microRewards.push_back(std::move(reward));
        }
    }

    // Bundles keep their id in "purchaseId", hence the extra argument to Declare. Each listed item
    // becomes a new Item that points at the shared definition.
    void LoadPurchases() {
        const nlohmann::json list = ReadContentJson(directory_, kPurchasesFile);
        ExpectList(list, kPurchasesFile);
        std::map<int, std::shared_ptr<PurchaseData>> byId;
        auto declared = Declare(list, kPurchasesFile, "bundle", byId, "purchaseId");
        for (size_t i = 0; i < list.size(); ++i) {
            PurchaseData& p = *declared[i];
            ContentRecord r(list[i], kPurchasesFile, Entry(i));
            p.purchaseId = r.RequiredInt("purchaseId");
            r.SetRecord(Named("bundle", p.purchaseId));
            r.Read("ruName", p.ruName);
            r.Read("enName", p.enName);
            r.ForEach("items", [&](ContentRecord& e) {
                ItemDataRef definition = ItemRef(e, "item", true);
                int count = 0;
                e.Read("count", count);
                p.items.push_back(std::make_shared<Item>(definition, count));
            });
            r.RefuseUnknownFields();
            pack_->purchases.push_back(declared[i]);
        }
        // Kept for BundleRef. Until this line purchases_ is empty and no bundle can be looked up.
        purchases_ = std::move(byId);
    }

    // Resolves a bundle id that must be given. Dereferencing the id after the check relies on Fail
    // throwing and not returning, as do the other required lookups here.
    PurchaseDataRef BundleRef(ContentRecord& r, std::string_view field) {
        auto id = r.ReadReference(field, "bundle", [this](int wanted) { return purchases_.count(wanted) > 0; });
        if (!id) r.Fail(field, "missing");
        return purchases_.at(*id);
    }

    // Reads a list of bare strings, so faults are named by position. Empty strings are refused
    // because "" names no asset. File order and repeats are kept.
    std::vector<AssetName> LoadNames(const char* file) {
        const nlohmann::json list = ReadContentJson(directory_, file);
        ExpectList(list, file);
        std::vector<AssetName> names;
        for (size_t i = 0; i < list.size(); ++i) {
            // The type is tested first because get_ref throws on a value that is not a string, and
            // that message would name neither file nor entry.
            if (!list[i].is_string() || list[i].get_ref<const std::string&>().empty())
                throw ContentError(std::string(file) + ": " + Entry(i) + ": expected the name of a texture");
            names.push_back(list[i].get<std::string>());
        }
        return names;
    }

    // The file is one object, not a list, and each role in it must be given. Buffs and units have
    // to be loaded before.
    void LoadRoles() {
        const nlohmann::json roles = ReadContentJson(directory_, kRolesFile);
        ContentRecord r(roles, kRolesFile, "roles");
        // The first check reports an absent field, the second a field that is present but yields
        // no id, so the dereference below has a value.
        auto buff = [&](std::string_view field) {
            if (!r.Field(field)) r.Fail(field, "missing");
            auto id = r.ReadReference(field, "buff", [this](int wanted) { return buffs_.count(wanted) > 0; });
            if (!id) r.Fail(field, "missing");
            return BuffDataRef(buffs_.at(*id));
        };
        pack_->noAdsBuff = buff("noAdsBuff");
        pack_->buffDuratation = buff("buffDuratation");
        pack_->buffIncreace = buff("buffIncreace");
        if (!r.Field("PlayerConfig")) r.Fail("PlayerConfig", "missing");
        auto unit = r.ReadReference("PlayerConfig", "unit", [this](int wanted) { return units_.count(wanted) > 0; });
        if (!unit) r.Fail("PlayerConfig", "missing");
        pack_->PlayerConfig = units_.at(*unit);
        r.RefuseUnknownFields();
    }

    // Also a single object. Its item fields need items_ and its bundle fields need purchases_, so
    // it comes after LoadPurchases.
    void LoadMarket() {
        const nlohmann::json market = ReadContentJson(directory_, kMarketFile);
        ContentRecord r(market, kMarketFile, "market");
        MarketItems& m = pack_->market;
        m.configRubies = ItemRef(r, "configRubies", true);
        m.configGold = ItemRef(r, "configGold", true);
        m.configSilver = ItemRef(r, "configSilver", true);
        m.configBottleHealth = ItemRef(r, "configBottleHealth", true);
        m.configBottleEnergy = ItemRef(r, "configBottleEnergy", true);
        m.configUpgradeDust = ItemRef(r, "configUpgradeDust", true);
        // Read as plain numbers, then resolved one by one, which keeps the file's order and any
        // repeats.
        std::vector<int> crafts;
        r.Read("configsCraftItems", crafts);
        for (int id : crafts) {
            if (!items_.count(id)) r.Fail("configsCraftItems", "names no item " + std::to_string(id));
            m.configsCraftItems.push_back(items_.at(id));
        }
        m.promoNewbie = BundleRef(r, "promoNewbie");
        m.promoAdventurer = BundleRef(r, "promoAdventurer");
        m.promoAlpha = BundleRef(r, "promoAlpha");
        m.resourceSmall = BundleRef(r, "resourceSmall");
        m.resourceMedium = BundleRef(r, "resourceMedium");
        m.resourceLarge = BundleRef(r, "resourceLarge");
        m.promoButterfly = BundleRef(r, "promoButterfly");
        r.RefuseUnknownFields();
    }

    fs::path directory_;
    std::shared_ptr<ContentPack> pack_ = std::make_shared<ContentPack>();
    // The maps hold non-const handles so that the second pass can fill the definitions; records
    // refer to the same objects through const handles.
    std::map<int, std::shared_ptr<BuffData>> buffs_;
    std::map<int, std::shared_ptr<ItemData>> items_;
    std::map<int, std::shared_ptr<PurchaseData>> purchases_;
    std::map<int, std::shared_ptr<QuestData>> quests_;
    std::map<int, std::shared_ptr<UnitData>> units_;
    // Entry i belongs to questList_[i]. LoadItems sets both and LoadQuests reads both, so neither
    // may be reordered in between.
    std::vector<std::shared_ptr<QuestData>> questDefinitions_;
    nlohmann::json questList_;
};

}  // namespace

// Gives either a pack with an empty message, or no pack and the fault's text. Only the two kinds
// of exception below become a result; others, such as running out of memory, pass on to the
// caller.
ContentLoadResult ContentLoader::Load(const std::filesystem::path& directory) {
    try {
        // The builder is a temporary, so its maps go away with this statement, while the
        // definitions live on through the pack's handles.
        return {PackBuilder(directory).Build(), {}};
    } catch (const ContentError& e) {
        return {nullptr, e.what()};
    } catch (const nlohmann::json::exception& e) {
        // The library's own exceptions know nothing of the content file or record, so the text
        // gets only a general prefix.
        return {nullptr, std::string("content: ") + e.what()};
    }
}

// The base path is a macro fixed at compile time, not looked up at run time. To load from
// elsewhere, pass another directory to Load.
std::filesystem::path ContentLoader::DefaultDirectory() { return std::filesystem::path(CLIENT_ASSETS_DIR) / "content"; }
