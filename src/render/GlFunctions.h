// The OpenGL functions the renderer calls, in one table filled through the platform's loader.
#pragma once

#include <cstddef>
#include <string>

// With this at 0 the header declares the GL types, constants and function pointer types but no
// function prototypes, so calls have to go through the table below and not straight to a linked
// library. It has to stand before the include, since the header sets it to 1 when it is not
// defined.
#define GL_GLES_PROTOTYPES 0
#include <GLES3/gl3.h>

namespace Quillo::Render {

// Every entry point is in both OpenGL 3.3 core and OpenGL ES 3.0.
#define QUILLO_GL_FUNCTIONS(X)                                                              \
    X(PFNGLACTIVETEXTUREPROC, ActiveTexture, glActiveTexture)                               \
    X(PFNGLATTACHSHADERPROC, AttachShader, glAttachShader)                                  \
    X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation, glBindAttribLocation)                \
    X(PFNGLBINDBUFFERPROC, BindBuffer, glBindBuffer)                                        \
    X(PFNGLBINDFRAMEBUFFERPROC, BindFramebuffer, glBindFramebuffer)                         \
    X(PFNGLBINDRENDERBUFFERPROC, BindRenderbuffer, glBindRenderbuffer)                      \
    X(PFNGLBINDTEXTUREPROC, BindTexture, glBindTexture)                                     \
    X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray, glBindVertexArray)                         \
    X(PFNGLBLENDFUNCPROC, BlendFunc, glBlendFunc)                                           \
    X(PFNGLBLITFRAMEBUFFERPROC, BlitFramebuffer, glBlitFramebuffer)                         \
    X(PFNGLBLENDFUNCSEPARATEPROC, BlendFuncSeparate, glBlendFuncSeparate)                   \
    X(PFNGLBUFFERDATAPROC, BufferData, glBufferData)                                        \
    X(PFNGLBUFFERSUBDATAPROC, BufferSubData, glBufferSubData)                               \
    X(PFNGLCHECKFRAMEBUFFERSTATUSPROC, CheckFramebufferStatus, glCheckFramebufferStatus)    \
    X(PFNGLCLEARPROC, Clear, glClear)                                                       \
    X(PFNGLCLEARCOLORPROC, ClearColor, glClearColor)                                        \
    X(PFNGLCLIENTWAITSYNCPROC, ClientWaitSync, glClientWaitSync)                            \
    X(PFNGLCOMPILESHADERPROC, CompileShader, glCompileShader)                               \
    X(PFNGLCREATEPROGRAMPROC, CreateProgram, glCreateProgram)                               \
    X(PFNGLCREATESHADERPROC, CreateShader, glCreateShader)                                  \
    X(PFNGLCULLFACEPROC, CullFace, glCullFace)                                              \
    X(PFNGLDELETEBUFFERSPROC, DeleteBuffers, glDeleteBuffers)                               \
    X(PFNGLDELETEFRAMEBUFFERSPROC, DeleteFramebuffers, glDeleteFramebuffers)                \
    X(PFNGLDELETEPROGRAMPROC, DeleteProgram, glDeleteProgram)                               \
    X(PFNGLDELETERENDERBUFFERSPROC, DeleteRenderbuffers, glDeleteRenderbuffers)             \
    X(PFNGLDELETESHADERPROC, DeleteShader, glDeleteShader)                                  \
    X(PFNGLDELETESYNCPROC, DeleteSync, glDeleteSync)                                        \
    X(PFNGLDELETETEXTURESPROC, DeleteTextures, glDeleteTextures)                            \
    X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays, glDeleteVertexArrays)                \
    X(PFNGLDETACHSHADERPROC, DetachShader, glDetachShader)                                  \
    X(PFNGLDEPTHFUNCPROC, DepthFunc, glDepthFunc)                                           \
    X(PFNGLDEPTHMASKPROC, DepthMask, glDepthMask)                                           \
    X(PFNGLDISABLEPROC, Disable, glDisable)                                                 \
    X(PFNGLDRAWARRAYSPROC, DrawArrays, glDrawArrays)                                        \
    X(PFNGLDRAWARRAYSINSTANCEDPROC, DrawArraysInstanced, glDrawArraysInstanced)             \
    X(PFNGLDRAWELEMENTSPROC, DrawElements, glDrawElements)                                  \
    X(PFNGLDRAWELEMENTSINSTANCEDPROC, DrawElementsInstanced, glDrawElementsInstanced)       \
    X(PFNGLENABLEPROC, Enable, glEnable)                                                    \
    X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray, glEnableVertexAttribArray) \
    X(PFNGLFENCESYNCPROC, FenceSync, glFenceSync)                                           \
    X(PFNGLFINISHPROC, Finish, glFinish)                                                    \
    X(PFNGLFRAMEBUFFERRENDERBUFFERPROC, FramebufferRenderbuffer, glFramebufferRenderbuffer) \
    X(PFNGLFRAMEBUFFERTEXTURE2DPROC, FramebufferTexture2D, glFramebufferTexture2D)          \
    X(PFNGLFRONTFACEPROC, FrontFace, glFrontFace)                                           \
    X(PFNGLGENBUFFERSPROC, GenBuffers, glGenBuffers)                                        \
    X(PFNGLGENFRAMEBUFFERSPROC, GenFramebuffers, glGenFramebuffers)                         \
    X(PFNGLGENRENDERBUFFERSPROC, GenRenderbuffers, glGenRenderbuffers)                      \
    X(PFNGLGENTEXTURESPROC, GenTextures, glGenTextures)                                     \
    X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays, glGenVertexArrays)                         \
    X(PFNGLGETERRORPROC, GetError, glGetError)                                              \
    X(PFNGLGETINTEGERVPROC, GetIntegerv, glGetIntegerv)                                     \
    X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog, glGetProgramInfoLog)                   \
    X(PFNGLGETPROGRAMIVPROC, GetProgramiv, glGetProgramiv)                                  \
    X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog, glGetShaderInfoLog)                      \
    X(PFNGLGETSHADERIVPROC, GetShaderiv, glGetShaderiv)                                     \
    X(PFNGLGETSTRINGPROC, GetString, glGetString)                                           \
    X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation, glGetUniformLocation)                \
    X(PFNGLLINKPROGRAMPROC, LinkProgram, glLinkProgram)                                     \
    X(PFNGLPIXELSTOREIPROC, PixelStorei, glPixelStorei)                                     \
    X(PFNGLREADPIXELSPROC, ReadPixels, glReadPixels)                                        \
    X(PFNGLRENDERBUFFERSTORAGEPROC, RenderbufferStorage, glRenderbufferStorage)             \
    X(PFNGLSCISSORPROC, Scissor, glScissor)                                                 \
    X(PFNGLSHADERSOURCEPROC, ShaderSource, glShaderSource)                                  \
    X(PFNGLTEXIMAGE2DPROC, TexImage2D, glTexImage2D)                                        \
    X(PFNGLTEXPARAMETERIPROC, TexParameteri, glTexParameteri)                               \
    X(PFNGLUNIFORM1FPROC, Uniform1f, glUniform1f)                                           \
    X(PFNGLUNIFORM1IPROC, Uniform1i, glUniform1i)                                           \
    X(PFNGLUNIFORM2FPROC, Uniform2f, glUniform2f)                                           \
    X(PFNGLUNIFORM3FPROC, Uniform3f, glUniform3f)                                           \
    X(PFNGLUNIFORM4FPROC, Uniform4f, glUniform4f)                                           \
    X(PFNGLUNIFORM4FVPROC, Uniform4fv, glUniform4fv)                                        \
    X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv, glUniformMatrix4fv)                      \
    X(PFNGLUSEPROGRAMPROC, UseProgram, glUseProgram)                                        \
    X(PFNGLVERTEXATTRIBDIVISORPROC, VertexAttribDivisor, glVertexAttribDivisor)             \
    X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer, glVertexAttribPointer)             \
    X(PFNGLVIEWPORTPROC, Viewport, glViewport)

