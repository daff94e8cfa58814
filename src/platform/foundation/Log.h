#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zarvo::platform::foundation {

// Free-form lines without levels, to standard error (or the sink). Every line
// passes through redactLine first: the session record and the device and
// social-network identity never reach a log in the clear.
void log(std::string_view line);
void logf(const char* fmt, ...) __attribute__((format(printf, 1, 2)));

// Replaces where lines go (tests capture them); the sink gets redacted lines
// without the trailing newline.
void setLogSink(std::function<void(const std::string&)> sink);
void resetLogSink();

// Form pairs ("name=value" after "&", "?", a blank or the start) of the
// credential fields get "<redacted>" as value; in JSON text the member
// "session" becomes "<session>" and credential members "<redacted>".
std::string redactLine(std::string_view text);
// Only the form-pair part of redactLine, for request bodies.
std::string redactForm(std::string_view body);
// What a logged session array is shown as.
const char* redactSessionValue();

} // namespace zarvo::platform::foundation
