// nursery-bake: turns the sources under assets/ into the files the game loads.
//
// Every output carries a digest of what it is made from (its drawing or recipe and this
// program itself); an output whose digest has not changed since the last run is left alone.
#include <sys/stat.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <thread>

#include "BakeState.h"
#include "Hash.h"
#include "Process.h"
#include "Render.h"
#include "Sheet.h"
#include "Sound.h"
#include "ThreadPool.h"

namespace fs = std::filesystem;
using namespace bake;

namespace {

// One output still to be made. `make` gets the final path and a scratch folder and returns "" on
// success or the reason it failed. It runs later, perhaps on another thread, so it has to own
// copies of whatever it uses.
struct Job {
    std::string output;  // relative to the asset folder
    std::string digest;
    std::function<std::string(const fs::path& out, const fs::path& tmp)> make;
    std::string from;  // the source that makes it, as a person would look for it
};

// Matches the extension exactly, case included, and gives an empty list for a folder that does not
// exist, so each source folder is optional. The sort matters because directory order is
// unspecified: it fixes the order of the jobs and of the shared parts put before each sheet, which
// would otherwise alter the documents and their digests.
std::vector<fs::path> filesUnder(const fs::path& dir, const std::string& extension, bool recursive) {
    std::vector<fs::path> found;
    if (!fs::is_directory(dir)) return found;
    auto take = [&](const fs::directory_entry& e) {
        if (e.is_regular_file() && e.path().extension() == extension) found.push_back(e.path());
    };
    if (recursive)
        for (auto& e : fs::recursive_directory_iterator(dir)) take(e);
    else
        for (auto& e : fs::directory_iterator(dir)) take(e);
    std::sort(found.begin(), found.end());
    return found;
}

// Stands for a file's content without reading it: 1200 bytes modified at second 5 and nanosecond 7
// give "1200:5.7". Touching a file is therefore enough to have it copied again.
std::string fileStamp(const fs::path& path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return "missing";
    return std::to_string(st.st_size) + ":" + std::to_string(st.st_mtim.tv_sec) + "." +
           std::to_string(st.st_mtim.tv_nsec);
}

// Collects jobs and errors without writing any output. The source, self and soundfont fields must
// be set before the stages are called, since digests and captures take their values then. A stage
// that returns through fail() gives up its remaining work, but the other stages still run and can
// report their own errors.
struct Planner {
    fs::path source;
    std::string self;  // digest of this program
    std::string soundfont;
    std::vector<Job> jobs;
    std::vector<std::string> errors;

    // Every job's digest starts from the program's own, so a rebuilt tool bakes everything again.
    Digest digest() const {
        Digest d;
        d.add(self);
        return d;
    }

    void pictures() {
        fs::path art = source / "art", shared = art / "shared";
        std::vector<std::pair<fs::path, std::string>> sharedParts;
        for (auto& file : filesUnder(shared, ".svg", false)) {
            std::string why;
            // The local vector hides the function of the same name, so the namespace has to be
            // spelled out.
            std::string parts = bake::sharedParts(readFile(file), &why);
            if (!why.empty()) return fail(file.string() + ": " + why);
            sharedParts.emplace_back(file, parts);
        }
        for (auto& file : filesUnder(art, ".svg", true)) {
            std::string prelude, why;
            // The recursive search also finds the shared sheets themselves. Each of those skips
            // its own entry, because splitSheet already adds a sheet's own style and defs and they
            // would otherwise appear twice.
            for (auto& [path, parts] : sharedParts)
                if (path != file) prelude += parts;
            for (auto& picture : splitSheet(readFile(file), prelude, &why)) {
                if (auto id = missingReference(picture.document); !id.empty())
                    return fail(file.filename().string() + ": " + picture.file + " uses #" + id +
                                ", which no sheet defines");
                // Hashing the finished document covers the drawing and the shared parts in it, so
                // an edit to a shared sheet reaches the pictures that carry it.
                std::string key = digest().add(picture.document).hex();
                const std::string from = fs::relative(file, source).string();
                jobs.push_back(
                    {picture.file, key,
                     [picture](const fs::path& out, const fs::path&) { return renderPicture(picture, out); },
                     from});
                if (!picture.frames.empty()) {
                    std::string list = frameList(picture);
                    // Swaps the extension and keeps the folders: "Yoyex/1.png" gives
                    // "Yoyex/1.plist".
                    std::string name = picture.file.substr(0, picture.file.find_last_of('.')) + ".plist";
                    jobs.push_back({name, digest().add(list).hex(),
                                    [list](const fs::path& out, const fs::path&) -> std::string {
                                        return writeFileAtomic(out, list) ? "" : "cannot write";
                                    },
                                    from});
                }
            }
            if (!why.empty()) return fail(file.string() + ": " + why);
        }
    }

