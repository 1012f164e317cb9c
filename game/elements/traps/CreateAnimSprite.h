#pragma once

class MediatedSprite;

namespace Scena {
class SpriteFrame;
}

// The animation sprite of a spike trap: the frame unstretched in a 160 x 160 box, anchored
// and placed at (0, 0), its visual calls going nowhere. Handed to the engine's reference
// counting; null when the sprite cannot be made.
MediatedSprite* CreateAnimSprite(Scena::SpriteFrame* frame);
