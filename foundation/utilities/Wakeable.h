#pragma once

namespace Zavediduver {

// Something another thread can wake, such as a sleeping sender or server thread.
class Wakeable {
public:
    virtual ~Wakeable() = default;
    virtual void Wake() = 0;
};

} // namespace Zavediduver
