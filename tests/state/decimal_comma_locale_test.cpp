#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <string>

#include "StateTestSupport.h"
#include "state/Character.h"

using CustomComponents::Character;

namespace {

// Stream formatting with decimal commas, as a device in such a language would have.
struct CommaPoint : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};

void ExpectBuffWrittenAndReadWithPoint() {
    auto definition = MakeBuffData(7);
    DefinitionLists lists{{}, {definition}};
    Character c("Ann");
    auto buff = std::make_shared<CustomComponents::Buff>();
    buff->id = 7;
    buff->duratation = 0.5f;
    c.activeBuffs.push_back(buff);
    EXPECT_EQ(c.GetReadyActiveBuffsFromSend(), "7:0.5,");

    Character back("Bob");
    ASSERT_TRUE(back.ParseBuffData("7:0.5,7:2.25,", lists).ok());
    ASSERT_EQ(back.activeBuffs.size(), 2u);
    EXPECT_FLOAT_EQ(back.activeBuffs[0]->duratation, 0.5f);
    EXPECT_FLOAT_EQ(back.activeBuffs[1]->duratation, 2.25f);
    // A comma is a separator of the form, never a decimal separator.
    Character comma("Cid");
    ASSERT_TRUE(comma.ParseBuffData("7:0,5,", lists).ok());
    ASSERT_EQ(comma.activeBuffs.size(), 1u);
    EXPECT_FLOAT_EQ(comma.activeBuffs[0]->duratation, 0.0f);
}

// Makes a C locale with decimal commas available: an installed one, or one compiled into `dir` from
// the system's locale sources. Returns its name, or "" when neither is possible.
std::string CommaLocale(const std::filesystem::path& dir) {
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "ru_RU.UTF-8"})
        if (std::setlocale(LC_NUMERIC, name)) return name;
    if (!std::filesystem::exists("/usr/share/i18n/locales/de_DE")) return "";
    std::string target = (dir / "de_DE.ISO-8859-1").string();
    std::string command = "localedef -i de_DE -f ISO-8859-1 '" + target + "' >/dev/null 2>&1";
    if (std::system(command.c_str()) != 0) return "";
    setenv("LOCPATH", dir.c_str(), 1);
    return std::setlocale(LC_NUMERIC, "de_DE.ISO-8859-1") ? "de_DE.ISO-8859-1" : "";
}

}  // namespace

TEST(DecimalCommaLocale, BuffOfHalfASecondWritesPointWithCommaStreamLocale) {
    std::locale saved = std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    ExpectBuffWrittenAndReadWithPoint();
    std::locale::global(saved);
}

TEST(DecimalCommaLocale, BuffOfHalfASecondWritesPointWithCommaProcessLocale) {
    TempDir dir;
    std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    const char* savedLocPath = std::getenv("LOCPATH");
    std::string savedPath = savedLocPath ? savedLocPath : "";
    std::string name = CommaLocale(dir.path());
    if (name.empty()) {
        std::setlocale(LC_NUMERIC, saved.c_str());
        GTEST_SKIP() << "no locale with decimal commas can be made on this machine";
    }
    char probe[16];
    std::snprintf(probe, sizeof probe, "%.1f", 0.5);
    EXPECT_STREQ(probe, "0,5");  // the process really writes commas now

    ExpectBuffWrittenAndReadWithPoint();

    std::setlocale(LC_NUMERIC, saved.c_str());
    if (savedLocPath) setenv("LOCPATH", savedPath.c_str(), 1);
    else unsetenv("LOCPATH");
}
