// The window of the launch yardsticks: OpenGL ES 2, asked for as the game asks for its own,
// and cleared once. SDL and GL only, so that a yardstick loads nothing of the game.
#pragma once

#include <SDL.h>
#include <SDL_opengles2.h>

#include <cstdio>

namespace bench {

struct YardstickWindow {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
};

// The window and its context, cleared; null members (and the reason printed) when either fails.
inline YardstickWindow openYardstickWindow(const char* program, int wide, int high)
{
    YardstickWindow w;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return w;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    w.window = SDL_CreateWindow(program, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, wide, high,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI);
    w.context = w.window ? SDL_GL_CreateContext(w.window) : nullptr;
    if (!w.context) {
        std::fprintf(stderr, "%s: %s\n", program, SDL_GetError());
        return w;
    }
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    return w;
}

// The first present, where the launch is counted to, and the end of the program.
inline int presentAndClose(const YardstickWindow& w)
{
    SDL_GL_SwapWindow(w.window);
    SDL_GL_DeleteContext(w.context);
    SDL_DestroyWindow(w.window);
    SDL_Quit();
    return 0;
}

} // namespace bench
