/*
 * Computes playing time by scanning a MIDI byte buffer once and then summing the stretches between
 * tempo changes. MidiFileLengthSeconds loads the bytes and hands them to MidiLengthSeconds, where
 * one Reader walks the chunks and a second, bounded to a single track, walks its events. The
 * tracks share one tempo map and one latest tick, so the sum can only start after the last track
 * is read. Damage met on the way surfaces as a runtime_error.
 */
#include "midi_length.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <stdexcept>

namespace cv::bake {
namespace {

// A cursor over borrowed bytes, so the vector must outlive it. `end` is exclusive and pos never
// passes it, which Skip relies on when it subtracts.
struct Reader {
    const std::vector<std::uint8_t>& data;
    std::size_t pos = 0;
    std::size_t end = 0;

    std::uint8_t Byte() {
        if (pos >= end) throw std::runtime_error("the MIDI file ends in the middle of an event");
        return data[pos++];
    }
    std::uint32_t Big(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i) value = value << 8 | Byte();
        return value;
    }
    // Seven bits come from each byte, and a set top bit means another follows: 0x81 0x48 gives 1 *
    // 128 + 72 = 200.
    std::uint32_t Variable() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            std::uint8_t b = Byte();
            value = value << 7 | (b & 0x7f);
            if (!(b & 0x80)) return value;
        }
        throw std::runtime_error("the MIDI file has a number longer than four bytes");
    }
    void Skip(std::uint32_t n) {
        if (n > end - pos) throw std::runtime_error("the MIDI file ends in the middle of an event");
        pos += n;
    }
};

}  // namespace

double MidiLengthSeconds(const std::vector<std::uint8_t>& file) {
    Reader r{file, 0, file.size()};
    if (r.Big(4) != 0x4d546864) throw std::runtime_error("not a MIDI file");
    std::uint32_t headerLength = r.Big(4);
    if (headerLength < 6) throw std::runtime_error("the MIDI header is too short");
    r.Big(2);  // format: every track shares one clock either way
    std::uint32_t tracks = r.Big(2);
    std::uint32_t division = r.Big(2);
    r.Skip(headerLength - 6);
    // A set top bit means the division counts time-code frames, not ticks per beat. Zero would end
    // up as a divisor in the sums below.
    if (division == 0 || (division & 0x8000)) throw std::runtime_error("the MIDI file does not count in beats");

    std::map<std::uint64_t, std::uint32_t> tempos;  // tick -> microseconds per beat
    std::uint64_t lastTick = 0;
    for (std::uint32_t t = 0; t < tracks && r.pos < file.size(); ++t) {
        std::uint32_t chunk = r.Big(4);
        std::uint32_t length = r.Big(4);
        if (length > file.size() - r.pos) throw std::runtime_error("a MIDI track runs past the end of the file");
        std::size_t trackEnd = r.pos + length;
        if (chunk != 0x4d54726b) {
            r.pos = trackEnd;
            continue;
        }
        Reader track{file, r.pos, trackEnd};
        std::uint64_t tick = 0;
        // Starts at zero in each track, so running status cannot carry over from the track before.
        std::uint8_t status = 0;
        while (track.pos < trackEnd) {
            tick += track.Variable();
            std::uint8_t b = track.Byte();
            if (b == 0xff) {
                std::uint8_t type = track.Byte();
                std::uint32_t n = track.Variable();
                if (type == 0x51 && n == 3) {
                    // The map merges the tempo changes of the tracks in tick order; of two on the
                    // same tick, the one read later stays.
                    tempos[tick] = track.Big(3);
                } else {
                    track.Skip(n);
                }
                if (type == 0x2f) break;
            } else if (b == 0xf0 || b == 0xf7) {
                track.Skip(track.Variable());
            } else {
                if (b & 0x80) {
                    status = b;
                } else {
                    if (!status) throw std::runtime_error("a MIDI event has no status");
                    --track.pos;  // running status: this byte is the first data byte
                }
                int kind = status >> 4;
                // Program change (0xc) and channel pressure (0xd) carry one data byte, the other
                // channel messages two.
                track.Skip(kind == 0xc || kind == 0xd ? 1 : 2);
            }
        }
        lastTick = std::max(lastTick, tick);
        r.pos = trackEnd;
    }

    // abc2midi ends its tracks a few ticks after the last bar line; a loop wants the bar line itself, so the length
    // goes to the nearest eighth note.
    std::uint64_t eighth = std::max<std::uint64_t>(1, division / 2);
    // With 480 ticks a beat an eighth is 240, so an end at 1925 becomes (1925 + 120) / 240 * 240 =
    // 1920.
    lastTick = (lastTick + eighth / 2) / eighth * eighth;

    double seconds = 0;
    std::uint64_t at = 0;
    std::uint32_t tempo = 500000;  // 120 beats a minute until told otherwise
    for (auto [tick, value] : tempos) {
        // Stopping here keeps `at` at or below lastTick, so the unsigned subtraction after the
        // loop cannot wrap.
        if (tick >= lastTick) break;
        seconds += static_cast<double>(tick - at) * tempo / 1e6 / division;
        at = tick;
        tempo = value;
    }
    // The last stretch runs at the tempo still in force. At 480 ticks a beat, 960 ticks at 500000
    // and 960 at 250000 make 1.0 + 0.5 = 1.5 seconds.
    seconds += static_cast<double>(lastTick - at) * tempo / 1e6 / division;
    return seconds;
}

double MidiFileLengthSeconds(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error(path + ": cannot read");
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    try {
        return MidiLengthSeconds(bytes);
    } catch (const std::exception& e) {
        throw std::runtime_error(path + ": " + e.what());
    }
}

}  // namespace cv::bake
