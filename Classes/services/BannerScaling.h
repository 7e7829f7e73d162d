#pragma once
// Every new scene starts squeezed by the stored banner scale, anchored at its top edge, so a
// banner can sit in the free part at the bottom of the window.
namespace plum {

// Plugs the scaling into the director's scene replacement, push and pop.
void installBannerScaling();

} // namespace plum
