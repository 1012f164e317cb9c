// The lobby client's state machine: every command the lobby sends in the states that matter,
// and every request in the states that matter, with the exact records and refusal lines.
#include "foundation/utilities/tests/LogCapture.h"
#include "online/ClientQuickJoinHeader.h"
#include "online/RoomEnteredHeader.h"
#include "online/tests/LobbyConversation.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace ZaroLobby::Testing {
namespace {

using Zavediduver::Buffer;
using Conversation = LobbyConversation;
// These ids are also spelled out as literals in expected log lines: 7 in "clientID 7 exited
// current session", 900 in "from clientID 900" and 55 in "from client 55". Changing one of the
// constants in LobbyConversation means changing those strings as well.
constexpr uint32_t kOwn = Conversation::kOwnID;
constexpr uint32_t kHeaderSource = Conversation::kLobbyHeaderSource;
constexpr uint32_t kRecordSource = Conversation::kLobbyRecordSource;

// The roads to each starting state, as the lobby and the screens take them.
using Road = void (*)(Conversation&);

// Needs no steps, because the constructor of LobbyConversation has already called SetClient(0).
// Start still checks that this leaves the client in LobbyState::Idle.
void Idle(Conversation&) {}
// The room is delivered without members, so the client's id cannot come from the payload: it comes
// from the record's destination, which Deliver sets to kOwnID by default. Deliver only queues, so
// the state changes in Update, and the RoomEntered answer is thrown away with Update's return
// value.
void EnteringRoom(Conversation& c) {
    c.Deliver(CommandID::EnterRoom, RoomBytes(Conversation::kRoomNumber, {}));
    c.Update();
}
// A sync is refused outside a room, so EnteringRoom has to run first. The new state is read from
// the member record whose id is kOwn, which is why that record must be in the list. Member 8 is
// there for the rows and blocks that act on somebody else.
void InRoom(Conversation& c) {
    EnteringRoom(c);
    c.Deliver(CommandID::RoomSync,
              RoomBytes(Conversation::kRoomNumber,
                        {ClientStatus(LobbyState::InRoom, 3, Player(kOwn, "me")),
                         ClientStatus(LobbyState::InRoom, 3, Player(8, "other"))}));
    c.Update();
}
// The three values must equal the catalogue's entry for map 1337. With 129 in place of 128, or
// with an unknown hash, the client answers MapError and stays InRoom.
void MapVerified(Conversation& c) {
    InRoom(c);
    c.Deliver(CommandID::VerifyMap, MapBytes(1337, 117, 128));
    c.Update();
}
// Branches off InRoom and not off MapVerified, because a confirmation that arrives in MapVerified
// is refused. The two roads are therefore siblings, and Ready cannot be reached by going through
// MapVerified.
void Ready(Conversation& c) {
    InRoom(c);
    c.Deliver(CommandID::PlayerReadyConfirm, U32Bytes(kOwn));
    c.Update();
}
// Loading works only while the client has a game loader. The constructor of LobbyConversation
// installs the recording one, so this road also leaves an entry for Instance(1) in c.loader.
void GameLoaded(Conversation& c) {
    Ready(c);
    c.Deliver(CommandID::LoadGame, BytesOf(Instance(1)));
    c.Update();
}
// StartSimulation is accepted only after a load, and it carries no payload. Each road from here
// back to EnteringRoom uses up one command number per delivered record.
void Simulating(Conversation& c) {
    GameLoaded(c);
    c.Deliver(CommandID::StartSimulation);
    c.Update();
}
// A request of the client itself and not a lobby record, so nothing is delivered here. The client
// has been given no id by the lobby when it reaches this state, which lets the quick load rows
// show it taking id 12.
void WaitingForGame(Conversation& c) {
    c.client.InsertLocalCommand(CommandID::QuickJoin);
    c.Update();
}
// CreateGameSession is accepted only in the form with caller-built bytes. Their content does not
// matter to this road, as the client passes them on unread.
void WaitingForSession(Conversation& c) {
    c.client.InsertLocalCommand(CommandID::CreateGameSession, Buffer{1, 2, 3});
    c.Update();
}
// EnterSession is refused unless the client is waiting for a session, so the request must have
// been processed by an update before the record is delivered. Session number 12 is what later
// checks compare with.
void InSession(Conversation& c) {
    WaitingForSession(c);
    c.Deliver(CommandID::EnterSession, EnterSessionBytes(Player(kOwn, "me"), 12));
    c.Update();
}

// Starts a conversation in a state: the own player is "me" on platform 5.
void Start(Conversation& c, Road road, LobbyState expected) {
    // Set before the road runs, because the road's commands already use the nickname, for example
    // in the quick join payload. The id in the preference is 0, as the real one is handed out by
    // the lobby.
    c.client.SetPreferredPlayerInfo(Player(0, "me"));
    road(c);
    // The lobby message queue is global, so texts left by the road would otherwise be counted
    // among those of the step under test.
    c.Messages();
    ASSERT_EQ(c.State(), expected) << "the road reaches its state";
}

// One expected record, split between the command header and the routing data around it. The two
// sources are separate fields because they can differ: the RoomEntered answer has the lobby's 900
// in its header but is routed from 7 to 55.
struct Answer {
    CommandID id;
    uint32_t headerSource;
    uint8_t flag;
    uint32_t routeSource;
    uint32_t routeDestination;
    Buffer payload;
};

// Every record the client sent has this form; answers respond to the command received.
void ExpectRecords(const std::vector<SentRecord>& sent, const std::vector<Answer>& expected,
                   std::optional<uint32_t> respondsTo) {
    // Must stay ahead of the loop, which indexes expected by the size of sent. On a mismatch it
    // leaves this helper, so no element past the end is read. An empty expected list is a real
    // check too: it demands that nothing was sent.
    ASSERT_EQ(sent.size(), expected.size());
    for (std::size_t i = 0; i < sent.size(); ++i) {
        const SentRecord& record = sent[i];
        const Answer& answer = expected[i];
        EXPECT_EQ(record.header.commandId, ToWire(answer.id));
        EXPECT_EQ(record.header.source, answer.headerSource);
        // Requests pass std::nullopt and must carry 0. For an answer it is the number Deliver
        // returned: after the InRoom road has used 0 and 1, a VerifyMap gets number 2 and its
        // reply must carry 2.
        EXPECT_EQ(record.header.respondsTo, respondsTo.value_or(0));
        EXPECT_EQ(record.header.flag, answer.flag);
        // One expected value covers both the header's flag and the transport's reliable setting.
        // MapVerifiedReply, for instance, is expected with 0 in both, while MapError is expected
        // with 1 in both.
        EXPECT_EQ(record.data.reliable, answer.flag) << "reliable as flagged";
        EXPECT_EQ(record.data.source, answer.routeSource);
        EXPECT_EQ(record.data.destination, answer.routeDestination);
        EXPECT_EQ(record.payload, answer.payload);
    }
}

// A line "SEVERITY: text" when one is expected, else no warning or error at all.
void ExpectLogLine(const std::vector<std::string>& lines, const std::string& expected) {
    // The whole line has to match, severity included, but other lines may stand beside it, even
    // further warnings. Only an empty expectation makes the check strict about everything that was
    // logged.
    if (!expected.empty()) {
        EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end())
            << "missing: " << expected << "\n"
            << ::testing::PrintToString(lines);
        return;
    }
    // rfind with position 0 can match only at the start of the line, so this is a prefix test.
    // INFO lines pass, and so does a line that merely mentions an error further on.
    for (const std::string& line : lines) {
        EXPECT_TRUE(line.rfind("WARN", 0) != 0 && line.rfind("ERROR", 0) != 0) << line;
    }
}

