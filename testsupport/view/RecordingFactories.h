#pragma once

#include "core/view/factories/MapElement2DFactory.h"
#include "core/view/factories/Trap2DFactory.h"
#include "testsupport/view/RecordingSpriteMediator.h"

#include <deque>
#include <functional>
#include <vector>

namespace Zaro::Testing {

// The nodes a recording factory made, in creation order, each with what it shows (a map
// element record or a trap). Every node is a recording sprite of the size and scale a test
// chooses, and a test may give the nodes presentations as they are made.
template <typename Shown> class RecordingNodes {
public:
    struct Created {
        Shown* shown;
        RecordingSpriteMediator* node;
    };

    GeometryLib::FPoint nodeSize{160.0f, 160.0f};
    float nodeScale = 0.2f;
    std::deque<RecordingSpriteMediator> nodes;
    std::vector<Created> created;
    std::function<void(Shown*, RecordingSpriteMediator&)> onCreate;

protected:
    RecordingSpriteMediator* Make(Shown* shown) {
        RecordingSpriteMediator& node = nodes.emplace_back();
        node.contentSize = nodeSize;
        node.scale = nodeScale;
        created.push_back(Created{shown, &node});
        if (onCreate) {
            onCreate(shown, node);
        }
        return &node;
    }
};

// The element factory's engine half without sprites.
class RecordingMapElement2DFactory : public MapElement2DFactory, public RecordingNodes<MapElement> {
public:
    using MapElement2DFactory::MapElement2DFactory;

protected:
    SpriteMediator* DoCreateWholeTileElement(const TileElementProperties& row,
                                             WholeTileMapElement* element) override;
    SpriteMediator* DoCreateFreeElement(const FreeElementProperties& row,
                                        FreeMapElement* element) override;
};

// The trap factory's engine half without sprites.
class RecordingTrap2DFactory : public Trap2DFactory, public RecordingNodes<Trap> {
public:
    using Trap2DFactory::Trap2DFactory;

    NodeMediator* GetGridMapMediator() const { return m_gridMap; }

protected:
    NodeMediator* DoCreate(Trap* trap) override { return Make(trap); }
};

} // namespace Zaro::Testing
