#pragma once

#include "device/SocialService.h"

namespace quimbo {

/// `level` counts from 0.
FeedPost scorePost(int level, int score);

/// The award that this total of stars has paid.
FeedPost starPost(int starTotal);

} // namespace quimbo
