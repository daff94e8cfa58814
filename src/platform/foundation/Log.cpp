/*
 * Formats, redacts and writes log lines: logf builds the text and passes it to log, which redacts
 * it and hands it to the sink or to stderr. Redaction is two text scans, first over JSON members,
 * then over form pairs; both copy their input through and swap only the values of registered
 * names. The names and the sink sit in one shared state behind a mutex that is not recursive, so
 * redaction, which takes that lock itself, and the sink call both happen outside it.
 */
#include "platform/foundation/Log.h"

#include <cstdarg>
#include <cstdio>
#include <locale.h>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace zarvo::platform::foundation {

namespace {

constexpr std::string_view kRedacted = "<redacted>";
constexpr std::string_view kSession = "<session>";

// Folds ASCII letters only, so name matching does not depend on the process locale.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != lower(b[i]))
            return false;
    return true;
}

bool isOneOf(std::string_view name, const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (sameName(name, n))
            return true;
    return false;
}

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

bool isNameChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-' || c == '.';
}

// Index just past the string opening at i (a '"'); the end of the text when
// it never closes.
std::size_t skipString(std::string_view t, std::size_t i) {
    for (std::size_t j = i + 1; j < t.size(); ++j) {
        if (t[j] == '\\') {
            // A backslash takes the next character with it, so an escaped quote does not end the
            // string.
            ++j;
        } else if (t[j] == '"') {
            return j + 1;
        }
    }
    return t.size();
}

// Index just past the array or object opening at i; strings are skipped
// whole so brackets inside them do not count. Unbalanced: the end of the text.
std::size_t skipBalanced(std::string_view t, std::size_t i) {
    // Both kinds of bracket share this count. The text at i must be an opening bracket, so the
    // count is at least 1 before the first closing one is met.
    std::size_t depth = 0;
    std::size_t j = i;
    while (j < t.size()) {
        char c = t[j];
        if (c == '"') {
            j = skipString(t, j);
            continue;
        }
        if (c == '[' || c == '{') {
            ++depth;
        } else if (c == ']' || c == '}') {
            if (--depth == 0)
                return j + 1;
        }
        ++j;
    }
    return t.size();
}

std::size_t skipJsonValue(std::string_view t, std::size_t i) {
    if (i >= t.size())
        return i;
    if (t[i] == '"')
        return skipString(t, i);
    if (t[i] == '[' || t[i] == '{')
        return skipBalanced(t, i);
    // A bare value such as 12 or true ends at a comma, a closing bracket or a blank, which is left
    // for the caller to copy.
    std::size_t j = i;
    while (j < t.size() && t[j] != ',' && t[j] != '}' && t[j] != ']' && !isBlank(t[j]))
        ++j;
    return j;
}

// JSON members anywhere in the text: records and the secret fields lose
// their values, whatever kind they are.
std::string redactJsonMembers(std::string_view t, const Redaction& r) {
    std::string out;
    out.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        if (t[i] != '"') {
            out.push_back(t[i++]);
            continue;
        }
        std::size_t close = i + 1;
        // A backslash stops the scan as well, so a string with an escape in it is not taken as a
        // key.
        while (close < t.size() && t[close] != '"' && t[close] != '\\')
            ++close;
        if (close >= t.size() || t[close] != '"') {
            out.push_back(t[i++]);
            continue;
        }
        std::string_view key = t.substr(i + 1, close - i - 1);
        // A name registered in both lists is treated as a record.
        bool session = isOneOf(key, r.records);
        if (!session && !isOneOf(key, r.fields)) {
            // Only the quote is copied, and the next quote is tried as a key's start even if it
            // closes a string: "a","id" tries a, then the comma, then id.
            out.push_back(t[i++]);
            continue;
        }
        std::size_t j = close + 1;
        while (j < t.size() && isBlank(t[j]))
            ++j;
        if (j >= t.size() || t[j] != ':') {
            out.push_back(t[i++]);
            continue;
        }
        ++j;
        while (j < t.size() && isBlank(t[j]))
            ++j;
        // The key, colon and blanks stay as they were, and the new value is a string whatever the
        // old one was: with id registered, {"id": 12} becomes {"id": "<redacted>"}.
        out.append(t.substr(i, j - i));
        out.push_back('"');
        out.append(session ? kSession : kRedacted);
        out.push_back('"');
        std::size_t end = skipJsonValue(t, j);
        // j is already past the key, so the loop moves on even when nothing follows the colon.
        i = end > j ? end : j;
    }
    return out;
}

