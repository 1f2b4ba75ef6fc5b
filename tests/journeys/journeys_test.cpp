/*
 * Drives a headless client end to end through scripts of text commands and checks what it showed,
 * stored and sent. A test fills the data directory with Seed, or leaves it empty for a first
 * start, and prepares replies on scripted servers or names a port where nothing listens.
 * Journey::Run then plays the script. FirstFailure is asserted empty before answers, dumps or
 * received events are read, since these mean little after a failed step. Answers are found by the
 * text or index of their command, so rewording a command means changing its lookup too.
 */
#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "JourneyRun.h"
#include "JourneySteps.h"
#include "ScriptedServer.h"
#include "TempDir.h"
#include "engine/storage/Credentials.h"
#include "engine/storage/Prefs.h"
#include "state/NumberText.h"

using nettest::ScriptedServer;
using Json = nlohmann::ordered_json;

namespace {

// Whole paths, where the scripts mostly use bare widget names: each points at a label or
// placeholder child, whose own name does not tell which button or input it belongs to.
const std::string kSlot0 = "/UI/canvasMenu/moduleMenuAccount/panelSelectCharacter/slot0/label";
const std::string kSignInCaption = "/UI/canvasMenu/moduleAuthorization/panelAuthorization/buttonSignIn/label";
const std::string kLoginHint = "/UI/canvasMenu/moduleAuthorization/panelAuthorization/menuInputLogin/placeholder";

// Leaves the data directory as earlier runs of the client would have.
void Seed(const std::string& dataDir, const std::map<std::string, std::string>& texts, const std::string& password) {
    // Both stores are opened on the directory the client later gets as --data-dir, and the texts
    // are saved before the preferences are closed, so that the run finds them there.
    engine::Prefs::Open(dataDir);
    engine::Credentials::Open(dataDir);
    for (const auto& [key, value] : texts) engine::Prefs::SetString(key, value);
    engine::Prefs::Save();
    // An empty password stores no credential, as the guest tests and those that type a password
    // need. ASSERT_TRUE returns from the enclosing function, so Seed has to stay void.
    if (!password.empty()) {
        ASSERT_TRUE(engine::Credentials::Set("password", password));
    }
    engine::Prefs::Close();
}

using journey::Answer;
using journey::Events;

// The authorization server lists `game` and signs "walker1" in without characters; `game` creates
// "Hero1" for it.
void AnswerSignInAndCreation(ScriptedServer& auth, ScriptedServer& game) {
    // The one listed cluster carries the port of `game`, as text, so choosing it in the client
    // leads to the second scripted server. The inner braces build an object, the ones around them
    // a one-element array.
    Answer(auth, "clientData", "clientData",
           Json{{"clusters", {{{"ip", "127.0.0.1"}, {"port", std::to_string(game.port())}, {"status", "online"}}}},
                {"current_version", "0"}});
    // The empty character list is what leads the client on to the creation screen after sign-in.
    // The token given here is expected back later in requests to `game`.
    Answer(auth, "authorization", "authorization",
           Json{{"login", "walker1"}, {"password", "secret1"}, {"token", "tok-1"}, {"characters", Json::array()}});
    // The request and its reply differ in letter case: createCharacter is answered with
    // createcharacter. The position and rotation are texts, not numbers, and the zeros are where
    // the walking test expects the character to enter.
    Answer(game, "createCharacter", "createcharacter",
           Json{{"login", "walker1"},
                {"characters", {{{"name", "Hero1"}, {"skin", "texture_skin_01"}, {"location", "map_10"},
                                 {"posx", "0"}, {"posy", "0"}, {"posz", "0"},
                                 {"rotx", "0"}, {"roty", "0"}, {"rotz", "0"}}}}});
}

// A first start through the language, the terms and the server list to a sign-in that creates "Hero1"
// (answered as AnswerSignInAndCreation does) and takes it into the world.
std::vector<std::string> EnterTheWorldAsANewCharacter() {
    // Waiting for "Hero1" on the first slot proves that the creation reply has arrived, so
    // startButton is not tapped while the slot is still empty. The script ends once the loading
    // screen is hidden, and callers append their own steps from inside the world.
    std::vector<std::string> commands = journey::FirstStartSignIn();
    commands.insert(commands.end(), {"until moduleCreateCharacter shown 10", "wait 1",
                                     "type createCharacterInputName Hero1", "tap buttonCreate",
                                     "until " + kSlot0 + " text=Hero1 10", "wait 0.2", "tap startButton",
                                     "until moduleLoadWorld hidden 5"});
    return commands;
}

std::string Address(const ScriptedServer& server) { return "127.0.0.1:" + std::to_string(server.port()); }

// A port on which nothing listens: the client stays offline.
const char* kNoServer = "127.0.0.1:9";

}  // namespace

