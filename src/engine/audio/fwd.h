#pragma once

// The sound module: clips, sources, the listener, mixers with their groups, and the output that plays them.
//
// Sources mix in the engine's own mixer, at `AudioOutput::SampleRate`, in the order they started; the mixed stereo
// block goes to the sound device, to a loopback device that a test reads, or nowhere (silent). Either way sources
// advance by the real time the frame loop hands to `AudioOutput::Update`, so their time and playing state read the
// same with or without a device. Main thread only.

#include "engine/fwd.h"

namespace Engine {

class AudioClip;
class AudioListener;
class AudioMixer;
class AudioMixerGroup;
class AudioOutput;
class AudioSource;
struct WavData;

}  // namespace Engine
