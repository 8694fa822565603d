/*
 * Plays the engine's mixer through a Web Audio script node. The constructor opens the context and
 * hands the mixer's address to the page; from then on the node's callback asks for each block
 * through QuilloWebAudioFill and splits it into left and right. The destructor undoes this through
 * the record kept in Module.quilloAudio.
 */
#include "render/WebAudioOutput.h"

#include <emscripten/emscripten.h>

#include "engine/Log.h"

// The node asks for frames x 2 interleaved samples; the mixer writes them into the buffer the page hands over.
extern "C" EMSCRIPTEN_KEEPALIVE void QuilloWebAudioFill(Quillo::Engine::AudioMixer* mixer, float* out, int frames) {
    mixer->Mix(out, frames, 2);
}

// clang-format off
EM_JS(int, quillo_audio_open, (void* mixer, int sampleRate), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    if (!Context) return 0;
    let context;
    try {
        // Asks for the mixer's own rate, because the samples are copied over without conversion.
        context = new Context({sampleRate: sampleRate, latencyHint: 'interactive'});
    } catch (error) {
        return 0;
    }
    const frames = 1024;
    const buffer = _malloc(frames * 2 * 4);
    const node = context.createScriptProcessor(frames, 0, 2);
    node.onaudioprocess = (event) => {
        const left = event.outputBuffer.getChannelData(0);
        const right = event.outputBuffer.getChannelData(1);
        _QuilloWebAudioFill(mixer, buffer, left.length);
        const samples = HEAPF32.subarray(buffer >> 2, (buffer >> 2) + left.length * 2);
        for (let i = 0; i < left.length; ++i) {
            // Samples alternate left and right: frame 3 is samples 6 and 7.
            left[i] = samples[2 * i];
            right[i] = samples[2 * i + 1];
        }
    };
    node.connect(context.destination);
    const resume = () => {
        if (context.state !== 'running') context.resume();
    };
    for (const name of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(name, resume, true);
    Module.quilloAudio = {context: context, node: node, buffer: buffer, resume: resume};
    return 1;
});

// The node is disconnected and its handler cleared before the buffer is freed, because the handler
// has the mixer write into it.
EM_JS(void, quillo_audio_close, (), {
    const audio = Module.quilloAudio;
    if (!audio) return;
    for (const name of ['pointerdown', 'touchend', 'keydown']) window.removeEventListener(name, audio.resume, true);
    audio.node.disconnect();
    audio.node.onaudioprocess = null;
    audio.context.close();
    _free(audio.buffer);
    Module.quilloAudio = null;
});
// clang-format on

namespace Quillo::Render {

WebAudioOutput::WebAudioOutput(Engine::AudioMixer& mixer) : _mixer(mixer) {
    // The page keeps this address until the close, so the mixer must outlive this object.
    _open = quillo_audio_open(&_mixer, _mixer.SampleRate()) != 0;
    if (!_open) Engine::Log::Info("no Web Audio here: the game stays silent");
}

WebAudioOutput::~WebAudioOutput() {
    if (_open) quillo_audio_close();
}

}  // namespace Quillo::Render
