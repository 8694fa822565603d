// Programs built at their first use; uniforms and programs set only when they change (counted by the GL table).
#include <stdexcept>
#include <string>

#include "render/RenderFixture.h"
#include "render/ShaderProgram.h"

namespace Quillo::Render::Testing {
namespace {

using ShaderProgramTest = RenderFixture;

// Sums the setters so that a test can compare the total with a single one: if the two are equal,
// no other setter was called.
unsigned long long UniformCalls(const GlFunctions& gl) {
    return gl.Uniform1f.Calls() + gl.Uniform1i.Calls() + gl.Uniform2f.Calls() + gl.Uniform3f.Calls() +
           gl.Uniform4f.Calls() + gl.Uniform4fv.Calls() + gl.UniformMatrix4fv.Calls();
}

TEST_F(ShaderProgramTest, AUniformIsSetOnlyWhenItsValueChangesAndAnUnusedOneNever) {
    const GlFunctions& gl = *_platform.Gl();
    // The output depends on both uniforms, so the linker keeps them active. An inactive one has no
    // location, and setting it would be expected to make no call.
    ShaderProgram program(gl, false, "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n",
                          "uniform float uShade;\nuniform vec4 uTint[2];\nout vec4 color;\n"
                          "void main() { color = uTint[0] * uShade + uTint[1]; }\n");
    gl.ResetCounts();
    program.Use();
    program.Use();
    EXPECT_EQ(gl.UseProgram.Calls(), 1u);
    program.Set("uShade", 0.5f);
    program.Set("uShade", 0.5f);
    EXPECT_EQ(gl.Uniform1f.Calls(), 1u);
    program.Set("uShade", 0.25f);
    EXPECT_EQ(gl.Uniform1f.Calls(), 2u);
    // The array is compared and sent as a whole: two elements, one call.
    const glm::vec4 tint[] = {{1, 0, 0, 1}, {0, 0, 0, 0}};
    program.Set("uTint", tint);
    program.Set("uTint", tint);
    EXPECT_EQ(gl.Uniform4fv.Calls(), 1u);
    // A name the program lacks is ignored without an error and without a GL call.
    program.Set("uNoSuchUniform", glm::vec3(1.0f));
    EXPECT_EQ(gl.Uniform3f.Calls(), 0u);
    EXPECT_EQ(gl.Counts().draws, 0u);
}

TEST_F(ShaderProgramTest, AProgramIsBuiltAtItsFirstUseAndABrokenOneThrowsThere) {
    const GlFunctions& gl = *_platform.Gl();
    const std::string vertex = "void main() { gl_Position = vec4(0.0, 0.0, 0.0, 1.0); }\n";
    gl.ResetCounts();
    ShaderProgram program(gl, false, vertex, "out vec4 color;\nvoid main() { color = vec4(1.0); }\n");
    // Constructing from invalid GLSL must succeed, since the source is not compiled yet; the error
    // belongs to Use.
    ShaderProgram broken(gl, false, vertex, "void main() { not glsl }\n");
    EXPECT_EQ(gl.Counts().calls, 0u) << "nothing compiled before the first use";
    EXPECT_FALSE(program.Built());
    program.Use();
    EXPECT_TRUE(program.Built());
    // Counted before the broken program is used, so the one link is the good program's.
    EXPECT_EQ(gl.LinkProgram.Calls(), 1u);
    EXPECT_THROW(broken.Use(), std::runtime_error);
    // A failed build must not leave the program marked as built.
    EXPECT_FALSE(broken.Built());
}

TEST_F(ShaderProgramTest, AFrameDrawnAgainUnchangedSetsOnlyEachWallPartsOwnUniforms) {
    BuildStage({0.1f, 0.2f, 0.9f, 1.0f}, {0.1f, 0.2f, 0.9f, 1.0f});
    AddWall("Cube", {0, 0, 0}, {0.1f, 0.8f, 0.1f, 1.0f}, {1, 0.1f, 0.1f, 1});
    AddWall("Cube", {2, 0, 12}, {0.1f, 0.8f, 0.1f, 1.0f}, {1, 0.1f, 0.1f, 1});
    // The first frame builds the programs and sends every value once, so only the second frame is
    // counted.
    Render();
    const GlFunctions& gl = *_platform.Gl();
    gl.ResetCounts();
    Render();
    // Two walls of two parts each: one packed set per part, and nothing the frame shares.
    EXPECT_EQ(UniformCalls(gl), gl.Uniform4fv.Calls());
    // An upper bound, since a part whose packed values equal the last ones sent needs no call.
    EXPECT_LE(gl.Uniform4fv.Calls(), 4u);
    EXPECT_EQ(gl.Counts().draws, 6u) << "four wall parts, the sky and the world drawn up";
}

}  // namespace
}  // namespace Quillo::Render::Testing
