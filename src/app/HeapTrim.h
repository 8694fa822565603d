// The C library heap of the window game: big blocks handed straight back when freed, and the free pages of
// start-up, of the pictures and of a run's set-up returned to the system.
#pragma once

namespace Quillo::App {

class HeapTrim {
public:
    // Before the window and the GL driver allocate: blocks of 128 KiB and more (textures, buffers, the
    // driver's compile arenas) are mapped on their own and unmapped when freed, and a free top of the heap
    // past 128 KiB is returned at once, instead of the allocator keeping them for later. Nothing off glibc.
    static void Configure();
    // Returns every free page of the heap to the system: the driver's shader compiles and the game's set-up
    // leave many. About a millisecond; nothing off glibc.
    static void Release();
};

}  // namespace Quillo::App
