/*
 * Makes a sound from a list of steps that run sox, some after playing a tune through abc2midi and
 * fluidsynth. The constructor expands and parses the whole recipe and gathers its digest, so a
 * malformed step shows before a tool runs. cook then runs the steps in order in one folder, where
 * they pass audio on through files. The last of these must be sound.wav, which cook encodes as the
 * result.
 */
#include "bake/Recipe.h"

#include "bake/BakeError.h"
#include "bake/Process.h"
#include "bake/Template.h"

#include <sstream>

namespace quimbo::bake {
namespace {

using Arguments = std::vector<std::string>;

// Samples per second, for synthesised tones, played tunes and the finished file alike.
constexpr const char* RATE = "44100";

std::string expand(const fs::path& file) {
    return expandTemplate(file, {}, [](const std::string&) -> std::string {
        throw BakeError("a sound cannot show a picture");
    });
}

Arguments joined(Arguments front, std::span<const std::string> rest) {
    front.insert(front.end(), rest.begin(), rest.end());
    return front;
}

/// The sound tools report a bar of the wrong length or clipped samples and still end with success.
void runStrictly(const Arguments& words, const fs::path& folder, std::initializer_list<const char*> alarms) {
    // run throws by itself when a tool fails. The search that follows tells upper from lower case,
    // so each alarm has to be spelt as its tool prints it.
    const std::string printed = run({.words = words, .folder = folder});
    for (const char* alarm : alarms) {
        if (printed.find(alarm) != std::string::npos) throw BakeError("{}: {}", words.front(), printed);
    }
}

void sox(const Arguments& arguments, const fs::path& folder) {
    // -R seeds the noise, so that every bake gives the same samples.
    runStrictly(joined({"sox", "-R"}, arguments), folder, {"clipped"});
}

// Leaves the tune in played.wav, which the sox arguments of a tune step read first. The file names
// are fixed, so the next tune in the folder overwrites them.
void play(const std::string& tune, const fs::path& soundFont, const fs::path& folder) {
    if (!fs::exists(soundFont)) throw BakeError("there is no sound font {}", soundFont.string());
    writeFile(folder / "tune.abc", tune);
    runStrictly({"abc2midi", "tune.abc", "-o", "tune.mid"}, folder, {"Error", "Warning"});
    // Unpacking only the instruments that play saves seconds on every tune.
    runStrictly({"fluidsynth", "-niq", "-f", "/dev/null", "-o", "synth.dynamic-sample-loading=1",
                 "--reverb=0", "--chorus=0", "--gain=0.3", "-r", RATE, "-O", "float", "-F", "played.wav",
                 soundFont, "tune.mid"},
                folder, {"error", "not found"});
}

} // namespace

Recipe::Recipe(const fs::path& file) {
    std::istringstream lines(expand(file));
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t\r");
        // Comments are dropped only after the expansion, so a placeholder in one still needs a
        // value.
        if (start == std::string::npos || line[start] == '#') continue;
        steps_.push_back(blaming(line, [&] { return parseStep(line, file.parent_path()); }));
        // The line only names the tune's file. Adding its text makes an edited tune change the
        // digest too.
        ingredients_.add(line).add(steps_.back().tune);
    }
}

Recipe::Step Recipe::parseStep(const std::string& line, const fs::path& folder) {
    const Arguments all = splitWords(line);
    const std::span<const std::string> words = all;
    // Every kind of step reads up to words[2] or cuts the list behind it, so fewer than three
    // words fit none.
    if (words.size() >= 3) {
        if (words[0] == "sox") return {line, "", joined({}, words.subspan(1))};
        if (words[0] == "synth") {
            // 'synth a.wav 2 sine 440' becomes '-r 44100 -c 1 -n a.wav synth 2 sine 440': mono,
            // with no input file.
            return {line, "", joined({"-r", RATE, "-c", "1", "-n", words[1], "synth"}, words.subspan(2))};
        }
        if (words[0] == "tune") {
            // 'tune a.wav song.abc gain -3' expands song.abc from the recipe's folder and becomes
            // 'played.wav a.wav gain -3'.
            return {line, expand(folder / words[2]), joined({"played.wav", words[1]}, words.subspan(3))};
        }
    }
    throw BakeError("a step is 'tune OUT FILE ...', 'synth OUT ...' or 'sox ...'");
}

void Recipe::cook(const fs::path& result, const fs::path& soundFont) const {
    // sox runs in this folder and is also given result itself, so result should be an absolute
    // path.
    const fs::path folder = result.parent_path();
    for (const Step& step : steps_) {
        blaming(step.line, [&] {
            if (!step.tune.empty()) play(step.tune, soundFont, folder);
            sox(step.sox, folder);
        });
    }
    if (result.extension() == ".ogg") {
        sox({"sound.wav", "-r", RATE, "--compression", "5", "--comment", "", result}, folder);
    } else {
        // Sets 16 bits whatever format the steps left in sound.wav, and keeps sox from adding
        // noise as it cuts the samples down.
        sox({"--no-dither", "sound.wav", "-r", RATE, "-e", "signed-integer", "-b", "16", result}, folder);
    }
}

} // namespace quimbo::bake
