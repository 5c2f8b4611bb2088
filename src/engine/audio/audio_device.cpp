/*
 * Streams stereo blocks to OpenAL through one source and a queue of buffers, or renders them into
 * memory through the loopback extension. A caller asks Accepts how much fits and hands that to
 * Submit, which takes back played buffers, queues the block and starts the source if it is not
 * playing; on a loopback device Render then pulls the result out. Impl owns the device, context,
 * source and buffers, and the context that Start makes current is the one the later calls act on.
 */
#include "engine/audio/audio_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <utility>

#include "core/errors.h"

namespace Engine {
namespace {

/// The most a playback queue holds, and the silence it starts with, in seconds.
constexpr double MaxQueued = 0.15;
// At 48000 frames a second Accepts works to a limit of 7200 frames, and the 2400 frames of lead
// silence count towards it.
constexpr double Lead = 0.05;

}  // namespace

struct AudioDevice::Impl {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  ALuint source = 0;
  bool loopback = false;
  bool floats = false;
  // Set by Submit on a library error and not cleared again: later blocks are dropped and
  // IsConnected returns false.
  bool failed = false;
  int frequency = 0;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  std::vector<ALuint> spare;
  std::deque<std::pair<ALuint, int64_t>> queued;  // buffers in play order, with their frames
  std::vector<int16_t> converted;

  // Also runs when opening stopped halfway, so each handle is tested. The order matters: OpenAL
  // does not delete a buffer that is still attached to a source, a context should not be current
  // when it is destroyed, and the device closes last.
  ~Impl() {
    if (context) {
      alcMakeContextCurrent(context);
      if (source) {
        alSourceStop(source);
        alSourcei(source, AL_BUFFER, 0);
        alDeleteSources(1, &source);
      }
      for (const auto& [buffer, frames] : queued) alDeleteBuffers(1, &buffer);
      if (!spare.empty()) alDeleteBuffers(ALsizei(spare.size()), spare.data());
      alcMakeContextCurrent(nullptr);
      alcDestroyContext(context);
    }
    if (device) alcCloseDevice(device);
  }

  /// Makes the context and the streaming source; false when the library refuses.
  bool Start(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) return false;
    // Clears any earlier error, so that the check below speaks only of making the source.
    alGetError();
    floats = alIsExtensionPresent("AL_EXT_FLOAT32");
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR) return false;
    // The mixed block is already what the listener should hear: no placement, no distance, straight to the speakers.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0, 0, 0);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0);
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    return alGetError() == AL_NO_ERROR;
  }

  // Moves played buffers to `spare`. The library unqueues in play order, so popping the front of
  // `queued` keeps the two queues in step.
  void Reclaim() {
    ALint processed = 0;
    alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
    for (; processed > 0 && !queued.empty(); --processed) {
      ALuint buffer = queued.front().first;
      alSourceUnqueueBuffers(source, 1, &buffer);
      spare.push_back(buffer);
      queued.pop_front();
    }
  }

  // The sample offset counts from the start of the library's queue, so played buffers leave both
  // queues first. Two blocks of 1024 frames with the play position at 300 give 1748 frames.
  int64_t QueuedFrames() {
    Reclaim();
    int64_t frames = 0;
    for (const auto& entry : queued) frames += entry.second;
    ALint offset = 0;
    alGetSourcei(source, AL_SAMPLE_OFFSET, &offset);
    return std::max<int64_t>(0, frames - offset);
  }

  // Fills a spare buffer, or a new one when none is left. alBufferData copies the samples, so the
  // caller's memory and `converted` are free for reuse afterwards.
  void Queue(std::span<const float> samples) {
    ALuint buffer = 0;
    if (spare.empty()) {
      alGenBuffers(1, &buffer);
    } else {
      buffer = spare.back();
      spare.pop_back();
    }
    if (floats) {
      alBufferData(buffer, AL_FORMAT_STEREO_FLOAT32, samples.data(), ALsizei(samples.size_bytes()), frequency);
    } else {
      converted.resize(samples.size());
      for (size_t i = 0; i < samples.size(); ++i) {
        // Clamping keeps loud samples from wrapping round in 16 bits: 1.5 becomes 32767, -1
        // becomes -32767 and 0.5 becomes 16384.
        converted[i] = int16_t(std::lround(std::clamp(samples[i], -1.0f, 1.0f) * 32767.0f));
      }
      alBufferData(buffer, AL_FORMAT_STEREO16, converted.data(), ALsizei(converted.size() * 2), frequency);
    }
    alSourceQueueBuffers(source, 1, &buffer);
    queued.emplace_back(buffer, int64_t(samples.size() / 2));
  }
};

