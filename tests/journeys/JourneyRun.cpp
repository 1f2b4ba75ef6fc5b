/*
 * Prepares a data folder, builds command lists, plays them through one run of the client and lets
 * tests look up what it answered. The seeding functions write preferences and credentials into the
 * folder and must finish before the run that is to read them. The list builders only return
 * strings, which reach the client once Journey::Run has joined them into a script. Commands,
 * answers and listed objects are then matched by index, so the lookups can be relied on only after
 * FirstFailure has returned an empty string.
 */
#include "JourneyRun.h"

#include <gtest/gtest.h>

#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"

namespace {
// Entries are set in list order, numbers after texts, so a key that occurs twice is set last by
// its later entry.
bool StoreLocalSave(const std::string& dataDir, const std::vector<std::pair<std::string, std::string>>& texts,
                    const std::vector<std::pair<std::string, int>>& numbers, const std::string& password) {
    engine::Prefs::Open(dataDir);
    engine::Credentials::Open(dataDir);
    for (const auto& [key, value] : texts) engine::Prefs::SetString(key, value);
    for (const auto& [key, value] : numbers) engine::Prefs::SetInt(key, value);
    engine::Prefs::Save();
    // The result is kept until the preferences are closed, so they are closed even when the
    // password could not be stored.
    const bool stored = engine::Credentials::Set("password", password);
    engine::Prefs::Close();
    return stored;
}
}  // namespace

bool SeedNomad(const std::string& dataDir, const std::vector<std::pair<std::string, std::string>>& texts,
               const std::vector<std::pair<std::string, int>>& ints) {
    std::vector<std::pair<std::string, std::string>> all{
        {"local_data_license", "true"}, {"login", "walker1"},        {"local_data_login", "walker1"},
        {"local_data_name", "Nomad"},   {"local_data_skin", "texture_skin_01"}};
    // The caller's texts follow the defaults, so passing local_data_name sets that key again after
    // "Nomad".
    all.insert(all.end(), texts.begin(), texts.end());
    return StoreLocalSave(dataDir, all, ints, "secret1");
}

bool SeedNomadAtTheVillage(const std::string& dataDir, std::vector<std::pair<std::string, std::string>> texts) {
    // Put in front, so the order that reaches the store is Nomad's defaults, the village, then the
    // caller's texts.
    texts.insert(texts.begin(), {{"settings_language", "en"}, {"local_data_location", "map_10"},
                                 {"local_data_posx", "16"}, {"local_data_posz", "8"},
                                 {"local_data_questsCompleted", "100,"}});
    return SeedNomad(dataDir, texts);
}

// Types no login or password, because it counts on the pair SeedNomad stored; the awaited label
// must match the name saved there.
std::vector<std::string> EnterOfflineAsNomad() {
    return {"wait 0.2",
            "tap buttonSignIn",
            "until /UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label text=Nomad 2",
            "wait 0.2",
            "tap startButton",
            "until moduleLoadWorld hidden 5"};
}

std::vector<std::string> OpenTheVendor() {
    const std::string ghost = "World/transformPlayerParent/LocalPlayer/ghost";
    return {"wait 1.5",
            // The player stops in front of the vendor.
            "goto " + ghost + " -6 0 8.9",
            "until " + ghost + " near -6 0 8.9 0.5 60",
            "until buttonInteractLoot shown 5",
            "tap buttonInteractLoot",
            "until moduleVendor shown 2"};
}

std::vector<std::string> Then(std::vector<std::string> commands, const std::vector<std::string>& more) {
    commands.insert(commands.end(), more.begin(), more.end());
    return commands;
}

