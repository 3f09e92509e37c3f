// Reads how long a standard MIDI file plays, to cut music loops at the end of one pass.
#include "Midi.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace bake {
namespace {

// Scans the tracks once, gathering tempo changes and the latest note end in ticks, then adds up
// the seconds of each stretch between tempo changes. Reader supplies the numbers and may run past
// the end of the bytes; midiDuration therefore compares each track's declared end with the real
// size before accepting it.
struct Reader {
    const std::string& b;
    size_t at = 0;
    bool ok() const { return at <= b.size(); }
    // Past the end this yields 0 but still advances, so ok() turns false and the event loop stops.
    uint32_t byte() { return at < b.size() ? uint8_t(b[at++]) : (at++, 0); }
    uint32_t be(int n) {
        uint32_t v = 0;
        while (n--) v = v << 8 | byte();
        return v;
    }
    // Each byte holds seven bits and a high bit that says more follow: 0x81 0x48 gives 1 * 128 +
    // 72 = 200.
    uint32_t varLen() {
        uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            uint32_t c = byte();
            v = v << 7 | (c & 0x7f);
            if (!(c & 0x80)) break;
        }
        return v;
    }
};

}  // namespace

double midiDuration(const std::string& bytes) {
    Reader r{bytes};
    if (bytes.compare(0, 4, "MThd") != 0) return -1;
    r.at = 4;
    uint32_t headerLength = r.be(4);
    size_t headerEnd = r.at + headerLength;
    r.be(2);
    uint32_t tracks = r.be(2);
    uint32_t division = r.be(2);
    // With the high bit set, the division counts in SMPTE frames instead of ticks per quarter
    // note, which the sums below cannot use.
    if (division == 0 || (division & 0x8000)) return -1;
    r.at = headerEnd;

    // Tracks share this map, and a tempo event at tick 0 overwrites the default entry.
    std::map<uint64_t, uint32_t> tempos{{0, 500000}};  // tick -> microseconds per quarter
    uint64_t lastNoteEnd = 0;
    for (uint32_t t = 0; t < tracks; ++t) {
        if (r.at + 8 > bytes.size() || bytes.compare(r.at, 4, "MTrk") != 0) return -1;
        r.at += 4;
        size_t length = r.be(4);
        size_t end = r.at + length;
        uint64_t tick = 0;
        uint32_t status = 0;
        while (r.at < end && r.ok()) {
            tick += r.varLen();
            uint32_t c = r.byte();
            if (c & 0x80)
                status = c;
            else
                --r.at;  // running status
            if (status == 0xff) {
                uint32_t type = r.byte(), length = r.varLen();
                if (type == 0x51 && length == 3) {
                    tempos[tick] = r.be(3);
                } else {
                    r.at += length;
                }
                if (type == 0x2f) break;
            } else if (status == 0xf0 || status == 0xf7) {
                r.at += r.varLen();
            } else {
                uint32_t kind = status & 0xf0;
                uint32_t first = r.byte();
                // Program change and channel pressure carry one data byte; reading two would put
                // every later event out of step.
                uint32_t second = (kind == 0xc0 || kind == 0xd0) ? 0 : r.byte();
                // A note-on with velocity 0 is a note-off.
                if (kind == 0x80 || (kind == 0x90 && second == 0)) lastNoteEnd = std::max(lastNoteEnd, tick);
                (void)first;
            }
        }
        if (end > bytes.size()) return -1;
        r.at = end;
    }
    double seconds = 0;
    uint64_t from = 0;
    uint32_t tempo = 500000;
    // With division 480, a tempo of 1000000 at tick 480 and the last note ending at 960, this loop
    // adds 0.5 s and the return adds 1.0 s, giving 1.5.
    for (auto [tick, value] : tempos) {
        if (tick >= lastNoteEnd) break;
        seconds += double(tick - from) * tempo / division / 1e6;
        from = tick;
        tempo = value;
    }
    return seconds + double(lastNoteEnd - from) * tempo / division / 1e6;
}

}  // namespace bake
