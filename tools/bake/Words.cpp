/*
 * Splits text into words and key=value pairs, and finds where a placeholder ends. takeWord and the
 * template expansion both rely on placeholderEnd, so they agree on what belongs to a placeholder.
 */
#include "bake/Words.h"

#include "bake/BakeError.h"

#include <cctype>

namespace quimbo::bake {
namespace {

bool isBlank(char letter) {
    // std::isspace is undefined for negative values, which a plain char can hold.
    return std::isspace(static_cast<unsigned char>(letter)) != 0;
}

/// Reads the word that starts at `at` and moves `at` behind it.
std::string takeWord(std::string_view text, std::size_t& at) {
    std::string word;
    bool quoted = false;
    // Quotes may open in the middle of a word: key="a b" gives 'key=a b'. A placeholder is copied
    // whole, along with its blanks and quotes.
    for (; at < text.size() && (quoted || !isBlank(text[at])); ++at) {
        if (text[at] == '"') {
            quoted = !quoted;
        } else if (text.substr(at).starts_with("${")) {
            const std::size_t end = placeholderEnd(text, at);
            word += text.substr(at, end + 1 - at);
            at = end;
        } else {
            word += text[at];
        }
    }
    if (quoted) throw BakeError("a quote is not closed in '{}'", text);
    return word;
}

} // namespace

std::vector<std::string> splitWords(std::string_view text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size(); ++at) {
        // takeWord stops on a blank or at the end, so the loop's own step skips nothing of value.
        // A bare "" gives an empty word.
        if (!isBlank(text[at])) words.push_back(takeWord(text, at));
    }
    return words;
}

Keys parseKeys(std::span<const std::string> words) {
    Keys keys;
    for (const std::string& word : words) {
        // Only the first '=' divides: 'a=b=c' sets a to 'b=c'. The value may be empty but the key
        // may not, and a repeated key keeps its last value.
        const std::size_t equals = word.find('=');
        if (equals == 0 || equals == std::string::npos) throw BakeError("'{}' is not key=value", word);
        keys[word.substr(0, equals)] = word.substr(equals + 1);
    }
    return keys;
}

// Counts braces, so nested placeholders are passed over: in '${a:${b}}' the depth goes 1, 2, 1, 0
// and the result is 8.
std::size_t placeholderEnd(std::string_view text, std::size_t start) {
    int depth = 0;
    for (std::size_t at = start; at < text.size(); ++at) {
        if (text[at] == '{') ++depth;
        if (text[at] == '}' && --depth == 0) return at;
    }
    throw BakeError("'{}' is not closed", text.substr(start, 24));
}

} // namespace quimbo::bake
