/*
 * Turns clips into stereo buffers at the device's rate and sums them, as voices, into blocks of
 * output. Conversion happens before Play, so Mix only has to step each voice's position through a
 * finished buffer. Callers hold voice ids rather than pointers, because Mix drops voices that have
 * ended. Voice positions and the limiter's gain carry over from one block to the next.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::audio {

StereoBuffer ConvertToStereo(const AudioClip& clip, int deviceFrequency) {
    const std::vector<float>& in = clip.DecodedSamples();
    int channels = clip.channels();
    // Also keeps the divisions below from meeting a zero. Play answers a null buffer with id 0.
    if (in.empty() || channels < 1 || clip.frequency() < 1 || deviceFrequency < 1) {
        return nullptr;
    }
    size_t frames = in.size() / static_cast<size_t>(channels);
    // Source frames per output frame: 22050 played at 44100 gives 0.5, so 100 frames become 200.
    double step = static_cast<double>(clip.frequency()) / deviceFrequency;
    size_t outFrames = static_cast<size_t>(std::floor(static_cast<double>(frames) / step));
    auto out = std::make_shared<std::vector<float>>(outFrames * 2);
    auto sample = [&](size_t frame, int ch) {
        return in[frame * static_cast<size_t>(channels) + static_cast<size_t>(std::min(ch, channels - 1))];
    };
    for (size_t i = 0; i < outFrames; ++i) {
        // Computed from i rather than accumulated, so rounding errors do not build up. With a step
        // of 0.5, output frame 3 falls at 1.5, midway between source frames 1 and 2.
        double src = static_cast<double>(i) * step;
        size_t a = static_cast<size_t>(src);
        // The last frame has no successor, so it is blended with itself.
        size_t b = std::min(a + 1, frames - 1);
        float t = static_cast<float>(src - static_cast<double>(a));
        for (int ch = 0; ch < 2; ++ch) {
            (*out)[i * 2 + static_cast<size_t>(ch)] = sample(a, ch) + (sample(b, ch) - sample(a, ch)) * t;
        }
    }
    return out;
}

int Mixer::Play(StereoBuffer buffer, float volume, bool loop, float pitch) {
    // Requires at least one whole frame; a looping voice of length zero would make fmod in Mix
    // return NaN.
    if (!buffer || buffer->size() < 2) {
        return 0;
    }
    Voice v;
    v.id = nextId_++;
    if (nextId_ <= 0) {
        nextId_ = 1;
    }
    v.buffer = std::move(buffer);
    v.volume = volume;
    v.loop = loop;
    v.pitch = pitch;
    voices_.push_back(std::move(v));
    return voices_.back().id;
}

// The pointer is good only until voices_ next changes. Null is normal here, since a voice may have
// ended in Mix while its caller still holds the id, and the setters then do nothing.
Mixer::Voice* Mixer::Find(int voice) {
    for (Voice& v : voices_) {
        if (v.id == voice) {
            return &v;
        }
    }
    return nullptr;
}

void Mixer::SetVolume(int voice, float volume) {
    if (Voice* v = Find(voice)) {
        v->volume = volume;
    }
}
void Mixer::SetLoop(int voice, bool loop) {
    if (Voice* v = Find(voice)) {
        v->loop = loop;
    }
}
void Mixer::SetPaused(int voice, bool paused) {
    if (Voice* v = Find(voice)) {
        v->paused = paused;
    }
}
void Mixer::Stop(int voice) {
    std::erase_if(voices_, [voice](const Voice& v) { return v.id == voice; });
}
bool Mixer::IsActive(int voice) const {
    return std::any_of(voices_.begin(), voices_.end(), [voice](const Voice& v) { return v.id == voice; });
}

void Mixer::Mix(float* out, int frames) {
    // Voices are added to the output, so it must start silent.
    std::fill(out, out + static_cast<size_t>(frames) * 2, 0.0f);
    mixedFrames_ += frames;
    for (Voice& v : voices_) {
        if (v.paused) {
            continue;
        }
        const std::vector<float>& buf = *v.buffer;
        size_t length = buf.size() / 2;
        // A negative pitch plays forwards at the same speed, and zero holds the voice on one frame
        // without ever ending it.
        double step = std::max(0.0f, std::abs(v.pitch));
        for (int i = 0; i < frames; ++i) {
            if (v.position >= static_cast<double>(length)) {
                if (!v.loop) {
                    break;
                }
                // Keeps the overshoot so a loop stays in time: with 100 frames, position 100.5
                // becomes 0.5.
                v.position = std::fmod(v.position, static_cast<double>(length));
            }
            size_t a = static_cast<size_t>(v.position);
            out[i * 2] += buf[a * 2] * v.volume;
            out[i * 2 + 1] += buf[a * 2 + 1] * v.volume;
            v.position += step;
        }
    }
    // Looping voices are exempt because their position may rest at or past the end until the next
    // block wraps it.
    std::erase_if(voices_, [](const Voice& v) {
        return !v.loop && v.position >= static_cast<double>(v.buffer->size() / 2);
    });
    Limit(out, frames);
}

void Mixer::Limit(float* out, int frames) {
    // The gain falls at once to hold a peak under the ceiling (no sample passes it) and climbs back
    // over the release time, both channels together so the image does not wander.
    const float release = 1.0f - std::exp(-1.0f / (kLimiterReleaseSeconds * static_cast<float>(frequency_)));
    for (int i = 0; i < frames; ++i) {
        float& l = out[i * 2];
        float& r = out[i * 2 + 1];
        l *= kHeadroom;
        r *= kHeadroom;
        const float peak = std::max(std::abs(l), std::abs(r));
        // Recovery comes before the peak test, so the raised gain is checked against this very
        // frame. A peak of 2.0 pulls the gain to 0.445.
        limiterGain_ += (1.0f - limiterGain_) * release;
        if (peak * limiterGain_ > kLimiterCeiling) {
            limiterGain_ = kLimiterCeiling / peak;
        }
        // Catches what rounding in the division could leave just over the ceiling.
        l = std::clamp(l * limiterGain_, -kLimiterCeiling, kLimiterCeiling);
        r = std::clamp(r * limiterGain_, -kLimiterCeiling, kLimiterCeiling);
    }
}

}  // namespace engine::audio
