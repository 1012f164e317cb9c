#pragma once

namespace Zavediduver {

// A component that keeps something per client; created and removed by client id.
class MultiClientCreator {
public:
    virtual ~MultiClientCreator() = default;
    virtual void Create(unsigned int clientId) = 0;
    virtual void Remove(unsigned int clientId) = 0;
};

} // namespace Zavediduver
