/*
 * Computes a short sine tone and queues it on an SDL audio device. Play goes through Open, which
 * on first use opens the device and fills m_tone; later beeps reuse both. A failure is remembered
 * in m_failed, so later beeps return without trying again.
 */
#include "platform/display/sdl_beep.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace plat {

namespace {

constexpr int kSampleRate = 44100;
constexpr double kFrequency = 880.0;
constexpr double kSeconds = 0.12;
constexpr double kFadeSeconds = 0.015;
constexpr double kVolume = 0.25;

}  // namespace

std::vector<float> BeepTone(int sampleRate, double frequency, double seconds)
{
    const int count = std::max(0, int(std::lround(sampleRate * seconds)));
    const double fade = std::max(1.0, sampleRate * kFadeSeconds);
    std::vector<float> samples(std::size_t(count), 0.0f);
    for (int i = 0; i < count; ++i) {
        // Climbs from 0 to 1 over the fade and falls back to 0 at the last sample; at 44100 Hz and
        // 0.12 s the fade takes 661.5 of 5292 samples.
        const double edge = std::min({1.0, i / fade, (count - 1 - i) / fade});
        const double phase = 2.0 * std::numbers::pi * frequency * i / sampleRate;
        samples[std::size_t(i)] = float(kVolume * edge * std::sin(phase));
    }
    return samples;
}

SdlBeep::~SdlBeep()
{
    if (m_device) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

// The device opens at the first beep, so that a program that never beeps
// never starts the audio system.
bool SdlBeep::Open()
{
    if (m_device || m_failed)
        return m_device != 0;
    // Set ahead of the attempts so that each early return leaves it set; cleared on success.
    m_failed = true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = 1024;
    m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (!m_device) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_failed = false;
    m_tone = BeepTone(kSampleRate, kFrequency, kSeconds);
    // SDL opens a device paused; this starts it.
    SDL_PauseAudioDevice(m_device, 0);
    return true;
}

void SdlBeep::Play()
{
    if (!Open())
        return;
    SDL_ClearQueuedAudio(m_device);
    SDL_QueueAudio(m_device, m_tone.data(), Uint32(m_tone.size() * sizeof(float)));
}

}  // namespace plat
