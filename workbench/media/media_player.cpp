// MediaPlayer: QMediaPlayer with an audio output; opening waits for the load to settle.
#include "workbench/media/media_player.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace tavi {
namespace {

// A medium that has not loaded by then counts as one that cannot be opened.
constexpr int kOpenTimeoutMs = 5000;

bool Settled(QMediaPlayer::MediaStatus status) {
  return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
}

bool Loaded(QMediaPlayer::MediaStatus status) {
  return status == QMediaPlayer::LoadedMedia || status == QMediaPlayer::BufferingMedia ||
         status == QMediaPlayer::BufferedMedia || status == QMediaPlayer::StalledMedia;
}

}  // namespace

MediaPlayer::MediaPlayer(QObject* parent) : QObject(parent) { player_.setAudioOutput(&audio_); }

bool MediaPlayer::Play(const QString& file) {
  Close();
  const QFileInfo info(file);
  if (!info.isFile() || !info.isReadable()) return false;
  // The error state of an earlier medium may linger: only an error of this load counts.
  bool failed = false;
  QEventLoop wait;
  QTimer timeout;
  timeout.setSingleShot(true);
  connect(&timeout, &QTimer::timeout, &wait, &QEventLoop::quit);
  connect(&player_, &QMediaPlayer::mediaStatusChanged, &wait, [&wait](QMediaPlayer::MediaStatus status) {
    if (Settled(status)) wait.quit();
  });
  connect(&player_, &QMediaPlayer::errorOccurred, &wait, [&wait, &failed] {
    failed = true;
    wait.quit();
  });
  player_.setSource(QUrl::fromLocalFile(info.absoluteFilePath()));
  if (!Settled(player_.mediaStatus()) && !failed) {
    timeout.start(kOpenTimeoutMs);
    wait.exec();
  }
  disconnect(&player_, nullptr, &wait, nullptr);
  if (failed || !Loaded(player_.mediaStatus())) {
    Close();
    return false;
  }
  player_.play();
  return true;
}

void MediaPlayer::Close() {
  player_.stop();
  player_.setSource(QUrl());
}

}  // namespace tavi
