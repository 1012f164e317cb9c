#pragma once

#include "engine/input/Input.h"

#include <functional>
#include <string>
#include <vector>

namespace Scena {

class Scene;

// Runs a scene without a window at a fixed frame time, feeding it a script of input and
// writing down, at the frames the script asks for, the tree dump and the sounds played since
// the last report. Two runs of one script give the same transcript.
//
// Script: one command a line, "FRAME COMMAND ARGUMENTS"; blank lines and lines starting
// with '#' are skipped. Input of frame N is injected before frame N runs; reports of frame N
// are written after it. Commands:
//   tap X Y | touch began|moved|ended|cancelled ID X Y | mouse X Y | scroll X Y DX DY
//   key NAME (pressed and released) | press NAME | release NAME
//   text TEXT (the rest of the line) | backspace | dump | sounds
//   snapshot FILE (the rest of the line: the frame as drawn, written as a PNG file)
// Key names: LEFT RIGHT UP DOWN W A S D SPACE J ENTER Q R ESCAPE BACK.
class HeadlessRunner {
public:
    // Draws the scene and writes the picture to the file; an empty text on success, else why
    // not. The renderer provides one; without it a snapshot line reports "no renderer".
    using SnapshotWriter = std::function<std::string(Scene& scene, const std::string& file)>;

    explicit HeadlessRunner(float frameTime = 1.0f / 60.0f);
    void setSnapshotWriter(SnapshotWriter writer) { m_snapshotWriter = std::move(writer); }

    // Throws std::runtime_error "script line N: ..." on a line it cannot read.
    void loadScript(const std::string& script);
    // The same from a file; throws std::runtime_error naming the file when it cannot be read.
    void loadScriptFile(const std::string& path);
    // Ends whatever runs, installs a fresh recording audio back end, runs `makeScene()`'s
    // scene for `frames` frames and returns the transcript.
    std::string run(const std::function<Scene*()>& makeScene, int frames);

private:
    struct Command {
        int frame = 0;
        std::string name;
        std::vector<float> numbers;
        std::string word;
        std::string text;
        KeyCode key = KeyCode::Other;
    };

    void inject(const Command& command);

    float m_frameTime;
    std::vector<Command> m_commands;
    SnapshotWriter m_snapshotWriter;
};

} // namespace Scena
