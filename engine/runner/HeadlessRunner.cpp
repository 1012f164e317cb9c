/*
 * Reads a script into a list of commands sorted by frame, then plays it against the process-wide
 * director and returns a transcript. Parsing does all the checking, so `inject` can index a
 * command's numbers without looking at their count. Each frame of `run` first injects its input,
 * then steps the director and the audio back end, and last writes its reports. `inject` passes
 * over report commands, and the report loop passes over input. The runner takes over the director
 * and the audio back end, so whatever ran before is ended.
 */
#include "engine/runner/HeadlessRunner.h"

#include "engine/audio/AudioBackend.h"
#include "engine/nodes/DrawList.h"
#include "engine/scenes/Director.h"
#include "engine/scenes/Scene.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace Scena {

namespace {

// Matches the name exactly, capitals included. `KeyCode::Other` stands for "not found" and the
// parser refuses it, so a key with that code could not be added to the table.
KeyCode keyNamed(const std::string& name) {
    static const std::pair<const char*, KeyCode> kKeys[] = {
        {"LEFT", KeyCode::LeftArrow},
        {"RIGHT", KeyCode::RightArrow},
        {"UP", KeyCode::UpArrow},
        {"DOWN", KeyCode::DownArrow},
        {"W", KeyCode::W},
        {"A", KeyCode::A},
        {"S", KeyCode::S},
        {"D", KeyCode::D},
        {"SPACE", KeyCode::Space},
        {"J", KeyCode::J},
        {"ENTER", KeyCode::Enter},
        {"Q", KeyCode::Q},
        {"R", KeyCode::R},
        {"ESCAPE", KeyCode::Escape},
        {"BACK", KeyCode::Back},
    };
    for (const auto& [keyName, key] : kKeys) {
        if (name == keyName) {
            return key;
        }
    }
    return KeyCode::Other;
}

// Touch ids become ints; these are exact as floats.
constexpr int kMinTouchId = -(1 << 24);
// A float holds whole numbers exactly up to 2^24 = 16777216; 16777217 would be read as 16777216
// and so share another touch's id.
constexpr int kMaxTouchId = 1 << 24;

// How many numbers the parser must find after the command. The counts have to cover every index
// `inject` reads for that command; a command that takes none gets 0.
std::size_t numbersOf(const std::string& command) {
    if (command == "tap" || command == "mouse") {
        return 2;
    }
    if (command == "scroll") {
        return 4;
    }
    if (command == "touch") {
        return 3;
    }
    return 0;
}

} // namespace

HeadlessRunner::HeadlessRunner(float frameTime) : m_frameTime(frameTime) {}

void HeadlessRunner::loadScript(const std::string& script) {
    std::vector<Command> commands;
    std::istringstream lines(script);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Skipped lines count too, so the number in an error is the line's place in the script.
        ++number;
        // Only a '#' in the first column starts a comment; with blanks before it the line is
        // parsed and fails for want of a frame number.
        if (line.empty() || line[0] == '#' ||
            line.find_first_not_of(" \t\r") == std::string::npos) {
            continue;
        }
        // Always throws, so the code after a failed check can rely on what was checked.
        auto fail = [number](const std::string& why) {
            throw std::runtime_error("script line " + std::to_string(number) + ": " + why);
        };
        std::istringstream fields(line);
        Command command;
        if (!(fields >> command.frame) || command.frame < 0) {
            fail("no frame number");
        }
        if (!(fields >> command.name)) {
            fail("no command");
        }
        const std::string& name = command.name;
        if (name == "touch") {
            // With the phase missing the word stays empty, and the check below refuses it like any
            // unknown one.
            fields >> command.word;
            if (command.word != "began" && command.word != "moved" && command.word != "ended" &&
                command.word != "cancelled") {
                fail("unknown touch phase '" + command.word + "'");
            }
        } else if (name == "key" || name == "press" || name == "release") {
            fields >> command.word;
            command.key = keyNamed(command.word);
            if (command.key == KeyCode::Other) {
                fail("unknown key '" + command.word + "'");
            }
        } else if (name == "text") {
            // Blanks before the text are skipped, those within and after it are kept. With nothing
            // after the command the text is empty and the line is still accepted.
            std::getline(fields >> std::ws, command.text);
        } else if (name == "snapshot") {
            std::getline(fields >> std::ws, command.text);
            // Trims the end of the file name, so a script with CRLF line ends names the same file:
            // "a b.png \r" becomes "a b.png".
            while (!command.text.empty() &&
                   (command.text.back() == '\r' || command.text.back() == ' ')) {
                command.text.pop_back();
            }
            if (command.text.empty()) {
                fail("'snapshot' needs a file name");
            }
        } else if (name != "tap" && name != "mouse" && name != "scroll" && name != "backspace" &&
                   name != "dump" && name != "sounds") {
            fail("unknown command '" + name + "'");
        }
        // Runs after the word has been read, as in "touch began 1 10 20". Fields left over after
        // the last number are ignored.
        for (std::size_t i = 0; i < numbersOf(name); ++i) {
            float value = 0.0f;
            if (!(fields >> value)) {
                fail("'" + name + "' needs " + std::to_string(numbersOf(name)) + " numbers");
            }
            command.numbers.push_back(value);
        }
        // Guards the cast to int in `inject`, which is undefined for a float out of int's range.
        // Written as a negated range, it refuses a NaN too, since both comparisons are then false.
        if (name == "touch" && !(command.numbers[0] >= static_cast<float>(kMinTouchId) &&
                                 command.numbers[0] <= static_cast<float>(kMaxTouchId))) {
            fail("touch id out of range");
        }
        commands.push_back(std::move(command));
    }
    // Commands of one frame keep the order they were written in.
    std::stable_sort(commands.begin(), commands.end(),
                     [](const Command& a, const Command& b) { return a.frame < b.frame; });
    // The new list replaces the old one only once every line has been read, so a script that
    // throws leaves the earlier commands in place. Scripts do not add up.
    m_commands = std::move(commands);
}

