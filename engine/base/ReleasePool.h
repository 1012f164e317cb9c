#pragma once

#include <cstddef>
#include <vector>

namespace Scena {

class Ref;

// The objects whose creators handed their reference over with `autorelease`. The director
// drains it once per frame, as the last step of the frame. Main thread only.
class ReleasePool {
public:
    static ReleasePool& instance();

    void add(Ref* object) { m_objects.push_back(object); }
    // Releases everything added so far, including what destructors run by the drain add.
    void drain();
    std::size_t size() const { return m_objects.size(); }
    bool contains(const Ref* object) const;

private:
    std::vector<Ref*> m_objects;
};

} // namespace Scena
