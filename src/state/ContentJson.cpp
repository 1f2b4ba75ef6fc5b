#include "state/ContentJson.h"

#include <fcntl.h>

#include <cstdint>
#include <set>
#include <vector>

#include "engine/net/Json.h"
#include "engine/services/RegularFile.h"
#include "state/ContentRecord.h"
#include "state/NumberText.h"

namespace {

// Where the parser is in the file, level by level, so that a fault found mid-parse can be named
// the way the record readers name theirs: "entry 2: field \"rewards[1].count\"".
class ParsePosition {
public:
    size_t Depth() const { return levels_.size(); }
    void Open(bool list) {
        levels_.emplace_back();
        levels_.back().list = list;
    }
    void Close() {
        levels_.pop_back();
        ValueDone();
    }
    void ValueDone() {
        if (!levels_.empty() && levels_.back().list) ++levels_.back().index;
    }
    // False when this object already has the key.
    bool Key(const std::string& key) {
        Level& level = levels_.back();
        level.key = key;
        return level.keys.insert(key).second;
    }

    // The record and field of the value being read; empty outside any list or object.
    std::string Where() const {
        if (levels_.empty()) return {};
        const bool listOfRecords = levels_.front().list;
        std::string where = listOfRecords ? ContentEntryName(levels_.front().index) : std::string("the file");
        const size_t first = listOfRecords ? 1 : 0;
        if (first >= levels_.size() || levels_[first].list) return where;
        std::string field;
        for (size_t i = first; i < levels_.size(); ++i) {
            const Level& level = levels_[i];
            if (level.list) {
                field += "[" + NumberText::FormatInt(static_cast<long long>(level.index)) + "]";
            } else {
                if (i > first) field += ".";
                field += level.key;
            }
        }
        return where + ": field \"" + field + "\"";
    }

private:
    struct Level {
        bool list = false;
        size_t index = 0;  // of the element being read, in a list
        std::string key;   // of the field being read, in an object
        std::set<std::string> keys;
    };
    std::vector<Level> levels_;
};

std::string ReadText(const std::filesystem::path& directory, const std::string& file) {
    engine::RegularFile in = engine::RegularFile::Open((directory / file).string(), O_RDONLY);
    if (in.status() == engine::RegularFile::Status::Missing) throw ContentError(file + ": cannot open the file");
    if (!in.ok()) throw ContentError(file + ": cannot open the file: " + in.error());
    std::string text, why;
    if (!in.ReadAll(text, SIZE_MAX, why)) throw ContentError(file + ": cannot read the file: " + why);
    return text;
}

// The library's message without its "[json.exception.out_of_range.406] " prefix.
std::string Plain(const char* what) {
    std::string text = what;
    if (text.rfind("[json.exception.", 0) == 0) {
        size_t end = text.find("] ");
        if (end != std::string::npos) text.erase(0, end + 2);
    }
    return text;
}

}  // namespace

std::string ContentEntryName(std::size_t index) {
    return "entry " + NumberText::FormatInt(static_cast<long long>(index + 1));
}

nlohmann::json ReadContentJson(const std::filesystem::path& directory, const std::string& file) {
    const std::string text = ReadText(directory, file);
    ParsePosition at;
    auto fail = [&](const std::string& problem) {
        std::string where = at.Where();
        throw ContentError(file + ": " + (where.empty() ? "" : where + ": ") + problem);
    };
    auto watch = [&](int, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
        using E = nlohmann::json::parse_event_t;
        switch (event) {
            case E::object_start:
            case E::array_start:
                if (at.Depth() >= static_cast<size_t>(engine::kJsonMaxDepth))
                    fail("nests deeper than " + NumberText::FormatInt(engine::kJsonMaxDepth) + " lists and objects");
                at.Open(event == E::array_start);
                break;
            case E::object_end:
            case E::array_end:
                at.Close();
                break;
            case E::key:
                // The library would keep the last of two; refuse instead of guessing which was meant.
                if (!at.Key(parsed.get_ref<const std::string&>())) fail("given twice");
                break;
            case E::value:
                at.ValueDone();
                break;
        }
        return true;
    };
    try {
        return nlohmann::json::parse(text, watch);
    } catch (const nlohmann::json::parse_error& e) {
        throw ContentError(file + ": not valid JSON: " + e.what());
    } catch (const nlohmann::json::exception& e) {
        fail(Plain(e.what()));  // a number out of range: the position is that of the number
    }
    return {};
}
