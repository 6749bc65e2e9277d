/*
 * Plays a list of songs in a ring: while `playing` is set, the fixed update takes a silent source
 * to mean that the song has ended and starts the next.
 */
#include "game/shell/sound/music_controller.h"

namespace varlo::shell {

void MusicController::startMusic() {
    if (songs.empty()) return;
    audioSource->play(songs[currentSong], group);
    playing = true;
}

void MusicController::startNextSong() {
    if (songs.empty()) return;
    // Wraps at the end: with three songs, index 2 leads to (2 + 1) % 3 = 0.
    currentSong = (currentSong + 1) % static_cast<int>(songs.size());
    startMusic();
}

void MusicController::stopMusic() {
    playing = false;
    audioSource->stop();
}

void MusicController::unPauseMusic() {
    audioSource->resume();
    playing = true;
}

void MusicController::fixedUpdate() {
    if (playing && !audioSource->playing()) startNextSong();
}

}  // namespace varlo::shell
