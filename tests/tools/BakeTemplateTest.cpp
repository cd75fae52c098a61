/*
 * Checks how SVG templates are filled in: keys with defaults, picture addresses and nested
 * includes. `expand()` writes a main file and three parts into a scratch folder and expands the
 * main file with two fixed keys. One table pairs texts with results, the other with patterns for
 * the error message.
 */
#include "bake/Template.h"

#include <gmock/gmock.h>

namespace quimbo::bake {
namespace {

class BakeTemplate : public testing::Test {
protected:
    std::string expand(std::string_view text) {
        writeFile(folder_ / "main.svg", text);
        // Included from the main file, this part loses its XML declaration, falls back to `calm`
        // and finds `leaf.svg` beside itself, not beside the main file.
        writeFile(folder_ / "parts/pear.svg",
                  "<?xml version=\"1.0\"?>${fruit} ${mood:calm}<?include leaf.svg?>");
        writeFile(folder_ / "parts/leaf.svg", "+${size}");
        writeFile(folder_ / "parts/needy.svg", "\n\n${stalk}");
        return expandTemplate(folder_ / "main.svg", {{"fruit", "pear"}, {"size", "very big"}},
                              [](const std::string& name) { return "uri of " + name; });
    }

    ScratchFolder folder_;
};

TEST_F(BakeTemplate, ReplacesKeysPicturesAndIncludes) {
    // Only the first colon starts a default, so `view` gives `0 0 1:1`, and a default may hold
    // another key. In the last case `fruit` changes inside the include alone: after it, `${fruit}`
    // is `pear` again.
    const std::pair<const char*, const char*> cases[] = {
        {"$5 {a} ${fruit}${fruit:plum}", "$5 {a} pearpear"},
        {"${view:0 0 1:1}|${none:}|${none:${fruit}}", "0 0 1:1||pear"},
        {"${picture:${fruit}_half}", "uri of pear_half"},
        {"<?include parts/${fruit}.svg?>", "pear calm+very big"},
        {"<?include parts/pear.svg\n fruit=\"a b\" mood=${size} ?> ${fruit}", "a b very big+very big pear"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(expand(text), expanded);
}

TEST_F(BakeTemplate, ErrorsNameTheFileAndLine) {
    // The texts are regular expressions found anywhere in the message. A fault in a part names the
    // including line first, then its own.
    const std::pair<const char*, const char*> cases[] = {
        {"\n${colour}", "main.svg:2: no value for the key 'colour'"},
        {"<?include parts/needy.svg?>", "main.svg:1: .*needy.svg:3: .*'stalk'"},
        {"<?include gone.svg?>", "main.svg:1: cannot read .*gone.svg"},
        {"<?include main.svg?>", "circle"},
        {"<?include parts/leaf.svg size?>", "'size' is not key=value"},
        {"<?include parts/leaf.svg size=\"a?>", "quote is not closed"},
        {"<?include parts/leaf.svg", "not closed"},
        {"${fruit", "not closed"},
    };
    for (const auto& [text, message] : cases) {
        const auto expanding = [&, &source = text] { expand(source); };
        EXPECT_THAT(expanding, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(message)));
    }
}

} // namespace
} // namespace quimbo::bake
