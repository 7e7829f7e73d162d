/*
 * Ties each place to the static function that builds its scene, so navigation can open a place by
 * its Place value alone.
 */
#include "app/GameApplication.h"
#include "arcade/Phase2_fruitsColllection.h"
#include "arcade/Phase4_fruitCuttiing.h"
#include "cleaning/Phase1_chefCleaning.h"
#include "cleaning/phase3.h"
#include "cleaning/phase7.h"
#include "decoration/Phase5_cakeDecoration.h"
#include "decoration/Phase9_PizzaMaker.h"
#include "dressup/phase10.h"
#include "screens/LevelScreen.h"
#include "screens/MainScreen.h"
#include "services/Navigation.h"

namespace plum {

void registerScenes()
{
    // Only the functions are stored; no scene is built here. The launch sequence calls this before
    // the splash scene runs.
    Navigation::setFactory(Place::Title, MainScreen::scene);
    Navigation::setFactory(Place::LevelSelect, LevelScreen::scene);
    Navigation::setFactory(Place::Level1, Phase1_chefCleaning::scene);
    Navigation::setFactory(Place::Level2, Phase2_fruitsColllection::scene);
    Navigation::setFactory(Place::Level3, phase3::scene);
    Navigation::setFactory(Place::Level4, Phase4_fruitCuttiing::scene);
    Navigation::setFactory(Place::Level5, Phase5_cakeDecoration::scene);
    // Level numbers and class numbers part here: Level6 opens phase7 and Level8 opens phase10.
    Navigation::setFactory(Place::Level6, phase7::scene);
    Navigation::setFactory(Place::Level7, Phase9_PizzaMaker::scene);
    Navigation::setFactory(Place::Level8, phase10::scene);
}

} // namespace plum