// GoogleTest builds a new fixture object for each test, so each has its own temporary directory
// and no saved state passes from one test to the next.
class Journeys : public ::testing::Test {
protected:
    // The client's data sit in a subdirectory, while Journey::Run is handed the temporary
    // directory itself. Seed and Args must both use this path, or the client would start without
    // the seeded state.
    std::string Data() const { return dir / "data"; }
    std::vector<std::string> Args(const std::string& server, bool realtime) const {
        std::vector<std::string> args{"--headless", "--data-dir", Data(), "--server", server};
        // The tests that talk to a scripted server ask for real time; those that run against
        // kNoServer leave the option out.
        if (realtime) args.push_back("--realtime");
        return args;
    }
    TempDir dir;
};

// There is no call to Seed here: the empty data directory is what makes the client ask for
// language, terms and server. The sign-in caption is read four times and the login hint twice, at
// points chosen to show the effect of each language choice.
TEST_F(Journeys, FirstStartChoosesLanguageTermsAndServerThenSignsInAndCreatesACharacter) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    AnswerSignInAndCreation(*auth, *game);

    // The two language screens name their buttons differently: buttonLanguageEn belongs to the
    // first-start choice, buttonLanguageEN and buttonLanguagePT to the settings tab. The spellings
    // are not interchangeable.
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   {"until moduleSystemLanguage shown 5",
                                    "text " + kSignInCaption,
                                    "tap buttonLanguageEn",
                                    "tap buttonContinue",
                                    "until moduleSystemLicenseAgreement shown 2",
                                    "tap buttonAccept",
                                    "until panelSelectServer shown 2",
                                    "until button_server_data shown 10",
                                    "tap button_server_data",
                                    "until panelAuthorization shown 2",
                                    "text " + kSignInCaption,
                                    "text " + kLoginHint,
                                    // Portuguese from the settings window, over the sign-in screen.
                                    "tap buttonSettingsMenu",
                                    "tap tabLanguage",
                                    "tap buttonLanguagePT",
                                    "tap buttonCloseSettings",
                                    "text " + kSignInCaption,
                                    "text " + kLoginHint,
                                    "tap buttonSettingsMenu",
                                    "tap buttonLanguageEN",
                                    "tap buttonCloseSettings",
                                    "text " + kSignInCaption,
                                    "type menuInputLogin walker1",
                                    "type menuInputPassword secret1",
                                    "tap buttonSignIn",
                                    "until moduleCreateCharacter shown 10",
                                    "wait 1",
                                    "type createCharacterInputName Hero1",
                                    "tap buttonCreate",
                                    "until " + kSlot0 + " text=Hero1 10",
                                    "shown moduleMenuAccount",
                                    "prefs"},
                                   dir.str());
    // ASSERT ends the test here, so the checks below run only on a script that was played through.
    ASSERT_EQ(j.FirstFailure(), "");
    // TextsOf gives the answers in script order: before any choice, after English at the first
    // start, after Portuguese in the settings, and after the return to English.
    EXPECT_EQ(j.TextsOf(kSignInCaption), (std::vector<std::string>{"Войти", "Sign in", "Entrar", "Sign in"}))
        << "Russian until a language is chosen, then each choice at once";
    EXPECT_EQ(j.TextsOf(kLoginHint), (std::vector<std::string>{"Enter your login", "Digite seu usuário"}));
    EXPECT_TRUE(j.AnswerTo("shown moduleMenuAccount")["shown"].get<bool>());
    const auto prefs = j.AnswerTo("prefs")["prefs"];
    // Preferences are reported as objects with a "value" member. The accepted licence is the text
    // "true", not a boolean, just as Seed writes it in the other tests.
    EXPECT_EQ(prefs["local_data_license"]["value"], "true");
    EXPECT_EQ(prefs["settings_language"]["value"], "en");
    EXPECT_EQ(prefs["login"]["value"], "walker1") << "stored by the sign-in reply";
    // The password belongs in Credentials, where Seed puts it too, and must not turn up among the
    // plain preferences.
    EXPECT_FALSE(prefs.contains("password"));

    const auto sent = Events(*auth, "authorization");
    ASSERT_EQ(sent.size(), 1u);
    // The request goes to `auth` but names the address and port of the chosen cluster, which is
    // `game`. An ordered_json object compares its members in order, so the order of the four keys
    // is checked as well.
    EXPECT_EQ(sent[0], (Json{{"login", "walker1"}, {"password", "secret1"}, {"ip", "127.0.0.1"},
                             {"port", std::to_string(game->port())}}));
    const auto created = Events(*game, "createCharacter");
    ASSERT_EQ(created.size(), 1u) << "created on the chosen game server";
    EXPECT_EQ(created[0]["name"], "Hero1");
    // The token from the authorization reply has to travel with the creation, although the two
    // requests go to different servers.
    EXPECT_EQ(created[0]["token"], "tok-1");
}

