/*
 * An empty executable path or a failed lookup falls through to the compiled-in folder, returned
 * without testing that it exists.
 */
#include "app/AssetsDirectory.h"

std::filesystem::path FindAssetsDirectory(const std::filesystem::path& executable) {
    if (!executable.empty()) {
        const std::filesystem::path installed = executable.parent_path() / CLIENT_INSTALLED_ASSETS;
        std::error_code ec;
        if (std::filesystem::is_directory(installed / "content", ec)) return installed.lexically_normal();
    }
    return CLIENT_ASSETS_DIR;
}
