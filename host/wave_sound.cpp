// WAV bytes from notes, and the notes of the alert sounds.
#include "host/wave_sound.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tavi {
namespace {

// Each tone fades in and out over this many samples.
constexpr int kFadeSamples = kWaveSampleRate / 200;  // 5 ms
// The peak is 45% of the 16-bit full scale, so the sine never clips.
constexpr double kAmplitude = 0.45 * 32767;

// Writes the lowest byte first, as WAV headers and samples require.
void PutLittleEndian(std::string& out, uint32_t value, int bytes) {
  for (int k = 0; k < bytes; ++k) out += static_cast<char>((value >> (8 * k)) & 0xFF);
}

}  // namespace

std::string WaveBytes(const std::vector<Tone>& tones) {
  std::string samples;
  for (const Tone& tone : tones) {
    // A negative duration counts as zero, and integer division drops any partial sample. At a rate
    // of 8000, a 120 ms tone would give 960 samples.
    const int count = std::max(0, tone.milliseconds) * kWaveSampleRate / 1000;
    for (int k = 0; k < count; ++k) {
      double value = 0;
      // A frequency of zero or less gives silent samples, so a rest keeps its full length.
      if (tone.frequency > 0) {
        // The envelope rises linearly from 0 over the first kFadeSamples samples and falls to 0 at
        // the last sample. A tone shorter than two fades never reaches full amplitude.
        const double envelope = std::min({1.0, static_cast<double>(k) / kFadeSamples,
                                          static_cast<double>(count - 1 - k) / kFadeSamples});
        value = kAmplitude * envelope *
                std::sin(2 * std::numbers::pi * tone.frequency * k / static_cast<double>(kWaveSampleRate));
      }
      // The value is rounded to int16 and then written as uint16, which gives its two's-complement
      // bytes.
      PutLittleEndian(samples, static_cast<uint16_t>(static_cast<int16_t>(std::lround(value))), 2);
    }
  }
  std::string wave = "RIFF";
  // The RIFF size counts the bytes after this field: 4 for "WAVE", 8 for the fmt chunk header, 16
  // for its body and 8 for the data header, which make 36, plus the samples.
  PutLittleEndian(wave, static_cast<uint32_t>(36 + samples.size()), 4);
  wave += "WAVEfmt ";
  PutLittleEndian(wave, 16, 4);                    // format chunk size
  PutLittleEndian(wave, 1, 2);                     // PCM
  PutLittleEndian(wave, 1, 2);                     // mono
  PutLittleEndian(wave, kWaveSampleRate, 4);
  PutLittleEndian(wave, kWaveSampleRate * 2, 4);   // bytes per second
  PutLittleEndian(wave, 2, 2);                     // bytes per frame
  PutLittleEndian(wave, 16, 2);                    // bits per sample
  wave += "data";
  PutLittleEndian(wave, static_cast<uint32_t>(samples.size()), 4);
  return wave + samples;
}

// Maps an alert code to its notes. -1 and the listed codes have their own sounds, and any other
// code gets the standard one. The vectors are built once and outlive every caller.
const std::vector<Tone>& BeepTones(int code) {
  static const std::vector<Tone> plain{{880, 120}};
  static const std::vector<Tone> standard{{660, 110}, {0, 30}, {880, 140}};
  static const std::vector<Tone> error{{330, 140}, {0, 30}, {220, 260}};
  static const std::vector<Tone> question{{523, 110}, {0, 20}, {784, 170}};
  static const std::vector<Tone> warning{{988, 90}, {0, 40}, {988, 90}, {0, 40}, {988, 90}};
  static const std::vector<Tone> information{{784, 110}, {0, 20}, {523, 170}};
  switch (code) {
    case -1: return plain;
    case 16: return error;
    case 32: return question;
    case 48: return warning;
    case 64: return information;
    default: return standard;
  }
}

}  // namespace tavi