    void music() {
        for (auto& file : filesUnder(source / "sound", ".abc", false)) {
            std::string abc = readFile(file), sf = soundfont;
            // The font counts by the path given, so naming another one bakes each tune again.
            jobs.push_back({file.stem().string() + ".mp3", digest().add(abc).add(sf).hex(),
                            [abc, sf](const fs::path& out, const fs::path& tmp) {
                                return renderMusic(abc, out, {sf, tmp});
                            },
                            fs::relative(file, source).string()});
        }
    }

    void effects() {
        fs::path sound = source / "sound", recipes = sound / "effects.txt";
        if (!fs::exists(recipes)) return;
        std::string why;
        auto list = parseEffects(readFile(recipes), &why);
        if (!why.empty()) return fail(why);
        for (auto& effect : list) {
            Digest d = digest();
            // Only the effect's own lines, the font's path and the tunes it reads count, so
            // editing one effect leaves the others alone.
            d.add(effect.recipe).add(soundfont);
            for (auto& tune : effect.tunes) d.add(readFile(sound / tune));
            std::string sf = soundfont;
            jobs.push_back({effect.file, d.hex(),
                            [effect, sound, sf](const fs::path& out, const fs::path& tmp) {
                                return renderEffect(effect, sound, out, {sf, tmp});
                            },
                            "sound/effects.txt"});
        }
    }

    // Copies under a temporary name beside the target and then moves it, so an interrupted copy
    // never stands under the final name. The source path is part of the digest, so taking the same
    // output from elsewhere copies it again.
    void copy(const std::string& output, const fs::path& from) {
        if (!fs::exists(from)) return fail(from.string() + " does not exist");
        jobs.push_back({output, digest().add(from.string()).add(fileStamp(from)).hex(),
                        [from](const fs::path& out, const fs::path&) -> std::string {
                            const fs::path part = out.string() + ".part";
                            std::error_code ec;
                            fs::copy_file(from, part, fs::copy_options::overwrite_existing, ec);
                            if (!ec) return moveIntoPlace(part, out);
                            fs::remove(part, ec);
                            return "cannot copy " + from.string();
                        },
                        from.string()});
    }

    // Particles, text tables and bitmap-font descriptions keep their paths below their own folder.
    void copies(const std::vector<std::string>& extra) {
        for (auto [dir, extension] :
             {std::pair{"particles", ".plist"}, std::pair{"text", ".txt"}, std::pair{"fonts", ".fnt"}})
            for (auto& file : filesUnder(source / dir, extension, true))
                copy(fs::relative(file, source / dir).string(), file);
        for (auto& pair : extra) {
            // Splits at the first '=', so the path may contain more of them: "a=b=c" copies the
            // file "b=c" in as "a".
            auto eq = pair.find('=');
            if (eq == std::string::npos) return fail("--copy wants NAME=PATH, not " + pair);
            copy(pair.substr(0, eq), pair.substr(eq + 1));
        }
    }

    void fail(const std::string& why) { errors.push_back(why); }
};

}  // namespace

