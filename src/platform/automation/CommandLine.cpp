/*
 * Turns the program's arguments into an Options value in one pass from left to right. Flags are
 * handled first, then --scale, and the remaining options go through a table that pairs each name
 * with the field it fills. Parsing stops at the first mistake with error set, while fields read
 * before it keep their values, so a caller has to look at error before using the rest.
 */
#include "platform/automation/CommandLine.h"

#include <string_view>

namespace zarvo::platform::automation {

namespace {

// Pairs an option's name with a pointer to the Options member that receives its text, so a new
// text option needs a row in the table and no new branch.
struct ValueOption {
    std::string_view name;
    std::optional<std::string> Options::*field = nullptr;
};

constexpr ValueOption kValueOptions[] = {
    {"--config", &Options::config},       {"--data-dir", &Options::dataDir},
    {"--resources", &Options::resources}, {"--language", &Options::language},
    {"--script", &Options::script},       {"--screenshot", &Options::screenshot},
};

} // namespace

Options parseCommandLine(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc && argv[i]; ++i) {
        std::string_view arg = argv[i];
        std::string_view name = arg;
        std::optional<std::string_view> inlineValue;
        // Only arguments starting with "--" are split, and at the first "=", so "--config=a=b"
        // gives the name "--config" and the value "a=b".
        if (auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        if (name == "--help" || name == "-h") {
            if (inlineValue) {
                o.error = std::string(name) + " takes no value";
                return o;
            }
            // Parsing goes on after the help flag, so a later mistake can leave both help and
            // error set.
            o.help = true;
            continue;
        }
        if (name == "--headless") {
            if (inlineValue) {
                o.error = "--headless takes no value";
                return o;
            }
            o.headless = true;
            continue;
        }
        // The value: after "=", else the next argument unless that is an option.
        auto value = [&]() -> std::optional<std::string> {
            if (inlineValue) {
                // An empty value after "=" counts as missing and does not fall back to the next
                // argument: "--script= run.txt" is an error.
                if (inlineValue->empty()) {
                    return std::nullopt;
                }
                return std::string(*inlineValue);
            }
            // Taking the next argument also advances i, so the loop does not read it again as an
            // option. One starting with a single "-" is accepted as a value.
            if (i + 1 < argc && argv[i + 1] && argv[i + 1][0] != '\0' &&
                !std::string_view(argv[i + 1]).starts_with("--")) {
                return std::string(argv[++i]);
            }
            return std::nullopt;
        };
        if (name == "--scale") {
            auto v = value();
            if (!v) {
                o.error = "missing value for --scale";
                return o;
            }
            // The text itself is compared, so "01" and "1.0" are refused.
            if (*v != "1" && *v != "2") {
                o.error = "--scale must be 1 or 2, not " + *v;
                return o;
            }
            o.scale = *v == "1" ? 1 : 2;
            continue;
        }
        bool known = false;
        for (const auto& opt : kValueOptions) {
            if (name == opt.name) {
                auto v = value();
                if (!v) {
                    o.error = "missing value for " + std::string(opt.name);
                    return o;
                }
                // A repeated option overwrites the earlier value, so the last one wins.
                o.*opt.field = std::move(*v);
                known = true;
                break;
            }
        }
        // The message quotes the whole argument, with any "=value" part, and a leading "-" decides
        // whether it is called an option.
        if (!known) {
            o.error = (name.starts_with("-") ? "unknown option " : "unexpected argument ") +
                      std::string(arg);
            return o;
        }
    }
    return o;
}

std::string usage() {
    return "usage: zarvo [options]\n"
           "  --config FILE       the configuration property list (default: the one among the "
           "resources)\n"
           "  --data-dir DIR      where user defaults, the device id and caches live\n"
           "  --resources DIR     the folder of images and other resources\n"
           "  --language CODE     the device's language (\"es\", \"en\", ...; default: from "
           "LANGUAGE,\n"
           "                      LC_ALL, LC_MESSAGES or LANG); a game already stored in the "
           "data\n"
           "                      folder keeps the language it was played in\n"
           "  --headless          run without a window\n"
           "  --script FILE       run an automation script; the exit status tells whether it "
           "passed\n"
           "  --screenshot FILE   write a PNG of the window when the script ends (or after "
           "start-up)\n"
           "  --scale 1|2         window pixels per point (default 1)\n"
           "  --help              show this text\n";
}

} // namespace zarvo::platform::automation
