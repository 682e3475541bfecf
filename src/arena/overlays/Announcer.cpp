#include "arena/overlays/Announcer.h"

namespace bex {

// Placeholders until the announcer is built.
void Announcer::Clear() {}
void Announcer::AnnounceEntrance() {}
void Announcer::Play(int) {}
void Announcer::Stop() {}

}  // namespace bex
