#pragma once

#include <istream>
#include <ostream>
#include <string>

class ClientRuntime;

// Runs the client's script commands, one a line, answering each with one JSON line
// (`dump` first prints one line per object).
class ScriptRunner {
public:
    ScriptRunner(ClientRuntime& runtime, std::ostream& out) : runtime_(runtime), out_(out) {}

    // Runs one line; false once `quit` was given. Blank lines and "#" comments are skipped.
    bool Execute(const std::string& line);
    // Runs every line of `in` until `quit`, its end or a stop signal.
    void RunAll(std::istream& in);

private:
    ClientRuntime& runtime_;
    std::ostream& out_;
};