// GL takes offsets into the bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    // The result is a byte offset in pointer form and must not be dereferenced. GL reads it as an
    // offset only while a buffer is bound to the matching target; BufferOffset(12), for example,
    // means 12 bytes into that buffer.
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): the GL API's convention
}

// The calls made through a table since its counts were last reset: every call, and the draws among them.
struct GlCallCounts {
    // Includes the draws, so the calls that are not draws number calls minus draws.
    unsigned long long calls = 0;
    // Counts draw calls, not instances: one instanced draw of 100 copies adds 1.
    unsigned long long draws = 0;
};

// One entry point: called like the GL function it holds, and counting its calls.
template <class Function>
class GlEntry;

// This specialization takes the pointer type apart, so each entry gets the exact signature of its
// GL function. PFNGLDRAWARRAYSPROC, for example, yields a void Result and the arguments GLenum,
// GLint and GLsizei. The general template has no body, so an entry made with anything but a GL
// function pointer type fails to compile. GL_APIENTRY is part of the match because some platforms
// give GL functions their own calling convention.
template <class Result, class... Args>
class GlEntry<Result(GL_APIENTRY*)(Args...)> {
public:
    using Pointer = Result(GL_APIENTRY*)(Args...);

    // Args belong to the class and are not deduced at the call, so arguments convert to the GL
    // types just as in a direct call. The entry must have been set: there is no null check here,
    // and Load's result tells whether every function was found.
    Result operator()(Args... args) const {
        ++_calls;
        // Returning the call directly also works for the functions whose Result is void, so one
        // body serves them all.
        return _function(args...);
    }
    // Replaces the pointer only; calls already counted stay counted.
    void Set(Pointer function) { _function = function; }
    // Tells Load whether the loader found the function. Being explicit, it keeps an entry from
    // turning silently into a number in arithmetic or comparisons.
    explicit operator bool() const { return _function != nullptr; }
    unsigned long long Calls() const { return _calls; }
    // Const like the counter's increment, so code holding only a const table can start a new
    // measurement.
    void ResetCalls() const { _calls = 0; }

private:
    // Null until Set is called, which is what the bool conversion tests.
    Pointer _function = nullptr;
    // Counting changes no GL state, so a const table counts too.
    mutable unsigned long long _calls = 0;
};

