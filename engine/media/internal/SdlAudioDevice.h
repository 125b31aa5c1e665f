#pragma once
// How the SDL audio output picks its drivers. SDL tries them in turn, and its ALSA and sndio drivers report
// a missing card through their libraries, straight onto stderr: without a card only the sound server is
// tried, so a machine with neither gets the silent device without that noise.

#include <string_view>

namespace rt::internal {

// Whether the text of /proc/asound/cards lists a card (a line that starts with its number).
bool soundCardListed(std::string_view asoundCards);

}  // namespace rt::internal
