#include "foundation/utilities/ClientCreator.h"

namespace Zavediduver {

void ClientCreator::AppendMultiClientCreator(MultiClientCreator* creator) {
    m_creators.push_back(creator);
}

void ClientCreator::Create(unsigned int clientId) {
    for (MultiClientCreator* creator : m_creators) {
        creator->Create(clientId);
    }
    DoCreate(clientId);
}

// Removal runs in the same order as creation: later components may still look up what
// earlier ones keep for the client while they are removed.
void ClientCreator::Remove(unsigned int clientId) {
    for (MultiClientCreator* creator : m_creators) {
        creator->Remove(clientId);
    }
    DoRemove(clientId);
}

} // namespace Zavediduver
