#pragma once

#include <pugixml.hpp>

#include <string>

namespace quimbo {

/// Parses an XML file of the bundle. Throws BadBundle when it is missing, broken or has another root.
pugi::xml_document readBundleXml(const std::string& path, const std::string& rootName);

} // namespace quimbo
