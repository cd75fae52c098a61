/*
 * Collects the wanted outputs in memory and touches the folder only in commit(), which compares
 * them with the manifest of the last bake. publish() and write() may be called from several
 * threads, as add() takes the lock. commit(), files() and names() do not, so they have to wait
 * until the adding is over.
 */
#include "bake/OutputFolder.h"

#include "bake/BakeError.h"
#include "bake/Digest.h"

#include <fstream>

namespace quimbo::bake {
namespace {

/// Digests by file name.
using Manifest = std::map<std::string, std::string>;

Manifest readManifest(const fs::path& file) {
    Manifest manifest;
    std::ifstream in(file);
    // The name is the rest of the line, so it may hold spaces. A missing manifest reads as empty,
    // and then every output is written.
    for (std::string digest, name; std::getline(in, digest, '\t') && std::getline(in, name);) {
        manifest[name] = digest;
    }
    return manifest;
}

void writeManifest(const fs::path& file, const Manifest& manifest) {
    std::string text;
    for (const auto& [name, digest] : manifest)
        text += fmt::format("{}\t{}\n", digest, name);
    writeFile(file, text);
}

} // namespace

OutputFolder::OutputFolder(fs::path root, fs::path manifest)
    : root_(std::move(root)), manifest_(std::move(manifest)) {}

void OutputFolder::publish(const fs::path& name, const fs::path& cacheEntry) {
    // A cache entry is named after the digest of its ingredients, so its stem tells whether it
    // changed without reading it.
    add(name, {.digest = cacheEntry.stem(), .cacheEntry = cacheEntry});
}

void OutputFolder::write(const fs::path& name, std::string_view content) {
    add(name, {.digest = Digest().add(content).hex(), .content = std::string(content)});
}

void OutputFolder::add(const fs::path& name, Output output) {
    const std::scoped_lock lock(mutex_);
    // Normalised, so that "a/../b.png" and "b.png" count as the same output.
    if (!outputs_.emplace(name.lexically_normal(), std::move(output)).second) {
        throw BakeError("two sources both make {}", name.string());
    }
}

void OutputFolder::commit() const {
    const Manifest before = readManifest(manifest_);
    // Outdated files go first: if the bake is cut short, no file sits under another's digest.
    for (const auto& [name, digest] : before) {
        const auto output = outputs_.find(name);
        if (output == outputs_.end() || output->second.digest != digest) fs::remove(root_ / name);
    }
    Manifest manifest;
    for (const auto& [name, output] : outputs_)
        manifest[name] = output.digest;
    writeManifest(manifest_, manifest);

    for (const auto& [name, output] : outputs_) {
        // A listed file that survived the removal above still has the right digest. One that is
        // missing, as after a bake cut short, is written again.
        if (before.contains(name) && fs::exists(root_ / name)) continue;
        writeFile(root_ / name, output.cacheEntry.empty() ? output.content : readFile(output.cacheEntry));
    }
}

std::vector<fs::path> OutputFolder::files() const {
    std::vector<fs::path> files;
    for (const std::string& name : names())
        files.push_back(root_ / name);
    return files;
}

std::vector<std::string> OutputFolder::names() const {
    std::vector<std::string> names;
    for (const auto& [name, output] : outputs_)
        names.push_back(name);
    return names;
}

} // namespace quimbo::bake
