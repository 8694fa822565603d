// A sound on a scene object: play, stop and mute, through the scene's mixer when it has one (none headless);
// each source keeps a record of what it played so that tests and tools can see it.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "engine/Component.h"

namespace Quillo::Engine {

class AudioSource : public Component {
public:
    AudioSource() = default;
    explicit AudioSource(std::string clip) : _clip(std::move(clip)) {}

    // The authored sound, by name.
    const std::string& Clip() const { return _clip; }
    void SetClip(std::string clip) { _clip = std::move(clip); }

    // Starts the clip from its beginning (a playing clip restarts). A muted source plays on silently.
    void Play();
    void Stop();
    bool IsPlaying() const { return _isPlaying; }

    bool Mute() const { return _mute; }
    void SetMute(bool mute);

    // What the mixer was asked for: every Play, and the ones made while muted.
    int PlayCount() const { return _playCount; }
    int MutedPlayCount() const { return _mutedPlayCount; }
    int StopCount() const { return _stopCount; }

protected:
    void OnDestroy() override;

private:
    std::string _clip;
    std::uint64_t _voice = 0;  // the mixer's voice of the last Play, 0 when none
    bool _isPlaying = false;
    bool _mute = false;
    int _playCount = 0;
    int _mutedPlayCount = 0;
    int _stopCount = 0;
};

}  // namespace Quillo::Engine