AudioDevice::AudioDevice(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
// Defaulted here because the unique_ptr can only delete Impl where its definition is known.
AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioDevice> AudioDevice::OpenPlayback(int frequency) {
  auto impl = std::make_unique<Impl>();
  impl->frequency = frequency;
  impl->device = alcOpenDevice(nullptr);
  if (!impl->device) return nullptr;
  const ALCint attributes[] = {ALC_FREQUENCY, frequency, 0};
  if (!impl->Start(attributes)) return nullptr;
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback(int frequency) {
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
    throw NotSupportedError("the sound library cannot render to memory");
  }
  // Extension functions are looked up at run time and may come back null, hence the tests before
  // use. A throw below releases whatever was opened through Impl's destructor.
  auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  auto impl = std::make_unique<Impl>();
  impl->frequency = frequency;
  impl->loopback = true;
  impl->render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  impl->device = open ? open(nullptr) : nullptr;
  if (!impl->device || !impl->render) throw NotSupportedError("the sound library cannot open a loopback device");
  // Nothing between the mixed block and the rendered one: no limiter, no head-related filters.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_FLOAT_SOFT,
                               ALC_FREQUENCY,
                               frequency,
                               ALC_OUTPUT_LIMITER_SOFT,
                               ALC_FALSE,
                               ALC_HRTF_SOFT,
                               ALC_FALSE,
                               0};
  if (!impl->Start(attributes)) throw NotSupportedError("the loopback device refused stereo floats");
  return std::unique_ptr<AudioDevice>(new AudioDevice(std::move(impl)));
}

bool AudioDevice::IsLoopback() const { return impl_->loopback; }

int64_t AudioDevice::Accepts(int64_t frames) {
  if (impl_->loopback) return frames;
  // With 7000 frames queued at 48000 a second, the room is 200, so a request for 512 gets 200. A
  // queue over the limit gives 0.
  const int64_t room = int64_t(MaxQueued * impl_->frequency) - impl_->QueuedFrames();
  return std::clamp<int64_t>(room, 0, frames);
}

void AudioDevice::Submit(std::span<const float> frames) {
  Impl& impl = *impl_;
  if (frames.size() < 2 || impl.failed) return;
  alGetError();
  impl.Reclaim();
  ALint state = AL_INITIAL;
  alGetSourcei(impl.source, AL_SOURCE_STATE, &state);
  // The source stops by itself when its queue runs out, so this is true before the first block and
  // after each gap.
  const bool dry = state != AL_PLAYING;
  // Loopback gets no lead, since the silence would appear in the rendered samples.
  if (dry && !impl.loopback && impl.queued.empty()) {
    // A lead of silence gives the next frames time to arrive, so that the stream does not stutter as it starts.
    const std::vector<float> silence(size_t(Lead * impl.frequency) * 2, 0.0f);
    impl.Queue(silence);
  }
  impl.Queue(frames);
  if (dry) alSourcePlay(impl.source);
  // Covers all the library calls since the alGetError at the top, which dropped older errors.
  if (alGetError() != AL_NO_ERROR) impl.failed = true;
}

std::vector<float> AudioDevice::Render(int frames) {
  if (!impl_->loopback) throw InvalidOperationError("only a loopback device renders to memory");
  std::vector<float> out(size_t(std::max(frames, 0)) * 2, 0.0f);
  if (frames > 0) impl_->render(impl_->device, out.data(), frames);
  return out;
}

bool AudioDevice::IsConnected() {
  if (impl_->failed) return false;
  // Without the extension a lost device cannot be told from a working one, so it counts as
  // connected.
  if (impl_->loopback || !alcIsExtensionPresent(impl_->device, "ALC_EXT_disconnect")) return true;
  ALCint connected = ALC_TRUE;
  alcGetIntegerv(impl_->device, ALC_CONNECTED, 1, &connected);
  return connected != ALC_FALSE;
}

}  // namespace Engine
