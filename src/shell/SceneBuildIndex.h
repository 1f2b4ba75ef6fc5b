#pragma once

// The scenes of the build.
struct SceneBuildIndex {
    static constexpr int kLoading = 0;
    static constexpr int kGame = 1;
};
