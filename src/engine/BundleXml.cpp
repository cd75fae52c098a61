/*
 * Loads a bundle document and reports a parser failure and a wrong root alike as BadBundle, under
 * the path the caller gave.
 */
#include "engine/BundleXml.h"

#include "engine/Errors.h"
#include "engine/Runtime.h"

namespace quimbo {

pugi::xml_document readBundleXml(const std::string& path, const std::string& rootName) {
    pugi::xml_document document;
    if (const auto result = document.load_file(bundlePath(path).c_str()); !result)
        throw BadBundle(path, result.description());
    if (document.document_element().name() != rootName) throw BadBundle(path, "the root is not " + rootName);
    return document;
}

} // namespace quimbo
