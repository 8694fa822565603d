// Frame time, time scale and the fixed physics step.
#pragma once

namespace Quillo::Engine {

class Time {
public:
    // Scaled seconds of this frame, or the fixed step while physics runs.
    float DeltaTime() const { return _inFixedStep ? _fixedDeltaTime : _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    // Only a finite step above 0 is taken.
    void SetFixedDeltaTime(float seconds);
    float TimeScale() const { return _timeScale; }
    // A scale that is negative or not finite is refused with a warning, and the old scale stays.
    void SetTimeScale(float scale);
    // Scaled seconds since the start, and real seconds since the start.
    double Now() const { return _now; }
    double UnscaledNow() const { return _unscaledNow; }
    unsigned long long FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }
    // Longest frame the game accepts; longer hitches are cut to it.
    float MaximumDeltaTime() const { return _maximumDeltaTime; }
    // The most fixed steps one frame runs, whatever the time scale; the time beyond them is dropped.
    int MaximumFixedStepsPerFrame() const;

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
