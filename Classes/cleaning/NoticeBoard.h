#pragma once
// The checklist board of a cleaning phase: a thumb at the bottom right opens it over a dim
// sheet, its ticks pop in for the finished tasks, and its close button sends it back off
// screen to the right.
#include <array>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace plum {

class SettingPanel;

struct BoardSetup {
    const char* thumb;
    const char* board;
    int thumbZ;
    bool thumbPulses;
    std::array<int, 5> rowOfTask; // board row 1..5 of tasks 1..5
    bool panelAtClose;            // the settings panel comes back at the close itself
};

class NoticeBoard {
public:
    // Makes the thumb, dim sheet, board, close button and ticks on `scene`.
    void build(engine::Layer* scene, const BoardSetup& setup);
    // A touch on the thumb while the board is closed and still.
    bool thumbTaken(engine::Vec2 point) const;
    // Opens the board; the ticks of the finished tasks pop in 0.7 s later.
    void open(SettingPanel* panel, const std::array<bool, 6>& taskDone);
    // A touch on the close button (in screen space): the board closes.
    bool closeTaken(engine::Vec2 world, SettingPanel* panel);
    bool isOpen() const { return open_; }

    engine::Sprite* noticeThumb = nullptr;
    engine::Sprite* noticeBoard = nullptr;
    engine::Sprite* boardCloseButton = nullptr;
    engine::Sprite* popupDim = nullptr;
    std::array<engine::Sprite*, 5> ticks{};

private:
    void Done_Tool_Check(const std::array<bool, 6>& taskDone);
    const BoardSetup* setup_ = nullptr;
    bool open_ = false;
};

} // namespace plum
