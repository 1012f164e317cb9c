#pragma once

#include "foundation/utilities/MultiClientCreator.h"

#include <vector>

namespace Zavediduver {

// Fans the creation and removal of a client out to the registered per-client components, in
// registration order, and then to the derived class's own step.
class ClientCreator {
public:
    virtual ~ClientCreator() = default;

    // Not owned. A component registered twice is called twice.
    void AppendMultiClientCreator(MultiClientCreator* creator);

    void Create(unsigned int clientId);
    void Remove(unsigned int clientId);

protected:
    virtual void DoCreate(unsigned int clientId) = 0;
    virtual void DoRemove(unsigned int clientId) = 0;

private:
    std::vector<MultiClientCreator*> m_creators;
};

} // namespace Zavediduver