// The renderer's classes take this table as a const reference, and Framebuffer for one keeps that
// reference, so the table has to outlive the objects built on it. The counters and currentProgram
// can change even through a const reference and are plain integers without locking, so one table
// must not be used from several threads at once.
struct GlFunctions {
// Each list line becomes one member: X(PFNGLCLEARPROC, Clear, glClear) turns into
// GlEntry<PFNGLCLEARPROC> Clear, and code then calls gl.Clear(...) with the usual arguments.
#define QUILLO_GL_MEMBER(type, member, name) GlEntry<type> member;
    // To add a GL function, add one line to the list: the member, its loading, its counting and
    // its reset all come from there. The third column has to be the exact GL name, because Load
    // passes it to the loader as text. A function that some platform lacks makes Load report
    // failure there, so the list should hold only functions found in both GL versions.
    QUILLO_GL_FUNCTIONS(QUILLO_GL_MEMBER)
#undef QUILLO_GL_MEMBER

    using Loader = void* (*)(const char* name);
    // Fills every entry; returns the name of the first one the loader lacks, or an empty string.
    std::string Load(Loader loader);

    // The calls made through the table since the last reset (the driver's own, such as a swap, are not counted).
    GlCallCounts Counts() const;
    // Clears the call counters only and leaves currentProgram alone, so counting can start afresh
    // between frames without disturbing which program is taken to be current. To measure a stretch
    // of work, reset before it and read Counts after it.
    void ResetCounts() const;

    // The program ShaderProgram last made current on this context, so that using it again costs no call.
    mutable GLuint currentProgram = 0;
};

}  // namespace Quillo::Render
