// Music loops from ABC tunes and levelled effects from sox recipes.
#include "Sound.h"

#include <algorithm>
#include <cmath>
#include <regex>
#include <sstream>

#include "Midi.h"
#include "Process.h"

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr int kRate = 44100;
constexpr double kPeakCeiling = -1.0;  // dBFS, effects never go above it
constexpr double kMusicPeak = -3.0;    // dBFS
// A loop's end is faded into what came before its start in the long render, so that
// it joins its start exactly: the synthesizer starts notes on a grid of its own and
// its chorus drifts, so two passes of a tune never come out sample for sample alike.
constexpr long kSeamSamples = kRate * 3 / 100;

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

std::vector<std::string> concat(std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Fails when the sound reaches full scale anywhere: a render or a decoded file that
// has been cut off there. The type is given where the file's name does not tell it.
std::string refuseFullScale(const fs::path& file, const std::string& what, const std::string& type = "") {
    std::vector<std::string> args = {"sox"};
    if (!type.empty()) args.insert(args.end(), {"-t", type});
    args.insert(args.end(), {file.string(), "-n", "stats"});
    std::string text;
    if (auto e = run(args, &text); !e.empty()) return e;
    static const std::regex pk(R"(Pk lev dB\s+(-?[0-9.]+|-inf))");
    std::smatch m;
    if (std::regex_search(text, m, pk) && m[1] != "-inf" && std::stod(m[1]) > -0.005)
        return what + " clips: it reaches full scale";
    return "";
}

// Writes the finished sound under its own name: .wav as it is, .mp3 through lame, whose
// header tells decoders the encoder's delay and padding, so loops stay seamless and
// effects start at once. A file that decodes to full scale anywhere is not kept.
std::string encode(const fs::path& wav, const fs::path& out) {
    fs::path part = out.string() + ".part";
    std::string why;
    if (out.extension() == ".mp3") {
        why = run({"lame", "--quiet", "--noreplaygain", "-b", "128", wav.string(), part.string()});
    } else {
        std::error_code ec;
        fs::copy_file(wav, part, fs::copy_options::overwrite_existing, ec);
        if (ec) why = ec.message();
    }
    if (why.empty()) why = refuseFullScale(part, "the finished file", out.extension().string().substr(1));
    if (why.empty()) return moveIntoPlace(part, out);
    std::error_code ignored;
    fs::remove(part, ignored);
    return why;
}

// Runs a sox chain. A step that pushes samples past full scale fails the sound: the
// levelling after it would only hide the damage.
std::string sox(std::vector<std::string> args, const std::string& what) {
    args.insert(args.begin(), {"sox", "-R"});
    std::string output;
    if (auto e = run(args, &output); !e.empty()) return e;
    static const std::regex clipped(R"((\w+): [^\n]*clipped ([0-9]+) samples)");
    std::smatch m;
    if (std::regex_search(output, m, clipped))
        return what + " clips " + m[2].str() + " samples (in sox's " + m[1].str() +
               "); lower it before that step";
    return "";
}

std::string tuneToWav(const std::string& abc, const fs::path& base, const SoundKit& kit, fs::path* wav,
                      double* seconds = nullptr, bool render = true) {
    fs::path abcFile = base.string() + ".abc", mid = base.string() + ".mid";
    *wav = base.string() + ".wav";
    if (!writeFileAtomic(abcFile, abc)) return "cannot write " + abcFile.string();
    std::string log;
    if (auto e = run({"abc2midi", abcFile.string(), "-o", mid.string()}, &log); !e.empty()) return e;
    std::string bytes = readFile(mid);
    if (bytes.empty()) return "abc2midi made nothing:\n" + log;
    if (seconds) *seconds = midiDuration(bytes);
    if (!render) return "";
    if (auto e = run({"fluidsynth", "-ni", "-q", "-g", "0.5", "-r", std::to_string(kRate), "-F",
                      wav->string(), kit.soundfont, mid.string()});
        !e.empty())
        return e;
    return refuseFullScale(*wav, "the tune's render");
}

bool measure(const fs::path& wav, double* peak, double* rms, std::string* error) {
    std::string text;
    *error = run({"sox", wav.string(), "-n", "stats"}, &text);
    if (!error->empty()) return false;
    static const std::regex pk(R"(Pk lev dB\s+(-?[0-9.]+|-inf))"), rm(R"(RMS lev dB\s+(-?[0-9.]+|-inf))");
    std::smatch m1, m2;
    if (!std::regex_search(text, m1, pk) || !std::regex_search(text, m2, rm) || m1[1] == "-inf") {
        *error = wav.string() + " is silent";
        return false;
    }
    *peak = std::stod(m1[1]);
    *rms = std::stod(m2[1]);
    return true;
}

}  // namespace

