// The player of PLAY over Qt Multimedia: one medium at a time, played without waiting for its
// end, a video shown in the output the window gives it. The window's Host::PlayMedium,
// MediumPlaying and CloseMedium forward here.
#pragma once

#include <QAudioOutput>
#include <QMediaPlayer>
#include <QObject>
#include <QString>

namespace tavi {

class MediaPlayer : public QObject {
 public:
  explicit MediaPlayer(QObject* parent = nullptr);

  // Where a video is shown (a QVideoWidget over the result view); nullptr for none.
  void SetVideoOutput(QObject* output) { player_.setVideoOutput(output); }

  // Opens `file` (closing the medium open before) and starts playing it. Waits only until the
  // medium is loaded or has failed, handling events meanwhile, never for its end. False when
  // the medium cannot be opened (missing, unreadable, no stream the system can play).
  bool Play(const QString& file);
  // Playing now: not paused, stopped, at its end or closed.
  bool Playing() const { return player_.playbackState() == QMediaPlayer::PlayingState; }
  // Stops and forgets the open medium.
  void Close();

  // The player itself, for a panel with its buttons (SET PLAYER) and for video signals.
  QMediaPlayer& Player() { return player_; }

 private:
  QMediaPlayer player_;
  QAudioOutput audio_;
};

}  // namespace tavi
