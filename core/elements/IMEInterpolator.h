#pragma once

namespace Zaro {

class Cake_Col;
class Coin_Col;
class Hat_Col;
class InteractiveMapElementState;
class SteerableIME;

// What the client hands every element with a received state. Kinds that need more than
// SetState look for one of the interfaces below on the same object and fall back to SetState
// when it is missing.
class IMEInterpolator {
public:
    virtual ~IMEInterpolator() = default;
};

class CoinInterpolator {
public:
    virtual ~CoinInterpolator() = default;
    virtual void InterpolateCoin(Coin_Col* coin, InteractiveMapElementState* state,
                                 float seconds) = 0;
};

class CakeInterpolator {
public:
    virtual ~CakeInterpolator() = default;
    virtual void InterpolateCake(Cake_Col* cake, InteractiveMapElementState* state,
                                 float seconds) = 0;
};

class HatInterpolator {
public:
    virtual ~HatInterpolator() = default;
    virtual void InterpolateHat(Hat_Col* hat, InteractiveMapElementState* state, float seconds) = 0;
};

class SteerableIMEInterpolator {
public:
    virtual ~SteerableIMEInterpolator() = default;
    virtual void InterpolateSteerableIME(SteerableIME* element, InteractiveMapElementState* state,
                                         float seconds) = 0;
};

} // namespace Zaro
