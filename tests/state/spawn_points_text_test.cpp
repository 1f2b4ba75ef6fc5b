/*
 * Checks how spawn point text decodes into status and timer pairs: only the exact word True gives
 * true, a timer that is not a number becomes 0, and a record without its closing comma is dropped.
 */
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "state/SpawnPointsText.h"

TEST(SpawnPointsTextDecode, ReadsRecordsLetterByLetter) {
    struct Case {
        const char* text;
        std::vector<std::pair<bool, int>> records;
    };
    const Case cases[] = {
        {"True:0,False:95,True:0,", {{true, 0}, {false, 95}, {true, 0}}},
        {"Maybe:3,true:4,", {{false, 3}, {false, 4}}},
        {"True:1,False:2", {{true, 1}}},
        {"True:-4,", {{true, -4}}},
        {"True:x1,False:2,", {{true, 0}, {false, 2}}},
        {"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::vector<std::pair<bool, int>> read;
        for (const LoadedSpawnPointsData& r : SpawnPointsText::Decode(c.text)) read.emplace_back(r.status, r.timer);
        EXPECT_EQ(read, c.records);
    }
}