Journey Journey::Run(const std::vector<std::string>& args, std::vector<std::string> commands,
                     const std::string& workDir) {
    Journey journey;
    // Added before the copy into journey.commands, so "quit" needs an ok answer too: three
    // commands expect four answers.
    commands.push_back("quit");
    std::string script;
    for (const std::string& command : commands) script += command + "\n";
    journey.commands = commands;
    journey.run = RunClient(args, script, workDir);
    std::vector<nlohmann::json> objects;
    for (const std::string& line : journey.run.lines) {
        // With exceptions turned off, a line that is not JSON parses to a discarded value, which
        // is no object and is skipped.
        nlohmann::json answer = nlohmann::json::parse(line, nullptr, false);
        if (!answer.is_object()) continue;
        if (answer.contains("ok")) {
            journey.answers.push_back(std::move(answer));
            // Both lists grow together: two path lines followed by an ok line give one answer and
            // two objects at the same index, and a command that lists nothing gets an empty entry.
            journey.listed.push_back(std::move(objects));
            // A moved-from vector has no promised content, so it is emptied before it collects for
            // the next answer.
            objects.clear();
        } else if (answer.contains("path")) {
            objects.push_back(std::move(answer));
        }
    }
    return journey;
}

std::string Journey::FirstFailure() const {
    if (run.exitCode != 0) return "exit code " + std::to_string(run.exitCode) + "\n" + run.stderrText;
    // Has to come before the loop, which uses a command's index to read its answer.
    if (answers.size() != commands.size())
        return std::to_string(answers.size()) + " answers to " + std::to_string(commands.size()) + " commands\n" +
               run.stderrText;
    for (size_t i = 0; i < commands.size(); ++i)
        if (!answers[i].value("ok", false)) return commands[i] + " -> " + answers[i].dump() + "\n" + run.stderrText;
    return "";
}

nlohmann::json Journey::AnswerTo(const std::string& prefix) const {
    // Matches at the start only, and the first hit wins: the prefix "wait 1" also finds "wait
    // 1.5". Without a hit the result is a null value.
    for (size_t i = 0; i < commands.size() && i < answers.size(); ++i)
        if (commands[i].rfind(prefix, 0) == 0) return answers[i];
    return nlohmann::json();
}

std::vector<std::string> Journey::TextsOf(const std::string& path) const {
    std::vector<std::string> texts;
    const std::string command = "text " + path;
    for (size_t i = 0; i < commands.size() && i < answers.size(); ++i)
        if (commands[i] == command) texts.push_back(answers[i].value("text", ""));
    return texts;
}

std::vector<std::vector<std::string>> Journey::DumpedPaths(const std::string& command) const {
    std::vector<std::vector<std::string>> runs;
    for (size_t i = 0; i < commands.size() && i < listed.size(); ++i) {
        if (commands[i] != command) continue;
        // Added before any path is known, so a run that listed nothing still counts as a run.
        std::vector<std::string>& paths = runs.emplace_back();
        for (const nlohmann::json& object : listed[i]) paths.push_back(object.value("path", ""));
    }
    return runs;
}

Journey RunOffline(const std::string& dataDir, const std::vector<std::string>& commands, const std::string& workDir) {
    return Journey::Run({"--headless", "--data-dir", dataDir, "--server", "127.0.0.1:9", "--clock",
                         "2026-01-02T03:04:05Z"},
                        commands, workDir);
}

void SeedLocalSave(const std::string& dataDir, const std::vector<std::pair<std::string, std::string>>& texts,
                   const std::vector<std::pair<std::string, int>>& numbers, const std::string& password) {
    // A failed store is recorded against the test, but the test goes on.
    EXPECT_TRUE(StoreLocalSave(dataDir, texts, numbers, password));
}

std::vector<std::string> GuestIntoTheWorld(std::vector<std::string> then) {
    std::vector<std::string> commands{"wait 1.5",
                                      "tap buttonGuest",
                                      "until moduleCreateCharacter shown 2",
                                      "type createCharacterInputName Wanderer",
                                      "tap buttonCreate",
                                      "until /UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label "
                                      "text=Wanderer 2",
                                      "wait 0.2",
                                      "tap startButton",
                                      "until moduleLoadWorld hidden 5"};
    commands.insert(commands.end(), then.begin(), then.end());
    return commands;
}

// Runs within one test share Data(), so a later run starts from what the earlier one saved.
Journey OfflineJourney::Run(const std::vector<std::string>& commands) const {
    return RunOffline(Data(), commands, dir.str());
}
