// BeepPlayer: the generated alert sounds written once into a temporary folder.
#include "workbench/media/beep_player.h"

#include <QFile>
#include <QUrl>

#include "host/wave_sound.h"

namespace tavi {
namespace {

// Maps a code that kBeepCodes does not list to kind 0, so every unknown code shares the sound of
// kind 0; a listed code is its own kind.
int Kind(int code) {
  for (const int known : kBeepCodes)
    if (code == known) return code;
  return 0;
}

}  // namespace

BeepPlayer::BeepPlayer(QObject* parent) : QObject(parent) {}

void BeepPlayer::Beep(int code) {
  const int kind = Kind(code);
  auto found = sounds_.find(kind);
  if (found == sounds_.end()) {
    // Without the temporary folder there is nowhere to write the wave, so the beep is silently
    // dropped.
    if (!folder_.isValid()) return;
    // The file name counts from 1: kind 3 is written as beep4.wav.
    const QString path = folder_.filePath(QStringLiteral("beep%1.wav").arg(kind + 1));
    QFile file(path);
    // A failed open or short write returns before anything is cached, so the next Beep of this
    // kind tries to write the file again.
    const std::string bytes = WaveBytes(BeepTones(kind));
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size()))
      return;
    // Closed before the sound is given the path, so the whole wave is on disk when the sound reads
    // it.
    file.close();
    auto sound = std::make_unique<QSoundEffect>();
    sound->setSource(QUrl::fromLocalFile(path));
    found = sounds_.emplace(kind, std::move(sound)).first;
  }
  // Stopping first makes a sound that is still playing start again from its beginning.
  found->second->stop();
  found->second->play();
}

}  // namespace tavi
