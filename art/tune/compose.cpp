// The background tune, "Still Water": a music box over soft chords, sixteen bars in waltz time.
// The build runs this program to make tune.wav. Whatever rings on past the last bar is added to the
// first, so the loop has no seam.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <vector>

namespace {

constexpr int sampleRate = 44100;
constexpr double beat = 0.8;  // seconds
constexpr int beatsPerBar = 3;

// Pitches are MIDI note numbers; 60 is middle C.
struct Bar {
    int bass;
    std::array<int, 3> chord;
    std::array<int, 6> melody;  // in half beats; 0 lets the note before ring on
};

constexpr std::array<Bar, 16> score{{
    {41, {57, 60, 64}, {72, 0, 0, 76, 79, 0}},
    {40, {55, 60, 64}, {76, 0, 0, 0, 72, 74}},
    {38, {57, 60, 65}, {77, 0, 0, 76, 72, 0}},
    {45, {55, 60, 64}, {69, 0, 0, 0, 0, 0}},
    {46, {57, 62, 65}, {74, 0, 0, 77, 81, 0}},
    {45, {57, 60, 65}, {79, 0, 77, 0, 72, 0}},
    {43, {58, 62, 65}, {74, 0, 0, 70, 69, 70}},
    {36, {55, 60, 65}, {67, 0, 0, 0, 0, 0}},
    {41, {57, 60, 64}, {72, 0, 0, 76, 79, 0}},
    {45, {55, 60, 64}, {84, 0, 0, 0, 81, 79}},
    {46, {57, 62, 65}, {81, 0, 0, 77, 74, 0}},
    {45, {57, 60, 65}, {72, 0, 0, 0, 69, 72}},
    {43, {58, 62, 65}, {74, 0, 77, 0, 82, 0}},
    {36, {58, 60, 64}, {81, 0, 0, 79, 76, 0}},
    {41, {57, 60, 67}, {77, 0, 0, 0, 0, 0}},
    {36, {55, 58, 62}, {0, 0, 0, 0, 67, 70}},
}};

struct Voice {
    std::array<double, 4> harmonics;
    double attack;  // seconds
    double decay;   // seconds in which the fundamental falls to a third
    double loudness;
};

constexpr Voice musicBox{{1, 0.22, 0.04, 0.07}, 0.004, 1.0, 0.20};
constexpr Voice harp{{1, 0.35, 0.14, 0.04}, 0.008, 0.8, 0.065};
constexpr Voice strings{{1, 0.3, 0.1, 0.02}, 0.9, 1.5, 0.06};
constexpr Voice bass{{1, 0.4, 0.1, 0}, 0.03, 1.4, 0.15};

using Channel = std::vector<double>;
using Stereo = std::array<Channel, 2>;

std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * sampleRate));
}

/// `pan` runs from 0, left, to 1, right.
void sound(Stereo& mix, const Voice& voice, int pitch, double start, double pan) {
    const double omega = 2 * std::numbers::pi * 440 * std::exp2((pitch - 69) / 12.0);
    const double length = 5 * voice.decay;
    for (std::size_t at = 0; at < samplesIn(length); ++at) {
        const double time = static_cast<double>(at) / sampleRate;
        const double fading = std::exp(-time / voice.decay);
        double value = 0;
        double envelope = voice.loudness * std::min(1.0, time / voice.attack) * (1 - time / length);
        for (int overtone = 0; const double share : voice.harmonics) {
            envelope *= fading;  // higher overtones die sooner
            value += share * envelope * std::sin(omega * ++overtone * time);
        }
        const std::size_t place = (samplesIn(start) + at) % mix[0].size();
        mix[0][place] += value * std::sqrt(1 - pan);
        mix[1][place] += value * std::sqrt(pan);
    }
}

void playBar(Stereo& mix, const Bar& bar, double start) {
    sound(mix, bass, bar.bass, start, 0.5);
    for (int step = 0; const int pitch : bar.chord) {
        sound(mix, strings, pitch, start, 0.2 + 0.3 * step);
        sound(mix, harp, pitch, start + ++step * beat / 2, 0.3);
    }
    sound(mix, harp, bar.chord[1], start + 2 * beat, 0.3);
    for (int step = 0; const int pitch : bar.melody) {
        if (pitch) sound(mix, musicBox, pitch, start + step * beat / 2, 0.6);
        ++step;
    }
}

/// Faint repeats from alternating sides, for a sense of room.
Stereo withEchoes(const Stereo& dry) {
    Stereo wet = dry;
    const std::size_t length = dry[0].size();
    for (std::size_t echo = 1; echo <= 6; ++echo) {
        const std::size_t delay = samplesIn(0.137 * std::pow(echo, 1.3));
        const double gain = 0.3 * std::pow(0.68, echo);
        for (std::size_t side = 0; side < 2; ++side) {
            for (std::size_t at = 0; at < length; ++at) {
                wet[(side + echo) % 2][(at + delay) % length] += gain * dry[side][at];
            }
        }
    }
    return wet;
}

bool writeWave(const Stereo& mix, const char* path) {
    std::ofstream file(path, std::ios::binary);
    const auto put = [&](std::size_t value, int bytes) {
        for (int byte = 0; byte < bytes; ++byte) file.put(static_cast<char>(value >> 8 * byte));
    };
    const std::size_t dataBytes = mix[0].size() * 4;
    file << "RIFF";
    put(36 + dataBytes, 4);
    file << "WAVEfmt ";
    // The size of this header; plain samples; channels; rate; bytes a second and a sample; bits.
    for (const auto& [value, bytes] : {std::pair{16, 4},
                                       {1, 2},
                                       {2, 2},
                                       {sampleRate, 4},
                                       {sampleRate * 4, 4},
                                       {4, 2},
                                       {16, 2}}) {
        put(static_cast<std::size_t>(value), bytes);
    }
    file << "data";
    put(dataBytes, 4);
    for (std::size_t at = 0; at < mix[0].size(); ++at) {
        for (const Channel& channel : mix)
            put(static_cast<std::size_t>(std::lround(std::clamp(channel[at], -1.0, 1.0) * 32767)),
                2);
    }
    return file.flush().good();
}

}  // namespace

int main(int argc, char** argv) {
    constexpr double barLength = beatsPerBar * beat;
    const Channel silence(samplesIn(barLength * score.size()));
    Stereo mix{silence, silence};
    for (int number = 0; const Bar& bar : score) playBar(mix, bar, number++ * barLength);
    return argc == 2 && writeWave(withEchoes(mix), argv[1]) ? 0 : 1;
}
