#pragma once

#include <optional>
#include <string>

namespace zarvo::platform::automation {

// zarvo [--config FILE] [--data-dir DIR] [--resources DIR] [--language CODE]
//       [--headless] [--script FILE] [--screenshot FILE] [--scale 1|2] [--help]
// Values come as "--opt value" or "--opt=value".
struct Options {
    std::optional<std::string> config, dataDir, resources, language, script, screenshot;
    bool headless = false;
    int scale = 1;
    bool help = false;
    std::string error; // empty when the line was understood
};

Options parseCommandLine(int argc, char** argv);

std::string usage();

} // namespace zarvo::platform::automation
