// The leak checker walks a loaded module's thread-local block wherever the
// allocator put it, as memory in use, and still finds a leak beside it.
//
// The block is planted at the start of a page plus 16 bytes, the one place
// where the sanitizer runtime, guessing the block's bounds from the 16 bytes
// before it, reads its own chunk header as those bounds: the checker then scans
// a nonsense range at exit and breaks down. The block holds the only pointer to
// some memory, which is no leak. With "leak", memory is lost outright too.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// Freed memory is handed out again at once, so that the block lands where it is
// planted.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=0:thread_local_quarantine_size_kb=0";
}

void* volatile lost;

int main(int argc, char** argv) {
    if (argc < 2 || (argc == 3 && std::strcmp(argv[2], "leak") != 0) || argc > 3) {
        std::fprintf(stderr, "usage: %s MODULE [leak]\n", argv[0]);
        return 2;
    }
    void* module = dlopen(argv[1], RTLD_NOW);
    if (!module) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    auto moduleBlock = reinterpret_cast<void** (*)()>(dlsym(module, "moduleBlock"));
    if (!moduleBlock) return 2;

    // Chunks of the block's size until one starts 16 bytes into a page; that
    // one is freed for the block, the others are held until it is made.
    std::vector<void*> held;
    held.reserve(4096);
    void* spot = nullptr;
    while (!spot && held.size() < 4096) {
        void* p = std::malloc(3 * sizeof(void*));
        if (reinterpret_cast<std::uintptr_t>(p) % 4096 == 16)
            spot = p;
        else
            held.push_back(p);
    }
    const auto planted = reinterpret_cast<std::uintptr_t>(spot);
    std::free(spot);
    void** block = moduleBlock();  // the thread's block is made on first use
    for (void* p : held) std::free(p);
    if (!planted || reinterpret_cast<std::uintptr_t>(block) != planted) {
        std::fprintf(stderr, "the block was not planted (at %p, not %#zx)\n", static_cast<void*>(block),
                     std::size_t(planted));
        return 1;
    }
    block[0] = std::malloc(100);
    if (argc == 3) {
        lost = std::malloc(77);
        lost = nullptr;
    }
    std::printf("block planted at %p; the leak check at exit follows\n", static_cast<void*>(block));
    std::fflush(stdout);
    return 0;
}
