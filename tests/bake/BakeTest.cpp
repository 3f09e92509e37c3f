// The baker's parsing (sheets into pictures, effect recipes, the length of a tune),
// its refusal of a sound that clips, a bake on a disk that fills up, and names
// that more than one picture takes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Midi.h"
#include "Process.h"
#include "Sheet.h"
#include "Sound.h"
#include "common/RoomFor.h"

using namespace bake;

TEST(Sheet, SplitsPicturesAndExpandsFamiliesWithSharedParts) {
    // One single picture and a family of three inside a group, so four pictures are expected, in
    // document order.
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
      <style>.a { fill: red }</style><defs><circle id="dot" r="4"/></defs>
      <svg data-file="one.png" x="5" y="5" width="40" height="20" color="#123"><use href="#dot"/></svg>
      <g><svg data-files="d0.png d1.png Yoyex/2.png" data-vary-t="0|1|two" data-vary-c="red|green|blue"
           width="10" height="12"><text fill="{c}">{t}</text></svg></g>
    </svg>)";
    std::string error;
    // The second argument is markup shared between sheets, which must end up in the picture's own
    // document.
    auto pictures = splitSheet(sheet, "<defs><g id=\"shared\"/></defs>", &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(pictures.size(), 4u);
    EXPECT_EQ(pictures[0].file, "one.png");
    EXPECT_EQ(pictures[0].width, 40);
    EXPECT_EQ(pictures[0].height, 20);
    const auto& doc = pictures[0].document;
    // The viewBox comes from the picture's width and height. Its colour is kept, while the sheet's
    // own attributes, the file name and the position, must be gone.
    EXPECT_NE(doc.find("viewBox=\"0 0 40 20\""), std::string::npos);
    EXPECT_NE(doc.find("color=\"#123\""), std::string::npos);
    EXPECT_EQ(doc.find("data-file"), std::string::npos);
    // The space before x keeps longer attribute names that end in x from matching.
    EXPECT_EQ(doc.find(" x=\"5\""), std::string::npos);
    // shared parts first, then the sheet's own, then the drawing
    EXPECT_LT(doc.find("id=\"shared\""), doc.find("id=\"dot\""));
    EXPECT_LT(doc.find(".a {"), doc.find("<use"));

    // Index 3 is the family's third file, so it takes the third value of both lists, "two" and
    // "blue"; index 1 takes the first ones, "0" and "red".
    EXPECT_EQ(pictures[3].file, "Yoyex/2.png");
    EXPECT_NE(pictures[3].document.find("<text fill=\"blue\">two</text>"), std::string::npos);
    EXPECT_NE(pictures[1].document.find("<text fill=\"red\">0</text>"), std::string::npos);
    // An empty answer means that each reference resolves: the circle "dot" has to travel with the
    // picture that uses it.
    EXPECT_EQ(missingReference(pictures[0].document), "");
}

TEST(Sheet, PacksFramesInRowsAndListsThem) {
    const std::string sheet = R"(<svg xmlns="http://www.w3.org/2000/svg">
      <svg data-file="ui/draw.png" width="64" height="40">
        <svg data-frame="a.png" width="30" height="10"><rect width="30" height="10"/></svg>
        <svg data-frame="b.png" width="20" height="16"/>
        <svg data-frame="c.png" width="40" height="8"/>
      </svg>
      <svg data-file="full.png" width="20" height="20"><svg data-frame="big.png" width="20" height="4"/></svg>
    </svg>)";
    std::string error;
    auto pictures = splitSheet(sheet, "", &error);
    // The frame is as wide as its sheet, 20, which leaves nothing for the margin of 2 that the
    // positions below show.
    EXPECT_EQ(error, "big.png: the frames do not fit on the sheet");
    // Cuts the sheet off before the picture that fails and closes the root again, so the first
    // picture is tested unchanged.
    std::string fits = sheet.substr(0, sheet.find("<svg data-file=\"full.png\"")) + "</svg>";
    // Emptied so that the next check sees the message of the second call alone.
    error.clear();
    pictures = splitSheet(fits, "", &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(pictures.size(), 1u);
    const auto& f = pictures[0].frames;
    // With gaps of 2, a covers 2 to 32 across and b 34 to 54. The 40 wide c would start at 56 and
    // end at 96, past the width of 64, so it moves down to 2 + 16 + 2 = 20.
    ASSERT_EQ(f.size(), 3u);
    // a and b share the first row; c starts the next one under the taller of them
    EXPECT_EQ(std::vector<int>({f[0].x, f[0].y, f[1].x, f[1].y, f[2].x, f[2].y}),
              std::vector<int>({2, 2, 34, 2, 2, 20}));
    // The place found is also written into the drawing, so that picture and frame list agree.
    EXPECT_NE(pictures[0].document.find("data-frame=\"b.png\" width=\"20\" height=\"16\" x=\"34\" y=\"2\""),
              std::string::npos);
    std::string list = frameList(pictures[0]);
    EXPECT_NE(list.find("<key>c.png</key><dict><key>frame</key><string>{{2,20},{40,8}}</string>"),
              std::string::npos);
    // The list names its picture without the folder: "ui/draw.png" becomes "draw.png".
    EXPECT_NE(list.find("<string>draw.png</string>"), std::string::npos);
}

