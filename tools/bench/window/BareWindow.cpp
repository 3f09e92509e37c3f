// nursery-bare-window: an empty OpenGL ES window opened the way the desktop host
// opens its own, which shows one cleared frame and quits. Its start-up time is
// the floor that the desktop host's start-up is measured against.
#include <GLES2/gl2.h>
#include <SDL2/SDL.h>

#include <CLI/CLI.hpp>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    CLI::App app{
        "Opens an empty OpenGL ES window the way the desktop host opens its own, shows one cleared "
        "frame and quits: nursery-measure times it as the floor of the host's start-up. It takes no "
        "options.",
        "nursery-bare-window"};
    CLI11_PARSE(app, argc, argv);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "nursery-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_Window* window = SDL_CreateWindow("Little Nursery", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          480, 800, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        std::fprintf(stderr, "nursery-bare-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(1);
    SDL_ShowWindow(window);
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    SDL_GL_SwapWindow(window);
    std::_Exit(0);  // as the host does after its first frame when measured
}
