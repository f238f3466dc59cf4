// Sound, video and the printer beyond the fixtures: generated WAV files, PLAY of a real file,
// the closing of a playing medium at the end of a run, the Qt player, and printing to PDF.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <cstdlib>
#include <cstring>
#include <set>

#include "host/line_printer.h"
#include "host/wave_sound.h"
#include "tests/unit/drawing_support.h"
#include "tests/unit/io_support.h"
#include "workbench/media/media_player.h"

namespace tavi::iotest {
namespace {

// Reads count bytes from position at as an unsigned little-endian number. The loop starts at the
// last byte so that each shift moves the earlier bytes up: bytes 0x10 0x27 with count 2 give
// 0x2710, which is 10000. The caller must keep at + count inside bytes.
uint32_t LittleEndian(const std::string& bytes, size_t at, int count) {
  uint32_t value = 0;
  for (int k = count - 1; k >= 0; --k) value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<size_t>(k)]);
  return value;
}

TEST(WaveSound, HeaderAndLengthFollowTheTones) {
  // A 440 tone for 100 ms, then a tone of 0 for 50 ms: 150 ms in all.
  const std::string wave = WaveBytes({{440, 100}, {0, 50}});
  const uint32_t samples = kWaveSampleRate * 150 / 1000;
  // The size is the 44-byte header plus two bytes per sample, since the data is 16-bit mono.
  ASSERT_EQ(wave.size(), 44 + 2 * samples);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  // The RIFF size field counts everything after its first 8 bytes.
  EXPECT_EQ(LittleEndian(wave, 4, 4), wave.size() - 8);
  EXPECT_EQ(wave.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(LittleEndian(wave, 20, 2), 1u);  // PCM
  EXPECT_EQ(LittleEndian(wave, 22, 2), 1u);  // mono
  EXPECT_EQ(LittleEndian(wave, 24, 4), static_cast<uint32_t>(kWaveSampleRate));
  EXPECT_EQ(LittleEndian(wave, 34, 2), 16u);
  EXPECT_EQ(wave.substr(36, 4), "data");
  EXPECT_EQ(LittleEndian(wave, 40, 4), 2 * samples);
  // The note sounds, fades in from silence, and the rest is silent.
  uint32_t loudest = 0;
  // Scans the first tenth of a second, where the note lies, reading each sample as a signed 16-bit
  // value.
  for (uint32_t k = 0; k < kWaveSampleRate / 10; ++k)
    loudest = std::max(loudest, static_cast<uint32_t>(std::abs(static_cast<int16_t>(LittleEndian(wave, 44 + 2 * k, 2)))));
  EXPECT_GT(loudest, 10000u);
  EXPECT_EQ(LittleEndian(wave, 44, 2), 0u);
  // Starts one sample past the end of the note and expects only zero bytes to the end, so the 0
  // tone is written as silence.
  EXPECT_EQ(wave.substr(44 + 2 * (kWaveSampleRate / 10) + 2), std::string(wave.size() - 46 - 2 * (kWaveSampleRate / 10), '\0'));
}

TEST(WaveSound, EveryBeepKindSoundsDifferentAndOtherCodesAreTheDefault) {
  std::set<std::string> sounds;
  // The set holds only distinct byte strings, so its size equals the number of kBeepCodes only if
  // no two codes sound alike.
  for (const int code : kBeepCodes) {
    SCOPED_TRACE(code);
    const std::string wave = WaveBytes(BeepTones(code));
    EXPECT_LT(wave.size(), 44u + 2 * kWaveSampleRate);  // short: under a second
    sounds.insert(wave);
  }
  EXPECT_EQ(sounds.size(), std::size(kBeepCodes));
  // Codes outside the beep list, including negative and large ones, give exactly the bytes of code
  // 0.
  for (const int code : {1, 2, -2, 17, 1000})
    EXPECT_EQ(WaveBytes(BeepTones(code)), WaveBytes(BeepTones(0))) << code;
}

// A host whose medium plays until it is closed, or paused from the player panel while the
// program goes on.
class PlayerHost : public IoHost {
 public:
  // Stores the base host's result, so MediumPlaying reports what PlayMedium returned until
  // CloseMedium or a pause clears it.
  bool PlayMedium(const std::string& file) override { return playing = IoHost::PlayMedium(file); }
  bool MediumPlaying() override { return playing; }
  void CloseMedium() override {
    ++closed;
    playing = false;
  }
  // With pauseInPump set, any message pump during the run clears playing without calling
  // CloseMedium, the way a pause from the panel would.
  void ProcessMessages() override {
    IoHost::ProcessMessages();
    if (pauseInPump) playing = false;
  }
  bool pauseInPump = false;
  bool playing = false;
  int closed = 0;
};

class PlayTest : public IoTest {
 protected:
  void SetUp() override {
    IoTest::SetUp();
    // Each PlayTest starts with a three-second 440 tone saved as tone.wav in the working folder.
    const std::string wave = WaveBytes({{440, 3000}});
    WriteBytes("tone.wav", wave);
  }
};

TEST_F(PlayTest, PlayGoesOnAtOnceWithTheDefaultExtension) {
  // PLAY does not wait for the sound: X = 1 runs straight after it. With no extension given, the
  // file played is tone.wav, as the first event shows.
  Run({"PLAY \"tone\"", "X = 1"});
  EXPECT_TRUE(Messages().empty());
  EXPECT_EQ(Var("X"), "1");
  ASSERT_FALSE(host.Events().empty());
  EXPECT_EQ(host.Events()[0], R"({"type": "play", "file": "tone.wav", "ok": true})");
}

TEST_F(PlayTest, RefusedFileCannotBePlayed) {
  host.refused.insert(Path("tone.wav"));
  Run({"PLAY \"tone.wav\""});
  EXPECT_EQ(Messages(), std::vector<std::string>{"Не проигрывается файл:tone.wav|в строке:1"});
}

TEST(PlayEnd, TheEndOfARunClosesOnlyAPlayingMedium) {
  QTemporaryDir dir;
  QFile file(dir.filePath("a.wav"));
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  const std::string wave = WaveBytes({{440, 100}});
  file.write(wave.data(), static_cast<qint64>(wave.size()));
  file.close();
  // A medium still playing at the end of the run is closed once; one paused by the pump is never
  // closed. In both cases playing ends false.
  for (const bool paused : {false, true}) {
    SCOPED_TRACE(paused ? "paused" : "playing");
    PlayerHost host;
    host.pauseInPump = paused;
    Session session(host);
    session.program.Assign({"PLAY \"" + dir.filePath("a.wav").toStdString() + "\"", "X = 1"});
    host.SetRunDown(true);
    RunProgram(session);
    EXPECT_EQ(host.closed, paused ? 0 : 1);
    EXPECT_EQ(host.playing, false);
  }
}

// The Qt player: a missing or unplayable file fails at once; a real one opens and the call
// returns while it still plays.
TEST(MediaPlayer, OpensRealMediaAndReturnsWhilePlaying) {
  test::EnsureGuiApplication();
  QTemporaryDir dir;
  const auto write = [&](const char* name, const std::string& bytes) {
    QFile file(dir.filePath(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes.data(), static_cast<qint64>(bytes.size()));
    return dir.filePath(name);
  };
  // Twenty seconds is long enough that the tone must still be playing when Play returns.
  const QString tone = write("tone.wav", WaveBytes({{440, 20000}}));
  const QString text = write("text.wav", "this is no sound at all\n");
  MediaPlayer player;
  EXPECT_FALSE(player.Play(dir.filePath("missing.wav")));
  EXPECT_FALSE(player.Playing());
  EXPECT_FALSE(player.Play(text));
  EXPECT_FALSE(player.Playing());
  // The test is skipped rather than failed where the system has no WAV playback.
  if (!player.Play(tone)) GTEST_SKIP() << "this system cannot play WAV files";
  EXPECT_TRUE(player.Playing());  // twenty seconds of sound: still playing when Play returns
  player.Close();
  EXPECT_FALSE(player.Playing());
}

TEST(LinePrinter, PrintsTheJobIntoThePdfFile) {
  test::EnsureGuiApplication();
  QTemporaryDir dir;
  const QString pdf = dir.filePath("job.pdf");
  // TAVI_PRINT_TO_PDF sends OpenSystemLinePrinter's output into this file; the last argument 1
  // overwrites any earlier value.
  ASSERT_EQ(setenv("TAVI_PRINT_TO_PDF", pdf.toLocal8Bit().constData(), 1), 0);
  {
    // A job ended without any lines must leave no PDF file behind.
    std::unique_ptr<LinePrinter> empty = OpenSystemLinePrinter();
    ASSERT_NE(empty, nullptr);
    EXPECT_TRUE(empty->EndJob());
    EXPECT_FALSE(QFile::exists(pdf)) << "a job without lines prints no blank page";
  }
  std::unique_ptr<LinePrinter> printer = OpenSystemLinePrinter();
  ASSERT_NE(printer, nullptr);
  for (const char* line : {"first line", "\xC2\xF2\xEE\xF0\xE0\xFF", "third\tcolumn"})  // "Вторая" in the code page
    EXPECT_TRUE(printer->PrintLine(line));
  EXPECT_TRUE(printer->EndJob());
  // Once EndJob has run, the printer refuses further lines.
  EXPECT_FALSE(printer->PrintLine("too late"));
  unsetenv("TAVI_PRINT_TO_PDF");
  ASSERT_TRUE(QFile::exists(pdf));

  QProcess pdftotext;
  // With -layout and "-" as the output, pdftotext writes the text to standard output with the
  // lines kept in order. The test is skipped when the tool cannot run.
  pdftotext.start("pdftotext", {"-layout", pdf, "-"});
  if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) GTEST_SKIP() << "pdftotext is not available";
  const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
  const QStringList lines = text.split('\n', Qt::SkipEmptyParts);
  ASSERT_GE(lines.size(), 3);
  EXPECT_EQ(lines[0].trimmed(), "first line");
  EXPECT_EQ(lines[1].trimmed(), QString::fromUtf8("Вторая"));
  EXPECT_EQ(lines[2].trimmed().simplified(), "third column");
}

}  // namespace
}  // namespace tavi::iotest
