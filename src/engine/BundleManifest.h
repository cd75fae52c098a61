#pragma once

#include <string>
#include <vector>

namespace quimbo {

/// The path of every file of the bundle, as the baker listed them in its "manifest.txt". Throws BadBundle
/// when the list is missing.
std::vector<std::string> readBundleManifest();

} // namespace quimbo
