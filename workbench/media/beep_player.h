// The alert sounds of BEEP: one generated sound per kind (host/wave_sound.h), played without
// waiting. The window's Host::Beep forwards here.
#pragma once

#include <QObject>
#include <QSoundEffect>
#include <QTemporaryDir>
#include <map>
#include <memory>

namespace tavi {

class BeepPlayer : public QObject {
 public:
  explicit BeepPlayer(QObject* parent = nullptr);

  // Starts the sound of `code` (see BeepTones); a sound of the same kind still playing
  // starts again. Silent when the system has no sound output.
  void Beep(int code);

 private:
  QTemporaryDir folder_;
  std::map<int, std::unique_ptr<QSoundEffect>> sounds_;
};

}  // namespace tavi