// The payload carries the own player with the id already filled in. The client must therefore take
// its id from the EnterRoom record before it builds the answer; with the old id 0 the bytes would
// differ.
Buffer RoomEnteredBytes(uint32_t room) {
    RoomEnteredHeader header;
    header.roomNumber = room;
    header.player = Player(kOwn, "me");
    return BytesOf(header);
}

// Each row takes a fresh client to a state by its road, delivers one record, runs one update, and
// then compares what was sent, the new state, the log and the screen texts. A new command or state
// rule needs a row for the accepted case and one for the refusal.
TEST(LobbyClientStates, EachCommandFromTheLobbyInEachStateThatMatters) {
    struct Row {
        const char* name;
        Road road;
        LobbyState from;
        CommandID id;
        Buffer payload;
        LobbyState to;
        // Leaving out this field or the two after it is itself an expectation: no record sent, no
        // warning or error logged, and no text for the screens.
        std::vector<Answer> answers = {};
        std::string line = {};
        std::vector<std::string> messages = {};
    };
    // Differs from the accepted 1337, 117, 128 in the last value alone, so a comparison that
    // stopped after two values would wrongly accept it.
    const Buffer wrongMap = MapBytes(1337, 117, 129);
    // The answers do not share one routing rule, so copy a row with care. RoomEntered is routed
    // from the own id, GameLoadedReply from the lobby's header source 900, and both map answers
    // from 0 to 0. SimulationStarted and QuickGameLoaded put the client's id in the header as
    // well. In the re-entry row the record names room 4, yet the answer must hold room 3, the one
    // the client was already in.
    const Row rows[] = {
        {"enter room from idle takes the id and answers RoomEntered",
         Idle,
         LobbyState::Idle,
         CommandID::EnterRoom,
         RoomBytes(3, {}),
         LobbyState::EnteringRoom,
         {{CommandID::RoomEntered, kHeaderSource, 1, kOwn, kRecordSource, RoomEnteredBytes(3)}}},
        {"enter room while waiting for a game without a room is refused",
         WaitingForGame,
         LobbyState::WaitingForGame,
         CommandID::EnterRoom,
         RoomBytes(4, {}),
         LobbyState::WaitingForGame,
         {},
         "WARN: Client cannot enter a room that does not exist"},
        {"enter room in a room ignores the new room and re-enters the old",
         InRoom,
         LobbyState::InRoom,
         CommandID::EnterRoom,
         RoomBytes(4, {}),
         LobbyState::EnteringRoom,
         {{CommandID::RoomEntered, kHeaderSource, 1, kOwn, kRecordSource, RoomEnteredBytes(3)}}},
        {"room sync takes the lobby's state, even one the client never sets", EnteringRoom,
         LobbyState::EnteringRoom, CommandID::RoomSync,
         RoomBytes(3, {ClientStatus(LobbyState{6}, 3, Player(kOwn, "me"))}), LobbyState{6}},
        {"room sync outside a room is refused",
         Idle,
         LobbyState::Idle,
         CommandID::RoomSync,
         RoomBytes(3, {ClientStatus(LobbyState::InRoom, 3, Player(0, "me"))}),
         LobbyState::Idle,
         {},
         "WARN: Cannot sync room state if not already in room"},
        {"verify map with the catalogue's values",
         InRoom,
         LobbyState::InRoom,
         CommandID::VerifyMap,
         MapBytes(1337, 117, 128),
         LobbyState::MapVerified,
         {{CommandID::MapVerifiedReply, kHeaderSource, 0, 0, 0, {}}}},
        {"verify map differing in the third value",
         InRoom,
         LobbyState::InRoom,
         CommandID::VerifyMap,
         wrongMap,
         LobbyState::InRoom,
         {{CommandID::MapError, kHeaderSource, 1, 0, 0, {}}}},
        {"verify map of a map the catalogue does not know",
         InRoom,
         LobbyState::InRoom,
         CommandID::VerifyMap,
         MapBytes(99999, 117, 128),
         LobbyState::InRoom,
         {{CommandID::MapError, kHeaderSource, 1, 0, 0, {}}}},
        {"verify map outside a room is refused",
         Idle,
         LobbyState::Idle,
         CommandID::VerifyMap,
         MapBytes(1337, 117, 128),
         LobbyState::Idle,
         {},
         "ERROR: Client cannot verify map if not in a room"},
        {"ready confirmed for the own id", InRoom, LobbyState::InRoom,
         CommandID::PlayerReadyConfirm, U32Bytes(kOwn), LobbyState::Ready},
        {"ready confirmed for another member", InRoom, LobbyState::InRoom,
         CommandID::PlayerReadyConfirm, U32Bytes(8), LobbyState::InRoom},
        {"ready confirmed after the map was verified is refused",
         MapVerified,
         LobbyState::MapVerified,
         CommandID::PlayerReadyConfirm,
         U32Bytes(kOwn),
         LobbyState::MapVerified,
         {},
         "ERROR: Client cannot confirm ready if map is not verified"},
        {"load game when ready",
         Ready,
         LobbyState::Ready,
         CommandID::LoadGame,
         BytesOf(Instance(2)),
         LobbyState::GameLoaded,
         {{CommandID::GameLoadedReply, kHeaderSource, 1, kHeaderSource, kRecordSource, {}}}},
        {"load game before ready is refused",
         InRoom,
         LobbyState::InRoom,
         CommandID::LoadGame,
         BytesOf(Instance(2)),
         LobbyState::InRoom,
         {},
         "ERROR: Client cannot load game if lobby state is not ENTERING_ROOM"},
        {"start simulation of the loaded game",
         GameLoaded,
         LobbyState::GameLoaded,
         CommandID::StartSimulation,
         {},
         LobbyState::Simulating,
         {{CommandID::SimulationStarted, kOwn, 0, kOwn, kRecordSource, {}}}},
        {"start simulation before loading is refused",
         Ready,
         LobbyState::Ready,
         CommandID::StartSimulation,
         {},
         LobbyState::Ready,
         {},
         "ERROR: Client cannot start simulation if game is not loaded"},
        {"quick load while waiting answers under the lobby's id",
         WaitingForGame,
         LobbyState::WaitingForGame,
         CommandID::QuickLoadGame,
         QuickLoadBytes(Player(12, "me#2"), 3),
         LobbyState::GameLoaded,
         {{CommandID::QuickGameLoaded, 12, 1, 12, kRecordSource, {}}}},
        {"quick load when ready in a room",
         Ready,
         LobbyState::Ready,
         CommandID::QuickLoadGame,
         QuickLoadBytes(Player(kOwn, "me"), 3),
         LobbyState::GameLoaded,
         {{CommandID::QuickGameLoaded, kOwn, 1, kOwn, kRecordSource, {}}}},
        {"quick load while idle is refused",
         Idle,
         LobbyState::Idle,
         CommandID::QuickLoadGame,
         QuickLoadBytes(Player(12, "me#2"), 3),
         LobbyState::Idle,
         {},
         "ERROR: client cannot load quick game if lobby state is not WAITING_QUICK_JOIN"},
        {"enter session while waiting for one", WaitingForSession, LobbyState::WaitingForSession,
         CommandID::EnterSession, EnterSessionBytes(Player(kOwn, "me"), 12), LobbyState::InSession},
        {"enter session while idle is refused",
         Idle,
         LobbyState::Idle,
         CommandID::EnterSession,
         EnterSessionBytes(Player(kOwn, "me"), 12),
         LobbyState::Idle,
         {},
         "WARN: Client cannot enter session if not waiting for session"},
        {"sync session while idle",
         Idle,
         LobbyState::Idle,
         CommandID::SyncSession,
         BytesOf(Session(14)),
         LobbyState::Idle,
         {},
         "INFO: Session synced"},
        {"map error while simulating",
         Simulating,
         LobbyState::Simulating,
         CommandID::MapError,
         {},
         LobbyState::Idle,
         {},
         "",
         {"Error loading map"}},
        {"no such instance in a session",
         InSession,
         LobbyState::InSession,
         CommandID::NoSuchInstance,
         {},
         LobbyState::Idle,
         {},
         "",
         {"No such instance"}},
        {"invalid building while waiting",
         WaitingForGame,
         LobbyState::WaitingForGame,
         CommandID::InvalidBuilding,
         Buffer{9, 9},
         LobbyState::Idle,
         {},
         "",
         {"Invalid building"}},
        {"the required version",
         Idle,
         LobbyState::Idle,
         CommandID::VersionCheck,
         VersionAnswer("1.2.0.1"),
         LobbyState::Idle,
         {},
         "",
         {"Connected to lobby!"}},
        {"the first five characters of the version",
         Idle,
         LobbyState::Idle,
         CommandID::VersionCheck,
         VersionAnswer("1.2.0"),
         LobbyState::Idle,
         {},
         "",
         {"Please update to v1.2.0+ to play online!"}},
        {"a request id the lobby never sends",
         InRoom,
         LobbyState::InRoom,
         CommandID::CreateRoom,
         Buffer{1, 2, 3},
         LobbyState::InRoom,
         {},
         "WARN: Invalid lobby client command data commandID 0 from clientID 900"},
        {"an id outside the table",
         Idle,
         LobbyState::Idle,
         CommandID{9999},
         {},
         LobbyState::Idle,
         {},
         "WARN: Invalid lobby client command data commandID 9999 from clientID 900"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new conversation per row also restarts the command numbers at 0 and clears the global
        // message queue, so rows can be reordered or removed without affecting each other.
        Conversation c;
        Start(c, row.road, row.from);
        // Created after Start, so that lines logged along the road cannot satisfy or break the
        // row's expectation.
        Zavediduver::LogCapture capture;
        // The returned number is kept because the answers have to quote it. It depends on how many
        // records the road delivered, so it cannot be written into the table.
        const uint32_t number = c.Deliver(row.id, row.payload);
        ExpectRecords(c.Update(), row.answers, number);
        EXPECT_EQ(c.State(), row.to);
        ExpectLogLine(capture.Messages(), row.line);
        // Messages drains the queue and returns the texts in order. For rows without messages this
        // compares with an empty list, so an unexpected text fails too.
        EXPECT_EQ(Conversation::Messages(), row.messages);
    }
}

// Looks at what the table above leaves out: the room's members, the player record, the session and
// the calls to the loader. Each block has its own conversation.
TEST(LobbyClientStates, CommandsChangeWhatTheirStatesSay) {
    {
        SCOPED_TRACE("enter room into an empty room adds one copy of the own status");
        Conversation c;
        Start(c, EnteringRoom, LobbyState::EnteringRoom);
        const GameRoom* room = c.client.GetGameRoom();
        ASSERT_NE(room, nullptr);
        // The delivered room had no members, so the single entry 7 was added by the client. A
        // second copy would make the list {7, 7} and fail here.
        EXPECT_EQ(room->GetClients(), std::vector<uint32_t>{kOwn});
        EXPECT_EQ(c.client.GetClientStatus().number, 3u);
    }
    {
        SCOPED_TRACE("enter room into a room with members adds nothing");
        Conversation c;
        Start(c, Idle, LobbyState::Idle);
        // Here the room already lists member 8. The client leaves the list as it came, so its own
        // id is absent until a sync brings it.
        c.Deliver(CommandID::EnterRoom,
                  RoomBytes(5, {ClientStatus(LobbyState::InRoom, 5, Player(8, "other"))}));
        c.Update();
        EXPECT_EQ(c.client.GetGameRoom()->GetClients(), std::vector<uint32_t>{8});
    }
    {
        SCOPED_TRACE("a confirmation for another member changes only that member");
        Conversation c;
        Start(c, InRoom, LobbyState::InRoom);
        c.Deliver(CommandID::PlayerReadyConfirm, U32Bytes(8));
        // No member has id 77. The size check below proves that such a confirmation is not turned
        // into a new entry, as a careless map lookup by key would do. Both confirmations are
        // handled by the same update.
        c.Deliver(CommandID::PlayerReadyConfirm, U32Bytes(77));
        c.Update();
        const GameRoom::Members& members = c.client.GetGameRoom()->GetClientStatusesReadOnly();
        EXPECT_EQ(members.at(8)->state, LobbyState::Ready);
        EXPECT_EQ(members.at(kOwn)->state, LobbyState::InRoom);
        EXPECT_EQ(members.size(), 2u);
    }
    {
        SCOPED_TRACE("quick load takes the lobby's player record and hands over the game");
        Conversation c;
        Start(c, WaitingForGame, LobbyState::WaitingForGame);
        c.Deliver(CommandID::QuickLoadGame, QuickLoadBytes(Player(12, "me#2"), 3));
        c.Update();
        EXPECT_EQ(c.client.GetClientStatus().player, Player(12, "me#2"));
        ASSERT_EQ(c.loader.loads.size(), 1u);
        // The id passed to the loader is the 12 from the lobby's player record. The client had no
        // such id before, so the status must be replaced before the loader is called or the id be
        // read from the record itself.
        EXPECT_EQ(c.loader.loads[0].clientId, 12u);
        EXPECT_EQ(c.loader.loads[0].instance, Instance(3));
    }
    {
        SCOPED_TRACE("enter session takes the player and the session");
        Conversation c;
        Start(c, InSession, LobbyState::InSession);
        EXPECT_EQ(c.client.GetClientStatus().player, Player(kOwn, "me"));
        EXPECT_EQ(c.client.GetGameSession(), Session(12));
        // SyncSession replaces the stored session without changing the state. The number moves
        // from 12 to 13, so the check after the reset can tell the synced session from the one
        // that was entered.
        c.Deliver(CommandID::SyncSession, BytesOf(Session(13)));
        c.Update();
        EXPECT_EQ(c.client.GetGameSession(), Session(13));
        c.client.ResetLobbyStatus();
        EXPECT_EQ(c.State(), LobbyState::Idle);
        EXPECT_EQ(c.client.GetGameSession(), Session(13)) << "a reset keeps the session";
    }
    {
        SCOPED_TRACE("SetClient drops the room and keeps the session");
        Conversation c;
        Start(c, InSession, LobbyState::InSession);
        // Brings the state back to Idle, from which EnteringRoom is known to work. The session has
        // to survive this reset and the room entry as well as SetClient, for the last check
        // expects the number 12 from the road.
        c.client.ResetLobbyStatus();
        EnteringRoom(c);
        ASSERT_NE(c.client.GetGameRoom(), nullptr);
        // Besides the room itself, the room number in the status has to return from 3 to 0.
        // JoinRoom sends that number, so a stale one would go out with the next request.
        c.client.SetClient(0);
        EXPECT_EQ(c.client.GetGameRoom(), nullptr);
        EXPECT_EQ(c.client.GetClientStatus().number, 0u);
        EXPECT_EQ(c.client.GetGameSession(), Session(12));
    }
    {
        SCOPED_TRACE("a sync without the own record replaces the room and keeps the status");
        Conversation c;
        Start(c, EnteringRoom, LobbyState::EnteringRoom);
        // The only member is 8, in state Ready. If the client took the state of the first record
        // and not of the one with its own id, it would become Ready here.
        c.Deliver(CommandID::RoomSync,
                  RoomBytes(3, {ClientStatus(LobbyState::Ready, 3, Player(8, "other"))}));
        c.Update();
        EXPECT_EQ(c.State(), LobbyState::EnteringRoom);
        EXPECT_EQ(c.client.GetGameRoom()->GetClients(), std::vector<uint32_t>{8});
    }
}

// The stored version text is always the latest answer, whether or not it is the required one, and
// each answer produces its own screen text. The update hint quotes the received version: the
// answer "1.1" gives "v1.1+".
TEST(LobbyClientStates, ARepeatedVersionAnswerReplacesTheText) {
    struct Row {
        const char* name;
        std::vector<std::string> answers;
        std::string stored;
        std::vector<std::string> messages;
    };
    const Row rows[] = {
        {"twice the required version",
         {"1.2.0.1", "1.2.0.1"},
         "1.2.0.1",
         {"Connected to lobby!", "Connected to lobby!"}},
        {"an old version after the required one",
         {"1.2.0.1", "1.1"},
         "1.1",
         {"Connected to lobby!", "Please update to v1.1+ to play online!"}},
        {"the required version after an old one",
         {"1.1", "1.2.0.1"},
         "1.2.0.1",
         {"Please update to v1.1+ to play online!", "Connected to lobby!"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Conversation c;
        // The queue is not drained between the answers, so the single Messages call at the end
        // sees both texts in the order they arrived.
        for (const std::string& answer : row.answers) {
            c.Deliver(CommandID::VersionCheck, VersionAnswer(answer));
            c.Update();
        }
        EXPECT_EQ(c.client.GetVersionString(), row.stored);
        EXPECT_EQ(Conversation::Messages(), row.messages);
    }
}

// A record that cannot be read must be dropped whole: no answer, no partly filled status, and no
// effect on the records queued behind it.
TEST(LobbyClientStates, UnreadableRecordsAreDroppedAndChangeNothing) {
    const struct {
        const char* name;
        CommandID id;
        // Buffer(11) in round brackets makes eleven zero bytes; in braces it would be a single
        // byte with the value 11.
        Buffer payload;
    } rows[] = {
        {"verify map one byte short", CommandID::VerifyMap, Buffer(11)},
        {"a room whose member count outruns its bytes", CommandID::EnterRoom,
         Buffer{3, 0, 0, 0, 4, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0x0F, 0, 0, 0, 0, 0, 0, 0, 0}},
        {"a version text longer than its record", CommandID::VersionCheck,
         Buffer{200, 0, 0, 0, '1'}},
        {"a game instance cut short", CommandID::LoadGame, Buffer{1, 2, 3}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Conversation c;
        // Entering a room, where even a room record is read.
        Start(c, EnteringRoom, LobbyState::EnteringRoom);
        // The full status is copied, not just the state, so a handler that had already written the
        // player or the room number before the read failed would be noticed.
        const ClientStatus before = c.client.GetClientStatus();
        Zavediduver::LogCapture capture;
        c.Deliver(row.id, row.payload);
        // Queued behind the bad record and handled by the same update. Session 20 can arrive only
        // if the client carries on after dropping the first record.
        c.Deliver(CommandID::SyncSession, BytesOf(Session(20)));
        // An unreadable VerifyMap differs from a mismatching one: the mismatch is answered with
        // MapError, the unreadable record with nothing.
        EXPECT_TRUE(c.Update().empty());
        EXPECT_EQ(c.client.GetClientStatus(), before);
        EXPECT_EQ(c.client.GetGameRoom()->GetRoomNumber(), 3u);
        EXPECT_EQ(c.client.GetVersionString(), "");
        EXPECT_EQ(c.client.GetGameSession(), Session(20)) << "the next record still runs";
        const std::vector<std::string> lines = capture.Messages();
        // Only the start of the line is compared, so what follows the client number is left open.
        // The number is the record's source 55 and not the header's 900, which the invalid command
        // warnings quote.
        EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.rfind("WARN: dropped unreadable command data from client 55", 0) == 0;
        })) << ::testing::PrintToString(lines);
    }
}

// Both commands arrive in states that would accept them, so the missing loader is the only ground
// for refusal.
TEST(LobbyClientStates, AGameWithoutALoaderIsRefused) {
    const struct {
        const char* name;
        Road road;
        CommandID id;
        Buffer payload;
    } rows[] = {
        {"load game", Ready, CommandID::LoadGame, BytesOf(Instance(2))},
        {"quick load", WaitingForGame, CommandID::QuickLoadGame,
         QuickLoadBytes(Player(12, "me#2"), 3)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Conversation c;
        c.client.SetPreferredPlayerInfo(Player(0, "me"));
        row.road(c);
        // Takes away the loader that the constructor installed. Neither road loads a game, so the
        // loader is not needed before this point.
        c.client.SetGameLoader(nullptr);
        const ClientStatus before = c.client.GetClientStatus();
        Zavediduver::LogCapture capture;
        c.Deliver(row.id, row.payload);
        EXPECT_TRUE(c.Update().empty()) << "no answer";
        // For the quick load this also shows that the player record "me#2" with id 12 is not taken
        // over. The loader has to be checked before the status is changed.
        EXPECT_EQ(c.client.GetClientStatus(), before);
        ExpectLogLine(capture.Messages(), "ERROR: Client cannot load game without a game loader");
    }
}

// The 5 is the platform that Player also uses, so these bytes match a join by the preferred player
// with the same nickname.
Buffer QuickJoinBytes(const std::string& nickname) {
    return BytesOf(ClientQuickJoinHeader(5, nickname));
}

// Requests go the other way from the first table: they are inserted locally, wait in the command
// manager, and are checked against the state when the update runs them.
TEST(LobbyClientStates, EachRequestInEachStateThatMatters) {
    struct Row {
        const char* name;
        Road road;
        LobbyState from;
        CommandID request;
        std::optional<Buffer> bytes; // the form with caller-built bytes
        LobbyState to;
        // The id sent can differ from the one requested: StartGame goes out as LoadGame.
        std::optional<CommandID> wire; // none: nothing is sent
        Buffer payload;
        // Read as a marker and not as a plain id. kOwn means "whatever id the client holds at that
        // moment", anything else means 0; the loop below translates it.
        uint32_t routeSource;
        std::string line = {};
    };
    // Stands for bytes built by the caller. The rows expect them on the wire unchanged, so they
    // need not form a readable record.
    const Buffer given{0xAB, 0xCD};
    // Shared by the room, quick join, instance and create game requests. Session requests have
    // texts of their own, so this string does not fit their rows.
    const std::string joinRefusal = "ERROR: Client cannot join game if state is in LOITERING";
    // Sending and changing state are separate effects. PlayerReady and StartGame are sent but
    // leave the state alone, as it moves only when the lobby's own command comes back, while the
    // joins enter their waiting state at once. Ready after MapVerified logs an error and is sent
    // all the same. The session floor refusal prints the state as a number, so 7 and 0 in its
    // lines are tied to the values of LobbyState.
    const Row rows[] = {
        {"create room in a session", InSession, LobbyState::InSession, CommandID::CreateRoom, given,
         LobbyState::EnteringRoom, CommandID::CreateRoom, given, 0},
        {"join room from idle sends the status's number",
         Idle,
         LobbyState::Idle,
         CommandID::JoinRoom,
         {},
         LobbyState::EnteringRoom,
         CommandID::JoinRoom,
         U32Bytes(0),
         0},
        {"join room in a room",
         InRoom,
         LobbyState::InRoom,
         CommandID::JoinRoom,
         {},
         LobbyState::InRoom,
         {},
         {},
         0,
         joinRefusal},
        {"ready in a room",
         InRoom,
         LobbyState::InRoom,
         CommandID::PlayerReady,
         {},
         LobbyState::InRoom,
         CommandID::PlayerReady,
         {},
         kOwn},
        {"ready after verifying is logged and sent",
         MapVerified,
         LobbyState::MapVerified,
         CommandID::PlayerReady,
         {},
         LobbyState::MapVerified,
         CommandID::PlayerReady,
         {},
         kOwn,
         "ERROR: Client player cannot be ready not in room"},
        {"start game when ready goes out as load game",
         Ready,
         LobbyState::Ready,
         CommandID::StartGame,
         {},
         LobbyState::Ready,
         CommandID::LoadGame,
         {},
         kOwn},
        {"start game before ready",
         InRoom,
         LobbyState::InRoom,
         CommandID::StartGame,
         {},
         LobbyState::InRoom,
         {},
         {},
         0,
         "ERROR: Client cannot start game when not state is not READY"},
        {"quick join from idle",
         Idle,
         LobbyState::Idle,
         CommandID::QuickJoin,
         {},
         LobbyState::WaitingForGame,
         CommandID::QuickJoin,
         QuickJoinBytes("me"),
         0},
        {"co-op quick join from idle",
         Idle,
         LobbyState::Idle,
         CommandID::CoopQuickJoin,
         {},
         LobbyState::WaitingForGame,
         CommandID::CoopQuickJoin,
         QuickJoinBytes("me"),
         0},
        {"race quick join from idle",
         Idle,
         LobbyState::Idle,
         CommandID::RaceQuickJoin,
         {},
         LobbyState::WaitingForGame,
         CommandID::RaceQuickJoin,
         QuickJoinBytes("me"),
         0},
        {"quick join while waiting for a session",
         WaitingForSession,
         LobbyState::WaitingForSession,
         CommandID::QuickJoin,
         {},
         LobbyState::WaitingForSession,
         {},
         {},
         0,
         joinRefusal},
        {"join instance from idle", Idle, LobbyState::Idle, CommandID::JoinInstance, given,
         LobbyState::WaitingForGame, CommandID::JoinInstance, given, kOwn},
        {"join instance while simulating",
         Simulating,
         LobbyState::Simulating,
         CommandID::JoinInstance,
         given,
         LobbyState::Simulating,
         {},
         {},
         0,
         joinRefusal},
        {"create game from idle", Idle, LobbyState::Idle, CommandID::CreateGame, given,
         LobbyState::WaitingForGame, CommandID::CreateGame, given, 0},
        {"create game in a session",
         InSession,
         LobbyState::InSession,
         CommandID::CreateGame,
         given,
         LobbyState::InSession,
         {},
         {},
         0,
         joinRefusal},
        {"create session from idle", Idle, LobbyState::Idle, CommandID::CreateGameSession, given,
         LobbyState::WaitingForSession, CommandID::CreateGameSession, given, kOwn},
        {"create session in a session",
         InSession,
         LobbyState::InSession,
         CommandID::CreateGameSession,
         given,
         LobbyState::InSession,
         {},
         {},
         0,
         "ERROR: Client cannot create session if state is in LOITERING"},
        {"join session from idle", Idle, LobbyState::Idle, CommandID::JoinGameSession, given,
         LobbyState::WaitingForSession, CommandID::JoinGameSession, given, kOwn},
        {"join an open session from idle", Idle, LobbyState::Idle, CommandID::JoinOpenSession,
         given, LobbyState::WaitingForSession, CommandID::JoinOpenSession, given, kOwn},
        {"join session while waiting for a game",
         WaitingForGame,
         LobbyState::WaitingForGame,
         CommandID::JoinGameSession,
         given,
         LobbyState::WaitingForGame,
         {},
         {},
         0,
         "ERROR: Client cannot join session if state is in LOITERING"},
        {"a session floor from the session", InSession, LobbyState::InSession,
         CommandID::CreateOrJoinSessionedGame, given, LobbyState::WaitingForGame,
         CommandID::CreateOrJoinSessionedGame, given, kOwn},
        {"a session floor from a running floor", Simulating, LobbyState::Simulating,
         CommandID::CreateOrJoinSessionedGame, given, LobbyState::WaitingForGame,
         CommandID::CreateOrJoinSessionedGame, given, kOwn},
        {"a session floor while a game is loaded",
         GameLoaded,
         LobbyState::GameLoaded,
         CommandID::CreateOrJoinSessionedGame,
         given,
         LobbyState::GameLoaded,
         {},
         {},
         0,
         "ERROR: Client cannot join game if state is not in session (lobbyState =7)"},
        {"a session floor while idle",
         Idle,
         LobbyState::Idle,
         CommandID::CreateOrJoinSessionedGame,
         given,
         LobbyState::Idle,
         {},
         {},
         0,
         "ERROR: Client cannot join game if state is not in session (lobbyState =0)"},
        {"exit session",
         InSession,
         LobbyState::InSession,
         CommandID::ExitSession,
         {},
         LobbyState::Idle,
         CommandID::ExitSession,
         {},
         kOwn,
         "INFO: clientID 7 exited current session"},
        {"version request while simulating",
         Simulating,
         LobbyState::Simulating,
         CommandID::VersionCheck,
         {},
         LobbyState::Simulating,
         CommandID::VersionCheck,
         {},
         kOwn},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Conversation c;
        Start(c, row.road, row.from);
        Zavediduver::LogCapture capture;
        // The two forms are not interchangeable: a request inserted in the wrong one is refused
        // and never queued, so the row has to say which applies.
        if (row.bytes) {
            c.client.InsertLocalCommand(row.request, *row.bytes);
        } else {
            c.client.InsertLocalCommand(row.request);
        }
        EXPECT_EQ(c.State(), row.from) << "nothing happens before the update";
        // Read before the update, so that the expectation uses the id held when the request is
        // sent, whatever a request such as ExitSession does to the status. In the Idle rows the
        // lobby has not assigned an id yet, so a fixed 7 would not fit them.
        const uint32_t own = c.client.GetClientStatus().GetClientID();
        std::vector<Answer> expected;
        // Without a wire id the list stays empty, and ExpectRecords then insists that the refused
        // request sent nothing. With one, the record always carries flag 1 and destination 0.
        if (row.wire) {
            expected.push_back(
                {*row.wire, own, 1, row.routeSource == kOwn ? own : 0, 0, row.payload});
        }
        ExpectRecords(c.Update(), expected, std::nullopt);
        EXPECT_EQ(c.State(), row.to);
        ExpectLogLine(capture.Messages(), row.line);
    }
}

// The form is checked when the request is inserted, before any state is looked at. Each refusal
// must therefore show in the log without an update.
TEST(LobbyClientStates, RequestIdsOfTheWrongFormQueueNothing) {
    const struct {
        const char* name;
        // Held as a plain number because the warning prints it: the first row must log "WARN:
        // Invalid lobby client commandID 12".
        unsigned int id;
        bool withBytes;
    } rows[] = {
        {"ready with bytes", 12, true},
        {"create game without bytes", 30, false},
        {"an answer id as a request", 2, false},
        {"an id outside the table", 99, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Conversation c;
        Zavediduver::LogCapture capture;
        if (row.withBytes) {
            c.client.InsertLocalCommand(CommandID{row.id}, Buffer{1});
        } else {
            c.client.InsertLocalCommand(CommandID{row.id});
        }
        // Asked before Update, which could otherwise empty the queue and hide that the request had
        // been accepted.
        EXPECT_FALSE(c.commands.HasLocalCommands());
        EXPECT_TRUE(c.Update().empty());
        ExpectLogLine(capture.Messages(),
                      "WARN: Invalid lobby client commandID " + std::to_string(row.id));
    }
}

TEST(LobbyClientStates, AQuickJoinTakesEffectAtTheNextUpdate) {
    Conversation c;
    // One character more than a quick join carries. The payload check below expects 36, so the
    // longer nickname is cut and the join still goes out.
    c.client.SetPreferredPlayerInfo(Player(0, std::string(37, 'x')));
    c.client.InsertLocalCommand(CommandID::QuickJoin);
    // Both joins are inserted while the state is Idle. The first moves it to WaitingForGame during
    // the update, so the second is refused with the same line as any join outside Idle. Checking
    // at insertion would have let both through.
    c.client.InsertLocalCommand(CommandID::CoopQuickJoin);
    EXPECT_EQ(c.State(), LobbyState::Idle);
    Zavediduver::LogCapture capture;
    const std::vector<SentRecord> sent = c.Update();
    ASSERT_EQ(sent.size(), 1u) << "the second join finds the first's state";
    EXPECT_EQ(sent[0].payload, QuickJoinBytes(std::string(36, 'x')));
    EXPECT_EQ(sent[0].header.number, 0u) << "numbered from 0";
    ExpectLogLine(capture.Messages(), "ERROR: Client cannot join game if state is in LOITERING");
    EXPECT_EQ(c.State(), LobbyState::WaitingForGame);
}

TEST(LobbyClientStates, AFloodOfLobbyTextsKeepsOnlyTheNewest) {
    Conversation c;
    // With the NoSuchInstance that follows, the client produces 11 texts more than the queue may
    // hold. All records are delivered before the one update, so the incoming queue must have room
    // for MaxMessages + 11 of them.
    const std::size_t flood = LobbyMessageQueue::MaxMessages + 10;
    for (std::size_t i = 0; i < flood; ++i) {
        c.Deliver(i % 2 == 0 ? CommandID::MapError : CommandID::InvalidBuilding);
    }
    c.Deliver(CommandID::NoSuchInstance);
    c.Update();
    const std::vector<std::string> messages = Conversation::Messages();
    // Also guards the call to back() below, which is undefined on an empty vector. The size must
    // be exactly the limit: dropping the newest texts would pass here but fail the next check.
    ASSERT_EQ(messages.size(), LobbyMessageQueue::MaxMessages) << "no screen drained them";
    EXPECT_EQ(messages.back(), "No such instance") << "the newest text is kept";
    EXPECT_EQ(c.State(), LobbyState::Idle);
}

} // namespace
} // namespace ZaroLobby::Testing
