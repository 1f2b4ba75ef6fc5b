// One content file of any shape among the others of the default pack. The input is the file's
// name on the first line ("items.json", ...) and its text after. A load either gives a pack or
// says why not; it never stops the client.

#include "FuzzTarget.h"

#include "TempDir.h"

#include "state/ContentLoader.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const fs::path& path, std::string_view text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
}

// A copy of the default pack, and the text of each of its files.
struct PackCopy {
    TempDir dir;
    std::map<std::string, std::string, std::less<>> files;

    PackCopy() {
        for (const auto& entry : fs::directory_iterator(ContentLoader::DefaultDirectory())) {
            if (!entry.is_regular_file()) continue;
            std::string text = ReadFile(entry.path());
            WriteFile(dir.path() / entry.path().filename(), text);
            files.emplace(entry.path().filename().string(), std::move(text));
        }
        if (files.empty()) fuzz::Fail("no default content to start from");
        if (!ContentLoader::Load(dir.path()).ok()) fuzz::Fail("the copy of the default content does not load");
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::QuietLog();
    static PackCopy pack;
    const auto [name, text] = fuzz::FirstLine(fuzz::Text(data, size));
    const auto original = pack.files.find(name);
    if (original == pack.files.end()) return 0;

    const fs::path file = pack.dir.path() / original->first;
    WriteFile(file, text);
    const ContentLoadResult result = ContentLoader::Load(pack.dir.path());
    WriteFile(file, original->second);
    if (!result.ok() && result.error.empty()) fuzz::Fail("a load failed without saying why");
    return 0;
}
