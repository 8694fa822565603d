// The fence the offscreen loops wait on: when a frame ends, the frames before the allowed ones are done on the GPU.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "render/DriverLeakScope.h"
#include "render/Framebuffer.h"
#include "render/GpuFence.h"
#include "render/SdlPlatform.h"

namespace Quillo::Render {
namespace {

TEST(GpuFenceTest, FramesBeyondTheAllowedOnesAreFinishedWhenAFrameEnds) {
    [[maybe_unused]] const Testing::DriverLeakScope driverLeaks;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlPlatform platform;
    PlatformSettings settings;
    settings.hidden = true;
    ASSERT_FALSE(platform.Init(settings).has_value());
    const GlFunctions& gl = *platform.Gl();
    auto target = std::make_unique<Framebuffer>(gl, 1024, 1024);
    ASSERT_TRUE(target->Complete());
    for (const std::size_t ahead : {std::size_t{1}, std::size_t{2}}) {
        SCOPED_TRACE(ahead);
        std::vector<GLsync> frames;  // a fence of the test's own at the end of each frame's drawing
        {
            GpuFence fence(gl, ahead);
            for (std::size_t frame = 0; frame < 6; ++frame) {
                target->Bind();
                for (int pass = 0; pass < 20; ++pass) {
                    gl.ClearColor(0.1f * static_cast<float>(pass % 10), 0.2f, 0.3f, 1.0f);
                    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                }
                frames.push_back(gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
                fence.EndFrame();
                EXPECT_EQ(fence.InFlight(), std::min(frame + 1, ahead));
                if (frame >= ahead) {
                    const GLenum state = gl.ClientWaitSync(frames[frame - ahead], 0, 0);
                    EXPECT_TRUE(state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED)
                        << "frame " << frame - ahead << " still on the GPU after frame " << frame << " ended";
                }
            }
        }
        for (GLsync sync : frames) gl.DeleteSync(sync);
    }
    target.reset();
    platform.Shutdown();
}

}  // namespace
}  // namespace Quillo::Render