// The stored server_ip and server_port point at `game`, while --server names `auth`. A connection
// seen by `game` can therefore only come from the stored preferences.
TEST_F(Journeys, ALaterStartPrefillsTheInputsSpeaksTheStoredLanguageAndReachesTheStoredServer) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    Seed(Data(),
         {{"local_data_license", "true"}, {"settings_language", "en"}, {"login", "walker1"},
          {"server_ip", "127.0.0.1"}, {"server_port", std::to_string(game->port())}, {"server_city", "Testville"}},
         "secret1");

    // The login input is read before anything is typed, so its text can only be the prefilled one.
    // The password is left alone, as the stored one is already in place.
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   {"wait 0.1", "shown moduleSystemLanguage", "text menuInputLogin",
                                    "wait 1.5", "type menuInputLogin abc", "tap buttonSignIn",
                                    "text moduleMessageText"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_FALSE(j.AnswerTo("shown moduleSystemLanguage")["shown"].get<bool>());
    EXPECT_EQ(j.AnswerTo("text menuInputLogin")["text"], "walker1");
    // "abc" has three characters, below the minimum of six. The message also shows that typing
    // replaces the prefilled text, because "walker1abc" would have ten characters and pass the
    // length check. Its English wording comes from the stored language.
    EXPECT_EQ(j.AnswerTo("text moduleMessageText")["text"], "Login must be 6-50 characters");
    // WaitFor is used because the connection is seen on the server's side, apart from the script's
    // own progress.
    EXPECT_GE(game->WaitFor("connect", 1).size(), 1u) << "the stored server was connected to";
}

