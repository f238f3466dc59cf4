// Short generated sounds as WAV files: the alert sounds of BEEP and test media.
#pragma once

#include <string>
#include <vector>

namespace tavi {

// One note: a sine wave of `frequency` Hz (0: silence) lasting `milliseconds`.
struct Tone {
  int frequency = 0;
  int milliseconds = 0;
};

constexpr int kWaveSampleRate = 22050;

// A complete WAV file (RIFF, PCM, mono, 16 bits, kWaveSampleRate) playing the tones in
// order; each note fades in and out over a few milliseconds, so it does not click.
std::string WaveBytes(const std::vector<Tone>& tones);

// The notes of BEEP's code: -1 the plain beep; 0, 16, 32, 48 and 64 the default, error,
// question, warning and information sounds; any other code the default sound.
const std::vector<Tone>& BeepTones(int code);

// The sound kinds BEEP distinguishes, as the codes that name them.
inline constexpr int kBeepCodes[] = {-1, 0, 16, 32, 48, 64};

}  // namespace tavi