void HeadlessRunner::loadScriptFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        throw std::runtime_error("cannot read script " + path);
    }
    std::ostringstream contents;
    // An empty file sets the fail bit of `contents`, which does no harm here: the text is then
    // empty and so is the list of commands.
    contents << in.rdbuf();
    loadScript(contents.str());
}

void HeadlessRunner::inject(const Command& command) {
    EventDispatcher& input = Director::getInstance().getEventDispatcher();
    const std::vector<float>& n = command.numbers;
    if (command.name == "tap") {
        // A tap uses touch id 0, the same id a script can hold down with "touch began 0".
        input.tap(0, Vec2(n[0], n[1]));
    } else if (command.name == "touch") {
        const int id = static_cast<int>(n[0]);
        const Vec2 at(n[1], n[2]);
        if (command.word == "began") {
            input.touchBegan(id, at);
        } else if (command.word == "moved") {
            input.touchMoved(id, at);
        } else if (command.word == "ended") {
            input.touchEnded(id, at);
        } else {
            input.touchCancelled(id, at);
        }
    } else if (command.name == "mouse") {
        input.mouseMove(Vec2(n[0], n[1]));
    } else if (command.name == "scroll") {
        input.mouseScroll(Vec2(n[0], n[1]), n[2], n[3]);
    } else if (command.name == "key") {
        // Both events go out before the frame runs. To hold a key over several frames a script
        // needs `press` and, later, `release`.
        input.keyPressed(command.key);
        input.keyReleased(command.key);
    } else if (command.name == "press") {
        input.keyPressed(command.key);
    } else if (command.name == "release") {
        input.keyReleased(command.key);
    } else if (command.name == "text") {
        input.insertText(command.text);
    } else if (command.name == "backspace") {
        input.deleteBackward();
    }
}

std::string HeadlessRunner::run(const std::function<Scene*()>& makeScene, int frames) {
    Director& director = Director::getInstance();
    // Ends the earlier scene before the back end is swapped, so its exit hooks still run against
    // the old one.
    director.end();
    auto recorder = std::make_unique<RecordingAudioBackend>();
    // Ownership moves to `Audio` on the next line; this pointer is good only as long as nothing
    // installs another back end during the run.
    RecordingAudioBackend* sounds = recorder.get();
    Audio::setBackend(std::move(recorder));
    director.runWithScene(makeScene());
    // `runWithScene` only leaves the scene pending. This frame of no time enters it, so that the
    // input of frame 0 finds it running.
    director.mainLoop(0.0f);

    std::string transcript;
    std::size_t next = 0;
    for (int frame = 0; frame < frames; ++frame) {
        // The list is sorted and no frame is negative, so one index walks it once and [first,
        // next) holds this frame's commands. With frames 0, 0, 3: frame 0 takes [0, 2), frames 1
        // and 2 take nothing, frame 3 takes [2, 3).
        std::size_t first = next;
        while (next < m_commands.size() && m_commands[next].frame == frame) {
            ++next;
        }
        // All of a frame's input goes in before it runs, so a tap written after a dump of the same
        // frame still shows in that dump.
        for (std::size_t i = first; i < next; ++i) {
            inject(m_commands[i]);
        }
        director.mainLoop(m_frameTime);
        Audio::backend().update(m_frameTime);
        for (std::size_t i = first; i < next; ++i) {
            if (m_commands[i].name == "dump") {
                transcript += "frame " + std::to_string(frame) + " dump\n";
                if (Scene* scene = director.getRunningScene()) {
                    transcript += dumpTree(*scene);
                }
            } else if (m_commands[i].name == "snapshot") {
                const std::string& file = m_commands[i].text;
                transcript += "frame " + std::to_string(frame) + " snapshot " + file;
                Scene* scene = director.getRunningScene();
                // A snapshot that fails is noted in the transcript and the run goes on. A missing
                // writer is reported ahead of a missing scene.
                std::string error = m_snapshotWriter ? std::string() : "no renderer";
                if (error.empty()) {
                    error = scene ? m_snapshotWriter(*scene, file) : "no running scene";
                }
                transcript += error.empty() ? "\n" : " failed: " + error + "\n";
            } else if (m_commands[i].name == "sounds") {
                transcript += "frame " + std::to_string(frame) + " sounds\n";
                for (const std::string& line : sounds->takeNewLines()) {
                    transcript += "  " + line + "\n";
                }
            }
        }
    }
    // Commands for frames beyond the run are left out.
    return transcript;
}

} // namespace Scena
