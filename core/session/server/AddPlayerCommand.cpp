/*
 * Takes a new player from the host's payload to a running unit. The constructor parses the header,
 * and Execute turns away an id that already has a unit, then spawns, announces the player, records
 * it in the game instance and confirms to the host. The spawn methods share CreateClient, which
 * makes the unit and fills in the player record; they differ in where they put the unit. The order
 * matters, because the announcement reads the position that the spawn has set.
 */
#include "core/session/server/AddPlayerCommand.h"

#include "core/session/protocol/ClientAddPlayerHeader.h"
#include "core/session/protocol/ServerReplies.h"
#include "core/session/records/GameInstance.h"
#include "core/session/records/PlayerInfoManager.h"
#include "core/session/server/MultiClientTickTracker.h"
#include "core/session/snapshots/MultiClientCommandPusher.h"
#include "core/units/CheckpointManager.h"
#include "core/units/SteerableUnitManager.h"
#include "foundation/commands/SenderIdentity.h"
#include "foundation/utilities/BinaryStream.h"
#include "foundation/utilities/ClientCreator.h"
#include "foundation/utilities/EndpointChanger.h"
#include "foundation/utilities/TextConversions.h"

#include <algorithm>

namespace Zaro {

namespace {

// Default spawn points are in cells and unit positions in pixels: cell (3, 2) becomes (192, 128).
constexpr float PixelsPerCell = 64.0f;

AddPlayerHeader ReadAddPlayer(const Zavediduver::Buffer& payload) {
    Zavediduver::ByteReader in(payload.data(), payload.size());
    return AddPlayerHeader::Deserialize(in);
}

} // namespace

// The payload is moved into the base class, which is built first, so the header is parsed from
// GetPayload() and not from the emptied parameter. A failed read throws out of the constructor,
// before any of the parts is touched.
AddPlayerCommand::AddPlayerCommand(const Halvo::CommandHeader& header, Zavediduver::Buffer payload,
                                   const Parts& parts)
    : IncomingCommand(header, std::move(payload)), m_parts(parts),
      m_add(ReadAddPlayer(GetPayload())) {}

void AddPlayerCommand::Execute() {
    const uint32_t id = NewID();
    // Tested before anything changes: a repeated request leaves the existing unit, the endpoint
    // and the game instance alone, and the host gets no confirmation for it.
    if (m_parts.units.HasClient(id)) {
        m_logger.Log(Zavediduver::Logger::WARN, "Attemping to add client " +
                                                    Zavediduver::ToString(id) +
                                                    " that already exists");
        return;
    }
    if (m_parts.endpoints != nullptr) {
        m_parts.endpoints->AddEndpoint(id, Zavediduver::ToString(id));
    }
    // Must come before the push below, which looks up the new client's unit for its position.
    Spawn();
    PushClientAddPlayerCommands();
    AddToGameInstance();
    // A local id is left unbound; a remote one is bound to the source with the same number as its
    // client id.
    if (m_parts.identity != nullptr && !Halvo::SenderIdentity::IsLocal(id)) {
        m_parts.identity->Bind(id, id);
    }
    PushAddPlayerConfirmCommand();
    m_logger.Log(Zavediduver::Logger::INFO,
                 "New player added with clientID " + Zavediduver::ToString(id));
}

bool AddPlayerCommand::Spawn() {
    switch (m_add.SpawnAs()) {
    case AddPlayerHeader::SpawnType::OnFirstUnit:
        SpawnAtNearestPlayer();
        break;
    case AddPlayerHeader::SpawnType::AtPosition:
        SpawnAtLocation();
        break;
    case AddPlayerHeader::SpawnType::AtCheckpoint:
        // Nearest-checkpoint spawning was never defined; the level start keeps the new
        // player in the game with a unit that everything after the spawn can rely on.
        m_logger.Log(Zavediduver::Logger::WARN,
                     "spawn at the nearest checkpoint is not supported, spawning client " +
                         Zavediduver::ToString(NewID()) + " at the level start");
        SpawnAtLevelStart();
        break;
    case AddPlayerHeader::SpawnType::DefaultSpawn:
        SpawnAtLevelStart();
        break;
    }
    return m_parts.units.HasClient(NewID());
}

// Create has to run first, since it makes the unit that GetUnit then returns. The player record is
// filled in before the unit is handed back, so each way of spawning leaves the same record and
// only has to set the position.
SteerableUnit& AddPlayerCommand::CreateClient() {
    const uint32_t id = NewID();
    m_parts.clients.Create(id);
    PlayerInfo& player = m_parts.players.GetPlayerInfo(id);
    player.clientId = m_add.player.clientId;
    player.platform = m_add.player.platform;
    player.nickname = m_add.player.nickname;
    player.character = m_add.player.character;
    return m_parts.units.GetUnit(id);
}

void AddPlayerCommand::SpawnAtLevelStart() {
    SteerableUnit& unit = CreateClient();
    const GeometryLib::FPoint cell =
        GeometryLib::PointToFPoint(m_parts.checkpoints.GetDefaultSpawnPoint(&unit));
    unit.steerable.SetPosition(GeometryLib::FPoint(cell.x * PixelsPerCell, cell.y * PixelsPerCell));
}

// Goes by index, not by distance: the new player is put on the unit at index 0, wherever the
// others are.
void AddPlayerCommand::SpawnAtNearestPlayer() {
    // Asked before a client is created, because afterwards the new unit itself would count and the
    // room would no longer look empty. Returning here also keeps CreateClient from running twice
    // for one player.
    if (!m_parts.units.HasIndex(0)) {
        SpawnAtLevelStart();
        m_logger.Log(Zavediduver::Logger::WARN,
                     "Cannot spawn player near another player when room is empty");
        return;
    }
    SteerableUnit* first = &m_parts.units.GetByIndex(0);
    SteerableUnit& unit = CreateClient();
    unit.steerable.SetPosition(first->steerable.GetPosition());
    // The position alone is not enough: the new unit also takes the other unit's checkpoint grid
    // as its default spawn point, in place of the level start.
    m_parts.checkpoints.SetDefaultSpawnPoint(&unit, m_parts.checkpoints.GetCheckpointGrid(first));
}

void AddPlayerCommand::SpawnAtLocation() {
    SteerableUnit& unit = CreateClient();
    // Used without the cell factor: the header's position is already in the unit's own scale, so
    // (192, 128) stays (192, 128).
    unit.steerable.SetPosition(GeometryLib::PointToFPoint(m_add.spawnPosition));
}

void AddPlayerCommand::SpawnAtNearestCheckpoint() {
    SpawnAtLevelStart();
}

// Sends the position the unit holds now, not the one in the header, which makes the message right
// for each spawn type.
void AddPlayerCommand::PushClientAddPlayerCommands() const {
    const GeometryLib::FPoint position = m_parts.units.GetUnit(NewID()).steerable.GetPosition();
    Zavediduver::BinaryStream payload;
    ClientAddPlayerHeader(m_add.player, position).Serialize(payload);
    PushToTickedClients(CommandID::AddPlayer, payload.GetBuffer(), m_parts.instance, m_parts.ticks,
                        m_parts.pushers);
}

void AddPlayerCommand::AddToGameInstance() {
    const uint32_t id = NewID();
    m_parts.instance.clientIds.insert(id);
    std::vector<PlayerInfo>& players = m_parts.instance.properties.players;
    const auto entry = std::find_if(players.begin(), players.end(), [id](const PlayerInfo& player) {
        return player.clientId == id;
    });
    // An entry with this id is overwritten, so the list does not hold the same player twice; the
    // id set above needs no such test.
    if (entry == players.end()) {
        players.push_back(m_add.player);
    } else {
        *entry = m_add.player;
    }
}

// Goes out through pusher 0 and carries the request's number, which ties the reply to the command
// it answers. The payload is just the new client's id.
void AddPlayerCommand::PushAddPlayerConfirmCommand() {
    const uint32_t host = m_parts.instance.hostId;
    Halvo::CommandHeader header =
        ServerHeader(CommandID::PlayerAdded, host, host, 0, GetHeader().number);
    Zavediduver::BinaryStream payload;
    const uint32_t id = NewID();
    payload.WriteValue(id);
    m_parts.pushers.GetPusher(0).PushGeneric(header, payload.GetBuffer());
}

} // namespace Zaro