// Nothing is typed: the stored login and password fill the inputs. The login equals
// local_data_login, which ties the saved character "Nomad" to this account, and its name on the
// first slot shows that the local save was used without a server.
TEST_F(Journeys, OfflineTheStoredPairSignsInFromTheLocalSave) {
    Seed(Data(),
         {{"local_data_license", "true"}, {"login", "walker1"}, {"local_data_login", "walker1"},
          {"local_data_name", "Nomad"}, {"local_data_skin", "texture_skin_01"}, {"local_data_location", "map_03"}},
         "secret1");
    const Journey j = Journey::Run(Args(kNoServer, false),
                                   {"wait 0.2", "tap buttonSignIn", "until " + kSlot0 + " text=Nomad 2",
                                    "shown moduleMenuAccount"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown moduleMenuAccount")["shown"].get<bool>());
}

// Neither a login nor a password is seeded, only the accepted licence, so the client starts past
// the first-start screens with no account. Creation has to succeed with nothing listening on the
// server port.
TEST_F(Journeys, AGuestEntersAndCreatesACharacterLocally) {
    Seed(Data(), {{"local_data_license", "true"}}, "");
    const Journey j = Journey::Run(Args(kNoServer, false),
                                   {"wait 0.2", "tap buttonGuest", "until moduleCreateCharacter shown 2",
                                    "type createCharacterInputName Wanderer", "tap buttonCreate",
                                    "until " + kSlot0 + " text=Wanderer 2", "prefs"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    const auto prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_TRUE(prefs.contains("next_reward_year")) << "the daily-reward clock of the new character";
}

namespace {

const std::string kGhost = kPlayerGhost;

// Compares whole paths, so a child below ".../terrain" does not count as the terrain itself.
bool Lists(const std::vector<std::string>& paths, const std::string& path) {
    return std::find(paths.begin(), paths.end(), path) != paths.end();
}

}  // namespace

// Runs a guest against a live scripted server to separate what is sent from what stays local: one
// joinCluster goes out, while creation and state reports must not. The three seconds in the world
// leave time for a state report to appear if one were sent.
TEST_F(Journeys, AGuestEntersTheWorldAnnouncedToTheServerAndSendsNoStateReport) {
    auto auth = ScriptedServer::Node();
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   GuestIntoTheWorld({"wait 3", "shown canvasGame", "shown cameraGame",
                                                      "shown moduleMenuAccount", "prefs"}),
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown canvasGame")["shown"].get<bool>());
    EXPECT_TRUE(j.AnswerTo("shown cameraGame")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown moduleMenuAccount")["shown"].get<bool>());

    const auto joins = Events(*auth, "joinCluster");
    ASSERT_EQ(joins.size(), 1u);
    // An ordered_json object keeps its members in the order they were added, so collecting the
    // keys one by one checks their order in the message as well as their presence.
    std::vector<std::string> keys;
    for (auto it = joins[0].begin(); it != joins[0].end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"login", "password", "token", "name", "location", "skin", "hair",
                                              "beard", "hairColor", "posx", "posy", "posz", "rotx", "roty",
                                              "rotz"}));
    // The guest's account holds the stored pair, none here; the character was made on the device
    // at the start point, without a rotation of its own.
    Json fixed = joins[0];
    // The look is rolled anew in each run and has no fixed expected values. It is taken out of a
    // copy here, so that the rest can be compared whole, and checked against the preferences
    // below.
    for (const char* look : {"skin", "hair", "beard", "hairColor"}) fixed.erase(look);
    EXPECT_EQ(fixed, (Json{{"login", ""}, {"password", ""}, {"token", ""}, {"name", "Wanderer"},
                           {"location", "map_06"}, {"posx", "20"}, {"posy", "0"}, {"posz", "4"}, {"rotx", "0"},
                           {"roty", "0"}, {"rotz", "0"}}));
    // The creation screen rolls the look; the server hears the one the device keeps.
    const auto prefs = j.AnswerTo("prefs")["prefs"];
    EXPECT_EQ(joins[0]["skin"], prefs["local_data_skin"]["value"]);
    // The preferences hold hair, beard and hair colour as integers, while the message carries them
    // as text: a stored 3 has to arrive as "3". The skin is text in both places and needs no
    // conversion.
    EXPECT_EQ(joins[0]["hair"], std::to_string(prefs["local_data_hair"]["value"].get<int>()));
    EXPECT_EQ(joins[0]["beard"], std::to_string(prefs["local_data_beard"]["value"].get<int>()));
    EXPECT_EQ(joins[0]["hairColor"], std::to_string(prefs["local_data_hair_color"]["value"].get<int>()));
    EXPECT_TRUE(Events(*auth, "setUserData").empty()) << "a guest sends no state report";
    EXPECT_TRUE(Events(*auth, "createCharacter").empty()) << "a guest's character is made on the device";
}

// The walk runs straight along x from 20 to 76, with z kept at 4. The same dump is taken before
// and after it, so the two lists differ by the tiles the walk loaded and unloaded.
TEST_F(Journeys, WalkingEastIntoTheNextTileLoadsItsLayersAndUnloadsTheTileLeftBehind) {
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const std::string map = "World/Map";
    // The second dump waits until map_11 is shown and map_06 is hidden, because arriving at the
    // goal does not by itself mean that the layers have changed. The commands name the map without
    // a leading slash; the dumped paths carry one.
    const Journey j = Journey::Run(
        Args(kNoServer, false),
        GuestIntoTheWorld({"until " + map + "/map_06/terrain shown 5", "until " + map + "/map_10/terrain shown 5",
                           "position " + kGhost, "dump " + map,
                           "goto " + kGhost + " 76 0 4",
                           "until " + kGhost + " near 76 0 4 0.5 60",
                           "until " + map + "/map_11/terrain shown 5", "until " + map + "/map_06/terrain hidden 5",
                           "wait 1", "dump " + map}),
        dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    const auto start = j.AnswerTo("position " + kGhost)["position"];
    ASSERT_EQ(start.size(), 3u);
    // Index 0 is x and index 2 is z; the height between them is not checked.
    EXPECT_NEAR(start[0].get<double>(), 20, 0.01) << "entered at the start point";
    EXPECT_NEAR(start[2].get<double>(), 4, 0.01);

    const auto dumps = j.DumpedPaths("dump " + map);
    // The two dumps share one command text, so DumpedPaths returns two lists in script order: at
    // the start, then after the walk. map_10 must appear in both, which shows that only the tile
    // left behind goes away.
    ASSERT_EQ(dumps.size(), 2u);
    EXPECT_TRUE(Lists(dumps[0], "/World/Map/map_06/terrain"));
    EXPECT_TRUE(Lists(dumps[0], "/World/Map/map_10/terrain"));
    EXPECT_FALSE(Lists(dumps[0], "/World/Map/map_11/terrain")) << "beyond the probe's reach at the start";
    EXPECT_FALSE(Lists(dumps[1], "/World/Map/map_06/terrain")) << "unloaded once the probe left it";
    EXPECT_TRUE(Lists(dumps[1], "/World/Map/map_10/terrain"));
    EXPECT_TRUE(Lists(dumps[1], "/World/Map/map_11/terrain"));
}

// A bar's fill after each "dump <bar>" (a whole bar reports none: 1).
std::vector<double> BarFills(const Journey& j, const std::string& bar) {
    std::vector<double> fills;
    for (size_t i = 0; i < j.commands.size() && i < j.listed.size(); ++i) {
        if (j.commands[i] != "dump " + bar) continue;
        for (const auto& line : j.listed[i]) fills.push_back(line.value("fill", 1.0));
    }
    return fills;
}

// The energy bar is dumped three times: before a blow, after one blow, and after two taps in quick
// succession. The stance label is read on both sides of the tap on buttonInteract, which must turn
// "Battle" into "Out" and bring up the combat buttons.
TEST_F(Journeys, NearABoarTheSwordIsDrawnAndABlowCostsEnergyOncePerCooldown) {
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const std::string bar = "dump localPlayerEnergyBar";
    const std::string stance = "/UI/canvasGame/moduleController/buttonInteract/label";
    const Journey j = Journey::Run(
        Args(kNoServer, false),
        // A boar stays where it spawned (a rabbit would flee from the player).
        GuestIntoTheWorld({"goto " + kGhost + " 50 0 16",  // six units from the boar's point
                           "until " + kGhost + " near 50 0 16 0.5 30", "wait 1",
                           "shown buttonInteract", "text " + stance, "tap buttonInteract", "frames 1",
                           "shown ButtomsCombatTrue", "text " + stance,
                           "wait 1",  // the sword is drawn
                           bar, "tap buttonAttack", "wait 1.1", bar,
                           // The second blow comes inside the first one's cool-down: it is refused.
                           "tap buttonAttack", "tap buttonAttack", "wait 1.1", bar}),
        dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown buttonInteract")["shown"].get<bool>()) << "the boar in reach offers the stance";
    EXPECT_EQ(j.TextsOf(stance), (std::vector<std::string>{"Battle", "Out"}));
    EXPECT_TRUE(j.AnswerTo("shown ButtomsCombatTrue")["shown"].get<bool>());

    // Energy 100 of 100, then 15 less per blow and 3 back per game second: 1.1 s holds one or two
    // seconds' gain, by where the one-second tick falls.
    const std::vector<double> fills = BarFills(j, "localPlayerEnergyBar");
    ASSERT_EQ(fills.size(), 3u);
    // A bar without a "fill" entry counts as 1, so this holds for a full bar whether or not the
    // fill is reported.
    EXPECT_DOUBLE_EQ(fills[0], 1.0);
    // Energy falls from 100 to 85 and regains 3 or 6, so the bar must read 0.88 or 0.91. The 1e-4
    // on either bound allows for rounding of the fill.
    EXPECT_GE(fills[1], 0.85 + 0.03 - 1e-4) << "one blow";
    EXPECT_LE(fills[1], 0.85 + 0.06 + 1e-4);
    // The drop between the last two dumps is one blow less the gain: 0.15 - 0.06 = 0.09 up to 0.15
    // - 0.03 = 0.12. Two blows would give 0.24 to 0.27, well above the upper bound. Using the
    // difference keeps the check independent of which gain the first blow saw.
    const double second = fills[1] - fills[2];
    EXPECT_GE(second, 0.15 - 0.06 - 1e-4) << "two taps in one cool-down strike once, not twice";
    EXPECT_LE(second, 0.15 - 0.03 + 1e-4);
}

// The player never attacks and is only walked into reach, so lost health has to come from the
// wolf. The test asks for any loss, not an amount, since the number of bites depends on how the
// interrupted walk goes.
TEST_F(Journeys, StandingStillNearAWolfTheBitesTakeHealth) {
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const Journey j = Journey::Run(
        Args(kNoServer, false),
        // Each bite stops the walk for a moment, so the walk is given time rather than awaited.
        GuestIntoTheWorld({"goto " + kGhost + " 62 0 -26",  // eight units from the wolf's point
                           "wait 40", "dump localPlayerHpBar"}),
        dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    const std::vector<double> fills = BarFills(j, "localPlayerHpBar");
    ASSERT_EQ(fills.size(), 1u);
    // BarFills reads a missing fill as 1, so an untouched health bar fails this check instead of
    // slipping through.
    EXPECT_LT(fills[0], 1.0) << "the wolf within its aggro radius bites";
}

// The refusal comes as a messageError event instead of a registration reply, and its "msg" must be
// shown word for word. In the until command the text itself contains spaces; the closing 5 is not
// part of it.
TEST_F(Journeys, ARefusedRegistrationShowsTheServersMessage) {
    auto auth = ScriptedServer::Node();
    Answer(*auth, "registration", "messageError", Json{{"msg", "Login is already taken"}});
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   {"wait 1.5", "type menuInputLogin walker1", "type menuInputPassword secret1",
                                    "tap buttonRegistration",
                                    "until moduleMessageText text=Login is already taken 5", "prefs"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    // The login was typed but never seeded, so its presence would mean that the attempt had stored
    // it. A successful sign-in, by contrast, does store the login.
    EXPECT_FALSE(j.AnswerTo("prefs")["prefs"].contains("login")) << "a registration stores nothing";
    EXPECT_EQ(Events(*auth, "registration").size(), 1u);
}

// Plays one script per language through the three input checks and then the cool-down. "bad-login"
// has an allowed length but a hyphen outside the permitted characters, "abcde" is one character
// short of six, and "abcd" one short of five.
TEST_F(Journeys, TheSignInChecksSpeakRussianAndEnglishAndTheCooldownCountsDown) {
    // The string_view members refer to string literals, which live as long as the program, so the
    // cases hold no dangling text.
    struct Case {
        std::string language;
        std::string_view characters, login, password;
    };
    const Case cases[] = {
        {"en", "Invalid characters valid range < a-Z 0-9 @ . >", "Login must be 6-50 characters", "Password must be 5-30 characters"},
        {"ru", "Некорректные символы допустимый диапазон < a-Z 0-9 @ . >", "Логин должен быть 6-50 символов", "Пароль должен быть 5-30 символов"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        // Each language gets its own directory, so that nothing the first run stored can reach the
        // second.
        TempDir run;
        const std::string data = run / "data";
        Seed(data, {{"local_data_license", "true"}, {"settings_language", c.language}}, "");
        // The three refused taps follow one another without a wait and still get their own
        // messages, so a refused input does not start the cool-down. The fourth tap passes the
        // checks and starts it; the fifth, half a second later, must meet it.
        const Journey j = Journey::Run({"--headless", "--data-dir", data, "--server", kNoServer},
                                       {"wait 0.1",
                                        "type menuInputLogin bad-login", "type menuInputPassword secret1",
                                        "tap buttonSignIn", "text moduleMessageText",
                                        "type menuInputLogin abcde", "tap buttonSignIn", "text moduleMessageText",
                                        "type menuInputLogin walker1", "type menuInputPassword abcd",
                                        "tap buttonSignIn", "text moduleMessageText",
                                        "type menuInputPassword secret1", "tap buttonSignIn", "wait 0.5",
                                        "tap buttonSignIn", "text moduleMessageText"},
                                       run.str());
        ASSERT_EQ(j.FirstFailure(), "");
        std::vector<std::string> texts;
        // One command text occurs four times, so its answers are picked out by index, in script
        // order, instead of by a single AnswerTo lookup.
        for (size_t i = 0; i < j.commands.size(); ++i)
            if (j.commands[i] == "text moduleMessageText") texts.push_back(j.answers[i]["text"]);
        ASSERT_EQ(texts.size(), 4u);
        EXPECT_EQ(texts[0], c.characters);
        EXPECT_EQ(texts[1], c.login);
        EXPECT_EQ(texts[2], c.password);
        // The same prefix is expected for both languages.
        const std::string prefix = "Авторизация блок, ждите еще ";
        // rfind with position 0 tries a match only at the start, which makes it a starts-with
        // test. It must hold before the substr below, which cuts by prefix.size(), a count of
        // bytes and so right for multi-byte Cyrillic text as well.
        ASSERT_EQ(texts[3].rfind(prefix, 0), 0u) << texts[3];
        const auto left = NumberText::ParseFloat(texts[3].substr(prefix.size()));
        ASSERT_TRUE(left) << texts[3];
        // The second tap comes 0.5 s after the first and 1.5 s must remain, which puts the whole
        // cool-down at 2 s. The tolerance covers the frames that run between commands.
        EXPECT_NEAR(*left, 1.5f, 0.05f);
    }
}

// The waiting screen is asked about twice with the same command, before the tap and three seconds
// after it. The first answer must be no and the last one yes, with no message in its place.
TEST_F(Journeys, ASignInToAServerThatNeverAnswersShowsTheWaitingScreen) {
    auto auth = ScriptedServer::Node();  // connects, but answers no sign-in
    Seed(Data(), {{"local_data_license", "true"}, {"settings_language", "en"}}, "");
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   {"wait 1.5", "type menuInputLogin walker1", "type menuInputPassword secret1",
                                    "shown moduleWaiting", "tap buttonSignIn", "until moduleWaiting shown 2",
                                    "wait 3", "shown moduleWaiting", "shown moduleMessage"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_FALSE(j.AnswerTo("shown moduleWaiting")["shown"].get<bool>()) << "not before the request";
    // AnswerTo gives the answer from before the request, so this loop overwrites the flag at each
    // match and ends with the last one. Starting from false makes the check fail if the command is
    // not found.
    bool stillWaiting = false;
    for (size_t i = 0; i < j.commands.size(); ++i)
        if (j.commands[i] == "shown moduleWaiting") stillWaiting = j.answers[i]["shown"].get<bool>();
    EXPECT_TRUE(stillWaiting) << "three seconds later, still no answer";
    EXPECT_FALSE(j.AnswerTo("shown moduleMessage")["shown"].get<bool>());
    // A single request also means that the client did not repeat the sign-in while it waited.
    EXPECT_EQ(Events(*auth, "authorization").size(), 1u);
}

// Follows a created character onto the game server and checks the traffic there: one joinCluster
// first, then full state reports. Unlike a guest, this character has an account and must send
// them.
TEST_F(Journeys, StartTakesANewCharacterIntoTheWorldAndTheServerHearsItsReports) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    AnswerSignInAndCreation(*auth, *game);
    std::vector<std::string> args = Args(Address(*auth), true);
    args.insert(args.end(), {"--clock", "2026-01-02T03:04:05Z"});

    const Journey j = Journey::Run(args,
                                   Then(EnterTheWorldAsANewCharacter(), {"wait 3", "shown canvasGame", "shown moduleMenuAccount"}),
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown canvasGame")["shown"].get<bool>());
    EXPECT_FALSE(j.AnswerTo("shown moduleMenuAccount")["shown"].get<bool>());

    // Events returns one kind of event at a time and cannot tell how two kinds were interleaved,
    // so the raw records are walked to keep joinCluster and setUserData in order of arrival. The
    // defaults given to value() let records without a type or event name be passed over instead of
    // throwing.
    std::vector<std::string> order;
    std::vector<Json> reports;
    for (const Json& r : game->Received()) {
        if (r.value("type", "") != "event") continue;
        const std::string event = r.value("event", "");
        if (event == "joinCluster" || event == "setUserData") order.push_back(event);
        if (event == "setUserData") reports.push_back(r["args"][0]);
    }
    ASSERT_GE(order.size(), 2u);
    EXPECT_EQ(order[0], "joinCluster");
    EXPECT_EQ(std::count(order.begin(), order.end(), "joinCluster"), 1);
    const auto joins = Events(*game, "joinCluster");
    ASSERT_EQ(joins.size(), 1u);
    EXPECT_EQ(joins[0]["name"], "Hero1");
    EXPECT_EQ(joins[0]["token"], "tok-1");

    // One each 0.2 s of game time; with --realtime a loaded machine runs fewer, longer frames, so
    // only a lower bound here (the pace itself is checked over driven frames in tests/ui).
    ASSERT_GE(reports.size(), 3u) << "three seconds in the world";
    std::vector<std::string> keys;
    for (auto it = reports[0].begin(); it != reports[0].end(); ++it) keys.push_back(it.key());
    // The expected list fixes the order of the keys too, so a field added to the report or moved
    // within it has to be changed here in the same place.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "login", "password", "token", "name", "location", "status", "skin", "hair", "beard",
                        "hairColor", "posx", "posy", "posz", "rotx", "roty", "rotz", "purchase", "rubies", "gold",
                        "silver", "bronze", "buyedVault", "buffsActive", "questsActive", "questsCompleted",
                        "currentHealth", "inventoryMain", "inventoryMail", "inventoryVault", "inventoryResource",
                        "inventoryEquip", "inventoryConsumable", "progress", "achivementDone", "dailyRewardDone",
                        "workers", "server_data_last_date_year", "server_data_last_date_month",
                        "server_data_last_date_day", "server_data_last_date_hour", "server_data_last_date_minute",
                        "server_data_last_date_second", "next_reward_year", "next_reward_month", "next_reward_day",
                        "next_reward_hour", "next_reward_minute", "next_reward_second"}));
    EXPECT_EQ(reports[0]["name"], "Hero1");
    EXPECT_EQ(reports[0]["questsActive"], "100,");
    // Every report is the same full character, each written anew.
    for (const Json& report : reports) EXPECT_EQ(report.size(), 48u);
}

// The clock is set to a known moment so that the saved date can be checked. The saved character
// has to keep its name and location while the save gains the quest and the time from being in the
// world.
TEST_F(Journeys, OfflineTheStoredPairEntersTheWorldAndTheLocalSaveFollows) {
    Seed(Data(),
         {{"local_data_license", "true"}, {"login", "walker1"}, {"local_data_login", "walker1"},
          {"local_data_name", "Nomad"}, {"local_data_skin", "texture_skin_01"}, {"local_data_location", "map_03"}},
         "secret1");
    const Journey j = Journey::Run({"--headless", "--data-dir", Data(), "--server", kNoServer, "--clock",
                                    "2026-01-02T03:04:05Z"},
                                   {"wait 0.2", "tap buttonSignIn", "until " + kSlot0 + " text=Nomad 2",
                                    "wait 0.2", "tap startButton", "shown moduleLoadWorld", "until moduleLoadWorld hidden 5",
                                    "wait 2", "shown canvasGame", "prefs"},
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");
    EXPECT_TRUE(j.AnswerTo("shown moduleLoadWorld")["shown"].get<bool>());
    EXPECT_TRUE(j.AnswerTo("shown canvasGame")["shown"].get<bool>());
    const auto prefs = j.AnswerTo("prefs")["prefs"];
    // operator[] on a const JSON object requires the key to exist, so presence is asserted before
    // any value is read.
    for (const char* key : {"local_data_name", "local_data_location", "local_data_questsActive",
                            "local_data_last_date_year", "local_data_last_date_hour", "local_data_last_date_second"})
        ASSERT_TRUE(prefs.contains(key)) << key;
    EXPECT_EQ(prefs["local_data_name"]["value"], "Nomad");
    EXPECT_EQ(prefs["local_data_location"]["value"], "map_03");
    EXPECT_EQ(prefs["local_data_questsActive"]["value"], "100,") << "the tutorial quest came with the entry";
    EXPECT_EQ(prefs["local_data_last_date_year"]["value"], 2026);
    EXPECT_EQ(prefs["local_data_last_date_hour"]["value"], 3);
    // The clock starts at second 5 and the script waits 0.2 + 0.2 + 2 seconds, which leads past
    // second 7. A save made only on entering the world could show an earlier second.
    EXPECT_GE(prefs["local_data_last_date_second"]["value"].get<int>(), 7) << "saved while in the world";
}

// Compares the first report, sent while the character still stands, with the last one, sent after
// the stick was let go and the glide had a second to finish. The distance is thus measured from
// what the server hears, not from the client's own scene.
TEST_F(Journeys, TheStickWalksThePlayerAndTheReportsCarryTheWalk) {
    auto auth = ScriptedServer::Node();
    auto game = ScriptedServer::Node();
    AnswerSignInAndCreation(*auth, *game);
    const Journey j = Journey::Run(Args(Address(*auth), true),
                                   // Two game seconds give the character its move multiplier.
                                   Then(EnterTheWorldAsANewCharacter(), {"wait 3", "stick 1 0", "wait 2", "stick 0 0", "wait 1"}),
                                   dir.str());
    ASSERT_EQ(j.FirstFailure(), "");

    const auto reports = Events(*game, "setUserData");
    ASSERT_GE(reports.size(), 2u);
    // Positions travel as text, so they are parsed before they are compared or subtracted.
    auto at = [](const Json& report, const char* key) { return std::stod(report[key].get<std::string>()); };
    EXPECT_EQ(at(reports.front(), "posx"), 0) << "the character enters where it was created";
    // The ghost takes 15 % of the way to a goal 1000 / 40 units a second ahead: 3.75 units a second,
    // so 7.5 in the 120 frames of 2 s, and glides on 0.354 to the goal left when the stick is let go.
    // A frame or two may run between the commands with the stick held (0.0625 each).
    const double walked = at(reports.back(), "posx") - at(reports.front(), "posx");
    // 7.5 + 0.354 gives 7.854, just above the lower bound. The upper bound leaves 0.196 more, room
    // for three extra frames of 0.0625 with the stick held.
    EXPECT_GE(walked, 7.85);
    EXPECT_LE(walked, 8.05);
    EXPECT_EQ(at(reports.back(), "posz"), 0) << "straight along x";
    EXPECT_EQ(reports.back()["status"], "base_move");
}

// Runs the same save and the same key press twice, so the --developer option is the only intended
// difference between the two outcomes.
TEST_F(Journeys, PRestoresHealthOnlyForAClientRunWithTheDeveloperOption) {
    for (const bool developer : {false, true}) {
        SCOPED_TRACE(developer ? "with --developer" : "without it");
        // Separate data directories keep the health saved by the first run out of the second,
        // which must start from the seeded -60 again.
        const std::string data = dir / (developer ? "developer" : "player");
        // The stored health is added to a full 100: the character enters with 40.
        Seed(data,
             {{"local_data_license", "true"}, {"login", "walker1"}, {"local_data_login", "walker1"},
              {"local_data_name", "Nomad"}, {"local_data_skin", "texture_skin_01"}, {"local_data_currentHealth", "-60"}},
             "secret1");
        std::vector<std::string> args{"--headless", "--data-dir", data, "--server", kNoServer};
        if (developer) args.push_back("--developer");
        // The key is held for one frame between down and up, so that a frame sees it pressed. The
        // waits around it give the world time to settle and the new health time to reach the save.
        const Journey j = Journey::Run(args,
                                       {"wait 0.2", "tap buttonSignIn", "until " + kSlot0 + " text=Nomad 2", "wait 0.2",
                                        "tap startButton", "until moduleLoadWorld hidden 5", "wait 0.5",
                                        "key p down", "frames 1", "key p up", "wait 0.5", "prefs"},
                                       dir.str());
        ASSERT_EQ(j.FirstFailure(), "");
        const auto prefs = j.AnswerTo("prefs")["prefs"];
        ASSERT_TRUE(prefs.contains("local_data_currentHealth"));
        // The health is stored as text, as in the seed, and is parsed before the comparison.
        const double health = std::stod(prefs["local_data_currentHealth"]["value"].get<std::string>());
        // With the option, 40 + 100 would make 140 and is cut to 100. Without it, health only
        // regenerates from 40, and the limit of 50 leaves room for that while staying far from a
        // restored 100.
        if (developer)
            EXPECT_EQ(health, 100) << "+100, capped at the maximum";
        else
            EXPECT_LT(health, 50) << "40 and a few seconds of regeneration";
    }
}
