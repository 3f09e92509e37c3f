// Music loops from ABC tunes and levelled effects from sox recipes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct SoundKit {
    std::string soundfont;      // General MIDI font for fluidsynth
    std::filesystem::path tmp;  // a scratch folder of this job's own
};

enum class Join { Sequence, Mix };

// One effect of effects.txt: parts made from silence or a tune, joined, post-processed, levelled.
struct Effect {
    std::string file;
    Join join = Join::Sequence;
    double rms = -16;  // target loudness in dBFS
    std::vector<std::string> parts;
    std::string post;
    std::vector<std::string> tunes;  // tunes the parts read, for the digest
    std::string recipe;              // the effect's own lines, for the digest
};

std::vector<Effect> parseEffects(const std::string& text, std::string* error);

// A seamless loop of one pass of the tune: three passes are rendered and the middle one kept,
// so the start of the loop carries the tail of the previous pass.
std::string renderMusic(const std::string& abc, const std::filesystem::path& out, const SoundKit& kit);

std::string renderEffect(const Effect& effect, const std::filesystem::path& soundDir,
                         const std::filesystem::path& out, const SoundKit& kit);

}  // namespace bake