bool startsFormPair(std::string_view t, std::size_t i) {
    if (i == 0)
        return true;
    char p = t[i - 1];
    return p == '&' || p == '?' || p == '"' || p == '\'' || isBlank(p);
}

std::string redactFormPairs(std::string_view t, const Redaction& r) {
    std::string out;
    out.reserve(t.size());
    std::size_t i = 0;
    while (i < t.size()) {
        if (!isNameChar(t[i]) || !startsFormPair(t, i)) {
            out.push_back(t[i++]);
            continue;
        }
        // The whole run of name characters is compared, so registering id leaves grid=5 alone.
        std::size_t eq = i;
        while (eq < t.size() && isNameChar(t[eq]))
            ++eq;
        if (eq >= t.size() || t[eq] != '=' || !isOneOf(t.substr(i, eq - i), r.fields)) {
            out.append(t.substr(i, eq - i));
            i = eq;
            continue;
        }
        std::size_t v = eq + 1;
        std::size_t end = v;
        // JSON text can hold blanks, quotes and "&", where the plain scan below would stop too
        // early.
        if (v < t.size() && (t[v] == '[' || t[v] == '{')) {
            // A value logged before encoding: take the whole JSON text.
            end = skipBalanced(t, v);
        } else {
            while (end < t.size() && t[end] != '&' && t[end] != '"' && !isBlank(t[end]))
                ++end;
        }
        // An empty value is replaced too: with id registered, "id=&n=2" becomes
        // "id=<redacted>&n=2".
        out.append(t.substr(i, v - i));
        out.append(kRedacted);
        i = end;
    }
    return out;
}

// The mutex guards the sink and the redaction pointer, and is also held during writes to stderr so
// that lines do not mix.
struct LogState {
    std::mutex mutex;
    std::function<void(const std::string&)> sink;
    // Replaced whole, so a line being redacted keeps the names it started with.
    std::shared_ptr<const Redaction> redaction = std::make_shared<const Redaction>();
};

LogState& state() {
    static LogState s;
    return s;
}

// Created once and kept for the whole run; null if newlocale fails, which logf allows for.
locale_t cLocale() {
    static locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
    return c;
}

std::shared_ptr<const Redaction> currentRedaction() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    return s.redaction;
}

} // namespace

void setRedaction(Redaction redaction) {
    auto names = std::make_shared<const Redaction>(std::move(redaction));
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.redaction = std::move(names);
}

std::string redactForm(std::string_view body) {
    return redactFormPairs(body, *currentRedaction());
}

std::string redactLine(std::string_view text) {
    // One snapshot serves both scans, so a setRedaction call in between cannot give them different
    // names.
    const auto r = currentRedaction();
    return redactFormPairs(redactJsonMembers(text, *r), *r);
}

const char* redactSessionValue() {
    return "<session>";
}

void log(std::string_view line) {
    std::string clean = redactLine(line);
    auto& s = state();
    std::function<void(const std::string&)> sink;
    {
        std::lock_guard lock(s.mutex);
        // The sink is copied and called after the lock is released, so it may itself log or
        // replace the sink without a deadlock.
        sink = s.sink;
    }
    if (sink) {
        sink(clean);
        return;
    }
    clean.push_back('\n');
    std::lock_guard lock(s.mutex);
    std::fwrite(clean.data(), 1, clean.size(), stderr);
    std::fflush(stderr);
}

void logf(const char* fmt, ...) {
    if (!fmt)
        return;
    std::va_list args;
    va_start(args, fmt);
    std::va_list again;
    // The first vsnprintf, which only measures, uses up args; the second needs its own copy.
    va_copy(again, args);
    locale_t c = cLocale();
    // uselocale changes the calling thread only. Under the C locale 1.5 prints with a point
    // whatever the user's locale, and the old one is put back below.
    locale_t old = c ? uselocale(c) : static_cast<locale_t>(nullptr);
    int n = std::vsnprintf(nullptr, 0, fmt, args);
    std::string text;
    // Zero is an empty text and a negative result a formatting error; both log an empty line.
    if (n > 0) {
        std::vector<char> buf(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buf.data(), buf.size(), fmt, again);
        text.assign(buf.data(), static_cast<std::size_t>(n));
    }
    if (c)
        uselocale(old);
    va_end(again);
    va_end(args);
    log(text);
}

void setLogSink(std::function<void(const std::string&)> sink) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.sink = std::move(sink);
}

void resetLogSink() {
    // A null function leaves the sink empty, so log goes back to stderr.
    setLogSink(nullptr);
}

} // namespace zarvo::platform::foundation
