#pragma once

#include "core/view/factories/MapElement2DFactory.h"
#include "foundation/utilities/Logger.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class ElementPlayerSprites;
class MapElement2DVisualMediator;

namespace Scena {
class Node;
}

// Turns every map element of a level into an engine node at the asset scale, wired to the
// core element it shows, and hands back the node's mediator; the core places and parents it.
// Tiles, decor, props, note tiles and the interactive elements are built here; set pieces and
// achievement plaques by the creators other libraries lend it (ElementHooks.h). Main thread
// only.
class MapElementKivo2DFactory : public Zaro::MapElement2DFactory {
public:
    using SpeakerNodes = std::unordered_map<std::string, Scena::Node*>;

    // Nothing is owned; all outlive the factory.
    MapElementKivo2DFactory(Zaro::GridMap& grid, Zaro::ZOrderCalculator& zOrders,
                            Zaro::NodeGridTracker& tracker, Zaro::NumberedElementManager& elements,
                            ElementPlayerSprites& players);
    ~MapElementKivo2DFactory() override;

    // Not copied; null switches the registration off.
    void SetSpeakerNodes(SpeakerNodes* speakers) { m_speakers = speakers; }
    // Enters the node under the name, replacing an earlier one; nothing without a speaker map.
    void RegisterSpeaker(const std::string& name, Scena::Node* node);

    // A plain element mediator with the standard show and hide and no node, for the caller.
    static std::unique_ptr<MapElement2DVisualMediator> CreateMapElement2DVisualMediator();

    // For the lent creators.
    Zaro::ZOrderCalculator& GetZOrderCalculator() { return m_zOrders; }
    Zaro::NodeGridTracker& GetNodeGridTracker() { return m_tracker; }
    Zaro::NumberedElementManager& GetNumberedElementManager() { return m_elements; }
    ElementPlayerSprites& GetPlayerSprites() { return m_players; }
    // The pick-up decor of this level (kinds 30186 and 30187), in creation order, which the
    // delivery drones reach for. Nodes are not retained. Each factory, that is each level,
    // has its own: during a restart the old scene's drone keeps to the old scene's nodes.
    std::vector<Scena::Node*>& GetPickups() { return m_pickups; }
    // Sets the node to the asset scale (0.4).
    static void ScaleToAsset(Scena::Node* node);

protected:
    Zaro::SpriteMediator* DoCreateWholeTileElement(const Zaro::TileElementProperties& row,
                                                   Zaro::WholeTileMapElement* element) override;
    Zaro::SpriteMediator* DoCreateFreeElement(const Zaro::FreeElementProperties& row,
                                              Zaro::FreeMapElement* element) override;

private:
    Zaro::SpriteMediator* CreateNonInteractiveTileElement(const Zaro::TileElementProperties& row,
                                                          Zaro::WholeTileMapElement* element);
    Zaro::SpriteMediator* CreateCheckpoint(const Zaro::TileElementProperties& row,
                                           Zaro::WholeTileMapElement* element);
    Zaro::SpriteMediator* CreateElevatorPad(const Zaro::TileElementProperties& row,
                                            Zaro::WholeTileMapElement* element);
    Zaro::SpriteMediator* CreateConveyor(const Zaro::TileElementProperties& row,
                                         Zaro::WholeTileMapElement* element);
    Zaro::SpriteMediator* CreateMusicalNote(const Zaro::TileElementProperties& row,
                                            Zaro::WholeTileMapElement* element);

    Zaro::SpriteMediator* CreateNonInteractiveMapElement(const Zaro::FreeElementProperties& row,
                                                         Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateLeverKivo2D(const Zaro::FreeElementProperties& row,
                                            Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateDoorKivo2D(const Zaro::FreeElementProperties& row,
                                           Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateAutomaticDoorKivo2D(const Zaro::FreeElementProperties& row,
                                                    Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateCake(const Zaro::FreeElementProperties& row,
                                     Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateCoinKivo2D(const Zaro::FreeElementProperties& row,
                                           Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateHatKivo2D(const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateBigWindow(const Zaro::FreeElementProperties& row,
                                          Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateDeliveryDrone(const Zaro::FreeElementProperties& row,
                                              Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateCat(const Zaro::FreeElementProperties& row,
                                    Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreatePlant(const Zaro::FreeElementProperties& row,
                                      Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateP1Chute(const Zaro::FreeElementProperties& row,
                                        Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateDareva(const Zaro::FreeElementProperties& row,
                                       Zaro::FreeMapElement* element);
    Zaro::SpriteMediator* CreateAchievementPlaque(const Zaro::FreeElementProperties& row,
                                                  Zaro::FreeMapElement* element);
    // The cake's, the coin's and the hat's: the element's frame anchored at its top-right
    // corner.
    Zaro::SpriteMediator*
    CreateCollectable(const Zaro::FreeElementProperties& row, Zaro::FreeMapElement* element,
                      std::unique_ptr<class CollectableVisualMediator> visual);

    // When an element sprite cannot start (its frame is missing), the element is shown as an
    // empty plain node rather than left without one, and the log says so.
    Zaro::SpriteMediator* EmptyInPlaceOf(const Zaro::ElementKindProperties& row);

    ElementPlayerSprites& m_players;
    SpeakerNodes* m_speakers = nullptr;
    std::vector<Scena::Node*> m_pickups;
    Zavediduver::Logger m_logger;
};
