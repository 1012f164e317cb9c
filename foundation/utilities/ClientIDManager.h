#pragma once

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <unordered_set>

namespace Zavediduver {

// Hands out client ids, reusing freed ids (earliest freed first) before new ones, with an
// optional outside key per id. Used by one thread.
class ClientIDManager {
public:
    unsigned int Next();
    unsigned int NextWithKey(unsigned int key);
    // Ids not in use are ignored.
    void Free(unsigned int id);

    bool HasClientID(unsigned int id) const;
    unsigned int GetCount() const;

    // Only ids in use take a key.
    void SetKey(unsigned int id, unsigned int key);
    unsigned int GetKey(unsigned int id) const;

private:
    uint32_t m_nextId = 0;
    std::unordered_set<uint32_t> m_inUse;
    std::deque<uint32_t> m_freed;
    std::unordered_map<uint32_t, uint32_t> m_keys;
};

} // namespace Zavediduver
