/*
 * Supplies the frame that phase scenes share, driven by a PhaseSetup record. A derived init calls
 * beginFrame first, since it stores the setup that the other steps read, then buildStandardFrame
 * or the single steps, and endFrame to add the story popup and start touch input. Timers carry the
 * story from Storyvocal through startVocal to dismissStory. Arrow taps meet in tapArrow, which
 * calls beforeLeaving and fades to a neighbouring level.
 */
#include "phase/PhaseScene.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "services/Globals.h"
#include "services/GoogleAnalytics.h"
#include "services/demoClass.h"

namespace plum {

using namespace engine;

bool PhaseScene::beginFrame(const PhaseSetup& setup)
{
    // The address is kept, not a copy, so the setup must outlive the scene.
    setup_ = &setup;
    if (!Layer::init())
        return false;
    auto keys = KeyListener::create();
    keys->onKeyReleased = [this](int code, Event* event) { onKeyReleased(code, event); };
    Director::instance().events().addListener(keys, this);
    GoogleAnalytics::sendScreen(std::string("plumbakery_") + setup.className);
    if (setup.initLog)
        engine::log("%s", setup.initLog);
    scheduleOnce(&PhaseScene::setkeyPadOn, 1.5f);
    demoClass::ZUQPromotion_ShowHomeScreenPopup(false);
    return true;
}

void PhaseScene::writeRunningView() { RunningView = setup_->level; }

void PhaseScene::addSettingPanel()
{
    auto panel = SettingPanel::create();
    if (setup_->panelSlot)
        *setup_->panelSlot = panel.get();
    // Leaving by the panel runs the same virtual hook as leaving by an arrow.
    panel->beforeHome = [this] { beforeLeaving(); };
    addChild(panel, setup_->panelZ);
    panel->isVerticalPanel = 1;
    panel->isRightAlignedPanel = 0;
    panel->ReAlignPanel();
    // The drop is relative to where ReAlignPanel left the panel, so it comes last.
    panel->setPositionY(panel->getPositionY() - setup_->panelDrop);
}

void PhaseScene::addParticleLayers()
{
    for (int i = 0; i < setup_->particleLayers; ++i) {
        auto layer = ParticleSetup::create();
        addChild(layer, setup_->particleZ);
        particleLayers.push_back(layer.get());
    }
}

void PhaseScene::scheduleStory() { scheduleOnce(&PhaseScene::Storyvocal, 1.0f); }

Sprite* PhaseScene::addBackground(const char* file)
{
    auto picture = Sprite::create(file);
    picture->setScale(designScaleX(), designScaleY());
    picture->setPosition(384, 512);
    addChild(picture, 0);
    // The first picture becomes background; a later one, such as overBackground, is drawn over it
    // and leaves the pointer alone.
    if (!background)
        background = picture.get();
    return picture.get();
}

void PhaseScene::addWindowAndCurtain()
{
    if (!setup_->window)
        return;
    Vec2 at = *setup_->window;
    auto frame = Sprite::create("window.png");
    frame->setScale(designScaleX(), designScaleY());
    frame->setPosition(at);
    addChild(frame, 0);
    window = frame.get();
    auto drape = Sprite::create("curtain1.png");
    drape->setScale(designScaleX(), designScaleY());
    drape->setPosition(at.x, at.y + 11);
    addChild(drape, 0);
    curtain = drape.get();
    std::vector<std::string> frames;
    for (int i = 1; i <= 30; ++i)
        frames.push_back("curtain" + std::to_string(i) + ".png");
    curtain->runAction(repeatForever(animate(frames, 0.2f)));
}

// A position absent from the setup leaves its arrow null, which tapArrow treats as not hit.
void PhaseScene::addArrows()
{
    if (setup_->backArrow) {
        auto arrow = Sprite::create("Back.png");
        arrow->setScale(designScale());
        arrow->setPosition(*setup_->backArrow);
        addChild(arrow, 5);
        backArrow = arrow.get();
    }
    if (setup_->nextArrow) {
        auto arrow = Sprite::create("Back.png");
        arrow->setFlippedX(true);
        arrow->setScale(designScale());
        arrow->setPosition(*setup_->nextArrow);
        addChild(arrow, 0);
        nextArrow = arrow.get();
    }
}

void PhaseScene::endFrame()
{
    auto item = MenuItemImage::create("Complete_PopupBg.png", "Complete_PopupBg.png");
    item->setScale(designScaleX(), designScaleY());
    item->setTag(1000);
    // The menu goes down by raise and the picture up by it, so the popup's background moves while
    // the picture stays centred. At a y scale of 1 and a raise of 80, the menu sits at 432 and the
    // picture is still at 512.
    float raise = setup_->storyOffset ? static_cast<float>(I5_Height) : 0.0f;
    auto picture = Sprite::create(setup_->storyPicture);
    Size size = item->getContentSize();
    picture->setPosition(size.width / 2, size.height / 2 + raise);
    item->addChild(picture);
    auto menu = Menu::createWithItems({item});
    menu->setPosition(384, 512 - raise);
    addChild(menu, 1000, 1001);
    storyMenu = menu.get();
    storyItem = item.get();

    auto touches = TouchListener::create();
    // The handlers are virtual, so a phase that overrides them gets the touches instead of the
    // arrow handling below.
    touches->onTouchBegan = [this](Touch* t, Event* e) { return onTouchesBegan(t, e); };
    touches->onTouchMoved = [this](Touch* t, Event* e) { onTouchesMoved(t, e); };
    touches->onTouchEnded = [this](Touch* t, Event* e) { onTouchesEnded(t, e); };
    Director::instance().events().addListener(touches, this);
}

void PhaseScene::buildStandardFrame()
{
    writeRunningView();
    addSettingPanel();
    addParticleLayers();
    scheduleStory();
    // Lifts the whole layer; toLayer converts touches into layer space, so hit tests still match.
    if (setup_->raised)
        setPositionY(static_cast<float>(I5_Height));
    addBackground(setup_->background);
    if (setup_->overBackground)
        addBackground(setup_->overBackground);
    addWindowAndCurtain();
    addArrows();
}

// The back key has one route (the key listener); switching the keypad on only marks it,
// so that a press is handled once.
void PhaseScene::setkeyPadOn(float) { setKeypadEnabled(true); }

void PhaseScene::Storyvocal(float)
{
    if (setup_->stopEffectsBeforeStory)
        Audio::instance().stopAllEffects();
    Audio::instance().playEffect(setup_->storyLine);
    // With the 1 s wait in scheduleStory, the popup starts to close about 5 s after the story was
    // scheduled.
    scheduleOnce(&PhaseScene::startVocal, 4.0f);
}

void PhaseScene::startVocal(float) { dismissStory(); }

// The popup shrinks for 1 s, waits another and is then parked off its place. The start line and
// afterStartLine do not wait for that: both run at once, and the hook does not wait for the sound
// to end.
void PhaseScene::dismissStory()
{
    storyMenu->runAction(sequence({
        easeBackInOut(scaleTo(1.0f, 0.0f)),
        delayTime(1.0f),
        callFunc([this] { storyMenu->setPosition(parkedPosition); }),
    }));
    Audio::instance().playEffect(setup_->startLine);
    afterStartLine();
}

void PhaseScene::onKeyReleased(int code, Event*)
{
    if (code != kKeyBack)
        return;
    Audio::instance().stopAllEffects();
    Navigation::fadeTo(Place::LevelSelect, 1.0f);
}

Vec2 PhaseScene::toLayer(Touch* touch) const { return convertToNodeSpace(touch->getLocation()); }

bool PhaseScene::onTouchesBegan(Touch* touch, Event*)
{
    touchLocation = toLayer(touch);
    // The next arrow is tried when the back arrow was missed, so one touch starts at most one
    // fade.
    if (!tapBackArrow(touchLocation))
        tapNextArrow(touchLocation);
    return true;
}

void PhaseScene::onTouchesMoved(Touch* touch, Event*) { touchLocation = toLayer(touch); }

void PhaseScene::onTouchesEnded(Touch* touch, Event*) { touchLocation = toLayer(touch); }

bool PhaseScene::tapArrow(Sprite* arrow, Vec2 point, Place target)
{
    if (!arrow || !arrow->getBoundingBox().contains(point))
        return false;
    beforeLeaving();
    Audio::instance().playEffect("Other button.mp3");
    // Ends at the scale addArrows gave the arrow.
    arrow->runAction(sequence({scaleTo(0.2f, 1.1f * designScale()), scaleTo(0.2f, designScale())}));
    Navigation::fadeTo(target, 1.0f);
    return true;
}

// The level's neighbours are the targets: at level 8, back leads to levelPlace(7).
bool PhaseScene::tapBackArrow(Vec2 point) { return tapArrow(backArrow, point, levelPlace(setup_->level - 1)); }

bool PhaseScene::tapNextArrow(Vec2 point) { return tapArrow(nextArrow, point, levelPlace(setup_->level + 1)); }

} // namespace plum
