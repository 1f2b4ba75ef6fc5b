#include <fstream>
#include <iostream>

#include "app/ClientOptions.h"
#include "app/ClientRuntime.h"
#include "app/ScriptRunner.h"

int main(int argc, char** argv) {
    std::string message;
    int exitCode = 0;
    auto options = ParseClientOptions(argc, argv, message, exitCode);
    if (!options) {
        (exitCode == 0 ? std::cout : std::cerr) << message;
        return exitCode;
    }

    std::ifstream scriptFile;
    if (!options->scriptFile.empty()) {
        scriptFile.open(options->scriptFile);
        if (!scriptFile) {
            std::cerr << "cannot read the script " << options->scriptFile << "\n";
            return 2;
        }
    }

    ClientRuntime runtime(*options);
    std::string error;
    if (!runtime.Start(error)) {
        std::cerr << error << "\n";
        return 1;
    }
    ScriptRunner runner(runtime, std::cout);
    runner.RunAll(options->scriptFile.empty() ? std::cin : scriptFile);
    runtime.Shutdown();
    return 0;
}
