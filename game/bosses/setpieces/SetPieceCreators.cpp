#include "game/bosses/setpieces/SetPieceCreators.h"

#include "engine/nodes/Sprite.h"

namespace SetPieces {

const std::vector<P3ConveyorTypePos> kP3FactoryLayout{
    {12, {0, 0}}, {0, {1, 0}}, {0, {2, 0}}, {0, {3, 0}},  {4, {4, 0}},  {6, {4, 2}},
    {1, {3, 2}},  {1, {2, 2}}, {7, {1, 2}}, {15, {1, 1}}, {13, {2, 1}}, {13, {3, 1}},
};

Zaro::SpriteMediator* CreateP3Factory(const Zaro::FreeElementProperties&, Zaro::FreeMapElement*,
                                      SetPieceContext&) {
    P3MachineSystem* machine = P3MachineSystem::create(160.0f, {6, 3}, kP3FactoryLayout);
    Scena::Sprite* container = WrapInContainer(machine);
    if (container == nullptr) {
        return nullptr;
    }
    machine->Run();
    return ScaledContainerMediator(container);
}

const SetPieceCreatorTable& SetPieceCreators() {
    static const SetPieceCreatorTable table = [] {
        SetPieceCreatorTable rows;
        rows[30042] = &CreateP3Factory;
        rows[30211] = &CreateWaterFountain;
        return rows;
    }();
    return table;
}

} // namespace SetPieces
