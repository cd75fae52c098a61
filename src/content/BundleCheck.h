#pragma once

namespace quimbo {

/// Looks at every file of the bundle that the game can't do without, without decoding any, so that a
/// missing or damaged one stops the start instead of leaving a screen bare. Throws BadBundle.
void checkBundleFiles();

} // namespace quimbo
