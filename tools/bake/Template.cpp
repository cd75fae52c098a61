/*
 * Expands a template in one pass from left to right, copying plain text and replacing placeholders
 * and includes. An include is expanded by a further Expansion, one level deeper and with its own
 * keys, while defaults and arguments go through ofText again. The value of a key is inserted as it
 * stands and not searched for placeholders. Errors gain a file and line in ofFile at each level,
 * so one from an included file names the whole way to it.
 */
#include "bake/Template.h"

#include "bake/BakeError.h"

#include <algorithm>

namespace quimbo::bake {
namespace {

constexpr std::string_view PLACEHOLDER = "${";
constexpr std::string_view INCLUDE = "<?include";
constexpr std::string_view INSTRUCTION_END = "?>";
constexpr int MAX_DEPTH = 16;

/// One file, expanded with one set of keys.
struct Expansion {
    fs::path file;
    Keys keys;
    const PictureLookup& picture;
    int depth = 0;

    std::string ofFile(const std::string& text) const {
        // Declared outside the try, so that the handler can count the line breaks before the place
        // that failed.
        std::size_t at = 0;
        try {
            return ofText(text, at);
        } catch (const std::exception& error) {
            const auto line = 1 + std::ranges::count(std::string_view(text).substr(0, at), '\n');
            throw BakeError("{}:{}: {}", file.string(), line, error.what());
        }
    }

    // For text within a construct. Its own position is dropped, as the line reported is that of
    // the construct around it.
    std::string ofText(std::string_view text) const {
        std::size_t at = 0;
        return ofText(text, at);
    }

    /// Leaves `at` on the construct that threw.
    std::string ofText(std::string_view text, std::size_t& at) const {
        std::string result;
        for (; at < text.size(); ++at) {
            const std::string_view rest = text.substr(at);
            if (rest.starts_with(PLACEHOLDER)) {
                const std::size_t end = placeholderEnd(rest, 0);
                result += ofPlaceholder(rest.substr(PLACEHOLDER.size(), end - PLACEHOLDER.size()));
                // Stops on the closing brace, and the loop steps past it. For '${a}' end is 3, and
                // reading goes on at 4.
                at += end;
            } else if (rest.starts_with(INCLUDE)) {
                // The first '?>' ends the include, even one within quotes.
                const std::size_t end = rest.find(INSTRUCTION_END);
                if (end == std::string_view::npos) throw BakeError("an include is not closed");
                result += ofInclude(rest.substr(INCLUDE.size(), end - INCLUDE.size()));
                at += end + 1;
            } else {
                result += rest.front();
            }
        }
        return result;
    }

    // A picture comes first, then a key's value, then the default. '${size:${w:64}}' with neither
    // key set gives 64. The default is expanded only when it is needed, so a missing key inside an
    // unused one does no harm.
    std::string ofPlaceholder(std::string_view inside) const {
        const std::size_t colon = inside.find(':');
        const std::string key(inside.substr(0, colon));
        const bool hasArgument = colon != std::string_view::npos;
        if (key == "picture" && hasArgument) return picture(ofText(inside.substr(colon + 1)));
        if (const auto found = keys.find(key); found != keys.end()) return found->second;
        if (hasArgument) return ofText(inside.substr(colon + 1));
        throw BakeError("no value for the key '{}'", key);
    }

    std::string ofInclude(std::string_view inside) const {
        std::vector<std::string> words = splitWords(inside);
        if (words.empty()) throw BakeError("an include names no file");
        // The file at the top has depth 0, so a chain of 16 includes still works and the next one
        // throws.
        if (depth == MAX_DEPTH) throw BakeError("the includes go round in a circle");
        // Expanded after the split, so a value with blanks in it stays part of one word.
        for (std::string& word : words)
            word = ofText(word);

        Expansion inner{(file.parent_path() / words.front()).lexically_normal(),
                        parseKeys(std::span(words).subspan(1)), picture, depth + 1};
        // insert leaves existing keys alone, so those given in the include win over those handed
        // down.
        inner.keys.insert(keys.begin(), keys.end());
        std::string text = inner.ofFile(readFile(inner.file));
        // An XML declaration is legal only at the very top of a document.
        if (text.starts_with("<?xml ")) text.erase(0, text.find(INSTRUCTION_END) + INSTRUCTION_END.size());
        return text;
    }
};

} // namespace

std::string expandTemplate(const fs::path& file, const Keys& keys, const PictureLookup& picture) {
    return Expansion{file, keys, picture}.ofFile(readFile(file));
}

} // namespace quimbo::bake
