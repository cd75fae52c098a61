/*
 * Builds the feed posts for a score and a star award by looking up texts under a shared key prefix
 * and setting the numbers between the parts of the description.
 */
#include "external/social/SharePosts.h"

#include "content/LyricsManager.h"

namespace quimbo {
namespace {

FeedPost postOf(const std::string& keyPrefix, const std::string& firstNumber,
                const std::string& secondNumber) {
    const auto text = [&](const char* key) { return LyricsManager::text(keyPrefix + key); };
    return {.name = text("Name"),
            .caption = text("Caption"),
            .message = text("Message"),
            .description = text("Desc1") + firstNumber + text("Desc2") + secondNumber + text("Desc3"),
            .linkUrl = text("LinkUrl"),
            .imageUrl = text("ImageUrl")};
}

} // namespace

FeedPost scorePost(int level, int score) {
    // Players count levels from 1, so level 0 reads as "1".
    return postOf("scoreShare", std::to_string(score), std::to_string(level + 1));
}

FeedPost starPost(int starTotal) {
    // With no second number, "Desc2" and "Desc3" join directly.
    return postOf("starShare", std::to_string(starTotal), "");
}

} // namespace quimbo
