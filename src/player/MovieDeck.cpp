/*
 * Forwards the deck's calls unchanged to a media engine that it shares with other holders.
 */
#include "player/MovieDeck.h"

#include "platform/media/MediaPlayer.h"

namespace player {

// The engine must not be null, as the calls below dereference it; the shared pointer keeps it
// alive while the deck exists.
EngineDeck::EngineDeck(std::shared_ptr<platform::MediaPlayer> engine)
    : engine_(std::move(engine)) {}

void EngineDeck::SetMovie(const platform::Ref<platform::Movie>& movie) { engine_->SetMovie(movie); }
void EngineDeck::Play() { engine_->Play(); }
void EngineDeck::Stop() { engine_->Stop(); }
double EngineDeck::Position() const { return engine_->Position(); }
void EngineDeck::SetPosition(double seconds) { engine_->SetPosition(seconds); }
double EngineDeck::Duration() const { return engine_->Duration(); }
int EngineDeck::Volume() const { return engine_->Volume(); }
void EngineDeck::SetVolume(int volume) { engine_->SetVolume(volume); }

}  // namespace player
