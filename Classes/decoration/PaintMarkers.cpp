/*
 * Turns the passing of a tool's tip over invisible sprites at fixed points into two counters, one
 * for the cake and one for the cream. A marker's tag holds its state, so each counter matches the
 * number of hit tags in its set as long as tags and counters change together. build has to come
 * before rearm and meet, which use the stored pointers unchecked.
 */
#include "decoration/PaintMarkers.h"

#include "engine/core/Log.h"
#include "services/Globals.h"

namespace plum {

using namespace engine;

namespace {
constexpr int kArmed = 1, kHit = 100;

constexpr Vec2 kCakePoints[PaintMarkers::kCakeMarkers] = {
    {215, 505}, {251, 520}, {294, 531}, {338, 539}, {387, 540}, {432, 537}, {476, 532}, {516, 523}, {563, 506},
    {214, 469}, {242, 490}, {279, 505}, {318, 509}, {364, 518}, {408, 514}, {450, 512}, {490, 504}, {533, 497},
    {563, 477}, {212, 438}, {213, 404}, {214, 373}, {234, 346}, {243, 456}, {272, 475}, {307, 480}, {241, 422},
    {243, 389}, {275, 444}, {272, 411}, {261, 364}, {263, 332}, {346, 490}, {284, 384}, {304, 452}, {303, 416},
    {385, 492}, {339, 461}, {331, 432}, {292, 439}, {290, 351}, {370, 465}, {365, 432}, {319, 384}, {351, 401},
    {323, 351}, {304, 323}, {427, 491}, {409, 465}, {399, 434}, {385, 403}, {352, 369}, {465, 479}, {509, 471},
    {447, 447}, {542, 445}, {487, 439}, {436, 411}, {476, 402}, {521, 416}, {420, 377}, {386, 353}, {349, 322},
    {565, 418}, {554, 381}, {547, 346}, {512, 330}, {470, 320}, {392, 314}, {433, 314}, {425, 344}, {454, 376},
    {486, 357}, {517, 377}, {314, 539}, {361, 541}, {272, 528}, {410, 543}, {457, 538}, {543, 520}, {569, 450},
    {424, 443}, {487, 465}, {515, 447}, {539, 471}, {568, 360}, {467, 425}, {438, 473}, {397, 378}, {503, 402},
    {498, 532}, {454, 346}, {361, 347}, {543, 405}};
constexpr Vec2 kCreamPoints[PaintMarkers::kCreamMarkers] = {
    {211, 521}, {238, 537}, {277, 549}, {319, 556}, {361, 558}, {403, 560}, {444, 558},
    {489, 554}, {528, 539}, {562, 517}, {581, 498}, {558, 480}, {525, 473}, {487, 470},
    {451, 468}, {415, 466}, {379, 466}, {340, 469}, {304, 474}, {266, 488}, {235, 494}};
} // namespace

void PaintMarkers::build(Node& layer)
{
    // The marker arrays count from 1 and the point tables from 0, so marker 1 stands at {215, 505}
    // and marker 94 at kCakePoints[93], {543, 405}.
    for (int k = 1; k <= kCakeMarkers; ++k)
        cakeCheckMarker[k] = addMarker(layer, kCakePoints[k - 1], 0.5f);
    for (int k = 1; k <= kCreamMarkers; ++k)
        creamCheckMarker[k] = addMarker(layer, kCreamPoints[k - 1], 0.6f);
}

Sprite* PaintMarkers::addMarker(Node& layer, Vec2 at, float scale)
{
    auto marker = Sprite::create("close.png");
    marker->setScale(designScale() * scale);
    marker->setPosition(at);
    marker->setVisible(false); // only its box counts
    marker->setTag(kArmed);
    layer.addChild(marker);
    return marker.get();
}

// Tags and counters go back together: with stale tags a full count could not be reached again, and
// with stale counters the count would overshoot the equality that covered tests.
void PaintMarkers::rearm()
{
    for (int k = 1; k <= kCakeMarkers; ++k)
        cakeCheckMarker[k]->setTag(kArmed);
    for (int k = 1; k <= kCreamMarkers; ++k)
        creamCheckMarker[k]->setTag(kArmed);
    cakeHits = 0;
    creamHits = 0;
}

int PaintMarkers::meet(const Rect& tip, bool cream)
{
    auto& markers = cream ? creamCheckMarker : cakeCheckMarker;
    int count = cream ? kCreamMarkers : kCakeMarkers;
    // A reference to the member, while met counts this call only: a tip over three boxes, one of
    // them already hit, raises hits by 2 and returns 2.
    int& hits = cream ? creamHits : cakeHits;
    int met = 0;
    for (int k = 1; k <= count; ++k) {
        // The boxes are in the coordinates of the layer given to build, so tip has to be in them
        // too.
        if (markers[k]->getTag() != kArmed || !tip.intersects(markers[k]->getBoundingBox()))
            continue;
        ++hits;
        ++met;
        log("IntreactionDummyPoint==> %d", hits);
        markers[k]->setTag(kHit);
    }
    return met;
}

} // namespace plum
