// The fence the offscreen loops wait on: when a frame sets a fence, the GPU has passed the fence before it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "render/DriverLeakScope.h"
#include "render/Framebuffer.h"
#include "render/GpuFence.h"
#include "render/SdlPlatform.h"

namespace Quillo::Render {
namespace {

TEST(GpuFenceTest, AFrameThatSetsAFenceWaitsUntilTheFramesBeforeThePreviousOneAreDone) {
    [[maybe_unused]] const Testing::DriverLeakScope driverLeaks;
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    SdlPlatform platform;
    PlatformSettings settings;
    settings.hidden = true;
    ASSERT_FALSE(platform.Init(settings).has_value());
    const GlFunctions& gl = *platform.Gl();
    auto target = std::make_unique<Framebuffer>(gl, 1024, 1024);
    ASSERT_TRUE(target->Complete());
    for (const std::size_t every : {std::size_t{1}, std::size_t{3}}) {
        SCOPED_TRACE(every);
        std::vector<GLsync> frames;  // a fence of the test's own at the end of each frame's drawing
        {
            GpuFence fence(gl, every);
            for (std::size_t frame = 0; frame < 10; ++frame) {
                target->Bind();
                for (int pass = 0; pass < 20; ++pass) {
                    gl.ClearColor(0.1f * static_cast<float>(pass % 10), 0.2f, 0.3f, 1.0f);
                    gl.Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
                }
                frames.push_back(gl.FenceSync(GL_SYNC_GPU_COMMANDS_COMPLETE, 0));
                fence.EndFrame();
                EXPECT_EQ(fence.Pending(), frame + 1 >= every);
                // When a frame sets a fence, the frames up to the fence before it are done.
                if ((frame + 1) % every == 0 && frame >= every) {
                    const GLenum state = gl.ClientWaitSync(frames[frame - every], 0, 0);
                    EXPECT_TRUE(state == GL_ALREADY_SIGNALED || state == GL_CONDITION_SATISFIED)
                        << "frame " << frame - every << " still on the GPU after frame " << frame << " ended";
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
