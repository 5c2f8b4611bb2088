#pragma once

// Movra factories and shortcuts for audio sources and mixers: `Movra::Volume(source, 0, 1)`,
// `AudioSourceExtension::TweenVolume(source, 0, 1)`, a mixer group's volume on a 0..1 scale
// (`Movra::Volume(mixer, "Music", 0.5f, 2)`, group "Master" without one), and an exposed mixer parameter by name
// (`Movra::Property(mixer, "Cutoff", 500, 5000, 1)`, `AudioMixerExtension::TweenProperty`).

#include "tween/api/movra_forms.h"
#include "tween/library/audio_tweeners.h"

namespace Zyn::Movrakit {

#include "tween/api/movra_rows_declare.h"

#include "tween/library/audio_tweeners.def"

}  // namespace Zyn::Movrakit
