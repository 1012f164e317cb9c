#pragma once

namespace Zavediduver {

// Something stepped once per frame or per tick.
class Updatable {
public:
    virtual ~Updatable() = default;
    virtual void Update(float seconds) = 0;
};

} // namespace Zavediduver