std::vector<Effect> parseEffects(const std::string& text, std::string* error) {
    std::vector<Effect> effects;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        auto hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        auto w = words(line);
        if (w.empty()) continue;
        auto fail = [&](const std::string& why) {
            *error = "effects line " + std::to_string(number) + ": " + why;
            return std::vector<Effect>{};
        };
        bool indented = line[0] == ' ' || line[0] == '\t';
        if (!indented) {
            if (w[0] != "effect" || w.size() < 3 || w.size() > 4)
                return fail("want: effect NAME seq|mix [RMS]");
            Effect e;
            e.file = w[1];
            if (w[2] == "mix")
                e.join = Join::Mix;
            else if (w[2] != "seq")
                return fail("join is seq or mix");
            if (w.size() == 4) e.rms = std::stod(w[3]);
            effects.push_back(e);
        } else {
            if (effects.empty()) return fail("a part before any effect");
            auto& e = effects.back();
            if (w[0] == "post") {
                e.post = line.substr(line.find("post") + 4);
            } else {
                if (w[0] == "tune") {
                    if (w.size() < 2) return fail("tune needs a file");
                    e.tunes.push_back(w[1]);
                }
                e.parts.push_back(line);
            }
        }
        effects.back().recipe += line + "\n";
    }
    for (const auto& e : effects)
        if (e.parts.empty()) *error = e.file + " has no parts";
    return effects;
}

std::string renderMusic(const std::string& abc, const fs::path& out, const SoundKit& kit) {
    // The header runs to the key line; the body after it is the tune that repeats.
    static const std::regex keyLine(R"((^|\n)K:[^\n]*\n)");
    std::smatch m;
    if (!std::regex_search(abc, m, keyLine)) return "the tune has no K: line";
    size_t bodyAt = m.position(0) + m.length(0);
    std::string header = abc.substr(0, bodyAt), body = abc.substr(bodyAt);
    while (!body.empty() && (body.back() == '\n' || body.back() == ' ')) body.pop_back();
    body += "\n";

    // One pass lasts half the difference between three passes and one: whatever follows the
    // last note (a rest, a dying chord) cancels out.
    fs::path single, triple;
    double once = 0, thrice = 0;
    if (auto e = tuneToWav(abc, kit.tmp / "one", kit, &single, &once, false); !e.empty()) return e;
    if (auto e = tuneToWav(header + body + body + body, kit.tmp / "three", kit, &triple, &thrice); !e.empty())
        return e;
    double pass = (thrice - once) / 2;
    if (once <= 0 || pass <= 0) return "cannot read the tune's length";
    long samples = std::lround(pass * kRate);
    if (samples <= 2 * kSeamSamples) return "the tune is too short to loop";
    auto at = [](long n) { return std::to_string(n) + "s"; };
    // The middle pass but its last moment, that moment fading out, and the moment before
    // the middle pass fading in over it.
    fs::path middle = kit.tmp / "middle.wav", fadeOut = kit.tmp / "out.wav", fadeIn = kit.tmp / "in.wav",
             seam = kit.tmp / "seam.wav", loop = kit.tmp / "loop.wav";
    for (auto& [file, chain] : std::vector<std::pair<fs::path, std::vector<std::string>>>{
             {middle, {"trim", at(samples), at(samples - kSeamSamples)}},
             {fadeOut,
              {"trim", at(2 * samples - kSeamSamples), at(kSeamSamples), "fade", "t", "0", at(kSeamSamples),
               at(kSeamSamples)}},
             {fadeIn,
              {"trim", at(samples - kSeamSamples), at(kSeamSamples), "fade", "t", at(kSeamSamples)}}}) {
        std::vector<std::string> args = {triple.string(), file.string()};
        args.insert(args.end(), chain.begin(), chain.end());
        if (auto e = sox(args, "the loop"); !e.empty()) return e;
    }
    if (auto e = sox({"-m", "-v", "1", fadeOut.string(), "-v", "1", fadeIn.string(), seam.string()},
                     "the loop's seam");
        !e.empty())
        return e;
    if (auto e = sox({middle.string(), seam.string(), "-r", std::to_string(kRate), "-b", "16", loop.string(),
                      "gain", "-n", std::to_string(kMusicPeak)},
                     "the loop");
        !e.empty())
        return e;
    return encode(loop, out);
}

