#include "platform/render/PageBounds.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

namespace zarvo::platform::render {

namespace {

using Names = std::initializer_list<std::string_view>;

bool oneOf(std::string_view name, Names names) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool isVoid(std::string_view name) {
    return oneOf(name,
                 {"area", "base", "basefont", "bgsound", "br", "col", "embed", "frame", "hr", "img",
                  "input", "keygen", "link", "meta", "param", "source", "track", "wbr"});
}

// Their content is text up to their own end tag.
bool isRawText(std::string_view name) {
    return oneOf(name, {"iframe", "noembed", "noframes", "noscript", "script", "style", "textarea",
                        "title", "xmp"});
}

// Closed by other end tags, they are opened again by the parser where text
// follows: they count until their own end tag.
bool isFormatting(std::string_view name) {
    return oneOf(name, {"a", "b", "big", "code", "em", "font", "i", "nobr", "s", "small", "strike",
                        "strong", "tt", "u"});
}

// Closing one of these forgets the formatting opened inside it.
bool isFormattingScope(std::string_view name) {
    return oneOf(name, {"applet", "caption", "marquee", "object", "td", "th"});
}

// A start tag of the group closes an open element of the same group, unless
// one of these stands between them.
bool isScopeBoundary(std::string_view name) {
    return oneOf(name, {"body", "dl", "html", "ol", "select", "table", "ul"});
}

int groupOf(std::string_view name) {
    static const std::array<Names, 7> groups = {{{"p"},
                                                 {"li"},
                                                 {"dt", "dd"},
                                                 {"option"},
                                                 {"tr"},
                                                 {"td", "th"},
                                                 {"thead", "tbody", "tfoot"}}};
    for (std::size_t i = 0; i < groups.size(); ++i) {
        if (oneOf(name, groups[i])) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool isNameChar(char c) {
    return c != '\0' && std::isspace(static_cast<unsigned char>(c)) == 0 && c != '/' && c != '>';
}

bool isLetter(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out) {
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

// Where the tag that opens at `at` ends (one past its '>'), quoted attribute
// values skipped; npos when it never ends.
std::size_t tagEnd(std::string_view html, std::size_t at) {
    for (std::size_t i = at; i < html.size(); ++i) {
        const char c = html[i];
        if (c == '>') {
            return i + 1;
        }
        if (c == '=') {
            std::size_t j = i + 1;
            while (j < html.size() && std::isspace(static_cast<unsigned char>(html[j])) != 0) {
                ++j;
            }
            if (j < html.size() && (html[j] == '"' || html[j] == '\'')) {
                const std::size_t close = html.find(html[j], j + 1);
                if (close == std::string_view::npos) {
                    return std::string_view::npos;
                }
                i = close;
            }
        }
    }
    return std::string_view::npos;
}

// The end of the raw text of `name` from `at`: one past its end tag, or the
// end of the page; `content` gets the text before the end tag.
std::size_t rawTextEnd(std::string_view html, std::size_t at, const std::string& name,
                       std::string_view& content) {
    for (std::size_t i = html.find("</", at); i != std::string_view::npos;
         i = html.find("</", i + 2)) {
        if (lower(html.substr(i + 2, name.size())) == name &&
            !isNameChar(i + 2 + name.size() < html.size() ? html[i + 2 + name.size()] : '>')) {
            content = html.substr(at, i - at);
            const std::size_t end = tagEnd(html, i + 2);
            return end == std::string_view::npos ? html.size() : end;
        }
    }
    content = html.substr(at);
    return html.size();
}

std::size_t countSelectors(std::string_view css) {
    return static_cast<std::size_t>(
        std::count_if(css.begin(), css.end(), [](char c) { return c == '{' || c == ','; }));
}

struct Open {
    std::string name;
    std::string key; // of a formatting element: its name and attributes as written
    bool dropped = false;
    std::size_t formattingBefore = 0; // formatting left open when it was opened
};

class Scanner {
public:
    explicit Scanner(std::string_view html) : html_(html) {}

    BoundedPage run() {
        BoundedPage page;
        std::size_t at = 0;
        while ((at = html_.find('<', at)) != std::string_view::npos) {
            at = tag(at, page);
        }
        page.flattened = drops_.size();
        if (drops_.empty()) {
            page.html.assign(html_);
            return page;
        }
        page.html.reserve(html_.size());
        std::size_t from = 0;
        for (const auto& [start, end] : drops_) {
            page.html.append(html_.substr(from, start - from));
            from = end;
        }
        page.html.append(html_.substr(from));
        return page;
    }

private:
    std::size_t depth() const { return stack_.size() + formattingLeft_; }

    // Reads the markup at `at`; gives where reading goes on.
    std::size_t tag(std::size_t at, BoundedPage& page) {
        const std::string_view rest = html_.substr(at);
        if (rest.rfind("<!--", 0) == 0) {
            const std::size_t close = html_.find("-->", at + 4);
            return close == std::string_view::npos ? html_.size() : close + 3;
        }
        if (rest.size() > 1 && (rest[1] == '!' || rest[1] == '?')) {
            const std::size_t close = html_.find('>', at);
            return close == std::string_view::npos ? html_.size() : close + 1;
        }
        const bool closing = rest.size() > 1 && rest[1] == '/';
        const std::size_t nameAt = at + (closing ? 2 : 1);
        if (nameAt >= html_.size() || !isLetter(html_[nameAt])) {
            return at + 1; // a '<' of the text
        }
        std::size_t nameEnd = nameAt;
        while (nameEnd < html_.size() && isNameChar(html_[nameEnd])) {
            ++nameEnd;
        }
        const std::string name = lower(html_.substr(nameAt, nameEnd - nameAt));
        const std::size_t end = tagEnd(html_, nameEnd);
        if (end == std::string_view::npos) {
            return html_.size();
        }
        if (closing) {
            endTag(name, at, end);
            return end;
        }
        ++page.elements;
        if (isVoid(name)) {
            return end;
        }
        if (isRawText(name)) {
            std::string_view content;
            const std::size_t after = rawTextEnd(html_, end, name, content);
            if (name == "style") {
                page.selectors += countSelectors(content);
            }
            return after;
        }
        startTag(name, lower(html_.substr(nameEnd, end - nameEnd)), at, end, page);
        return end;
    }

    void startTag(const std::string& name, const std::string& attributes, std::size_t at,
                  std::size_t end, BoundedPage& page) {
        if (const int group = groupOf(name); group >= 0) {
            for (std::size_t i = stack_.size(); i-- > 0;) {
                if (isScopeBoundary(stack_[i].name)) {
                    break;
                }
                if (groupOf(stack_[i].name) == group) {
                    popTo(i);
                    break;
                }
            }
        }
        const bool table = name == "table";
        Open open{name, isFormatting(name) ? name + '\0' + attributes : std::string(),
                  depth() >= BoundedPage::kMaxDepth ||
                      (table && tables_ >= BoundedPage::kMaxTableDepth),
                  formattingLeft_};
        if (table && !open.dropped) {
            ++tables_;
        }
        if (open.dropped) {
            drops_.emplace_back(at, end);
            --page.elements;
        }
        stack_.push_back(std::move(open));
    }

    void endTag(const std::string& name, std::size_t at, std::size_t end) {
        for (std::size_t i = stack_.size(); i-- > 0;) {
            if (stack_[i].name == name) {
                if (stack_[i].dropped) {
                    drops_.emplace_back(at, end);
                }
                popTo(i);
                return;
            }
        }
        // Its element was closed by another end tag earlier.
        const std::string prefix = name + '\0';
        if (auto left = formattingLeftOpen_.lower_bound(prefix);
            left != formattingLeftOpen_.end() && left->first.rfind(prefix, 0) == 0) {
            forget(left);
        }
    }

    // Closes the element at `index` and everything opened inside it.
    void popTo(std::size_t index) {
        const bool matchedFormatting = isFormatting(stack_[index].name);
        while (stack_.size() > index) {
            Open open = std::move(stack_.back());
            stack_.pop_back();
            const bool own = stack_.size() == index && matchedFormatting;
            if (open.name == "table" && !open.dropped) {
                --tables_;
            }
            if (isFormattingScope(open.name)) {
                forgetFormattingBeyond(open.formattingBefore);
            } else if (isFormatting(open.name) && !own && !open.dropped) {
                // The parser keeps no more than three alike.
                std::size_t& alike = formattingLeftOpen_[open.key];
                if (alike < 3) {
                    ++alike;
                    ++formattingLeft_;
                }
            }
        }
    }

    // The formatting left open inside a scope goes with it (no more than
    // what was left open since it began).
    void forgetFormattingBeyond(std::size_t before) {
        while (formattingLeft_ > before && !formattingLeftOpen_.empty()) {
            forget(formattingLeftOpen_.begin());
        }
    }

    void forget(std::map<std::string, std::size_t>::iterator left) {
        --left->second;
        --formattingLeft_;
        if (left->second == 0) {
            formattingLeftOpen_.erase(left);
        }
    }

    std::string_view html_;
    std::vector<Open> stack_;
    std::size_t tables_ = 0; // kept tables open
    // Formatting elements closed by other end tags, which the parser would
    // open again: by name and attributes.
    std::size_t formattingLeft_ = 0;
    std::map<std::string, std::size_t> formattingLeftOpen_;
    std::vector<std::pair<std::size_t, std::size_t>> drops_;
};

} // namespace

bool BoundedPage::tooCostly() const {
    return selectors > 0 && elements > kMaxStyleWork / selectors;
}

BoundedPage boundPage(std::string_view html) {
    return Scanner(html).run();
}

} // namespace zarvo::platform::render
