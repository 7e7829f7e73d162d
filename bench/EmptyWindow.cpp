// The yardstick for the game's launch and memory: a window with an OpenGL ES 2 context,
// asked for as the game asks for its own, cleared and presented once. It stands apart from
// the engine on purpose: only SDL and GL are loaded, nothing of the game.
#include "YardstickWindow.h"

int main(int, char**)
{
    auto w = bench::openYardstickWindow("empty_window", 768, 1024);
    return w.context ? bench::presentAndClose(w) : 1;
}