std::string renderEffect(const Effect& effect, const fs::path& soundDir, const fs::path& out,
                         const SoundKit& kit) {
    std::vector<std::string> partFiles;
    for (size_t i = 0; i < effect.parts.size(); ++i) {
        auto w = words(effect.parts[i]);
        fs::path part = kit.tmp / ("part" + std::to_string(i) + ".wav");
        std::vector<std::string> chain;
        if (w[0] == "tune") {
            fs::path wav;
            if (auto e =
                    tuneToWav(readFile(soundDir / w[1]), kit.tmp / ("tune" + std::to_string(i)), kit, &wav);
                !e.empty())
                return e;
            // A tune starts at its first note and ends when its last one dies away.
            chain = {wav.string(), "-r",      std::to_string(kRate),
                     "-c",         "1",       part.string(),
                     "silence",    "1",       "0.001",
                     "-50d",       "reverse", "silence",
                     "1",          "0.01",    "-60d",
                     "reverse"};
            chain = concat(chain, std::vector<std::string>(w.begin() + 2, w.end()));
        } else {
            chain = concat({"-n", "-r", std::to_string(kRate), "-c", "1", "-b", "16", part.string()}, w);
        }
        std::string line = effect.parts[i].substr(effect.parts[i].find_first_not_of(" \t"));
        if (auto e = sox(chain, "part " + std::to_string(i + 1) + " (" + line + ")"); !e.empty()) return e;
        partFiles.push_back(part.string());
    }
    fs::path joined = kit.tmp / "joined.wav";
    std::vector<std::string> join;
    if (effect.join == Join::Mix && partFiles.size() > 1) join.push_back("-m");
    join = concat(join, partFiles);
    join.push_back(joined.string());
    join = concat(join, words(effect.post));
    // Effects start at once: cut what is below hearing before the first sound.
    join = concat(join, {"silence", "1", "0.0005", "-50d"});
    if (auto e = sox(join, effect.post.empty() ? "the joined parts"
                                               : "the post chain (" + effect.post.substr(1) + ")");
        !e.empty())
        return e;

    double peak = 0, rms = 0;
    std::string error;
    if (!measure(joined, &peak, &rms, &error)) return error;
    double gain = std::min(effect.rms - rms, kPeakCeiling - peak);
    fs::path levelled = kit.tmp / "levelled.wav";
    if (auto e = sox({joined.string(), "-b", "16", levelled.string(), "gain", std::to_string(gain)},
                     "the levelling");
        !e.empty())
        return e;
    return encode(levelled, out);
}

}  // namespace bake