int main(int argc, char** argv) {
    // A write past the file-size limit fails as on a full disk, and is said so,
    // rather than killing the process with nothing said.
    std::signal(SIGXFSZ, SIG_IGN);
    CLI::App app{"Bakes the game's pictures, sounds and copies into the asset folder."};
    fs::path source, out, stateFile;
    std::string soundfont;
    std::vector<std::string> copies;
    // hardware_concurrency() may return 0 when the count is unknown.
    unsigned threads = std::max(1u, std::thread::hardware_concurrency());
    app.add_option("--source", source, "the assets/ folder of the sources")->required();
    app.add_option("--out", out, "the asset folder to write")->required();
    app.add_option("--state", stateFile, "where to remember what was baked")->required();
    app.add_option("--soundfont", soundfont, "General MIDI sound font")->required();
    app.add_option("--copy", copies, "NAME=PATH: copy a file in as NAME");
    app.add_option("--jobs", threads, "threads");
    CLI11_PARSE(app, argc, argv);

    Planner plan;
    plan.source = source;
    plan.self = Digest().add(readFile("/proc/self/exe")).hex();
    plan.soundfont = soundfont;
    // Sounds first: they take longest, so they start while the pictures keep the other threads busy.
    plan.music();
    plan.effects();
    plan.pictures();
    plan.copies(copies);
    // Every name that is made more than once, each with what makes it, so that one run names them all.
    std::map<std::string, std::vector<std::string>> makers;
    for (auto& job : plan.jobs) makers[job.output].push_back(job.from);
    std::set<std::string> names;
    for (auto& [output, from] : makers) {
        names.insert(output);
        if (from.size() < 2) continue;
        std::string by = from[0];
        // Joins the makers as a person would write them: three give "a, b and c", two give "a and
        // b".
        for (std::size_t i = 1; i < from.size(); ++i) by += (i + 1 == from.size() ? " and " : ", ") + from[i];
        plan.fail(output + " is made " +
                  (from.size() == 2 ? "twice" : std::to_string(from.size()) + " times") + ", by " + by);
    }
    // Planning errors end the run before the state is opened or any output is written or removed.
    if (!plan.errors.empty()) {
        for (const std::string& why : plan.errors) std::fprintf(stderr, "nursery-bake: %s\n", why.c_str());
        return 1;
    }

    BakeState state(stateFile);
    fs::path scratch = stateFile.parent_path() / "bake-tmp";
    std::vector<std::function<void()>> tasks;
    std::mutex logMutex;
    int failures = 0;
    std::set<std::string> present;  // outputs that are up to date after this run
    for (size_t i = 0; i < plan.jobs.size(); ++i) {
        const Job& job = plan.jobs[i];
        if (state.upToDate(job.output, job.digest, out)) {
            state.record(job.output, job.digest);
            present.insert(job.output);
            continue;
        }
        fs::create_directories((out / job.output).parent_path());
        // The index is captured by value because the loop variable is gone by the time the tasks
        // run. Everything else is captured by reference and outlives them, and plan.jobs must not
        // change from here on.
        tasks.push_back([&, i] {
            const Job& job = plan.jobs[i];
            // A folder per job is required: the sound renderers use fixed names such as "loop.wav"
            // and "joined.wav", which parallel jobs would overwrite.
            fs::path tmp = scratch / std::to_string(i);
            fs::create_directories(tmp);
            std::string why = job.make(out / job.output, tmp);
            fs::remove_all(tmp);
            // Taken only after the slow work, so jobs still run side by side. It guards the state,
            // the set of present outputs, the failure count and the printing.
            std::lock_guard lock(logMutex);
            if (why.empty()) {
                state.record(job.output, job.digest);
                present.insert(job.output);
                std::printf("baked %s\n", job.output.c_str());
            } else {
                ++failures;
                std::fprintf(stderr, "nursery-bake: %s: %s\n", job.output.c_str(), why.c_str());
            }
        });
    }
    // Returns once all threads have joined, so the code below reads the shared results without the
    // lock.
    runParallel(tasks, threads);
    fs::remove_all(scratch);

    // Removes what an earlier run made and no job makes now. A job that failed is still among the
    // names, so its older output is not deleted here.
    for (auto& [output, digest] : state.previous())
        if (!names.count(output)) fs::remove(out / output);
    // Lists only outputs that are up to date, leaving failed ones out. The set is sorted, so the
    // text does not depend on which thread finished first.
    nlohmann::json index = {{"density", 2},
                            {"files", std::vector<std::string>(present.begin(), present.end())}};
    std::string text = index.dump(1) + "\n";
    // With ten jobs, seven unchanged and one of the other three failing, this prints 9 files, 2
    // made, 1 failed.
    std::printf("nursery-bake: %zu files, %zu made, %d failed\n", present.size(), tasks.size() - failures,
                failures);
    // A bake whose list of files or whose state did not reach the disk has failed.
    bool kept = true;
    auto keep = [&](const fs::path& file, bool written) {
        if (written) return;
        std::fprintf(stderr, "nursery-bake: cannot write %s\n", file.c_str());
        kept = false;
    };
    const fs::path list = out / "assets.json";
    // An unchanged list is not rewritten, so its modification time stays as it was.
    keep(list, readFile(list) == text || writeFileAtomic(list, text));
    // Saved even after failures, so that the jobs that did succeed are remembered.
    keep(stateFile, state.save());
    return failures || !kept ? 1 : 0;
}
