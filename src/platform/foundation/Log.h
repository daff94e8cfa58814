#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zarvo::platform::foundation {

// Free-form lines without levels, to standard error (or the sink). Every line
// passes through redactLine first, so what the application registered as
// secret never reaches a log in the clear.
void log(std::string_view line);
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go (tests capture them); the sink gets redacted lines
// without the trailing newline.
void setLogSink(std::function<void(const std::string&)> sink);
void resetLogSink();

// What the redactor hides. The platform knows no names of its own: the
// application registers them at start-up, before it logs anything.
struct Redaction {
    // Form fields and JSON members (any case) whose values become "<redacted>".
    std::vector<std::string> fields;
    // JSON members holding a whole session record, shown as "<session>".
    std::vector<std::string> records;
};
void setRedaction(Redaction redaction);

// Form pairs ("name=value" after "&", "?", a blank or the start) of the
// registered fields get "<redacted>" as value; in JSON text the registered
// records become "<session>" and the fields "<redacted>".
std::string redactLine(std::string_view text);
// Only the form-pair part of redactLine, for request bodies.
std::string redactForm(std::string_view body);
// What a logged session array is shown as.
const char* redactSessionValue();

} // namespace zarvo::platform::foundation
