// The simple beep: a short soft tone through SDL audio. Without an audio
// device it stays silent, as a machine without a speaker would.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <vector>

namespace plat {

class SdlBeep {
public:
    SdlBeep() = default;
    ~SdlBeep();
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;

    // Starts the tone, cutting short one still playing.
    void Play();

private:
    bool Open();

    SDL_AudioDeviceID m_device = 0;
    bool m_failed = false;
    std::vector<float> m_tone;
};

// One tone of the given length: a sine with a short fade at both ends, so
// that it starts and stops without a click.
std::vector<float> BeepTone(int sampleRate, double frequency, double seconds);

}  // namespace plat
