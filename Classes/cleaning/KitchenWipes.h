#pragma once
// The rules of the three tools that clean the kitchen in level 3: the napkin wipes the four
// spots off the cabinets, the spray the three stains off the walls, the floor cleaner the
// four puddles, a little each move.

namespace plum {

class phase3;

class KitchenWipes {
public:
    explicit KitchenWipes(phase3& scene) : s(scene) {}

    // Tool 1, 2 or 3 taken up at the touch: in hand, markers on its targets.
    void take(int tool);
    // One move of the napkin, the spray or the floor cleaner in hand.
    void napkinMove();
    void sprayMove();
    void floorMove();
    // Tool 1, 2 or 3 let go before its task is done: its markers go, it flies home.
    void release(int tool);

    // The towel's or the floor cleaner's rub may sound again.
    void SoundTowel(float dt);

    int napkinCleared = 0, sprayCleared = 0, floorCleared = 0;
    int toolSoundLock = 0;
    unsigned toolSoundId = 0; // the rub's or the spray's sound, stopped on release

private:
    void rubSound(const char* file);

    phase3& s;
};

} // namespace plum
