// TForm1: sound and video (BEEP, PLAY) and the player panel Player of SET PLAYER.
#include <QHBoxLayout>
#include <QToolButton>
#include <QVideoWidget>

#include "host/codepage.h"
#include "workbench/form1.h"
#include "workbench/media/beep_player.h"
#include "workbench/media/media_player.h"

namespace tavi {

// Media builds the player on first use, along with a hidden video widget on PnPict that becomes
// its output; later calls return the same player, and video_ is set whenever media_ exists.
MediaPlayer& TForm1::Media() {
  if (!media_) {
    media_ = std::make_unique<MediaPlayer>();
    auto* video = new QVideoWidget(PnPict);
    video->hide();
    video_ = video;
    media_->SetVideoOutput(video);
    // A video shows over the result view while it has pictures.
    connect(&media_->Player(), &QMediaPlayer::hasVideoChanged, this, [this](bool hasVideo) {
      // The video takes the result view's current size each time the video state changes, so a
      // resize of PnPict since the last medium is followed.
      video_->setGeometry(PnPict->rect());
      video_->setVisible(hasVideo);
      if (hasVideo) video_->raise();
    });
  }
  return *media_;
}

void TForm1::Beep(int code) {
  // The beep player is also made only at the first BEEP.
  if (!beeps_) beeps_ = std::make_unique<BeepPlayer>();
  beeps_->Beep(code);
}

bool TForm1::PlayMedium(const std::string& file) { return Media().Play(QString::fromStdString(Cp1251ToUtf8(file))); }

// This checks media_ directly, so asking whether a medium plays never creates a player.
bool TForm1::MediumPlaying() { return media_ && media_->Playing(); }

void TForm1::CloseMedium() {
  if (!media_) return;
  media_->Close();
  video_->hide();
}

void TForm1::ShowPlayerPanel() {
  // The panel is built only once; later calls just show it again and raise it.
  if (Player == nullptr) {
    Player = new QWidget(this);
    Player->setGeometry(441, 4, 197, 25);
    auto* row = new QHBoxLayout(Player);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(1);
    // Each action goes through Media(), so pressing a button before any PLAY creates an empty
    // player.
    const std::pair<const char*, std::function<void()>> buttons[] = {
        {"▶", [this] { Media().Player().play(); }},
        {"❚❚", [this] { Media().Player().pause(); }},
        {"■", [this] { Media().Player().stop(); }},
        {"◀◀", [this] { Media().Player().setPosition(0); }},
    };
    for (const auto& [caption, action] : buttons) {
      auto* button = new QToolButton(Player);
      button->setText(QString::fromUtf8(caption));
      // Without focus, a click leaves the focus on the previously focused control, which keeps
      // receiving the keys.
      button->setFocusPolicy(Qt::NoFocus);
      connect(button, &QToolButton::clicked, this, action);
      row->addWidget(button);
    }
  }
  Player->show();
  Player->raise();
}

}  // namespace tavi
