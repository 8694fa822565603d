// Frame time, time scale and the fixed physics step.
#pragma once

namespace Quillo::Engine {

class Time {
public:
    // Scaled seconds of this frame, or the fixed step while physics runs.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    void SetFixedDeltaTime(float seconds) { _fixedDeltaTime = seconds > 0.0f ? seconds : _fixedDeltaTime; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0.0f ? 0.0f : scale; }
    // Scaled seconds since the start, and real seconds since the start.
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    unsigned long long FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    // Longest frame the game accepts; longer hitches are cut to it.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }

    void BeginFrame(float frameSeconds);
    // Whole fixed steps due after this frame's time has been added.
    int TakeFixedSteps();
    void SetInFixedStep(bool inStep) { _inFixedStep = inStep; }

private:
    float _deltaTime = 0.0f;
    float _unscaledDeltaTime = 0.0f;
    float _fixedDeltaTime = 0.02f;
    float _timeScale = 1.0f;
    float _maximumDeltaTime = 1.0f / 3.0f;
    double _now = 0.0;
    double _unscaledNow = 0.0;
    double _fixedAccumulator = 0.0;
    unsigned long long _frameCount = 0;
    bool _inFixedStep = false;
};

}  // namespace Quillo::Engine
