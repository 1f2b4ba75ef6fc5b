/*
 * Keeps one process-wide list of plays, created on first use, which Record appends to and Clear
 * empties.
 */
#include "engine/audio/AudioLog.h"

#include <utility>

namespace engine {

namespace {
std::vector<AudioPlay>& Plays() {
    static std::vector<AudioPlay> plays;
    return plays;
}
}  // namespace

const std::vector<AudioPlay>& AudioLog::plays() { return Plays(); }
void AudioLog::Record(AudioPlay play) { Plays().push_back(std::move(play)); }
void AudioLog::Clear() { Plays().clear(); }

}  // namespace engine