TEST(Sheet, RejectsBadPictures) {
    struct Case {
        const char* sheet;
        const char* error;
    } cases[] = {
        {R"(<svg><svg data-file="a.png" width="0" height="5"/></svg>)",
         "a.png: needs a whole width and height"},
        {R"(<svg><svg data-files="a.png b.png" data-vary-k="1|2|3" width="5" height="5"/></svg>)",
         "a.png: data-vary-k has 3 values for 2 files"},
        {R"(<svg><g>)", "not XML"},
    };
    for (const auto& c : cases) {
        std::string error;
        splitSheet(c.sheet, "", &error);
        // rfind from position 0 can match only at the start, so this asks whether the message
        // begins with the expected text. More may follow, such as the details after "not XML".
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.sheet << " gave " << error;
    }
    // Both href and url() count as references; "a" is defined here, so "glow" is the one reported.
    // The raw string needs its own delimiter because the text contains a bracket followed by a
    // quote.
    EXPECT_EQ(missingReference(R"re(<g id="a"/><use href="#a"/><rect fill="url(#glow)"/>)re"), "glow");
    EXPECT_EQ(missingReference(R"(<use href="#nobody"/>)"), "nobody");
}

TEST(Effects, ParsesRecipesAndReportsMistakes) {
    std::string error;
    auto effects = parseEffects(
        "# comment\n"
        "effect pop.wav mix -20\n"
        "  synth 0.1 sine 440   # note\n"
        "  tune jingles/a.abc gain -3\n"
        "  post reverb 10\n"
        "effect beep.mp3 seq\n"
        "\tsynth 0.2 square 880\n",
        &error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(effects.size(), 2u);
    EXPECT_EQ(effects[0].file, "pop.wav");
    EXPECT_EQ(effects[0].join, Join::Mix);
    EXPECT_EQ(effects[0].rms, -20);
    // The synth line and the tune are both parts; the tune's path is listed in tunes as well.
    EXPECT_EQ(effects[0].parts.size(), 2u);
    EXPECT_EQ(effects[0].tunes, std::vector<std::string>{"jingles/a.abc"});
    // The post text keeps its leading space and loses the word "post".
    EXPECT_EQ(effects[0].post, " reverb 10");
    EXPECT_EQ(effects[1].join, Join::Sequence);
    // The level used when the effect line gives none.
    EXPECT_EQ(effects[1].rms, -16);

    // In turn: a part before any effect, a join word that is not known, and an effect without
    // parts.
    for (const char* bad :
         {"  synth 1 sine 440\n", "effect x.wav both\n  synth 1 sine 9\n", "effect x.wav seq\n"}) {
        error.clear();
        parseEffects(bad, &error);
        EXPECT_NE(error, "") << bad;
    }
}

TEST(Effects, RefusesASoundThatClipsAtAnyStep) {
    namespace fs = std::filesystem;
    // The process id keeps test runs at the same time out of each other's folder.
    fs::path dir = fs::temp_directory_path() / ("bake-clip-" + std::to_string(getpid()));
    fs::create_directories(dir);
    // Noise leaves synth at full scale, so a filter after it overshoots; the levelling at
    // the end would bring the peak down again and hide that.
    struct Case {
        // parts and post are written as parseEffects leaves them. refusal is text that the error
        // must contain; empty means that the sound must be rendered. The noise at half volume
        // passes the same filter that makes full-scale noise clip, and in the last case the parts
        // pass alone but the gain on their joined sound does not.
        std::vector<std::string> parts;
        std::string post, refusal;
    } cases[] = {
        {{"  synth 0.2 sine 440 fade q 0.01 0.2 0.1"}, "", ""},
        {{"  synth 0.2 whitenoise vol 0.5 highpass 3000"}, "", ""},
        {{"  synth 0.1 sine 440", "  synth 0.2 whitenoise highpass 3000"},
         "",
         "part 2 (synth 0.2 whitenoise"},
        {{"  synth 0.2 sine 440 vol 3"}, "", "part 1 (synth 0.2 sine 440 vol 3) clips"},
        {{"  synth 0.2 sine 440", "  synth 0.2 sine 660"}, " gain 6", "the post chain (gain 6) clips"},
    };
    for (const auto& c : cases) {
        Effect effect;
        effect.file = "pop.wav";
        effect.parts = c.parts;
        effect.post = c.post;
        fs::path out = dir / effect.file;
        // The cases share one output name, so an earlier sound must not pass for the result of
        // this one.
        fs::remove(out);
        // None of the cases has a tune, so no soundfont is needed.
        std::string error = renderEffect(effect, dir, out, {.soundfont = "", .tmp = dir});
        if (c.refusal.empty()) {
            EXPECT_EQ(error, "") << c.parts.back();
            EXPECT_TRUE(fs::exists(out)) << c.parts.back();
        } else {
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            // A refusal must not leave a sound behind that a later step could pick up.
            EXPECT_FALSE(fs::exists(out)) << c.parts.back();
        }
    }
    fs::remove_all(dir);
}

namespace {

// Writes a number as MIDI does: seven bits to a byte, highest group first, with the top bit set on
// all bytes but the last. 480 is 3 * 128 + 96 and becomes 0x83 0x60; 0 is a single zero byte.
std::string varLen(uint32_t v) {
    std::string out(1, char(v & 0x7f));
    while (v >>= 7) out.insert(out.begin(), char(0x80 | (v & 0x7f)));
    return out;
}

// A track chunk is its tag, the length of the events as four bytes with the highest first, then
// the events.
std::string track(const std::string& events) {
    uint32_t n = events.size();
    return std::string("MTrk") + char(n >> 24) + char(n >> 16) + char(n >> 8) + char(n) + events;
}

}  // namespace

TEST(Midi, LengthFollowsTempoChangesAndRunningStatus) {
    // 480 ticks a quarter; a tempo track that halves the speed after one beat, and a note track
    // using running status whose last note ends at tick 1440.
    std::string header = std::string("MThd\0\0\0\6\0\1\0\2\x01\xe0", 14);
    // The last event is built with an explicit length because it ends in a zero byte, at which a
    // plain literal would stop.
    std::string tempo = varLen(0) + "\xff\x51\x03\x07\xa1\x20" +    // 500000 us
                        varLen(480) + "\xff\x51\x03\x0f\x42\x40" +  // 1000000 us
                        varLen(0) + std::string("\xff\x2f\x00", 3);
    // The first note's end has no status byte of its own: it reuses 0x90, and velocity 0 turns the
    // note off. The end marker comes 2000 ticks after the last note and must not lengthen the
    // tune.
    std::string notes = varLen(0) + "\x90\x3c\x40" + varLen(480) + "\x3c" +
                        std::string(1, '\0') +                                   // on, off (vel 0)
                        varLen(0) + "\x3e\x40" + varLen(960) + "\x80\x3e\x40" +  // on, off
                        varLen(2000) + std::string("\xff\x2f\x00", 3);
    // The tempo of one track governs the notes of the other: 480 ticks at half a second a quarter
    // make 0.5 s, and the 960 ticks up to 1440 at one second a quarter make 2.0 s.
    EXPECT_DOUBLE_EQ(midiDuration(header + track(tempo) + track(notes)), 0.5 + 2.0);
    // A negative length stands for data that cannot be read. This one has no MIDI header; the next
    // has a wrong tag where a track should begin.
    EXPECT_LT(midiDuration("RIFF...."), 0);
    EXPECT_LT(midiDuration(header + std::string("MTrX\0\0\0\0", 8)), 0);
    EXPECT_LT(midiDuration(header + track(tempo)), 0);                               // a track missing
    EXPECT_LT(midiDuration(header + track(tempo) + track(notes).substr(0, 20)), 0);  // cut short
}

TEST(Bake, ABakeWhoseListCannotBeWrittenFailsNamingItAndKeepsTheOldList) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("bake-full-" + std::to_string(getpid()));
    // A folder left by an earlier process with the same id would upset the comparison of list and
    // state.
    fs::remove_all(dir);
    fs::create_directories(dir / "source");
    std::ofstream(dir / "a.txt") << "a";
    std::ofstream(dir / "b.txt") << "b";
    // True when the baker succeeds, as run returns an empty string then; what the baker printed
    // goes to output.
    auto bake = [&](std::vector<std::string> copies, std::string* output) {
        // The baker is started with the file-size signal at its default, as a
        // shell starts it, not ignored as the room leaves it for this process.
        std::vector<std::string> argv = {"env",
                                         "--default-signal=XFSZ",
                                         NURSERY_BAKE,
                                         "--source",
                                         (dir / "source").string(),
                                         "--out",
                                         (dir / "out").string(),
                                         "--state",
                                         (dir / "state.json").string(),
                                         "--soundfont",
                                         "none"};
        // A copy is given as the name in the output folder, an equals sign and the source path.
        for (const std::string& c : copies) argv.insert(argv.end(), {"--copy", c + "=" + (dir / c).string()});
        return run(argv, output).empty();
    };
    std::string said;
    // A full bake with enough space comes first: it makes the list and state that the failing one
    // must leave alone.
    ASSERT_TRUE(bake({"a.txt", "b.txt"}, &said)) << said;
    const std::string list = readFile(dir / "out" / "assets.json"), state = readFile(dir / "state.json");
    ASSERT_NE(list.find("b.txt"), std::string::npos);

    // One file fewer: the list and the state change, and neither fits.
    {
        // The limit lasts until the block closes, so the reads and the bake after it run without
        // it.
        testroom::Room room(16);
        EXPECT_FALSE(bake({"a.txt"}, &said));
    }
    EXPECT_NE(said.find("cannot write " + (dir / "out" / "assets.json").string()), std::string::npos) << said;
    // Failing on the list must not hide the failure on the state; one run reports both.
    EXPECT_NE(said.find("cannot write " + (dir / "state.json").string()), std::string::npos) << said;
    EXPECT_EQ(readFile(dir / "out" / "assets.json"), list);
    EXPECT_EQ(readFile(dir / "state.json"), state);
    // Half-written .part files may remain neither beside the state nor in the output folder.
    for (const fs::path& folder : {dir, dir / "out"})
        for (const auto& e : fs::directory_iterator(folder))
            EXPECT_NE(e.path().extension(), ".part") << e.path();

    // The same request succeeds once there is space, which shows that the failed run did not
    // record its work as done.
    EXPECT_TRUE(bake({"a.txt"}, &said)) << said;
    EXPECT_EQ(readFile(dir / "out" / "assets.json").find("b.txt"), std::string::npos);
    fs::remove_all(dir);
}

// A name that two sheets (or one sheet twice) make stops the bake, and one run
// names every such name, each with the sheets that make it.
TEST(Bake, EveryNameMadeMoreThanOnceIsNamedInOneRun) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("bake-twice-" + std::to_string(getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir / "source" / "art");
    // Writes a sheet with one small picture for each name. The stream closes when the lambda
    // returns, so the file is complete before the baker starts.
    auto sheet = [&](const std::string& name, std::vector<std::string> files) {
        std::ofstream out(dir / "source" / "art" / name);
        out << R"(<svg xmlns="http://www.w3.org/2000/svg">)";
        for (auto& f : files)
            out << "<svg data-file=\"" << f << R"(" width="4" height="4"><rect width="4" height="4"/></svg>)";
        out << "</svg>";
    };
    // x.png is made by all three sheets, y.png by two, w.png twice by the same sheet, and
    // alone.png once, which must go unreported.
    sheet("a.svg", {"x.png", "y.png", "alone.png"});
    sheet("b.svg", {"x.png", "y.png"});
    sheet("c.svg", {"x.png", "w.png", "w.png"});
    std::string said;
    // run gives a non-empty string when the program fails, and here it has to.
    EXPECT_NE(run({NURSERY_BAKE, "--source", (dir / "source").string(), "--out", (dir / "out").string(),
                   "--state", (dir / "state.json").string(), "--soundfont", "none"},
                  &said),
              "");
    // The line break in the expected text proves that the list of sheets ends there.
    EXPECT_NE(said.find("x.png is made 3 times, by art/a.svg, art/b.svg and art/c.svg\n"), std::string::npos)
        << said;
    EXPECT_NE(said.find("y.png is made twice, by art/a.svg and art/b.svg\n"), std::string::npos) << said;
    // A sheet is named once for each time it makes the picture, so here it appears twice.
    EXPECT_NE(said.find("w.png is made twice, by art/c.svg and art/c.svg\n"), std::string::npos) << said;
    EXPECT_EQ(said.find("alone.png"), std::string::npos) << said;
    // The bake has to stop before it writes a list.
    EXPECT_FALSE(fs::exists(dir / "out" / "assets.json"));
    fs::remove_all(dir);
}
